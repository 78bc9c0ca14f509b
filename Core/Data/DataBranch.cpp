#include "Core/Data/DataBranch.h"
#include "Core/Data/StoreLock.h"

#include <algorithm>

bool CDataBranch::AddSample(double x, double y)
{
    CStoreLock lockX(m_XValues.Mutex(), CStoreLock::SpinFirst);
    CStoreLock lockY(m_YValues.Mutex(), CStoreLock::SpinFirst);
    try {
        m_XValues.LockedList().append(x);
        m_YValues.LockedList().append(y);
    } catch (...) {
    }
    return true;
}

void CDataBranch::AddRepeatedSample(double x)
{
    CStoreLock lockX(m_XValues.Mutex());
    CStoreLock lockY(m_YValues.Mutex());
    try {
        QList<double>& ys = m_YValues.LockedList();
        m_XValues.LockedList().append(x);
        ys.append(ys.isEmpty() ? 0.0 : ys.last());
    } catch (...) {
    }
}

void CDataBranch::AddSamples(const double* x, const double* y, int count)
{
    if (!x || !y || count <= 0)
        return;
    CStoreLock lockX(m_XValues.Mutex());
    CStoreLock lockY(m_YValues.Mutex());
    try {
        m_XValues.LockedList().reserve(m_XValues.LockedList().size() + count);
        m_YValues.LockedList().reserve(m_YValues.LockedList().size() + count);
        for (int i = 0; i < count; ++i) {
            m_XValues.LockedList().append(x[i]);
            m_YValues.LockedList().append(y[i]);
        }
    } catch (...) {
    }
}

void CDataBranch::AddConvertedSamples(const double* x, const double* y, int count, double repeatMark)
{
    if (!x || !y || count <= 0)
        return;
    CStoreLock lockX(m_XValues.Mutex(), CStoreLock::SpinFirst);
    CStoreLock lockY(m_YValues.Mutex(), CStoreLock::SpinFirst);
    try {
        QList<double>& xs = m_XValues.LockedList();
        QList<double>& ys = m_YValues.LockedList();
        for (int i = 0; i < count; ++i) {
            xs.append(x[i]);
            ys.append(y[i] != repeatMark ? y[i] : ys.isEmpty() ? 0.0 : ys.last());
        }
    } catch (...) {
    }
}

void CDataBranch::Reserve(int count)
{
    CStoreLock lockX(m_XValues.Mutex());
    CStoreLock lockY(m_YValues.Mutex());
    try {
        m_XValues.LockedList().reserve(count);
        m_YValues.LockedList().reserve(count);
    } catch (...) {
    }
}

double CDataBranch::GetValue(int i) const
{
    return m_YValues.at(i);
}

double CDataBranch::GetTime(int i) const
{
    return m_XValues.at(i);
}

int CDataBranch::GetLastTime() const
{
    CStoreLock lock(m_XValues.Mutex());
    if (m_XValues.LockedList().isEmpty())
        return -1;
    return int(m_XValues.LockedList().last());
}

int CDataBranch::Count() const
{
    CStoreLock lockX(m_XValues.Mutex());
    CStoreLock lockY(m_YValues.Mutex());
    return std::min(m_XValues.LockedList().size(), m_YValues.LockedList().size());
}

int CDataBranch::CopyRange(int from, int count, QList<double>* x, QList<double>* y) const
{
    CStoreLock lockX(m_XValues.Mutex());
    CStoreLock lockY(m_YValues.Mutex());
    const int n = std::min(m_XValues.LockedList().size(), m_YValues.LockedList().size());
    if (from < 0)
        from = 0;
    if (from > n)
        from = n;
    if (count < 0 || count > n - from)
        count = n - from;
    // Lists of their own, never sharing the series' data with the writer.
    try {
        if (x)
            *x = DetachedMid(m_XValues.LockedList(), from, count);
        if (y)
            *y = DetachedMid(m_YValues.LockedList(), from, count);
    } catch (...) {
        return 0;
    }
    return count;
}
