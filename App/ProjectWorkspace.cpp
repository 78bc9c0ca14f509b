#include "App/ProjectWorkspace.h"

#include "Base/CoreAccess.h"
#include "App/WindowsManager.h"
#include "Core/Data/DataManager.h"
#include "Core/Logic/LogicManager.h"
#include "Gui/Graph/GraphWindow.h"
#include "Gui/Notes/NotesWindow.h"
#include "Gui/Setup/SetupWindow.h"
#include "Gui/Table/TableWindow.h"
#include "App/Window/VideoWindow.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTextDocument>
#include <QTimer>

#include <limits>
#include <memory>
#include <thread>

CDataManager* CProjectWorkspace::DataStore()
{
    CLogicManager* logic = CoreAccess::LogicManager();
    return logic ? &logic->m_DataManager : nullptr;
}

qint16 CProjectWorkspace::TagOf(CSciventaWindow* w)
{
    if (qobject_cast<CGraphWindow*>(w))
        return ProjectTag::GraphWindow;
    if (qobject_cast<CTableWindow*>(w))
        return ProjectTag::TableWindow;
    if (qobject_cast<cnoteswindow*>(w))
        return ProjectTag::NotesWindow;
    if (qobject_cast<CVideoWindowBase*>(w))
        return ProjectTag::VideoAnalysisWindow;
    if (qobject_cast<CFullSetupWindow*>(w))
        return ProjectTag::FullSetupWindow;
    if (qobject_cast<CMinimalSetupWindow*>(w))
        return ProjectTag::MinimalSetupWindow;
    return 0;
}

QList<CSciventaWindow*> CProjectWorkspace::KeptWindows()
{
    QList<CSciventaWindow*> kept;
    for (QMdiSubWindow* sub : m_pManager->subWindowList(QMdiArea::CreationOrder)) {
        auto* w = qobject_cast<CSciventaWindow*>(sub);
        if (w && TagOf(w) != 0)
            kept.append(w);
    }
    return kept;
}

QVector<qint16> CProjectWorkspace::WindowTags()
{
    QVector<qint16> tags;
    for (CSciventaWindow* w : KeptWindows())
        tags.append(TagOf(w));
    return tags;
}

int CProjectWorkspace::SaveWindowBlock(int index, QDataStream& stream)
{
    const QList<CSciventaWindow*> kept = KeptWindows();
    if (index < 0 || index >= kept.size())
        return 0;
    CSciventaWindow* w = kept.at(index);
    const qint16 tag = TagOf(w);
    if (tag == ProjectTag::FullSetupWindow || tag == ProjectTag::MinimalSetupWindow)
        return 0;  // the set-up windows keep a bare tag
    return w->SaveToStream(stream);
}

void CProjectWorkspace::ResetWorkspace() { m_pManager->ResetWorkspace(); }

void CProjectWorkspace::CloseAllDataWindows() { m_pManager->CloseAllDataWindows(); }

int CProjectWorkspace::SkipWindowBlock(qint16 tag, QDataStream& stream)
{
    std::unique_ptr<CSciventaWindow> reader;
    switch (tag) {
    case ProjectTag::GraphWindow: reader = std::make_unique<CGraphWindow>(nullptr); break;
    case ProjectTag::TableWindow: reader = std::make_unique<CTableWindow>(nullptr); break;
    case ProjectTag::NotesWindow: reader = std::make_unique<cnoteswindow>(nullptr); break;
    case ProjectTag::VideoAnalysisWindow:
        // Only the video part knows its block; without it the file cannot be followed.
        if (IVideoModule* video = VideoModule::Load(nullptr))
            reader.reset(video->NewWindow(nullptr, Qt::WindowFlags()));
        else
            return -4;
        break;
    default: return 0;
    }
    return reader->LoadFromStream(stream);
}

