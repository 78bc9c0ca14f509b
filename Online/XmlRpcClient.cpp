/*
 * Sends each XML-RPC call as one HTTP POST and turns its outcome into a value, a service fault or
 * a failure text for the user. Post gives the call its own exchange and timer; their handlers
 * share one small state, whose done flag lets only the first outcome through. A finished exchange
 * passes a row of checks, from size and status to network error and parsed body. Guarded pointers
 * track the exchanges, since their deletion is mostly left to the event loop.
 */
#include "Online/XmlRpcClient.h"

#include "Base/Trace.h"
#include "Online/HttpExchange.h"
#include "Online/XmlRpcValue.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QSslError>
#include <QTimer>
#include <memory>

namespace {
constexpr int kClientTrace = 43;

QString TooLargeText()
{
    return QCoreApplication::translate("XMLRPC", "the answer is larger than %1 bytes").arg(XmlRpc::MaxAnswerBytes);
}

}  // namespace

// Returns the first reason that differs from the general one: a self-signed certificate that has
// also expired is reported as expired, in whichever order the two errors come. An empty list gives
// the general text. The comparison is by translated text, so the wording here must match that of
// the overload below, or the first untrusted error would pass for the more telling one.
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

CXmlRpcClient::CXmlRpcClient(const QUrl& endpoint, QObject* parent) : QObject(parent), m_Endpoint(endpoint) {}

void CXmlRpcClient::Call(const QString& method, const QVariantList& params, AnswerFn onAnswer, FailureFn onFailure)
{
    Post(method.toUtf8(), XmlRpc::WriteCall(method, params), std::move(onAnswer), std::move(onFailure));
}

