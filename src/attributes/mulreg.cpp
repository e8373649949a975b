// Multiple regression from the inverted intercorrelations of the chosen
// independent variables.
#include <cmath>
#include <vector>

#include "attributes/statnum.h"

// Multiplies the inverted matrix rx by ry to get standardised weights, scales each by a ratio of
// standard deviations to get b, and takes the intercept from the means. isave holds column numbers
// from 1 with the dependent variable last, as SELCOR leaves it. n must exceed k + 1, or the
// residual degrees of freedom fn reach 0.
void MULREG(int32_t n, int32_t k, const float* xbar, const float* std, const float* d, const float* rx,
            const float* ry, const int32_t* isave, float* b, float* sb, float* t, float* ans) {
  std::vector<double> w(k, 0.0);
  for (int32_t j = 0; j < k; ++j)
    for (int32_t i = 0; i < k; ++i) w[j] += static_cast<double>(ry[i]) * rx[j * k + i];
  const int32_t y = isave[k] - 1;
  double rm = 0.0, b0 = 0.0;
  for (int32_t i = 0; i < k; ++i) {
    rm += w[i] * ry[i];
    int32_t l = isave[i] - 1;
    w[i] = std[l] == 0.0f ? 0.0 : w[i] * (static_cast<double>(std[y]) / std[l]);
    b0 += w[i] * xbar[l];
    b[i] = static_cast<float>(w[i]);
  }
  b0 = xbar[y] - b0;
  double ssar = rm * d[y];
  rm = std::sqrt(std::fabs(rm));
  double ssdr = d[y] - ssar;
  // A residual within the 32-bit rounding of the correlations is none.
  if (std::fabs(ssdr) <= 1.0e-6 * std::fabs(d[y])) ssdr = 0.0;
  double fn = n - k - 1;
  double sy = ssdr / fn;
  for (int32_t j = 0; j < k; ++j) {
    int32_t l = isave[j] - 1;
    // Dividing by the sum of squares d[l] turns the diagonal of the inverted correlations into
    // that of the inverted cross products.
    double s = d[l] == 0.0f ? 0.0 : std::sqrt(std::fabs(rx[j * k + j] / d[l] * sy));
    sb[j] = static_cast<float>(s);
    t[j] = s == 0.0 ? 0.0f : static_cast<float>(w[j] / s);
  }
  sy = std::sqrt(std::fabs(sy));
  double fk = k;
  double ssarm = ssar / fk, ssdrm = ssdr / fn;
  const double out[10] = {b0, rm, sy, ssar, fk, ssarm, ssdr, fn, ssdrm, ssarm / ssdrm};
  for (int i = 0; i < 10; ++i) ans[i] = static_cast<float>(out[i]);
}
