/*
 * Exercises the notes window through its widgets, its public members and the byte block it saves
 * and loads, checking results with Qt Test. A test opens a window in a new workspace, changes it
 * or feeds it a block, then compares widget state, colours, alignment or raw bytes. Blocks come
 * from a real save or are built tag by tag, so writer and reader are checked both together and
 * apart. Dialogs are answered by a responder function instead of a user, and it must be removed
 * again after the test because it can refer to that test's local variables.
 */
#include "App/Window/Modal.h"
#include "tests/notes/NotesFixture.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

// QSignalSpy stores signal arguments as QVariant, so this pointer type must be known to the
// meta-type system. The macro has to stand at namespace scope, ahead of the qRegisterMetaType call
// in printPreview.
Q_DECLARE_METATYPE(QPrinter*)

namespace {
// The name must equal the widget's object name; findChild searches all descendants and gives null
// when nothing matches.
QComboBox* Box(cnoteswindow* notes, const char* name) { return notes->findChild<QComboBox*>(QLatin1String(name)); }
QAbstractButton* Button(cnoteswindow* notes, const char* name)
{
    return notes->findChild<QAbstractButton*>(QLatin1String(name));
}
// The default family depends on the fonts of the machine: Arial where it is installed, otherwise
// the first family listed. value(0) gives an empty string on an empty list, where an index would
// assert.
QString ExpectedFamily()
{
    const QStringList families = QFontDatabase().families();
    return families.contains(QStringLiteral("Arial")) ? QStringLiteral("Arial") : families.value(0);
}
}  // namespace

