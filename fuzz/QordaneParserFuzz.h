#pragma once
#include <cstddef>
#include <cstdint>

// Pushes one mutated link-device byte stream through the Qordane receive
// parser and its handlers in chunks of varying size. The first three bytes
// choose the command that is out, the starting rate code and pending
// snapshot, and the chunking.
void FuzzQordaneParser(const uint8_t* data, size_t size);

// The differential check: the input chooses the channels' sample formats,
// the sets per pack, the line's chunking and the raw sample values; a clean
// stream of data packs built from them must decode to exactly the rows
// encoded, whatever frame starts the values spell. False on any difference.
bool QordaneCleanStreamDecodes(const uint8_t* data, size_t size);
