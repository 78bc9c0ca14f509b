/*
 * Hands each libFuzzer input to NotesBlockFuzzOne, which makes the widget application itself.
 */
#include "fuzz/NotesBlockFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return NotesBlockFuzzOne(data, size);
}
