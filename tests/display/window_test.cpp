// WINDOW and DIGOBJ: the map window by every option, and the digitised
// circle, polygon and points, with locator input from a script.
#include <stdexcept>

#include "support.h"

using namespace gtest_display;

namespace {

// These tests drive the WINDOW, DIGOBJ and GIVOVL commands by option number and check the map
// window, viewport and digitised object they leave in shared state. The fixture turns scripted
// locator actions and queued typed replies into the commands' input. A test sets the window first,
// then finds pixels with at(), which reads the window and viewport of that moment, then loads them
// through mouse() and runs the command. Results are read back from CURDEV, MAPCOM, GEOCUR and
// FSTXY, which carry over between the calls within a test.
class Locate : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    geo("ZON");
    ASSERT_TRUE(run(WINDOW, 2) && run(VIEW, 11));
    // WINDOW option 10 refuses to run while this is 0, as the end of the zoom test shows.
    state(st::LOCDEV) = 1;
  }
  // Locator input for what follows: "point X Y" and "drag ..." lines.
  void mouse(const std::string& script) {
    std::string error;
    auto actions = shell::parseScript(script, error);
    ASSERT_TRUE(actions) << error;
    player = std::make_unique<shell::ScriptPlayer>(*actions, sink, 640, 480);
    // A command that asks for more input than the script holds throws here, so the test fails
    // instead of going on without input.
    player->setStop([](int) { throw std::runtime_error("locator script ended"); });
    // The shell gets a bare pointer while the fixture owns the player, so each new player has to
    // be handed over again.
    shell::setBackend(player.get());
  }
  // Pixel of a world point under the map window and viewport.
  std::string at(float x, float y) {
    // Transformation 1 is rebuilt on every call, so the pixel follows the current window and
    // viewport, not those of an earlier call.
    GSWN(1, CURDEV.MAPWIN[0], CURDEV.MAPWIN[1], CURDEV.MAPWIN[2], CURDEV.MAPWIN[3]);
    GSVP(1, CURDEV.VIEWM[0], CURDEV.VIEWM[1], CURDEV.VIEWM[2], CURDEV.VIEWM[3]);
    GSELNT(1);
    return std::to_string(WCTODCX(x)) + " " + std::to_string(WCTODCY(y));
  }
  // Copies 16 bytes, four floats in the order x min, x max, y min, y max, so the vector must hold
  // at least four values.
  void window(std::vector<float> w) { std::memcpy(CURDEV.MAPWIN, w.data(), 16); }
  std::vector<float> window() const { return {CURDEV.MAPWIN, CURDEV.MAPWIN + 4}; }
  std::ostringstream sink;
  std::unique_ptr<shell::ScriptPlayer> player;
};

// The index is logged to tell which of the four limits is off; a tolerance of 0 asks for exact
// equality.
void near(const std::vector<float>& got, const std::vector<float>& want, float tol) {
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], tol) << i;
}

}  // namespace

TEST_F(Locate, ZoomAboutAPoint) {
  window({0, 100, 0, 50});
  float vp[4] = {0, 1.2f, 0, 0.6f};
  std::memcpy(CURDEV.VIEWM, vp, sizeof vp);
  // Taken before the zoom changes the window, because the same pixel would then stand for another
  // world point.
  std::string p = at(40, 20);
  mouse("point " + p + "\n");
  ask.replies = {"20", "2.0"};  // 20 is outside 0.1 to 10
  ASSERT_TRUE(run(WINDOW, 10)) << last();
  // Factor 2 halves the 100 by 50 window to 50 by 25 and centres it on (40, 20): 40 - 25 = 15 and
  // 20 - 12.5 = 7.5.
  near(window(), {15, 65, 7.5f, 32.5f}, 0.2f);
  EXPECT_FLOAT_EQ(CURDEV.VIEWM[1], 1.2f);  // the viewport stays
  // The first window is put back so that the saved pixel means (40, 20) again.
  window({0, 100, 0, 50});
  mouse("point " + p + "\n");
  ask.replies = {"0.5"};
  ASSERT_TRUE(run(WINDOW, 10));
  // Factor 0.5 doubles the window to 200 by 100 about the same point: 40 - 100 = -60 and 20 - 50 =
  // -30.
  near(window(), {-60, 140, -30, 70}, 0.3f);
  state(st::LOCDEV) = 0;
  EXPECT_FALSE(run(WINDOW, 10));
  EXPECT_TRUE(said("NO LOCATOR DEVICE"));
}

TEST_F(Locate, BoxFitsTheViewport) {
  mouse("drag 100 100 300 200\n");
  ASSERT_TRUE(run(WINDOW, 1)) << last();
  std::vector<float> w = window();
  EXPECT_LT(w[0], w[1]);
  // The dragged box is 200 by 100 pixels, but the window must end with the proportions of the
  // viewport, whatever those of the box.
  float aspectW = (w[1] - w[0]) / (w[3] - w[2]);
  float aspectV = (CURDEV.VIEWM[1] - CURDEV.VIEWM[0]) / (CURDEV.VIEWM[3] - CURDEV.VIEWM[2]);
  EXPECT_NEAR(aspectW, aspectV, 0.01f);
}

