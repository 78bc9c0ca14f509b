/*
 * Writes method calls as XML-RPC text and reads the answers back into QVariants. WriteCall streams
 * the parameters through WriteValue, which calls itself for lists and maps. ReadAnswer checks the
 * size and hands the body to a Reader, a forward-only parser in which ReadValue and ReadTyped call
 * each other for nested values. Each reading step relies on the one before having left the parser
 * at the end of its element, and a failure anywhere turns the whole answer into an invalid one
 * with a reason.
 */
#include "Online/XmlRpcValue.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace XmlRpc {

// The suffix is UTC minus local time in hours, without padding. At 01:20 local and 23:20 UTC of
// the day before, the hours counted from day D are 1 and -1, so the suffix is "-2"; the clock
// hours alone would give 22. Equal hours give "-0", as only a positive difference gets a plus.
QString ServiceDateTime(const QDateTime& local, const QDateTime& utc)
{
    // Both cut to the whole hour and compared as wall-clock times, so that a
    // change of date between them counts in the difference.
    auto hourOf = [](const QDateTime& t) {
        const QDate d = t.date();
        return (qint64(d.toJulianDay()) * 24) + t.time().hour();
    };
    const qint64 diff = hourOf(utc) - hourOf(local);
    const QString suffix = (diff > 0 ? QStringLiteral("+%1") : QStringLiteral("-%1")).arg(qAbs(diff));
    return local.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")) + suffix;
}

namespace {

// Writes one value element, with lists and maps nested by recursion. A type without a case, an
// invalid QVariant included, leaves the element empty, which the reader below would take as an
// empty string. LocalDateTime is tested apart from the switch because its type id is assigned at
// run time and cannot be a case label.
void WriteValue(QXmlStreamWriter& w, const QVariant& v)
{
    w.writeStartElement(QStringLiteral("value"));
    if (v.userType() == qMetaTypeId<LocalDateTime>()) {
        const LocalDateTime t = v.value<LocalDateTime>();
        w.writeTextElement(QStringLiteral("dateTime.iso8601"), ServiceDateTime(t.m_Local, t.m_Utc));
    } else {
        switch (v.userType()) {
        case QMetaType::QString:
            w.writeTextElement(QStringLiteral("string"), v.toString());
            break;
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::UInt:
        case QMetaType::UShort:
        case QMetaType::LongLong:
            w.writeTextElement(QStringLiteral("int"), QString::number(v.toLongLong()));
            break;
        case QMetaType::Bool:
            w.writeTextElement(QStringLiteral("boolean"), v.toBool() ? QStringLiteral("1") : QStringLiteral("0"));
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            // 17 significant digits are enough for a double to be read back unchanged; a float 0.1
            // goes out as 0.10000000149011612.
            w.writeTextElement(QStringLiteral("double"), QString::number(v.toDouble(), 'g', 17));
            break;
        case QMetaType::QByteArray:
            w.writeTextElement(QStringLiteral("base64"), QString::fromLatin1(v.toByteArray().toBase64()));
            break;
        case QMetaType::QDateTime:
            w.writeTextElement(QStringLiteral("dateTime.iso8601"),
                               v.toDateTime().toString(QStringLiteral("yyyyMMddThh:mm:ss")));
            break;
        case QMetaType::QVariantList:
        case QMetaType::QStringList: {
            w.writeStartElement(QStringLiteral("array"));
            w.writeStartElement(QStringLiteral("data"));
            for (const QVariant& item : v.toList())
                WriteValue(w, item);
            w.writeEndElement();
            w.writeEndElement();
            break;
        }
        case QMetaType::QVariantMap: {
            w.writeStartElement(QStringLiteral("struct"));
            // The map is sorted by key, so members go out in key order, not in the order they were
            // inserted.
            const QVariantMap map = v.toMap();
            for (auto it = map.cbegin(); it != map.cend(); ++it) {
                w.writeStartElement(QStringLiteral("member"));
                w.writeTextElement(QStringLiteral("name"), it.key());
                WriteValue(w, it.value());
                w.writeEndElement();
            }
            w.writeEndElement();
            break;
        }
        default:
            break;
        }
    }
    w.writeEndElement();
}

// Reads an answer with the limits of an untrusted peer. Every function
// answers false with m_Error set on the first fault.
class Reader
{
public:
    explicit Reader(const QByteArray& body) : m_Xml(body) {}

