/*
 * Creates the video analysis window for its caller and passes on that class's window count.
 */
#include "Video/VideoModule.h"

#include "Video/VideoAnlysisWindow.h"

CVideoWindowBase* CVideoModule::NewWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags)
{
    return new CVideoAnlysisWindow(workspace, flags);
}

int CVideoModule::WindowCount() const { return CVideoAnlysisWindow::WindowCount(); }
