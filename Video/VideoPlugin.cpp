// The video part as a plug-in the shell loads on first use.
#include "Video/VideoModule.h"

#include <QObject>

class CVideoPlugin : public QObject, public CVideoModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SV_VIDEO_MODULE_IID)
    Q_INTERFACES(IVideoModule)
};

#include "VideoPlugin.moc"
