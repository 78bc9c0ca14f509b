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

    // The project tag of a window, 0 for a window the project does not keep.
    static qint16 TagOf(CSciventaWindow* window);
    // Video-analysis runs read from projects so far.
    // TODO(stand-in): the video-analysis issue numbers its new runs after these.
    static int LoadedVideoAnalysisRuns();

private:
    QList<CSciventaWindow*> KeptWindows();

    CWindowsManager* m_pManager;
};
