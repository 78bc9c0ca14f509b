/*
 * Computes the magnitude spectrum of real samples in two ways, by FFTW and by summing the
 * transform directly. Both divide by the sample count, so a constant signal of 3 gives 3 in bin 0.
 * Both poll an optional cancel flag and return false once they see it set; the output is meant to
 * be used only after true.
 */
#include "Analysis/Spectrum.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace Spectrum {

namespace {

// FFTW's planner keeps global state; only fftw_execute may run on several
// threads at once.
std::mutex g_planner;

// Relaxed order is enough, as the flag guards no other data.
bool Cancelled(const std::atomic_bool* cancel)
{
    return cancel && cancel->load(std::memory_order_relaxed);
}

// Memory from fftw_malloc must go back through fftw_free, not delete.
struct FftwFree
{
    void operator()(void* p) const { fftw_free(p); }
};

}  // namespace

bool Magnitudes(const double* values, int n, std::vector<double>* out, const std::atomic_bool* cancel)
{
    out->clear();
    if (n <= 0)
        return !Cancelled(cancel);
    const size_t count = size_t(n);
    std::unique_ptr<double, FftwFree> in(static_cast<double*>(fftw_malloc(sizeof(double) * count)));
    // A real transform of n samples writes n / 2 + 1 complex values.
    std::unique_ptr<fftw_complex, FftwFree> spectrum(
        static_cast<fftw_complex*>(fftw_malloc(sizeof(fftw_complex) * (count / 2 + 1))));
    if (!in || !spectrum)
        return false;
    fftw_plan plan = nullptr;
    {
        // Estimated plans never touch the arrays, so the copy can follow.
        std::lock_guard<std::mutex> lock(g_planner);
        plan = fftw_plan_dft_r2c_1d(n, in.get(), spectrum.get(), FFTW_ESTIMATE);
    }
    if (!plan)
        return false;
    std::copy(values, values + n, in.get());
    // A running transform cannot be interrupted, so the flag is checked before and after it; the
    // plan is destroyed either way.
    if (!Cancelled(cancel))
        fftw_execute(plan);
    {
        std::lock_guard<std::mutex> lock(g_planner);
        fftw_destroy_plan(plan);
    }
    if (Cancelled(cancel))
        return false;
    const int bins = BinCount(n);
    out->resize(size_t(bins));
    const fftw_complex* s = spectrum.get();
    for (int k = 0; k < bins; ++k)
        (*out)[size_t(k)] = std::hypot(s[k][0], s[k][1]) / n;
    return true;
}

// Costs n steps per bin. A negative or too large bin count means all bins. After a cancel the
// remaining bins hold zeros.
bool DirectMagnitudes(const double* values, int n, std::vector<double>* out, int bins, const std::atomic_bool* cancel)
{
    out->clear();
    const int all = BinCount(n);
    if (bins < 0 || bins > all)
        bins = all;
    std::vector<double> cosines(size_t(std::max(n, 0))), sines(cosines.size());
    const double twoPi = 6.283185307179586;
    for (int j = 0; j < n; ++j) {
        cosines[size_t(j)] = std::cos(twoPi * j / n);
        sines[size_t(j)] = std::sin(twoPi * j / n);
    }
    out->resize(size_t(bins));
    for (int k = 0; k < bins; ++k) {
        if (Cancelled(cancel))
            return false;
        double re = 0.0;
        double im = 0.0;
        int t = 0;
        // t runs through (j * k) mod n without forming the product.
        for (int j = 0; j < n; ++j) {
            re += values[j] * cosines[size_t(t)];
            im -= values[j] * sines[size_t(t)];
            t += k;
            // Since k is below n, one subtraction is enough: n = 8 and k = 3 give 0, 3, 6, 1, 4.
            if (t >= n)
                t -= n;
        }
        (*out)[size_t(k)] = std::sqrt(re * re + im * im) / n;
    }
    return true;
}

}  // namespace Spectrum
