/*
 * Runs a rich-text note editor under a formatting bar and stores both as tagged values in a
 * stream. Bar handlers write straight to the editor and hand the focus back to it; the two colours
 * and the alignment are also kept in members, which saving, loading and the button icons share.
 * Loading gathers the values first and puts the format on the editor once the end tag has been
 * read. SetupWindow has to run before the bar is used, as it fills the boxes and connects the
 * slots.
 */
#include "Gui/Notes/NotesWindow.h"

#include "Base/Pictures.h"
#include "App/Window/Modal.h"
#include "Gui/Notes/NotesTextEdit.h"
#include "ui_cnoteswindow.h"

#include <QColorDialog>
#include <QDataStream>
#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextCursor>

#include <algorithm>

namespace {
const char* const s_TextColorImage = ":/images/notes/foreground-color_normal.png";
const char* const s_BackgroundColorImage = ":/images/notes/background-color_normal.png";
const char* const s_FontSizes[] = {"8", "9", "10", "11", "12", "14", "16", "18",
                                   "20", "22", "24", "26", "28", "36", "48", "72"};
// Qt::Alignment flags in the order SetupWindow adds the box's entries: left, centre, right. The
// stream holds the index, not the flag, so reordering would change how saved notes read.
const int s_Alignments[] = {0x0001, 0x0084, 0x0002};

// The alignment the bar's entry `index` stands for, if there is one.
bool TakeAlignment(int index, int& alignment)
{
    // An index outside 0 to 2, such as the -1 of an empty box, leaves the caller's alignment as it
    // was.
    if (index < 0 || index >= 3)
        return false;
    alignment = s_Alignments[index];
    return true;
}

// The bar's pictures, decoded once: every note read repaints its colour
// buttons from them.
QImage Image(const char* path)
{
    // The key is the pointer, not the characters it points to, so callers pass the constants
    // above; an equal string at another address would be decoded again.
    static QHash<const char*, QImage> decoded;
    auto it = decoded.find(path);
    if (it == decoded.end())
        it = decoded.insert(path, QImage(QString::fromLatin1(path)));
    return *it;
}

// The colour dialog, answered by a test when one is set; invalid when cancelled.
QColor AskColor(const QColor& initial, QWidget* parent)
{
    QColorDialog dialog(initial, parent);
    dialog.setWindowTitle(QString());
    if (Modal::Exec(&dialog) != QDialog::Accepted)
        return QColor();
    return dialog.currentColor();
}

// A value of the block; false when the stream ended inside it.
template <typename T>
bool Read(QDataStream& stream, T& value)
{
    stream >> value;
    return stream.status() == QDataStream::Ok;
}

// Gives a colour even when the stream fails, so the caller has to test the status before using it.
// Components are clamped because QColor turns invalid outside 0 to 255: 300 becomes 255 and -5
// becomes 0.
QColor ReadColor(QDataStream& stream)
{
    qint32 red = 0, green = 0, blue = 0;
    stream >> red >> green >> blue;
    auto clamp = [](qint32 v) { return int(std::clamp<qint32>(v, 0, 255)); };
    return QColor(clamp(red), clamp(green), clamp(blue));
}

// The alpha is not written, so Qt::transparent goes out as 0, 0, 0. SettleReadColors deals with
// that on reading.
void WriteColor(QDataStream& stream, const QColor& color)
{
    stream << qint32(color.red()) << qint32(color.green()) << qint32(color.blue());
}
}  // namespace

cnoteswindow::cnoteswindow(CWorkspaceBase* workspace, Qt::WindowFlags flags)
    : CSciventaWindow(workspace, flags), m_pUi(new Ui_cnoteswindow)
{
    RegisterPictures();
    auto* inner = new QWidget(this);
    m_pUi->setupUi(inner);
    setWidget(inner);
    setWindowTitle(tr("Notes"));
}

cnoteswindow::~cnoteswindow() { delete m_pUi; }

