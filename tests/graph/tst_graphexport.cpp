/*
 * Drives the CSV export, picture copy, printing and properties dialog of a graph window without a
 * user. Tests fill the store of a workspace with series, append plots that refer to them by key
 * and then call the window's own slots. Modal responders answer the file, message, dialog and link
 * requests that would otherwise wait for someone. The outcome is compared as exact bytes, messages
 * or plot records. Responders are set through static calls and capture test objects, so they have
 * to be cleared before those objects go away.
 */
#include "FullDisk.h"
#include "GraphTestWorkspace.h"

#include "App/Window/Modal.h"
#include "Gui/Graph/GraphExport.h"
#include "Gui/Graph/GraphPrint.h"
#include "Gui/Graph/GraphPropertiesDialog.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <cmath>
#include <sys/stat.h>
#include <limits>

namespace {
// One plot to build together with its series. The prefix goes into the record's displayPrefix;
// gone gives the record a key without a series in the store.
struct Plot {
    QString name;
    QString unit;
    int prefix;
    QVector<double> xs;  // empty xs with ys: numbered 0..n-1
    QVector<double> ys;
    bool gone;
};
}  // namespace
// Lets QList<Plot> be used as a test column. The macro specialises a Qt template and must stand at
// global scope, so the unnamed namespace closes before it and opens again after.
Q_DECLARE_METATYPE(Plot)
namespace {

// A graph showing `plots`; plot 0's series has `rate`.
CGraphWindow* MakeGraph(GraphTestWorkspace& ws, const QList<Plot>& plots, double rate)
{
    CGraphWindow* g = ws.CreateGraphWindow();
    g->SetupWindow();
    CDataFolder* run = ws.store.CreateFolder();
    for (int i = 0; i < plots.size(); ++i) {
        const Plot& p = plots.at(i);
        CPlotRecord rec;
        rec.name = p.name;
        rec.unit = p.unit;
        rec.displayPrefix = p.prefix;
        if (p.gone) {
            // No series here has this key, so the plot stays in the graph but has no data behind
            // it.
            rec.key = 999999;
        } else {
            // Only plot 0 gets the rate under test. The others get 0.5, which must not show in the
            // X column: with rate 0 on plot 0 the rows are still plain sample numbers.
            rec.key = ws.store.CreateBranch(1, i == 0 ? rate : 0.5, 0, 0, run->m_Id);
            CDataBranch* b = ws.store.GetBranch(rec.key);
            QVector<double> xs = p.xs;
            if (xs.isEmpty())
                for (int k = 0; k < p.ys.size(); ++k)
                    xs << k;
            // One count serves both arrays, so a row that gives xs must give as many as ys.
            b->AddSamples(xs.constData(), p.ys.constData(), p.ys.size());
            run->AddKey(rec.key);
        }
        g->AppendPlot(rec);
    }
    return g;
}

// A failed write gives a text that matches no expected CSV, so it shows up in the comparison.
QByteArray Csv(const CGraphWindow* g)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!GraphCsv::Write(g, &buffer))
        return "write failed";
    return buffer.data();
}

QList<Plot> WorkedExample()
{
    return {{"Temp", "C", 0, {}, {21.5, 21.75, 22}, false}, {"Light, ext", "lx", 1, {}, {1.2, 1.25}, false}};
}

// Rate 0.5 gives the times 0, 0.5 and 1. Light has only two values, so the last row ends in an
// empty cell. The comma in its name becomes a blank, which makes two blanks in a row.
const QByteArray WorkedExampleBytes = "Time,Temp(C),Light  ext(klx)\r\n0,21.5,1.2\r\n0.5,21.75,1.25\r\n1,22,\r\n";

