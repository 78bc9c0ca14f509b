#include "Video/VideoIcons.h"

#include "App/Base/Pictures.h"

QIcon VideoIcon(const QString& name)
{
    RegisterPictures();
    return QIcon(name);
}
