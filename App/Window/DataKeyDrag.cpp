/*
 * Turns a run name and its keys into drag data and back. The text goes out behind a per-process
 * token and a newline; the receiver first decides whether the drag is its own, then drops
 * everything up to the newline and parses the rest. Writing and parsing must agree on the escape
 * and the comma.
 */
#include "App/Window/DataKeyDrag.h"

#include <QMimeData>
#include <QRandomGenerator>

namespace DataKeyDrag {

QString MimeType() { return QStringLiteral("application/x-sciventa-datakeys"); }

QByteArray ProcessToken()
{
    static const QByteArray token = [] {
        QByteArray t;
        // Hexadecimal digits contain no newline, so the first newline in the drag data ends the
        // token.
        for (int i = 0; i < 4; ++i)
            t += QByteArray::number(QRandomGenerator::system()->generate64(), 16);
        return t;
    }();
    return token;
}

QString BuildText(const QString& runName, const QList<int>& keys)
{
    // Name "a,b" with keys 3 and 12 becomes a\,b,3,12.
    QString text;
    text.reserve(runName.size() + keys.size() * 6);
    for (const QChar c : runName) {
        if (c == QLatin1Char(',') || c == QLatin1Char('\\'))
            text += QLatin1Char('\\');
        text += c;
    }
    for (int key : keys)
        text += QLatin1Char(',') + QString::number(key);
    return text;
}

namespace {
bool ReadKey(const QStringRef& field, int* key)
{
    // Eleven characters is the length of -2147483648; a shorter number can still overflow, and
    // toInt reports that.
    if (field.isEmpty() || field.size() > 11)
        return false;
    for (int i = 0; i < field.size(); ++i) {
        const QChar c = field.at(i);
        if (!(c.isDigit() && c.unicode() < 128) && !(i == 0 && c == QLatin1Char('-')))
            return false;
    }
    bool ok = false;
    *key = field.toInt(&ok, 10);
    return ok;
}
}  // namespace

Payload ParseText(const QString& text)
{
    Payload p;
    int i = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(','))
            break;
        // A backslash at the very end has nothing to escape and stays in the name.
        if (c == QLatin1Char('\\') && i + 1 < text.size())
            p.m_RunName += text.at(++i);
        else
            p.m_RunName += c;
    }
    // Without a bare comma the whole text is the name and there are no keys.
    if (i >= text.size())
        return p;
    const QVector<QStringRef> fields = text.midRef(i + 1).split(QLatin1Char(','));
    for (const QStringRef& f : fields) {
        int key = -1;
        if (ReadKey(f, &key) && key >= 0)
            p.m_Keys.append(key);
    }
    return p;
}

QMimeData* MakeMimeData(const QString& runName, const QList<int>& keys)
{
    auto* mime = new QMimeData;
    const QString text = BuildText(runName, keys);
    mime->setData(MimeType(), ProcessToken() + '\n' + text.toUtf8());
    mime->setText(text);
    return mime;
}

bool IsOurs(const QMimeData* mime, const QObject* source)
{
    if (!mime || !mime->hasFormat(MimeType()))
        return false;
    if (source)
        return true;
    const QByteArray data = mime->data(MimeType());
    const int nl = data.indexOf('\n');
    // A missing newline gives -1 and an empty token 0; both are refused.
    return nl > 0 && data.left(nl) == ProcessToken();
}

bool Read(const QMimeData* mime, const QObject* source, Payload* out)
{
    if (!out || !IsOurs(mime, source))
        return false;
    const QByteArray data = mime->data(MimeType());
    *out = ParseText(QString::fromUtf8(data.mid(data.indexOf('\n') + 1)));
    return true;
}

}  // namespace DataKeyDrag
