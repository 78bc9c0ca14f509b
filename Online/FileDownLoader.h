#pragma once
#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <QUrl>

class CHttpExchange;

// Fetches one small file (the avatar picture) by HTTP(S) GET. Checked like
// any answer from outside: http and https only, no redirects, at most
// MaxBytes and TimeLimitMs; anything else gives no bytes. downloaded() is
// emitted exactly once.
class CFileDownLoader : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxBytes = 1024 * 1024;
    static constexpr int TimeLimitMs = 20000;

    CFileDownLoader(const QUrl& url, QObject* parent = nullptr);
    QByteArray downloadedData() const { return m_Data; }

Q_SIGNALS:
    void downloaded();

public Q_SLOTS:
    void fileDownloaded();

private:
    void Finish(const QByteArray& data);

    QByteArray m_Data;
    CHttpExchange* m_pExchange = nullptr;
    QTimer m_Timer;
    bool m_bDone = false;
};
