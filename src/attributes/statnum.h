// Statistics numerics: correlation matrices, descriptive statistics with
// missing values, polynomial powers, correlation selection, matrix inversion
// and multiple regression. 32-bit reals in and out (sums are kept in double);
// arrays are 1-based in their documentation and 0-based here:
// data X(i, j) of N observations is X[(j-1)*N + i-1]; a square matrix A(r, c)
// of order M is A[(c-1)*M + r-1]; a packed symmetric matrix holds (j, k),
// k <= j, at j*(j-1)/2 + k - 1.
#pragma once

#include <cstdint>

namespace stats {

// The marker of an undefined result of DESSTA.
inline constexpr float kUndefined = 1.0e31f;

// Packed index (0-based) of (j, k), 1-based, either order.
inline int32_t packed(int32_t j, int32_t k) {
  if (k > j) {
    int32_t t = j;
    j = k;
    k = t;
  }
  return j * (j - 1) / 2 + k - 1;
}

}  // namespace stats

// Means XBAR, standard deviations STD, corrected cross-products RX (M x M),
// correlations R (packed; 0 for a variable without spread) and the diagonal
// of RX in B. D and T are work arrays of M. Only the in-memory mode (IO not 0)
// is built.
void CORMAT(int32_t n, int32_t m, int32_t io, const float* x, float* xbar, float* std, float* rx, float* r,
            float* b, float* d, float* t);

// Statistics of M variables with missing-value markers W; IER 1 when a
// variable or pair has 2 valid values or fewer, 2 when one has no spread.
void DESSTA(int32_t n, int32_t m, const float* x, const float* w, float* xbar, float* std, float* skew, float* kurt,
            float* r, int32_t* np, float* a, float* b, float* se, int32_t& ier);

// Fills columns 2..M of X (N x (M+1)) with the powers of column 1; means,
// deviations, packed correlations D and sums of squares of the M + 1
// variables. False when a variable has no spread: D is then not usable.
bool POLDAT(int32_t n, int32_t m, float* x, float* xbar, float* std, float* d, float* sumsq);

// Intercorrelations RX (K x K) and correlations RY with NDEP of the K
// variables ISAVE(1..K) out of the packed R of M variables; ISAVE(K+1) = NDEP.
void SELCOR(int32_t m, const float* r, int32_t ndep, int32_t k, int32_t* isave, float* rx, float* ry);

// Inverts A (N x N) in place by Gauss-Jordan elimination with complete
// pivoting; D the determinant, 0 for a singular matrix (A is then partly
// transformed). L and M are work arrays of N.
void MATINV(float* a, int32_t n, float& d, int32_t* l, int32_t* m);

// Multiple regression of ISAVE(K+1) on ISAVE(1..K) from the inverted
// intercorrelations RX and the correlations RY: coefficients B, their
// standard deviations SB, t-values T and ANS(10): intercept, multiple
// correlation, standard error of estimate, SSAR, K, SSAR/K, SSDR, N-K-1,
// SSDR/(N-K-1), F.
void MULREG(int32_t n, int32_t k, const float* xbar, const float* std, const float* d, const float* rx,
            const float* ry, const int32_t* isave, float* b, float* sb, float* t, float* ans);