void CXmlRpcClient::Post(const QByteArray& method, const QByteArray& body, AnswerFn onAnswer, FailureFn onFailure)
{
    // Only the method's name is traced: bodies carry passwords and readings.
    Trace(method.constData(), kClientTrace);

    // One call, one request on a connection of its own, never sent twice;
    // a redirect is an answer like any other, never followed, so a call
    // and its password never leave the configured endpoint. The answer is
    // bounded as it arrives.
    auto* exchange = new CHttpExchange(m_Endpoint, "POST", "text/xml", body, XmlRpc::MaxAnswerBytes, this);
    // Exchanges deleted since the last call have left null pointers; dropping them keeps the list
    // from growing.
    m_Replies.removeAll(nullptr);
    m_Replies.append(exchange);

    struct State {
        bool m_bDone = false;
        AnswerFn m_Answer;
        FailureFn m_Failure;
    };
    // Shared because the lambdas below are copied into two connections, and each must see what the
    // other has done.
    auto state = std::make_shared<State>();
    state->m_Answer = std::move(onAnswer);
    state->m_Failure = std::move(onFailure);

    auto* timer = new QTimer(exchange);
    timer->setSingleShot(true);

    // Ends the call once; the exchange is stopped and deleted later.
    auto fail = [state, exchange, timer](int code, const QString& text, bool network) {
        if (state->m_bDone)
            return;
        // Whether the service may have the call matters to the caller: a
        // failure before the call went out whole says it has not.
        if (network && !exchange->SentWhole())
            code = TransportFailure;
        else if (code == TransportFailure)
            code = Unanswered;
        // Set before Abort, so that a finished signal raised by it would find the call done and
        // return.
        state->m_bDone = true;
        timer->stop();
        exchange->Abort();
        exchange->deleteLater();
        if (state->m_Failure)
            state->m_Failure(code, text, network);
    };

    // TimedOut (-2) reaches the caller only if the request had gone out whole; otherwise fail
    // turns it into TransportFailure (-1). The limit is shown in seconds, 1500 ms as 1.5.
    QObject::connect(timer, &QTimer::timeout, this, [fail, this] {
        fail(TimedOut, QCoreApplication::translate("XMLRPC", "no answer within %1 s").arg(m_nTimeLimitMs / 1000.0),
             true);
    });
    // The order of the checks matters: the status comes before the network error, so that an
    // exchange reporting both still yields the service's fault or its status rather than a general
    // network text.
    QObject::connect(exchange, &CHttpExchange::finished, this, [this, state, exchange, timer, fail] {
        if (state->m_bDone)
            return;
        if (exchange->TooLarge()) {
            fail(TooLarge, TooLargeText(), true);
            return;
        }
        const int status = exchange->Status();
        if (status >= 400) {
            // Some services send their faults with an error status: the
            // fault's own code and text say more than the status does.
            const XmlRpc::Answer answer = XmlRpc::ReadAnswer(exchange->Body());
            if (answer.m_Kind == XmlRpc::Answer::Fault) {
                fail(answer.m_nFaultCode, answer.m_Text, false);
                return;
            }
        }
        if (status >= 300 && status < 400) {
            // Never followed: the call and its password stay with the
            // endpoint the user set up.
            fail(HttpStatus,
                 QCoreApplication::translate("XMLRPC", "the service has moved (HTTP status %1); the call was not "
                                                       "sent to its new address")
                     .arg(status),
                 true);
            return;
        }
        // Status 0 stands for no status and goes on to the error check, which can name the cause;
        // a 204 fails here, as only 200 counts as an answer.
        if (status != 0 && status != 200) {
            fail(HttpStatus,
                 QCoreApplication::translate("XMLRPC", "the service answered with HTTP status %1").arg(status), true);
            return;
        }
        if (exchange->Error() != QNetworkReply::NoError) {
            const QString host = m_Endpoint.host();
            // Certificate errors come first: the network error that goes with them says less about
            // the cause.
            const QString reason = exchange->SslErrors().isEmpty()
                                       ? NetworkReason(exchange->Error(), host, exchange->ErrorDetail())
                                       : CertificateReason(exchange->SslErrors(), host);
            // For a request already sent whole, fail changes this code to Unanswered (-6).
            fail(TransportFailure, reason, true);
            return;
        }
        // Only 0 and 200 get this far, so this exchange ended with neither an error nor a status.
        if (status != 200) {
            fail(HttpStatus, QCoreApplication::translate("XMLRPC", "the service's answer has no HTTP status"), true);
            return;
        }
        const XmlRpc::Answer answer = XmlRpc::ReadAnswer(exchange->Body());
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
        // The callback comes last, so a call it posts starts with this one already settled.
        state->m_bDone = true;
        timer->stop();
        exchange->deleteLater();
        if (state->m_Answer)
            state->m_Answer(answer.m_Value);
    });
    // Started before the exchange, so the limit covers connecting too. A limit changed later does
    // not move a timer already running.
    timer->start(m_nTimeLimitMs);
    exchange->Start();
}

CXmlRpcClient::~CXmlRpcClient()
{
    // The replies go before their manager does.
    AbortAll();
    // AbortAll leaves deletion to the event loop, which may not run before this object is gone, so
    // the exchanges are deleted directly here.
    for (const QPointer<CHttpExchange>& exchange : qAsConst(m_Replies))
        delete exchange.data();
    m_Replies.clear();
}

// The entries stay in the list until the event loop deletes the exchanges and their pointers turn
// null; the next Post then sweeps them out.
void CXmlRpcClient::AbortAll()
{
    for (const QPointer<CHttpExchange>& exchange : qAsConst(m_Replies)) {
        if (!exchange)
            continue;
        // Silenced first: an aborted call calls nobody back.
        exchange->disconnect(this);
        exchange->Abort();
        exchange->deleteLater();
    }
}

int CXmlRpcClient::CallsInFlight() const
{
    // The list may still hold ended exchanges that await deletion, so only running ones count.
    int n = 0;
    for (const QPointer<CHttpExchange>& exchange : m_Replies)
        n += (exchange && exchange->IsRunning()) ? 1 : 0;
    return n;
}
