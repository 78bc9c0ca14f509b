#pragma once
#include <atomic>
#include <vector>

// Amplitude spectrum of a real sequence: |X(k)| / n for the bins
// k = 0 .. (n - 1) / 2, X(k) = sum of values[j] * e^(-2 pi i j k / n).
namespace Spectrum {

// Number of bins of a sequence of n values.
inline int BinCount(int n) { return n > 0 ? (n - 1) / 2 + 1 : 0; }

// By a fast Fourier transform (FFTW), any n, any thread. False when
// `cancel` was set before the result was complete; out is then undefined.
bool Magnitudes(const double* values, int n, std::vector<double>* out, const std::atomic_bool* cancel = nullptr);

// By the direct sum, n multiply-adds per bin, kept to check the fast one
// against. `bins` below the full count computes only the first bins.
bool DirectMagnitudes(const double* values, int n, std::vector<double>* out, int bins = -1,
                      const std::atomic_bool* cancel = nullptr);

}  // namespace Spectrum
