#include "Core/Data/DataFolder.h"
#include "Core/Data/StoreLock.h"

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
    const int n = m_FrameMarks.size();
    if (n == 0)
        return 0;
    if (m_FrameCursor < 0 || m_FrameCursor >= n)
        m_FrameCursor = 0;
    for (int i = m_FrameCursor + 1; i < n; ++i) {
        if (m_FrameMarks.at(i).m_FrameKey <= frameKey) {
            m_FrameCursor = i;
            return m_FrameMarks.at(i).m_DataKey;
        }
    }
    if (frameKey > m_FrameMarks.last().m_FrameKey)
        return m_FrameMarks.last().m_DataKey;
    if (frameKey <= m_FrameMarks.first().m_FrameKey)
        return 0;
    return m_FrameMarks.at(m_FrameCursor).m_DataKey;
}

QString CDataFolder::GetIconPath() const
{
    if (m_VideoAnalysis)
        return QStringLiteral("://images/History/Video-Analysis-folder.png");
    if (!m_VideoFile.isEmpty() || !m_FrameMarks.isEmpty())
        return QStringLiteral("://images/History/Video-Sync-folder.png");
    return QStringLiteral("://images/History/folder_normal.png");
}
