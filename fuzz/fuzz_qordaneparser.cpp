// libFuzzer entry for the link device's receive parser (built with clang only).
#include "fuzz/QordaneParserFuzz.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_qordaneparser";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    FuzzQordaneParser(data, size);
    return 0;
}
