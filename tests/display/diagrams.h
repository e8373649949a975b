// What the diagram and grid tests share: the shipped screen on a 320 x 240
// surface, packed and classified values of one or two variates, pixels of
// a diagram's graph window, golden index planes in tests/display/goldens
// (TARVO_UPDATE_GOLDENS=1 rewrites them) and locator input from a script.
#pragma once

#include <QImage>
#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "../graphics/golden.h"
#include "attributes/diagrams.h"
#include "common/attarr.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "common/reglst.h"
#include "graphics/graph.h"

void PRPDIA(int32_t&);
void DSPDIA(int32_t&);
void DSPGRD(int32_t&);
void SHWSTA(int32_t&);
void PRPQNT(int32_t&);

namespace gtest_diagrams {

using namespace gtest_graphics;

class Diagram : public Golden {
 protected:
  void SetUp() override {
    Golden::SetUp();
    EXECOM.RMISS = -999.0f;
    EXECOM.DBGLEV = 0;
    EXECOM.HLPLEV = 0;
    state(st::MTYPE) = 2;
    state(st::NOVAR) = 1;
    state(st::NATTS) = 1;
    state(st::MENU) = 1;
    MAPCOM.NDISP = 0;
    MAPCOM.MAXORD = 3;
    MAPCOM.DIAAXS = 1;
    std::fill(MAPCOM.DIAKND, MAPCOM.DIAKND + 2, 0);
    const float vh[4] = {0.2f, 1.25f, 0.15f, 0.9f};
    std::copy(vh, vh + 4, MAPCOM.VIEWH);
    text(MAPCOM.ATDESC[0], 30, "LIFE EXPECTANCY");
    text(MAPCOM.ATUNIT[0], 10, "YEARS");
    text(MAPCOM.ATDESC[1], 30, "GDP PER HEAD");
    text(MAPCOM.ATUNIT[1], 10, "DOLLARS");
    // Distinct class colours, single and bivariate.
    for (int32_t e = 42; e <= 58; ++e) WSLUT.COLIDX[e - 1] = WSLUT.STYIDX[e - 1] = e - 34;
  }

 public:
  static void text(char* field, size_t n, const std::string& t) {
    std::string s = t;
    s.resize(n, ' ');
    std::copy(s.begin(), s.end(), field);
  }
  // Variate V: VALUES of display items 1.., sorted with their positions,
  // classed by LIMITS (lower <= x < upper, the last class closed).
  void variate(int v, const std::vector<float>& values, const std::vector<float>& limits) {
    const int i = v - 1;
    const int n = static_cast<int>(values.size());
    MAPCOM.NDISP = std::max(MAPCOM.NDISP, n);
    MAPCOM.NTOCLS[i] = MAPCOM.NATREC[i] = n;
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return values[a] < values[b]; });
    for (int j = 0; j < n; ++j) {
      ATTARR.ATTVAL[i][j + 1] = values[order[j]];
      ATTARR.ATTPTR[i][j + 1] = static_cast<int16_t>(order[j] + 1);
    }
    const int nc = static_cast<int>(limits.size()) - 1;
    MAPCOM.NCLASS[i] = nc;
    std::fill(MAPCOM.RANGES[i], MAPCOM.RANGES[i] + 17, 0.0f);
    std::copy(limits.begin(), limits.end(), MAPCOM.RANGES[i]);
    std::fill(MAPCOM.NINCLS[i], MAPCOM.NINCLS[i] + 16, 0);
    for (int p = 0; p < n; ++p) {
      const float x = values[p];
      int c = -2;
      if (x >= limits[0] && x <= limits[nc]) {
        c = 1;
        while (c < nc && x >= limits[c]) ++c;
        ++MAPCOM.NINCLS[i][c - 1];
      }
      ITMCLS[i][p] = static_cast<int16_t>(c);
    }
  }
  // Two variates of a two-variate zone map.
  void twoVariates() {
    state(st::MTYPE) = 22;
    state(st::NOVAR) = 2;
    state(st::NATTS) = 2;
  }
  template <class F>
  bool run(F cmd, int32_t op) {
    EXECOM.TSKOK = 1;
    cmd(op);
    return EXECOM.TSKOK == 1;
  }
  // Prepares with PREP and draws with DRAW.
  bool diagram(int32_t type, int32_t prep = 1, int32_t draw = 301) {
    state(st::DIAGTY) = type;
    return run(PRPDIA, prep) && run(DSPDIA, draw);
  }
  // Device pixel of (X, Y) in the graph window of diagram D.
  QPoint at(int d, float x, float y) {
    const float* w = MAPCOM.DIAWIN[d - 1];
    const float* v = MAPCOM.DIAGVP[d - 1];
    GSWN(1, w[0], w[1], w[2], w[3]);
    GSVP(1, v[0], v[1], v[2], v[3]);
    GSELNT(1);
    QPoint p(WCTODCX(x), WCTODCY(y));
    GSELNT(0);
    return p;
  }
  static int pixel(QPoint p) {
    int32_t c = -1;
    WGETPIXEL(p.x(), p.y(), c);
    return c;
  }
  // True when index C lies within one pixel of P.
  static bool near(QPoint p, int c) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (pixel(QPoint(p.x() + dx, p.y() + dy)) == c) return true;
    return false;
  }
  static int statColour() { return WSLUT.COLIDX[KCOLOR[9] + 10 - 1] - 1; }
  static int background() { return WSLUT.COLIDX[KCOLOR[4] - 1] - 1; }
  void compareTo(const std::string& name) { compareIn("tests/display/goldens", name); }
  // Locator input for what follows: "point X Y" lines.
  void mouse(const std::string& script) {
    std::string error;
    auto actions = shell::parseScript(script, error);
    ASSERT_TRUE(actions) << error;
    player = std::make_unique<shell::ScriptPlayer>(*actions, sink, kW, kH);
    player->setStop([](int) { throw std::runtime_error("locator script ended"); });
    shell::setBackend(player.get());
    state(st::LOCDEV) = 1;
  }
  std::ostringstream sink;
  std::unique_ptr<shell::ScriptPlayer> player;
};

// Forty values of each variate: life expectancy rising unevenly, GDP
// falling with a wobble.
inline std::vector<float> lives() {
  std::vector<float> v;
  for (int k = 1; k <= 40; ++k) v.push_back(40.0f + 0.9f * static_cast<float>(k) + static_cast<float>((k * 7) % 5));
  return v;
}
inline std::vector<float> incomes() {
  std::vector<float> v;
  for (int k = 1; k <= 40; ++k) v.push_back(30000.0f - 600.0f * static_cast<float>(k) + 900.0f * static_cast<float>(k % 4));
  return v;
}

}  // namespace gtest_diagrams
