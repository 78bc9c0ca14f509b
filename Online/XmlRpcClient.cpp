#include "Online/XmlRpcClient.h"

#include "App/Base/Trace.h"
#include "Online/XmlRpcValue.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

namespace {
constexpr int kOnlineTrace = 43;

QString TooLargeText()
{
    return QCoreApplication::translate("XMLRPC", "the answer is larger than %1 bytes").arg(XmlRpc::MaxAnswerBytes);
}
}  // namespace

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
    Trace(method.constData(), kOnlineTrace);

    QNetworkRequest request(m_Endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = m_Manager.post(request, body);
    reply->setReadBufferSize(XmlRpc::MaxAnswerBytes + 1);
    m_Replies.removeAll(nullptr);
    m_Replies.append(reply);

    struct State {
        bool m_bDone = false;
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
    auto fail = [state, reply, timer](int code, const QString& text, bool network) {
        if (state->m_bDone)
            return;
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
    QObject::connect(reply, &QNetworkReply::readyRead, this, [reply, fail] {
        if (reply->bytesAvailable() > XmlRpc::MaxAnswerBytes)
            fail(TooLarge, TooLargeText(), true);
    });
    QObject::connect(reply, &QNetworkReply::finished, this, [state, reply, timer, fail] {
        if (state->m_bDone)
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 0 && status != 200) {
            fail(HttpStatus,
                 QCoreApplication::translate("XMLRPC", "the service answered with HTTP status %1").arg(status), true);
            return;
        }
        if (reply->error() != QNetworkReply::NoError) {
            fail(TransportFailure, reply->errorString(), true);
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
