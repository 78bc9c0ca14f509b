#pragma once
#include "App/Window/VideoWindow.h"

// The video part's entry, the same whether the plug-in or a program that
// links the video code directly uses it.
class CVideoModule : public IVideoModule
{
public:
    CVideoWindowBase* NewWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags) override;
    int WindowCount() const override;
};
