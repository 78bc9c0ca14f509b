/*
 * Swaps an action's visible icon among four stored ones, by enabled state and by mouse events on
 * its button. Storing a picture does not change what is shown until the next swap. The filter
 * widget is only remembered here, so the action must also be installed on it as an event filter.
 */
#include "App/Window/MultiAction.h"

#include <QEvent>
#include <QWidget>

MultiAction::MultiAction(QObject* parent) : QAction(parent) {}

MultiAction::MultiAction(const QString& text, QObject* parent) : QAction(text, parent) {}

MultiAction::MultiAction(const QIcon& icon, const QString& text, QObject* parent)
    : QAction(icon, text, parent), m_PressedIcon(icon), m_DisabledIcon(icon), m_RolloverIcon(icon),
      m_NormalIcon(icon)
{
}

MultiAction::~MultiAction() = default;

void MultiAction::Enable()
{
    setEnabled(true);
    setIcon(m_NormalIcon);
}

void MultiAction::Disable()
{
    setEnabled(false);
    setIcon(m_DisabledIcon);
}

void MultiAction::SetActive(bool active)
{
    if (active)
        Enable();
    else
        Disable();
}

void MultiAction::ShowNormalIcon() { setIcon(m_NormalIcon); }

bool MultiAction::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_pFilterWidget || watched != m_pFilterWidget)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::Leave:
        // The filter runs before the button handles the press, so isChecked still tells the state
        // before this click.
        if (isEnabled())
            setIcon(isCheckable() && isChecked() ? m_PressedIcon : m_NormalIcon);
        break;
    case QEvent::MouseButtonRelease:
        if (isEnabled())
            setIcon(m_RolloverIcon);
        break;
    case QEvent::Enter:
        if (isEnabled())
            setIcon(m_RolloverIcon);
        m_pFilterWidget->setCursor(Qt::ArrowCursor);
        break;
    default:
        break;
    }
    // False lets the button handle the event as usual.
    return false;
}
