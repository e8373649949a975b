// Scales of the high-level layer, viewport fitting and layout, the hatcher's
// crossings, colour simulation and the class positions.
#include <cmath>
#include <iterator>

#include "common/mapcom.h"
#include "common/seqfile.h"
#include "graphics/hilayer.h"
#include "support.h"

void VIEW(int32_t&);
void CLRDSP(int32_t&);

namespace {

using namespace gtest_graphics;

struct ScaleCase {
  float window[4], view[4];
  float hiscal, exp;
};

class Scales : public Scratch, public ::testing::WithParamInterface<ScaleCase> {};

// HISCAL is window height over viewport height; EXP is the same ratio for the width, divided by
// HISCAL. Second row: 50 / 0.5 = 100 and (200 / 1) / 100 = 2. An EXP of 1 means equal scales on
// both axes.
TEST_P(Scales, FollowWindowAndViewport) {
  const ScaleCase& c = GetParam();
  HIWIND(c.window);
  HIVPRT(c.view);
  EXPECT_FLOAT_EQ(HICOM.HISCAL, c.hiscal);
  EXPECT_FLOAT_EQ(HICOM.EXP, c.exp);
}

INSTANTIATE_TEST_SUITE_P(Table, Scales,
                         ::testing::Values(ScaleCase{{0, 100, 0, 50}, {0, 1, 0, 0.5f}, 100.0f, 1.0f},
                                           ScaleCase{{0, 200, 0, 50}, {0, 1, 0, 0.5f}, 100.0f, 2.0f},
                                           ScaleCase{{10, 20, -5, 5}, {0, 1.33403f, 0, 1}, 10.0f, 1.0f / 1.33403f}));

struct FitCase {
  float window[4], view[4], fitted[4];
};

class Fit : public Scratch, public ::testing::WithParamInterface<FitCase> {};

TEST_P(Fit, KeepsTheWindowsShape) {
  const FitCase& c = GetParam();
  // VPFIT changes the viewport in place and the parameter is const, hence the copy. A window of
  // 200 by 100 in a unit square keeps the full width and needs half the height, centred as 0.25 to
  // 0.75.
  float v[4] = {c.view[0], c.view[1], c.view[2], c.view[3]};
  VPFIT(c.window, v);
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(v[k], c.fitted[k], 1e-6) << k;
}

INSTANTIATE_TEST_SUITE_P(Table, Fit,
                         ::testing::Values(FitCase{{0, 200, 0, 100}, {0, 1, 0, 1}, {0, 1, 0.25f, 0.75f}},
                                           FitCase{{0, 100, 0, 200}, {0, 1, 0, 1}, {0.25f, 0.75f, 0, 1}},
                                           FitCase{{0, 2, 0, 1}, {0.2f, 1.2f, 0.1f, 0.6f}, {0.2f, 1.2f, 0.1f, 0.6f}},
                                           FitCase{{5, 6, 5, 6}, {0, 1.33403f, 0, 1}, {0.167015f, 1.167015f, 0, 1}},
                                           // No map window yet, or one without height: unchanged.
                                           FitCase{{0, 0, 0, 0}, {0, 1.33403f, 0, 1}, {0, 1.33403f, 0, 1}},
                                           FitCase{{0, 10, 3, 3}, {0, 1, 0, 1}, {0, 1, 0, 1}}));

class Layout : public Scratch {
 protected:
  void SetUp() override {
    Scratch::SetUp();
    CURDEV.DSPRCT[1] = 1.33403f, CURDEV.DSPRCT[3] = 1.0f;
    float w[4] = {0, 100, 0, 100};
    std::copy(w, w + 4, CURDEV.MAPWIN);
    CURDEV.TXHGT[4] = 0.02f, CURDEV.TXWID[4] = 0.0125f;
    CURDEV.TXHGT[5] = 0.025f, CURDEV.TXWID[5] = 0.015f;
  }
  void view(int32_t op) {
    // VIEW reports a refusal by clearing TSKOK, so the flag is set before each call; otherwise an
    // earlier refusal would still show.
    EXECOM.TSKOK = 1;
    VIEW(op);
  }
};

TEST_F(Layout, DefaultForOneVariate) {
  state(st::MTYPE) = 2, state(st::NOVAR) = 1, state(st::NATTS) = 1, state(st::DIAGTY) = 9;
  view(11);
  // LW = 0.2 and LH = 0.025 leave 1.13403 by 0.975 for the map; the square window then takes 0.975
  // by 0.975.
  const float lw = 0.0125f * 16, lh = 0.025f;
  // Map: (0, 1.334 - LW, 0, 1 - LH) fitted to the square window.
  EXPECT_NEAR(CURDEV.VIEWM[3] - CURDEV.VIEWM[2], CURDEV.VIEWM[1] - CURDEV.VIEWM[0], 1e-6);
  EXPECT_NEAR(CURDEV.VIEWM[3], 1.0f - lh, 1e-6);
  EXPECT_NEAR(MAPCOM.VIEWZL[0], 1.33403f - lw, 1e-6);
  EXPECT_NEAR(MAPCOM.VIEWZL[3], 0.02f * 40, 1e-6);
  // Lines legend above the zone legend, moved down to the top.
  EXPECT_NEAR(MAPCOM.VIEWSL[3], 1.0f, 1e-6);
  // The legend is 25 lines of 0.02 high, 0.5 in all. On top of the zone legend, which ends at 0.8,
  // it would reach 1.3, so it is moved down to 0.5 to 1.0.
  EXPECT_NEAR(MAPCOM.VIEWSL[2], 1.0f - 25 * 0.02f, 1e-6);
  EXPECT_NEAR(MAPCOM.VIEWD[2], CURDEV.VIEWM[3], 1e-6);
  EXPECT_NEAR(MAPCOM.VIEWD[3], CURDEV.VIEWM[3] + lh, 1e-6);
  EXPECT_EQ(state(st::DIAGTY), 2);
  // An x maximum of 0 marks a viewport that this layout does not use.
  EXPECT_FLOAT_EQ(MAPCOM.VIEWST[1], 0.0f);
  EXPECT_FLOAT_EQ(MAPCOM.VIEWP[1], 0.0f);
  EXPECT_NEAR(MAPCOM.VIEWGL[1], 0.0125f * 13, 1e-6);
}

// The three layouts follow one another on the same blocks, so the last also shows that old
// viewports are cleared: type 5 sets VIEWH to the map viewport and type 1 puts its x maximum back
// to 0.
TEST_F(Layout, MapTypesTwentyTwoFiveAndOne) {
  state(st::MTYPE) = 22, state(st::NOVAR) = 2, state(st::NATTS) = 2;
  view(11);
  EXPECT_EQ(state(st::DIAGTY), 4);
  EXPECT_NEAR(MAPCOM.VIEWZL[3], 0.02f * 63, 1e-6);

  state(st::MTYPE) = 5, state(st::DIAGTY) = 7;
  view(11);
  EXPECT_EQ(state(st::DIAGTY), 7);
  for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(MAPCOM.VIEWH[k], CURDEV.VIEWM[k]);
  EXPECT_NEAR(CURDEV.VIEWM[3], 1.0f, 1e-6);  // not fitted

  state(st::MTYPE) = 1;
  view(11);
  EXPECT_NEAR(CURDEV.VIEWM[3] - CURDEV.VIEWM[2], 1.0f, 1e-6);
  EXPECT_FLOAT_EQ(MAPCOM.VIEWD[1], 0.0f);
  EXPECT_FLOAT_EQ(MAPCOM.VIEWZL[1], 0.0f);
  EXPECT_FLOAT_EQ(MAPCOM.VIEWH[1], 0.0f);
}

TEST_F(Layout, RefusalsAndNoLocator) {
  view(12);
  EXPECT_EQ(EXECOM.TSKOK, 0);
  EXPECT_TRUE(said("PARAM VIEW"));
  state(st::LOCDEV) = 0;
  // The 0.5 makes the zone legend viewport recognisable. It is found in VIEWM after option 30, so
  // a refusal for want of a locator does not undo the copy.
  MAPCOM.VIEWZL[1] = 0.5f;
  view(30);
  EXPECT_EQ(EXECOM.TSKOK, 0);
  EXPECT_TRUE(said("NO LOCATOR DEVICE"));
  EXPECT_FLOAT_EQ(CURDEV.VIEWM[1], 0.5f);  // VIEWM holds the copy
  // Option 41 with a palette viewport chosen does nothing.
  MAPCOM.VIEWP[1] = 0.3f;
  // LOCDEV is still 0 here, so success means that the option returns before it asks for a locator.
  view(41);
  EXPECT_EQ(EXECOM.TSKOK, 1);
  int32_t op = 3;
  EXECOM.TSKOK = 1;
  CLRDSP(op);
  EXPECT_EQ(EXECOM.TSKOK, 0);
  EXPECT_TRUE(said("PARAM  CLRDSP"));
}

TEST_F(Layout, HiclrFillsOnEveryDeviceCode) {
  for (int32_t code : {12, 4, 1}) {
    state(st::MTPROG) = code;
    float box[4] = {0.1f, 0.2f, 0.1f, 0.2f};
    // The large window shows that HICLR replaces it: afterwards window and viewport both equal the
    // box, so the scale is 0.1 / 0.1 = 1. The old window is not put back, so a caller must set its
    // own again.
    float w[4] = {0, 500, 0, 500};
    HIWIND(w);
    HICLR(box);
    EXPECT_FLOAT_EQ(HICOM.HIWNDW[1], 0.2f) << code;
    EXPECT_FLOAT_EQ(HICOM.HIVIEW[3], 0.2f) << code;
    EXPECT_FLOAT_EQ(HICOM.HISCAL, 1.0f) << code;
  }
}

// Crossings of a scan line with the rotated outline.
TEST(Hatch, CrossingsCountEachEdgeOnceFromItsLowerEnd) {
  // An edge includes its lower end and leaves out its upper one, so a vertex on the line counts 0,
  // 1 or 2 times and the crossings of a closed outline stay even in number. Each call empties xs
  // first.
  std::vector<float> xs;
  const int32_t ones[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  // A square from 0.05 to 0.95, closed.
  float x[5] = {0.05f, 0.05f, 0.95f, 0.95f, 0.05f}, y[5] = {0.05f, 0.95f, 0.95f, 0.05f, 0.05f};
  graphics::scanCrossings(5, x, y, 0.5f, ones, xs);
  ASSERT_EQ(xs.size(), 2u);
  EXPECT_FLOAT_EQ(xs[0], 0.05f);
  EXPECT_FLOAT_EQ(xs[1], 0.95f);
  graphics::scanCrossings(5, x, y, 0.95f, ones, xs);
  EXPECT_TRUE(xs.empty());  // the top is a maximum: none
  // A vertex on the line between an edge up and one going on up: one.
  float zx[4] = {0, 1, 2, 0}, zy[4] = {0, 0.5f, 1, 0};
  graphics::scanCrossings(4, zx, zy, 0.5f, ones, xs);
  EXPECT_EQ(xs.size(), 2u);  // vertex 2 once, closing edge once
  // A local minimum on the line: two.
  float vx[4] = {0, 1, 2, 0}, vy[4] = {1, 0.5f, 1, 1};
  graphics::scanCrossings(4, vx, vy, 0.5f, ones, xs);
  EXPECT_EQ(xs.size(), 2u);
  // Two rings: the edge from the last vertex of one to the first of the next is no edge.
  float rx[10] = {0, 0, 1, 1, 0, 2, 2, 3, 3, 2}, ry[10] = {0, 1, 1, 0, 0, 0, 1, 1, 0, 0};
  int32_t rings[10] = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2};
  graphics::scanCrossings(10, rx, ry, 0.5f, rings, xs);
  ASSERT_EQ(xs.size(), 4u);
  EXPECT_FLOAT_EQ(xs[1], 1.0f);
  EXPECT_FLOAT_EQ(xs[2], 2.0f);
}

TEST(Hatch, ManyCrossingsOnOneLineDoNotStopTheProgram) {
  idleSurface();
  // A comb of 600 teeth crosses one scan line 1200 times.
  std::vector<float> x, y;
  for (int k = 0; k < 600; ++k) {
    x.push_back(k * 2.0f), y.push_back(0.0f);
    x.push_back(k * 2.0f + 1), y.push_back(10.0f);
  }
  // The closing edge from (1199, 10) to (0, 0) meets y = 5 at 599.5, amid the teeth. In edge order
  // it would come last, so the sorted check depends on it. It joins 600 rising and 599 falling
  // edges to make 1200.
  x.push_back(0.0f), y.push_back(0.0f);
  std::vector<int32_t> ones(x.size(), 1);
  std::vector<float> xs;
  graphics::scanCrossings(static_cast<int32_t>(x.size()), x.data(), y.data(), 5.0f, ones.data(), xs);
  EXPECT_EQ(xs.size(), 1200u);
  EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));
  float w[4] = {0, 1200, 0, 10}, v[4] = {0, 1, 0, 1};
  HIWIND(w);
  HIVPRT(v);
  HATCH(static_cast<int32_t>(x.size()), x.data(), y.data(), 0.0f, 0.01f, ones.data());
  EXPECT_FLOAT_EQ(HICOM.HIWNDW[1], 1200.0f);  // the window is put back
}

