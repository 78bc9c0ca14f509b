/*
 * Hands each libFuzzer input straight to VideoFileFuzzOne and returns its 0.
 */
#include "fuzz/videofile_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return VideoFileFuzzOne(data, size); }
