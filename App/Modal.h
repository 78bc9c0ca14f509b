#pragma once
// Moved beside the window base so window libraries reach it.
#include "App/Window/Modal.h"
