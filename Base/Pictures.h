#pragma once
#include "Base/ShellExport.h"

// The drawn pictures (":/images/...", rendered by the build from
// Resources/images/src) live in a static library. Code that shows them calls
// this first: it keeps the linker from dropping them and registers them once.
SV_SHELL_EXPORT void RegisterPictures();
