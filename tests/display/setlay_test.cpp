// SETLAY and GIVOVL: the layout block, its counts and entries, the
// questions that choose entries, the presets and the overlay numbers.
#include "support.h"

using namespace gtest_display;

namespace {

class Layout : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    geo("ZON");
    ASSERT_TRUE(run(WINDOW, 2) && run(VIEW, 11));
    ASSERT_TRUE(run(SETLAY, 1) && run(SETLAY, 2));
  }
  static std::string text(const char* p, int n) {
    std::string s(p, static_cast<size_t>(n));
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }
  void strtxt(const std::string& s) { putSlot(MAPCOM.STRTXT, 80, s); }
  // Adds a line overlay of legend LEG.
  void lineOverlay(const std::string& leg, int32_t line) {
    strtxt(leg);
    MAPCOM.OVLCUR.LINNUM = line;
    ASSERT_TRUE(run(SETLAY, 140));
  }
  const char* bytes(size_t at) const { return reinterpret_cast<const char*>(&REGLST) + at; }
};

}  // namespace

TEST_F(Layout, EntriesLandAtTheirFixedPositions) {
  lineOverlay("COASTLINES OF ALL", 3);
  EXPECT_EQ(state(st::NLNOVL), 1);
  EXPECT_EQ(std::string(bytes(70760), 10), "COASTLINES");  // the first 10 characters
  EXPECT_EQ(std::string(bytes(27000), 3), "ZON");
  EXPECT_EQ(std::string(bytes(31000), 7), "ZON.GEO");
  int32_t v;
  std::memcpy(&v, bytes(69080), 4);
  EXPECT_EQ(v, 3);
  std::memcpy(&v, bytes(66760), 4);
  EXPECT_EQ(v, 1);  // region
  std::memcpy(&v, bytes(74760), 4);
  EXPECT_EQ(v, -2147483647);
  std::memcpy(&v, bytes(76360), 4);
  EXPECT_EQ(v, 2147483647);
  float w;
  std::memcpy(&w, bytes(64600 + 4), 4);
  EXPECT_EQ(w, CURDEV.MAPWIN[1]);
  std::memcpy(&v, bytes(64760), 4);
  EXPECT_EQ(v, MAPCOM.MAPPRJ);
  // A line quantisation takes the line number plus 4; underlays their
  // outline switch as a 4-byte logical.
  MAPCOM.OVLCUR.LINNUM = 2;
  ASSERT_TRUE(run(SETLAY, 20));
  EXPECT_EQ(REGLST.LQLIN[0], 6);
  ASSERT_TRUE(run(SETLAY, 146));
  EXPECT_EQ(text(REGLST.POLEG[0], 10), "BASE ZONES");
  EXPECT_EQ(*bytes(77960), 1);
  EXPECT_EQ(state(st::NOVLAY), 2);
}

