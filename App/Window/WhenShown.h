#pragma once
// Runs a function once a window is first on screen: the display has exposed
// it and its widgets have painted it (the event-loop pass after the expose).
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>

namespace WhenShownDetail {
class ExposeWatch : public QObject
{
public:
    ExposeWatch(QWindow* window, std::function<void()> then)
        : QObject(window), m_pWindow(window), m_Then(std::move(then))
    {
    }
    // The widgets paint while an expose is handled, after this filter: the
    // check waits for the next pass of the event loop.
    void Arm()
    {
        QTimer::singleShot(0, this, [this] {
            if (m_Then && m_pWindow->isExposed()) {
                const std::function<void()> then = std::move(m_Then);
                m_Then = nullptr;
                deleteLater();
                then();
            }
        });
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && m_Then)
            Arm();
        return false;
    }

private:
    QWindow* m_pWindow;
    std::function<void()> m_Then;
};
}  // namespace WhenShownDetail

// Call after window->show(); without a native window `then` runs on the
// next pass of the event loop.
inline void WhenShown(QWidget* window, std::function<void()> then)
{
    QWindow* handle = window->windowHandle();
    if (!handle) {
        QTimer::singleShot(0, window, std::move(then));
        return;
    }
    auto* watch = new WhenShownDetail::ExposeWatch(handle, std::move(then));
    handle->installEventFilter(watch);
    if (handle->isExposed())
        watch->Arm();
}
