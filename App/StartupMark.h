#pragma once
// For the start-up benchmark (scripts/bench-startup.sh): when SV_STARTUP_MARK
// holds the launch time in nanoseconds since the epoch, the window prints
// "shown <ms>" (launch to shown: once the display has exposed it and the
// widgets have painted it) and quits. Off when unset.
#include "App/Window/WhenShown.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>

namespace StartupMark {
// Call after window->show().
inline void QuitWhenShown(QWidget* window)
{
    bool ok = false;
    const qint64 launched = qEnvironmentVariable("SV_STARTUP_MARK").toLongLong(&ok);
    if (!ok)
        return;
    WhenShown(window, [launched] {
        const qint64 now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
        std::printf("shown %.3f\n", double(now - launched) / 1e6);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}
}  // namespace StartupMark
