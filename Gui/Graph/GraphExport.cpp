/*
 * Writes a graph window's plots as CSV text and handles the saving around it. OnExportGraph asks
 * for a path and hands a file writer to Write, which gives one row per whole sample number and one
 * column per plot after the X column. Each Column moves forward once through its series, refilling
 * a bounded copy from the store, so plots of different lengths or with gaps stay aligned. Text
 * gathers in one buffer between writes to the device.
 */
#include "Gui/Graph/GraphExport.h"

#include "Base/Constants.h"
#include "Base/Helpers.h"
#include "Base/Paths.h"
#include "Base/SafeFileWriter.h"
#include "App/Window/Modal.h"
#include "Core/Data/DataManager.h"
#include "Gui/Graph/GraphWindow.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>
#include <QUrl>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace GraphCsv {

QString TextCell(const QString& text)
{
    QString cell = text;
    if (!cell.isEmpty()) {
        const QChar c = cell.at(0);
        // A spreadsheet may read a cell starting with one of these as a formula. The apostrophe
        // goes in before the quoting below, so it lands inside the quotes: =a,b becomes "'=a,b".
        if (c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@') ||
            c == QLatin1Char('\t') || c == QLatin1Char('\r'))
            cell.prepend(QLatin1Char('\''));
    }
    if (cell.contains(QLatin1Char(',')) || cell.contains(QLatin1Char('"')) || cell.contains(QLatin1Char('\n')) ||
        cell.contains(QLatin1Char('\r'))) {
        cell.replace(QLatin1String("\""), QLatin1String("\"\""));
        cell = QLatin1Char('"') + cell + QLatin1Char('"');
    }
    return cell;
}

namespace {
// Samples read per store call: a writer appending meanwhile never waits long.
constexpr int ReadChunk = 65536;
// Text gathered before one write to the device.
constexpr int WriteChunk = 1 << 20;

// One plot's read position, over a window of its samples copied from the store.
struct Column {
    int key = -1;
    bool present = false;
    int total = 0;  // samples at the start; later ones are not written
    int pos = 0;
    int bufferStart = 0;
    QVector<double> x;
    QVector<double> y;

    // Makes sample `pos` readable; false past the end.
    bool Load(const CDataManager* store)
    {
        if (pos >= total)
            return false;
        // The copy starts empty, so the first call goes on to read the store.
        if (pos >= bufferStart && pos < bufferStart + x.size())
            return true;
        const int copied = store->CopyRange(key, pos, std::min(ReadChunk, total - pos), &x, &y);
        bufferStart = pos;
        if (copied <= 0) {
            // With total lowered, later calls return false at once and the rest of the column
            // stays blank.
            total = pos;  // the series went away meanwhile
            return false;
        }
        return true;
    }
    double X() const { return x.at(pos - bufferStart); }
    double Y() const { return y.at(pos - bufferStart); }
};

// The last whole sample number of a series, -1 when it has none usable.
qint64 LastRow(const CDataBranch* b)
{
    const int n = b->Count();
    if (n <= 0)
        return -1;
    const double x = b->GetTime(n - 1);
    if (!std::isfinite(x) || x < 0)
        return -1;
    // The cap leaves room for the + 1 in Write within int. A last X of 12.7 gives 12, which makes
    // 13 rows counting row 0.
    return qint64(std::min(std::trunc(x), double(std::numeric_limits<int>::max() - 1)));
}
}  // namespace

