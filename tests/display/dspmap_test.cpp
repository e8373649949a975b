// DSPMAP over small files: zones with a hole, lines, sites, underlays and
// overlays, read back from the index plane and the item plane.
#include "common/seqfile.h"
#include "support.h"

using namespace gtest_display;

namespace {

class Map : public MapFixture {};

}  // namespace

TEST_F(Map, ZonesFillTheirInteriorsWithTheirItemsAndTheHoleShows) {
  simpleMap("ZON");
  ASSERT_TRUE(draw()) << last();
  ASSERT_EQ(MAPCOM.NDISP, 3);
  // No classes yet: every zone takes the colour of items without a class.
  for (auto [x, y, name] : {std::tuple{1.0f, 5.0f, "A"}, {8.0f, 8.0f, "A"}, {5.0f, 5.0f, "B"}, {15.0f, 5.0f, "C"}}) {
    EXPECT_EQ(index(x, y), excluded()) << name;
    EXPECT_EQ(item(x, y), position(name)) << name << " at " << x << "," << y;
  }
  EXPECT_EQ(index(25, 5), 0);
  EXPECT_EQ(item(25, 5), 0);
  // Outlines are drawn around each fast polygon, B's inside A.
  int outline = lineIndex(KCOLOR[9] + 8);
  QPoint edge = pixel(4, 5);
  int found = 0;
  for (int dx = -1; dx <= 1; ++dx) {
    int32_t c = 0;
    WGETPIXEL(edge.x() + dx, edge.y(), c);
    found += c == outline;
  }
  EXPECT_GT(found, 0);
}

TEST_F(Map, ClassesChooseTheColourEntries) {
  simpleMap("ZON");
  state(st::NOVAR) = 1;
  ITMCLS[0][position("A") - 1] = 1;
  ITMCLS[0][position("B") - 1] = 3;
  ITMCLS[0][position("C") - 1] = -1;
  ASSERT_TRUE(draw());
  EXPECT_EQ(index(1, 5), WSLUT.COLIDX[41 + 1 - 1] - 1);
  EXPECT_EQ(index(5, 5), WSLUT.COLIDX[41 + 3 - 1] - 1);
  EXPECT_EQ(index(15, 5), mappedIndex(KCOLOR[2]));
  // Two variates: a pair with one class 0 is excluded, -2 wins over -1.
  state(st::NOVAR) = 2;
  ITMCLS[1][position("A") - 1] = 0;
  ITMCLS[1][position("B") - 1] = 2;
  ITMCLS[0][position("C") - 1] = -1;
  ITMCLS[1][position("C") - 1] = -2;
  ASSERT_TRUE(draw());
  EXPECT_EQ(index(1, 5), excluded());
  EXPECT_EQ(index(5, 5), WSLUT.COLIDX[37 + 3 + 4 * 2 - 1] - 1);
  EXPECT_EQ(index(15, 5), excluded());
}

TEST_F(Map, SiteAnalysisColoursByTheItemTheFlagNames) {
  simpleMap("ZON");
  state(st::NOVAR) = 1;
  int a = position("A"), b = position("B"), c = position("C");
  ITMCLS[0][a - 1] = 2;
  ITMCLS[0][b - 1] = 1;
  ITMCLS[0][c - 1] = 1;
  // Territories: each zone takes the class of the item its flag names.
  state(st::SAMODE) = 1;
  DSPFLG[a - 1] = static_cast<int16_t>(b);
  DSPFLG[b - 1] = static_cast<int16_t>(a);
  DSPFLG[c - 1] = 0;
  ASSERT_TRUE(draw());
  EXPECT_EQ(index(1, 5), LEGPIX(1, 0) - 1);
  EXPECT_EQ(index(5, 5), LEGPIX(2, 0) - 1);
  EXPECT_EQ(index(15, 5), mappedIndex(KCOLOR[2]));
  // Catchments keep flags of 1: the zones take their own classes.
  state(st::SAMODE) = 2;
  DSPFLG[a - 1] = DSPFLG[b - 1] = DSPFLG[c - 1] = 1;
  ASSERT_TRUE(draw());
  EXPECT_EQ(index(1, 5), WSLUT.COLIDX[41 + 2 - 1] - 1);
  EXPECT_EQ(index(5, 5), WSLUT.COLIDX[41 + 1 - 1] - 1);
}

