#pragma once
#include <cstddef>
#include <cstdint>

// One fuzz input through the video window's block reader, into a window of a
// store with one run. Needs a QApplication. Aborts when the reader answers
// something other than 0 or -4, or leaves an angle out of its range.
int VideoFuzzOne(const uint8_t* data, size_t size);
