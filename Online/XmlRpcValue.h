#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

// Our own small XML-RPC layer: the request writer and the answer reader.
// Answers come from the network and are untrusted: the reader refuses
// anything beyond the limits below instead of building it.
namespace XmlRpc {

constexpr int MaxAnswerBytes = 1024 * 1024;
constexpr int MaxNesting = 32;
constexpr int MaxStringChars = 64 * 1024;

// A date and time written by the request writer as "dateTime.iso8601".
// Carried in a QVariant so that a plain QDateTime (written in ISO form
// without a zone) and the service's own local form can be told apart.
struct LocalDateTime {
    QDateTime m_Local;
    QDateTime m_Utc;
};

// "yyyy-MM-ddThh:mm:ss" of `local` followed at once by the service's zone
// suffix: UTC minus local, each cut to the whole hour, in hours, "+d" when
// positive, otherwise "-d" (so UTC itself gives "-0").
QString ServiceDateTime(const QDateTime& local, const QDateTime& utc);

// The body of a method call. Parameter kinds: QString, int, double, bool,
// QByteArray (base64), QVariantList (array), QVariantMap (struct),
// QDateTime (ISO form) and LocalDateTime (the service's form). A kind
// outside these writes an empty value element.
QByteArray WriteCall(const QString& method, const QVariantList& params);

// The outcome of reading a method response.
struct Answer {
    enum Kind { Value, Fault, Invalid };
    Kind m_Kind = Invalid;
    QVariant m_Value;   // Value
    int m_nFaultCode = 0;  // Fault
    QString m_Text;     // Fault: the service's text; Invalid: what was wrong
};

// Reads a method response. A value element without a type is a string;
// "i4", "int", "i8", "boolean", "double", "string", "base64",
// "dateTime.iso8601", "struct", "array" and "nil" are understood.
Answer ReadAnswer(const QByteArray& body);

}  // namespace XmlRpc

Q_DECLARE_METATYPE(XmlRpc::LocalDateTime)