    // Goes down from the root to the first value, then reads on to the end of the document. What
    // was read is returned only if that end is reached without an error; otherwise Fail builds a
    // fresh answer, so no partial value gets out.
    Answer Read()
    {
        Answer a;
        if (!NextStart() || m_Xml.name() != QLatin1String("methodResponse"))
            return Fail(QStringLiteral("no method response"));
        if (!NextStart())
            return Fail(QStringLiteral("empty method response"));
        if (m_Xml.name() == QLatin1String("fault")) {
            QVariant fault;
            if (!NextStart() || m_Xml.name() != QLatin1String("value") || !ReadValue(&fault, 1))
                return Fail(m_Error.isEmpty() ? QStringLiteral("broken fault") : m_Error);
            if (fault.userType() != QMetaType::QVariantMap)
                return Fail(QStringLiteral("fault is no structure"));
            const QVariantMap map = fault.toMap();
            bool ok = false;
            // A missing code gives an invalid QVariant, for which ok becomes false, so such a
            // fault is refused. A missing text is let through as an empty string.
            a.m_nFaultCode = map.value(QStringLiteral("faultCode")).toInt(&ok);
            if (!ok)
                return Fail(QStringLiteral("fault without a code"));
            a.m_Text = map.value(QStringLiteral("faultString")).toString();
            a.m_Kind = Answer::Fault;
        } else if (m_Xml.name() == QLatin1String("params")) {
            if (!NextStart() || m_Xml.name() != QLatin1String("param"))
                return Fail(QStringLiteral("no answer value"));
            if (!NextStart() || m_Xml.name() != QLatin1String("value") || !ReadValue(&a.m_Value, 1))
                return Fail(m_Error.isEmpty() ? QStringLiteral("no answer value") : m_Error);
            a.m_Kind = Answer::Value;
        } else {
            return Fail(QStringLiteral("unknown answer element"));
        }
        // The rest must close properly: a cut-off answer is no answer.
        while (!m_Xml.atEnd()) {
            // A body cut off after the value makes the parser report an error here, which ends the
            // loop and is caught below it.
            const auto t = m_Xml.readNext();
            if (t == QXmlStreamReader::DTD || t == QXmlStreamReader::EntityReference)
                return Fail(QStringLiteral("document type declarations are refused"));
            // Four more start elements are tolerated and ignored, such as a second parameter
            // holding an int (param, value, int: three); the fifth fails the answer.
            if (t == QXmlStreamReader::StartElement && ++m_nExtraElements > 4)
                return Fail(QStringLiteral("unexpected elements"));
        }
        if (m_Xml.hasError())
            return Fail(m_Xml.errorString());
        return a;
    }

private:
    // The parser's own error outranks the given reason, since broken XML is often the cause of the
    // rule that failed.
    Answer Fail(const QString& why)
    {
        Answer a;
        a.m_Kind = Answer::Invalid;
        a.m_Text = m_Xml.hasError() ? m_Xml.errorString() : why;
        return a;
    }

    // Moves to the next start element; false at an end element, the end of
    // the document or an error.
    bool NextStart()
    {
        // False has two meanings: the enclosing element has closed, which is how the loops over
        // members and entries end, or something failed. Callers tell them apart by m_Error and the
        // parser's error state. After true, the caller must read the element to its end before
        // calling again.
        while (!m_Xml.atEnd()) {
            switch (m_Xml.readNext()) {
            case QXmlStreamReader::StartElement:
                return true;
            case QXmlStreamReader::EndElement:
                return false;
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
                m_Error = QStringLiteral("document type declarations are refused");
                return false;
            case QXmlStreamReader::Characters:
                if (!m_Xml.isWhitespace()) {
                    m_Error = QStringLiteral("unexpected text");
                    return false;
                }
                break;
            default:
                break;
            }
        }
        return false;
    }

