// Linked into a program that uses the video code directly (the tests): the
// shell then takes this module and never looks for the plug-in.
#include "Video/VideoModule.h"

namespace {
CVideoModule s_Module;
const bool s_bInstalled = (VideoModule::UseBuiltIn(&s_Module), true);
}  // namespace
