#pragma once
#include <QTextDocument>
#include <QTextEdit>

class QTextFrame;

// A document that never fetches what its markup names: every image, data
// URL and style sheet is answered here, so neither the document nor the
// image handler falls back to reading a file.
class CNotesDocument : public QTextDocument
{
    Q_OBJECT
public:
    explicit CNotesDocument(QObject* parent = nullptr);

    // What an image of a note shows in place of the one it names.
    static QImage Placeholder();

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};

// The notes editor: its own document, and pasted markup that nests too deep
// for the reader is pasted as its text.
class CNotesTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit CNotesTextEdit(QWidget* parent = nullptr);

    // The editor's setHtml for markup the reader can take; other markup is
    // shown as plain text.
    void SetMarkup(const QString& markup);

    // Whether markup can be read as rich text, inside `tablesAround` tables:
    // its elements nest at most NotesMarkup::MaxElementDepth deep, and its
    // tables, as the reader builds them, at most NotesMarkup::MaxTableDepth
    // with those around them.
    static bool CanRead(const QString& markup, int tablesAround = 0);
    // How deep frames (tables) nest below `frame`.
    static int FrameDepth(QTextFrame* frame);

protected:
    void insertFromMimeData(const QMimeData* source) override;

private:
    // A text with a very long word, arriving in the document, makes the
    // editor wrap anywhere; it wraps at word boundaries again only when a
    // whole new text without one replaces the document.
    void AllowFor(const QString& text, bool markup);
};
