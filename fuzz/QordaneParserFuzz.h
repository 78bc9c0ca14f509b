#pragma once
#include <cstddef>
#include <cstdint>

// Pushes one mutated link-device byte stream through the Qordane receive
// parser and its handlers in chunks of varying size. The first three bytes
// choose the command that is out, the starting rate code and pending
// snapshot, and the chunking.
void FuzzQordaneParser(const uint8_t* data, size_t size);
