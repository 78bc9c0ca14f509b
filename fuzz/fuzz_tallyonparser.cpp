// libFuzzer entry for the Tallyon receive parser (built with clang only).
#include "fuzz/TallyonParserFuzz.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_tallyonparser";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);  // the handler's worker threads need one
    FuzzTallyonParser(data, size);
    return 0;
}
