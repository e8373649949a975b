// GENLIN, GENARE, GENFAR. All in 32-bit reals, in the map's units. The
// farthest point's measure is its distance from the chord, so that the
// tolerance is a length whatever the map's units.
#include "processing/genlin.h"

#include <cmath>

GENCOM_t GENCOM;

void GENARE(const float* x, const float* y) {
  GENCOM_t& g = GENCOM;
  const float t2 = g.GNTOL * g.GNTOL;
  float al = 0.0f, ar = 0.0f;
  const int32_t key = g.GNKEY;
  int32_t k = key + 1 < g.GNLAST ? key + 1 : g.GNLAST;
  const float xk = x[key - 1], yk = y[key - 1];
  for (;;) {
    if (k == g.GNLAST) {
      g.GNKEND = g.GNLAST;
      return;
    }
    const int32_t kp = k;
    ++k;
    const float a = (yk - y[k - 1]) * (x[kp - 1] - x[k - 1]) - (xk - x[k - 1]) * (y[kp - 1] - y[k - 1]);
    if (a == 0.0f) continue;
    float v;
    if (a < 0.0f) {
      al -= a;
      v = al;
    } else {
      ar += a;
      v = ar;
    }
    const float dx = xk - x[k - 1], dy = yk - y[k - 1];
    const float l2 = dx * dx + dy * dy;
    // A chord of length 0 ends the corridor.
    if (l2 == 0.0f || v * v / l2 >= t2) {
      g.GNKEND = k;
      return;
    }
  }
}

int32_t GENFAR(const float* x, const float* y, int32_t key, int32_t kend) {
  GENCOM_t& g = GENCOM;
  const float dx = x[key - 1] - x[kend - 1];
  const float dy = y[key - 1] - y[kend - 1];
  const float chord = std::sqrt(dx * dx + dy * dy);
  g.GNDMAX = 0.0f;
  int32_t best = kend;
  for (int32_t i = key + 1; i <= kend - 1; ++i) {
    const float ex = x[i - 1] - x[kend - 1], ey = y[i - 1] - y[kend - 1];
    // Perpendicular distance; on a chord of length 0 the distance to its end.
    const float d = chord > 0.0f ? std::fabs(ex * dy - ey * dx) / chord : std::sqrt(ex * ex + ey * ey);
    if (g.GNDMAX < d) {
      g.GNDMAX = d;
      best = i;
    }
  }
  return best;
}

void GENLIN(const float* xin, const float* yin, int32_t nin, float* xout, float* yout, int32_t& nout, float tol) {
  GENCOM_t& g = GENCOM;
  g.GNLAST = nin;
  g.GNTOL = tol;
  g.GNKEY = 1;
  xout[0] = xin[0];
  yout[0] = yin[0];
  nout = 1;
  for (;;) {
    GENARE(xin, yin);
    const int32_t k = GENFAR(xin, yin, g.GNKEY, g.GNKEND);
    if (k == nin) break;
    if (g.GNKEND == nin && g.GNDMAX < g.GNTOL) break;
    // Point K lies at or beyond every point written so far.
    xout[nout] = xin[k - 1];
    yout[nout] = yin[k - 1];
    ++nout;
    g.GNKEY = k;
  }
  xout[nout] = xin[nin - 1];
  yout[nout] = yin[nin - 1];
  ++nout;
}
