/*
 * Draws and edits table cells straight from the data series, with no detour through the model's
 * values. View column 0 holds row numbers, column 1 times, and columns from 2 on the entries of
 * the column list, which a header delegate can share with the data delegate. BeginFrame copies the
 * visible samples of each listed series once, SampleAt serves cells from that copy, and EndFrame
 * drops it; outside a frame samples are read directly under the series' lock. An edit runs from
 * createEditor, which saves the current sample, through setEditorData to setModelData, which
 * writes into the series.
 */
#include "Gui/Table/TableDelegate.h"

#include "Base/CoreAccess.h"
#include "App/Window/Modal.h"
#include "Core/Data/DataBranch.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/SeriesNames.h"
#include "Core/Data/SetupInfo.h"
#include "Gui/Table/TableColumn.h"
#include "Gui/Table/TableModel.h"

#include <QLineEdit>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

CTableDelegate::CTableDelegate(QObject* parent) : QStyledItemDelegate(parent), m_DefaultFont(DefaultTableFont())
{
    m_pColumns = &m_OwnColumns;
    // createEditor is const and hands over the sample by this signal. Within one thread the slot
    // runs at once, so m_SavedValue is set before setEditorData reads it.
    connect(this, &CTableDelegate::saveCellVal, this, &CTableDelegate::onSaveCellVal);
}

CTableDelegate::~CTableDelegate() = default;

void CTableDelegate::NewColumnRecord() { m_pRowNumberColumn = new CTableColumn; }

void CTableDelegate::NewTimeColumn()
{
    m_pIndexColumn = new CTableColumn;
    m_pIndexColumn->m_Name = tr("Time");
    m_pIndexColumn->m_RunName.clear();
}

// Copies pointers, not records, so both delegates work on one column list. Call it after the other
// delegate has made its row number and time records: a record created there later is not picked up
// here.
void CTableDelegate::ShareColumns(const CTableDelegate& other)
{
    m_pColumns = other.m_pColumns;
    m_pRowNumberColumn = other.m_pRowNumberColumn;
    m_pIndexColumn = other.m_pIndexColumn;
}

void CTableDelegate::onSaveCellVal(double value) { m_SavedValue = value; }

// Turns a series' first x value into the table row of its first sample. The fraction is cut
// towards zero, so 12.7 gives row 12 and -3.9 gives row -3; NaN and infinity give row 0.
qint64 CTableDelegate::FirstRowOf(double firstX)
{
    if (!std::isfinite(firstX))
        return 0;
    // Clamped before the cast, since converting a double that does not fit the integer type is
    // undefined.
    constexpr double Bound = 4.0e9;  // beyond any int row, within 64 bits
    return qint64(std::trunc(std::clamp(firstX, -Bound, Bound)));
}

// A missing series and an empty one differ: the first has exists false, the second exists true
// with count 0. The first time is asked for only when there is a sample.
CTableDelegate::SeriesSpan CTableDelegate::SpanOf(int key) const
{
    SeriesSpan span;
    if (key == -1 || !m_pDataManager)
        return span;
    const CDataBranch* b = m_pDataManager->GetBranch(key);
    if (!b)
        return span;
    span.exists = true;
    span.count = b->Count();
    if (span.count > 0)
        span.firstRow = FirstRowOf(b->GetTime(0));
    return span;
}

// The rows needed to reach the last sample of the longest-reaching series: one that starts at row
// 5 with 10 samples needs 15 rows. During a frame the figure from BeginFrame is returned, so every
// cell of a repaint uses the same limit.
int CTableDelegate::RowCountNeeded() const
{
    if (m_bInFrame)
        return m_FrameRowCount;
    qint64 needed = 0;
    for (const CTableColumn* c : *m_pColumns) {
        const SeriesSpan s = SpanOf(c->m_DataKey);
        if (s.exists && s.count > 0)
            needed = std::max(needed, s.firstRow + s.count);
    }
    return int(std::min<qint64>(needed, CTableModel::MaxRows));
}

