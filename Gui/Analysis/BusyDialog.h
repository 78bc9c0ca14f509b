#pragma once
#include <QDialog>
#include <QFutureWatcher>
#include <atomic>
#include <functional>
#include <memory>

class QProgressBar;
class QPushButton;

// A computation on the global thread pool behind a modal busy bar (the one
// the statistics show) with a Cancel button: the window stays live while it
// runs, and the user can give up on it.
class BusyDialog : public QDialog
{
    Q_OBJECT
public:
    BusyDialog(QWidget* parent, const QString& title);
    ~BusyDialog() override;

    // Runs `work` and waits for it behind the dialog. True when it ended
    // without being cancelled. `work` gets the flag the Cancel button sets;
    // everything it touches must be its own (shared), since after a cancel
    // it may still be running when this returns.
    bool Run(std::function<void(const std::atomic_bool& cancel)> work);

    bool IsFinished() const { return m_Watcher.isFinished(); }

    QProgressBar* m_pBar;
    QPushButton* m_pCancelButton;

private:
    std::shared_ptr<std::atomic_bool> m_pCancel;
    QFutureWatcher<void> m_Watcher;
};
