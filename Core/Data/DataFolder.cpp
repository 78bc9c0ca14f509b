#include "Core/Data/DataFolder.h"
#include "Base/Lock.h"

void CDataFolder::AddKey(int key)
{
    m_Keys.append(key);
}

int CDataFolder::GetKeyCount() const
{
    return m_Keys.count();
}

bool CDataFolder::HasKey(int key) const
{
    return m_Keys.contains(key);
}

void CDataFolder::AddFrameMark(int frameKey, int dataKey)
{
    m_FrameMarks.append(FrameMark{frameKey, dataKey});
}

int CDataFolder::GetFrameForTime(int frameKey)
{
    // Marks are appended in frame order. A binary search answers seeks and
    // steps back as well as forward play: the time of the last mark at or
    // before the frame, 0 at or before the first mark.
    const int n = m_FrameMarks.size();
    if (n == 0 || frameKey <= m_FrameMarks.first().m_FrameKey)
        return 0;
    int lo = 0;
    int hi = n - 1;
    while (lo < hi) {
        const int mid = lo + (hi - lo + 1) / 2;
        if (m_FrameMarks.at(mid).m_FrameKey <= frameKey)
            lo = mid;
        else
            hi = mid - 1;
    }
    m_FrameCursor = lo;
    return m_FrameMarks.at(lo).m_DataKey;
}

QString CDataFolder::GetIconPath() const
{
    if (m_VideoAnalysis)
        return QStringLiteral("://images/History/Video-Analysis-folder.png");
    if (!m_VideoFile.isEmpty() || !m_FrameMarks.isEmpty())
        return QStringLiteral("://images/History/Video-Sync-folder.png");
    return QStringLiteral("://images/History/folder_normal.png");
}