TEST_F(Map, UnderlaysLieBelowAndOverlaysAbove) {
  simpleMap("ZON");
  geo("BAS");
  ASSERT_TRUE(run(SETLAY, 146));
  geo("LIN");
  MAPCOM.OVLCUR.LINNUM = 2;
  ASSERT_TRUE(run(SETLAY, 140));
  geo("SIT");
  ask.replies = {"2", "2"};  // feature codes 2 to 2: only S2
  MAPCOM.OVLCUR.MRKNUM = 1;
  ASSERT_TRUE(run(SETLAY, 52)) << last();
  ask.replies.clear();
  ASSERT_TRUE(draw()) << last();
  int under = mappedIndex(KCOLOR[5] + MAPCOM.OVLCUR.POLNUM - 1);
  EXPECT_EQ(index(25, 5), under);
  EXPECT_EQ(item(25, 5), 0);
  EXPECT_EQ(index(5, 5), excluded());  // zones over the underlay
  int line = lineIndex(KCOLOR[9] + 2 - 1);
  EXPECT_EQ(index(5, 8), line);  // the overlay over zone A
  EXPECT_EQ(item(5, 8), 0);
  EXPECT_EQ(index(25, 8), line);
  int marker = mappedIndex(KCOLOR[8]);
  EXPECT_EQ(index(15, 5), marker);  // S2 has code 2
  EXPECT_NE(index(2, 2), marker);   // S1 has code 1
}

TEST_F(Map, LinesAndSitesCarryTheirItems) {
  simpleMap("LIN", 2, 20);
  ASSERT_TRUE(draw()) << last();
  // No line variate: class -1 in the default mode.
  int colour = LEGPIX(-1, 0) - 1;
  EXPECT_EQ(index(5, 1), colour);
  EXPECT_EQ(item(5, 1), position("R1"));
  EXPECT_EQ(item(20, 8), position("R2"));
  EXPECT_EQ(item(20, 5), 0);
  simpleMap("SIT", 3, 30);
  ASSERT_TRUE(draw()) << last();
  EXPECT_EQ(item(15, 5), position("S2"));
  EXPECT_EQ(item(2, 2), position("S1"));
}

TEST_F(Map, LinesOfTheQuantisationOnlyCount) {
  simpleMap("LIN", 2, 20);
  state(st::LINVAR) = 1;
  ITMCLS[0][0] = ITMCLS[0][1] = -2;
  EXPECT_FALSE(draw());
  EXPECT_TRUE(said("NO LINES IN WINDOW OR QUANTISATION LIST"));
}

TEST_F(Map, RegionsClipToTheirViewports) {
  geo("ZON");
  ASSERT_TRUE(run(WINDOW, 2) && run(VIEW, 11));
  ASSERT_TRUE(run(SPCLST, 1) && run(SPCLST, 101) && run(SPCLST, 202));
  ASSERT_TRUE(run(SETLAY, 1));
  // Region 1: A only, in the left half; region 2: C, in the right half.
  float w1[4] = {0, 10, 0, 10}, v1[4] = {0, 0.6f, 0, 0.6f};
  std::memcpy(CURDEV.MAPWIN, w1, sizeof w1);
  std::memcpy(CURDEV.VIEWM, v1, sizeof v1);
  ASSERT_TRUE(run(SETLAY, 2) && run(SETLAY, 10));
  float w2[4] = {10, 20, 0, 10}, v2[4] = {0.7f, 1.3f, 0, 0.6f};
  std::memcpy(CURDEV.MAPWIN, w2, sizeof w2);
  std::memcpy(CURDEV.VIEWM, v2, sizeof v2);
  ASSERT_TRUE(run(SETLAY, 2) && run(SETLAY, 10));
  ASSERT_TRUE(draw()) << last();
  EXPECT_EQ(item(5, 5, 1), position("B"));
  EXPECT_EQ(item(15, 5, 2), position("C"));
  // C lies beyond region 1's viewport: nothing drawn there between them.
  QPoint gap = pixel(11, 5, 1);
  int32_t c = -1;
  WGETPIXEL(gap.x() + 2, gap.y(), c);
  EXPECT_EQ(c, 0);
  EXPECT_EQ(item(1, 5, 1), position("A"));
}

