#pragma once
#include "Core/Data/DataBranch.h"
#include "Base/Lock.h"

#include <QString>
#include <QtGlobal>

// Markers and repairs shared by the project reader, writer and importer.
namespace ProjectFormat {
constexpr qint16 ArrayStart = 1000;
constexpr qint16 ArrayValues = 1001;

// A series read from a file must keep X and Y of equal length: the longer
// list is cut to the shorter, so no reader indexes past either.
inline void TrimToShorter(CDataBranch* branch)
{
    CLock x(branch->m_XValues.Mutex());
    CLock y(branch->m_YValues.Mutex());
    // Counted and cut as they are kept: an X run stays a run.
    const int n = qMin(branch->m_XValues.LockedCount(), branch->m_YValues.LockedCount());
    branch->m_XValues.LockedTruncate(n);
    branch->m_YValues.LockedTruncate(n);
}

// The file-name part of a run's video file, which is what a project keeps:
// the reader finds the video beside the project, so a folder written into
// the file would only carry one machine's paths to another. Both
// separators end a folder part, whichever platform wrote the name. A null
// name (no video) stays null, an empty one empty.
inline QString VideoFileName(const QString& path)
{
    if (path.isEmpty())
        return path;
    const int cut = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}
}  // namespace ProjectFormat