TEST_F(Layout, CapacitiesAndDeletions) {
  for (int i = 2; i <= 5; ++i) ASSERT_TRUE(run(SETLAY, 2));
  EXPECT_EQ(MAPCOM.CURREG, 5);
  EXPECT_FALSE(run(SETLAY, 2));
  EXPECT_TRUE(said("EXCEEDED NO AVAILABLE REGIONS"));
  EXPECT_EQ(state(st::NREG), 5);
  ASSERT_TRUE(run(SETLAY, 10));
  EXPECT_FALSE(run(SETLAY, 11));
  EXPECT_TRUE(said("CANNOT DELETE ONLY ZONE QUANTISATION"));
  EXPECT_FALSE(run(SETLAY, 51));
  EXPECT_TRUE(said("NO MARKER OVERLAY"));
  strtxt("M");
  ASSERT_TRUE(run(SETLAY, 150));
  ask.questions.clear();
  ASSERT_TRUE(run(SETLAY, 51));  // the only one goes without a question
  EXPECT_TRUE(ask.questions.empty());
  EXPECT_EQ(state(st::NMKOVL), 0);
  // Deleting entry 2 of 4 keeps 1, 3 and 4 in order with their fields.
  for (int i = 1; i <= 4; ++i) lineOverlay("L" + std::to_string(i), i);
  ask.answers = {-1, 1};
  ASSERT_TRUE(run(SETLAY, 41));
  ASSERT_EQ(ask.questions.size(), 2u);
  EXPECT_EQ(ask.questions[0].substr(0, 24), " LINE OVERLAYS ON REGION");
  ASSERT_EQ(state(st::NLNOVL), 3);
  EXPECT_EQ(text(REGLST.LOLEG[0], 10), "L1");
  EXPECT_EQ(text(REGLST.LOLEG[1], 10), "L3");
  EXPECT_EQ(text(REGLST.LOLEG[2], 10), "L4");
  EXPECT_EQ(REGLST.LOLIN[1], 3);
  EXPECT_EQ(REGLST.LOREG[2], 5);
  ask.answers = {-1, -1, -1};
  EXPECT_FALSE(run(SETLAY, 41));
  EXPECT_TRUE(said("NO LINE OVERLAY SELECTED"));
  EXPECT_FALSE(run(SETLAY, 999));
  EXPECT_TRUE(said("PARAM INVALID"));
}

TEST_F(Layout, AskedRangesLegendsAndOutlines) {
  ask.replies = {"5", "3", "1", "4", " ", "ROADS"};  // 5..3 is asked again
  ASSERT_TRUE(run(SETLAY, 42));
  EXPECT_EQ(REGLST.LOFC1[0], 1);
  EXPECT_EQ(REGLST.LOFC2[0], 4);
  EXPECT_EQ(text(REGLST.LOLEG[0], 10), "ROADS");
  ask.replies = {"BASE"};
  ask.answers = {-1};
  ASSERT_TRUE(run(SETLAY, 46));
  EXPECT_EQ(REGLST.POOUT[0], 0);
}

