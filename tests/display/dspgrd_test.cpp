// DSPGRD: golden frames round the display, the window and two regions; the
// map window and viewport each option leaves; regions without extent.
#include "diagrams.h"

using namespace gtest_diagrams;

namespace {

class Dspgrd : public Diagram {
 protected:
  void SetUp() override {
    Diagram::SetUp();
    set(CURDEV.MAPWIN, {-180, 180, -90, 90});
    set(CURDEV.VIEWM, {0.15f, 1.2f, 0.2f, 0.725f});
    set(REGLST.RGWIN[0], {-180, 0, -90, 90});
    set(REGLST.RGVP[0], {0.12f, 0.6f, 0.15f, 0.63f});
    set(REGLST.RGWIN[1], {0, 1.0e6f, 0, 5.0e5f});
    set(REGLST.RGVP[1], {0.75f, 1.25f, 0.3f, 0.55f});
    state(st::NREG) = 2;
  }
  static void set(float* b, std::vector<float> v) { std::copy(v.begin(), v.end(), b); }
  static std::vector<float> box(const float* b) { return {b, b + 4}; }
};

TEST_F(Dspgrd, GoldenFrames) {
  const std::pair<int32_t, const char*> frames[] = {{1, "grid_display"}, {2, "grid_window"}, {10, "grid_regions"}};
  for (auto [op, name] : frames) {
    int32_t clear = 1;
    CLRDSP(clear);
    ASSERT_TRUE(run(DSPGRD, op)) << name;
    compareTo(name);
  }
}

TEST_F(Dspgrd, WindowAndViewportLeftBehind) {
  const auto window = box(CURDEV.MAPWIN), viewport = box(CURDEV.VIEWM);
  // Round the display: both are put back afterwards.
  ASSERT_TRUE(run(DSPGRD, 1));
  EXPECT_EQ(box(CURDEV.MAPWIN), window);
  EXPECT_EQ(box(CURDEV.VIEWM), viewport);
  EXPECT_EQ(box(HICOM.HIWNDW), window);
  ASSERT_TRUE(run(DSPGRD, 2));
  EXPECT_EQ(box(CURDEV.MAPWIN), window);
  // Round every region: the last region's stay.
  ASSERT_TRUE(run(DSPGRD, 10));
  EXPECT_EQ(box(CURDEV.MAPWIN), box(REGLST.RGWIN[1]));
  EXPECT_EQ(box(CURDEV.VIEWM), box(REGLST.RGVP[1]));
}

TEST_F(Dspgrd, RegionsWithoutExtentAndNoRegions) {
  int32_t clear = 1;
  CLRDSP(clear);
  // An empty window and a reversed viewport draw nothing and end.
  set(REGLST.RGWIN[0], {5, 5, 0, 10});
  set(REGLST.RGVP[1], {0.8f, 0.3f, 0.3f, 0.55f});
  ASSERT_TRUE(run(DSPGRD, 10));
  state(st::NREG) = 0;
  ASSERT_TRUE(run(DSPGRD, 10));
  int drawn = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) drawn += pixel(QPoint(x, y)) != 0;
  EXPECT_EQ(drawn, 0);
  EXPECT_FALSE(run(DSPGRD, 3));
  EXPECT_EQ(dialogs.messages.back(), "PARAM DSPGRD INVALID");
}

}  // namespace
