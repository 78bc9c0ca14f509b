#pragma once
#include <vector>

// General linear least squares by the normal equations, solved by
// Gauss-Jordan elimination with full pivoting, all in double precision.
namespace LeastSquares {

// Fills p[0..m-1] with the basis functions at x.
using Basis = void (*)(double x, double* p, int m);

// Solves the m x m system a * x = b in place: a is row-major and is
// destroyed, b receives the solution. False for a singular matrix.
bool GaussJordan(std::vector<double>& a, std::vector<double>& b, int m);

// Coefficients of sum c[k] * basis_k(x) closest to y in the least-squares
// sense, each point weighted by 1 / sigma^2 (sigma null: all 1). False when
// the normal equations are singular or the solution is not finite.
bool Fit(const double* x, const double* y, const double* sigma, int n, int m, Basis basis, double* coefficients);

}  // namespace LeastSquares
