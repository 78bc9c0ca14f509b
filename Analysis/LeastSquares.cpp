#include "Analysis/LeastSquares.h"

#include <cmath>
#include <utility>

namespace LeastSquares {

bool GaussJordan(std::vector<double>& a, std::vector<double>& b, int m)
{
    if (m <= 0 || int(a.size()) < m * m || int(b.size()) < m)
        return false;
    auto A = [&](int r, int c) -> double& { return a[size_t(r) * size_t(m) + size_t(c)]; };
    double largest = 0.0;
    for (int i = 0; i < m * m; ++i)
        largest = std::max(largest, std::fabs(a[size_t(i)]));
    if (!(largest > 0.0) || !std::isfinite(largest))
        return false;
    // A pivot this small next to the matrix' entries means the system has no
    // unique solution; the rounding of a singular matrix is not taken for data.
    const double tiny = largest * 1e-15;
    std::vector<int> pivoted(size_t(m), 0);
    for (int step = 0; step < m; ++step) {
        double best = -1.0;
        int row = -1, col = -1;
        for (int r = 0; r < m; ++r) {
            if (pivoted[size_t(r)])
                continue;
            for (int c = 0; c < m; ++c) {
                if (pivoted[size_t(c)])
                    continue;
                if (std::fabs(A(r, c)) > best) {
                    best = std::fabs(A(r, c));
                    row = r;
                    col = c;
                }
            }
        }
        if (row < 0 || !(best > tiny))
            return false;
        pivoted[size_t(col)] = 1;
        // The pivot goes onto the diagonal; the column swap is undone at the end.
        if (row != col) {
            for (int c = 0; c < m; ++c)
                std::swap(A(row, c), A(col, c));
            std::swap(b[size_t(row)], b[size_t(col)]);
        }
        const double inverse = 1.0 / A(col, col);
        A(col, col) = 1.0;
        for (int c = 0; c < m; ++c)
            A(col, c) *= inverse;
        b[size_t(col)] *= inverse;
        for (int r = 0; r < m; ++r) {
            if (r == col)
                continue;
            const double factor = A(r, col);
            if (factor == 0.0)
                continue;
            A(r, col) = 0.0;
            for (int c = 0; c < m; ++c)
                A(r, c) -= A(col, c) * factor;
            b[size_t(r)] -= b[size_t(col)] * factor;
        }
    }
    // b is the solution already; the inverse left in a would need the column
    // swaps undone, which nothing here uses.
    for (int i = 0; i < m; ++i)
        if (!std::isfinite(b[size_t(i)]))
            return false;
    return true;
}

bool Fit(const double* x, const double* y, const double* sigma, int n, int m, Basis basis, double* coefficients)
{
    if (!x || !y || !basis || !coefficients || m <= 0 || n < m)
        return false;
    std::vector<double> normal(size_t(m) * size_t(m), 0.0), right(size_t(m), 0.0), p(static_cast<size_t>(m));
    for (int i = 0; i < n; ++i) {
        basis(x[i], p.data(), m);
        const double weight = sigma ? 1.0 / (sigma[i] * sigma[i]) : 1.0;
        for (int k = 0; k < m; ++k) {
            const double wk = p[size_t(k)] * weight;
            for (int l = 0; l <= k; ++l)
                normal[size_t(k) * size_t(m) + size_t(l)] += wk * p[size_t(l)];
            right[size_t(k)] += y[i] * wk;
        }
    }
    for (int k = 0; k < m; ++k)
        for (int l = k + 1; l < m; ++l)
            normal[size_t(k) * size_t(m) + size_t(l)] = normal[size_t(l) * size_t(m) + size_t(k)];
    if (!GaussJordan(normal, right, m))
        return false;
    for (int k = 0; k < m; ++k)
        coefficients[k] = right[size_t(k)];
    return true;
}

}  // namespace LeastSquares
