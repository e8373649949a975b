// SPCLST: the selections that fill the temporary list and the operations
// on the display and quantisation lists, with their messages.
#include "files/cmbfile.h"
#include "files/namfile.h"
#include "support.h"

using namespace gtest_display;

namespace {

// Each test puts names in the shared lists or points the program at a small file, runs SPCLST with
// an option number and compares the resulting names, types and flags. In these tests the options
// below 100 select names into the temporary list, 101 to 141 move or combine names between it and
// the display and quantisation lists, and 201 and 202 set display flags. The lists are global and
// survive from one call to the next, so within a test each step builds on the one before.
class Items : public MapFixture {
 protected:
  std::vector<std::string> temp() const { return names(TMPLST, MAPCOM.NTEMP); }
  std::vector<std::string> display() const { return names(MAPLST, MAPCOM.NDISP); }
  static std::vector<std::string> names(const char (*list)[16], int32_t n) {
    std::vector<std::string> v;
    for (int32_t i = 0; i < n; ++i) {
      // Entries are 16 characters with no terminator, so the length is given. An all-blank entry
      // becomes an empty string, since npos + 1 wraps to 0.
      std::string s(list[i], 16);
      v.push_back(s.substr(0, s.find_last_not_of(' ') + 1));
    }
    return v;
  }
  // The order is both x limits, then both y limits, written straight into the current window
  // without running WINDOW.
  void window(float x0, float x1, float y0, float y1) {
    float w[4] = {x0, x1, y0, y1};
    std::memcpy(CURDEV.MAPWIN, w, sizeof w);
  }
  // NAM16 of a name padded to its 10 characters.
  static void entry(const std::string& name, char* to) { NAM16(a(name, 10).c_str(), to); }
  // Names keep the given order and any duplicates, so that sorting and removal are left to the
  // option under test; every entry gets the same type.
  void setTemp(std::initializer_list<const char*> list, int16_t type = 0) {
    MAPCOM.NTEMP = 0;
    for (const char* n : list) {
      entry(n, TMPLST[MAPCOM.NTEMP]);
      SPCWRK.TMPTYP[MAPCOM.NTEMP++] = type;
    }
  }
  using V = std::vector<std::string>;
};

struct Selection {
  const char* file;
  int32_t option;
  std::vector<float> window;  // empty: the whole file
  std::vector<std::string> expected;
  const char* message;  // the failure, or nullptr
  // The type expected of every selected entry; 0 skips that check.
  int16_t type;
};

class Selections : public Items, public ::testing::WithParamInterface<Selection> {};

}  // namespace

TEST_P(Selections, FillTheTemporaryList) {
  const Selection& c = GetParam();
  geo(c.file);
  geo("LIN", 6);
  // The whole-file window is taken from the file named just above, so the files come first; a
  // window in the case then replaces it.
  ASSERT_TRUE(run(WINDOW, 2));
  if (!c.window.empty()) window(c.window[0], c.window[1], c.window[2], c.window[3]);
  // Cleared so that the 2 checked at the end must come from this run.
  state(st::FAST) = 0;
  bool ok = run(SPCLST, c.option);
  if (c.message) {
    EXPECT_FALSE(ok);
    EXPECT_TRUE(said(c.message)) << last();
    return;
  }
  ASSERT_TRUE(ok) << last();
  EXPECT_EQ(temp(), c.expected);
  for (int i = 0; i < MAPCOM.NTEMP && c.type; ++i) EXPECT_EQ(SPCWRK.TMPTYP[i], c.type);
  EXPECT_EQ(state(st::FAST), 2);
}

