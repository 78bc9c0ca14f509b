/*
 * Makes the offscreen application before the first input builds a table window.
 */
#include "fuzz/table_fuzz.h"
#include "fuzz/window_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication("fuzz_tableblock");
    return TableFuzzOne(data, size);
}