TEST(Colours, SimulationLayersFollowTheComponents) {
  graphics::resetDeviceBlocks();
  CURDEV.NPIXEL = 640;
  WSLUT.DEVBLU[0] = WSLUT.DEVGRN[0] = WSLUT.DEVRED[0] = 1.0f;
  WSLUT.DEVBLU[1] = WSLUT.DEVGRN[1] = WSLUT.DEVRED[1] = 0.0f;
  WSLUT.DEVBLU[2] = 0.5f, WSLUT.DEVGRN[2] = 0.1f, WSLUT.DEVRED[2] = 0.126f;
  float sep[8], ang[8];
  // Colours are numbered from 1, and entries 1 to 3 of the result belong to blue, green and red.
  // The stronger a component, the closer its lines: 1.0 gives 1 pixel, 0.5 gives 5, 0.126 gives 7,
  // while 0.1 and 0 give a separation of 0, no layer.
  COLSIM(1, sep, ang);
  EXPECT_FLOAT_EQ(sep[0], 0.0f);
  for (int k = 1; k < 4; ++k) EXPECT_FLOAT_EQ(sep[k], 1.0f / 640.0f);
  EXPECT_FLOAT_EQ(ang[1], 0.0f);
  EXPECT_FLOAT_EQ(ang[2], 60.0f);
  EXPECT_FLOAT_EQ(ang[3], 120.0f);
  COLSIM(2, sep, ang);
  for (int k = 0; k < 8; ++k) EXPECT_FLOAT_EQ(sep[k], 0.0f);
  COLSIM(3, sep, ang);
  EXPECT_FLOAT_EQ(sep[1], 5.0f / 640.0f);  // level 3
  EXPECT_FLOAT_EQ(sep[2], 0.0f);           // below 0.125: none
  EXPECT_FLOAT_EQ(sep[3], 7.0f / 640.0f);  // level 1
}

