/*
 * Makes the QApplication once, on the first input; its platform comes from the environment or Qt's
 * default.
 */
#include "fuzz/video_fuzz.h"

#include <QApplication>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_videoblock";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    return VideoFuzzOne(data, size);
}