QTextEdit* cnoteswindow::Editor() const { return m_pUi->textEdit; }

void cnoteswindow::SetupWindow()
{
    // Closing the window deletes it, so a plain pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    Editor()->setAcceptDrops(false);
    setWindowIcon(QIcon(QStringLiteral(":/images/transperentIcon.png")));

    m_pUi->cb_fontFamilies->addItems(QFontDatabase().families());
    m_pUi->cb_fontFamilies->setCurrentText(QStringLiteral("Arial"));
    for (const char* size : s_FontSizes)
        m_pUi->cb_fontSize->addItem(QString::fromLatin1(size));
    m_pUi->cb_fontSize->setCurrentText(QStringLiteral("12"));
    m_pUi->cb_textAlignment->addItem(QIcon(QStringLiteral(":/images/notes/Align-left_normal.png")), QString());
    m_pUi->cb_textAlignment->addItem(QIcon(QStringLiteral(":/images/notes/Align-center_normal.png")), QString());
    m_pUi->cb_textAlignment->addItem(QIcon(QStringLiteral(":/images/notes/Align-right_normal.png")), QString());

    // These three have to be set before ApplyCurrentFormat, which reads them.
    m_TextColor = Qt::black;
    m_BackgroundColor = Qt::transparent;
    m_Alignment = s_Alignments[0];
    // This also makes the first textChanged connection: the function disconnects, formats and
    // connects, and at this point the disconnect finds nothing to remove.
    ApplyCurrentFormat();

    // The form's connect-by-name ran on the inner widget: connect here.
    connect(m_pUi->cb_fontFamilies, SIGNAL(activated(QString)), this, SLOT(on_cb_fontFamilies_activated(QString)));
    connect(m_pUi->cb_fontSize, SIGNAL(activated(QString)), this, SLOT(on_cb_fontSize_activated(QString)));
    // Unlike activated, which is sent for a user's choice, toggled is also sent when code calls
    // setChecked. LoadFromStream therefore reaches these three slots while it reads, but not the
    // slots of the boxes.
    connect(m_pUi->btn_bold, SIGNAL(toggled(bool)), this, SLOT(on_btn_bold_toggled(bool)));
    connect(m_pUi->btn_italic, SIGNAL(toggled(bool)), this, SLOT(on_btn_italic_toggled(bool)));
    connect(m_pUi->btn_underlined, SIGNAL(toggled(bool)), this, SLOT(on_btn_underlined_toggled(bool)));
    connect(m_pUi->cb_textAlignment, SIGNAL(activated(int)), this, SLOT(on_cb_textAlignment_activated(int)));
    connect(m_pUi->btn_textColor, SIGNAL(clicked()), this, SLOT(on_btn_textColor_clicked()));
    connect(m_pUi->btn_textBackgroundColor, SIGNAL(clicked()), this, SLOT(on_btn_textBackgroundColor_clicked()));
    connect(m_pUi->btn_printPreview, SIGNAL(clicked()), this, SLOT(on_btn_printPreview_clicked()));

    // The icons are painted from the colour members, so this comes after those are set.
    SetTextColorIcon(Image(s_TextColorImage));
    SetBackgroundColorIcon(Image(s_BackgroundColorImage));
    // A new note has nothing to undo, not even its starting format.
    Editor()->document()->clearUndoRedoStacks();
}

// Replaces the whole note and, with it, the undo history. The bar keeps its settings and is not
// adjusted to the new text.
void cnoteswindow::SetText(const QString& richText) { m_pUi->textEdit->SetMarkup(richText); }
// Plain text without its formatting: passing the result back to SetText would not restore the
// note.
QString cnoteswindow::Text() const { return Editor()->toPlainText(); }
void cnoteswindow::Undo() { Editor()->undo(); }
void cnoteswindow::Redo() { Editor()->redo(); }
void cnoteswindow::Cut() { Editor()->cut(); }
void cnoteswindow::Copy() { Editor()->copy(); }
void cnoteswindow::Paste() { Editor()->paste(); }

