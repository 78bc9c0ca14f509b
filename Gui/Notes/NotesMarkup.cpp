#include "Gui/Notes/NotesMarkup.h"

#include <QVector>

namespace {
// Only an element name made of ASCII letters and digits is compared with a
// closing tag; any other name never matches.
bool IsPlainName(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (QChar c : name)
        if (c.unicode() > 0x7f || !c.isLetterOrNumber())
            return false;
    return true;
}

// Follows the reader's own splitting: every "<" opens a tag, quoted words may
// hold ">" and "<", comments run to "-->", and a tag ends at the next ">".
class CMarkupScan
{
public:
    explicit CMarkupScan(const QString& text) : m_Text(text), m_Length(text.size()) {}

    int Deepest()
    {
        while (m_Pos < m_Length) {
            const int lt = m_Text.indexOf(QLatin1Char('<'), m_Pos);
            if (lt < 0)
                break;
            m_Pos = lt + 1;
            EatSpace();
            if (At(QLatin1Char('!')))
                SkipDeclaration();
            else if (At(QLatin1Char('/')))
                CloseTag();
            else
                OpenTag();
        }
        return m_Deepest;
    }

private:
    bool At(QChar c) const { return m_Pos < m_Length && m_Text.at(m_Pos) == c; }
    // The reader's look-ahead test: the character at the position, with
    // `ahead` more characters left in the text.
    bool AtWithRoom(QChar c, int ahead) const { return m_Pos + ahead < m_Length && m_Text.at(m_Pos) == c; }

    void EatSpace()
    {
        while (m_Pos < m_Length && m_Text.at(m_Pos).isSpace() && m_Text.at(m_Pos) != QChar::ParagraphSeparator)
            ++m_Pos;
    }

    void SkipPast(QChar c)
    {
        while (m_Pos < m_Length && m_Text.at(m_Pos++) != c) {
        }
    }

    void SkipDeclaration()
    {
        ++m_Pos;
        if (AtWithRoom(QLatin1Char('-'), 2)) {
            const int end = m_Text.indexOf(QLatin1String("-->"), m_Pos + 3);
            m_Pos = end >= 0 ? end + 3 : m_Length;
        } else {
            SkipPast(QLatin1Char('>'));
        }
    }

    // A word as the reader takes it: quoted, or up to a space, "<", "=", ">"
    // or "/>". Returns its raw text.
    QString Word()
    {
        const int start = m_Pos;
        if (At(QLatin1Char('"')) || At(QLatin1Char('\''))) {
            const QChar quote = m_Text.at(m_Pos++);
            SkipPast(quote);
            return m_Text.mid(start, m_Pos - start);
        }
        while (m_Pos < m_Length) {
            const QChar c = m_Text.at(m_Pos++);
            if (c == QLatin1Char('>') || c == QLatin1Char('<') || c == QLatin1Char('=') || c.isSpace()
                || (c == QLatin1Char('/') && AtWithRoom(QLatin1Char('>'), 1))) {
                --m_Pos;
                break;
            }
        }
        return m_Text.mid(start, m_Pos - start);
    }

    void CloseTag()
    {
        ++m_Pos;
        const QString name = Word();
        SkipPast(QLatin1Char('>'));
        // Only the innermost element closes here: the reader may close more,
        // never fewer, so the depth followed here stays at or above its own.
        if (!m_Open.isEmpty() && IsPlainName(name) && m_Open.last() == name)
            m_Open.removeLast();
    }

    void Attributes()
    {
        while (m_Pos < m_Length) {
            EatSpace();
            if (At(QLatin1Char('>')) || At(QLatin1Char('/')))
                break;
            if (Word().isEmpty())
                break;
            EatSpace();
            if (At(QLatin1Char('='))) {
                ++m_Pos;
                EatSpace();
                Word();
            }
        }
    }

    void OpenTag()
    {
        const QString name = Word();
        if (m_Pos < m_Length && m_Text.at(m_Pos).isSpace())
            Attributes();
        bool closed = false;
        while (m_Pos < m_Length && m_Text.at(m_Pos) != QLatin1Char('>')) {
            if (m_Text.at(m_Pos) == QLatin1Char('/'))
                closed = true;
            ++m_Pos;
        }
        ++m_Pos;
        if (name.isEmpty())
            return;  // a tag without a name holds nothing
        const bool plain = IsPlainName(name);
        const QString lower = name.toLower();
        if (closed || (plain && (lower == QLatin1String("br") || lower == QLatin1String("img")
                                 || lower == QLatin1String("hr"))))
            return;
        m_Open.append(plain ? name : QString());
        m_Deepest = qMax(m_Deepest, m_Open.size());
    }

    const QString& m_Text;
    const int m_Length;
    int m_Pos = 0;
    QVector<QString> m_Open;
    int m_Deepest = 0;
};
}  // namespace

int NotesMarkup::ElementDepth(const QString& markup)
{
    int depth = CMarkupScan(markup).Deepest();
    // The reader keeps only what stands between the fragment markers of a
    // clipboard text, so that part is read again on its own.
    const int start = markup.indexOf(QLatin1String("<!--StartFragment-->"));
    if (start >= 0) {
        const int end = markup.indexOf(QLatin1String("<!--EndFragment-->"));
        depth = qMax(depth, CMarkupScan(start < end ? markup.mid(start, end - start) : markup.mid(start)).Deepest());
    }
    return depth;
}

bool NotesMarkup::HasLongWord(const QString& text, bool markup)
{
    int run = 0;
    bool inTag = false;
    for (QChar c : text) {
        if (markup && (inTag || c == QLatin1Char('<'))) {
            inTag = c != QLatin1Char('>');
            continue;
        }
        run = c.isSpace() ? 0 : run + 1;
        if (run > MaxWordLength)
            return true;
    }
    return false;
}
