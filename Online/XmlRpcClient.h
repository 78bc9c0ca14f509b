#pragma once
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <functional>

class CHttpExchange;
class QSslError;

// XML-RPC calls over HTTP(S) to one endpoint. Every call ends in exactly one
// of its two callbacks, on the thread the client lives in: the answer's
// value, or a failure. A failure is either a fault the service sent
// (`network` false) or anything else: transport error, time-out, HTTP status
// other than 200, a redirect, an answer too large or not readable.
// TLS uses the system's certificates; certificate errors are never ignored.
// A call is posted once: a connection lost before the answer fails the call,
// it is never sent again behind the caller's back.
class CXmlRpcClient : public QObject
{
    Q_OBJECT
public:
    using AnswerFn = std::function<void(const QVariant& value)>;
    using FailureFn = std::function<void(int code, const QString& text, bool network)>;

    // Codes of failures made here (the service's own are positive).
    // TransportFailure: the call did not go out whole, so the service has
    // not taken it; every other failure comes after it went out whole:
    // Unanswered is a transport error then.
    enum { TransportFailure = -1, TimedOut = -2, HttpStatus = -3, BadAnswer = -4, TooLarge = -5, Unanswered = -6 };

    explicit CXmlRpcClient(const QUrl& endpoint, QObject* parent = nullptr);
    // Calls still in flight are dropped without a callback.
    ~CXmlRpcClient() override;

    const QUrl& Endpoint() const { return m_Endpoint; }
    // Time limit of one call, from posting to the whole answer.
    void SetTimeLimit(int ms) { m_nTimeLimitMs = ms; }

    // Posts `body` (a written method call); `method` only names the call
    // in traces. Returns at once.
    void Post(const QByteArray& method, const QByteArray& body, AnswerFn onAnswer, FailureFn onFailure);
    // Writes and posts a call.
    void Call(const QString& method, const QVariantList& params, AnswerFn onAnswer, FailureFn onFailure);
    // Drops every call in flight without calling back.
    void AbortAll();
    int CallsInFlight() const;

    // Why a call failed, in words for the user: a refused certificate of
    // `host` (the most telling of its errors), or a network error
    // (QNetworkReply::NetworkError) with the network layer's own `detail`
    // for the rare kinds.
    static QString CertificateReason(const QList<QSslError>& errors, const QString& host);
    static QString CertificateReason(const QSslError& error, const QString& host);
    static QString NetworkReason(int error, const QString& host, const QString& detail);

private:
    QList<QPointer<CHttpExchange>> m_Replies;
    QUrl m_Endpoint;
    int m_nTimeLimitMs = 30000;
};
