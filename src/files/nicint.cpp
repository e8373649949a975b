/*
 * Picks round class limits for a range and a compact print format for three values, working on the
 * arguments alone. NICINT splits the raw interval into a power of ten and a mantissa and snaps the
 * mantissa to a round step. NICFMT scales each value to one leading digit, counts the digits it
 * needs and lets the widest demands decide the format.
 */
#include "files/nicint.h"

#include <cmath>

void NICINT(float low, float high, int32_t n, float& start, float& top, float& step) {
  static const float steps[4] = {1.0f, 2.0f, 5.0f, 10.0f};
  // The square roots of 2, 10 and 50, the geometric means of neighbouring steps, so the mantissa
  // goes to the step nearest in ratio.
  static const float limits[3] = {1.414214f, 3.162278f, 7.071068f};
  const float eps = 2.0e-5f;
  // No classes count as one; an empty or reversed range takes the size of
  // its values (or 1) as the interval, so there is never a division by zero
  // or a logarithm of zero.
  float d = (high - low) / static_cast<float>(n < 1 ? 1 : n);
  if (!(d > 0.0f) || !std::isfinite(d)) {
    d = std::fabs(low) > std::fabs(high) ? std::fabs(low) : std::fabs(high);
    if (!(d > 0.0f) || !std::isfinite(d)) d = 1.0f;
  }
  float l = std::log(d) / 2.302585f;
  int32_t k = static_cast<int32_t>(l);
  // The cast cuts towards zero, so values below 1 need one less: d = 0.03 gives k = -2, mantissa 3
  // and step 0.02.
  if (d < 1.0f) k -= 1;
  float r = d / std::pow(10.0f, static_cast<float>(k));
  int i = 3;
  for (int j = 0; j < 3; ++j)
    if (limits[j] > r) {
      i = j;
      break;
    }
  step = std::pow(10.0f, static_cast<float>(k)) * steps[i];
  float a = low / step;
  float m = std::trunc(a);
  if (a < 0.0f) m -= 1.0f;
  // Takes back a step too far: a = -2 gave m = -3, and -3 + 2 + 1 = 0 restores -2.
  if (std::fabs(m - a + 1.0f) < eps) m += 1.0f;
  start = m * step;
  float b = high / step;
  float q = std::trunc(b) + 1.0f;
  if (b < -1.0f) q -= 1.0f;
  if (std::fabs(b - q + 1.0f) < eps) q -= 1.0f;
  top = q * step;
  // The snap by eps can leave a limit just inside the range; the raw value then replaces it, so
  // the range stays covered.
  if (start > low) start = low;
  if (top < high) top = high;
  // LOW = HIGH = 5 gives step 5 with both limits at 5, so top becomes 10.
  if (!(top > start)) top = start + step;
}

void NICFMT(float x1, float x2, float x3, int32_t& kind, int32_t& width, int32_t& decimals) {
  const float v[3] = {x1, x2, x3};
  int32_t maxI = 0, maxD = 0, maxS = 0;
  for (int i = 0; i < 3; ++i) {
    float a = std::fabs(v[i]);
    if (!(a >= 1.0e-35f) || !std::isfinite(a)) continue;
    float l = std::log10(a);
    int32_t e = static_cast<int32_t>(l);
    if (a < 1.0f && l != std::trunc(l)) e -= 1;
    float m = a * std::pow(10.0f, static_cast<float>(-e));
    int32_t p = e + 1;
    int32_t s = 1;
    float t = 0.005f;
    for (;;) {
      float f = m - std::trunc(m);
      // The tolerance t grows with m: 12.5 starts as 1.25 and stops at 125 with s = 3, which
      // leaves d = 3 - 2 = 1 decimal.
      if (f < t || f > 1.0f - t) break;
      t *= 10.0f;
      s += 1;
      m *= 10.0f;
      if (s >= 6) break;
    }
    int32_t d = s - p;
    if (v[i] < 0.0f && i < 2) {
      p += 1;
      if (p < 1) p = 1;
    }
    if (d > maxD) maxD = d;
    if (p > maxI) maxI = p;
    if (s > maxS) maxS = s;
  }
  int32_t w = maxS + 5;
  if (maxI <= w) {
    if (maxD == 0) {
      kind = 1;
      width = maxI;
      decimals = 0;
      return;
    }
    int32_t fw = maxI + maxD + 1;
    if (fw <= w) {
      kind = 2;
      width = fw;
      decimals = maxD;
      return;
    }
  }
  kind = 3;
  width = w == 6 ? 7 : w;
  decimals = maxS - 1 == 0 ? 1 : maxS - 1;
}
