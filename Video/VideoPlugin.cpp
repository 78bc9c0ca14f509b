// The video part as a plug-in the shell loads on first use.
#include "Video/VideoModule.h"

#include <QObject>

class CVideoPlugin : public QObject, public CVideoModule
{
    Q_OBJECT
    // The build id of the shell library it is linked with (Video/CMakeLists.txt).
    Q_PLUGIN_METADATA(IID SV_VIDEO_MODULE_IID FILE "VideoPluginBuild.json")
    Q_INTERFACES(IVideoModule)
};

#include "VideoPlugin.moc"
