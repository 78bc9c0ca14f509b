#pragma once
#include <QVector>

#include <algorithm>
#include <memory>
#include <vector>

// A growing array kept in blocks that never move: a block of BlockSize
// values once the first has grown to that size, so growth adds a block
// instead of copying all that is stored. The first block grows by doubling
// up to BlockSize, so a short series keeps little unused room.
template <typename T>
class CBlockArray
{
public:
    static constexpr int BlockShift = 16;
    static constexpr int BlockSize = 1 << BlockShift;
    static constexpr int BlockMask = BlockSize - 1;

    int size() const { return m_Size; }
    bool isEmpty() const { return m_Size == 0; }
    const T& at(int i) const { return m_Blocks[size_t(i >> BlockShift)][i & BlockMask]; }
    T& operator[](int i) { return m_Blocks[size_t(i >> BlockShift)][i & BlockMask]; }
    void clear()
    {
        m_Blocks.clear();
        m_Size = 0;
        m_FirstRoom = 0;
    }
    void append(const T& v)
    {
        if (m_Size >= Room())
            Grow();
        (*this)[m_Size++] = v;
    }
    // Appends n values, value(k) giving the k-th, a block's room at a time.
    template <typename F>
    void AppendMany(int n, F value)
    {
        for (int k = 0; k < n;) {
            if (m_Size >= Room())
                Grow();
            T* to = &(*this)[m_Size];
            const int run = std::min(n - k, Room() - m_Size);
            for (int j = 0; j < run; ++j)
                to[j] = value(k + j);
            m_Size += run;
            k += run;
        }
    }
    // The values from i on that lie in one block: a pointer and how many.
    const T* Run(int i, int* count) const
    {
        *count = std::min(m_Size, (i | BlockMask) + 1) - i;
        return &at(i);
    }

private:
    int Room() const
    {
        return m_Blocks.size() <= 1 ? m_FirstRoom : int(m_Blocks.size()) << BlockShift;
    }
    void Grow()
    {
        if (m_Blocks.empty() || m_FirstRoom < BlockSize) {
            const int room = std::min(BlockSize, std::max(64, m_FirstRoom * 2));
            std::unique_ptr<T[]> first(new T[size_t(room)]);
            if (!m_Blocks.empty())
                std::copy(m_Blocks[0].get(), m_Blocks[0].get() + m_Size, first.get());
            else
                m_Blocks.emplace_back();
            m_Blocks[0] = std::move(first);
            m_FirstRoom = room;
            return;
        }
        m_Blocks.emplace_back(new T[size_t(BlockSize)]);
    }

    std::vector<std::unique_ptr<T[]>> m_Blocks;
    int m_Size = 0;
    int m_FirstRoom = 0;
};

// The store's answer for a series' X: how many samples from the first have
// X = first + i * step (CDataBranch::FixedRateX); none by default.
struct CCurveXRun {
    int count = 0;
    double first = 0.0, step = 0.0;
};

// A window's copy of one series in single precision, extended as the series
// grows, with minima and maxima of the drawable values over blocks of 16,
// 256 and 4,096 samples, so the envelope of any pixel column is a handful
// of lookups however many samples it holds.
struct CCurveCache {
    static constexpr int Levels = 3;
    static constexpr int LevelShift = 4;  // each level's blocks are 16 of the one below
    // A block's least and greatest finite drawable value, side by side so
    // that one read of the memory brings both; +inf and -inf when none.
    struct Bounds {
        float min, max;
    };
    struct Level {
        CBlockArray<Bounds> bounds;
        CBlockArray<char> odd;  // the block holds a non-finite value
    };
    // X of sample i. While the store keeps the series' X as a run (first
    // plus the sample number times a step) the copy keeps no X list either.
    float X(int i) const { return linearX ? float(i == 0 ? x0 : x0 + double(i) * xStep) : x.at(i); }
    bool linearX = true;
    double x0 = 0.0, xStep = 0.0;
    CBlockArray<float> x;  // only once X is not a run
    CBlockArray<float> y;
    Level level[Levels];
    bool sorted = true;          // X values never decrease
    float lastX = 0.0f;
    float allMin = 0.0f, allMax = 0.0f;
    bool anyValue = false, anyOdd = false;

    static constexpr int BlockShift(int l) { return LevelShift * (l + 1); }

    void Clear();
    using XRun = CCurveXRun;
    // Appends samples and extends the blocks; `run` as the store told it
    // after the samples were read.
    void Append(const QVector<double>& xs, const QVector<double>& ys, const XRun& run = XRun());
    // Min and max of drawable values in [from, to); odd = a non-finite value.
    bool Range(int from, int to, float* lo, float* hi, bool* odd) const;
    int Count() const { return y.size(); }
};