TEST_F(Map, ProjectionMismatchStopsTheMap) {
  simpleMap("ZON");
  makeGeo("FAR", baseText({0, 500, 0, 400}));  // beyond degrees: planar
  geo("FAR");
  ASSERT_TRUE(run(SETLAY, 140));
  // A names overlay after it must not be drawn either.
  geo("SIT");
  ask.replies = {"NAMES"};
  ASSERT_TRUE(run(SETLAY, 60)) << last();
  EXPECT_FALSE(draw());
  EXPECT_TRUE(said("GEOG FILE PROJECTION FAR NOT SAME AS REGION"));
  // The zones of the region came first and are drawn; the names not.
  EXPECT_EQ(item(1, 5), position("A"));
  int text = WSLUT.COLIDX[KCOLOR[7] + 1 - 2] - 1, seen = 0;
  QPoint s1 = pixel(2, 2);
  for (int dy = -15; dy <= 15; ++dy)
    for (int dx = -30; dx <= 30; ++dx) {
      int32_t c = 0;
      WGETPIXEL(s1.x() + dx, s1.y() + dy, c);
      seen += c == text && c != excluded();
    }
  EXPECT_EQ(seen, 0);
}

TEST_F(Map, OptionsAndEmptyLists) {
  simpleMap("ZON");
  struct Case {
    int32_t op;
    const char* message;
  } cases[] = {{11, "NO LINE SEGMENT OVERLAYS"}, {12, "NO MARKER OVERLAYS"}, {13, "NO NAME OVERLAYS"},
               {14, "NO POLYGON UNDERLAYS"},     {21, "NO TEXT STRINGS"},    {7, "PARAM DSPMAP"},
               {31, "NO LINES"}};
  for (const Case& c : cases) {
    ask.messages.clear();
    EXPECT_FALSE(run(DSPMAP, c.op)) << c.op;
    EXPECT_TRUE(said(c.message)) << c.op;
  }
  // Option 33 outlines the fast polygons in the current window.
  ASSERT_TRUE(draw(33)) << last();
  geo("LIN");
  ask.replies = {"R2"};
  ASSERT_TRUE(draw(31)) << last();
  EXPECT_EQ(index(20, 8), lineIndex(KCOLOR[9]));
  ask.replies = {"NONE"};
  EXPECT_FALSE(draw(31));
  EXPECT_TRUE(said("LINE NOT IN GEOGRAPHIC FILE"));
}

TEST_F(Map, NoFastPolygonsAndNoRegions) {
  // A layout without regions draws nothing and succeeds.
  ASSERT_TRUE(run(SETLAY, 1));
  EXPECT_TRUE(draw());
  simpleMap("LIN", 2, 10);
  EXPECT_FALSE(draw());
  EXPECT_TRUE(said("NO FAST POLYGONS IN GEOG FILE"));
}

TEST_F(Map, HatchedZonesComeFromTheTopology) {
  simpleMap("ZON");
  state(st::FILTYP) = 4;
  ASSERT_TRUE(draw()) << last();
  // Hatch lines carry their zone; B's square is hatched as B, not A.
  int hitsB = 0, hitsA = 0;
  for (float y = 4.2f; y < 5.8f; y += 0.05f)
    for (float x = 4.2f; x < 5.8f; x += 0.1f) {
      hitsB += item(x, y) == position("B");
      hitsA += item(x, y) == position("A");
    }
  EXPECT_GT(hitsB, 0);
  EXPECT_EQ(hitsA, 0);
}

namespace {
// Pixels of palette index COLOUR in a box of HALF pixels about P.
int around(QPoint p, int colour, int half = 20) {
  int n = 0;
  for (int dy = -half; dy <= half; ++dy)
    for (int dx = -half; dx <= half; ++dx) {
      int32_t c = -1;
      WGETPIXEL(p.x() + dx, p.y() + dy, c);
      n += c == colour;
    }
  return n;
}
}  // namespace