// Plays the user during an export: hands back file as the chosen name, where an empty one means
// cancelled, and records the dialog's arguments, message texts and opened links. The lambdas
// capture this, so the object must stay in place and alive while the graph calls out.
struct Answers {
    Answers(const QString& file)
    {
        Modal::SetFileResponder([this, file](const QString& c, const QString& p, const QString& f) {
            caption = c;
            proposed = p;
            filter = f;
            return file;
        });
        Modal::SetResponder([this](QDialog* d) {
            if (auto* box = qobject_cast<QMessageBox*>(d))
                messages << box->text();
            return int(QMessageBox::Ok);
        });
        // launches is read at the time of the call, so a test can change it after constructing the
        // object.
        Modal::SetUrlResponder([this](const QUrl& url) {
            urls << url;
            return launches;
        });
    }
    ~Answers()
    {
        Modal::SetFileResponder(nullptr);
        Modal::SetResponder(nullptr);
        Modal::SetUrlResponder(nullptr);
    }
    QString caption, proposed, filter;
    QStringList messages;
    QList<QUrl> urls;
    bool launches = true;
};

// "missing" tells a file that cannot be opened from one that is empty, a difference noPlots relies
// on.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
}
}  // namespace

class TestGraphExport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before the first test. Test mode keeps the data, settings and cache
    // folders of QStandardPaths apart from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void workedExample();
    void cells_data();
    void cells();
    void textCell_data();
    void textCell();
    void noPlots();
    void writeFailures_data();
    void writeFailures();
    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();
    void launchFailure();
    void copyPicture();
    void printOnePage();
    void printFits_data();
    void printFits();
    void propertiesUntouched();
    void propertiesEdited();
    void propertiesHostileLimits_data();
    void propertiesHostileLimits();
    void propertiesPlotAddedMeanwhile();
    void propertiesWithoutPlots();
};

