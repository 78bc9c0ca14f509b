#include "Core/Data/DataBranch.h"
#include "Core/Data/StoreLock.h"

#include <algorithm>

bool CDataBranch::AddSample(double x, double y)
{
    CStoreLock lockX(&m_XValues.m_Mutex, CStoreLock::SpinFirst);
    CStoreLock lockY(&m_YValues.m_Mutex, CStoreLock::SpinFirst);
    try {
        m_XValues.m_List.append(x);
        m_YValues.m_List.append(y);
    } catch (...) {
    }
    return true;
}

void CDataBranch::AddRepeatedSample(double x)
{
    CStoreLock lockX(&m_XValues.m_Mutex);
    CStoreLock lockY(&m_YValues.m_Mutex);
    try {
        QList<double>& ys = m_YValues.m_List;
        m_XValues.m_List.append(x);
        ys.append(ys.isEmpty() ? 0.0 : ys.last());
    } catch (...) {
    }
}

void CDataBranch::AddSamples(const double* x, const double* y, int count)
{
    if (!x || !y || count <= 0)
        return;
    CStoreLock lockX(&m_XValues.m_Mutex);
    CStoreLock lockY(&m_YValues.m_Mutex);
    try {
        m_XValues.m_List.reserve(m_XValues.m_List.size() + count);
        m_YValues.m_List.reserve(m_YValues.m_List.size() + count);
        for (int i = 0; i < count; ++i) {
            m_XValues.m_List.append(x[i]);
            m_YValues.m_List.append(y[i]);
        }
    } catch (...) {
    }
}

void CDataBranch::AddConvertedSamples(const double* x, const double* y, int count, double repeatMark)
{
    if (!x || !y || count <= 0)
        return;
    CStoreLock lockX(&m_XValues.m_Mutex, CStoreLock::SpinFirst);
    CStoreLock lockY(&m_YValues.m_Mutex, CStoreLock::SpinFirst);
    try {
        QList<double>& xs = m_XValues.m_List;
        QList<double>& ys = m_YValues.m_List;
        for (int i = 0; i < count; ++i) {
            xs.append(x[i]);
            ys.append(y[i] != repeatMark ? y[i] : ys.isEmpty() ? 0.0 : ys.last());
        }
    } catch (...) {
    }
}

void CDataBranch::Reserve(int count)
{
    CStoreLock lockX(&m_XValues.m_Mutex);
    CStoreLock lockY(&m_YValues.m_Mutex);
    try {
        m_XValues.m_List.reserve(count);
        m_YValues.m_List.reserve(count);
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
    CStoreLock lock(&m_XValues.m_Mutex);
    if (m_XValues.m_List.isEmpty())
        return -1;
    return int(m_XValues.m_List.last());
}

int CDataBranch::Count() const
{
    CStoreLock lockX(&m_XValues.m_Mutex);
    CStoreLock lockY(&m_YValues.m_Mutex);
    return std::min(m_XValues.m_List.size(), m_YValues.m_List.size());
}

namespace {
void AppendSlice(const QList<double>& from, int first, int n, QVector<double>* out)
{
    const int old = out->size();
    out->resize(old + n);
    std::copy(from.cbegin() + first, from.cbegin() + first + n, out->begin() + old);
}

void AppendSlice(const QList<double>& from, int first, int n, QList<double>* out)
{
    out->reserve(out->size() + n);
    for (auto it = from.cbegin() + first, end = it + n; it != end; ++it)
        out->append(*it);
}

void Truncate(QVector<double>* out, int size)
{
    if (out && out->size() > size)
        out->resize(size);
}

void Truncate(QList<double>* out, int size)
{
    if (out && out->size() > size)
        out->erase(out->begin() + size, out->end());
}

// One chunk of a range read under one X and one Y lock: both outputs grow
// by the same number of samples or, when memory runs out, not at all.
template <typename Out>
int CopyChunk(const CDataBranch& b, int from, int count, Out* x, Out* y, int* total)
{
    CStoreLock lockX(&b.m_XValues.m_Mutex);
    CStoreLock lockY(&b.m_YValues.m_Mutex);
    const int n = std::min(b.m_XValues.m_List.size(), b.m_YValues.m_List.size());
    if (total)
        *total = n;
    from = std::clamp(from, 0, n);
    if (count < 0 || count > n - from)
        count = n - from;
    count = std::min(count, int(CDataBranch::ChunkSamples));
    if (count <= 0)
        return 0;
    const int oldX = x ? x->size() : 0;
    const int oldY = y ? y->size() : 0;
    try {
        if (x)
            AppendSlice(b.m_XValues.m_List, from, count, x);
        if (y)
            AppendSlice(b.m_YValues.m_List, from, count, y);
    } catch (...) {
        Truncate(x, oldX);
        Truncate(y, oldY);
        return 0;
    }
    return count;
}
}  // namespace

int CDataBranch::AppendChunk(int from, int count, QVector<double>* x, QVector<double>* y, int* total) const
{
    return CopyChunk(*this, from, count, x, y, total);
}

int CDataBranch::CopyRange(int from, int count, QList<double>* x, QList<double>* y) const
{
    // Lists of their own, never sharing the series' data with the writer.
    if (x)
        x->clear();
    if (y)
        y->clear();
    const int n = Count();
    from = std::clamp(from, 0, n);
    if (count < 0 || count > n - from)
        count = n - from;
    try {
        if (x)
            x->reserve(count);
        if (y)
            y->reserve(count);
    } catch (...) {
        return 0;
    }
    int done = 0;
    while (done < count) {
        const int step = CopyChunk(*this, from + done, count - done, x, y, nullptr);
        if (step <= 0)
            break;
        done += step;
    }
    return done;
}
