// Descriptive statistics tolerating missing values: means, deviations,
// skewness, excess kurtosis, and for every pair the correlation, its count
// and the two simple regressions.
#include <cmath>

#include "attributes/statnum.h"

// w[j] is the missing-value code of variable j. r and np are packed by pairs with k <= j; a, b and
// se are full matrices, where ij holds the regression of j on k and ji the reverse. ier keeps the
// code of the last failing pair: 1 for too few observations, 2 for no variation.
void DESSTA(int32_t n, int32_t m, const float* x, const float* w, float* xbar, float* std, float* skew, float* kurt,
            float* r, int32_t* np, float* a, float* b, float* se, int32_t& ier) {
  using stats::kUndefined;
  ier = 0;
  auto valid = [&](int32_t j, int32_t i) { return x[j * n + i] != w[j]; };
  for (int32_t j = 0; j < m; ++j) {
    double s = 0.0;
    int32_t c = 0;
    for (int32_t i = 0; i < n; ++i)
      if (valid(j, i)) s += x[j * n + i], ++c;
    // This mean uses every valid value of the variable, while a pair below uses only observations
    // valid in both.
    xbar[j] = c > 0 ? static_cast<float>(s / c) : 0.0f;
  }
  int32_t p = 0;
  for (int32_t j = 0; j < m; ++j) {
    for (int32_t k = 0; k <= j; ++k, ++p) {
      const int32_t ij = m * j + k, ji = m * k + j;  // 0-based full-matrix positions
      double cnt = 0, sx = 0, sy = 0, sdx = 0, sdy = 0, sdx2 = 0, sdy2 = 0, sdxy = 0, s3 = 0, s4 = 0;
      for (int32_t i = 0; i < n; ++i) {
        if (!valid(j, i) || !valid(k, i)) continue;
        double xv = x[k * n + i], yv = x[j * n + i];
        double dx = xv - xbar[k], dy = yv - xbar[j];
        cnt += 1;
        sx += xv, sy += yv, sdx += dx, sdy += dy;
        sdx2 += dx * dx, sdy2 += dy * dy, sdxy += dx * dy;
        if (k == j) s3 += dy * dy * dy, s4 += dy * dy * dy * dy;
      }
      const int32_t cn = static_cast<int32_t>(cnt);
      double rp = 0, sxx = 0, syy = 0;
      if (cn > 0) {
        // Corrects for that difference: the deviations of a pair need not sum to zero about the
        // overall means.
        rp = sdxy - sdx * sdy / cnt;
        np[p] = cn;
        sxx = sdx2 - sdx * sdx / cnt;
        syy = sdy2 - sdy * sdy / cnt;
      } else {
        np[p] = 0;
      }
      if (k == j) {
        if (cn <= 2) {
          ier = 1;
          r[p] = a[ij] = b[ij] = se[ij] = std[j] = skew[j] = kurt[j] = kUndefined;
          continue;
        }
        double ss = rp;
        // Set before the variation test, so a constant variable still has correlation 1 and slope
        // 1 with itself.
        r[p] = 1.0f, a[ij] = 0.0f, b[ij] = 1.0f, se[ij] = 0.0f;
        if (ss <= 1.0e-20) {
          ier = 2;
          std[j] = skew[j] = kurt[j] = kUndefined;
          continue;
        }
        // Moments divide by the count, the deviation by one less. For 1, 2, 3, ss is 2, so std is
        // 1, skewness 0 and kurtosis 0.667 / 0.444 - 3 = -1.5.
        double m2 = ss / cnt;
        skew[j] = static_cast<float>((s3 / cnt) / std::pow(m2, 1.5));
        kurt[j] = static_cast<float>((s4 / cnt) / (m2 * m2) - 3.0);
        std[j] = static_cast<float>(std::sqrt(ss / (cnt - 1)));
        continue;
      }
      if (cn <= 2 || sxx <= 1.0e-20 || syy <= 1.0e-20) {
        ier = cn <= 2 ? 1 : 2;
        r[p] = a[ij] = b[ij] = se[ij] = a[ji] = b[ji] = se[ji] = kUndefined;
        continue;
      }
      double xp = sx / cnt, yp = sy / cnt;
      double bij = rp / sxx, bji = rp / syy;
      b[ij] = static_cast<float>(bij);
      a[ij] = static_cast<float>(yp - bij * xp);
      b[ji] = static_cast<float>(bji);
      a[ji] = static_cast<float>(xp - bji * yp);
      double rr = rp / (std::sqrt(sxx) * std::sqrt(syy));
      r[p] = static_cast<float>(rr);
      // Residual variance; cnt is at least 3 here, so the divisor is never zero.
      double v = (syy - syy * rr * rr) / (cnt - 2);
      // Rounding can leave a tiny negative value on a perfect fit, which would make the root
      // undefined.
      if (std::fabs(v) < 1.0e-4) v = 0;
      se[ij] = static_cast<float>(std::sqrt(v / sxx));
      v = (sxx - sxx * rr * rr) / (cnt - 2);
      if (std::fabs(v) < 1.0e-4) v = 0;
      se[ji] = static_cast<float>(std::sqrt(v / syy));
    }
  }
}