// Neighbouring rows show how strict each window test is. Option 11 with x 0 to 10 leaves out C,
// which only shares the edge x = 10, while option 83 with 10 to 15 keeps A on that same edge.
// Option 12 takes R1, wholly inside 0 to 10, but not R2, which runs on to 29; option 81 with 0 to
// 5 takes both though they leave the window.
INSTANTIATE_TEST_SUITE_P(
    Table, Selections,
    ::testing::Values(
        Selection{"ZON", 1, {}, {"A", "B", "C"}, nullptr, itm::kZone},
        Selection{"SIT", 1, {}, {}, "NO ZONES ON FILE", 0},
        Selection{"LIN", 2, {}, {"R1", "R2"}, nullptr, itm::kLine},
        Selection{"ZON", 2, {}, {}, "NO LINES ON FILE", 0},
        Selection{"SIT", 3, {}, {"S1", "S2", "S3"}, nullptr, itm::kSite},
        Selection{"ZON", 7, {}, {"R1", "R2"}, nullptr, itm::kLine},  // the second geographic file
        Selection{"ZON", 11, {0, 10, 0, 10}, {"A", "B"}, nullptr, itm::kZone},
        Selection{"ZON", 11, {20, 30, 0, 10}, {}, "NO ZONES IN WINDOW", 0},
        Selection{"LIN", 11, {}, {}, "NO ZONE/POLY STRUCTURE IN GEOG. FILE", 0},
        Selection{"LIN", 12, {0, 10, 0, 10}, {"R1"}, nullptr, itm::kLine},
        Selection{"SIT", 13, {0, 5, 0, 5}, {"S1", "S3"}, nullptr, itm::kSite},  // S3 on the border
        Selection{"SIT", 13, {20, 30, 0, 10}, {}, "NO SITES IN WINDOW", 0},
        Selection{"ZON", 83, {10, 15, 0, 10}, {"A", "C"}, nullptr, itm::kZone},  // A only touches
        Selection{"ZON", 61, {}, {"A", "B", "C"}, nullptr, 0},
        Selection{"ZON", 62, {}, {}, "NO ZONE NAMES EXTRACTED FROM SEGMENTS", 0},
        Selection{"LIN", 81, {0, 5, 0, 10}, {"R1", "R2"}, nullptr, itm::kLine},
        Selection{"LIN", 81, {20, 25, 0, 10}, {}, "NO LINES IN WINDOW", 0},
        Selection{"ZON", 41, {}, {}, "NO CLASSES DEFINED", 0}));

TEST_F(Items, WindowOfOption80BecomesTheExtent) {
  geo("ZON");
  window(10, 15, 0, 10);
  ASSERT_TRUE(run(SPCLST, 80));
  EXPECT_EQ(temp(), (V{"A", "C"}));
  // A spans x 0 to 10 and C spans 10 to 20, so the window grows from 10..15 to 0..20, the extent
  // of both.
  EXPECT_EQ(CURDEV.MAPWIN[0], 0.0f);
  EXPECT_EQ(CURDEV.MAPWIN[1], 20.0f);
}

TEST_F(Items, DigitisedObjectsSelect) {
  geo("ZON");
  struct Case {
    float x, y;
    std::vector<std::string> zone;
  } cases[] = {{5, 5, {"B"}}, {1, 5, {"A"}}, {8, 8, {"A"}}, {15, 5, {"C"}}};
  // The innermost fast polygon holding the point: B, not A around it.
  for (const Case& c : cases) {
    GEOCUR.PX = c.x, GEOCUR.PY = c.y;
    ASSERT_TRUE(run(SPCLST, 91)) << c.x;
    EXPECT_EQ(temp(), c.zone) << c.x << "," << c.y;
  }
  // x = 25 lies inside the file's window, which ends at 30, but in none of the three zones.
  GEOCUR.PX = 25, GEOCUR.PY = 5;
  EXPECT_FALSE(run(SPCLST, 91));
  EXPECT_TRUE(said("NO SITES IN POLY"));
  // Sites in a radius (400 km is about 3.6 degrees) and in a polygon.
  geo("SIT");
  GEOCUR.PX = 5, GEOCUR.PY = 5;
  MAPCOM.DIGRAD = 400;
  // The centre is on S3. S1 is 3 degrees away in both directions, about 4.2 in all: beyond 400 km,
  // but within the 600 km, about 5.4 degrees, tried next. S2, 10 degrees away, stays out both
  // times.
  ASSERT_TRUE(run(SPCLST, 71)) << last();
  EXPECT_EQ(temp(), V{"S3"});
  MAPCOM.DIGRAD = 600;
  ASSERT_TRUE(run(SPCLST, 71));
  EXPECT_EQ(temp(), (V{"S1", "S3"}));
  // A square from 1 to 6 with its first point repeated to close it, hence 5 points. Its bounding
  // window is stored separately and has to be set as well.
  float px[] = {1, 6, 6, 1, 1}, py[] = {1, 1, 6, 6, 1};
  std::memcpy(FSTXY.FX, px, sizeof px);
  std::memcpy(FSTXY.FY, py, sizeof py);
  GEOCUR.NPTF = 5;
  float box[4] = {1, 6, 1, 6};
  std::memcpy(MAPCOM.FSTWND, box, sizeof box);
  ASSERT_TRUE(run(SPCLST, 73));
  EXPECT_EQ(temp(), (V{"S1", "S3"}));
  float tight[4] = {1, 5, 1, 5};  // S3 on the window's border is not inside
  std::memcpy(MAPCOM.FSTWND, tight, sizeof tight);
  // The polygon itself is unchanged and still holds S3, so it is the stored window alone that
  // drops it.
  ASSERT_TRUE(run(SPCLST, 73));
  EXPECT_EQ(temp(), V{"S1"});
}

