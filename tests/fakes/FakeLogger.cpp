/*
 * Records the commands a test's code sends and answers its queries from preset values. A mutex
 * guards both command records, which are handed out as copies, so they can be read while another
 * thread sends.
 */
#include "fakes/FakeLogger.h"

#include <cstring>

CFakeLogger::CFakeLogger()
{
    m_pChannelValues = &m_Block;
}

QList<LoggerCommand> CFakeLogger::Sent() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Sent;
}

QList<int> CFakeLogger::Executed() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Executed;
}

void CFakeLogger::ResetRun()
{
    m_Block.m_Started = 0;
    std::memset(m_Block.m_SampleCounts, 0, sizeof m_Block.m_SampleCounts);
}

void CFakeLogger::ExecuteLoggerCmd(int command)
{
    QMutexLocker lock(&m_Mutex);
    m_Executed.append(command);
}

void CFakeLogger::SendCmd(LoggerCommand command, bool)
{
    QMutexLocker lock(&m_Mutex);
    m_Sent.append(command);
}

void CFakeLogger::GetVersionInfo(int* a, int* b, int* c, int* d, int* e, int* f)
{
    int* out[6] = {a, b, c, d, e, f};
    for (int i = 0; i < 6; ++i)
        if (out[i])
            *out[i] = m_Versions[i];
}

int CFakeLogger::WriteList(const QVector<quint8>& list, quint8* out)
{
    if (!out)
        return 0;
    // Clears four bytes even for an empty list, so the caller's buffer must hold at least four.
    std::memset(out, 0, 4);
    const int n = qMin(list.size(), int(MaxLoggerChannels));
    for (int i = 0; i < n; ++i)
        out[i] = list.at(i);
    return n;
}