void cnoteswindow::on_cb_fontFamilies_activated(const QString& family)
{
    Editor()->setFontFamily(family);
    Editor()->setFocus(Qt::OtherFocusReason);
}

void cnoteswindow::on_cb_fontSize_activated(const QString& text)
{
    // toInt gives 0 for text that is no whole number, such as "10.5", and the size then stays as
    // it was.
    const int size = text.toInt();
    if (size > 0)
        Editor()->setFontPointSize(size);
    Editor()->setFocus(Qt::OtherFocusReason);
}

void cnoteswindow::on_btn_bold_toggled(bool on)
{
    // The weights are QFont::Bold and QFont::Normal.
    Editor()->setFontWeight(on ? 75 : 50);
    Editor()->setFocus(Qt::OtherFocusReason);
}

void cnoteswindow::on_btn_italic_toggled(bool on)
{
    Editor()->setFontItalic(on);
    Editor()->setFocus(Qt::OtherFocusReason);
}

void cnoteswindow::on_btn_underlined_toggled(bool on)
{
    Editor()->setFontUnderline(on);
    Editor()->setFocus(Qt::OtherFocusReason);
}

void cnoteswindow::on_btn_textColor_clicked()
{
    ChooseColor(Editor()->textColor(), &QTextEdit::setTextColor, m_TextColor, &cnoteswindow::SetTextColorIcon,
                s_TextColorImage);
}

void cnoteswindow::on_btn_textBackgroundColor_clicked()
{
    ChooseColor(Editor()->textBackgroundColor(), &QTextEdit::setTextBackgroundColor, m_BackgroundColor,
                &cnoteswindow::SetBackgroundColorIcon, s_BackgroundColorImage);
}

// Shared by both colour buttons. A cancelled dialog gives an invalid colour, and then nothing but
// the focus changes.
void cnoteswindow::ChooseColor(const QColor& current, void (QTextEdit::*apply)(const QColor&), QColor& kept,
                               void (cnoteswindow::*setIcon)(const QImage&), const char* image)
{
    const QColor color = AskColor(current, this);
    if (color.isValid()) {
        (Editor()->*apply)(color);
        // kept refers to the member that setIcon paints from, so it has to be assigned before the
        // icon is made.
        kept = color;
        (this->*setIcon)(Image(image));
    }
    Editor()->setFocus(Qt::OtherFocusReason);
}

void cnoteswindow::on_cb_textAlignment_activated(int index)
{
    if (TakeAlignment(index, m_Alignment))
        Editor()->setAlignment(Qt::Alignment(m_Alignment));
    Editor()->setFocus(Qt::OtherFocusReason);
}

void cnoteswindow::onNotesPrintPreview()
{
    // Declared before the dialog so that it outlives it: the dialog keeps a pointer and asks
    // on_print for the pages whenever it needs them, for example after a change of page settings.
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, this);
    connect(&dialog, SIGNAL(paintRequested(QPrinter*)), this, SLOT(on_print(QPrinter*)));
    Modal::Exec(&dialog);
}

void cnoteswindow::on_print(QPrinter* printer) { Editor()->print(printer); }

void cnoteswindow::on_btn_printPreview_clicked() { onNotesPrintPreview(); }

void cnoteswindow::onTextChanged()
{
    // Text typed into an emptied editor starts in the bar's format. The
    // format joins the edit that emptied the editor, so one undo takes both.
    if (Editor()->toPlainText().isEmpty()) {
        // Formatting an empty document can itself report a text change. With the slot still
        // connected, the text would again be found empty and the slot would call itself over and
        // over.
        disconnect(Editor(), SIGNAL(textChanged()), this, SLOT(onTextChanged()));
        QTextCursor cursor(Editor()->document());
        cursor.joinPreviousEditBlock();
        ApplyFormat();
        cursor.endEditBlock();
        // Connected again only after the edit block has ended, because the document holds its
        // change signals back until then.
        connect(Editor(), SIGNAL(textChanged()), this, SLOT(onTextChanged()));
    }
    SetModified();
}