TEST(Colours, ClassPositions) {
  int32_t cell = 0, pos = 0;
  MAPCOM.NCLASS[0] = MAPCOM.NCLASS[1] = 3;
  BIVCEL(2, 3, cell);
  EXPECT_EQ(cell, 28);
  MAPCOM.NCLASS[0] = 4;
  MAPCOM.NCLASS[1] = 2;
  BIVCEL(4, 1, cell);
  EXPECT_EQ(cell, 43);
  MAPCOM.NCLASS[0] = 5;
  // The positions checked here fit 1 + 120 * (class - 1) / (classes - 1): class 3 of 5 gives 61,
  // class 10 of 10 gives 121.
  CLSRMP(3, pos);
  EXPECT_EQ(pos, 61);
  CLSRMP(1, pos);
  EXPECT_EQ(pos, 1);
  MAPCOM.NCLASS[0] = 10;
  CLSRMP(10, pos);
  EXPECT_EQ(pos, 121);
}

TEST(Colours, LegpixByFillTypeAndMethod) {
  graphics::resetDeviceBlocks();
  // The values tell table and entry apart: 1048 is entry 48 of COLIDX and 2048 the same entry of
  // STYIDX, so fill type 3 changes the table and not the position.
  for (int i = 0; i < 256; ++i) WSLUT.COLIDX[i] = 1000 + i + 1, WSLUT.STYIDX[i] = 2000 + i + 1;
  state(st::NOVAR) = 2, state(st::FILTYP) = 1;
  EXPECT_EQ(LEGPIX(3, 2), 1048);
  state(st::FILTYP) = 3;
  EXPECT_EQ(LEGPIX(3, 2), 2048);
  state(st::NOVAR) = 1, state(st::FILTYP) = 5, state(st::QMETH1) = 6;
  EXPECT_EQ(LEGPIX(8, 0), 1162);
  state(st::QMETH1) = 1;
  EXPECT_EQ(LEGPIX(3, 0), 1044);
}

