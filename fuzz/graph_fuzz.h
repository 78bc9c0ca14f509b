#pragma once
#include <cstddef>
#include <cstdint>

// One fuzz input through the graph block's readers: a plot record, an
// annotation and a whole window block, each from the start of the data, into
// a window whose store holds a sensor and a timing series. Needs a
// QApplication. Aborts when a reader leaves a value the window cannot use.
int GraphFuzzOne(const uint8_t* data, size_t size);