// Disconnecting first also keeps the connection single however often this runs; a second connect
// on top of the first would call the slot twice for each change.
void cnoteswindow::ApplyCurrentFormat()
{
    // The format is no change of the note's text.
    disconnect(Editor(), SIGNAL(textChanged()), this, SLOT(onTextChanged()));
    ApplyFormat();
    connect(Editor(), SIGNAL(textChanged()), this, SLOT(onTextChanged()));
}

// Calls the bar's slots directly, so it gives the editor the focus as well. The setters work on
// the selection or, without one, on the format of what is typed next and on the current paragraph,
// so loaded text further on keeps its own look.
void cnoteswindow::ApplyFormat()
{
    on_cb_fontFamilies_activated(m_pUi->cb_fontFamilies->currentText());
    on_cb_fontSize_activated(m_pUi->cb_fontSize->currentText());
    on_btn_bold_toggled(m_pUi->btn_bold->isChecked());
    on_btn_italic_toggled(m_pUi->btn_italic->isChecked());
    on_btn_underlined_toggled(m_pUi->btn_underlined->isChecked());
    Editor()->setTextBackgroundColor(m_BackgroundColor);
    Editor()->setTextColor(m_TextColor);
    // Each alignment set lays the whole text out again, even an unchanged one.
    if (Editor()->alignment() != Qt::Alignment(m_Alignment))
        Editor()->setAlignment(Qt::Alignment(m_Alignment));
}