TEST_F(Items, FilesAndTypedNames) {
  setInput(3, "WORLD.ATT");
  ASSERT_TRUE(run(SPCLST, 21)) << last();
  EXPECT_GT(MAPCOM.NTEMP, 170);
  // A names file.
  int32_t unit = EXECOM.LUNDAT[1], wa = 0;
  WAOPEN(unit, "N.NAM", 2);
  char list[2][16];
  entry("P", list[0]);
  entry("Q", list[1]);
  // The count must be in the header before writing: NAMWLS is handed the names but not how many
  // there are.
  NAMCOM.HDR.NNAMES = 2;
  std::memset(NAMCOM.NAMTTL, ' ', 80);
  NAMWHD(unit, wa);
  NAMWLS(unit, list, wa);
  WACLOS(unit);
  setInput(14, "N.NAM");
  ASSERT_TRUE(run(SPCLST, 31)) << last();
  EXPECT_EQ(temp(), (V{"P", "Q"}));
  // An areas file.
  WAOPEN(unit, "A.CMB", 2);
  std::memset(CMBCOM.CMBTTL, ' ', 80);
  CMBCOM.HDR.NAREAS = 2;
  CMBWHD(unit, wa);
  // Written in reverse order, so the expected AR1, AR2 shows that the selection sorts.
  for (const char* n : {"AR2", "AR1"}) {
    putSlot(CMBCOM.ARNAME, 10, n);
    CMBCOM.NZONES = 1;
    CMBCOM.ARZTYP = 1;
    CMBCOM.WEIGHT[0] = 1.0f;
    entry("A", CMBCOM.ZONES[0]);
    CMBWAR(unit, wa);
  }
  WACLOS(unit);
  setInput(24, "A.CMB");
  ASSERT_TRUE(run(SPCLST, 51)) << last();
  EXPECT_EQ(temp(), (V{"AR1", "AR2"}));
  // A blank reply ends the typing; the second X2 is dropped and the rest are sorted.
  ask.replies = {"X2", "X1", "X2", " "};
  ASSERT_TRUE(run(SPCLST, 35));
  EXPECT_EQ(temp(), (V{"X1", "X2"}));
  // Options listed nowhere change nothing but the fast-display word.
  state(st::FAST) = 0;
  EXPECT_TRUE(run(SPCLST, 200));
  EXPECT_EQ(temp(), (V{"X1", "X2"}));
  EXPECT_EQ(state(st::FAST), 2);
}

TEST_F(Items, CapacityGuardCompactsThenFails) {
  // 29,998 names with duplicates: the guard compacts and goes on.
  for (int i = 0; i < 29998; ++i) ask.replies.push_back("N" + std::to_string(i % 15000));
  ask.replies.push_back("LAST");
  ask.replies.push_back(" ");
  ASSERT_TRUE(run(SPCLST, 35)) << last();
  // The replies cycle through N0 to N14999, so 15,000 different names remain, and LAST makes
  // 15,001.
  EXPECT_EQ(MAPCOM.NTEMP, 15001);
  ask.replies.clear();
  // These 29,999 names all differ, so compacting frees no room and the option must fail.
  for (int i = 0; i < 29999; ++i) ask.replies.push_back("N" + std::to_string(i));
  ask.replies.push_back(" ");
  EXPECT_FALSE(run(SPCLST, 35));
  EXPECT_TRUE(said("TOO MANY MAP ITEMS"));
}

