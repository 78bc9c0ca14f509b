/*
 * Keeps a rich-text editor from being handed text that would take it too long to read or lay out.
 * A whole note and pasted markup take the same path: the element depth is checked first, then the
 * table depth in a scratch document, and markup that fails either goes in as plain text. The wrap
 * mode is chosen from the longest word before the text arrives. The document class answers
 * resource requests itself, for the scratch copy as well as the one on screen.
 */
#include "Gui/Notes/NotesTextEdit.h"

#include "Gui/Notes/NotesMarkup.h"

#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QTextCursor>
#include <QTextFrame>
#include <QVector>
#include <QUrl>

CNotesDocument::CNotesDocument(QObject* parent) : QTextDocument(parent) {}

QImage CNotesDocument::Placeholder()
{
    static const QImage image = [] {
        QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(230, 230, 230));
        QPainter p(&img);
        p.setPen(QColor(150, 150, 150));
        p.drawRect(0, 0, 15, 15);
        p.drawLine(0, 0, 15, 15);
        p.drawLine(0, 15, 15, 0);
        return img;
    }();
    return image;
}

QVariant CNotesDocument::loadResource(int type, const QUrl& name)
{
    Q_UNUSED(name);
    if (type == QTextDocument::ImageResource)
        return Placeholder();
    return QString();
}

CNotesTextEdit::CNotesTextEdit(QWidget* parent) : QTextEdit(parent)
{
    // The parent gives the editor ownership; setDocument alone would not take it.
    setDocument(new CNotesDocument(this));
}

// Walks the tree with a list of its own instead of recursion, so deep nesting does not use up the
// call stack. A frame without children gives 0; a root holding a table that holds another gives 2.
int CNotesTextEdit::FrameDepth(QTextFrame* frame)
{
    int deepest = 0;
    QVector<QPair<QTextFrame*, int>> open{{frame, 0}};
    while (!open.isEmpty()) {
        const QPair<QTextFrame*, int> next = open.takeLast();
        deepest = qMax(deepest, next.second);
        for (QTextFrame* child : next.first->childFrames())
            open.append({child, next.second + 1});
    }
    return deepest;
}

bool CNotesTextEdit::CanRead(const QString& markup, int tablesAround)
{
    // This check has to come first, because setHtml below takes quadratic time on deep elements.
    if (NotesMarkup::ElementDepth(markup) > NotesMarkup::MaxElementDepth)
        return false;
    // Reading is quick once the elements nest so little; the tables are
    // counted as the reader builds them, before anything lays them out.
    CNotesDocument scratch;
    scratch.setHtml(markup);
    // Inside 3 tables, markup nesting 5 more makes 8 and is read; nesting 6 makes 9 and is
    // refused.
    return tablesAround + FrameDepth(scratch.rootFrame()) <= NotesMarkup::MaxTableDepth;
}

void CNotesTextEdit::SetMarkup(const QString& markup)
{
    // The result also tells HasLongWord whether tags are markup or characters the user will see.
    const bool rich = CanRead(markup);
    // Chosen before the text arrives: the editor lays it out at once.
    setWordWrapMode(NotesMarkup::HasLongWord(markup, rich) ? QTextOption::WrapAnywhere
                                                           : QTextOption::WrapAtWordBoundaryOrAnywhere);
    if (rich)
        setHtml(markup);
    else
        setPlainText(markup);
}

void CNotesTextEdit::AllowFor(const QString& text, bool markup)
{
    if (NotesMarkup::HasLongWord(text, markup))
        setWordWrapMode(QTextOption::WrapAnywhere);
}

void CNotesTextEdit::insertFromMimeData(const QMimeData* source)
{
    // The markup the editor itself would read from the clipboard.
    QString pasted;
    QString markup;
    const QString qtFormat = QStringLiteral("application/x-qrichtext");
    if (source->hasFormat(qtFormat)) {
        pasted = QString::fromUtf8(source->data(qtFormat));
        // The fallback below inserts pasted, so this added prefix never shows up in the note.
        markup = QStringLiteral("<meta name=\"qrichtext\" content=\"1\" />") + pasted;
    } else if (source->hasHtml()) {
        pasted = markup = source->html();
    }
    int tablesAround = 0;
    // The root frame has no parent and is not counted: a cursor outside any table gives 0.
    for (QTextFrame* frame = textCursor().currentFrame(); frame && frame->parentFrame(); frame = frame->parentFrame())
        ++tablesAround;
    if (acceptRichText() && !markup.isEmpty() && !CanRead(markup, tablesAround)) {
        AllowFor(pasted, false);
        textCursor().insertText(pasted);
        ensureCursorVisible();
        return;
    }
    if (acceptRichText() && !markup.isEmpty())
        AllowFor(markup, true);
    else
        AllowFor(source->text(), false);
    QTextEdit::insertFromMimeData(source);
}
