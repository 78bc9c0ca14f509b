/*
 * Runs one GET through a CHttpExchange and reaches Finish by whichever comes first: the answer,
 * the time limit or a refused URL. The first to arrive sets m_bDone, and later ones return without
 * effect. A failure shows to the caller only as empty data, the same as an empty body.
 */
#include "Online/FileDownLoader.h"

#include "Online/HttpExchange.h"

#include <QNetworkReply>

CFileDownLoader::CFileDownLoader(const QUrl& url, QObject* parent) : QObject(parent)
{
    m_Timer.setSingleShot(true);
    connect(&m_Timer, &QTimer::timeout, this, [this] { Finish(QByteArray()); });
    if (!url.isValid() || url.host().isEmpty()
        || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        // Nothing else is fetched; told after the caller has connected.
        QTimer::singleShot(0, this, [this] { Finish(QByteArray()); });
        return;
    }
    // Read as it arrives and cut off past MaxBytes; a redirect gives nothing.
    m_pExchange = new CHttpExchange(url, "GET", QByteArray(), QByteArray(), MaxBytes, this);
    connect(m_pExchange, &CHttpExchange::finished, this, &CFileDownLoader::fileDownloaded);
    m_Timer.start(TimeLimitMs);
    m_pExchange->Start();
}

void CFileDownLoader::fileDownloaded()
{
    if (!m_pExchange || m_bDone)
        return;
    QByteArray data;
    if (m_pExchange->Error() == QNetworkReply::NoError && m_pExchange->Status() == 200 && !m_pExchange->TooLarge())
        data = m_pExchange->Body();
    Finish(data);
}

void CFileDownLoader::Finish(const QByteArray& data)
{
    if (m_bDone)
        return;
    m_bDone = true;
    m_Timer.stop();
    m_Data = data;
    // The signals are cut before Abort so nothing comes back from the exchange. It is freed later
    // because this may run inside its own finished signal.
    if (m_pExchange) {
        CHttpExchange* exchange = m_pExchange;
        m_pExchange = nullptr;
        exchange->disconnect(this);
        exchange->Abort();
        exchange->deleteLater();
    }
    emit downloaded();
}
