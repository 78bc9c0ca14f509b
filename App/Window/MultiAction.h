#pragma once
#include "Base/ShellExport.h"
#include <QAction>
#include <QIcon>

class QWidget;

// An action with an id naming its command and four images (normal, rollover,
// pressed, disabled). It swaps the image it shows by watching the mouse
// events of the tool button that displays it.
class MultiAction : public QAction
{
    Q_OBJECT
public:
    explicit MultiAction(QObject* parent);
    MultiAction(const QString& text, QObject* parent);
    SV_SHELL_EXPORT MultiAction(const QIcon& icon, const QString& text, QObject* parent);
    ~MultiAction() override;

    void SetId(int id) { m_nId = id; }
    int GetId() const { return m_nId; }
    void SetNormalIcon(const QIcon& icon) { m_NormalIcon = icon; }
    void SetRolloverIcon(const QIcon& icon) { m_RolloverIcon = icon; }
    void SetPressedIcon(const QIcon& icon) { m_PressedIcon = icon; }
    void SetDisabledIcon(const QIcon& icon) { m_DisabledIcon = icon; }
    void SetFilterWidget(QWidget* widget) { m_pFilterWidget = widget; }

    void Enable();
    void Disable();
    void SetActive(bool active);
    SV_SHELL_EXPORT void ShowNormalIcon();

    bool eventFilter(QObject* watched, QEvent* event) override;

    QIcon m_PressedIcon;
    QIcon m_DisabledIcon;
    QIcon m_RolloverIcon;
    QIcon m_NormalIcon;
    QWidget* m_pFilterWidget = nullptr;
    int m_nId = 0;
};
