#pragma once
#include <cstddef>
#include <cstdint>

// One fuzz input through the table block's readers: a column record and a
// whole window block, each from the start of the data, into a table whose
// store holds two series. Needs a QApplication. Aborts when a reader leaves a
// value the window cannot use.
int TableFuzzOne(const uint8_t* data, size_t size);
