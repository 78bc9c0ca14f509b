/*
 * Sends one HTTP/1.1 request over a TCP or TLS socket and parses the answer as its bytes arrive.
 * The constructor builds the request, Start connects, and SendRequest writes once the connection
 * is up. ReadSome then moves the buffer m_In through the stages: the head, then a body framed by
 * length, by chunks or by the closing connection. Finish stores the result and emits finished,
 * while Abort ends without a signal. Both clear m_bRunning, which the handlers test before acting.
 */
#include "Online/HttpExchange.h"

#include <QNetworkReply>
#include <QSslSocket>
#include <QTcpSocket>

namespace {
// How far the connection reads ahead of the parser.
constexpr qint64 ReadAheadBytes = 64 * 1024;
// The status line and the header fields together.
constexpr int MaxHeadBytes = 64 * 1024;
// A chunk-size line or a trailer line.
constexpr int MaxLineBytes = 4096;

int NetworkErrorOf(int socketError)
{
    switch (socketError) {
    case QAbstractSocket::ConnectionRefusedError:
        return QNetworkReply::ConnectionRefusedError;
    case QAbstractSocket::RemoteHostClosedError:
        return QNetworkReply::RemoteHostClosedError;
    case QAbstractSocket::HostNotFoundError:
        return QNetworkReply::HostNotFoundError;
    case QAbstractSocket::SocketTimeoutError:
        return QNetworkReply::TimeoutError;
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return QNetworkReply::SslHandshakeFailedError;
    case QAbstractSocket::NetworkError:
        return QNetworkReply::TemporaryNetworkFailureError;
    default:
        return QNetworkReply::UnknownNetworkError;
    }
}
}  // namespace

CHttpExchange::CHttpExchange(const QUrl& url, const QByteArray& verb, const QByteArray& contentType,
                             const QByteArray& body, qint64 maxBody, QObject* parent)
    : QObject(parent), m_Url(url), m_nMaxBody(maxBody)
{
    // The encoded form is plain ASCII, so toLatin1 loses nothing: the path "/a b" with the query
    // "x=1" becomes "/a%20b?x=1".
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    // A colon in the host means an IPv6 address, which needs brackets to keep its colons apart
    // from the port.
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port() > 0)
        host += ':' + QByteArray::number(url.port());
    m_bHeadOnly = verb == "HEAD";
    // The closing connection marks the end of a body sent without a length. Identity is asked for
    // because the parser does not decompress.
    m_Request = verb + ' ' + target + " HTTP/1.1\r\nHost: " + host
                + "\r\nConnection: close\r\nAccept-Encoding: identity\r\nUser-Agent: Sciventa\r\n";
    // A POST with an empty body still announces its length, as 0.
    if (!body.isEmpty() || verb == "POST")
        m_Request += "Content-Type: " + contentType + "\r\nContent-Length: " + QByteArray::number(body.size())
                     + "\r\n";
    m_Request += "\r\n" + body;
    m_nRequestBytes = m_Request.size();
}

CHttpExchange::~CHttpExchange() { Abort(); }

void CHttpExchange::Start()
{
    const bool tls = m_Url.scheme() == QLatin1String("https");
    QSslSocket* ssl = tls ? new QSslSocket(this) : nullptr;
    m_pSocket = ssl ? ssl : new QTcpSocket(this);
    // The bound on memory: the system holds back the rest of the answer
    // until the parser has taken this much.
    m_pSocket->setReadBufferSize(ReadAheadBytes);
    // Set before connecting, since SendRequest, Closed and Finish do nothing while it is false.
    m_bRunning = true;
    connect(m_pSocket, &QTcpSocket::bytesWritten, this, [this](qint64 n) { m_nWritten += n; });
    connect(m_pSocket, &QTcpSocket::readyRead, this, &CHttpExchange::ReadSome);
    connect(m_pSocket, &QTcpSocket::disconnected, this, &CHttpExchange::Closed);
    connect(m_pSocket, &QAbstractSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError error) { SocketFailed(error); });
    const quint16 port = quint16(m_Url.port(tls ? 443 : 80));
    if (ssl) {
        // The errors are only noted. As they are not ignored, the handshake fails and SocketFailed
        // ends the exchange.
        connect(ssl, QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors), this,
                [this](const QList<QSslError>& errors) { m_SslErrors = errors; });
        // Waits for encrypted rather than connected, so the request is written only after the
        // handshake.
        connect(ssl, &QSslSocket::encrypted, this, &CHttpExchange::SendRequest);
        ssl->connectToHostEncrypted(m_Url.host(), port);
    } else {
        connect(m_pSocket, &QTcpSocket::connected, this, &CHttpExchange::SendRequest);
        m_pSocket->connectToHost(m_Url.host(), port);
    }
}

