#pragma once
// For the start-up benchmark (scripts/bench-startup.sh): when SV_STARTUP_MARK
// holds the launch time in nanoseconds since the epoch, the first shown
// window prints "shown <ms>" (launch to shown, after the first pass of the
// event loop has laid it out and painted it) and quits. Off when unset.
#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace StartupMark {
inline void QuitWhenShown()
{
    bool ok = false;
    const qint64 launched = qEnvironmentVariable("SV_STARTUP_MARK").toLongLong(&ok);
    if (!ok)
        return;
    QTimer::singleShot(0, [launched] {
        const qint64 now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
        std::printf("shown %.3f\n", double(now - launched) / 1e6);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}
}  // namespace StartupMark