    // A child element inside the text is a parser error, so the reason may lie in m_Xml while
    // m_Error stays empty.
    bool ReadText(QString* text)
    {
        *text = m_Xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (m_Xml.hasError())
            return false;
        if (text->size() > MaxStringChars) {
            m_Error = QStringLiteral("string longer than %1 characters").arg(MaxStringChars);
            return false;
        }
        return true;
    }

    // At the start of a "value" element; leaves the reader at its end.
    bool ReadValue(QVariant* out, int depth)
    {
        // Bounds the recursion, and with it the stack an answer can use. The outermost value has
        // depth 1, an entry of its array 2, a member of a structure in that array 3.
        if (depth > MaxNesting) {
            m_Error = QStringLiteral("values nested deeper than %1").arg(MaxNesting);
            return false;
        }
        // Text is gathered until a type element shows up, and then no longer used, so indentation
        // before the type does no harm.
        QString untyped;
        bool typed = false;
        while (!m_Xml.atEnd()) {
            const auto t = m_Xml.readNext();
            if (t == QXmlStreamReader::Characters) {
                if (typed) {
                    if (!m_Xml.isWhitespace()) {
                        m_Error = QStringLiteral("text after a typed value");
                        return false;
                    }
                    continue;
                }
                // The parser may deliver one text in several pieces, so they are joined and the
                // limit is checked after each.
                untyped += m_Xml.text();
                if (untyped.size() > MaxStringChars) {
                    m_Error = QStringLiteral("string longer than %1 characters").arg(MaxStringChars);
                    return false;
                }
            } else if (t == QXmlStreamReader::StartElement) {
                if (typed) {
                    m_Error = QStringLiteral("two types in one value");
                    return false;
                }
                typed = true;
                if (!ReadTyped(out, depth))
                    return false;
            } else if (t == QXmlStreamReader::EndElement) {
                // A value without a type element is a string, an empty one included.
                if (!typed)
                    *out = untyped;
                return true;
            } else if (t == QXmlStreamReader::DTD || t == QXmlStreamReader::EntityReference) {
                m_Error = QStringLiteral("document type declarations are refused");
                return false;
            }
        }
        return false;
    }

