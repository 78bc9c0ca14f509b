#include "Online/FileDownLoader.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

CFileDownLoader::CFileDownLoader(const QUrl& url, QObject* parent) : QObject(parent)
{
    connect(&m_Manager, &QNetworkAccessManager::finished, this, &CFileDownLoader::fileDownloaded);
    m_Timer.setSingleShot(true);
    connect(&m_Timer, &QTimer::timeout, this, [this] { Finish(QByteArray()); });
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        // Nothing else is fetched; told after the caller has connected.
        QTimer::singleShot(0, this, [this] { Finish(QByteArray()); });
        return;
    }
    QNetworkRequest request(url);
    request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    m_pReply = m_Manager.get(request);
    m_pReply->setReadBufferSize(MaxBytes + 1);
    connect(m_pReply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = m_pReply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > MaxBytes)
            Finish(QByteArray());
    });
    connect(m_pReply, &QNetworkReply::readyRead, this, [this] {
        if (m_pReply->bytesAvailable() > MaxBytes)
            Finish(QByteArray());
    });
    m_Timer.start(TimeLimitMs);
}

void CFileDownLoader::fileDownloaded(QNetworkReply* reply)
{
    if (reply != m_pReply || m_bDone)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QByteArray data;
    if (reply->error() == QNetworkReply::NoError && status == 200) {
        data = reply->read(MaxBytes + 1);
        if (data.size() > MaxBytes || reply->bytesAvailable() > 0)
            data.clear();
    }
    Finish(data);
}

void CFileDownLoader::Finish(const QByteArray& data)
{
    if (m_bDone)
        return;
    m_bDone = true;
    m_Timer.stop();
    m_Data = data;
    if (m_pReply) {
        QNetworkReply* reply = m_pReply;
        m_pReply = nullptr;
        reply->disconnect(this);
        if (reply->isRunning())
            reply->abort();
        reply->deleteLater();
    }
    emit downloaded();
}
