#pragma once
#include "Core/Data/ProjectWorkspace.h"

class CSciventaWindow;
class CWindowsManager;

// The project writer's and reader's view of the real workspace: the
// sub-windows of the windows manager and the logic manager's data store.
// Made on the stack by the file commands: CProjectWorkspace ws(manager).
class CProjectWorkspace : public IProjectWorkspace
{
public:
    // Data windows one project read opens at most; the blocks of further
    // ones are read and dropped (video-analysis windows stay within the
    // workspace's own limit of four).
    static constexpr int MaxOpenedDataWindows = 100;

    explicit CProjectWorkspace(CWindowsManager* manager) : m_pManager(manager) {}

    CDataManager* DataStore() override;
    QVector<qint16> WindowTags() override;
    int SaveWindowBlock(int index, QDataStream& stream) override;
    void ResetWorkspace() override;
    void CloseAllDataWindows() override;
    int LoadWindowBlock(qint16 tag, QDataStream& stream) override;
    void NoteVideoAnalysisRun() override;
    void ShowImportedRun(const QList<int>& keys) override;
    void ShowImportedNote(const QString& plainText) override;
    // A worker thread, with a progress dialog that can cancel; the program
    // keeps handling events meanwhile.
    void RunInBackground(const std::function<void()>& work, const std::atomic<qint64>& done, qint64 total,
                         std::atomic<bool>& cancel) override;

    // The project tag of a window, 0 for a window the project does not keep.
    static qint16 TagOf(CSciventaWindow* window);

    // Data-window blocks read by LoadWindowBlock, the windows opened for
    // them and the blocks skipped past the limit.
    int DataWindowBlocks() const { return m_nBlocks; }
    int OpenedDataWindows() const { return m_nOpened; }
    int SkippedDataWindows() const { return m_nSkipped; }

private:
    QList<CSciventaWindow*> KeptWindows();
    // Reads a block past the limit with a window of its kind that is never
    // shown, so the stream stays in step with the file.
    static int SkipWindowBlock(qint16 tag, QDataStream& stream);

    CWindowsManager* m_pManager;
    int m_nBlocks = 0;
    int m_nOpened = 0;
    int m_nSkipped = 0;
};
