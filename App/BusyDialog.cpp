/*
 * Runs a function on a pool thread behind a modal dialog. The watcher's finish accepts the dialog
 * and the Cancel button rejects it. One flag shared with the function carries the cancel across
 * threads.
 */
#include "App/BusyDialog.h"

#include "App/Window/Modal.h"

#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent>

BusyDialog::BusyDialog(QWidget* parent, const QString& title)
    : QDialog(parent), m_pCancel(std::make_shared<std::atomic_bool>(false))
{
    setObjectName(QStringLiteral("BusyDialog"));
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    m_pBar = new QProgressBar(this);
    m_pBar->setObjectName(QStringLiteral("progressBar"));
    m_pBar->setRange(0, 0);
    m_pBar->setTextVisible(false);
    layout->addWidget(m_pBar);
    m_pCancelButton = new QPushButton(tr("Cancel"), this);
    m_pCancelButton->setObjectName(QStringLiteral("cancelButton"));
    layout->addWidget(m_pCancelButton);
    connect(m_pCancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(&m_Watcher, &QFutureWatcherBase::finished, this, [this]() { done(QDialog::Accepted); });
}

BusyDialog::~BusyDialog()
{
    m_Watcher.disconnect(this);
    m_pCancel->store(true);
}

// After false the function may still be running until it reads the flag, so it must not hold
// references to the caller's locals.
bool BusyDialog::Run(std::function<void(const std::atomic_bool& cancel)> work)
{
    std::shared_ptr<std::atomic_bool> cancel = m_pCancel;
    // The lambda's own shared pointer keeps the flag alive if the dialog goes first.
    m_Watcher.setFuture(QtConcurrent::run([work, cancel]() { work(*cancel); }));
    const int code = Modal::Exec(this);
    if (code == QDialog::Accepted && m_Watcher.isFinished() && !cancel->load())
        return true;
    cancel->store(true);
    return false;
}
