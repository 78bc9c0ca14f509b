#pragma once
#include "App/Window/SciventaWindow.h"

class CWorkspaceBase;

// TODO(stand-in): the video-analysis window as far as the workspace and the
// run control use it. It has no camera, player or tracker yet: it finds no
// audio input, never plays back and never takes the camera.
class CVideoAnlysisWindow : public CSciventaWindow
{
    Q_OBJECT
public:
    CVideoAnlysisWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CVideoAnlysisWindow() override;

    void SetupWindow() override;
    // False, with a message to the user, when the file is missing.
    bool LoadVideoFile(const QString& path);
    bool IsPlayingBack() const { return false; }
    bool HasSources() const { return m_bHasSources; }
    static int WindowCount() { return s_WindowCount; }

    QString m_VideoFilePath;
    int m_LinkedFolderId = -1;
    bool m_bTracking = false;
    bool m_bMediaPending = false;
    bool m_bHasSources = false;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    static int s_WindowCount;
    bool m_bCounted = false;
};
