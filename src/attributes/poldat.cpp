// The powers of an independent variable for polynomial regression, with
// the means, deviations, correlations and sums of squares of all columns.
#include <cmath>
#include <vector>

#include "attributes/statnum.h"

bool POLDAT(int32_t n, int32_t m, float* x, float* xbar, float* std, float* d, float* sumsq) {
  for (int32_t c = 1; c < m; ++c)
    for (int32_t i = 0; i < n; ++i) x[c * n + i] = x[(c - 1) * n + i] * x[i];
  const int32_t nv = m + 1;
  std::vector<double> mean(nv), dev(nv, 0.0), cross(nv * (nv + 1) / 2, 0.0), sd(nv);
  for (int32_t c = 0; c < nv; ++c) {
    double s = 0.0;
    for (int32_t i = 0; i < n; ++i) s += x[c * n + i];
    mean[c] = s / n;
    xbar[c] = static_cast<float>(mean[c]);
  }
  for (int32_t i = 0; i < n; ++i)
    for (int32_t c1 = 0; c1 < nv; ++c1) {
      double d1 = x[c1 * n + i] - xbar[c1];
      dev[c1] += d1;
      for (int32_t c2 = 0; c2 <= c1; ++c2) cross[stats::packed(c1 + 1, c2 + 1)] += d1 * (x[c2 * n + i] - xbar[c2]);
    }
  for (int32_t c1 = 0; c1 < nv; ++c1)
    for (int32_t c2 = 0; c2 <= c1; ++c2) cross[stats::packed(c1 + 1, c2 + 1)] -= dev[c1] * dev[c2] / n;
  bool spread = true;
  for (int32_t c = 0; c < nv; ++c) {
    double ss = cross[stats::packed(c + 1, c + 1)];
    sumsq[c] = static_cast<float>(ss);
    sd[c] = std::sqrt(std::fabs(ss));
    // A column whose spread is lost in 32-bit rounding counts as none.
    if (sd[c] <= 1.0e-6 * std::fabs(mean[c]) * std::sqrt(static_cast<double>(n))) spread = false;
  }
  for (int32_t c1 = 0; c1 < nv; ++c1)
    for (int32_t c2 = 0; c2 <= c1; ++c2) {
      double s = sd[c1] * sd[c2];
      d[stats::packed(c1 + 1, c2 + 1)] = s == 0.0 ? 0.0f : static_cast<float>(cross[stats::packed(c1 + 1, c2 + 1)] / s);
    }
  for (int32_t c = 0; c < nv; ++c) std[c] = static_cast<float>(sd[c] / std::sqrt(n - 1.0));
  return spread;
}
