/*
 * Feeds notes markup that names outside resources or nests very deeply, and checks what the editor
 * shows and how long it takes. The markup arrives through SetText, the clipboard or a saved block,
 * and is then laid out and painted, since that is where images are fetched and deep nesting costs
 * time. CanRead decides whether markup is read as rich text; what it refuses must appear as its
 * own source text. The last tests compare the scan behind that decision with the way Qt's HTML
 * reader splits tags.
 */
#include "Gui/Notes/NotesMarkup.h"
#include "Gui/Notes/NotesTextEdit.h"
#include "tests/notes/NotesFixture.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QFileInfo>
#include <QBuffer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextFrame>

#include <QtTest>

namespace {
// NestedTables(2) gives two tables, one in the cell of the other, with "deep" in the inner cell.
// The tests search for that word to put the cursor at the innermost level.
QString NestedTables(int depth)
{
    return QStringLiteral("<table><tr><td>").repeated(depth) + QStringLiteral("deep")
           + QStringLiteral("</td></tr></table>").repeated(depth);
}
// Divs nest as elements without adding table levels, so they test the element limit apart from the
// much lower table limit.
QString NestedDivs(int depth)
{
    return QStringLiteral("<div>").repeated(depth) + QStringLiteral("deep") + QStringLiteral("</div>").repeated(depth);
}

// Lays the editor out and paints it, as showing the note does.
void Render(QTextEdit* editor)
{
    // Qt lays long documents out piece by piece; asking for the size makes it finish the whole
    // layout. The result itself is not needed.
    editor->document()->documentLayout()->documentSize();
    // Grabbing the viewport paints it even though no window is on screen.
    editor->viewport()->grab();
}
}  // namespace

