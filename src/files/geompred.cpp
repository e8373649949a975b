/*
 * Tests and measures points, boxes and rings in plain float arithmetic. The ring functions walk
 * consecutive vertex pairs, so a closing edge counts only when the caller repeats the first vertex
 * at the end. The short TOLSET passes the window in GEOCUR.HDR to the other one, so the header
 * must hold the file's limits before the call.
 */
#include "files/geompred.h"

#include <cmath>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "files/geofile.h"

bool INBOX(float x, float y, float xmin, float ymin, float xmax, float ymax) {
  return xmin < x && x < xmax && ymin < y && y < ymax;
}

bool BOXOVL(float x1min, float y1min, float x1max, float y1max, float x2min, float y2min, float x2max,
            float y2max) {
  return x1min < x2max && x1max > x2min && y1min < y2max && y1max > y2min;
}

bool PNTINP(float x, float y, int32_t n, const float* xs, const float* ys) {
  bool inside = false;
  for (int32_t i = 0; i + 1 < n; ++i) {
    // Half-open in y, so a vertex on the ray counts once.
    if ((ys[i] >= y) == (ys[i + 1] < y)) {
      // Edges that pass the test above have ends on different sides of y, so the divisor is not
      // zero; a horizontal edge never gets here.
      float t = (xs[i + 1] - xs[i]) * (y - ys[i]) / (ys[i + 1] - ys[i]);
      if (x - xs[i] < t) inside = !inside;
    }
  }
  return inside;
}

float KMTODG(float r) {
  const float pi = 4.0f * std::atan(1.0f);
  float deg = std::atan(r / 6378.2f) * 180.0f / pi;
  if (EXECOM.DBGLEV > 2) logLine(fortran::line("(' RADIUS & DEGREES',2F10.3)", {r, deg}));
  return deg;
}

float PARSGN(int32_t n, const float* xs, const float* ys) {
  float a = 0.0f;
  // For the ring (0,0) (1,0) (1,1) (0,1) (0,0) only the edge up x = 1 adds anything, giving +1;
  // the reverse order gives -1.
  for (int32_t i = 1; i < n; ++i) a += (xs[i - 1] + xs[i]) * 0.5f * (ys[i] - ys[i - 1]);
  return a;
}

float PARABS(int32_t n, const float* xs, const float* ys) { return std::fabs(PARSGN(n, xs, ys)); }

bool NEARPT(float x1, float y1, float x2, float y2, float tolx, float toly) {
  return std::fabs(x1 - x2) <= tolx && std::fabs(y1 - y2) <= toly;
}

void TOLSET(float& tolx, float& toly, const float* w) {
  // For limits of one sign this is |xmin + xmax| x 1E-6 bit for bit.
  tolx = 1.0e-6f * (std::fabs(w[0]) + std::fabs(w[1]));
  toly = 1.0e-6f * (std::fabs(w[2]) + std::fabs(w[3]));
  if (EXECOM.DBGLEV > 2) logLine(fortran::line("('TOLERANCES',2F15.7)", {tolx, toly}));
}

void TOLSET(float& tolx, float& toly) {
  const GEOHDR& h = GEOCUR.HDR;
  const float w[4] = {h.WXMIN, h.WXMAX, h.WYMIN, h.WYMAX};
  TOLSET(tolx, toly, w);
}