TEST_F(Map, NamesMarkersAndTypedStrings) {
  simpleMap("ZON");
  geo("SIT");
  ask.replies = {"SITES"};
  ASSERT_TRUE(run(SETLAY, 60));
  putSlot(MAPCOM.STRTXT, 80, "TITLE");
  float box[4] = {0.1f, 0.3f, 0.02f, 0.06f};
  std::memcpy(CURDEV.VIEWM, box, sizeof box);
  ASSERT_TRUE(run(SETLAY, 70));
  std::memcpy(CURDEV.VIEWM, REGLST.RGVP[0], sizeof box);
  ASSERT_TRUE(draw()) << last();
  int text = WSLUT.COLIDX[KCOLOR[7] + 1 - 2] - 1;
  EXPECT_GT(around(pixel(2, 2), text), 5);  // S1's name
  // The typed string at its box's lower left corner, in normalised units.
  HIWIND(CURDEV.DSPRCT);
  HIVPRT(CURDEV.DSPRCT);
  GSELNT(1);
  QPoint corner(WCTODCX(0.12f), WCTODCY(0.04f));
  EXPECT_GT(around(corner, text, 12), 5);
  // Each kind's last entry on its own.
  int32_t clear = 1;
  CLRDSP(clear);
  ASSERT_TRUE(run(DSPMAP, 13));
  EXPECT_GT(around(pixel(2, 2), text), 5);
  EXPECT_EQ(item(1, 5), 0);  // no zones this time
  CLRDSP(clear);
  ASSERT_TRUE(run(DSPMAP, 21));
  EXPECT_GT(around(corner, text, 12), 5);
}

TEST_F(Map, OptionTwoAndUnderlayCodes) {
  simpleMap("ZON");
  int outline = lineIndex(KCOLOR[9] + 8);
  ASSERT_TRUE(draw(2));
  EXPECT_EQ(around(pixel(4, 5), outline, 3), 0);  // zone polygons unoutlined
  ASSERT_TRUE(draw(1));
  EXPECT_GT(around(pixel(4, 5), outline, 3), 0);
  // An underlay of a file with no fast-polygon codes draws whatever range.
  geo("BAS");
  MAPCOM.OVLCUR.POLNUM = 3;
  ask.replies = {"50", "60", "UNDER"};
  ask.answers = {1};
  ASSERT_TRUE(run(SETLAY, 48));
  ASSERT_TRUE(run(DSPMAP, 14));
  EXPECT_EQ(index(25, 5), mappedIndex(KCOLOR[5] + 2));
}

TEST_F(Map, WholeMapLoadsTheDeviceColours) {
  simpleMap("ZON");
  int e = excluded();
  WSLUT.DEVRED[e] = 1.0f, WSLUT.DEVGRN[e] = 0.0f, WSLUT.DEVBLU[e] = 0.0f;
  ASSERT_TRUE(draw());
  EXPECT_EQ(shell::gks::palette()[e], qRgb(255, 0, 0));
}

TEST_F(Map, BannerAndDumpsAtTheirLevels) {
  simpleMap("ZON");
  seq::close(EXECOM.LUNLOG);
  ASSERT_TRUE(seq::open(EXECOM.LUNLOG, "TARVO.OUT", seq::Mode::Write));
  EXECOM.DBGLEV = 3;
  EXECOM.TSKOPT = 1;
  EXPECT_TRUE(draw());
  EXECOM.DBGLEV = 0;
  seq::close(EXECOM.LUNLOG);
  std::ifstream in("TARVO.OUT");
  std::string out((std::istreambuf_iterator<char>(in)), {});
  for (const char* line : {"=============== TASK DSPMAP OP CODE=     1 ===================", " REGION 1",
                           " ZONES   1   1ZON", " XXXX FAST POLYGON XXXX A", " XXXX GEOG FILE HEADERX XXXXX",
                           " POLY FILL    1"})
    EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out.substr(0, 2000);
}

