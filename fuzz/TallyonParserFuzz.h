#pragma once
#include <cstddef>
#include <cstdint>

// Pushes one mutated logger byte stream through the Tallyon receive parser
// and sample decoder in chunks of varying size. The first three bytes choose
// the run's channel count, the channels' sample formats and the chunking.
// With bit 4 of the third byte set, the rest become the samples of a clean
// run instead, and the rows stored must be exactly the rows encoded.
void FuzzTallyonParser(const uint8_t* data, size_t size);
