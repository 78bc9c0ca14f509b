#pragma once
#include <QVector>

// A window's copy of one series in single precision, extended as the series
// grows, with minima and maxima of the drawable values over blocks of 16,
// 256 and 4,096 samples, so the envelope of any pixel column is a handful
// of lookups however many samples it holds.
struct CCurveCache {
    static constexpr int Levels = 3;
    static constexpr int LevelShift = 4;  // each level's blocks are 16 of the one below
    struct Level {
        QVector<float> min;  // finite drawable values only; max < min when none
        QVector<float> max;
        QVector<char> odd;   // the block holds a non-finite value
    };
    // X of sample i. A series whose X is its first X plus the sample number
    // (a logger's sample numbers) keeps no X list at all.
    float X(int i) const { return linearX ? float(x0 + i) : x.at(i); }
    bool linearX = true;
    double x0 = 0.0;
    QVector<float> x;  // only once X is not linear
    QVector<float> y;
    Level level[Levels];
    bool sorted = true;          // X values never decrease
    float lastX = 0.0f;
    float allMin = 0.0f, allMax = 0.0f;
    bool anyValue = false, anyOdd = false;

    static constexpr int BlockShift(int l) { return LevelShift * (l + 1); }

    void Clear();
    // Appends samples and extends the blocks.
    void Append(const QVector<double>& xs, const QVector<double>& ys);
    // Min and max of drawable values in [from, to); odd = a non-finite value.
    bool Range(int from, int to, float* lo, float* hi, bool* odd) const;
    int Count() const { return y.size(); }
};
