#include "Base/Pictures.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the resource's init function, so it must be used
// outside any namespace.
static bool InitPictures()
{
    Q_INIT_RESOURCE(pictures);
    return true;
}

void RegisterPictures()
{
    static const bool registered = InitPictures();
    Q_UNUSED(registered);
}
