// Software fills: the scan-line hatcher and the colour simulation.
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/graphics_blocks.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "graphics/hilayer.h"
#include "shell/gks.h"

namespace graphics {

void scanCrossings(int32_t n, const float* xr, const float* yr, float y, const int32_t* ipoly,
                   std::vector<float>& xs) {
  xs.clear();
  auto edge = [&](int32_t i, int32_t j) {
    float yi = yr[i];
    if (yi <= y && y < yr[j] && ipoly[j] == ipoly[i]) xs.push_back(xr[i] + (xr[j] - xr[i]) * (y - yi) / (yr[j] - yi));
  };
  for (int32_t i = 0; i < n; ++i) {
    if (i + 1 < n) edge(i, i + 1);
    if (i > 0) edge(i, i - 1);
  }
  // Insertion sort: the crossings of one line are few and nearly ordered.
  for (size_t i = 1; i < xs.size(); ++i) {
    float v = xs[i];
    size_t j = i;
    for (; j > 0 && xs[j - 1] > v; --j) xs[j] = xs[j - 1];
    xs[j] = v;
  }
}

}  // namespace graphics

namespace {

constexpr float kPi = 3.141593f;

// An edge of the rotated outline between two neighbours of one ring, held
// from its lower end as the scan counts it.
struct Edge {
  float ylo, yhi, xlo, xhi;
};

// Work space of the hatcher, kept between calls; it grows with the polygon
// and with the crossings of a scan line, so no polygon is too big.
struct HatchWork {
  std::vector<float> xr, yr, xs, px, py;
  std::vector<int32_t> ones;
  std::vector<Edge> edges, active;
};
HatchWork& work() {
  static HatchWork w;
  return w;
}

// The edges that cross some scan line: a vertex's edges to its neighbours,
// each counted once from its lower end; flat edges never cross.
void buildEdges(int32_t n, const float* xr, const float* yr, const int32_t* ipoly, std::vector<Edge>& edges) {
  edges.clear();
  for (int32_t i = 0; i + 1 < n; ++i) {
    if (ipoly[i] != ipoly[i + 1] || yr[i] == yr[i + 1]) continue;
    int32_t lo = yr[i] < yr[i + 1] ? i : i + 1, hi = lo == i ? i + 1 : i;
    edges.push_back({yr[lo], yr[hi], xr[lo], xr[hi]});
  }
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.ylo < b.ylo; });
}

void drawScan(float c, float s, float y, int& flag) {
  HatchWork& w = work();
  if (EXECOM.DBGLEV > 4) logLine(fortran::line("(' COS SIN Y',3G12.5)", {c, s, y}));
  size_t m = w.xs.size();
  w.px.resize(m);
  w.py.resize(m);
  for (size_t k = 0; k < m; ++k) {
    w.px[k] = w.xs[k] * c - y * s;
    w.py[k] = w.xs[k] * s + y * c;
  }
  flag = -flag;
  if (flag > 0) {
    std::reverse(w.px.begin(), w.px.end());
    std::reverse(w.py.begin(), w.py.end());
  }
  for (size_t k = 0; k + 1 < m; k += 2) GPL(2, &w.px[k], &w.py[k]);
}

}  // namespace

float COSD(float a) { return std::cos(a * kPi / 180.0f); }
float SIND(float a) { return std::sin(a * kPi / 180.0f); }

