/*
 * Keeps one table column's settings and turns them into a tagged binary record and back. Each
 * value goes into the stream behind its own 16-bit tag, so loading is driven by the tags met
 * rather than by a fixed order, and a field with no tag in the record keeps the value it had.
 * Colours, decimals and point sizes read from a stream are clamped before they are stored. Init
 * must have run before the font is touched, which the constructor sees to.
 */
#include "Gui/Table/TableColumn.h"

#include <QDataStream>

#include <algorithm>

QFont DefaultTableFont()
{
    QFont font(QStringLiteral("Helvetica [Cronyx]"));
    font.setPointSize(10);
    return font;
}

bool ReadTableTag(QDataStream& stream, qint16* tag)
{
    // A read that failed inside a field's payload leaves the stream status bad, so the damage
    // surfaces here, on the next tag, and ends the load.
    if (stream.atEnd() || stream.status() != QDataStream::Ok)
        return false;
    stream >> *tag;
    return stream.status() == QDataStream::Ok;
}

CTableColumn::CTableColumn() { Init(); }

CTableColumn::~CTableColumn() { delete m_pFont; }

void CTableColumn::Init()
{
    m_Color = QColor(Qt::gray);
    m_Icon = QPixmap();
    m_DataKey = -1;
    m_Decimals = 4;
    m_Unit.clear();
    m_Height = 40;
    m_Name.clear();
    m_RunName.clear();
    m_Width = 100;
    // Null on the first call from the constructor, where delete does nothing; on a later call this
    // frees the previous font.
    delete m_pFont;
    m_pFont = new QFont(DefaultTableFont());
}

void CTableColumn::CopyFont(const QFont& source)
{
    m_pFont->setFamily(source.family());
    // A font sized in pixels reports a point size of -1; the column then keeps the size it has.
    if (source.pointSize() > 0) {
        m_pFont->setPointSize(source.pointSize());
        m_pFont->setPointSizeF(source.pointSizeF());
    }
    // Weights collapse to two, as the record stores just a bold flag: 50 becomes Normal, 63
    // becomes Bold.
    m_pFont->setWeight(source.weight() < 51 ? QFont::Normal : QFont::Bold);
    m_pFont->setStyle(source.style() != QFont::StyleNormal ? QFont::StyleItalic : QFont::StyleNormal);
    m_pFont->setUnderline(source.underline());
    m_pFont->setOverline(source.overline());
    m_pFont->setStrikeOut(source.strikeOut());
}

// Width, height, icon and the colour's alpha are not written, so they do not survive a save and
// load.
int CTableColumn::Save(QDataStream& s) const
{
    s << qint16(TagColor) << qint32(m_Color.red()) << qint32(m_Color.green()) << qint32(m_Color.blue());
    s << qint16(TagDataKey) << qint32(m_DataKey);
    s << qint16(TagDecimals) << qint32(m_Decimals);
    s << qint16(TagName) << m_Name;
    s << qint16(TagRunName) << m_RunName;
    s << qint16(TagUnit) << m_Unit;
    s << qint16(TagFamily) << m_pFont->family();
    s << qint16(TagPointSize) << qint32(m_pFont->pointSize());
    s << qint16(TagBold) << bool(m_pFont->weight() > QFont::Normal);
    s << qint16(TagItalic) << bool(m_pFont->style() != QFont::StyleNormal);
    s << qint16(TagUnderline) << bool(m_pFont->underline());
    s << qint16(TagOverline) << bool(m_pFont->overline());
    s << qint16(TagStrikeOut) << bool(m_pFont->strikeOut());
    s << qint16(TagEnd);
    return 0;
}

// Returns 0 at the end tag, or TruncatedRecord when the stream runs out or fails first; fields
// read up to then stay changed.
int CTableColumn::Load(QDataStream& s, int keyOffset)
{
    for (;;) {
        qint16 tag = 0;
        if (!ReadTableTag(s, &tag))
            return TruncatedRecord;
        switch (tag) {
        case TagEnd: return 0;
        case TagColor: {
            qint32 r = 0, g = 0, b = 0;
            s >> r >> g >> b;
            if (s.status() == QDataStream::Ok)
                m_Color = QColor(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
            break;
        }
        case TagDataKey: {
            qint32 key = -1;
            s >> key;
            // Added in 64 bits so that a large key cannot wrap: key 3 with offset 100 gives 103,
            // while a negative key stays "no series" at -1.
            if (s.status() == QDataStream::Ok)
                m_DataKey = key < 0 ? -1 : int(std::min<qint64>(qint64(key) + keyOffset, 0x7fffffff));
            break;
        }
        case TagDecimals: {
            qint32 d = 4;
            s >> d;
            if (s.status() == QDataStream::Ok)
                m_Decimals = std::clamp(d, 0, MaxDecimals);
            break;
        }
        case TagName: s >> m_Name; break;
        case TagRunName: s >> m_RunName; break;
        case TagUnit: s >> m_Unit; break;
        case TagFamily: {
            QString family;
            s >> family;
            if (s.status() == QDataStream::Ok)
                m_pFont->setFamily(family);
            break;
        }
        case TagPointSize: {
            qint32 size = 10;
            s >> size;
            if (s.status() == QDataStream::Ok)
                m_pFont->setPointSize(std::clamp(size, MinPointSize, MaxPointSize));
            break;
        }
        case TagBold:
        case TagItalic:
        case TagUnderline:
        case TagOverline:
        case TagStrikeOut: {
            bool on = false;
            s >> on;
            if (s.status() != QDataStream::Ok)
                break;
            if (tag == TagBold)
                m_pFont->setWeight(on ? QFont::Bold : QFont::Normal);
            else if (tag == TagItalic)
                m_pFont->setStyle(on ? QFont::StyleItalic : QFont::StyleNormal);
            else if (tag == TagUnderline)
                m_pFont->setUnderline(on);
            else if (tag == TagOverline)
                m_pFont->setOverline(on);
            else
                m_pFont->setStrikeOut(on);
            break;
        }
        default: break;  // a bare tag: nothing after it belongs to it
        }
    }
}
