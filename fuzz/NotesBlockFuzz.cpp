#include "fuzz/NotesBlockFuzz.h"

#include "App/Window/WorkspaceBase.h"
#include "Gui/Notes/NotesWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDataStream>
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
    static CWorkspaceBase* workspace = new CWorkspaceBase;
    static cnoteswindow* notes = [] {
        auto* window = new cnoteswindow(workspace);
        workspace->addSubWindow(window);
        window->SetupWindow();
        window->show();
        return window;
    }();
    static const QByteArray pristine = [] {
        QByteArray block;
        QDataStream out(&block, QIODevice::WriteOnly);
        notes->SaveToStream(out);
        return block;
    }();
    {
        QDataStream reset(pristine);
        notes->LoadFromStream(reset);
    }

    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    QDataStream in(bytes);
    notes->LoadFromStream(in);
    if (auto* editor = notes->findChild<QTextEdit*>()) {
        editor->document()->documentLayout()->documentSize();
        editor->viewport()->grab();
    }
    QByteArray written;
    QDataStream out(&written, QIODevice::WriteOnly);
    notes->SaveToStream(out);
    return 0;
}