void HATCH(int32_t n, const float* x, const float* y, float angle, float dist, const int32_t* ipoly) {
  if (dist == 0.0f || n <= 0) return;
  float kept[4];
  std::copy(HICOM.HIWNDW, HICOM.HIWNDW + 4, kept);
  float view[4];
  std::copy(HICOM.HIVIEW, HICOM.HIVIEW + 4, view);
  HIWIND(view);
  float sx = (view[1] - view[0]) / (kept[1] - kept[0]);
  float sy = (view[3] - view[2]) / (kept[3] - kept[2]);
  float c = COSD(angle), s = SIND(angle);
  HatchWork& w = work();
  w.xr.resize(n);
  w.yr.resize(n);
  float ylo = 1.7e38f, yhi = -1.7e38f;
  for (int32_t i = 0; i < n; ++i) {
    float xp = (x[i] - kept[0]) * sx + view[0];
    float yp = (y[i] - kept[2]) * sy + view[2];
    w.xr[i] = c * xp + s * yp;
    w.yr[i] = c * yp - s * xp;
    ylo = std::min(ylo, w.yr[i]);
    yhi = std::max(yhi, w.yr[i]);
  }
  if (EXECOM.DBGLEV > 3) logLine(fortran::line("(' HATCH - ANGLE  DIST',2G12.5)", {angle, dist}));
  if (dist < 0.0001f) {
    SHWMSG("SYSTEM ERROR HATCH DIST TOO SMALL");
  } else {
    // Scan lines on whole multiples of DIST, so that neighbours' hatches
    // line up; counted, not summed, to keep them there. The edges enter
    // and leave an active list as the lines climb.
    // Lines beyond the drawing surface draw nothing: the scan stays within
    // its rotated extent, so a ring reaching far out costs no more.
    float vlo = 1.7e38f, vhi = -1.7e38f;
    const float* boxes[] = {CURDEV.WSWIN, CURDEV.DSPRCT, view};
    for (const float* b : boxes)
      for (int i = 0; i < 2; ++i)
        for (int j = 2; j < 4; ++j) {
          float yv = c * b[j] - s * b[i];
          vlo = std::min(vlo, yv);
          vhi = std::max(vhi, yv);
        }
    ylo = std::max(ylo, vlo - dist);
    yhi = std::min(yhi, vhi + dist);
    buildEdges(n, w.xr.data(), w.yr.data(), ipoly, w.edges);
    w.active.clear();
    size_t next = 0;
    double k0 = std::trunc(static_cast<double>(ylo) / dist);
    int flag = 1;
    for (int64_t m = 0;; ++m) {
      float yl = static_cast<float>((k0 + m) * dist);
      if (!(yl < yhi)) break;
      while (next < w.edges.size() && w.edges[next].ylo <= yl) w.active.push_back(w.edges[next++]);
      size_t keep = 0;
      w.xs.clear();
      for (const Edge& e : w.active) {
        if (!(yl < e.yhi)) continue;
        w.active[keep++] = e;
        w.xs.push_back(e.xlo + (e.xhi - e.xlo) * (yl - e.ylo) / (e.yhi - e.ylo));
      }
      w.active.resize(keep);
      std::sort(w.xs.begin(), w.xs.end());
      drawScan(c, s, yl, flag);
    }
  }
  HIWIND(kept);
}

void COLSIM(int32_t icol, float sep[8], float ang[8]) {
  for (int k = 0; k < 8; ++k) sep[k] = ang[k] = 0.0f;
  ang[0] = 90.0f, ang[1] = 0.0f, ang[2] = 60.0f, ang[3] = 120.0f;
  int32_t i = std::clamp(icol, 1, 256) - 1;
  float comp[4] = {0.0f, WSLUT.DEVBLU[i], WSLUT.DEVGRN[i], WSLUT.DEVRED[i]};
  int level[4] = {0, 0, 0, 0};
  for (int k = 1; k < 4; ++k) level[k] = static_cast<int>(std::trunc(comp[k] * 8.0f - 0.0001f));
  float unit = 1.0f / static_cast<float>(CURDEV.NPIXEL > 0 ? CURDEV.NPIXEL : 640);
  for (int k = 0; k < 4; ++k) sep[k] = level[k] <= 0 ? 0.0f : (8.0f - level[k]) * unit;
  if (EXECOM.DBGLEV > 3) {
    logLine(fortran::line("(' COLSIM INDEX ANGLE COLOUR',I6,3F8.1,3F8.3)",
                          {icol, ang[1], ang[2], ang[3], comp[1], comp[2], comp[3]}));
    logLine(fortran::line("(' INTBGR',3I6)", {level[1], level[2], level[3]}));
    logLine(fortran::line("(' BGRSEP',3G12.5)", {sep[1], sep[2], sep[3]}));
  }
}

void HIHATCH(const float* x, const float* y, int32_t n, int32_t icol) {
  if (EXECOM.DBGLEV > 3) graphics::tracePoints(" ------ HIHATCH ", icol, x, y, n);
  if (icol == 0) return;
  HatchWork& w = work();
  if (static_cast<int32_t>(w.ones.size()) < n) w.ones.assign(n, 1);
  const int32_t kcline = KCOLOR[9];
  auto lineColour = [&](int32_t s) {
    int32_t e = std::clamp(kcline + s - 1, 1, 256);
    GSPLCI(WSLUT.COLIDX[e - 1] - 1);
  };
  if (state(st::FILTYP) == 4) {
    if (icol < 1 || icol > 256) return;
    int32_t layers = std::clamp(WSLUT.HATLAY[icol - 1], 0, 2);
    for (int j = 0; j < layers; ++j) {
      int32_t s = WSLUT.HATLIN[j][icol - 1];
      if (s < 1 || s > 12) continue;
      GSLN(CURDEV.LINTYP[s - 1]);
      lineColour(s);
      GPL(n, x, y);
      if (WSLUT.HATSEP[j][icol - 1] > 0.0f) HATCH(n, x, y, WSLUT.HATANG[j][icol - 1], WSLUT.HATSEP[j][icol - 1], w.ones.data());
    }
    return;
  }
  GSLN(1);
  float sep[8], ang[8];
  COLSIM(icol, sep, ang);
  for (int k = 1; k <= 8; ++k) {
    if (sep[k - 1] <= 0.0f) continue;
    lineColour(k + 4);
    HATCH(n, x, y, ang[k - 1], sep[k - 1], w.ones.data());
  }
  lineColour(9);
  GPL(n, x, y);
}