void TestGraphExport::workedExample()
{
    GraphTestWorkspace ws;
    CGraphWindow* g = MakeGraph(ws, WorkedExample(), 0.5);
    QTemporaryDir dir;
    const QString path = dir.filePath("out.CSV");
    Answers a(path);
    g->OnExportGraph();
    QCOMPARE(ReadAll(path), WorkedExampleBytes);
    QCOMPARE(a.caption, QStringLiteral("Save CSV File"));
    QCOMPARE(a.filter, QStringLiteral("Sciventa Files (*.CSV)"));
    // Only the tail of the proposal is checked; the folder in front of it is left open.
    QVERIFY(a.proposed.endsWith(QStringLiteral("/Sciventa/sciventa data ") +
                                QDate::currentDate().toString("yyyy-MM-dd") + ".CSV"));
    QCOMPARE(a.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
    QCOMPARE(a.messages, QStringList{QStringLiteral("Saved to %1.").arg(QDir::toNativeSeparators(path))});
}

void TestGraphExport::cells_data()
{
    QTest::addColumn<QList<Plot>>("plots");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QByteArray>("csv");
    // A ends at x 1 and B starts at x 2. The rows run on to 4, so their number follows the highest
    // x of the plots and not the length of plot 0.
    QTest::newRow("late start keeps the last samples")
        << QList<Plot>{{"A", "", 0, {}, {1, 2}, false}, {"B", "", 0, {2, 3, 4}, {7, 8, 9}, false}} << 0.0
        << QByteArray("Samples,A(),B()\r\n0,1,\r\n1,2,\r\n2,,7\r\n3,,8\r\n4,,9\r\n");
    // Prefix 2 changes the title to mV and leaves 5, 6, 7 unscaled. The time goes on in steps of
    // 0.25 after plot 0 has run out.
    QTest::newRow("plot 0 shorter, time")
        << QList<Plot>{{"A", "V", 0, {}, {1}, false}, {"B", "V", 2, {}, {5, 6, 7}, false}} << 0.25
        << QByteArray("Time,A(V),B(mV)\r\n0,1,5\r\n0.25,,6\r\n0.5,,7\r\n");
    QTest::newRow("plot 0 empty")
        << QList<Plot>{{"A", "", 0, {}, {}, false}, {"B", "", 0, {}, {5, 6}, false}} << 0.0
        << QByteArray("Samples,A(),B()\r\n0,,5\r\n1,,6\r\n");
    QTest::newRow("all empty: header alone")
        << QList<Plot>{{"A", "", 0, {}, {}, false}} << 0.0 << QByteArray("Samples,A()\r\n");
    QTest::newRow("series gone: empty column")
        << QList<Plot>{{"A", "", 0, {}, {1, 2}, false}, {"B", "u", 0, {}, {}, true}} << 0.0
        << QByteArray("Samples,A(),B(u)\r\n0,1,\r\n1,2,\r\n");
    // Plot 0's series decides between Samples and Time. Without it the first header cell is empty,
    // but rows are still numbered from 0.
    QTest::newRow("plot 0 gone: no X title")
        << QList<Plot>{{"A", "", 0, {}, {}, true}, {"B", "", 0, {}, {3}, false}} << 0.0
        << QByteArray(",A(),B()\r\n0,,3\r\n");
    // Positions are cut and not rounded: 0.9 lands in row 0 and 1.5 in row 1. The tiny value
    // switches to exponent form with five decimals.
    QTest::newRow("fractional and tiny values")
        << QList<Plot>{{"A", "", 0, {0.9, 1.5}, {-3.25, 3e-7}, false}} << 0.0
        << QByteArray("Samples,A()\r\n0,-3.25\r\n1,3.00000E-07\r\n");
    // The apostrophe keeps a spreadsheet from evaluating a title that starts like a formula.
    QTest::newRow("formula names")
        << QList<Plot>{{"=1+1", "", 0, {}, {1}, false}, {"@x", "V", 0, {}, {2}, false}} << 0.0
        << QByteArray("Samples,'=1+1(),'@x(V)\r\n0,1,2\r\n");
    // A comma in the name becomes a blank, while one in the unit stays and gets the cell quoted.
    // Quotes are doubled inside a quoted cell, and a line end is kept there as it is.
    QTest::newRow("commas, quotes, line ends")
        << QList<Plot>{{"a,b", "", 0, {}, {1}, false}, {"say \"hi\"", "", 0, {}, {2}, false},
                       {"two\nlines", "", 0, {}, {3}, false}, {"x", "a,b", 0, {}, {4}, false}}
        << 0.0 << QByteArray("Samples,a b(),\"say \"\"hi\"\"()\",\"two\nlines()\",\"x(a,b)\"\r\n0,1,2,3,4\r\n");
    // Two different characters: the unit brings its own U+00B5, bytes C2 B5, which is left as
    // given, while prefix 3 writes the Greek mu U+03BC, bytes CE BC.
    QTest::newRow("micro in UTF-8")
        << QList<Plot>{{"L", "\u00b5m", 0, {}, {1}, false}, {"P", "Pa", 3, {}, {2}, false}} << 0.0
        << QByteArray("Samples,L(\xc2\xb5m),P(\xce\xbcPa)\r\n0,1,2\r\n");
}

void TestGraphExport::cells()
{
    QFETCH(QList<Plot>, plots);
    QFETCH(double, rate);
    QFETCH(QByteArray, csv);
    GraphTestWorkspace ws;
    QCOMPARE(Csv(MakeGraph(ws, plots, rate)), csv);
}

void TestGraphExport::textCell_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");
    QTest::newRow("plain") << "Temp(C)" << "Temp(C)";
    QTest::newRow("minus") << "-x" << "'-x";
    QTest::newRow("plus") << "+x" << "'+x";
    QTest::newRow("tab") << "\tx" << "'\tx";
    // A leading carriage return needs both measures: the apostrophe for the start of the cell and
    // the quotes because it is a line end.
    QTest::newRow("cr") << "\rx" << "\"'\rx\"";
    // The apostrophe goes inside the quotes. TextCell keeps the comma, so the blank that replaces
    // one in a plot name must come from the caller.
    QTest::newRow("formula with comma") << "=A1,B1" << "\"'=A1,B1\"";
    QTest::newRow("empty") << "" << "";
}

void TestGraphExport::textCell()
{
    QFETCH(QString, text);
    QFETCH(QString, cell);
    QCOMPARE(GraphCsv::TextCell(text), cell);
}

void TestGraphExport::noPlots()
{
    GraphTestWorkspace ws;
    CGraphWindow* g = MakeGraph(ws, {}, 0.0);
    QTemporaryDir dir;
    const QString path = dir.filePath("none.CSV");
    Answers a(path);
    g->OnExportGraph();
    // Without plots the file is created but stays empty, with no header line, and the user sees
    // neither a message nor a spreadsheet.
    QCOMPARE(ReadAll(path), QByteArray());
    QVERIFY(a.urls.isEmpty());
    QVERIFY(a.messages.isEmpty());
}

