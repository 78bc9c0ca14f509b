#include "Online/XmlRpcClient.h"

#include "App/Base/Trace.h"
#include "Online/XmlRpcValue.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QTimer>
#include <memory>

namespace {
constexpr int kClientTrace = 43;

QString TooLargeText()
{
    return QCoreApplication::translate("XMLRPC", "the answer is larger than %1 bytes").arg(XmlRpc::MaxAnswerBytes);
}

// A call's body that can be read once only. The network layer sends a
// request again on its own when the connection closes before the answer;
// for a call that changes the service's state (a login, an experiment
// opened or closed, a chunk of readings) that would do it twice. With no
// way back to the start the resend fails instead, and the call ends as a
// failure that the caller sees.
class COneShotBody : public QIODevice
{
public:
    explicit COneShotBody(const QByteArray& body) : m_Body(body) { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return (m_Body.size() - m_nRead) + QIODevice::bytesAvailable(); }
    // The network layer took the whole call: it may have reached the service.
    bool TakenWhole() const { return m_nRead >= m_Body.size(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = qMin<qint64>(maxSize, m_Body.size() - m_nRead);
        if (n <= 0)
            return -1;
        memcpy(data, m_Body.constData() + m_nRead, size_t(n));
        m_nRead += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray m_Body;
    qint64 m_nRead = 0;
};
}  // namespace

QString CXmlRpcClient::CertificateReason(const QList<QSslError>& errors, const QString& host)
{
    // An untrusted issuer comes with most other faults of a certificate; the
    // other fault (expired, another host's) tells more.
    const QString untrusted = QCoreApplication::translate("XMLRPC", "The server's certificate is not trusted");
    for (const QSslError& error : errors) {
        const QString reason = CertificateReason(error, host);
        if (reason != untrusted)
            return reason;
    }
    return untrusted;
}

QString CXmlRpcClient::CertificateReason(const QSslError& error, const QString& host)
{
    switch (error.error()) {
    case QSslError::CertificateExpired:
        return QCoreApplication::translate("XMLRPC", "The server's certificate has expired");
    case QSslError::CertificateNotYetValid:
        return QCoreApplication::translate("XMLRPC", "The server's certificate is not valid yet");
    case QSslError::HostNameMismatch:
        return QCoreApplication::translate("XMLRPC", "The server's certificate does not belong to %1").arg(host);
    case QSslError::CertificateRevoked:
        return QCoreApplication::translate("XMLRPC", "The server's certificate has been revoked");
    case QSslError::CertificateUntrusted:
    case QSslError::SelfSignedCertificate:
    case QSslError::SelfSignedCertificateInChain:
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToGetIssuerCertificate:
    case QSslError::UnableToVerifyFirstCertificate:
    case QSslError::InvalidCaCertificate:
    case QSslError::CertificateRejected:
        return QCoreApplication::translate("XMLRPC", "The server's certificate is not trusted");
    default:
        return QCoreApplication::translate("XMLRPC", "The server's certificate was refused (%1)")
            .arg(error.errorString());
    }
}

QString CXmlRpcClient::NetworkReason(int error, const QString& host, const QString& detail)
{
    switch (error) {
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ContentReSendError:
        return QCoreApplication::translate("XMLRPC", "The server closed the connection before it answered");
    case QNetworkReply::ConnectionRefusedError:
        return QCoreApplication::translate("XMLRPC", "The server %1 refused the connection").arg(host);
    case QNetworkReply::HostNotFoundError:
        return QCoreApplication::translate("XMLRPC", "The server %1 was not found").arg(host);
    case QNetworkReply::TimeoutError:
        return QCoreApplication::translate("XMLRPC", "The connection to the server timed out");
    case QNetworkReply::SslHandshakeFailedError:
        return QCoreApplication::translate("XMLRPC", "No secure connection to the server could be made");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return QCoreApplication::translate("XMLRPC", "The network is not available");
    default:
        return QCoreApplication::translate("XMLRPC", "Network error (%1)").arg(detail);
    }
}

CXmlRpcClient::CXmlRpcClient(const QUrl& endpoint, QObject* parent) : QObject(parent), m_Endpoint(endpoint)
{
    // Redirects are refused by policy: a call never leaves the configured
    // endpoint, and a password is never re-posted elsewhere.
    m_Manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

void CXmlRpcClient::Call(const QString& method, const QVariantList& params, AnswerFn onAnswer, FailureFn onFailure)
{
    Post(method.toUtf8(), XmlRpc::WriteCall(method, params), std::move(onAnswer), std::move(onFailure));
}

void CXmlRpcClient::Post(const QByteArray& method, const QByteArray& body, AnswerFn onAnswer, FailureFn onFailure)
{
    // Only the method's name is traced: bodies carry passwords and readings.
    Trace(method.constData(), kClientTrace);

    QNetworkRequest request(m_Endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // One call, one request: the body is streamed from a device that cannot
    // rewind, with its length given, so that the network layer neither keeps
    // a copy nor posts the call a second time when the connection closes
    // before the answer (see COneShotBody). HTTP/2 would retry streams of its
    // own; it stays off.
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    auto* device = new COneShotBody(body);
    QNetworkReply* reply = m_Manager.post(request, device);
    // The device lives as long as the request that reads it.
    device->setParent(reply);
    reply->setReadBufferSize(XmlRpc::MaxAnswerBytes + 1);
    m_Replies.removeAll(nullptr);
    m_Replies.append(reply);

    struct State {
        bool m_bDone = false;
        QList<QSslError> m_SslErrors;
        AnswerFn m_Answer;
        FailureFn m_Failure;
    };
    auto state = std::make_shared<State>();
    state->m_Answer = std::move(onAnswer);
    state->m_Failure = std::move(onFailure);

    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);

    // Ends the call once; the reply is aborted (its finished() then finds the
    // call done) and deleted later.
    auto fail = [state, reply, timer, device](int code, const QString& text, bool network) {
        if (state->m_bDone)
            return;
        // Whether the service may have the call matters to the caller: a
        // failure before the call went out whole says it has not.
        if (network && !device->TakenWhole())
            code = TransportFailure;
        else if (code == TransportFailure)
            code = Unanswered;
        state->m_bDone = true;
        timer->stop();
        if (reply->isRunning())
            reply->abort();
        reply->deleteLater();
        if (state->m_Failure)
            state->m_Failure(code, text, network);
    };

    QObject::connect(timer, &QTimer::timeout, this, [fail, this] {
        fail(TimedOut, QCoreApplication::translate("XMLRPC", "no answer within %1 s").arg(m_nTimeLimitMs / 1000.0),
             true);
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, this, [reply, fail] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > XmlRpc::MaxAnswerBytes)
            fail(TooLarge, TooLargeText(), true);
    });
    // Certificate errors are never ignored; they are kept to name the reason.
    QObject::connect(reply, &QNetworkReply::sslErrors, this,
                     [state](const QList<QSslError>& errors) { state->m_SslErrors = errors; });
    QObject::connect(reply, &QNetworkReply::readyRead, this, [reply, fail] {
        if (reply->bytesAvailable() > XmlRpc::MaxAnswerBytes)
            fail(TooLarge, TooLargeText(), true);
    });
    QObject::connect(reply, &QNetworkReply::finished, this, [this, state, reply, timer, fail] {
        if (state->m_bDone)
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 400) {
            // Some services send their faults with an error status: the
            // fault's own code and text say more than the status does.
            const XmlRpc::Answer answer = XmlRpc::ReadAnswer(reply->read(XmlRpc::MaxAnswerBytes));
            if (answer.m_Kind == XmlRpc::Answer::Fault) {
                fail(answer.m_nFaultCode, answer.m_Text, false);
                return;
            }
        }
        if (status != 0 && status != 200) {
            fail(HttpStatus,
                 QCoreApplication::translate("XMLRPC", "the service answered with HTTP status %1").arg(status), true);
            return;
        }
        if (reply->error() != QNetworkReply::NoError) {
            const QString host = m_Endpoint.host();
            const QString reason = state->m_SslErrors.isEmpty()
                                       ? NetworkReason(reply->error(), host, reply->errorString())
                                       : CertificateReason(state->m_SslErrors, host);
            fail(TransportFailure, reason, true);
            return;
        }
        if (status != 200) {
            fail(HttpStatus, QCoreApplication::translate("XMLRPC", "the service's answer has no HTTP status"), true);
            return;
        }
        const QByteArray body = reply->read(XmlRpc::MaxAnswerBytes + 1);
        if (body.size() > XmlRpc::MaxAnswerBytes || reply->bytesAvailable() > 0) {
            fail(TooLarge, TooLargeText(), true);
            return;
        }
        const XmlRpc::Answer answer = XmlRpc::ReadAnswer(body);
        if (answer.m_Kind == XmlRpc::Answer::Invalid) {
            fail(BadAnswer,
                 QCoreApplication::translate("XMLRPC", "the service's answer is not valid XML-RPC (%1)")
                     .arg(answer.m_Text),
                 true);
            return;
        }
        if (answer.m_Kind == XmlRpc::Answer::Fault) {
            fail(answer.m_nFaultCode, answer.m_Text, false);
            return;
        }
        state->m_bDone = true;
        timer->stop();
        reply->deleteLater();
        if (state->m_Answer)
            state->m_Answer(answer.m_Value);
    });
    timer->start(m_nTimeLimitMs);
}

CXmlRpcClient::~CXmlRpcClient()
{
    // The replies go before their manager does.
    AbortAll();
    for (const QPointer<QNetworkReply>& reply : qAsConst(m_Replies))
        delete reply.data();
    m_Replies.clear();
}

void CXmlRpcClient::AbortAll()
{
    for (const QPointer<QNetworkReply>& reply : qAsConst(m_Replies)) {
        if (!reply)
            continue;
        // Silenced first: an aborted call calls nobody back.
        reply->disconnect(this);
        if (reply->isRunning())
            reply->abort();
        reply->deleteLater();
    }
}

int CXmlRpcClient::CallsInFlight() const
{
    int n = 0;
    for (const QPointer<QNetworkReply>& reply : m_Replies)
        n += (reply && reply->isRunning()) ? 1 : 0;
    return n;
}
