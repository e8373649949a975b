// Inverts a square matrix in place by Gauss-Jordan elimination with
// complete pivoting; the determinant comes with it.
#include <cmath>
#include <utility>
#include <vector>

#include "attributes/statnum.h"

// Works on a double copy and writes the result back to af, taking one pivot per pass and recording
// in l and m the row and column it came from. After the last pass the swaps are undone in reverse
// order. A zero pivot ends the work early with d = 0 and af only partly reduced, so callers must
// test d first.
void MATINV(float* af, int32_t n, float& d, int32_t* l, int32_t* m) {
  // 1-based column-major access to a double copy.
  std::vector<double> a(af, af + static_cast<size_t>(n) * n);
  auto A = [&](int32_t i, int32_t j) -> double& { return a[(j - 1) * n + (i - 1)]; };
  auto back = [&] {
    for (size_t i = 0; i < a.size(); ++i) af[i] = static_cast<float>(a[i]);
  };
  double det = 1.0;
  for (int32_t k = 1; k <= n; ++k) {
    l[k - 1] = k, m[k - 1] = k;
    double big = A(k, k);
    for (int32_t j = k; j <= n; ++j)
      for (int32_t i = k; i <= n; ++i)
        if (std::fabs(big) < std::fabs(A(i, j))) big = A(i, j), l[k - 1] = i, m[k - 1] = j;
    int32_t jr = l[k - 1];
    if (jr > k)
      for (int32_t i = 1; i <= n; ++i) {
        // Negating one of the two rows cancels the sign change of the swap, so det stays the plain
        // product of the pivots: rows (0 1) and (1 0) give pivots 1 and -1, det -1.
        double hold = -A(k, i);
        A(k, i) = A(jr, i);
        A(jr, i) = hold;
      }
    int32_t ic = m[k - 1];
    if (ic > k)
      for (int32_t j = 1; j <= n; ++j) {
        double hold = -A(j, k);
        A(j, k) = A(j, ic);
        A(j, ic) = hold;
      }
    if (big == 0.0) {
      d = 0.0f;
      back();
      return;
    }
    for (int32_t i = 1; i <= n; ++i)
      if (i != k) A(i, k) /= -big;
    for (int32_t i = 1; i <= n; ++i) {
      if (i == k) continue;
      double hold = A(i, k);
      for (int32_t j = 1; j <= n; ++j)
        if (j != k) A(i, j) += hold * A(k, j);
    }
    for (int32_t j = 1; j <= n; ++j)
      if (j != k) A(k, j) /= big;
    det *= big;
    A(k, k) = 1.0 / big;
  }
  // Row swaps are undone on columns and column swaps on rows, since inversion exchanges the two.
  for (int32_t k = n - 1; k >= 1; --k) {
    int32_t i = l[k - 1];
    if (i > k)
      for (int32_t j = 1; j <= n; ++j) {
        double hold = A(j, k);
        A(j, k) = -A(j, i);
        A(j, i) = hold;
      }
    int32_t j = m[k - 1];
    if (j > k)
      for (int32_t c = 1; c <= n; ++c) {
        double hold = A(k, c);
        A(k, c) = -A(j, c);
        A(j, c) = hold;
      }
  }
  d = static_cast<float>(det);
  back();
}