void CHttpExchange::Abort()
{
    m_bRunning = false;
    if (m_pSocket) {
        // Disconnected first, or the abort would call Closed through the socket's own signal.
        m_pSocket->disconnect(this);
        m_pSocket->abort();
    }
}

void CHttpExchange::SendRequest()
{
    if (!m_bRunning)
        return;
    m_pSocket->write(m_Request);
    // Only the count is kept from here on.
    m_Request.clear();
}

// The result is stored before the signal so that receivers can read it. Closed and ReadSome may
// still look at members afterwards, so a receiver must use deleteLater, not delete.
void CHttpExchange::Finish(int error, const QString& detail)
{
    if (!m_bRunning)
        return;
    m_nError = error;
    m_ErrorDetail = detail;
    m_Stage = Done;
    Abort();
    m_In.clear();
    emit finished();
}

void CHttpExchange::SocketFailed(int socketError)
{
    // The peer closing is the normal end of some answers, so Closed judges it by the stage
    // reached.
    if (socketError == QAbstractSocket::RemoteHostClosedError) {
        Closed();
        return;
    }
    Finish(NetworkErrorOf(socketError), m_pSocket->errorString());
}

void CHttpExchange::Closed()
{
    if (!m_bRunning)
        return;
    // Bytes still waiting in the socket may complete the answer, in which case ReadSome has
    // already finished it.
    ReadSome();
    if (!m_bRunning)
        return;
    // An answer without a length ends with its connection; any other is
    // cut short.
    if (m_Stage == UntilClose)
        Finish(QNetworkReply::NoError);
    else
        Finish(QNetworkReply::RemoteHostClosedError, m_pSocket->errorString());
}

// Returns false when the exchange is over, and the caller must then stop parsing. With a cap of
// 1000 and 990 bytes held, 10 more pass, but 11 end it with the body cut to 1000.
bool CHttpExchange::TakeBody(const QByteArray& bytes)
{
    m_Body += bytes;
    if (m_Body.size() <= m_nMaxBody)
        return true;
    FinishTooLarge();
    return false;
}

void CHttpExchange::FinishTooLarge()
{
    // A body cut at the cap is no answer: a caller that reads only the error
    // must not take it as whole.
    m_bTooLarge = true;
    m_Body.truncate(int(m_nMaxBody));
    Finish(QNetworkReply::UnknownContentError, QStringLiteral("answer too large"));
}

// Returns true when ReadSome should go on with the rest of m_In, and false when the head is
// incomplete or the exchange has finished.
bool CHttpExchange::ParseHead()
{
    int end = m_In.indexOf("\r\n\r\n");
    int skip = 4;
    const int bare = m_In.indexOf("\n\n");
    // The earlier blank line wins: with the CRLF pair at 200 and a bare pair at 300, the latter
    // belongs to the body.
    if (bare >= 0 && (end < 0 || bare < end)) {
        end = bare;
        skip = 2;
    }
    if (end < 0) {
        if (m_In.size() > MaxHeadBytes)
            Finish(QNetworkReply::ProtocolFailure, QStringLiteral("header too large"));
        return false;
    }
    const QList<QByteArray> lines = m_In.left(end).split('\n');
    m_In.remove(0, end + skip);
    const QList<QByteArray> status = lines.first().trimmed().split(' ');
    bool ok = false;
    const int code = status.value(1).toInt(&ok);
    if (!status.first().startsWith("HTTP/") || !ok || code < 100 || code > 999) {
        Finish(QNetworkReply::ProtocolFailure, QStringLiteral("not an HTTP answer"));
        return false;
    }
    // The stage stays Head, so the next head is parsed from what follows.
    if (code < 200)
        return true;  // an interim answer; the real one follows
    m_nStatus = code;
    qint64 length = -1;
    bool chunked = false;
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = lines.at(i).left(colon).trimmed().toLower();
        const QByteArray value = lines.at(i).mid(colon + 1).trimmed().toLower();
        if (name == "content-length") {
            length = value.toLongLong(&ok);
            if (!ok || length < 0) {
                Finish(QNetworkReply::ProtocolFailure, QStringLiteral("bad Content-Length"));
                return false;
            }
        } else if (name == "transfer-encoding") {
            // The last coding decides the framing: "gzip, chunked" is read as chunks.
            chunked = value.split(',').last().trimmed() == "chunked";
        }
    }
    // These answers have no body to wait for. A length of 0 does not count when chunks frame the
    // body.
    if (m_bHeadOnly || code == 204 || code == 304 || (length == 0 && !chunked)) {
        Finish(QNetworkReply::NoError);
        return false;
    }
    // Tested before the length, so chunks win when both are given.
    if (chunked) {
        m_Stage = ChunkSize;
    } else if (length > 0) {
        if (length > m_nMaxBody) {
            FinishTooLarge();
            return false;
        }
        m_Stage = LengthBody;
        m_nLeft = length;
    } else {
        m_Stage = UntilClose;
    }
    return true;
}

