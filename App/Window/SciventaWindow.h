#pragma once
#include "Base/ShellExport.h"
#include <QMdiSubWindow>

class CDataManager;
class CSciventaSignals;
class CSensorInfo;
class CWorkspaceBase;
class QDataStream;

// Base of every window in the workspace: the one-time set-up hook, the
// geometry record that opens each window's block in a project file, the
// 20-pixel grid and the unsaved-changes report.
class SV_SHELL_EXPORT CSciventaWindow : public QMdiSubWindow
{
    Q_OBJECT
public:
    // Geometry record tags, big-endian i16 on the project stream.
    enum RecordTag : qint16 {
        TagTitle = 1100,
        TagX = 1101,
        TagY = 1102,
        TagWidth = 1103,
        TagHeight = 1104,
        TagRecordStart = 1113,
        TagRecordEnd = 1114,
    };
    static constexpr int GridStep = 20;
    // A record from a file never places a window beyond this many pixels or
    // makes it larger: a corrupt record must not ask for a giant window.
    static constexpr int MaxRecordCoordinate = 8192;
    // LoadFromStream's result for a record that ends before its end tag.
    static constexpr int TruncatedRecord = -4;

    // The workspace is also the widget parent.
    CSciventaWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags = Qt::WindowFlags());
    // A window shown elsewhere (a dialog, a test) still belongs to its workspace.
    CSciventaWindow(QWidget* parent, CWorkspaceBase* workspace, Qt::WindowFlags flags = Qt::WindowFlags());

    virtual void SetupWindow();
    virtual int TitleBarHeight();
    virtual int SaveToStream(QDataStream& stream);
    virtual int LoadFromStream(QDataStream& stream);

    void SetModified();

    // The core as the window sees it, through its workspace (null without one).
    CDataManager* DataStore() const;
    const CSensorInfo* Catalogue() const;
    CSciventaSignals* Signals() const;

    // The workspace manager that created the window; not owned.
    CWorkspaceBase* m_pWindowsManager;

protected:
    // For the kinds whose current window the workspace tracks (graph, table,
    // video analysis): activation makes the window current, and closing hands
    // the current mark to another window of the kind.
    void FollowActivation();
    // The close of such a window: refused while `keepOpen`, otherwise the
    // current mark moves on and the window closes.
    void CloseTrackedWindow(QCloseEvent* event, bool keepOpen);
    // True when a state change makes the window active: the active flag is
    // gained, whatever else (maximized, minimized) comes with it.
    static bool GainsActive(Qt::WindowStates oldState, Qt::WindowStates newState);

    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private Q_SLOTS:
    void onWindowStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState);

private:
    bool AlignToGrid() const;
    static QSize SnapSize(const QSize& size, const QSize& present);
};
