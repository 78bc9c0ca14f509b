#pragma once
#include <cstddef>
#include <cstdint>

// One fuzz input as a notes block (after the kind tag 1109): read into a new
// notes window, laid out, painted and written again. Makes the widget
// application on first use (offscreen unless a platform is set).
int NotesBlockFuzzOne(const uint8_t* data, size_t size);