void TestGraphExport::writeFailures_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("kind");  // what a target that is no file is called
    // On Linux /dev/full can be opened but fails writes for lack of space. Expecting NotAFile and
    // not DiskFull shows that the kind of target decides before the write result.
    QTest::newRow("device") << "/dev/full" << int(CSafeFileWriter::NotAFile) << "It is a device, not a file.";
    QTest::newRow("pipe") << "pipe" << int(CSafeFileWriter::NotAFile) << "It is a pipe, not a file.";
    QTest::newRow("missing folder") << "missing/out.CSV" << int(CSafeFileWriter::NotWritable) << "";
    // The dot stands for the temporary folder itself, which counts as not writable and gets no
    // text of its own kind.
    QTest::newRow("folder as file") << "." << int(CSafeFileWriter::NotWritable) << "";
}

void TestGraphExport::writeFailures()
{
    QFETCH(QString, where);
    QFETCH(int, reason);
    QFETCH(QString, kind);
    GraphTestWorkspace ws;
    CGraphWindow* g = MakeGraph(ws, WorkedExample(), 0.5);
    QTemporaryDir dir;
    // An absolute target is used as it stands and the other names lie in the temporary folder,
    // where the folder "missing" is not created.
    const QString path = where.startsWith('/') ? where : (where == "." ? dir.path() : dir.filePath(where));
    if (where == "pipe")  // nobody reads it: a write would wait for ever
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    Answers a(path);
    QElapsedTimer took;
    took.start();
    g->OnExportGraph();
    QVERIFY2(took.elapsed() < Deadline::Ms(1000), qPrintable(QString::number(took.elapsed())));
    QCOMPARE(a.messages, QStringList{QStringLiteral("Saving file failed.\n") +
                                     CSafeFileWriter::FailureText(CSafeFileWriter::Failure(reason), kind)});
    QVERIFY(a.urls.isEmpty());
}

// An export over an existing CSV on a full disk: the old file stays byte
// for byte, the user is told why, and no spreadsheet opens; small files
// (held in one buffer until the end) and large ones alike.
void TestGraphExport::fullDiskKeepsOldFile_data()
{
    QTest::addColumn<int>("samples");
    QTest::newRow("small") << 3;
    QTest::newRow("large") << 100000;
}

void TestGraphExport::fullDiskKeepsOldFile()
{
    QFETCH(int, samples);
    GraphTestWorkspace ws;
    QVector<double> ys(samples);
    for (int i = 0; i < samples; ++i)
        ys[i] = 0.25 * i;
    CGraphWindow* g = MakeGraph(ws, {{"Temp", "C", 0, {}, ys, false}}, 0.5);
    CFullDisk disk;
    const QString path = disk.FilePath(QStringLiteral("old.CSV"));
    const QByteArray old = "Time,Temp(C)\r\n0,1\r\n";
    // The old file has to be in place before Fill uses up the space, or there would be no room for
    // it.
    QVERIFY(disk.Put(QStringLiteral("old.CSV"), old));
    QVERIFY(disk.Fill());
    Answers a(path);
    g->OnExportGraph();
    QCOMPARE(ReadAll(path), old);
    QCOMPARE(a.messages, QStringList{QStringLiteral("Saving file failed.\n") +
                                     CSafeFileWriter::FailureText(CSafeFileWriter::DiskFull)});
    QVERIFY(a.urls.isEmpty());
}

void TestGraphExport::launchFailure()
{
    GraphTestWorkspace ws;
    CGraphWindow* g = MakeGraph(ws, WorkedExample(), 0.5);
    QTemporaryDir dir;
    const QString path = dir.filePath("x.CSV");
    {
        // Different content beforehand lets the later read show that the export replaced it. The
        // block closes the file, and so flushes it, before the export starts.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old content");
    }
    Answers a(path);
    a.launches = false;
    g->OnExportGraph();
    // The message says the file is written, and that nothing opens it.
    QCOMPARE(a.messages, QStringList{QStringLiteral("Saved to %1. No program on this computer opens this file.")
                                         .arg(QDir::toNativeSeparators(path))});
    QCOMPARE(ReadAll(path), WorkedExampleBytes);
    // Cancelled: nothing written, nothing said.
    Answers cancel{QString()};
    // cancel has replaced the responders of a, so this export gets an empty file name, and its
    // lists hold only what this second call caused.
    g->OnExportGraph();
    QVERIFY(cancel.messages.isEmpty() && cancel.urls.isEmpty());
}

