#pragma once
#include "tests/Deadline.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

// The loopback stand-in for the online lab service (xmlrpc_peer.py), started
// on a free port of 127.0.0.1 for one test and stopped with it.
class CPeer
{
public:
    // With `tls`, the peer shows the certificate `cert`.pem of certs/.
    explicit CPeer(bool tls = false, const QString& cert = QStringLiteral("server"))
    {
        m_LogPath = m_Dir.filePath(QStringLiteral("requests.log"));
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        QStringList args{QStringLiteral(SV_ONLINE_TEST_DIR "/xmlrpc_peer.py"), QStringLiteral("--log"), m_LogPath};
        if (tls)
            args << QStringLiteral("--tls") << CertPath(cert + QStringLiteral(".pem"))
                 << CertPath(cert + QStringLiteral(".key"));
        m_bTls = tls;
        m_Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_Process.start(python, args);
        // Python starts slowly on a busy machine: the deadlines stretch with it.
        if (!m_Process.waitForStarted(Deadline::Ms(5000)))
            return;
        QByteArray line;
        QElapsedTimer clock;
        clock.start();
        while (!line.endsWith('\n') && clock.elapsed() < Deadline::Ms(10000)) {
            if (m_Process.waitForReadyRead(200))
                line += m_Process.readLine();
            if (m_Process.state() != QProcess::Running)
                break;
        }
        if (line.startsWith("PORT "))
            m_nPort = line.mid(5).trimmed().toInt();
    }
    ~CPeer()
    {
        // The peer shuts down when its input closes.
        m_Process.closeWriteChannel();
        if (!m_Process.waitForFinished(Deadline::Ms(3000))) {
            m_Process.kill();
            m_Process.waitForFinished(3000);
        }
    }
    static QString CertPath(const QString& name) { return QStringLiteral(SV_ONLINE_TEST_DIR "/certs/") + name; }
    bool IsRunning() const { return m_nPort > 0; }
    QUrl Url(const QString& knobs = QString()) const
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2/%3")
                        .arg(m_bTls ? QStringLiteral("https") : QStringLiteral("http"))
                        .arg(m_nPort)
                        .arg(knobs.isEmpty() ? QString() : knobs + QLatin1Char('/')));
    }
    // Every request so far, in order.
    QList<QJsonObject> Log() const
    {
        QList<QJsonObject> out;
        QFile f(m_LogPath);
        if (!f.open(QIODevice::ReadOnly))
            return out;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (!line.trimmed().isEmpty())
                out << QJsonDocument::fromJson(line).object();
        return out;
    }
    QList<QJsonArray> Calls(const QString& method) const
    {
        QList<QJsonArray> out;
        for (const QJsonObject& o : Log())
            if (o.value(QStringLiteral("method")).toString() == method)
                out << o.value(QStringLiteral("params")).toArray();
        return out;
    }
    // Lets the calls held by the knob "gate" be answered.
    void OpenGate() const
    {
        QFile f(m_LogPath + QStringLiteral(".open"));
        f.open(QIODevice::WriteOnly);
    }
    QByteArray RawLog() const
    {
        QFile f(m_LogPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_Dir;
    QString m_LogPath;
    QProcess m_Process;
    int m_nPort = 0;
    bool m_bTls = false;
};