TEST_F(Layout, PresetOverlaySets) {
  ASSERT_TRUE(run(SETLAY, 500));
  ASSERT_TRUE(run(SETLAY, 501));
  ASSERT_EQ(state(st::NLNOVL), 4);
  ASSERT_EQ(state(st::NMKOVL), 2);
  EXPECT_EQ(state(st::NTXOVL), 1);
  const char* lines[] = {"Zones", "Allocation", "Barriers", "Freeways"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(text(REGLST.LOLEG[i], 10), lines[i]);
  EXPECT_EQ(text(REGLST.MOLEG[0], 10), "Demand pts");
  EXPECT_EQ(text(REGLST.MOLEG[1], 10), "Sites");
  EXPECT_EQ(REGLST.LOFC1[2], 2);
  EXPECT_EQ(REGLST.LOLIN[3], 4);
  // Without overlays first, no empty entry becomes valid.
  ASSERT_TRUE(run(SETLAY, 1) && run(SETLAY, 2));
  ASSERT_TRUE(run(SETLAY, 501));
  EXPECT_EQ(state(st::NMKOVL), 1);
  EXPECT_EQ(text(REGLST.MOLEG[0], 10), "Sites");
  EXPECT_EQ(state(st::NLNOVL), 3);
  EXPECT_EQ(text(REGLST.LOLEG[0], 10), "Allocation");
}

TEST_F(Layout, RegionsWindowsAndStrings) {
  float w1[4];
  std::memcpy(w1, CURDEV.MAPWIN, sizeof w1);
  float w2[4] = {1, 2, 3, 4};
  std::memcpy(CURDEV.MAPWIN, w2, sizeof w2);
  ASSERT_TRUE(run(SETLAY, 2));
  ask.answers = {1};  // region 1 of two, by question
  ASSERT_TRUE(run(SETLAY, 100));
  EXPECT_EQ(MAPCOM.CURREG, 1);
  EXPECT_EQ(CURDEV.MAPWIN[1], w1[1]);
  std::memcpy(CURDEV.MAPWIN, w2, sizeof w2);
  ASSERT_TRUE(run(SETLAY, 92));
  EXPECT_EQ(REGLST.RGWIN[0][1], 2.0f);
  // A viewport already inside the margins stays before the aspect fit.
  float inside[4] = {0.3f, 0.6f, 0.3f, 0.6f};
  std::memcpy(REGLST.RGVP[1], inside, sizeof inside);
  ASSERT_TRUE(run(SETLAY, 5));
  EXPECT_FLOAT_EQ(REGLST.RGVP[1][0], 0.3f);
  EXPECT_FLOAT_EQ(REGLST.RGVP[1][1], 0.6f);
  // Typed strings: the box is the current viewport; deleting one makes its
  // box the current viewport again.
  strtxt("HELLO");
  float box[4] = {0.1f, 0.3f, 0.2f, 0.25f};
  std::memcpy(CURDEV.VIEWM, box, sizeof box);
  ASSERT_TRUE(run(SETLAY, 70));
  CURDEV.VIEWM[0] = 0.9f;
  ASSERT_TRUE(run(SETLAY, 71));
  EXPECT_EQ(state(st::NSTRNG), 0);
  EXPECT_FLOAT_EQ(CURDEV.VIEWM[0], 0.1f);
  EXPECT_FALSE(run(SETLAY, 71));
  EXPECT_TRUE(said("NO STRING OVERLAY"));
  ASSERT_TRUE(run(SETLAY, 1));
  EXPECT_FALSE(run(SETLAY, 100));
  EXPECT_TRUE(said("NO REGIONS DEFINED"));
}

TEST_F(Layout, OverlayNumbers) {
  state(st::MTYPE) = 1;
  ask.replies = {"9", "8"};
  ASSERT_TRUE(run(GIVOVL, 1));
  EXPECT_EQ(MAPCOM.OVLCUR.LINNUM, 8);
  EXPECT_EQ(ask.prompts.back().substr(0, 25), "GRAPHICS LINE NUMBER [1-8");
  state(st::MTYPE) = 2;
  ask.replies = {"5", "4"};
  ASSERT_TRUE(run(GIVOVL, 2));
  EXPECT_EQ(MAPCOM.OVLCUR.MRKNUM, 4);
  MAPCOM.OVLCUR.FCFRST = 7;
  ASSERT_TRUE(run(GIVOVL, 100));
  EXPECT_EQ(MAPCOM.OVLCUR.MRKNUM, 1);
  EXPECT_EQ(MAPCOM.OVLCUR.FCFRST, 7);
  // A string placed where it passes the right edge of the map area fails.
  putSlot(MAPCOM.STRTXT, 80, "TWENTY CHARACTERS ..");
  SCRWRK.SCRB[0] = CURDEV.DSPRCT[1] - 0.01f;
  SCRWRK.SCRB[1] = 0.1f;
  EXPECT_FALSE(run(GIVOVL, 12));
  EXPECT_TRUE(said("TEXT STRING OFF DISPLAY AREA"));
  SCRWRK.SCRB[0] = -0.05f;  // past the left edge is accepted
  ASSERT_TRUE(run(GIVOVL, 12));
  EXPECT_NEAR(CURDEV.VIEWM[1] - CURDEV.VIEWM[0], 20 * CURDEV.TXWID[0], 1e-5);
  EXPECT_FALSE(run(GIVOVL, 5));
  EXPECT_TRUE(said("PARAM GIVOVL"));
}

TEST_F(Layout, DamagedCountsStayInsideTheLists) {
  state(st::NLNOVL) = -3;
  lineOverlay("L", 1);
  EXPECT_EQ(state(st::NLNOVL), 1);
  state(st::NMKOVL) = 1000;
  strtxt("M");
  EXPECT_FALSE(run(SETLAY, 150));
  EXPECT_TRUE(said("EXCEEDS MAX NO OF MARKER OVERLAYS"));
  EXPECT_EQ(state(st::NMKOVL), 100);
}
