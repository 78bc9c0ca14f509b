#pragma once
// The peak of this process's resident memory over a stretch of a test:
// Start() sets the peak back to what is resident now (Linux keeps one
// high-water mark per process), GrowthKB() is how far it has risen since.

#include <QByteArray>
#include <QFile>

class CPeakMemory
{
public:
    // False when the system does not let the peak be set back.
    bool Start()
    {
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        if (!reset.open(QIODevice::WriteOnly) || reset.write("5") != 1)
            return false;
        reset.close();
        m_nStartKB = Field("VmRSS:");
        return m_nStartKB >= 0;
    }
    qint64 GrowthKB() const { return Field("VmHWM:") - m_nStartKB; }

private:
    static qint64 Field(const char* name)
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith(name))
                return line.mid(int(qstrlen(name))).trimmed().split(' ').value(0).toLongLong();
        return -1;
    }
    qint64 m_nStartKB = 0;
};
