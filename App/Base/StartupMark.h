#pragma once
// For the start-up benchmark (scripts/bench-startup.sh): when SV_STARTUP_MARK
// holds the launch time in nanoseconds since the epoch, the window prints
// "shown <ms>" (launch to shown: once the display has exposed it and the
// widgets have painted it) and quits. Off when unset.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>

namespace StartupMark {
namespace Detail {
inline void PrintAndQuit(qint64 launched)
{
    // After the pass of the event loop that painted the exposed window.
    QTimer::singleShot(0, [launched] {
        const qint64 now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
        std::printf("shown %.3f\n", double(now - launched) / 1e6);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}

class ExposeWatch : public QObject
{
public:
    ExposeWatch(QWindow* window, qint64 launched) : QObject(window), m_pWindow(window), m_nLaunched(launched) {}
    // The widgets paint while an expose is handled, after this filter: the
    // check waits for the next pass of the event loop.
    void Arm()
    {
        QTimer::singleShot(0, this, [this] {
            if (!m_bDone && m_pWindow->isExposed()) {
                m_bDone = true;
                PrintAndQuit(m_nLaunched);
            }
        });
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && !m_bDone)
            Arm();
        return false;
    }

private:
    QWindow* m_pWindow;
    qint64 m_nLaunched;
    bool m_bDone = false;
};
}  // namespace Detail

// Call after window->show().
inline void QuitWhenShown(QWidget* window)
{
    bool ok = false;
    const qint64 launched = qEnvironmentVariable("SV_STARTUP_MARK").toLongLong(&ok);
    if (!ok)
        return;
    QWindow* handle = window->windowHandle();
    if (!handle) {
        Detail::PrintAndQuit(launched);
        return;
    }
    auto* watch = new Detail::ExposeWatch(handle, launched);
    handle->installEventFilter(watch);
    if (handle->isExposed())
        watch->Arm();
}
}  // namespace StartupMark
