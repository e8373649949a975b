// Means, standard deviations, cross-products and correlations of M
// variables, the observations in memory, by provisional means.
#include <cmath>
#include <vector>

#include "attributes/statnum.h"

// Observation i of variable j is x[j * n + i]. rx is the full symmetric m by m matrix, r the
// packed triangle.
void CORMAT(int32_t n, int32_t m, int32_t /*io*/, const float* x, float* xbar, float* std, float* rx, float* r,
            float* b, float* d, float* t) {
  const int32_t np = m * (m + 1) / 2;
  std::vector<double> sumd(m, 0.0), mean(m, 0.0), cross(np, 0.0), sd(m, 0.0);
  const double fn = n;
  for (int32_t j = 0; j < m; ++j) {
    double s = 0.0;
    for (int32_t i = 0; i < n; ++i) s += x[j * n + i];
    mean[j] = n > 0 ? s / fn : 0.0;
    t[j] = static_cast<float>(mean[j]);
  }
  // This second pass sums products of deviations from the first mean, which lose less precision
  // than products of raw values.
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = 0; j < m; ++j) {
      double dj = x[j * n + i] - mean[j];
      d[j] = static_cast<float>(dj);
      sumd[j] += dj;
      for (int32_t k = 0; k <= j; ++k) cross[stats::packed(j + 1, k + 1)] += dj * (x[k * n + i] - mean[k]);
    }
  }
  for (int32_t j = 0; j < m; ++j) {
    // sumd would be zero in exact arithmetic; what remains is rounding error, taken out of the
    // mean here and of the products below.
    xbar[j] = static_cast<float>(mean[j] + (n > 0 ? sumd[j] / fn : 0.0));
    for (int32_t k = 0; k <= j; ++k)
      cross[stats::packed(j + 1, k + 1)] -= n > 0 ? sumd[j] * sumd[k] / fn : 0.0;
  }
  for (int32_t j = 0; j < m; ++j) sd[j] = std::sqrt(std::fabs(cross[stats::packed(j + 1, j + 1)]));
  for (int32_t j = 0; j < m; ++j) {
    for (int32_t k = j; k < m; ++k) {
      double c = cross[stats::packed(k + 1, j + 1)];
      rx[k * m + j] = rx[j * m + k] = static_cast<float>(c);
      double s = sd[j] * sd[k];
      // A constant variable gets correlation 0, even with itself, which avoids dividing by zero.
      r[stats::packed(k + 1, j + 1)] = s == 0.0 ? 0.0f : static_cast<float>(c / s);
    }
  }
  for (int32_t j = 0; j < m; ++j) {
    // sd is still the root of a sum of squares: 1, 2, 3 give 2, and sqrt(2 / 2) = 1.
    std[j] = static_cast<float>(sd[j] / std::sqrt(fn - 1.0));
    b[j] = rx[j * m + j];
  }
}