TEST_F(Locate, MovesAndZooms) {
  // Moves shift by a percentage of the window: U 10 adds 10 to both y limits. I 10 divides the
  // width by 1.1, giving 90.909 about the centre 50, and O 10 multiplies it by 1.1. In the last
  // case the lower-case u is not recognised and 1000 is refused before 50 is taken.
  struct Case {
    std::vector<std::string> replies;
    std::vector<float> expected;
  } cases[] = {{{"U", "10", "X"}, {0, 100, 10, 110}},
               {{"I", "10", "X"}, {4.545f, 95.455f, 4.545f, 95.455f}},
               {{"O", "10", "X"}, {-5, 105, -5, 105}},
               {{"u", "L", "1000", "50", "X"}, {-50, 50, 0, 100}}};
  for (const Case& c : cases) {
    window({0, 100, 0, 100});
    ask.replies = {c.replies.begin(), c.replies.end()};
    ask.messages.clear();
    ASSERT_TRUE(run(WINDOW, 3));
    near(window(), c.expected, 0.01f);
  }
  // Messages are cleared on each pass, so this one comes from the last case.
  EXPECT_TRUE(said("Action code not recognised"));
}

TEST_F(Locate, TypedWindows) {
  window({0, 100, 0, 100});
  // Wholly to the right of the present window: help, then asked again.
  ask.replies = {"200", "300", "0", "10", "50", "150", "0", "10"};
  ASSERT_TRUE(run(WINDOW, 101));
  near(window(), {50, 150, 0, 10}, 0);
  // This range lies wholly outside the present 50 to 150, yet option 102 takes it at the first
  // asking, unlike option 101.
  ask.replies = {"500", "600", "-5", "5"};
  ASSERT_TRUE(run(WINDOW, 102));
  near(window(), {500, 600, -5, 5}, 0);
  EXPECT_FALSE(run(WINDOW, 7));
  EXPECT_TRUE(said("PARAM WINDOW INVALID"));
}

TEST_F(Locate, ExtentOfTheListedItems) {
  char b[16];
  NAM16("B         ", b);
  std::memcpy(TMPLST[0], b, 16);
  MAPCOM.NTEMP = 1;
  ASSERT_TRUE(run(WINDOW, 21));
  near(window(), {4, 6, 4, 6}, 0);
  NAM16("Q         ", TMPLST[0]);
  EXPECT_FALSE(run(WINDOW, 21));
  EXPECT_TRUE(said("NO ZONES FOUND FOR WINDOW"));
  near(window(), {4, 6, 4, 6}, 0);  // the window stays
  // One site spans no window: refused, the window stays.
  geo("SIT");
  NAM16("S2        ", TMPLST[0]);
  EXPECT_FALSE(run(WINDOW, 41));
  EXPECT_TRUE(said("ITEMS FOUND SPAN NO WINDOW"));
  near(window(), {4, 6, 4, 6}, 0);
  geo("ZON");
  EXPECT_FALSE(run(WINDOW, 31));
  EXPECT_TRUE(said("NO LINES FOUND FOR WINDOW"));
}

TEST_F(Locate, CircleOfAPlanarMap) {
  MAPCOM.MAPPRJ = 5;
  mouse("point " + at(10, 5) + "\n");
  ask.replies = {"0", "2"};  // 0 is refused on a planar map
  ASSERT_TRUE(run(DIGOBJ, 11)) << last();
  float x0 = GEOCUR.PX, y0 = GEOCUR.PY;
  EXPECT_NEAR(x0, 10, 0.1f);
  // 181 points stand 2 degrees apart with the first repeated at the end, so index 45 is the top of
  // the circle and index 90 its left side.
  ASSERT_EQ(GEOCUR.NPTF, 181);
  EXPECT_NEAR(FSTXY.FX[0], x0 + 2, 1e-4);
  EXPECT_NEAR(FSTXY.FY[45], y0 + 2, 1e-4);
  EXPECT_NEAR(FSTXY.FX[90], x0 - 2, 1e-4);
  EXPECT_NEAR(FSTXY.FX[180], FSTXY.FX[0], 1e-4);
  EXPECT_NEAR(MAPCOM.FSTWND[0], x0 - 2, 1e-3);
  EXPECT_NEAR(MAPCOM.FSTWND[3], y0 + 2, 1e-3);
  EXPECT_EQ(MAPCOM.DIGRAD, 2.0f);
}

