#pragma once
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QTimer>
#include <QUrl>

class QNetworkReply;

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
    void fileDownloaded(QNetworkReply* reply);

private:
    void Finish(const QByteArray& data);

    QNetworkAccessManager m_Manager;
    QByteArray m_Data;
    QNetworkReply* m_pReply = nullptr;
    QTimer m_Timer;
    bool m_bDone = false;
};