void TestGraphExport::copyPicture()
{
    GraphTestWorkspace ws;
    CGraphWindow* g = MakeGraph(ws, WorkedExample(), 0.5);
    g->setContentsMargins(4, 4, 4, 4);
    g->resize(600, 400);
    const int title = g->TitleBarHeight();
    const QRect area = GraphPictureRect(g);
    // A QRect made from two points includes both: x from 4 to 595 is 592 wide, and with a title
    // bar of 22, y from 22 to 358 is 337 high.
    QCOMPARE(area, QRect(QPoint(4, title), QPoint(595, 358)));
    if (title == 22)
        QCOMPARE(area.size(), QSize(592, 337));
    g->OnCopyGraph();
    const QImage first = QGuiApplication::clipboard()->image();
    // The picture is in device pixels: at a ratio of 2, an area of 592 by 337 gives 1184 by 674.
    QCOMPARE(first.size(), area.size() * g->devicePixelRatioF());
    // A second copy must give the same image, so the first may not leave anything changed in what
    // is drawn.
    g->OnCopyGraph();
    QCOMPARE(QGuiApplication::clipboard()->image(), first);
}

void TestGraphExport::printOnePage()
{
    GraphTestWorkspace ws;
    CGraphWindow* g = MakeGraph(ws, WorkedExample(), 0.5);
    g->resize(600, 1200);  // taller than wide: height decides the scale
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("graph.pdf"));
    // Calls the drawing step directly with a PDF printer, so the print dialog plays no part yet.
    g->on_print(&printer);
    const QByteArray pdf = ReadAll(dir.filePath("graph.pdf"));
    QVERIFY(pdf.startsWith("%PDF"));
    // Counts page objects. The character after /Page matters, since a plain search would also find
    // /Type /Pages, the page tree.
    QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1);
    // The print dialog: cancelled prints nothing.
    Modal::SetResponder([](QDialog*) { return int(QDialog::Rejected); });
    g->OnPrint();
    Modal::SetResponder(nullptr);
}

void TestGraphExport::printFits_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("page");
    QTest::addColumn<QSize>("drawn");
    // The width limits the scale: 4800 / 592 is smaller than 6000 / 337, and 337 * 4800 / 592
    // gives 2732.
    QTest::newRow("wide: page width") << QSize(592, 337) << QSize(4800, 6000) << QSize(4800, 2732);
    // Here the height limits it: 592 * 6000 / 1137 gives 3124.
    QTest::newRow("tall: page height") << QSize(592, 1137) << QSize(4800, 6000) << QSize(3124, 6000);
    // A default QSize is -1 by -1, so the answer for an empty picture is an invalid size and not 0
    // by 0, and no division by its sides may happen.
    QTest::newRow("empty") << QSize(0, 0) << QSize(4800, 6000) << QSize();
}

void TestGraphExport::printFits()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, page);
    QFETCH(QSize, drawn);
    QCOMPARE(GraphPrintSize(picture, page), drawn);
}

