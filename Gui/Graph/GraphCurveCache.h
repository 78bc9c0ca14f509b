#pragma once
#include <QVector>

// A window's copy of one series in single precision, extended as the series
// grows, with per-block minima and maxima of the drawable values so a frame
// reads the columns it draws rather than every sample.
struct CCurveCache {
    static constexpr int BlockSize = 256;
    QVector<float> x;
    QVector<float> y;
    QVector<float> blockMin;     // finite drawable values only
    QVector<float> blockMax;
    QVector<char> blockOdd;      // block holds a non-finite value
    bool sorted = true;          // X values never decrease
    float allMin = 0.0f, allMax = 0.0f;
    bool anyValue = false, anyOdd = false;

    void Clear();
    // Appends samples and extends the blocks.
    void Append(const QVector<double>& xs, const QVector<double>& ys);
    // Min and max of drawable values in [from, to); odd = a non-finite value.
    bool Range(int from, int to, float* lo, float* hi, bool* odd) const;
    int Count() const { return y.size(); }
};
