#include "Gui/Setup/MinimalSetupWindow.h"

#include "Gui/Setup/SetupWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CMinimalSetupWindow::CMinimalSetupWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags)
    : CSciventaWindow(workspace, flags)
{
    auto* form = new QWidget(this);
    auto* layout = new QVBoxLayout(form);
    m_pRateLabel = new QLabel(tr("&Rate"), form);
    m_pDurationLabel = new QLabel(tr("&Duration"), form);
    m_pFullSetupButton = new QPushButton(tr("Full Setup >>"), form);
    m_pRateLabel->setObjectName(QStringLiteral("RateLabel"));
    m_pDurationLabel->setObjectName(QStringLiteral("DurationLabel"));
    m_pFullSetupButton->setObjectName(QStringLiteral("FullSetupButton"));
    layout->addWidget(m_pRateLabel);
    layout->addWidget(m_pDurationLabel);
    layout->addStretch();
    layout->addWidget(m_pFullSetupButton);
    setWidget(form);
    setWindowTitle(tr("Current Setup Summary"));
    resize(370, 238);
    connect(m_pFullSetupButton, SIGNAL(pressed()), this, SLOT(onFullSetupButton()));
}

void CMinimalSetupWindow::SetupWindow() { CSciventaWindow::SetupWindow(); }

void CMinimalSetupWindow::onFullSetupButton()
{
    if (m_pSetupWindow)
        m_pSetupWindow->SetMode(1);
}

void CMinimalSetupWindow::closeEvent(QCloseEvent* event)
{
    if (m_pSetupWindow)
        m_pSetupWindow->m_bSnapshot = false;
    event->accept();
    hide();
}