// Takes table rows, both ends included, and must be paired with EndFrame. For a series starting at
// row 5 with 10 samples and rows 8 to 20 in view, from is 3 and to is min(10, 16) = 10, so 7
// samples are copied.
void CTableDelegate::BeginFrame(int firstRow, int lastRow)
{
    m_Frame.clear();
    m_Frame.reserve(m_pColumns->size());
    qint64 needed = 0;
    for (const CTableColumn* c : *m_pColumns) {
        SeriesSpan s = SpanOf(c->m_DataKey);
        if (s.exists && s.count > 0) {
            needed = std::max(needed, s.firstRow + s.count);
            const qint64 from = std::max<qint64>(0, firstRow - s.firstRow);
            const qint64 to = std::min<qint64>(s.count, qint64(lastRow) - s.firstRow + 1);
            if (to > from) {
                s.copiedFrom = int(from);
                m_pDataManager->CopyRange(c->m_DataKey, int(from), int(to - from), nullptr, &s.y);
            }
        }
        // Appended even when the series is missing or out of view, because SampleAt finds the span
        // by the column's position in the list.
        m_Frame.append(s);
    }
    m_FrameRowCount = int(std::min<qint64>(needed, CTableModel::MaxRows));
    m_bInFrame = true;
}

void CTableDelegate::EndFrame()
{
    m_bInFrame = false;
    m_Frame.clear();
}

// Returns false, leaving *value untouched, when the column has no sample at that row.
bool CTableDelegate::SampleAt(int listIndex, int row, double* value) const
{
    if (listIndex < 0 || listIndex >= m_pColumns->size())
        return false;
    if (m_bInFrame && listIndex < m_Frame.size()) {
        const SeriesSpan& s = m_Frame.at(listIndex);
        // Position within the copied samples: row 9 of a series starting at row 5 and copied from
        // sample 3 is entry 1.
        const qint64 i = row - s.firstRow - s.copiedFrom;
        if (s.exists && i >= 0 && i < s.y.size()) {
            *value = s.y.at(int(i));
            return true;
        }
        // Rows outside the series are settled from the frame alone, without going to the data
        // manager or taking a lock.
        if (!s.exists || row - s.firstRow < 0 || row - s.firstRow >= s.count)
            return false;
        // inside the series but outside the copied rows: read it directly
    }
    const int key = m_pColumns->at(listIndex)->m_DataKey;
    const CDataBranch* b = (m_pDataManager && key != -1) ? m_pDataManager->GetBranch(key) : nullptr;
    if (!b || b->m_XValues.count() == 0)
        return false;
    const qint64 i = row - FirstRowOf(b->GetTime(0));
    // Held over both the size test and the read, so the index checked is still valid when it is
    // used.
    CLock lock(b->m_YValues.Mutex());
    if (i < 0 || i >= b->m_YValues.LockedList().size())
        return false;
    *value = b->m_YValues.LockedList().at(int(i));
    return true;
}

const CTableColumn* CTableDelegate::ColumnRecord(int viewColumn) const
{
    if (viewColumn == 0)
        return m_pRowNumberColumn;
    if (viewColumn == 1)
        return m_pIndexColumn;
    if (viewColumn >= 2 && viewColumn - 2 < m_pColumns->size())
        return m_pColumns->at(viewColumn - 2);
    return nullptr;
}

int CTableDelegate::FindColumnByKey(int key) const
{
    for (int i = 0; i < m_pColumns->size(); ++i)
        if (m_pColumns->at(i)->m_DataKey == key)
            return i;
    return -1;
}

QFont CTableDelegate::ViewColumnFont(int viewColumn) const
{
    const CTableColumn* c = ColumnRecord(viewColumn);
    return c ? c->Font() : m_DefaultFont;
}

// Widened before adding 1, so the largest int row does not overflow.
QString CTableDelegate::RowNumberText(int row) const { return QString::number(qint64(row) + 1); }

// Times follow the series of the first listed column alone: with m_Rate 0.5, row 4 reads "2". With
// no columns the text is "-1".
QString CTableDelegate::RowTimeText(int row) const
{
    if (m_pColumns->isEmpty())
        return QStringLiteral("-1");
    const int key = m_pColumns->first()->m_DataKey;
    const CDataBranch* b = (m_pDataManager && key != -1) ? m_pDataManager->GetBranch(key) : nullptr;
    if (!b)
        return QString();  // the series of the first column has gone
    return QString::number(double(row) * b->m_Rate, 'g', 6);
}

// An empty string means no sample, and paint then draws no text. Six significant digits are shown,
// so 1234567 reads 1.23457e+06.
QString CTableDelegate::LockedCellText(int row, int listIndex) const
{
    double value = 0.0;
    if (!SampleAt(listIndex, row, &value))
        return QString();
    return QString::number(value, 'g', 6);
}

// Tests the row against the longest-reaching series, not the column's own; createEditor makes that
// narrower check with SampleAt.
bool CTableDelegate::IsEditableCell(int viewColumn, int row) const
{
    if (viewColumn < 2 || viewColumn - 2 >= m_pColumns->size())
        return false;
    return RowCountNeeded() > row;
}