TEST_F(Map, BivariateLinesAndSitesWithoutAClassPair) {
  simpleMap("LIN", 2, 20);
  state(st::MTYPE) = 33;
  state(st::FILTYP) = 2;  // by style: lines still take the colour-index table
  WSLUT.COLIDX[KCOLOR[3] - 1] = 21, WSLUT.STYIDX[KCOLOR[3] - 1] = 31;
  WSLUT.COLIDX[KCOLOR[2] - 1] = 22, WSLUT.STYIDX[KCOLOR[2] - 1] = 32;
  int r1 = position("R1"), r2 = position("R2");
  ITMCLS[0][r1 - 1] = 2, ITMCLS[1][r1 - 1] = 0;
  ITMCLS[0][r2 - 1] = -1, ITMCLS[1][r2 - 1] = 3;
  ASSERT_TRUE(draw()) << last();
  EXPECT_EQ(index(5, 1), 20);
  EXPECT_EQ(index(20, 8), 21);
  state(st::FILTYP) = 1;
  simpleMap("SIT", 3, 30);
  state(st::MTYPE) = 44;
  int s1 = position("S1");
  ITMCLS[0][s1 - 1] = 0, ITMCLS[1][s1 - 1] = 2;
  ASSERT_TRUE(draw()) << last();
  EXPECT_EQ(index(2, 2), 20);
}

TEST_F(Map, NewMapResetsTheMapState) {
  ITMCLS[0][29999] = 4;
  MAPCOM.OVLCUR = OVLCUR_t{3, 3, 3, 3, 5, 6};
  ASSERT_TRUE(run(NEWMAP, 2));
  EXPECT_EQ(ITMCLS[0][0], -2);
  EXPECT_EQ(ITMCLS[0][29999], -2);
  EXPECT_EQ(MAPCOM.OVLCUR.LINNUM, 1);
  EXPECT_EQ(MAPCOM.OVLCUR.MRKNUM, 1);
  EXPECT_EQ(MAPCOM.OVLCUR.TXTNUM, 1);
  EXPECT_EQ(MAPCOM.OVLCUR.FCFRST, 5);
  EXPECT_EQ(MAPCOM.NDISP, 0);
}

TEST_F(Map, LongOutlinesAndHatchedUnderlays) {
  // One zone of 20,000 points: four segments of 5,000 around a circle.
  std::string t = "LONG\n" + map({0, 30, 0, 10}) + "SEGMENTS\n" + ints({4});
  const int n = 5000;
  for (int s = 0; s < 4; ++s) {
    std::vector<double> xy;
    for (int i = 0; i < n; ++i) {
      double a = 2 * M_PI * (s * (n - 1) + i) / (4.0 * (n - 1));
      xy.push_back(15 + 4.5 * std::cos(a));
      xy.push_back(5 + 4.5 * std::sin(a));
    }
    t += segment(s + 1, "RING", "OUTSIDE", xy);
  }
  t += "ZONES\n" + ints({1}) + zone("RING", {1}) + "POLYGONS\n" + ints({1}) +
       polygon(1, "RING", 0, {10.5, 19.5, 0.5, 9.5, 0, 0, 0}, {1, 2, 3, 4});
  makeGeo("RNG", t);
  simpleMap("RNG");
  ASSERT_TRUE(draw()) << last();
  for (auto [x, y] : {std::pair{15.0f, 5.0f}, {11.0f, 5.0f}, {15.0f, 9.2f}, {18.0f, 2.0f}})
    EXPECT_EQ(item(x, y), 1) << x << "," << y;
  EXPECT_EQ(item(19.8f, 9.8f), 0);
  // Hatched: the underlay is gathered from its fast polygons, with no item.
  geo("BAS");
  ASSERT_TRUE(run(SETLAY, 146));
  state(st::FILTYP) = 4;
  ASSERT_TRUE(draw()) << last();
  int under = 0;
  for (float y = 0.2f; y < 9.8f; y += 0.05f) {
    int32_t c = 0;
    QPoint p = pixel(25, y);
    WGETPIXEL(p.x(), p.y(), c);
    under += c != 0;
    EXPECT_EQ(item(25, y), 0);
  }
  EXPECT_GT(under, 3);
}