    // Starts at the type element and, on success, leaves the parser at its end, so the next end
    // element ReadValue meets is that of the value itself.
    bool ReadTyped(QVariant* out, int depth)
    {
        const QString type = m_Xml.name().toString();
        if (type == QLatin1String("struct")) {
            QVariantMap map;
            while (NextStart()) {
                if (m_Xml.name() != QLatin1String("member")) {
                    m_Error = QStringLiteral("structure without members");
                    return false;
                }
                QString name;
                QVariant value;
                // Name and value may come in either order, but once each; a second one fails the
                // member.
                bool haveName = false, haveValue = false;
                while (NextStart()) {
                    if (m_Xml.name() == QLatin1String("name") && !haveName) {
                        if (!ReadText(&name))
                            return false;
                        haveName = true;
                    } else if (m_Xml.name() == QLatin1String("value") && !haveValue) {
                        if (!ReadValue(&value, depth + 1))
                            return false;
                        haveValue = true;
                    } else {
                        m_Error = QStringLiteral("broken structure member");
                        return false;
                    }
                }
                // The loop also ends on a parser error or refused text, so an ended loop does not
                // yet mean a complete member.
                if (!m_Error.isEmpty() || m_Xml.hasError() || !haveName || !haveValue) {
                    if (m_Error.isEmpty())
                        m_Error = QStringLiteral("broken structure member");
                    return false;
                }
                // A repeated name replaces the earlier value.
                map.insert(name, value);
            }
            *out = map;
            return m_Error.isEmpty() && !m_Xml.hasError();
        }
        if (type == QLatin1String("array")) {
            QVariantList list;
            if (!NextStart() || m_Xml.name() != QLatin1String("data")) {
                if (m_Error.isEmpty())
                    m_Error = QStringLiteral("array without data");
                return false;
            }
            while (NextStart()) {
                if (m_Xml.name() != QLatin1String("value")) {
                    m_Error = QStringLiteral("array entry is no value");
                    return false;
                }
                QVariant item;
                if (!ReadValue(&item, depth + 1))
                    return false;
                list.append(item);
            }
            if (!m_Error.isEmpty() || m_Xml.hasError())
                return false;
            // The end of "array" after the end of "data".
            if (NextStart()) {
                m_Error = QStringLiteral("array with two data elements");
                return false;
            }
            *out = list;
            return m_Error.isEmpty() && !m_Xml.hasError();
        }
        // Gives an invalid QVariant, unlike an empty value, which gives a string.
        if (type == QLatin1String("nil")) {
            QString ignored;
            if (!ReadText(&ignored))
                return false;
            *out = QVariant();
            return true;
        }
        QString text;
        if (!ReadText(&text))
            return false;
        // Cleared by a failed conversion: 3000000000 is malformed as an int but fits an i8. The
        // output may hold a 0 by then, so it counts only when true is returned.
        bool ok = true;
        if (type == QLatin1String("string")) {
            *out = text;
        } else if (type == QLatin1String("int") || type == QLatin1String("i4")) {
            *out = text.trimmed().toInt(&ok);
        } else if (type == QLatin1String("i8")) {
            *out = text.trimmed().toLongLong(&ok);
        } else if (type == QLatin1String("boolean")) {
            const QString b = text.trimmed();
            ok = b == QLatin1String("0") || b == QLatin1String("1");
            *out = b == QLatin1String("1");
        } else if (type == QLatin1String("double")) {
            *out = text.trimmed().toDouble(&ok);
        } else if (type == QLatin1String("base64")) {
            // Decoding skips characters outside the base64 alphabet, so line breaks in the text do
            // not matter.
            const QByteArray raw = text.toLatin1();
            *out = QByteArray::fromBase64(raw);
        } else if (type == QLatin1String("dateTime.iso8601")) {
            // The compact form is tried first, then ISO. A text that fits neither is handed on as
            // a string, not refused, so users of the value must check its type.
            QDateTime t = QDateTime::fromString(text.trimmed(), QStringLiteral("yyyyMMddThh:mm:ss"));
            if (!t.isValid())
                t = QDateTime::fromString(text.trimmed(), Qt::ISODate);
            *out = t.isValid() ? QVariant(t) : QVariant(text);
        } else {
            m_Error = QStringLiteral("unknown value type");
            return false;
        }
        if (!ok)
            m_Error = QStringLiteral("malformed %1 value").arg(type);
        return ok;
    }

    QXmlStreamReader m_Xml;
    // Holds faults against the rules of this reader; XML errors stay in m_Xml, so both must be
    // checked.
    QString m_Error;
    int m_nExtraElements = 0;
};

}  // namespace

// Parameters keep the order of the list, which the service relies on as they carry no names. The
// writer escapes special characters in names and strings.
QByteArray WriteCall(const QString& method, const QVariantList& params)
{
    QByteArray body;
    QXmlStreamWriter w(&body);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("methodCall"));
    w.writeTextElement(QStringLiteral("methodName"), method);
    w.writeStartElement(QStringLiteral("params"));
    for (const QVariant& p : params) {
        w.writeStartElement(QStringLiteral("param"));
        WriteValue(w, p);
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return body;
}

Answer ReadAnswer(const QByteArray& body)
{
    // Checked before any parsing; a body of exactly the limit still passes.
    if (body.size() > MaxAnswerBytes) {
        Answer a;
        a.m_Text = QStringLiteral("answer larger than %1 bytes").arg(MaxAnswerBytes);
        return a;
    }
    // A new Reader for each answer, so no error text or element count carries over.
    return Reader(body).Read();
}

}  // namespace XmlRpc