namespace {
// Runs the properties of `g` with `act` standing in for the user; answers
// whether the dialog was accepted and collects any messages.
bool RunProperties(CGraphWindow* g, const std::function<void(CGraphProperties*)>& act, QStringList* messages)
{
    bool accepted = false;
    // Message boxes arrive through the same responder, also while act is still running inside it,
    // so the type of dialog is tested first.
    Modal::SetResponder([&](QDialog* d) {
        if (auto* box = qobject_cast<QMessageBox*>(d)) {
            if (messages)
                *messages << box->text();
            return int(QMessageBox::Ok);
        }
        auto* p = qobject_cast<CGraphProperties*>(d);
        if (!p)
            return int(QDialog::Rejected);
        act(p);
        // result() is Accepted only if the OK in act went through. An OK that the dialog refused
        // leaves it at Rejected, and the caller then gets false.
        if (p->result() != QDialog::Accepted)
            return int(QDialog::Rejected);
        accepted = true;
        return int(QDialog::Accepted);
    });
    g->OnProperties();
    // The lambda holds references to locals of this function, so it must not stay installed after
    // the return.
    Modal::SetResponder(nullptr);
    return accepted;
}

// Emits the button box's own signal, so the dialog's handling of OK runs as if the button had been
// pressed.
void Ok(CGraphProperties* p) { emit p->ui->buttonBox->accepted(); }

// Unticks auto scale as a click does, which enables the limit edits.
void ManualScale(CGraphProperties* p)
{
    if (p->ui->autoScaleCheckBox->isChecked())
        p->ui->autoScaleCheckBox->click();
    // A disabled edit ignores key events, so tests call this before they type limits.
    QVERIFY(p->ui->minEdit->isEnabled());
}

// Replaces the text by key events, because setText would skip a validator and not emit textEdited.
// Selecting and deleting first keeps the new text from being added to the old.
void Type(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}
}  // namespace

void TestGraphExport::propertiesUntouched()
{
    GraphTestWorkspace ws;
    CGraphWindow* g = MakeGraph(ws, WorkedExample(), 0.5);
    CPlotRecord r0 = g->GetPlot(0);
    r0.autoScale = false;
    // Both limits are too small for the three decimals of the edits. If OK wrote back the
    // displayed text, they would collapse to 0; 1.23456 on the other plot would likewise lose
    // digits.
    r0.yMin = 0.0002f;
    r0.yMax = 0.0004f;
    g->SetPlot(r0, 0);
    CPlotRecord r1 = g->GetPlot(1);
    r1.yMin = 1.23456f;
    r1.yMax = 5e-5f * 1e5f;
    g->SetPlot(r1, 1);
    QStringList messages;
    QString shown;
    QVERIFY(RunProperties(g, [&](CGraphProperties* p) {
        shown = p->ui->minEdit->text();
        // Switching away and back is the other moment at which displayed text could replace an
        // unedited limit.
        p->ui->plotsComboBox->setCurrentIndex(1);
        p->ui->plotsComboBox->setCurrentIndex(0);
        Ok(p);
    }, &messages));
    QVERIFY(messages.isEmpty());
    QCOMPARE(shown, QStringLiteral("0"));  // 3 decimals: small limits read as 0
    QCOMPARE(g->GetPlot(0).yMin, 0.0002f);
    QCOMPARE(g->GetPlot(0).yMax, 0.0004f);
    QCOMPARE(g->GetPlot(1).yMin, 1.23456f);
}

void TestGraphExport::propertiesEdited()
{
    GraphTestWorkspace ws;
    CGraphWindow* g = MakeGraph(ws, WorkedExample(), 0.5);
    QSignalSpy modified(&ws.hub, SIGNAL(HasNewDataToSave()));
    QColor picked(1, 2, 3);
    QStringList items;
    QVERIFY(RunProperties(g, [&](CGraphProperties* p) {
        items << p->ui->plotsComboBox->itemText(0) << p->ui->plotsComboBox->itemText(1);
        ManualScale(p);
        Type(p->ui->minEdit, "-5");
        Type(p->ui->maxEdit, "12.5");
        p->m_SelectedColor = picked;
        // Leaving plot 0 makes the dialog take over its edits. The unit chosen next belongs to
        // plot 1, and returning to plot 0 must show its limit and colour again.
        p->ui->plotsComboBox->setCurrentIndex(1);
        p->ui->unitComboBox->setCurrentIndex(3);
        // The list entry keeps klx although unit 3 is now chosen; the new prefix is checked in the
        // record after OK.
        QCOMPARE(p->ui->plotsComboBox->itemText(1), QStringLiteral("Light, ext (klx)"));
        p->ui->plotsComboBox->setCurrentIndex(0);
        QCOMPARE(p->ui->minEdit->text(), QStringLiteral("-5"));
        QCOMPARE(p->ui->colorButton->styleSheet(), QStringLiteral("background-color: #010203"));
        Ok(p);
    }, nullptr));
    QCOMPARE(items, (QStringList{"Temp (C)", "Light, ext (klx)"}));
    QCOMPARE(g->GetPlot(0).yMin, -5.0f);
    QCOMPARE(g->GetPlot(0).yMax, 12.5f);
    QVERIFY(!g->GetPlot(0).autoScale);
    QCOMPARE(g->GetPlot(0).colour, picked);
    QCOMPARE(g->GetPlot(1).displayPrefix, 3);
    QVERIFY(modified.count() >= 1);
    // Cancel leaves the graph as it was.
    const CPlotRecord before = g->GetPlot(0);
    QVERIFY(!RunProperties(g, [&](CGraphProperties* p) {
        ManualScale(p);
        Type(p->ui->minEdit, "-7");
        p->reject();
    }, nullptr));
    QCOMPARE(g->GetPlot(0).yMin, before.yMin);
}

