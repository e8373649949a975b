// Drawing into the index plane: transformation, clip, primitives, text and
// the palette.
#include <gtest/gtest.h>

#include <tuple>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "../support/scratch.h"
#include "harness.h"
#include "shell/gks.h"
#include "shell/gks_device.h"
#include "shell/index_plane.h"
#include "shell/shell.h"
#include "shell/wrappers.h"

using namespace testing_shell;

namespace {

int pix(int x, int y) {
  int32_t c = -1;
  WGETPIXEL(x, y, c);
  return c;
}

int count(int index, QRect area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += pix(x, y) == index;
  return n;
}

class Draw : public ::testing::Test {
 protected:
  void SetUp() override {
    idleBackend();
    pixelWorld();
  }
  void line(float x1, float y1, float x2, float y2) {
    float x[] = {x1, x2}, y[] = {y1, y2};
    GPL(2, x, y);
  }
};

}  // namespace

TEST_F(Draw, WorkstationCornersMapAsTheDeviceExpects) {
  GSWKWN(1, 0, 1, 0, 0.75f);
  GSWKVP(1, 0, 639, 0, 479);
  GSWN(1, 0, 1, 0, 0.75f);
  GSVP(1, 0, 1, 0, 0.75f);
  GSELNT(1);
  EXPECT_EQ(WCTODCX(0), 0);
  EXPECT_EQ(WCTODCY(0), 478);
  EXPECT_EQ(WCTODCX(1), 639);
  EXPECT_EQ(WCTODCY(0.75f), 0);
  EXPECT_NEAR(DCTOWCX(WCTODCX(0.5f)), 0.5f, 0.002f);
}

TEST_F(Draw, LineTypesLeaveTheirGaps) {
  struct Case {
    int ltype;
    int lit;  // pixels of 240 drawn
  } cases[] = {{1, 240}, {2, 180}, {3, 120}, {4, 120}, {5, 150}, {0, 240}, {9, 240}};
  int y = 20;
  for (const auto& c : cases) {
    GSLN(c.ltype);
    GSPLCI(7);
    line(10, 480 - y, 250, 480 - y);
    int row = WCTODCY(480 - y);
    EXPECT_NEAR(count(7, QRect(10, row, 240, 1)), c.lit, 12) << "line type " << c.ltype;
    y += 10;
  }
}

TEST_F(Draw, FillIsEvenOddAndOutlinedOnRequest) {
  // A five-pointed star: its centre is inside twice and stays unfilled.
  std::vector<float> x, y;
  for (int i = 0; i < 5; ++i) {
    double a = M_PI / 2 + i * 4 * M_PI / 5;
    x.push_back(static_cast<float>(320 + 150 * std::cos(a)));
    y.push_back(static_cast<float>(240 + 150 * std::sin(a)));
  }
  GSFACI(9);
  GSPLCI(4);
  GFA(5, x.data(), y.data(), 0);
  EXPECT_EQ(pix(320, 240), 0);
  EXPECT_EQ(pix(320, 480 - 240 - 100), 9);  // inside one point of the star
  EXPECT_EQ(count(4, QRect(0, 0, 640, 480)), 0);
  GFA(5, x.data(), y.data(), 1);
  EXPECT_GT(count(4, QRect(0, 0, 640, 480)), 500);
}

TEST_F(Draw, InteriorStylesOfPolygonsAndRectanglesDiffer) {
  float x[] = {10, 110, 110, 10}, y[] = {10, 10, 110, 110};
  GSFACI(5);
  GSFAIS(2);
  GFA(4, x, y, 0);
  EXPECT_EQ(count(5, QRect(30, 400, 40, 40)), 1600);  // solid
  WFILLRECT(200, 300, 10, 110);
  int hatched = count(5, QRect(220, 400, 40, 40));
  EXPECT_GT(hatched, 100);
  EXPECT_LT(hatched, 1000);
  GSFAIS(3);
  GFA(4, x, y, 0);  // style 3 hatches polygons too; solid stays solid underneath
  GSFACI(6);
  GFA(4, x, y, 0);
  EXPECT_GT(count(6, QRect(30, 400, 40, 40)), 100);
  EXPECT_GT(count(5, QRect(30, 400, 40, 40)), 100);
}

TEST_F(Draw, FilledRectangleCoversLeftTopNotRightBottom) {
  GSFAIS(1);
  GSFACI(8);
  WFILLRECT(100, 110, 100, 110);
  int l = WCTODCX(100), r = WCTODCX(110), t = WCTODCY(110), b = WCTODCY(100);
  EXPECT_EQ(count(8, QRect(0, 0, 640, 480)), (r - l) * (b - t));
  EXPECT_EQ(pix(l, t), 8);
  EXPECT_EQ(pix(r, t), 0);
  EXPECT_EQ(pix(l, b), 0);
}

