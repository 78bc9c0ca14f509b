#pragma once
#include <cstddef>
#include <cstdint>

// One fuzz input through the calculator's evaluator, read once as Latin-1
// and once as UTF-8, in degrees and in radians. Aborts when a result breaks
// the evaluator's promise: a code from -19 to 0, 0.0 with a failure, a finite
// value with success.
int ExpressionFuzzOne(const uint8_t* data, size_t size);