void CTableDelegate::SetCellValue(int key, int row, double value)
{
    const CDataBranch* cb = (m_pDataManager && key != -1) ? m_pDataManager->GetBranch(key) : nullptr;
    if (cb && cb->m_XValues.count() > 0) {
        CDataBranch* b = const_cast<CDataBranch*>(cb);
        const qint64 i = row - FirstRowOf(b->GetTime(0));
        // Released at the end of this block, before the signal below, so a slot may lock the same
        // series to read the new value.
        CLock lock(b->m_YValues.Mutex());
        if (i >= 0 && i < b->m_YValues.LockedList().size())
            b->m_YValues.LockedList()[int(i)] = value;
    }
    // Sent whether or not a sample was stored.
    emit cellValChanged(key, row);
}

void CTableDelegate::DrawGrid(QPainter* painter, const QStyleOptionViewItem& option, bool top, bool right,
                              bool bottom, bool left) const
{
    const QPen saved = painter->pen();
    painter->setPen(QPen(m_GridColor, 1, Qt::SolidLine));
    const QRect r = option.rect;
    if (top)
        painter->drawLine(r.left(), r.top(), r.right(), r.top());
    if (right)
        painter->drawLine(r.right(), r.top(), r.right(), r.bottom());
    if (bottom)
        painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    if (left)
        painter->drawLine(r.left(), r.top(), r.left(), r.bottom());
    painter->setPen(saved);
}

// Wide enough for the sample count written in the row number font, plus 10 pixels. The data
// manager's setup is preferred over the global one, and without either the text measured is "-1".
int CTableDelegate::ColumnWidth() const
{
    if (m_pColumns->isEmpty() || !m_pRowNumberColumn)
        return m_pRowNumberColumn ? m_pRowNumberColumn->m_Width : 100;
    const CSetupInfo* setup = m_pDataManager && m_pDataManager->m_pSetupInfo ? m_pDataManager->m_pSetupInfo
                                                                             : CoreAccess::SetupInfo();
    const int samples = setup ? setup->m_nSampleCount : -1;
    return QFontMetrics(m_pRowNumberColumn->Font()).horizontalAdvance(QString::number(samples)) + 10;
}

void CTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // An opaque fill of the cell covers all the style would draw there
    // (panel, selection, focus frame, the model's text): the style is left
    // out, and so is the erase under the fill.
    const bool opaque = m_BackgroundColor.alpha() == 255;
    if (!opaque)
        QStyledItemDelegate::paint(painter, option, index);
    const int column = index.column();
    // A view holds a window of the rows: the table row is the source's.
    const int row = CTableRowWindow::SourceRowOf(index);
    painter->setFont(ViewColumnFont(column));
    const QRectF rect(option.rect.x(), option.rect.y(), option.rect.width(), option.rect.height());
    if (!opaque)
        painter->eraseRect(rect);
    painter->fillRect(option.rect, m_BackgroundColor);
    DrawGrid(painter, option, false, true, true, false);
    // During playback, rows past the playback row keep their background and grid but show no text;
    // a negative m_PlaybackRow turns this off.
    if (m_PlaybackRow >= 0 && row > m_PlaybackRow)
        return;
    QString text;
    if (column == 0) {
        // The model may hold more rows than the series fill; those get no number.
        if (row >= RowCountNeeded())
            return;
        text = RowNumberText(row);
    } else if (column == 1) {
        if (row >= RowCountNeeded() || m_pColumns->isEmpty())
            return;
        text = RowTimeText(row);
    } else {
        text = LockedCellText(row, column - 2);
    }
    if (!text.isEmpty())
        painter->drawText(rect, text, QTextOption(Qt::AlignHCenter | Qt::AlignVCenter));
}

QSize CTableDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const CTableColumn* c = ColumnRecord(index.column());
    return c ? QSize(c->m_Width, c->m_Height) : QSize(100, 40);
}

QWidget* CTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    const int row = CTableRowWindow::SourceRowOf(index);
    if (!IsEditableCell(index.column(), row))
        return nullptr;
    double value = 0.0;
    // No editor where the column's own series has no sample: a number typed
    // there could not be stored.
    if (!SampleAt(index.column() - 2, row, &value))
        return nullptr;
    emit const_cast<CTableDelegate*>(this)->saveCellVal(value);
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void CTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit)
        return;
    const int listIndex = index.column() - 2;
    if (listIndex >= 0 && listIndex < m_pColumns->size())
        edit->setFont(m_pColumns->at(listIndex)->Font());
    // The text comes from the sample createEditor saved, not from the model, so createEditor has
    // to run first.
    edit->setText(QString::number(m_SavedValue, 'g', 6));
    edit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

void CTableDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit)
        return;
    bool ok = false;
    // Parsed in the C locale, so the decimal sign is a point whatever the user's language
    // settings.
    const double value = QLocale::c().toDouble(edit->text().trimmed(), &ok);
    // "inf" and "nan" convert, but are no readings: an infinite value would
    // stall every scale computed from the series.
    if (!ok || !std::isfinite(value)) {
        Modal::Ask(nullptr, QString(), tr("Only real numbers can be inserted to table"), QMessageBox::Ok);
        return;
    }
    const int listIndex = index.column() - 2;
    if (listIndex < 0 || listIndex >= m_pColumns->size())
        return;
    // The model argument is unused: the value goes directly into the series, at the table row
    // rather than the view's row.
    const_cast<CTableDelegate*>(this)->SetCellValue(m_pColumns->at(listIndex)->m_DataKey,
                                                    CTableRowWindow::SourceRowOf(index), value);
}

// ---- Header ----

CTableDelegate_Header::CTableDelegate_Header(QObject* parent) : CTableDelegate(parent) {}

// Run name and title are elided separately, so a long run name cannot push the title out. The time
// column has a name only.
QString CTableDelegate_Header::TitleText(int viewColumn, const QFontMetrics& metrics, int width) const
{
    const CTableColumn* c = ColumnRecord(viewColumn);
    if (!c)
        return QString();
    if (viewColumn == 1)
        return metrics.elidedText(c->m_Name, Qt::ElideRight, width);
    const QString name = ColumnTitle(c);
    return metrics.elidedText(c->m_RunName, Qt::ElideRight, width) + "\n"
        + metrics.elidedText(name, Qt::ElideRight, width);
}

QWidget* CTableDelegate_Header::createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const
{
    // A null editor keeps header cells read-only.
    return nullptr;
}

QSize CTableDelegate_Header::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!ColumnRecord(index.column()))
        return QSize(100, 40);
    QSize size = CTableDelegate::sizeHint(option, index);
    if (index.row() == 0)
        size.rheight() += IconBand;
    return size;
}

void CTableDelegate_Header::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    const int column = index.column();
    painter->setFont(ViewColumnFont(column));
    const QRect r = option.rect;
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    const int n = m_pColumns->size();
    // Past this test a column from 2 on has a record, with n = 3 that is columns 2 to 4. Column 1
    // relies on NewTimeColumn or ShareColumns having supplied its record.
    if (n == 0 || column == 0 || column - 2 >= n) {
        painter->fillRect(r, m_BackgroundColor);
    } else {
        const CTableColumn* c = ColumnRecord(column);
        // QRect built from two points includes both, hence the -1: the text band starts on the
        // very next pixel row.
        const QRect iconBand(QPoint(x1, y1), QPoint(x2, y1 + IconBand - 1));
        const QRect textBand(QPoint(x1, y1 + IconBand), QPoint(x2, y2));
        painter->fillRect(iconBand, m_BackgroundColor);
        if (!c->m_Icon.isNull())
            painter->drawPixmap((x1 + x2) / 2 - c->m_Icon.width() / 2,
                                (y1 + (y1 + IconBand - 1)) / 2 - c->m_Icon.height() / 2, c->m_Icon);
        painter->fillRect(textBand, column == 1 ? QColor(168, 168, 168) : c->m_Color);
        painter->drawText(textBand, int(Qt::AlignHCenter | Qt::AlignVCenter),
                          TitleText(column, painter->fontMetrics(), x2 - x1 - 1));
    }
    DrawGrid(painter, option, false, true, true, false);
}

// The unit follows in brackets without a space, as in "Force(N)"; an empty unit adds nothing. The
// column's stored name is passed along even when its series is not found.
QString CTableDelegate::ColumnTitle(const CTableColumn* column) const
{
    if (!column)
        return QString();
    const CDataBranch* series = m_pDataManager ? m_pDataManager->GetBranch(column->m_DataKey) : nullptr;
    const QString name = SeriesNames::Display(m_pDataManager, m_pCatalogue, series, column->m_Name);
    return column->m_Unit.isEmpty() ? name : name + QStringLiteral("(") + column->m_Unit + QStringLiteral(")");
}
