#pragma once
#include "Base/ShellExport.h"
#include "App/Window/SciventaWindow.h"

#include <QString>
#include <QtPlugin>

class QWidget;

// Numbers the runs made by video tracking; the project reader adds the runs
// it loads, so new runs continue after them. Never reset. Kept in the shell
// so that the project reader counts before the video part is loaded.
extern SV_SHELL_EXPORT int g_nVideoAnalysisRunCount;

// What the shell needs of a video-analysis window. The window itself lives
// in the video plug-in (OpenCV, FFmpeg and the multimedia libraries), loaded
// only when the first video window is made; the shell sees this face.
class SV_SHELL_EXPORT CVideoWindowBase : public CSciventaWindow
{
    Q_OBJECT
public:
    using CSciventaWindow::CSciventaWindow;

    // An idle window may take another video: not tracking, loading or playing.
    virtual bool IsIdle() const = 0;
    virtual bool HasAudioSources() const = 0;
    // The recorder writes a file.
    virtual bool IsRecording() const = 0;
    // Why a recording could not start now, or empty when it can.
    virtual QString RecordingRefusal() const = 0;
    // Neither tracking, playing nor loading: the record button may be used.
    virtual bool RecordButtonUsable() const = 0;
    virtual bool LoadVideoFile(QString path) = 0;

    QString m_VideoFileName;
    int m_nLinkedFolderId = -1;
};

// The entry of the video plug-in.
class IVideoModule
{
public:
    virtual ~IVideoModule() = default;
    // A new video-analysis window (not yet set up); a null workspace makes a
    // reader that only skips a project block.
    virtual CVideoWindowBase* NewWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags) = 0;
    virtual int WindowCount() const = 0;
};
// The number goes up whenever this interface or the way the plug-in is built
// against the shell changes; a plug-in of another number is not loaded.
#define SV_VIDEO_MODULE_IID "org.sciventa4.VideoModule/2"
Q_DECLARE_INTERFACE(IVideoModule, SV_VIDEO_MODULE_IID)

// Finds and loads the video plug-in on first use.
namespace VideoModule {
// The plug-in's file name.
SV_SHELL_EXPORT QString FileName();  // exported for the plug-in's test (tests/app/tst_videoplugin)
// The loaded module, or null: never loads.
SV_SHELL_EXPORT IVideoModule* Loaded();  // exported for the plug-in's test (tests/app/tst_videoplugin)
// Loads the plug-in once. When it cannot be loaded a message names the file
// and the loader's reason (parented to `messageParent`), and null comes back;
// each later call tries again. A plug-in of another interface or made for
// another build of the shell library is refused before any of it runs.
IVideoModule* Load(QWidget* messageParent);
// Where the plug-in is looked for, first to last: beside the program, then
// the installed library folder.
QStringList SearchPaths();
// A build-tree program (a test) looks in `folder` instead.
SV_SHELL_EXPORT void SetSearchFolder(const QString& folder);  // exported for the plug-in's test (tests/app/tst_videoplugin)
// A program that links the video code itself uses it without a plug-in.
void UseBuiltIn(IVideoModule* module);
// The window count without loading: no plug-in, no windows.
int WindowCount();
}  // namespace VideoModule
