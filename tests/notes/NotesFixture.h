#pragma once
#include "Base/SciventaSignals.h"
#include "App/Window/WorkspaceBase.h"
#include "Gui/Notes/NotesWindow.h"

#include <QByteArray>
#include <QDataStream>
#include <QTextEdit>

// A workspace with a hub of its own, for notes windows without the shell.
class CNotesTestWorkspace : public CWorkspaceBase
{
public:
    CNotesTestWorkspace()
    {
        m_pSignals = &hub;
        resize(1000, 700);
    }
    // A notes window as the workspace opens one: added, set up, shown.
    cnoteswindow* Open()
    {
        auto* notes = new cnoteswindow(this);
        addSubWindow(notes);
        notes->SetupWindow();
        notes->show();
        return notes;
    }
    CSciventaSignals hub;
};

inline QTextEdit* EditorOf(cnoteswindow* notes) { return notes->findChild<QTextEdit*>(QStringLiteral("textEdit")); }

// Builds a notes block tag by tag, as a file may hold it.
class CNotesBlock
{
public:
    CNotesBlock() : m_Stream(&m_Bytes, QIODevice::WriteOnly) {}
    CNotesBlock& Tag(qint16 tag)
    {
        m_Stream << tag;
        return *this;
    }
    CNotesBlock& Geometry(const QString& title, int x, int y, int w, int h)
    {
        m_Stream << qint16(1113) << qint16(1100) << title << qint16(1101) << qint32(x) << qint16(1102) << qint32(y)
                 << qint16(1103) << qint32(w) << qint16(1104) << qint32(h) << qint16(1114);
        return *this;
    }
    CNotesBlock& String(qint16 tag, const QString& value)
    {
        m_Stream << tag << value;
        return *this;
    }
    CNotesBlock& Bool(qint16 tag, bool value)
    {
        m_Stream << tag << value;
        return *this;
    }
    CNotesBlock& Int(qint16 tag, qint32 value)
    {
        m_Stream << tag << value;
        return *this;
    }
    CNotesBlock& Color(qint16 tag, qint32 r, qint32 g, qint32 b)
    {
        m_Stream << tag << r << g << b;
        return *this;
    }
    CNotesBlock& End() { return Tag(1110); }
    const QByteArray& Bytes() const { return m_Bytes; }

private:
    QByteArray m_Bytes;
    QDataStream m_Stream;
};

// Reads a block into a window; the window's result.
inline int LoadBlock(cnoteswindow* notes, const QByteArray& bytes)
{
    QDataStream in(bytes);
    return notes->LoadFromStream(in);
}

inline QByteArray SaveBlock(cnoteswindow* notes)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    notes->SaveToStream(out);
    return bytes;
}