void TestGraphExport::propertiesHostileLimits_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::newRow("not a number") << "abc" << "10";
    QTest::newRow("infinite") << "0" << "inf";
    QTest::newRow("nan") << "nan" << "1";
    QTest::newRow("min equals max") << "3" << "3";
    QTest::newRow("min above max") << "5" << "1";
    // 1e60 is finite as a double but beyond the largest float, about 3.4e38, so it would be
    // infinite as a limit.
    QTest::newRow("too large for a float") << "0" << "1e60";
}

void TestGraphExport::propertiesHostileLimits()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    GraphTestWorkspace ws;
    CGraphWindow* g = MakeGraph(ws, WorkedExample(), 0.5);
    const CPlotRecord before = g->GetPlot(0);
    QStringList messages;
    // -1 is not an index, so the comparison with 0 also fails if the dialog never came up.
    int shownAfterSwitch = -1;
    QVERIFY(!RunProperties(g, [&](CGraphProperties* p) {
        ManualScale(p);
        Type(p->ui->minEdit, min);
        Type(p->ui->maxEdit, max);
        p->ui->plotsComboBox->setCurrentIndex(1);  // refused: the plot stays
        shownAfterSwitch = p->ui->plotsComboBox->currentIndex();
        Ok(p);  // refused too
    }, &messages));
    QCOMPARE(shownAfterSwitch, 0);
    // One message comes from the refused switch and one from the refused OK.
    QCOMPARE(messages.size(), 2);
    QCOMPARE(g->GetPlot(0).yMin, before.yMin);
    QCOMPARE(g->GetPlot(0).yMax, before.yMax);
}

void TestGraphExport::propertiesPlotAddedMeanwhile()
{
    GraphTestWorkspace ws;
    CGraphWindow* g = MakeGraph(ws, WorkedExample(), 0.5);
    const int key1 = g->GetPlot(1).key;
    QVERIFY(RunProperties(g, [&](CGraphProperties* p) {
        p->ui->plotsComboBox->setCurrentIndex(1);
        p->ui->unitComboBox->setCurrentIndex(2);
        // A queued signal removes plot 0 and adds another while the dialog runs.
        g->RemovePlot(0);
        // Light has now moved to position 0, and extra takes position 1, where Light was when its
        // unit was edited. The count is two as before, so only the key tells which plot the edit
        // belongs to.
        CPlotRecord extra;
        extra.key = 424242;
        extra.name = QStringLiteral("extra");
        g->AppendPlot(extra);
        Ok(p);
    }, nullptr));
    QCOMPARE(g->GetPlotCount(), 2);
    QCOMPARE(g->GetPlot(0).key, key1);
    // An edit applied by position would have given prefix 2 to extra.
    QCOMPARE(g->GetPlot(0).displayPrefix, 2);
    QCOMPARE(g->GetPlot(1).name, QStringLiteral("extra"));
}

void TestGraphExport::propertiesWithoutPlots()
{
    GraphTestWorkspace ws;
    CGraphWindow* g = MakeGraph(ws, {}, 0.0);
    bool opened = false;
    // Notes any dialog at all, message boxes included: without plots the call must return
    // silently.
    Modal::SetResponder([&](QDialog*) {
        opened = true;
        return int(QDialog::Rejected);
    });
    g->OnProperties();
    Modal::SetResponder(nullptr);
    QVERIFY(!opened);
}

QTEST_MAIN(TestGraphExport)
#include "tst_graphexport.moc"
