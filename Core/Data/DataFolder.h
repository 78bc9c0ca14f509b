#pragma once
#include "Base/ShellExport.h"
#include "Base/LockedList.h"

#include <QList>
#include <QString>

// A recorded video frame tied to the data: the frame number and the run's
// largest truncated last X when the frame was grabbed.
struct FrameMark {
    qint32 m_FrameKey = 0;
    qint32 m_DataKey = 0;
};

// One experiment run: the keys of its series in creation order, its name and
// id, and what ties it to a video.
class CDataFolder
{
public:
    CDataFolder() = default;
    CDataFolder(const CDataFolder&) = delete;
    CDataFolder& operator=(const CDataFolder&) = delete;

    SV_SHELL_EXPORT void AddKey(int key);
    int GetKeyCount() const;
    bool HasKey(int key) const;
    void ResetFrameCursor() { m_FrameCursor = 0; }
    void ClearFrameMarks() { m_FrameMarks.clear(); }
    SV_SHELL_EXPORT void AddFrameMark(int frameKey, int dataKey);
    // The data key of the last mark at or before the frame (0 at or before
    // the first mark); the cursor is left on that mark.
    SV_SHELL_EXPORT int GetFrameForTime(int frameKey);
    QString GetIconPath() const;

    qint32 m_FrameCursor = 0;
    CLockedList<int> m_Keys;
    QList<FrameMark> m_FrameMarks;
    QString m_Name;
    qint32 m_Id = 0;
    bool m_VideoAnalysis = false;
    QString m_VideoFile;
};