bool Write(const CGraphWindow* graph, QIODevice* out)
{
    const int n = graph->GetPlotCount();
    if (n == 0)
        return true;
    const CDataManager* store = graph->GetDataManager();
    const CDataBranch* first = graph->GetPlotBranch(0);
    const double rate = first ? first->m_Rate : 0.0;

    std::vector<Column> columns(n);
    qint64 rows = 0;
    for (int p = 0; p < n; ++p) {
        Column& c = columns[p];
        const CDataBranch* b = graph->GetPlotBranch(p);
        if (!b || !store)
            continue;
        c.key = b->m_Key;
        c.present = true;
        c.total = b->Count();
        rows = std::max(rows, LastRow(b) + 1);
    }

    QByteArray text;
    // The size is checked only after a whole row, so the text can pass WriteChunk by part of a
    // row; the extra room allows for that.
    text.reserve(WriteChunk + 4096);
    auto flush = [&]() {
        const bool ok = out->write(text) == text.size();
        text.clear();
        return ok;
    };

    // Header: the X title, then each plot's title.
    if (first)
        text += TextCell(rate == 0.0 ? CGraphWindow::tr("Samples") : CGraphWindow::tr("Time")).toUtf8();
    for (int p = 0; p < n; ++p) {
        const CPlotRecord rec = graph->GetPlot(p);
        QString title = graph->PlotDisplayName(p);
        title.replace(QLatin1Char(','), QLatin1Char(' '));
        title += QLatin1Char('(') + UnitPrefixName(short(rec.displayPrefix)) + rec.unit + QLatin1Char(')');
        text += ',';
        text += TextCell(title).toUtf8();
    }
    text += "\r\n";

    for (qint64 r = 0; r < rows; ++r) {
        // The first plot's rate decides this column for the whole file: zero gives the bare row
        // number, otherwise it is the step between rows, so row 3 at 0.5 gives 1.5.
        if (rate == 0.0)
            text += QByteArray::number(r);
        else
            text += FormatNumber(double(float(r)) * rate, 5, false, false).toLatin1();
        for (int p = 0; p < n; ++p) {
            text += ',';
            Column& c = columns[p];
            // The comma is already written, so a plot without data keeps its place under the
            // header.
            if (!c.present)
                continue;
            // A sample numbered below the row (out of order) has no row left.
            while (c.Load(store) && std::trunc(c.X()) < double(r))
                ++c.pos;
            // A row takes one sample per plot: with X of 2.0 and 2.4, row 2 writes the first and
            // the loop above passes over the second at row 3. In a gap the cell stays empty and
            // pos waits for its row.
            if (c.Load(store) && std::trunc(c.X()) == double(r)) {
                text += FormatNumber(c.Y(), 5, false, false).toLatin1();
                ++c.pos;
            }
        }
        text += "\r\n";
        if (text.size() >= WriteChunk && !flush())
            return false;
    }
    return flush();
}
}  // namespace GraphCsv

void CGraphWindow::OnExportGraph()
{
    const QString ext = CsvFolderName;
    const QString dir = Paths::DocumentsDataDir();
    QString path;
    if (!dir.isEmpty()) {
        const QString start = QDir(dir).filePath(
            DataFileStem + QStringLiteral(" %1.").arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))) + ext);
        path = Modal::GetSaveFileName(this, QTranslator::tr("Save CSV File"), start,
                                      QTranslator::tr("Sciventa Files") + QStringLiteral(" (*.") + ext + QLatin1Char(')'));
    } else {
        path = Modal::GetSaveFileName(this, QTranslator::tr("Save CSV File"), QDir::homePath(),
                                      QTranslator::tr("CSV Files") + QStringLiteral(" (*.") + ext + QLatin1Char(')'));
    }
    if (path.isEmpty())
        return;

    // The old file is replaced only once the new one is wholly on the disk.
    CSafeFileWriter file(path);
    // Evaluation stops at the first failure, so Commit is not reached after a Write that returned
    // false.
    const bool ok = file.Open() && GraphCsv::Write(this, &file) && file.Commit();
    if (!ok) {
        const QString reason = file.ErrorText();
        Modal::Ask(nullptr, QString(),
                   reason.isEmpty() ? tr("Saving file failed.") : tr("Saving file failed.") + QLatin1Char('\n') + reason,
                   QMessageBox::Ok);
        return;
    }
    // With no plots Write succeeds without any output, so there is nothing worth showing.
    if (GetPlotCount() == 0)
        return;
    Modal::ShowSavedFile(path);
}