TEST_F(Draw, ClipFollowsTheSelectedTransformation) {
  // Transformation 1 with a viewport over the left half clips to it.
  GSWN(1, 0, 100, 0, 100);
  GSVP(1, 0, 0.5f, 0, 0.375f);
  GSELNT(1);
  GSFAIS(1);
  GSFACI(3);
  float x[] = {-100, 300, 300, -100}, y[] = {-100, -100, 300, 300};
  GFA(4, x, y, 0);
  QRect vp(QPoint(WCTODCX(0), WCTODCY(100)), QPoint(WCTODCX(100), WCTODCY(0)));
  EXPECT_EQ(count(3, QRect(0, 0, 640, 480)), vp.width() * vp.height());
  EXPECT_EQ(pix(vp.right() + 1, vp.center().y()), 0);

  // Transformation 0 maps the workstation window onto the whole device.
  GCLRWK(1, 1);
  GSELNT(0);
  GFA(4, x, y, 0);
  EXPECT_GT(count(3, QRect(0, 0, 640, 480)), vp.width() * vp.height());
}

TEST_F(Draw, ClipIsTheViewportAsMappedOnAWideWorkstation) {
  // The normalised space of a 640 x 480 surface spans 0 to 1.333 across.
  GSWKWN(1, 0, 4.0f / 3, 0, 1);
  GSWKVP(1, 0, 640, 0, 480);
  GSWN(1, 0, 1, 0, 1);
  GSVP(1, 1, 4.0f / 3, 0, 1);
  GSELNT(1);
  GSFACI(2);
  float x[] = {0, 1, 1, 0}, y[] = {0, 0, 1, 1};
  GFA(4, x, y, 0);
  EXPECT_EQ(pix(600, 200), 2);  // the right-hand quarter is drawn
  EXPECT_EQ(pix(400, 200), 0);
}

TEST_F(Draw, LongAndFarPolygonsDrawRight) {
  // 20,000 points, beyond the nominal point buffer.
  std::vector<float> x(20000), y(20000);
  for (int i = 0; i < 20000; ++i) {
    double a = 2 * M_PI * i / 20000;
    x[i] = static_cast<float>(320 + 200 * std::cos(a));
    y[i] = static_cast<float>(240 + 200 * std::sin(a));
  }
  GSFACI(11);
  GFA(20000, x.data(), y.data(), 0);
  EXPECT_EQ(pix(320, 240), 11);
  EXPECT_EQ(pix(320 + 190, 240), 11);
  EXPECT_EQ(pix(320 + 210, 240), 0);
  GSPLCI(12);
  GPL(20000, x.data(), y.data());
  EXPECT_GT(count(12, QRect(0, 0, 640, 480)), 1000);

  // A zoomed map puts vertices millions of pixels away.
  GCLRWK(1, 1);
  float fx[] = {-3.0e7f, 3.0e7f, 320}, fy[] = {-3.0e7f, -3.0e7f, 3.0e7f};
  GFA(3, fx, fy, 0);
  EXPECT_EQ(pix(320, 240), 11);
  EXPECT_EQ(pix(5, 470), 11);
}

TEST_F(Draw, MarkersArePlusesOnTallDevices) {
  float x[] = {50}, y[] = {50};
  GSPMCI(13);
  int32_t w, h, n;
  WQDISP(w, h, n);
  EXPECT_EQ(n, 256);
  GPM(1, x, y);
  EXPECT_EQ(count(13, QRect(0, 0, 640, 480)), 5);

  idleBackend(640, 350);
  pixelWorld(640, 350);
  WQDISP(w, h, n);
  GSPMCI(13);
  GPM(1, x, y);
  EXPECT_EQ(count(13, QRect(0, 0, 640, 350)), 1);
}

TEST_F(Draw, TextAlignmentPathAndBlanks) {
  GSCHH(20);
  GSTXCI(14);
  GTX(100, 300, "HELLO", 0);
  EXPECT_EQ(count(14, QRect(0, 0, 640, 480)), 0);

  auto bounds = [](int index) {
    QRect b;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        if (pix(x, y) == index) b |= QRect(x, y, 1, 1);
    return b;
  };
  int px = WCTODCX(300), py = WCTODCY(300);
  GTX(300, 300, "HELLO", 5);
  QRect left = bounds(14);
  EXPECT_GE(left.left(), px);
  EXPECT_LE(left.bottom(), py + 1);  // on the base line

  GSTXCI(15);
  GSTXAL(2, 1);
  GTX(300, 200, "HELLO", 5);
  QRect centred = bounds(15);
  EXPECT_NEAR(centred.center().x(), px, 3);
  EXPECT_GE(centred.top(), WCTODCY(200));  // hangs below the point

  GSTXCI(16);
  GSTXAL(1, 4);
  GSTXP(3);
  GTX(100, 400, "ABC", 3);
  QRect down = bounds(16);
  EXPECT_GT(down.height(), 2 * down.width());

  GSTXCI(17);
  GSTXP(0);
  GTX(100, 100, "   ", 3);  // blanks only: drawn from the first, nothing shows
  EXPECT_EQ(count(17, QRect(0, 0, 640, 480)), 0);
}

