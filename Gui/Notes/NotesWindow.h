#pragma once
#include "App/Window/SciventaWindow.h"

class CWorkspaceBase;

class QTextEdit;

// TODO(stand-in): the notes window as a plain rich-text editor; its tool bar
// and its block in the project file come with its own issue.
class cnoteswindow : public CSciventaWindow
{
    Q_OBJECT
public:
    cnoteswindow(CWorkspaceBase* workspace, Qt::WindowFlags flags = Qt::WindowFlags());
    void SetupWindow() override;

    void SetText(const QString& richText);
    QString Text() const;
    void Undo();
    void Redo();
    void Cut();
    void Copy();
    void Paste();

private:
    QTextEdit* m_pEditor;
};
