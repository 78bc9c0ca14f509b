#include "Gui/Notes/NotesWindow.h"

#include <QTextEdit>

cnoteswindow::cnoteswindow(CWorkspaceBase* workspace, Qt::WindowFlags flags)
    : CSciventaWindow(workspace, flags), m_pEditor(new QTextEdit(this))
{
    setWidget(m_pEditor);
}

void cnoteswindow::SetupWindow()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Notes"));
}

void cnoteswindow::SetText(const QString& richText) { m_pEditor->setHtml(richText); }
QString cnoteswindow::Text() const { return m_pEditor->toPlainText(); }
void cnoteswindow::Undo() { m_pEditor->undo(); }
void cnoteswindow::Redo() { m_pEditor->redo(); }
void cnoteswindow::Cut() { m_pEditor->cut(); }
void cnoteswindow::Copy() { m_pEditor->copy(); }
void cnoteswindow::Paste() { m_pEditor->paste(); }
