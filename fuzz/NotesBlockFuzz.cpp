#include "fuzz/NotesBlockFuzz.h"

#include "App/Window/WorkspaceBase.h"
#include "Gui/Notes/NotesWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDataStream>
#include <QImage>
#include <QTextEdit>

int NotesBlockFuzzOne(const uint8_t* data, size_t size)
{
    if (!QApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_notesblock";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
    // One window for every input: making a notes window fills its font list
    // from the system's fonts, which alone would hold the fuzzer to a few
    // inputs a second. Each input starts from the block the fresh window
    // wrote, so no input sees what the one before left.
    // The workspace is shown at a fixed size, so the widgets' own layouts
    // settle once and every input is laid out and painted at the same width.
    static CWorkspaceBase* workspace = new CWorkspaceBase;
    static cnoteswindow* notes = [] {
        auto* window = new cnoteswindow(workspace);
        workspace->addSubWindow(window);
        window->SetupWindow();
        workspace->resize(800, 600);
        workspace->show();
        window->showMaximized();
        return window;
    }();
    static const QByteArray pristine = [] {
        QByteArray block;
        QDataStream out(&block, QIODevice::WriteOnly);
        notes->SaveToStream(out);
        return block;
    }();
    static QTextEdit* editor = notes->findChild<QTextEdit*>();
    {
        // The text goes first: the fresh block's geometry would otherwise
        // lay the last input's text out again.
        editor->clear();
        QDataStream reset(pristine);
        notes->LoadFromStream(reset);
    }

    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    QDataStream in(bytes);
    notes->LoadFromStream(in);
    editor->document()->documentLayout()->documentSize();
    // Painted into one image kept for the run: a new one each time costs
    // more than the painting.
    static QImage canvas(editor->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    editor->viewport()->render(&canvas);
    QByteArray written;
    QDataStream out(&written, QIODevice::WriteOnly);
    notes->SaveToStream(out);
    return 0;
}
