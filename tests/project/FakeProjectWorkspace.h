/*
 * Keeps windows as plain records and counts calls, so saving and loading a project can be tested
 * with no user interface. Saving a window puts out tagged fields and an end tag one above the
 * window's own tag; loading appends a record and fills it until that end tag turns up. Both treat
 * tags above VideoAnalysisWindow as bare, with no block.
 */
#pragma once
#include "Core/Data/DataManager.h"
#include "Core/Data/ProjectWorkspace.h"

#include <QDataStream>

// A workspace without widgets: windows are (tag, title) entries whose block
// is the geometry record plus the kind's end tag.
class CFakeProjectWorkspace : public IProjectWorkspace
{
public:
    struct Window {
        qint16 m_Tag = 0;
        QString m_Title;
        qint32 m_X = 0, m_Y = 0, m_W = 0, m_H = 0;
    };

    CDataManager* DataStore() override { return &m_Store; }
    QVector<qint16> WindowTags() override
    {
        QVector<qint16> tags;
        for (const Window& w : m_Windows)
            tags.append(w.m_Tag);
        return tags;
    }
    int SaveWindowBlock(int index, QDataStream& s) override
    {
        const Window& w = m_Windows.at(index);
        if (w.m_Tag > ProjectTag::VideoAnalysisWindow)
            return 0;
        // A nonzero m_SaveResult makes the save fail before a byte of the block is written; bare
        // tags have already returned 0 by then.
        if (m_SaveResult != 0)
            return m_SaveResult;
        s << qint16(1113) << qint16(1100) << w.m_Title << qint16(1101) << w.m_X << qint16(1102) << w.m_Y
          << qint16(1103) << w.m_W << qint16(1104) << w.m_H << qint16(1114) << qint16(w.m_Tag + 1);
        return 0;
    }
    void ResetWorkspace() override
    {
        ++m_Resets;
        m_Windows.clear();
        m_Store.Clear();
    }
    void CloseAllDataWindows() override { m_Windows.clear(); }
    int LoadWindowBlock(qint16 tag, QDataStream& s) override
    {
        Window w;
        w.m_Tag = tag;
        // The window joins the list before its block is read, so one cut short gives -4 yet stays
        // listed with the fields read so far.
        m_Windows.append(w);
        if (tag > ProjectTag::VideoAnalysisWindow)
            return 0;
        Window& n = m_Windows.last();
        qint16 t = 0;
        // Tags without a case, such as 1113 and 1114, are passed over as having no value.
        while (t != tag + 1) {
            if (s.atEnd())
                return -4;
            s >> t;
            switch (t) {
            case 1100: s >> n.m_Title; break;
            case 1101: s >> n.m_X; break;
            case 1102: s >> n.m_Y; break;
            case 1103: s >> n.m_W; break;
            case 1104: s >> n.m_H; break;
            default: break;
            }
        }
        return 0;
    }
    void NoteVideoAnalysisRun() override { ++m_VideoRuns; }
    void ShowImportedRun(const QList<int>& keys) override { m_ImportedPlots.append(keys); }
    void ShowImportedNote(const QString& text) override { m_Notes.append(text); }

    CDataManager m_Store;
    QList<Window> m_Windows;
    int m_Resets = 0;
    int m_VideoRuns = 0;
    int m_SaveResult = 0;
    QList<QList<int>> m_ImportedPlots;
    QStringList m_Notes;
};