TEST_F(Items, StoreUniteIntersectAndLoad) {
  setTemp({"D", "B"}, itm::kLine);
  ASSERT_TRUE(run(SPCLST, 101));
  EXPECT_EQ(display(), (V{"B", "D"}));
  setTemp({"D"});
  ASSERT_TRUE(run(SPCLST, 201));
  // The display list is B, D and only D is in the temporary list, so B gets flag 0 and D flag 1.
  EXPECT_EQ(DSPFLG[0], 0);
  EXPECT_EQ(DSPFLG[1], 1);
  // A union adds with the temporary types and flag 1; flags and types move
  // with their entries in the sort.
  setTemp({"A", "C", "D"}, itm::kSite);
  ASSERT_TRUE(run(SPCLST, 111));
  EXPECT_EQ(display(), (V{"A", "B", "C", "D"}));
  // A and C are new and bring type 3 with flag 1. B keeps type 2 and flag 0; D, present in both
  // lists, keeps its own type 2 rather than taking the temporary 3.
  const int16_t types[] = {3, 2, 3, 2}, flags[] = {1, 0, 1, 1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ITMTYP[i], types[i]) << i;
    EXPECT_EQ(DSPFLG[i], flags[i]) << i;
  }
  // Intersection keeps the display items' own types and flags.
  setTemp({"B", "C", "Z"}, itm::kZone);
  ASSERT_TRUE(run(SPCLST, 141));
  EXPECT_EQ(display(), (V{"B", "C"}));
  EXPECT_EQ(ITMTYP[0], 2);
  EXPECT_EQ(ITMTYP[1], 3);
  EXPECT_EQ(DSPFLG[0], 0);
  EXPECT_EQ(DSPFLG[1], 1);
  setTemp({"Y"});
  EXPECT_FALSE(run(SPCLST, 141));
  EXPECT_TRUE(said("NO COMMON NAMES"));
  // A failed intersection must leave the display list as it was.
  EXPECT_EQ(display(), (V{"B", "C"}));
  // Quantisation lists, and loading back.
  setTemp({"C", "A", "A"});
  ASSERT_TRUE(run(SPCLST, 102));
  EXPECT_EQ(names(QNTLS1, MAPCOM.NQLST1), (V{"A", "C"}));
  setTemp({"B"});
  ASSERT_TRUE(run(SPCLST, 113));
  EXPECT_EQ(names(QNTLS2, MAPCOM.NQLST2), V{"B"});
  ASSERT_TRUE(run(SPCLST, 131));
  EXPECT_EQ(temp(), (V{"B", "C"}));
  // Loading the display list back brings its types along: C, second in the list, is still 3.
  EXPECT_EQ(SPCWRK.TMPTYP[1], 3);
  ASSERT_TRUE(run(SPCLST, 132));
  EXPECT_EQ(temp(), (V{"A", "C"}));
  // The temporary list holds A and C at this point, yet B is flagged too: this option flags the
  // whole display list whatever was selected.
  ASSERT_TRUE(run(SPCLST, 202));
  EXPECT_EQ(DSPFLG[0], 1);
  EXPECT_EQ(DSPFLG[1], 1);
  // Replace with an empty list empties the target.
  MAPCOM.NTEMP = 0;
  ASSERT_TRUE(run(SPCLST, 103));
  EXPECT_EQ(MAPCOM.NQLST2, 0);
}

TEST_F(Items, UnionStopsAtTheCapacity) {
  MAPCOM.NTEMP = 0;
  for (int i = 0; i < 29999; ++i) {
    char n[11];
    // Zero padding makes name order equal number order, so the names are already sorted and all
    // differ.
    std::snprintf(n, sizeof n, "N%05d", i);
    entry(n, TMPLST[MAPCOM.NTEMP]);
    SPCWRK.TMPTYP[MAPCOM.NTEMP++] = 1;
  }
  ASSERT_TRUE(run(SPCLST, 101));
  setTemp({"ZZ1"});
  ASSERT_TRUE(run(SPCLST, 111));  // 30,000 is accepted
  EXPECT_EQ(MAPCOM.NDISP, 30000);
  setTemp({"ZZ2"});
  // The display list is full at 30,000, so one more new name would make 30,001 and is refused.
  EXPECT_FALSE(run(SPCLST, 111));
  EXPECT_TRUE(said("TOO MANY DISPLAY ITEMS"));
}
