// A video plug-in the shell must refuse: its metadata names another build
// of the shell library or an older interface. Any of its code that runs
// leaves a mark in the environment, which the test looks for.
#include "App/Window/VideoWindow.h"

#include <QObject>

namespace {
const bool s_bMarked = qputenv("SV_STRANGER_PLUGIN_RAN", "1");
}

class CStrangerVideoPlugin : public QObject, public IVideoModule
{
    Q_OBJECT
#ifdef SV_STRANGER_OLD_INTERFACE
    Q_PLUGIN_METADATA(IID "org.sciventa4.VideoModule/1" FILE "VideoPluginBuild.json")
#else
    Q_PLUGIN_METADATA(IID SV_VIDEO_MODULE_IID FILE "VideoPluginBuild.json")
#endif
    Q_INTERFACES(IVideoModule)
public:
    CVideoWindowBase* NewWindow(CWorkspaceBase*, Qt::WindowFlags) override { return nullptr; }
    int WindowCount() const override { return 0; }
};

#include "StrangerVideoPlugin.moc"