int CProjectWorkspace::LoadWindowBlock(qint16 tag, QDataStream& stream)
{
    const bool dataWindow = tag == ProjectTag::GraphWindow || tag == ProjectTag::TableWindow ||
                            tag == ProjectTag::NotesWindow || tag == ProjectTag::VideoAnalysisWindow;
    m_nBlocks += dataWindow ? 1 : 0;
    if (dataWindow && m_nOpened >= MaxOpenedDataWindows) {
        // Thousands of windows would freeze the program for minutes.
        ++m_nSkipped;
        return SkipWindowBlock(tag, stream);
    }
    const int videoWindows = m_pManager->GetVideoAnalysisWindowCount();
    CSciventaWindow* w = nullptr;
    switch (tag) {
    case ProjectTag::GraphWindow:
        m_pManager->CreateGraphWindow();
        w = m_pManager->m_pGraphWindow;
        break;
    case ProjectTag::TableWindow:
        m_pManager->CreateTableWindow();
        w = m_pManager->m_pTableWindow;
        break;
    case ProjectTag::NotesWindow:
        m_pManager->CreateNotesWindow();
        w = m_pManager->m_pNotesWindow;
        break;
    case ProjectTag::VideoAnalysisWindow:
        // Past the workspace's limit none is made and the current one reads.
        m_pManager->CreateVideoAnalysisWindow();
        w = m_pManager->m_pVideoAnalysisWindow;
        break;
    default:
        return 0;  // history and set-up windows have no block to read
    }
    if (tag != ProjectTag::VideoAnalysisWindow || m_pManager->GetVideoAnalysisWindowCount() > videoWindows)
        ++m_nOpened;
    // No window to read the block: the rest of the file cannot be followed.
    return w ? w->LoadFromStream(stream) : -4;
}

void CProjectWorkspace::NoteVideoAnalysisRun() { ++g_nVideoAnalysisRunCount; }

void CProjectWorkspace::ShowImportedRun(const QList<int>& keys)
{
    if (CGraphWindow* graph = m_pManager->CreateGraphWindow())
        graph->AddBranchPlots(keys);
}

void CProjectWorkspace::ShowImportedNote(const QString& plainText)
{
    // The notes window takes rich text: the file's note must not become markup.
    m_pManager->CreateNotesWindowWithText(Qt::convertFromPlainText(plainText, Qt::WhiteSpacePre));
}

void CProjectWorkspace::RunInBackground(const std::function<void()>& work, const std::atomic<qint64>& done,
                                        qint64 total, std::atomic<bool>& cancel)
{
    QProgressDialog dialog(QCoreApplication::translate("CProjectWorkspace", "Opening the project..."),
                           QCoreApplication::translate("CProjectWorkspace", "Cancel"), 0, 1000, m_pManager);
    dialog.setWindowModality(Qt::ApplicationModal);  // the workspace must not change under the reader
    dialog.setMinimumDuration(std::numeric_limits<int>::max());  // shown below, when the reading is long
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    dialog.setValue(0);
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&]() { cancel.store(true); });
    QTimer poll;
    poll.setInterval(100);
    QObject::connect(&poll, &QTimer::timeout, &dialog, [&]() {
        if (dialog.wasCanceled())  // however it was cancelled: the button, Escape, closing
            cancel.store(true);
        if (total > 0 && !cancel.load())
            dialog.setValue(int(qBound<qint64>(0, done.load() * 1000 / total, 999)));
    });
    QEventLoop loop;
    std::atomic<bool> finished{false};
    std::thread worker([&]() {
        work();
        finished.store(true);
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    poll.start();
    // A small project opens without a dialog flashing up; until the dialog
    // shows, the user's clicks and keys wait, so nothing can start another
    // command meanwhile. The quit is queued, so it is seen even if the work
    // ended first.
    QTimer grace;
    grace.setSingleShot(true);
    QObject::connect(&grace, &QTimer::timeout, &loop, &QEventLoop::quit);
    grace.start(500);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished.load()) {
        dialog.show();
        loop.exec();
    }
    if (!finished.load())
        cancel.store(true);  // the program is quitting: the reading stops too
    worker.join();
}
