#pragma once
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

class QDataStream;

// One column of a table window: the series it shows (by key), its header
// texts, colour and icon, its font and the size its cells ask for. Records
// are written into the project file (tags 1200 to 1213, end 17).
class CTableColumn
{
public:
    enum Tag : qint16 {
        TagEnd = 17,
        TagItalic = 129,
        TagColor = 1200,
        TagDataKey = 1202,
        TagDecimals = 1203,
        TagName = 1204,
        TagUnit = 1205,
        TagFamily = 1206,
        TagPointSize = 1207,
        TagBold = 1208,
        TagUnderline = 1210,
        TagOverline = 1211,
        TagStrikeOut = 1212,
        TagRunName = 1213,
    };
    // Bounds on what a file may ask for: the decimals become that many "0"
    // in a measured text, and point sizes become fonts.
    static constexpr int MaxDecimals = 15;
    static constexpr int MinPointSize = 1;
    static constexpr int MaxPointSize = 400;
    static constexpr int TruncatedRecord = -4;

    CTableColumn();
    ~CTableColumn();
    CTableColumn(const CTableColumn&) = delete;
    CTableColumn& operator=(const CTableColumn&) = delete;

    void Init();
    QFont Font() const { return *m_pFont; }
    void SetFont(const QFont& font) { CopyFont(font); }
    void CopyFont(const QFont& source);
    void SetWidth(int width) { m_Width = width; }
    int GetWidth() const { return m_Width; }

    int Save(QDataStream& stream) const;
    int Load(QDataStream& stream, int keyOffset);

    QColor m_Color;
    QPixmap m_Icon;
    int m_DataKey = -1;
    int m_Decimals = 4;
    QString m_Unit;
    int m_Height = 40;
    QString m_Name;
    QString m_RunName;
    int m_Width = 100;
    QFont* m_pFont = nullptr;
};

// Reads the next i16 tag of a table block or column record; false at the
// end of the stream or after a failed read.
bool ReadTableTag(QDataStream& stream, qint16* tag);

// The table's default text font.
QFont DefaultTableFont();
