#pragma once
#include <cstddef>
#include <cstdint>

// Pushes one mutated logger byte stream through the Tallyon receive parser
// and sample decoder in chunks of varying size. The first three bytes choose
// the run's channel count, the channels' sample formats and the chunking.
void FuzzTallyonParser(const uint8_t* data, size_t size);
