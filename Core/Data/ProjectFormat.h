#pragma once
#include "Core/Data/DataBranch.h"
#include "Core/Data/StoreLock.h"

#include <QtGlobal>

// Markers and repairs shared by the project reader, writer and importer.
namespace ProjectFormat {
constexpr qint16 ArrayStart = 1000;
constexpr qint16 ArrayValues = 1001;

// A series read from a file must keep X and Y of equal length: the longer
// list is cut to the shorter, so no reader indexes past either.
inline void TrimToShorter(CDataBranch* branch)
{
    CStoreLock x(branch->m_XValues.Mutex());
    CStoreLock y(branch->m_YValues.Mutex());
    QList<double>& xs = branch->m_XValues.LockedList();
    QList<double>& ys = branch->m_YValues.LockedList();
    const int n = qMin(xs.size(), ys.size());
    if (xs.size() > n)
        xs.erase(xs.begin() + n, xs.end());
    if (ys.size() > n)
        ys.erase(ys.begin() + n, ys.end());
}
}  // namespace ProjectFormat