TEST_F(Locate, CirclesOfAGeographicMap) {
  MAPCOM.MAPPRJ = 0;
  window({0, 30, 50, 70});
  mouse("point " + at(10, 60) + "\n");
  // The first two radii are refused and 100 is kept.
  ask.replies = {"0.005", "1500", "100"};
  ASSERT_TRUE(run(DIGOBJ, 11));
  EXPECT_EQ(MAPCOM.DIGRAD, 100.0f);
  float xs = MAPCOM.FSTWND[1] - MAPCOM.FSTWND[0], ys = MAPCOM.FSTWND[3] - MAPCOM.FSTWND[2];
  // A degree of longitude shrinks with the cosine of the latitude, so near 60 degrees north the
  // circle spans about twice as many degrees in x as in y.
  EXPECT_NEAR(ys / xs, std::cos(GEOCUR.PY * M_PI / 180), 0.01);
  // Dragged: the radius measured in degrees is kept in kilometres.
  mouse("drag " + at(10, 60) + " " + at(12, 61) + "\n");
  ASSERT_TRUE(run(DIGOBJ, 10)) << last();
  float measured = FSTXY.FX[0] - GEOCUR.PX;
  // Converting the stored kilometres back to degrees must give the reach of the circle in x.
  EXPECT_NEAR(KMTODG(MAPCOM.DIGRAD), measured, 1e-3);
  EXPECT_GT(MAPCOM.DIGRAD, 150.0f);
}

TEST_F(Locate, PolygonAndPoints) {
  // Clicks near the first point close the polygon only from the fifth on.
  mouse("point 100 100\npoint 101 101\npoint 200 100\npoint 200 200\npoint 100 200\npoint 101 100\n");
  ASSERT_TRUE(run(DIGOBJ, 20));
  // Five clicks are kept, and the sixth, one pixel from the first, becomes an exact copy of the
  // first point.
  ASSERT_EQ(GEOCUR.NPTF, 6);
  EXPECT_EQ(FSTXY.FX[5], FSTXY.FX[0]);
  EXPECT_EQ(FSTXY.FY[5], FSTXY.FY[0]);
  // A first click on the background keeps the earlier object.
  int32_t clear = 1;
  CLRDSP(clear);
  mouse("point 50 50\n");
  EXPECT_FALSE(run(DIGOBJ, 30));
  EXPECT_TRUE(said("NO POINTS DIGITISED"));
  EXPECT_EQ(GEOCUR.NPTF, 6);
  EXPECT_FALSE(run(DIGOBJ, 40));
  EXPECT_TRUE(said("DIGOBJ PARAM"));
}

TEST_F(Locate, TypedStringPlacedByDragging) {
  MAPCOM.OVLCUR.TXTNUM = 2;
  ask.replies = {" ", "HELLO WORLD"};  // a blank text is asked again
  mouse("drag 0 240 100 300\n");
  ASSERT_TRUE(run(GIVOVL, 11)) << last();
  EXPECT_EQ(std::string(MAPCOM.STRTXT, 11), "HELLO WORLD");
  // Text number 2 selects index 1 of the size tables, and the viewport becomes 11 characters wide
  // and one high.
  EXPECT_NEAR(CURDEV.VIEWM[1] - CURDEV.VIEWM[0], 11 * CURDEV.TXWID[1], 1e-5);
  EXPECT_NEAR(CURDEV.VIEWM[3] - CURDEV.VIEWM[2], CURDEV.TXHGT[1], 1e-5);
  // Dragged past the right edge of the map area.
  ask.replies = {"HELLO WORLD"};
  mouse("drag 0 240 630 240\n");
  EXPECT_FALSE(run(GIVOVL, 11));
  EXPECT_TRUE(said("TEXT STRING OFF DISPLAY AREA"));
}

TEST_F(Locate, TextPlacedWhereTheObjectWasDigitised) {
  MAPCOM.MAPPRJ = 5;
  // Window and viewport are saved now because GIVOVL replaces the viewport with that of the text.
  const std::vector<float> w = window();
  const float v[4] = {CURDEV.VIEWM[0], CURDEV.VIEWM[1], CURDEV.VIEWM[2], CURDEV.VIEWM[3]};
  mouse("point " + at(10, 5) + "\n");
  ask.replies = {"2"};
  ASSERT_TRUE(run(DIGOBJ, 11)) << last();
  std::memset(MAPCOM.STRTXT, ' ', 80);
  std::memcpy(MAPCOM.STRTXT, "HI", 2);
  ASSERT_TRUE(run(GIVOVL, 12)) << last();
  // The lower left corner of the text lies at the same fraction of the old viewport as the
  // digitised point does of the window.
  EXPECT_NEAR(CURDEV.VIEWM[0], v[0] + (GEOCUR.PX - w[0]) / (w[1] - w[0]) * (v[1] - v[0]), 1e-5);
  EXPECT_NEAR(CURDEV.VIEWM[2], v[2] + (GEOCUR.PY - w[2]) / (w[3] - w[2]) * (v[3] - v[2]), 1e-5);
}