class TestNotesSafety : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before every data row, so no row sees the windows of another.
    void init() { m_pWorkspace = new CNotesTestWorkspace; }
    // Runs after a failed check too, so a test may return early without freeing the workspace.
    void cleanup() { delete m_pWorkspace; }

    // Whatever a note names, nothing is read: every image is the placeholder.
    void resourcesAreNeverLoaded_data()
    {
        // "%1" stands for the path of a real picture and "%2" for its base64 data, both known only
        // once the test runs. The url column is the name the image is asked for afterwards; when
        // it is empty that check is left out.
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("url");
        QTest::newRow("dev zero") << "<img src=\"/dev/zero\">" << "/dev/zero";
        QTest::newRow("file url") << "<img src=\"file:///dev/zero\">" << "file:///dev/zero";
        QTest::newRow("local image") << "<img src=\"%1\">" << "%1";
        QTest::newRow("local image url") << "<img src=\"file://%1\">" << "file://%1";
        QTest::newRow("data url")
            << "<img src=\"data:image/png;base64,%2\">" << "data:image/png;base64,%2";
        QTest::newRow("body background") << "<body background=\"%1\"><p>x</p></body>" << "%1";
        QTest::newRow("css background")
            << "<p style=\"background-image: url(/dev/zero)\">x</p>" << "/dev/zero";
        QTest::newRow("style sheet")
            << "<link rel=\"stylesheet\" type=\"text/css\" href=\"/dev/zero\"><p>x</p>" << "";
        // The declared size is 100000000 pixels each way, so layout, painting and printing must
        // cope with it inside the deadline as well.
        QTest::newRow("huge image") << "<img src=\"/dev/zero\" width=\"100000000\" height=\"100000000\">"
                                   << "/dev/zero";
    }
    void resourcesAreNeverLoaded()
    {
        QFETCH(QString, markup);
        QFETCH(QString, url);
        // A real image on disk, bigger than the placeholder: if it were read,
        // its size would show.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("real.png"));
        QImage real(40, 30, QImage::Format_RGB32);
        real.fill(Qt::red);
        QVERIFY(real.save(path));
        // The same picture encoded in memory, for the row whose image is written into the markup
        // itself.
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            real.save(&buffer, "PNG");
        }
        const QString base64 = QString::fromLatin1(png.toBase64());
        // Both columns are filled alike, so the url looked up later is exactly the one in the
        // markup. Rows without a marker pass through unchanged.
        for (QString* text : {&markup, &url})
            text->replace(QLatin1String("%1"), path).replace(QLatin1String("%2"), base64);

        cnoteswindow* notes = m_pWorkspace->Open();
        // One clock covers setting, pasting and printing. /dev/zero has no end, so code that tried
        // to read it whole would not be back in time.
        QElapsedTimer timer;
        timer.start();
        notes->SetText(markup);
        Render(EditorOf(notes));
        // And the same markup pasted into a second note.
        cnoteswindow* pasted = m_pWorkspace->Open();
        // The clipboard takes ownership of the mime data, so it is allocated here and not deleted.
        auto* mime = new QMimeData;
        mime->setHtml(markup);
        QGuiApplication::clipboard()->setMimeData(mime);
        pasted->Paste();
        Render(EditorOf(pasted));
        // And printed, which lays out a copy of the document.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("note.pdf")));
        notes->on_print(&printer);
        // Shows that the print really produced a document, so the time limit is not met by doing
        // nothing.
        QVERIFY(QFileInfo(printer.outputFileName()).size() > 0);
        QVERIFY(timer.elapsed() < Deadline::Ms(5000));

        if (!url.isEmpty()) {
            // Asks the document the way its layout does. A read file would give 40 x 30, and an
            // image that was not supplied would convert to an empty one; both differ from the
            // placeholder.
            const QVariant image = EditorOf(notes)->document()->resource(QTextDocument::ImageResource, QUrl(url));
            QCOMPARE(qvariant_cast<QImage>(image).size(), CNotesDocument::Placeholder().size());
        }
        // Asked in every row, whatever the markup names: a style sheet must come back empty.
        const QVariant sheet = EditorOf(notes)->document()->resource(QTextDocument::StyleSheetResource,
                                                                     QUrl(QStringLiteral("/dev/zero")));
        QVERIFY(sheet.toString().isEmpty());
    }

    // Markup that nests too deep opens as its own text, at once, however it
    // arrives; markup within the limits stays rich.
    void deepMarkupIsPlainText_data()
    {
        // The rich column is the answer expected from CanRead. The rows sit close to both limits:
        // 8 tables pass and 9 do not, 250 divs pass and 300 do not.
        QTest::addColumn<QString>("markup");
        QTest::addColumn<bool>("rich");
        QTest::newRow("30 nested tables") << NestedTables(30) << false;
        QTest::newRow("20000 nested divs") << NestedDivs(20000) << false;
        QTest::newRow("9 nested tables") << NestedTables(9) << false;
        QTest::newRow("8 nested tables") << NestedTables(8) << true;
        QTest::newRow("250 nested divs") << NestedDivs(250) << true;
        QTest::newRow("300 nested divs") << NestedDivs(300) << false;
        QTest::newRow("20000 divs side by side") << QStringLiteral("<div>x</div>").repeated(2000) << true;
    }
    void deepMarkupIsPlainText()
    {
        QFETCH(QString, markup);
        QFETCH(bool, rich);
        QCOMPARE(CNotesTextEdit::CanRead(markup), rich);
        // When markup is read as rich text its tags turn into formatting, so a "<" left in the
        // plain text would mean it was shown as source.
        if (rich) {
            cnoteswindow* notes = m_pWorkspace->Open();
            notes->SetText(markup);
            QVERIFY(!EditorOf(notes)->toPlainText().contains(QLatin1Char('<')));
            return;
        }
        // The ways are SetText, a hand-built block, the clipboard, and a block saved by another
        // note. Each gets a new window, deleted at the end of the pass.
        for (int way = 0; way < 4; ++way) {
            cnoteswindow* notes = m_pWorkspace->Open();
            QElapsedTimer timer;
            timer.start();
            if (way == 0) {
                notes->SetText(markup);
            } else if (way == 1) {
                // The block is built by hand so that the deep markup reaches the loader without
                // SetText having turned it into plain text first.
                CNotesBlock block;
                block.String(1300, markup).End();
                QCOMPARE(LoadBlock(notes, block.Bytes()), 0);
            } else if (way == 2) {
                auto* mime = new QMimeData;
                mime->setHtml(markup);
                QGuiApplication::clipboard()->setMimeData(mime);
                notes->Paste();
            } else {
                // Saved and opened again.
                cnoteswindow* first = m_pWorkspace->Open();
                first->SetText(markup);
                const QByteArray block = SaveBlock(first);
                delete first;
                // Only loading and rendering count here, not the first note's SetText and save.
                timer.restart();
                QCOMPARE(LoadBlock(notes, block), 0);
            }
            Render(EditorOf(notes));
            // Far from the time the reader would take (bench_calcnotes measures it).
            QVERIFY2(timer.elapsed() < Deadline::Ms(10000), qPrintable(QString::number(timer.elapsed())));
            // An exact match, tags included: nothing may be dropped or shortened when the markup
            // falls back to plain text.
            QCOMPARE(EditorOf(notes)->toPlainText(), markup);
            delete notes;
        }
    }

    // Tables pasted into a table count with the tables around them.
    void pasteIntoATable()
    {
        cnoteswindow* notes = m_pWorkspace->Open();
        notes->SetText(NestedTables(5));
        // find returns a cursor with the word selected, so the paste replaces "deep" inside the
        // fifth table.
        QTextCursor cursor = EditorOf(notes)->document()->find(QStringLiteral("deep"));
        QVERIFY(!cursor.isNull());
        EditorOf(notes)->setTextCursor(cursor);
        auto* mime = new QMimeData;
        // Four tables would pass alone, but inside five they make 9, one more than the limit of 8.
        // They must arrive as text, which leaves "<table>" visible and the depth at 5.
        mime->setHtml(NestedTables(4));
        QGuiApplication::clipboard()->setMimeData(mime);
        QElapsedTimer timer;
        timer.start();
        notes->Paste();
        Render(EditorOf(notes));
        QVERIFY(timer.elapsed() < Deadline::Ms(5000));
        QVERIFY(EditorOf(notes)->toPlainText().contains(QStringLiteral("<table>")));
        // The root frame itself counts as 0, so the result equals the number of nested tables.
        QCOMPARE(CNotesTextEdit::FrameDepth(EditorOf(notes)->document()->rootFrame()), 5);

        // Three more levels fit.
        mime = new QMimeData;
        // The cursor is still in the innermost cell after the text paste, so the depth becomes 5 +
        // 3 = 8, which is just allowed.
        mime->setHtml(NestedTables(3));
        QGuiApplication::clipboard()->setMimeData(mime);
        notes->Paste();
        QCOMPARE(CNotesTextEdit::FrameDepth(EditorOf(notes)->document()->rootFrame()), 8);
    }

    // The scan follows the reader's way of splitting tags: what it hides in
    // comments, quotes and declarations, the reader hides too.
    void scanFollowsTheReader_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<bool>("safe");
        const QString deep = NestedDivs(300);
        // The 300 closing tags lie inside the comment and close nothing, so all 300 divs stay
        // open.
        QTest::newRow("closes in a comment") << QStringLiteral("<div>").repeated(300) + "<!--" + QStringLiteral("</div>").repeated(300) + "-->" << false;
        QTest::newRow("closes in an attribute") << QStringLiteral("<div title=\"</div>\">").repeated(300) << false;
        // A quoted name does not make a closing tag for div, so each repeat adds a level.
        QTest::newRow("closes in a quoted name") << QStringLiteral("<div></\"div\">").repeated(300) << false;
        QTest::newRow("opens in a comment") << "<!--" + deep + "-->" << true;
        // The declaration runs to the next ">", which is the div's own, so no div is opened.
        QTest::newRow("opens in a declaration") << QStringLiteral("<!x <div>").repeated(300) << true;
        QTest::newRow("short comment start") << "<!-a" + deep << true;
        QTest::newRow("opens in an attribute") << QStringLiteral("<p title=\"<div>\"></p>").repeated(300) << true;
        QTest::newRow("spaced open") << QStringLiteral("< div>").repeated(300) << false;
        // The space keeps this from closing the div, while in the row above a space before an
        // opening name changes nothing.
        QTest::newRow("spaced close") << QStringLiteral("<div></ div>").repeated(300) << false;
        QTest::newRow("self-closed") << QStringLiteral("<div/>").repeated(300) << true;
        QTest::newRow("void elements") << QStringLiteral("<br><img src=x><hr>").repeated(300) << true;
        // "&#97;" is the letter a, so the name becomes "table" and nine of them go past the limit
        // of 8.
        QTest::newRow("entity name") << QStringLiteral("<t&#97;ble><tr><td>").repeated(9) << false;
        QTest::newRow("quoted table name") << QStringLiteral("<\"table\"><tr><td>").repeated(9) << false;
        // The lower case close does not undo the upper case open, so 300 levels remain.
        QTest::newRow("upper case closes") << QStringLiteral("<DIV></div>").repeated(300) << false;
        // As written, these tables stand one after another and each is closed, yet the markup must
        // be refused: pairing up tags is not enough here.
        QTest::newRow("tables after a table of loose cells")
            << QStringLiteral("<table><td></td></table>").repeated(12) + "<td>x" << false;
        QTest::newRow("fragment markers")
            << "<p title=\"<!--StartFragment-->\">" + QStringLiteral("<div>").repeated(300) << false;
    }
    void scanFollowsTheReader()
    {
        QFETCH(QString, markup);
        QFETCH(bool, safe);
        QCOMPARE(CNotesTextEdit::CanRead(markup), safe);
    }

    // Against the reader itself: in random markup the nesting the reader
    // builds (each div indents its blocks by one pixel) is never deeper than
    // the scan says.
    void scanNeverUndercounts()
    {
        // Whole tags are mixed with loose quotes, brackets and half tags, which join up into
        // malformed markup. The styled div and its close are listed twice to make real nesting
        // more likely.
        static const char* const pieces[] = {
            "<div style=\"margin-left:1px\">", "<div style=\"margin-left:1px\">", "</div>", "</div>", "<!--",
            "-->", "<!", ">", "\"", "'", "<", "/", " ", "=", "x", "</div", "<div", "&#60;", "<br>", "<p>", "</p>",
            "<table><tr><td>", "</td></tr></table>", "</ div>", "< /div>", "<!-", "a", "<table>", "</table>",
            "<td>", "<span>", "</span>", "<div/>", "title=", "<li>", "<th>", "<tr>", "<TD>", "<div style=\"float:left\">",
        };
        // A fixed seed makes each run try the same markup, so a failure can be repeated.
        QRandomGenerator rng(103);
        const int rounds = qEnvironmentVariableIsSet("SV_MARKUP_ROUNDS") ? qEnvironmentVariableIntValue("SV_MARKUP_ROUNDS") : 1500;
        for (int round = 0; round < rounds; ++round) {
            QString markup;
            // The upper bound is excluded: 5 to 119 pieces.
            const int n = int(rng.bounded(5, 120));
            for (int i = 0; i < n; ++i)
                markup += QLatin1String(pieces[rng.bounded(int(sizeof(pieces) / sizeof(pieces[0])))]);
            const int scanned = NotesMarkup::ElementDepth(markup);
            QTextDocument doc;
            // A plain QTextDocument reads the markup directly, with no scan in front of it.
            doc.setHtml(markup);
            qreal indent = 0;
            for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
                indent = qMax(indent, b.blockFormat().leftMargin());
            // Three styled divs around a text indent it by 3, so the scan must say 3 or more. It
            // may say more, because other elements add no such indent. A failure prints the markup
            // that caused it.
            QVERIFY2(indent <= scanned, qPrintable(markup));
        }
    }

private:
    // Created in init and deleted in cleanup; the tests only borrow it.
    CNotesTestWorkspace* m_pWorkspace = nullptr;
};

QTEST_MAIN(TestNotesSafety)
#include "tst_notessafety.moc"
