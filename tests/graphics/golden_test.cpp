// Golden index-plane pictures of the high-level layer on the shipped
// devices: fills of types 1, 4 and 5, text styles and alignments, marker
// symbols, viewports and clearing. TARVO_UPDATE_GOLDENS=1 rewrites them.
#include "golden.h"

void VIEW(int32_t&);

namespace {

using namespace gtest_graphics;

class Shapes : public Golden {
 protected:
  void shapes(int first, int step) {
    float tri[4][2] = {{10, 10}, {60, 90}, {110, 10}, {10, 10}};
    float x[4], y[4];
    for (int k = 0; k < 4; ++k) x[k] = tri[k][0], y[k] = tri[k][1];
    HIPOLY(x, y, 4, first);
    float box[4] = {70, 125, 50, 95};
    HIFBOX(box, first + step);
    HIRECT(80, 40, first + 2 * step, 40, -30);
    float edge[4] = {5, 128, 5, 97};
    HIBOX(edge, 2);
  }
};

TEST_F(Shapes, FillType1Solid) {
  world();
  shapes(LEGPIX(2, 0), 40);
  compare("fill1");
}

TEST_F(Shapes, FillType4HatchTable) {
  run(12);
  ASSERT_EQ(state(st::FILTYP), 4);
  world();
  shapes(3, 12);
  compare("fill4");
}

TEST_F(Shapes, FillType5ColourSimulation) {
  state(st::FILTYP) = 5;
  world();
  shapes(7, 40);  // orange, a ramp colour and a bivariate cell
  compare("fill5");
}

TEST_F(Shapes, TextStylesAndAlignments) {
  world();
  for (int s = 1; s <= 6; ++s) HITXT(4, 100 - 14 * s, "STYLE " + std::to_string(s), 7, s);
  HITXC(100, 50, "CENTRED", 7, 5);
  HITXV(125, 95, "DOWN", 4);
  HITXTD(70, 10, "DESCRIPTION", 11);
  compare("text");
}

TEST_F(Shapes, MarkerSymbols) {
  world();
  for (int k = 1; k <= 9; ++k) HISYMB(k, 12.0f, 15.0f + ((k - 1) % 3) * 40, 80.0f - ((k - 1) / 3) * 30, 6 + k % 8);
  compare("symbols");
}

TEST_F(Shapes, ViewportsAndClearing) {
  state(st::MTYPE) = 2, state(st::NOVAR) = 1, state(st::NATTS) = 1;
  float w[4] = {0, 200, 0, 100};
  std::copy(w, w + 4, CURDEV.MAPWIN);
  int32_t op = 11;
  VIEW(op);
  const float* views[] = {CURDEV.VIEWM, MAPCOM.VIEWZL, MAPCOM.VIEWSL, MAPCOM.VIEWD, MAPCOM.VIEWH, MAPCOM.VIEWGL};
  HIWIND(CURDEV.DSPRCT);
  HIVPRT(CURDEV.DSPRCT);
  GSELNT(1);
  int colour = 6;
  for (const float* v : views) {
    HIFBOX(v, 14 + colour % 7);
    HIBOX(v, colour++);
  }
  // Clearing the map viewport fills it with the background.
  op = 2;
  CLRDSP(op);
  compare("viewports");
}

}  // namespace