// The trace lines of the layer take the output file's edit descriptors:
// Gw.d keeps its fixed form with four trailing blanks where C's %g would
// drop the zeros, and a long outline goes on in further lines.
class Traces : public Scratch {
 protected:
  void SetUp() override {
    Scratch::SetUp();
    // The log unit is moved to a file in the scratch directory, and DBGLEV is raised so that the
    // layer writes its traces. Both are global, so TearDown has to undo them for later tests.
    seq::close(EXECOM.LUNLOG);
    ASSERT_TRUE(seq::open(EXECOM.LUNLOG, (dir_ / "TARVO.OUT").string(), seq::Mode::InPlace));
    EXECOM.DBGLEV = 4;
  }
  void TearDown() override {
    seq::close(EXECOM.LUNLOG);
    EXECOM.DBGLEV = 0;
    Scratch::TearDown();
  }
  std::vector<std::string> logged() {
    // Closing first makes sure that buffered lines reach the file; whatever is traced afterwards
    // is not in the result.
    seq::close(EXECOM.LUNLOG);
    return lines((dir_ / "TARVO.OUT").string());
  }
};

TEST_F(Traces, WindowScaleAndOutlineLines) {
  const float window[4] = {0, 100, 0, 50};
  HIWIND(window);
  const float x[6] = {0, 1.5f, 2, -3.25f, 1000, 0};
  const float y[6] = {0, 2.5f, 4, 5, -0.125f, 0};
  HIHATCH(x, y, 6, 0);
  const float w[4] = {0, 200, 0, 100};
  float v[4] = {0, 1, 0, 1};
  // The smaller of 1 / 200 and 1 / 100 is taken as the scale, so the height becomes 100 * 0.005 =
  // 0.5.
  VPFIT(w, v);
  std::vector<std::string> expected = {
      " ------- HIWIND  0.0000      100.00      0.0000      50.000    ",
      " HISCAL EXP =  50.000      2.0000    ",
      " ------ HIHATCH      0",
      "    0.00    0.00    1.50    2.50    2.00    4.00   -3.25    5.00 1000.00   -0.12",
      "    0.00    0.00",
      " INPUT WINDOW & VIEWPORT     0.000   200.000     0.000   100.000     0.000     1.000     0.000     1.000",
      " SCALE X&Y IND EXT     0.005     0.010     3     0.500",
      " NEW VPORT & SCALE     0.000     1.000     0.250     0.750        0.00500",
  };
  EXPECT_EQ(logged(), expected);
}

}  // namespace
