#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslError>
#include <QUrl>

class QTcpSocket;

// One HTTP/1.1 request and its answer over a connection of its own, read as
// it arrives. The answer's body is bounded while it comes in, whatever its
// transfer encoding: the connection reads at most a small buffer ahead, and
// the exchange ends as soon as the body passes its cap. (Qt's network
// access manager reads a chunked answer whole into memory before its reader
// hears of it when the answer comes faster than the reader takes it.)
//
// The request is sent once: a connection lost on the way fails the
// exchange, it is never sent again. Redirects are answers like any other.
// TLS checks the certificate with the default configuration; errors are
// kept to name the reason, never ignored.
class CHttpExchange : public QObject
{
    Q_OBJECT
public:
    // `verb` "GET" or "POST"; `contentType` is sent with a body.
    CHttpExchange(const QUrl& url, const QByteArray& verb, const QByteArray& contentType, const QByteArray& body,
                  qint64 maxBody, QObject* parent = nullptr);
    ~CHttpExchange() override;

    // Connects and sends; finished() follows once, unless Abort() came first.
    void Start();
    // Ends the exchange without finished().
    void Abort();
    bool IsRunning() const { return m_bRunning; }

    // After finished():
    // The whole request reached the system's connection: the server may
    // have taken it even if no answer came.
    bool SentWhole() const { return m_nWritten >= m_nRequestBytes; }
    // The answer's status, 0 when none came.
    int Status() const { return m_nStatus; }
    // The body passed the cap (the answer was cut off there; Error() says
    // so too).
    bool TooLarge() const { return m_bTooLarge; }
    // A QNetworkReply::NetworkError, NoError only when the answer came whole.
    int Error() const { return m_nError; }
    QString ErrorDetail() const { return m_ErrorDetail; }
    const QList<QSslError>& SslErrors() const { return m_SslErrors; }
    const QByteArray& Body() const { return m_Body; }

Q_SIGNALS:
    void finished();

private:
    enum Stage { Head, LengthBody, ChunkSize, ChunkData, ChunkEnd, Trailer, UntilClose, Done };

    void SendRequest();
    void ReadSome();
    bool ParseHead();
    bool TakeBody(const QByteArray& bytes);
    void FinishTooLarge();
    void SocketFailed(int socketError);
    void Closed();
    void Finish(int error, const QString& detail = QString());

    QUrl m_Url;
    QByteArray m_Request;
    qint64 m_nRequestBytes = 0;
    qint64 m_nWritten = 0;
    qint64 m_nMaxBody = 0;
    QTcpSocket* m_pSocket = nullptr;
    QByteArray m_In;
    QByteArray m_Body;
    Stage m_Stage = Head;
    qint64 m_nLeft = 0;
    int m_nStatus = 0;
    bool m_bHeadOnly = false;
    bool m_bRunning = false;
    bool m_bTooLarge = false;
    int m_nError = 0;
    QString m_ErrorDetail;
    QList<QSslError> m_SslErrors;
};