class TestNotes : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and before each data row, so no window or
    // setting carries over from one case to the next.
    void init() { m_pWorkspace = new CNotesTestWorkspace; }
    void cleanup()
    {
        // Runs after a failed test too. The responder goes first, since its lambda may hold
        // references to locals of the test that has just returned.
        Modal::SetResponder(nullptr);
        // The notes windows are created with the workspace as parent, so they go with it and the
        // tests delete none themselves.
        delete m_pWorkspace;
    }

    void setup()
    {
        cnoteswindow* notes = m_pWorkspace->Open();
        QCOMPARE(notes->windowTitle(), QStringLiteral("Notes"));
        QVERIFY(notes->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!EditorOf(notes)->acceptDrops());
        QCOMPARE(Box(notes, "cb_fontSize")->count(), 16);
        QCOMPARE(Box(notes, "cb_fontSize")->itemText(0), QStringLiteral("8"));
        QCOMPARE(Box(notes, "cb_fontSize")->itemText(15), QStringLiteral("72"));
        QCOMPARE(Box(notes, "cb_fontSize")->currentText(), QStringLiteral("12"));
        QCOMPARE(Box(notes, "cb_fontFamilies")->currentText(), ExpectedFamily());
        QCOMPARE(Box(notes, "cb_textAlignment")->count(), 3);
        QVERIFY(!Box(notes, "cb_textAlignment")->itemIcon(1).isNull());
        QCOMPARE(notes->m_TextColor, QColor(Qt::black));
        QCOMPARE(notes->m_BackgroundColor.alpha(), 0);
        // 0x0001 is Qt::AlignLeft. The tests below also use 0x0002 for Qt::AlignRight and 0x0084
        // for Qt::AlignCenter, which is AlignHCenter 0x04 plus AlignVCenter 0x80.
        QCOMPARE(notes->m_Alignment, 0x0001);
        QVERIFY(!Button(notes, "btn_printPreview")->icon().isNull());
    }

    // A window saved straight after set-up writes the defaults.
    void freshBlockBytes()
    {
        cnoteswindow* notes = m_pWorkspace->Open();
        notes->setGeometry(40, 60, 400, 300);
        // Read back rather than assumed, because a window may adjust the geometry it is asked to
        // take.
        const QRect g = notes->geometry();
        const QByteArray bytes = SaveBlock(notes);

        CNotesBlock expected;
        // The HTML and the family vary with the machine's fonts, so this part is built at run
        // time; what follows it is fixed and can be compared as literal bytes.
        expected.Geometry(QStringLiteral("Notes"), g.x(), g.y(), g.width(), g.height())
            .String(1300, EditorOf(notes)->toHtml())
            .String(1301, ExpectedFamily());
        QVERIFY(bytes.startsWith(expected.Bytes()));
        QVERIFY(EditorOf(notes)->toPlainText().isEmpty());
        // 1302 "12", three false styles, black, black (the transparent
        // background), alignment index 0, end.
        const QByteArray tail = QByteArray::fromHex(
            "0516" "00000004" "00310032"
            "0517" "00" "0518" "00" "0519" "00"
            "051a" "00000000" "00000000" "00000000"
            "051b" "00000000" "00000000" "00000000"
            "051c" "00000000"
            "0456");
        // Compared as hex so that a failure prints readable bytes. Integers are big-endian: 0x0516
        // is tag 1302, and the string "12" is a byte length of 4 followed by two UTF-16 units.
        QCOMPARE(bytes.mid(expected.Bytes().size()).toHex(), tail.toHex());
    }

    void roundTrip()
    {
        cnoteswindow* source = m_pWorkspace->Open();
        source->setWindowTitle(QStringLiteral("Lab notes"));
        source->setGeometry(20, 40, 420, 260);
        QTextEdit* editor = EditorOf(source);
        editor->setHtml(QStringLiteral("<p>plain <b>bold</b> <i>it</i></p><p align=\"right\">right</p>"));
        Box(source, "cb_fontSize")->setCurrentText(QStringLiteral("24"));
        Button(source, "btn_bold")->setChecked(true);
        Button(source, "btn_underlined")->setChecked(true);
        Box(source, "cb_textAlignment")->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
        // slot is called by hand to bring the editor and m_Alignment into line.
        source->on_cb_textAlignment_activated(1);
        source->m_TextColor = QColor(10, 20, 30);
        source->m_BackgroundColor = QColor(200, 210, 220);
        const QByteArray bytes = SaveBlock(source);

        cnoteswindow* copy = m_pWorkspace->Open();
        QCOMPARE(LoadBlock(copy, bytes), 0);
        QCOMPARE(copy->windowTitle(), QStringLiteral("Lab notes"));
        QCOMPARE(copy->geometry(), source->geometry());
        QCOMPARE(EditorOf(copy)->toPlainText(), editor->toPlainText());
        QCOMPARE(Box(copy, "cb_fontFamilies")->currentText(), Box(source, "cb_fontFamilies")->currentText());
        QCOMPARE(Box(copy, "cb_fontSize")->currentText(), QStringLiteral("24"));
        QVERIFY(Button(copy, "btn_bold")->isChecked());
        QVERIFY(!Button(copy, "btn_italic")->isChecked());
        QVERIFY(Button(copy, "btn_underlined")->isChecked());
        QCOMPARE(copy->m_TextColor, QColor(10, 20, 30));
        QCOMPARE(copy->m_BackgroundColor, QColor(200, 210, 220));
        QCOMPARE(copy->m_Alignment, 0x0084);
        QCOMPARE(Box(copy, "cb_textAlignment")->currentIndex(), 1);
        // The bar's alignment reaches the paragraph under the cursor, the
        // others keep their own.
        QCOMPARE(EditorOf(copy)->alignment(), Qt::AlignCenter);
        // The HTML import stores align="right" as AlignRight with AlignAbsolute, so both flags are
        // expected. The last paragraph shows that loading centred only the first one, where the
        // cursor stands.
        QCOMPARE(EditorOf(copy)->document()->lastBlock().blockFormat().alignment(), Qt::AlignRight | Qt::AlignAbsolute);
        // The document itself comes back: saving the copy writes the same block.
        QCOMPARE(SaveBlock(copy), bytes);
    }

    // Tags in any order, repeated (the last wins), unknown tags read bare.
    void tagsInAnyOrder()
    {
        cnoteswindow* notes = m_pWorkspace->Open();
        CNotesBlock block;
        // The alignment comes before the text and the colour before the HTML, yet both must hold
        // at the end, so a load may not depend on the order in which the writer puts its tags.
        block.Int(1308, 2)
            .String(1302, QStringLiteral("14"))
            .Tag(4242)
            .Bool(1304, true)
            .Geometry(QStringLiteral("Moved"), 100, 80, 300, 200)
            .String(1302, QStringLiteral("16"))
            .Color(1306, 255, 0, 0)
            .String(1300, QStringLiteral("<p>hello</p>"))
            .String(1302, QStringLiteral("not a size"))
            .Tag(1113)
            .Tag(1114)
            .End();
        QCOMPARE(LoadBlock(notes, block.Bytes()), 0);
        QCOMPARE(notes->windowTitle(), QStringLiteral("Moved"));
        QCOMPARE(Box(notes, "cb_fontSize")->currentText(), QStringLiteral("16"));
        QVERIFY(Button(notes, "btn_italic")->isChecked());
        QCOMPARE(notes->m_Alignment, 0x0002);
        QCOMPARE(notes->m_TextColor, QColor(255, 0, 0));
        QCOMPARE(EditorOf(notes)->toPlainText(), QStringLiteral("hello"));
        // The colour and size are read from the editor itself, which shows that loaded values
        // reach the text format and not just the toolbar and members.
        QCOMPARE(EditorOf(notes)->textColor(), QColor(255, 0, 0));
        QCOMPARE(EditorOf(notes)->fontPointSize(), 16.0);
    }

    void alignmentOutOfRange()
    {
        cnoteswindow* notes = m_pWorkspace->Open();
        CNotesBlock block;
        block.Int(1308, 5).End();
        QCOMPARE(LoadBlock(notes, block.Bytes()), 0);
        // Index 5 lies outside the three entries: the alignment stays at its default of left,
        // while the combo box ends up with no selection.
        QCOMPARE(notes->m_Alignment, 0x0001);
        QCOMPARE(Box(notes, "cb_textAlignment")->currentIndex(), -1);
        const QByteArray saved = SaveBlock(notes);
        // The saved index is the combo box's -1, written as ffffffff, and neither the 5 that was
        // loaded nor the alignment in use.
        QVERIFY(saved.endsWith(QByteArray::fromHex("051cffffffff0456")));
    }

    // A block cut anywhere before its end tag is -4, whatever was read.
    void truncatedAtEveryOffset()
    {
        cnoteswindow* source = m_pWorkspace->Open();
        EditorOf(source)->setHtml(QStringLiteral("<p>cut <b>here</b></p>"));
        source->m_TextColor = QColor(1, 2, 3);
        const QByteArray bytes = SaveBlock(source);
        cnoteswindow* reader = m_pWorkspace->Open();
        // Starts with an empty block and ends one byte short, in the middle of the end tag. One
        // reader takes all the cuts, so a failed load must also leave it able to read the full
        // block afterwards.
        for (int n = 0; n < bytes.size(); ++n)
            QCOMPARE(LoadBlock(reader, bytes.left(n)), -4);
        QCOMPARE(LoadBlock(reader, bytes), 0);
        QCOMPARE(reader->m_TextColor, QColor(1, 2, 3));
    }

    // Transparent is written as black; black on black reads back as
    // transparent, and colour components are clamped.
    void backgroundColours_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("transparent");
        QTest::newRow("fresh") << QColor(Qt::black) << QColor(Qt::transparent) << true;
        QTest::newRow("black on black") << QColor(Qt::black) << QColor(Qt::black) << true;
        // Black becomes transparent only when the text is black as well; with red text the same 0,
        // 0, 0 background stays opaque.
        QTest::newRow("red on black") << QColor(Qt::red) << QColor(Qt::black) << false;
        QTest::newRow("black on yellow") << QColor(Qt::black) << QColor(Qt::yellow) << false;
    }
    void backgroundColours()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        QFETCH(bool, transparent);
        cnoteswindow* source = m_pWorkspace->Open();
        source->m_TextColor = text;
        source->m_BackgroundColor = background;
        const QByteArray bytes = SaveBlock(source);
        cnoteswindow* copy = m_pWorkspace->Open();
        QCOMPARE(LoadBlock(copy, bytes), 0);
        QCOMPARE(copy->m_BackgroundColor.alpha(), transparent ? 0 : 255);
        QCOMPARE(EditorOf(copy)->textBackgroundColor().alpha(), transparent ? 0 : 255);
        // Written again, the bytes stay as they were.
        QCOMPARE(SaveBlock(copy).right(40), bytes.right(40));
    }
    void coloursClamped()
    {
        cnoteswindow* notes = m_pWorkspace->Open();
        CNotesBlock block;
        // Components are held to 0..255: 300 gives 255, -5 gives 0 and 128 stays, and the two int
        // limits give 255 and 0. The lowest int is written as a subtraction because 2147483648
        // does not fit an int.
        block.Color(1306, 300, -5, 128).Color(1307, 2147483647, 0, -2147483647 - 1).End();
        QCOMPARE(LoadBlock(notes, block.Bytes()), 0);
        QCOMPARE(notes->m_TextColor, QColor(255, 0, 128));
        QCOMPARE(notes->m_BackgroundColor, QColor(255, 0, 0));
    }

    void formatting()
    {
        cnoteswindow* notes = m_pWorkspace->Open();
        QTextEdit* editor = EditorOf(notes);
        notes->on_cb_fontSize_activated(QStringLiteral("36"));
        QCOMPARE(editor->fontPointSize(), 36.0);
        Button(notes, "btn_bold")->setChecked(true);
        // 75 and 50 are QFont::Bold and QFont::Normal on Qt's 0 to 99 weight scale. setChecked
        // emits toggled, so the button's own connection does the work here.
        QCOMPARE(editor->fontWeight(), 75);
        Button(notes, "btn_bold")->setChecked(false);
        QCOMPARE(editor->fontWeight(), 50);
        Button(notes, "btn_italic")->setChecked(true);
        QVERIFY(editor->fontItalic());
        notes->on_cb_textAlignment_activated(2);
        QCOMPARE(int(editor->alignment()), 0x0002);
        QCOMPARE(notes->m_Alignment, 0x0002);
        // An index past the last entry is ignored and the right alignment set before it stays.
        notes->on_cb_textAlignment_activated(7);
        QCOMPARE(notes->m_Alignment, 0x0002);
    }

    // Every change marks the project; an emptied editor takes the bar's format again.
    void textChanges()
    {
        cnoteswindow* notes = m_pWorkspace->Open();
        QTextEdit* editor = EditorOf(notes);
        QSignalSpy modified(&m_pWorkspace->hub, SIGNAL(HasNewDataToSave()));
        editor->insertPlainText(QStringLiteral("abc"));
        QVERIFY(modified.count() >= 1);
        notes->on_cb_textAlignment_activated(1);
        notes->m_TextColor = QColor(0, 0, 200);
        // The editor is set apart from the toolbar's values, centred and blue, so that finding
        // them again after the text is removed proves they were reapplied.
        editor->setAlignment(Qt::AlignLeft);
        editor->setTextColor(Qt::black);
        modified.clear();
        editor->selectAll();
        editor->textCursor().removeSelectedText();
        // Exactly one signal: reapplying the format to the emptied editor must not report a second
        // change. The clear above drops those raised by the preparation.
        QCOMPARE(modified.count(), 1);
        QCOMPARE(int(editor->alignment()), 0x0084);
        QCOMPARE(editor->textColor(), QColor(0, 0, 200));
    }

    void colourDialog()
    {
        cnoteswindow* notes = m_pWorkspace->Open();
        QColor offered;
        // Stands in for the user: it notes the colour the dialog opens with, picks green and
        // accepts. Another kind of dialog is rejected, which leaves the colour unchanged and fails
        // the checks below.
        Modal::SetResponder([&](QDialog* dialog) {
            auto* box = qobject_cast<QColorDialog*>(dialog);
            if (!box)
                return int(QDialog::Rejected);
            offered = box->currentColor();
            box->setCurrentColor(QColor(0, 128, 0));
            return int(QDialog::Accepted);
        });
        Button(notes, "btn_textColor")->click();
        QCOMPARE(offered, QColor(Qt::black));
        QCOMPARE(notes->m_TextColor, QColor(0, 128, 0));
        QCOMPARE(EditorOf(notes)->textColor(), QColor(0, 128, 0));
        const QImage icon = Button(notes, "btn_textColor")->icon().pixmap(30, 30).toImage();
        // Pixel (12, 12) lies in the swatch area of the button image, so the icon shows the new
        // colour there.
        QCOMPARE(QColor(icon.pixel(12, 12)), QColor(0, 128, 0));

        Modal::SetResponder([](QDialog*) { return int(QDialog::Rejected); });
        Button(notes, "btn_textBackgroundColor")->click();
        // A cancelled dialog must leave the background at its transparent default.
        QCOMPARE(notes->m_BackgroundColor.alpha(), 0);
    }

    void colorIconPixels()
    {
        QImage button(30, 30, QImage::Format_ARGB32_Premultiplied);
        button.fill(Qt::transparent);
        button.setPixel(10, 10, qRgb(0, 0, 255));  // the image is painted over the swatch
        button.setPixel(0, 0, qRgb(9, 9, 9));
        // A QRect made from two points includes both corners, so the swatch covers 7 to 17 in each
        // direction, 11 by 11 pixels. The checks at 6 and 18 pin its outer edge.
        const QImage icon = cnoteswindow::MakeColorIcon(button, QColor(255, 0, 0), QRect(QPoint(7, 7), QPoint(17, 17)));
        QCOMPARE(icon.size(), QSize(30, 30));
        QCOMPARE(icon.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(icon.pixel(7, 7), qRgb(255, 0, 0));
        QCOMPARE(icon.pixel(17, 17), qRgb(255, 0, 0));
        QCOMPARE(icon.pixel(10, 10), qRgb(0, 0, 255));
        QCOMPARE(icon.pixel(0, 0), qRgb(9, 9, 9));
        QCOMPARE(qAlpha(icon.pixel(6, 6)), 0);
        QCOMPARE(qAlpha(icon.pixel(18, 18)), 0);
        QCOMPARE(qAlpha(icon.pixel(29, 29)), 0);
        // The program's own button images leave the swatch area open.
        QCOMPARE(qAlpha(QImage(QStringLiteral(":/images/notes/foreground-color_normal.png")).pixel(12, 12)), 0);
        QCOMPARE(qAlpha(QImage(QStringLiteral(":/images/notes/background-color_normal.png")).pixel(20, 20)), 0);
    }

    void printsToPdf()
    {
        cnoteswindow* notes = m_pWorkspace->Open();
        EditorOf(notes)->setHtml(QStringLiteral("<h1>Results</h1><p>g = 9.81</p>"));
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("notes.pdf")));
        // The print slot is called directly with a PDF printer, so neither a dialog nor a real
        // printer is involved.
        notes->on_print(&printer);
        // Declared after the temporary directory and thus closed before it, which lets the
        // directory be removed with the file in it.
        QFile pdf(printer.outputFileName());
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        QVERIFY(pdf.size() > 500);
    }

    void printPreview()
    {
        cnoteswindow* notes = m_pWorkspace->Open();
        EditorOf(notes)->setPlainText(QStringLiteral("preview me"));
        // Starts at -1 so that a preview dialog that never reached the responder differs from one
        // that asked for no painting, which would give 0.
        int painted = -1;
        Modal::SetResponder([&](QDialog* dialog) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog);
            if (!preview)
                return int(QDialog::Rejected);
            qRegisterMetaType<QPrinter*>();
            QSignalSpy requests(preview, SIGNAL(paintRequested(QPrinter*)));
            // Makes the preview widget request its pages at once, without the dialog being shown;
            // the spy has to exist by then to count the request.
            preview->findChild<QPrintPreviewWidget*>()->updatePreview();
            painted = requests.count();
            return int(QDialog::Rejected);
        });
        Button(notes, "btn_printPreview")->click();
        QCOMPARE(painted, 1);
    }

private:
    CNotesTestWorkspace* m_pWorkspace = nullptr;
};

// Supplies a main function with a QApplication, which widgets need. The moc output is included
// after the class because a Q_OBJECT class declared in a source file has its meta-object code
// compiled there.
QTEST_MAIN(TestNotes)
#include "tst_notes.moc"
