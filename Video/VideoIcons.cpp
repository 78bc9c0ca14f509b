/*
 * Calls RegisterPictures before building each icon from its resource name.
 */
#include "Video/VideoIcons.h"

#include "Base/Pictures.h"

QIcon VideoIcon(const QString& name)
{
    RegisterPictures();
    return QIcon(name);
}
