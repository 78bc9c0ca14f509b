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
    static CWorkspaceBase* workspace = new CWorkspaceBase;
    auto* notes = new cnoteswindow(workspace);
    workspace->addSubWindow(notes);
    notes->SetupWindow();
    notes->show();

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
    delete notes;
    return 0;
}