// Glyph edges must not blend: a pixel holds the text's index or the
// background's, never one between (which would be another colour).
TEST_F(Draw, TextDrawsOnlyItsOwnIndex) {
  GSCHH(24);
  GSTXCI(200);
  GTX(100, 300, "Wavy glyphs @%&", 15);
  std::set<int> seen;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) seen.insert(pix(x, y));
  EXPECT_EQ(seen, (std::set<int>{0, 200}));
}

// The same for every other primitive: lines of each type, markers, solid
// and hatched areas and rectangles.
TEST_F(Draw, EveryPrimitiveDrawsOnlyItsOwnIndex) {
  float px[] = {50, 300, 280, 60}, py[] = {50, 70, 250, 200};
  for (int lt = 1; lt <= 5; ++lt) {
    GSLN(lt);
    GSPLCI(200);
    line(20, 300 + 20 * lt, 600, 310 + 25 * lt);
  }
  for (int mk = 1; mk <= 5; ++mk) {
    GSMK(mk);
    GSPMCI(200);
    GPM(4, px, py);
  }
  GSFACI(200);
  for (int is = 1; is <= 3; ++is) {
    GSFAIS(is);
    for (float& x : px) x += 10;
    GFA(4, px, py, 1);
    WFILLRECT(350 + 60 * is, 390 + 60 * is, 100, 200);
  }
  std::set<int> seen;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) seen.insert(pix(x, y));
  EXPECT_EQ(seen, (std::set<int>{0, 200}));
}

TEST_F(Draw, FontFittingShrinksToTheCellAndNeverRunsOut) {
  for (int i = 0; i < 300; ++i) GSCHH(5.0f + i * 0.25f);
  EXPECT_GT(shell::gks::fontCacheSize(), 100);
  GSCHH(1000);
  GSCHH(0.01f);
  float x[] = {0}, y[] = {0};
  GPL(1, x, y);  // still alive
}

TEST_F(Draw, PaletteRecoloursWithoutRedrawing) {
  GSFACI(20);
  WFILLRECT(10, 60, 10, 60);
  GSCR(1, 20, 1.0f, 0.5f, 0.0f);
  int x = WCTODCX(30), y = WCTODCY(30);
  QImage shown = shell::backend().plane().resolved(shell::gks::palette());
  EXPECT_EQ(shown.pixel(x, y), qRgb(255, 128, 0));
  // Two entries of one colour still read back as the index drawn.
  GSCR(1, 21, 1.0f, 0.5f, 0.0f);
  int32_t err = 0, col = 0;
  WQPIXEL(1, 30, 30, err, col);
  EXPECT_EQ(col, 20);
  // Components outside 0..1 are clamped; indexes above 235 are ignored.
  GSCR(1, 22, 2.0f, -1.0f, 0.25f);
  EXPECT_EQ(shell::gks::palette()[22], qRgb(255, 0, 64));
  GSCR(1, 236, 1, 1, 1);
  EXPECT_EQ(shell::gks::palette()[236], qRgb(236, 236, 0));
  std::vector<float> r(256, 0.0f), g(256, 1.0f), b(256, 0.0f);
  WSETCTAB(1, r.data(), g.data(), b.data());
  EXPECT_EQ(shell::gks::palette()[20], qRgb(0, 255, 0));
  EXPECT_EQ(shell::gks::palette()[240], qRgb(240, 240, 0));
}

TEST_F(Draw, ClearingLeavesThePrinterPageAlone) {
  shell::IndexPlane page(200, 300);
  page.fill(9);
  SETPRINTDC(&page);
  GCLRWK(1, 1);
  EXPECT_EQ(page.at(10, 10), 9);
  int32_t w, h, n;
  WQDISP(w, h, n);
  EXPECT_EQ(w, 200);
  EXPECT_EQ(h, 150);  // a portrait page keeps the screen's shape
  SETPRINTDC(nullptr);
  GCLRWK(1, 1);
  EXPECT_EQ(pix(10, 10), 0);
}