void CHttpExchange::ReadSome()
{
    if (!m_bRunning || !m_pSocket)
        return;
    m_In += m_pSocket->readAll();
    // Each turn takes one step. An incomplete head or line stays in m_In until more bytes arrive.
    while (m_bRunning && !m_In.isEmpty()) {
        switch (m_Stage) {
        case Head:
            if (!ParseHead())
                return;
            break;
        case LengthBody:
        case ChunkData: {
            // With 10 bytes left of a chunk and 25 in the buffer, 10 are taken and 15 stay for the
            // ChunkEnd stage.
            const int n = int(qMin<qint64>(m_nLeft, m_In.size()));
            if (!TakeBody(m_In.left(n)))
                return;
            m_In.remove(0, n);
            m_nLeft -= n;
            if (m_nLeft == 0) {
                if (m_Stage == LengthBody) {
                    Finish(QNetworkReply::NoError);
                    return;
                }
                m_Stage = ChunkEnd;
            }
            break;
        }
        case ChunkSize:
        case ChunkEnd:
        case Trailer: {
            const int eol = m_In.indexOf('\n');
            if (eol < 0) {
                if (m_In.size() > MaxLineBytes)
                    Finish(QNetworkReply::ProtocolFailure, QStringLiteral("bad chunk"));
                return;
            }
            QByteArray line = m_In.left(eol).trimmed();
            m_In.remove(0, eol + 1);
            if (m_Stage == ChunkEnd) {
                // The chunk's data ends with an empty line; anything else
                // means the sizes and the data disagree.
                if (!line.isEmpty()) {
                    Finish(QNetworkReply::ProtocolFailure, QStringLiteral("bad chunk"));
                    return;
                }
                m_Stage = ChunkSize;
            } else if (m_Stage == Trailer) {
                // Trailer fields are skipped; the empty line after them ends the answer.
                if (line.isEmpty()) {
                    Finish(QNetworkReply::NoError);
                    return;
                }
            } else {
                // A chunk extension is dropped: "1a;x=1" gives "1a", a chunk of 26 bytes.
                const int ext = line.indexOf(';');
                if (ext >= 0)
                    line = line.left(ext).trimmed();
                bool ok = false;
                // Fifteen hex digits stay below 2^60, so the value fits qint64. An empty line
                // fails the conversion and is refused.
                const qint64 size = line.size() <= 15 ? line.toLongLong(&ok, 16) : -1;
                if (!ok || size < 0) {
                    Finish(QNetworkReply::ProtocolFailure, QStringLiteral("bad chunk"));
                    return;
                }
                m_nLeft = size;
                // A size of 0 marks the last chunk, with only the trailer after it.
                m_Stage = size == 0 ? Trailer : ChunkData;
            }
            break;
        }
        case UntilClose:
            // No count says when this body is complete, so everything received is added until
            // Closed ends it.
            if (!TakeBody(m_In))
                return;
            m_In.clear();
            break;
        case Done:
            m_In.clear();
            break;
        }
    }
}