QImage cnoteswindow::MakeColorIcon(QImage image, QColor color, QRect rect)
{
    QImage result(image.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels; zero makes them transparent.
    result.fill(0);
    QImage swatch(rect.size(), QImage::Format_ARGB32_Premultiplied);
    swatch.fill(color);
    QPainter painter(&result);
    // The swatch goes first, so it shows only where the picture is transparent. A transparent
    // colour leaves the picture as it is.
    painter.drawImage(rect.topLeft(), swatch);
    painter.drawImage(0, 0, image);
    return result;
}

void cnoteswindow::SetTextColorIcon(const QImage& image)
{
    // Both corners belong to a QRect made from two points, so the swatch is 11 by 11 pixels, 7 to
    // 17 each way.
    const QRect swatch(QPoint(7, 7), QPoint(17, 17));
    m_pUi->btn_textColor->setIcon(QIcon(QPixmap::fromImage(MakeColorIcon(image, m_TextColor, swatch))));
}

void cnoteswindow::SetBackgroundColorIcon(const QImage& image)
{
    const QRect swatch(QPoint(12, 12), QPoint(22, 22));
    m_pUi->btn_textBackgroundColor->setIcon(QIcon(QPixmap::fromImage(MakeColorIcon(image, m_BackgroundColor, swatch))));
}

// Writes the base window's record, then pairs of tag and value, then the end tag. No lengths are
// stored, so each value's type has to match what LoadFromStream reads: a qint32 written where a
// bool is read would shift everything after it.
int cnoteswindow::SaveToStream(QDataStream& stream)
{
    CSciventaWindow::SaveToStream(stream);
    stream << qint16(NotesBlockTag::Html) << Editor()->toHtml();
    stream << qint16(NotesBlockTag::FontFamily) << m_pUi->cb_fontFamilies->currentText();
    stream << qint16(NotesBlockTag::FontSize) << m_pUi->cb_fontSize->currentText();
    stream << qint16(NotesBlockTag::Bold) << m_pUi->btn_bold->isChecked();
    stream << qint16(NotesBlockTag::Italic) << m_pUi->btn_italic->isChecked();
    stream << qint16(NotesBlockTag::Underline) << m_pUi->btn_underlined->isChecked();
    stream << qint16(NotesBlockTag::TextColor);
    WriteColor(stream, m_TextColor);
    stream << qint16(NotesBlockTag::BackgroundColor);
    WriteColor(stream, m_BackgroundColor);
    stream << qint16(NotesBlockTag::Alignment) << qint32(m_pUi->cb_textAlignment->currentIndex());
    stream << qint16(NotesBlockTag::End);
    return 0;
}

void cnoteswindow::SettleReadColors()
{
    // A transparent background is written as black: black on black is what
    // a transparent background reads back as, and is shown as one again.
    if (m_BackgroundColor == QColor(Qt::black) && m_TextColor == QColor(Qt::black))
        m_BackgroundColor = Qt::transparent;
}

// Returns 0 once the end tag is read and TruncatedRecord otherwise. In the second case the text
// and bar values read so far stay in the window, but the shared format, the icons and the undo
// history are not brought up to date.
int cnoteswindow::LoadFromStream(QDataStream& stream)
{
    qint16 tag = 0;
    while (tag != NotesBlockTag::End) {
        if (stream.atEnd())
            break;
        stream >> tag;
        if (stream.status() != QDataStream::Ok)
            break;
        QString text;
        bool on = false;
        qint32 index = 0;
        switch (tag) {
        case CSciventaWindow::TagRecordStart:
            CSciventaWindow::LoadFromStream(stream);
            break;
        case NotesBlockTag::Html:
            if (Read(stream, text))
                m_pUi->textEdit->SetMarkup(text);
            break;
        case NotesBlockTag::FontFamily:
            if (Read(stream, text))
                m_pUi->cb_fontFamilies->setCurrentText(text);
            break;
        case NotesBlockTag::FontSize:
            if (Read(stream, text))
                m_pUi->cb_fontSize->setCurrentText(text);
            break;
        case NotesBlockTag::Bold:
            // A change here runs the toggled slot at once; ApplyCurrentFormat repeats it later,
            // after the text is in place.
            if (Read(stream, on))
                m_pUi->btn_bold->setChecked(on);
            break;
        case NotesBlockTag::Italic:
            if (Read(stream, on))
                m_pUi->btn_italic->setChecked(on);
            break;
        case NotesBlockTag::Underline:
            if (Read(stream, on))
                m_pUi->btn_underlined->setChecked(on);
            break;
        case NotesBlockTag::TextColor:
        case NotesBlockTag::BackgroundColor: {
            const QColor color = ReadColor(stream);
            if (stream.status() == QDataStream::Ok)
                (tag == NotesBlockTag::TextColor ? m_TextColor : m_BackgroundColor) = color;
            break;
        }
        case NotesBlockTag::Alignment:
            // Laid out once, with the rest of the format, once the block is
            // read: each alignment change lays the whole text out again.
            if (Read(stream, index)) {
                m_pUi->cb_textAlignment->setCurrentIndex(index);
                // With an index of -1 the box shows no entry while m_Alignment keeps its earlier
                // value, and that value is then applied.
                TakeAlignment(index, m_Alignment);
            }
            break;
        default:
            // Only the tag is consumed here, so a new tag that carries a value needs a case of its
            // own, or its value would be read as further tags.
            break;  // a bare tag, 1110 included
        }
        // A stream keeps its error until it is reset, so this catches a failure in any case above.
        // The tag is then still that of the failed value, not End, and the block counts as
        // truncated.
        if (stream.status() != QDataStream::Ok)
            break;
    }
    SettleReadColors();
    if (tag != NotesBlockTag::End)
        return TruncatedRecord;
    ApplyCurrentFormat();
    SetTextColorIcon(Image(s_TextColorImage));
    SetBackgroundColorIcon(Image(s_BackgroundColorImage));
    // Otherwise the first undo would take back the format just applied by loading.
    Editor()->document()->clearUndoRedoStacks();
    return 0;
}