TEST_F(Draw, DeviceContextMisuseIsLoggedAndSurvived) {
  testsupport::ScratchDir scratch("tarvo-gks");
  std::string path = scratch / "windows.out";
  shell::openLog(path);
  RELDRAWDC();
  GETDRAWDC();
  GETDRAWDC();
  RELDRAWDC();
  shell::log().flush();
  std::ifstream in(path);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(all, "Error havent got DC\nError already got DC\n");
  shell::openLog("/dev/null");
}

TEST_F(Draw, TxtputTrimsAndSkipsBlankTexts) {
  GSCHH(20);
  GSTXCI(18);
  TXTPUT(100, 100, std::string(70, ' '));
  EXPECT_EQ(count(18, QRect(0, 0, 640, 480)), 0);
  TXTPUT(100, 100, "AB" + std::string(70, ' '));
  EXPECT_GT(count(18, QRect(0, 0, 640, 480)), 10);
}

TEST_F(Draw, ItemPlaneRecordsTheItemBesideAnUnchangedIndexPlane) {
  float x[] = {10, 60, 60, 10}, y[] = {10, 10, 60, 60};
  GSFAIS(1);
  GSFACI(7);
  GFA(4, x, y, 0);
  shell::IndexPlane before = shell::gks::device();
  WSETITM(12345);
  GFA(4, x, y, 0);
  WSETITM(0);
  line(0, 30, 100, 30);  // drawn over the fill: no item there any more
  int32_t item = -1;
  WGETITM(WCTODCX(30), WCTODCY(45), item);
  EXPECT_EQ(item, 12345);
  WQITEM(1, 30, 45, item);
  EXPECT_EQ(item, 12345);
  WGETITM(WCTODCX(30), WCTODCY(30), item);
  EXPECT_EQ(item, 0);
  WGETITM(WCTODCX(80), WCTODCY(80), item);
  EXPECT_EQ(item, 0);
  for (int py = 0; py < 100; ++py)
    for (int px = 0; px < 100; ++px)
      if (py != WCTODCY(30)) ASSERT_EQ(shell::gks::device().at(px, py), before.at(px, py));
  GCLRWK(1, 1);
  WGETITM(WCTODCX(30), WCTODCY(45), item);
  EXPECT_EQ(item, 0);
}

// A solid box drawn over kept drawings hides them on the item plane; one
// that reaches out of the box keeps its pixels outside it.
TEST_F(Draw, ASolidBoxHidesWhatLayUnderIt) {
  GSFAIS(1);
  auto square = [](float x0, float y0, float x1, float y1, int item) {
    float x[] = {x0, x1, x1, x0, x0}, y[] = {y0, y0, y1, y1, y0};
    WSETITM(item);
    GFA(5, x, y, 0);
  };
  square(20, 20, 40, 40, 1);   // wholly under the box
  square(70, 20, 120, 40, 2);  // half out of it
  square(10, 10, 100, 100, 0);
  WSETITM(0);
  int32_t item = -1;
  for (auto [px, py, want] : {std::tuple{30.f, 30.f, 0}, {90.f, 30.f, 0}, {110.f, 30.f, 2}, {5.f, 5.f, 0}}) {
    WGETITM(WCTODCX(px), WCTODCY(py), item);
    EXPECT_EQ(item, want) << px << " " << py;
  }
}

// The item plane is painted from the kept drawings when it is read: in their
// order, each within the clip it was drawn in, whether or not a pick came
// between them.
TEST_F(Draw, ItemPlaneKeepsOrderAndClipAcrossPicks) {
  float x[] = {10, 60, 60, 10}, y[] = {10, 10, 60, 60};
  float u[] = {40, 90, 90, 40}, v[] = {40, 40, 90, 90};
  GSFAIS(1);
  WSETITM(1);
  GFA(4, x, y, 0);
  int32_t item = -1;
  WGETITM(WCTODCX(50), WCTODCY(50), item);
  EXPECT_EQ(item, 1);
  WSETITM(2);
  GFA(4, u, v, 0);
  // A third square clipped to a viewport that ends at x = 70.
  GSWN(1, 0, 70, 0, 480);
  GSVP(1, 0, 70.0f / 640, 0, 0.75f);
  WSETITM(3);
  float w[] = {60, 95, 95, 60}, z[] = {60, 60, 95, 95};
  GFA(4, w, z, 0);
  pixelWorld();
  WSETITM(0);
  for (auto [px, py, want] : {std::tuple{30.f, 30.f, 1}, {50.f, 50.f, 2}, {85.f, 45.f, 2}, {65.f, 65.f, 3}}) {
    WGETITM(WCTODCX(px), WCTODCY(py), item);
    EXPECT_EQ(item, want) << px << " " << py;
  }
}
