// BLDLST and BLDZON: options, questions, refusals and the text layouts.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/fortran.h"
#include "processing/bldtext.h"
#include "support.h"

using namespace bldtest;

namespace {

// Takes its commands, dialogs and file helpers from Run. The default square is one closed segment
// with zone A on its left and OUTSIDE on its right.
struct Build : testing::Test, Run {
  std::string squareText(double x0 = 1000, double y0 = 1000, double side = 10) {
    return segmentsText({seg(1, "A", "OUTSIDE", square(x0, y0, x0 + side, y0 + side))});
  }
};

// A ring of N segments round a square of side 10 at (1000, 1000).
std::vector<std::string> ringOf(int n, const std::string& zone = "A") {
  // The bottom side is cut into N equal pieces and one last segment takes the other three sides,
  // so the result has N + 1 segments: ringOf(10) gives 11, ten of length 1 and one of length 30.
  std::vector<std::string> s;
  for (int i = 0; i < n; ++i) {
    const double a0 = 1000 + 10.0 * i / n, a1 = 1000 + 10.0 * (i + 1) / n;
    s.push_back(seg(i + 1, zone, "OUTSIDE", {a0, 1000, a1, 1000}));
  }
  s.push_back(seg(n + 1, zone, "OUTSIDE", {1010, 1000, 1010, 1010, 1000, 1010, 1000, 1000}));
  return s;
}

}  // namespace

// Option 3 is refused by both commands, and BLDZON 1 needs a names list that BLDLST has not made
// here. None of the three may ask a question, create the scratch text or leave the input open.
TEST_F(Build, RefusesOtherOptionsAndAnEmptyNamesList) {
  ASSERT_TRUE(importSegments(squareText()));
  EXPECT_FALSE(command(BLDZON, 3));
  EXPECT_FALSE(command(BLDLST, 3));
  // No list made yet in this run: refused before any question.
  EXPECT_FALSE(command(BLDZON, 1));
  // The whole vector is compared, so an additional message or another order fails too.
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"PARAM BLDZON", "PARAM BLDLST", "NO ZONE/LINE NAMES DEFINED"}));
  EXPECT_TRUE(ui.asked.empty());
  EXPECT_FALSE(std::filesystem::exists("TARVO4.TMP"));
  EXPECT_FALSE(wafile::isOpen(EXECOM.LUNGEO));
}

TEST_F(Build, AsksAgainUntilTheAnswersAreInRange) {
  ASSERT_TRUE(importSegments(squareText()));
  ASSERT_TRUE(command(BLDLST, 1));
  // The title takes one reply. For the maximum, 9 and 5001 lie just outside 10-5000 and 10 is
  // taken; for the tolerance, 4 and -1 lie just outside 0-3 and 3 is taken. That makes 1 + 3 + 3 =
  // 7 questions.
  ASSERT_TRUE(command(BLDZON, 1, {"SQUARE", "9", "5001", "10", "4", "-1", "3"}));
  EXPECT_EQ(ui.asked.size(), 7u);
  EXPECT_EQ(Text::trim(ui.asked[0]), "TITLE FOR GEOGRAPHIC FILE:");
  for (int i : {1, 2, 3}) EXPECT_EQ(ui.asked[i], "MAX NO LINE SEGMENTS/POLY [10-5000]:");
  for (int i : {4, 5, 6}) EXPECT_EQ(ui.asked[i], "LINE SEGMENT JOINING TOLERANCE [0-3]:");
  // Questions 1 and 4 are the first of each kind, so these are the defaults offered before any
  // answer, right-justified in five columns.
  EXPECT_EQ(ui.offered[1], "  100");
  EXPECT_EQ(ui.offered[4], "    0");
  EXPECT_EQ(ui.help5.size(), 5u);
  EXPECT_EQ(ui.help5[0], "THE AMOUNT OF DISK USED FOR SCRATCH FILES DEPENDS ON THE");
  Text t(output(1));
  EXPECT_EQ(t.lines[0], "SQUARE");
  // The last of the three codes is the tolerance that was finally accepted, 3, and not one of the
  // refused answers.
  EXPECT_EQ(t.mapCodes, i10(-1) + i10(0) + i10(3));
  EXPECT_EQ(MAPCOM.BLDTOK, 1);
}

// One input that must be refused, with the maximum and tolerance to answer. A status of 0 means
// that the names list step refuses, so the building step is not reached and BLDTOK must keep its
// value.
struct Refusal {
  const char* name;
  std::vector<std::string> segs;
  int maxseg, tol;
  const char* message;
  int status;  // 0: BLDLST refuses
};

// Found by googletest through the namespace of Refusal; without it a failing case would be printed
// as raw bytes.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

struct Refusals : testing::TestWithParam<Refusal>, Run {};

TEST_P(Refusals, ShowTheirMessageAndWriteNoText) {
  const Refusal& r = GetParam();
  // An earlier text and its BLDTOK are planted first, so the test can tell a text left alone from
  // one that was rewritten or deleted.
  put("TARVO4.TMP", "EARLIER\n");
  MAPCOM.BLDTOK = 1;  // as a run that built the earlier text left it
  ASSERT_TRUE(importSegments(segmentsText(r.segs)));
  EXPECT_FALSE(build(1, 1, r.maxseg, r.tol));
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back(), r.message);
  EXPECT_EQ(output(1), "EARLIER\n");
  // A failed build forgets the tolerances (BLDLST's refusal leaves them).
  EXPECT_EQ(MAPCOM.BLDTOK, r.status == 0 ? 1 : 0);
  EXPECT_FALSE(wafile::isOpen(EXECOM.LUNGEO));
}

// The inputs are made so that just the limit under test is passed; neighbouring tests show the
// same shapes accepted on the other side of that limit.
std::vector<Refusal> refusals() {
  std::vector<std::string> many;
  // 501 unit squares with a gap of 1 between them (x 1000 to 1001, 1002 to 1003 and so on), so
  // each is a ring of its own. The maximum of 600 given below is more than the 501 segments, which
  // leaves the number of rings as the reason for refusal.
  for (int i = 0; i < 501; ++i) many.push_back(seg(i + 1, "A", "OUTSIDE", square(1000 + 2 * i, 1000, 1001 + 2 * i, 1001)));
  // The two halves meet exactly at (0, 0) but miss each other by 0.0015 in y at (1000, 1000).
  // Tolerance 1 joins up to 0.001 in a window of 0 to 1000, so both 0 and 1 must leave the ring
  // open.
  std::vector<std::string> gap{seg(1, "A", "OUTSIDE", {0, 0, 1000, 0, 1000, 1000}),
                               seg(2, "A", "OUTSIDE", {1000, 1000.0015, 0, 1000, 0, 0})};
  // The same miss of 0.0015, now in x and in a window from -500 to 500, to show that the tolerance
  // follows the window's width also when it spans zero.
  std::vector<std::string> across{seg(1, "A", "OUTSIDE", {-500, 0, 500, 0, 500, 1000}),
                                  seg(2, "A", "OUTSIDE", {500.0015, 1000, -500, 1000, -500, 0})};
  return {
      {"SameZoneOnBothSides", {seg(1, "A", "A", square(1000, 1000, 1010, 1010))}, 100, 0,
       "NO ZONE NAMES EXTRACTED FROM SEGMENTS", 0},
      {"MaxSegments10For11", ringOf(10), 10, 0, "TOO MANY SEGMENTS IN ZONE", 55},
      {"TooManyRings", many, 600, 0, "TOO MANY POLYGONS IN ZONE", 1234},
      {"GapBeyondTolerance0", gap, 100, 0, "NO ZONES GENERATED", 61},
      {"GapBeyondTolerance1", gap, 100, 1, "NO ZONES GENERATED", 61},
      {"GapAcrossZeroTolerance1", across, 100, 1, "NO ZONES GENERATED", 61},
  };
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Zones, Refusals, testing::ValuesIn(refusals()),
                         [](const testing::TestParamInfo<Refusal>& i) { return std::string(i.param.name); });

// ringOf(9) has 10 segments, exactly the maximum given. Its counterpart is MaxSegments10For11,
// where one segment more is refused.
TEST_F(Build, MaxSegmentsIsInclusive) {
  ASSERT_TRUE(importSegments(segmentsText(ringOf(9))));
  ASSERT_TRUE(build(1, 1, 10, 0));
  EXPECT_EQ(Text(output(1)).polygons.at(1).nseg, 10);
}

// The gap of 0.0015 is again beyond tolerance 1. Besides failing, the build must name the segment
// that began the open chain in the log, with its number right-justified.
TEST_F(Build, AChainThatCannotCloseGoesToTheLog) {
  ASSERT_TRUE(importSegments(segmentsText({seg(1, "A", "OUTSIDE", {0, 0, 1000, 0, 1000, 1000}),
                                           seg(2, "A", "OUTSIDE", {1000, 1000.0015, 0, 1000, 0, 0})})));
  EXPECT_FALSE(build(1, 1, 100, 1));
  EXPECT_NE(log().find(" EXTRA SEGMENT     1"), std::string::npos);
}

// The square spans 0 to 1 in both directions, so the import takes it as degrees and the area comes
// out in hectares instead of square map units.
TEST_F(Build, OneDegreeRingIsMeasuredInHectaresOnce) {
  ASSERT_TRUE(importSegments(segmentsText({seg(1, "A", "OUTSIDE", square(0, 0, 1, 1))})));
  ASSERT_TRUE(build(1, 1));
  Text t(output(1));
  EXPECT_EQ(t.mapCodes, i10(0) + i10(0) + i10(0));
  // Twice the square's area times the spheroid's factor, halved once.
  const double c = std::cos(0.5 / 57.29578);
  const double m = std::pow(6399617.0 / (0.00673966 * c * c + 1.0), 2);
  // The factors 2.0 and 5.0E-5 make 1.0E-4, the hectares in a square metre. Leaving out the
  // halving, or doing it twice, would be wrong by a factor of two, far beyond the tolerance of
  // 1e-5 below.
  const double ha = 2.0 * m * c * 5.0E-5 / (57.29578 * 57.29578);
  EXPECT_NEAR(t.polygons.at(1).area, ha, ha * 1e-5);
  // A plain figure beside the formula, so that a slip in the formula above cannot go unnoticed.
  EXPECT_NEAR(t.polygons.at(1).area, 1.2309e6, 1e3);
}

// Each window is four fields of ten columns: least x, greatest x, least y, greatest y. A square
// reaching 9990 or -997 still gets five decimals, while one touching 9998 or -998 gets one. The
// choice holds for the whole window: 1000 is also written as 1000.0 once an x is out of range.
TEST_F(Build, FiveDecimalsOnlyStrictlyInsideTheLimits) {
  struct C {
    double x0, y0;
    const char* window;
  } cases[] = {
      {9980, 1000, "9980.000009990.000001000.000001010.00000"},
      {9988, 1000, "    9988.0    9998.0    1000.0    1010.0"},
      {-997, 1000, "-997.00000-987.000001000.000001010.00000"},
      {-998, 1000, "    -998.0    -988.0    1000.0    1010.0"},
  };
  for (const C& c : cases) {
    // One fixture serves all four cases, so the names list and the geographic file of the case
    // before are cleared first.
    bld::BLDCOM.NNAMES = 0;
    std::filesystem::remove("IN.GEO");
    ASSERT_TRUE(importSegments(squareText(c.x0, c.y0)));
    ASSERT_TRUE(build(1, 1)) << c.x0;
    Text t(output(1));
    EXPECT_EQ(t.mapWindow, c.window);
    // The last line but one starts with the ring's first point, the corner of least x and least y.
    // Columns 0-9 and 20-29 of the window hold the same two numbers, so points and window must
    // share one layout.
    EXPECT_EQ(t.lines[t.lines.size() - 2].substr(0, 20), std::string(c.window).substr(0, 10) + std::string(c.window).substr(20, 10));
  }
}

// Option 2 writes the user's OUT.DAT instead of the scratch text that option 1 leaves for the
// import, so BLDTOK stays 0 and no TARVO4.TMP appears.
TEST_F(Build, ATextFileForTheUserIsWrittenWholeOrNotAtAll) {
  ASSERT_TRUE(importSegments(squareText()));
  put("OUT.DAT", "KEPT\n");
  ASSERT_TRUE(build(1, 2));
  EXPECT_FALSE(std::filesystem::exists("TARVO4.TMP"));
  EXPECT_EQ(MAPCOM.BLDTOK, 0);
  EXPECT_EQ(Text(output(2)).polygons.size(), 1u);
  // A run that fails leaves the text of the last one that did not.
  const std::string before = output(2);
  std::filesystem::remove("IN.GEO");
  // A single open segment cannot form a ring, so this second build has to fail after a good
  // OUT.DAT is in place.
  ASSERT_TRUE(importSegments(segmentsText({seg(1, "A", "OUTSIDE", {1000, 1000, 1010, 1000})})));
  EXPECT_FALSE(build(1, 2));
  EXPECT_EQ(output(2), before);
  // The working file beside the output must not be left behind by the failed run either.
  EXPECT_FALSE(std::filesystem::exists("OUT.DAT.bldzon"));
}

// The gap is 0.003. Tolerance 1 in the window 0 to 1000 of the built zone allows just 0.001, but
// segment 3 stretches the input's window to 5000, and that is wide enough to join. Segment 3 has C
// on both sides, so it bounds no zone and serves only to widen the window.
TEST_F(Build, ReimportJoinsWithTheBuildersTolerances) {
  // A segment far out widens the input's window (and so its tolerances)
  // beyond the window of what is built.
  ASSERT_TRUE(importSegments(segmentsText({seg(1, "A", "OUTSIDE", {0, 0, 1000, 0, 1000, 1000}),
                                           seg(2, "A", "OUTSIDE", {1000, 1000.003, 0, 1000, 0, 0}),
                                           seg(3, "C", "C", {4990, 4990, 5000, 5000})})));
  ASSERT_TRUE(build(1, 1, 100, 1));
  EXPECT_EQ(MAPCOM.BLDTOK, 1);
  EXPECT_TRUE(reimport()) << ui.messages.back();
  // The import uses up BLDTOK. The second reimport below therefore works out its tolerance from
  // the text's own window and finds the ring open.
  EXPECT_EQ(MAPCOM.BLDTOK, 0);
  // The same text read any other way keeps its own window's tolerance.
  EXPECT_FALSE(reimport());
  EXPECT_EQ(ui.messages.back(), "FAULTY GRAPHIC FILE NOT USABLE");
  EXPECT_EQ(ui.messages[ui.messages.size() - 2], " SEGMENTS DONT JOIN - POLYGON NO       1");
}

// Segments that are kept get the numbers 1, 9, 17 in input order, while the text lists them in the
// order of the names. Here ROADA is the first kept and GONE the second, so GONE, written first,
// has number 9.
TEST_F(Build, LineNetworksByNamesListOrder) {
  ASSERT_TRUE(importSegments(segmentsText({seg(1, "X", "Y", {1000, 1000, 1010, 1000}, "ROADB"),
                                           seg(2, "X", "Y", {1010, 1000, 1010, 1010, 1020, 1010}, "ROADA"),
                                           seg(3, "X", "Y", {1000, 1010, 1000, 1020}, "ROADB"),
                                           seg(4, "X", "Y", {1000, 1030, 1000, 1040}, "GONE")})));
  ASSERT_TRUE(command(BLDLST, 2));
  // A list that has lost ROADB: its segments are written nowhere.
  bld::BLDCOM.NNAMES = 2;
  ASSERT_TRUE(command(BLDZON, 11, {"ROADS", "100", "0"}));
  Text t(output(11), true);
  EXPECT_EQ(t.zoneOrder, (std::vector<std::string>{"GONE", "ROADA"}));
  EXPECT_EQ(t.zones.at("GONE"), std::vector<int>{9});
  EXPECT_EQ(t.zones.at("ROADA"), std::vector<int>{1});
  EXPECT_EQ(t.segmentOrder, (std::vector<int>{9, 1}));
  const auto& s = t.segments.at(1);
  // In a line network both sides carry the line's name in place of the zones X and Y of the input.
  EXPECT_EQ(s.left, "ROADA");
  EXPECT_EQ(s.right, "ROADA");
  EXPECT_EQ(s.line, "ROADA");
  EXPECT_EQ(t.mapCodes, i10(-1) + i10(0));
  EXPECT_TRUE(reimport()) << ui.messages.back();
}

// With the full list all three segments are kept: ROADB has the first and third, 1 and 17, and
// ROADA the second, 9. ROADA is still written first because its name sorts first.
TEST_F(Build, TwoLines) {
  ASSERT_TRUE(importSegments(segmentsText({seg(1, "X", "Y", {1000, 1000, 1010, 1000}, "ROADB"),
                                           seg(2, "X", "Y", {1010, 1000, 1010, 1010, 1020, 1010}, "ROADA"),
                                           seg(3, "X", "Y", {1000, 1010, 1000, 1020}, "ROADB")})));
  ASSERT_TRUE(build(2, 12));
  Text t(output(12), true);
  EXPECT_EQ(t.zoneOrder, (std::vector<std::string>{"ROADA", "ROADB"}));
  EXPECT_EQ(t.zones.at("ROADB"), (std::vector<int>{1, 17}));
  EXPECT_EQ(t.segmentOrder, (std::vector<int>{9, 1, 17}));
}

// The list is made from one file and used on another that has no line of that name; the build must
// refuse instead of writing an empty network.
TEST_F(Build, NoSegmentOfTheListsLines) {
  ASSERT_TRUE(importSegments(segmentsText({seg(1, "X", "Y", {1000, 1000, 1010, 1000}, "ROADB")})));
  ASSERT_TRUE(command(BLDLST, 2));
  std::filesystem::remove("IN.GEO");
  ASSERT_TRUE(importSegments(segmentsText({seg(1, "X", "Y", {1000, 1000, 1010, 1000}, "OTHER")})));
  EXPECT_FALSE(command(BLDZON, 11, {"T", "100", "0"}));
  EXPECT_EQ(ui.messages.back(), "NO SEGMENTS FOUND");
}

// The list holds 14998 names. One fewer or one more segment, each with a name of its own, decides
// between success and refusal.
TEST_F(Build, NamesListCapacity) {
  for (int n : {14998, 14999}) {
    std::vector<std::string> segs;
    for (int i = 0; i < n; ++i) segs.push_back(seg(i + 1, "X", "Y", {1000.0 + i, 1000, 1001.0 + i, 1000}, std::string("L").append(std::to_string(i))));
    std::filesystem::remove("IN.GEO");
    ASSERT_TRUE(importSegments(segmentsText(segs)));
    ui.messages.clear();
    EXPECT_EQ(command(BLDLST, 2), n == 14998) << n;
    if (n == 14999) EXPECT_EQ(ui.messages, std::vector<std::string>{"TOO MANY ZONE NAMES"});
    else EXPECT_EQ(bld::BLDCOM.NNAMES, 14998);
  }
  // Many segments over few names are compacted on the way.
  std::vector<std::string> segs;
  // 20000 segments are more than the list could hold one by one, but i % 300 gives just 300
  // different names. Repeated names must be dropped while reading, not after.
  for (int i = 0; i < 20000; ++i) segs.push_back(seg(i + 1, "X", "Y", {1000.0, 1000, 1001.0, 1000}, std::string("R").append(std::to_string(i % 300))));
  std::filesystem::remove("IN.GEO");
  ASSERT_TRUE(importSegments(segmentsText(segs)));
  EXPECT_TRUE(command(BLDLST, 2));
  EXPECT_EQ(bld::BLDCOM.NNAMES, 300);
}

// fixed10 must agree character for character with the general formatter in ten columns, with five
// decimals and with one. The chosen values cover negative zero, ties near the last decimal, and
// numbers too wide for the field, such as 1.0E7 with five decimals.
TEST(TextLayouts, CoordinatesAsTheFormattedWriterGivesThem) {
  std::vector<float> v = {0.0f, -0.0f, 1.5f, 0.000005f, 0.000015f, -0.000025f, 9997.99999f, 1234.56785f, -997.5f,
                          180.0f, -179.99999f, 99999.95f, 1.0E7f, -12345678.0f, 0.05f, 0.25f, 3.000005f};
  // A fixed sequence that needs no random seed: it scatters 2000 values between about -10309 and
  // 10310, so both signs and all widths up to five digits occur.
  for (int i = 0; i < 2000; ++i) v.push_back(static_cast<float>((i * 7919 % 200003) - 100000) / 9.7f);
  for (float x : v)
    for (int d : {5, 1}) EXPECT_EQ(bld::text::fixed10(x, d), fortran::formatF(x, 10, d)) << x << " " << d;
}

// Ten columns are filled with as many digits as fit, and a value below 1 drops its leading zero to
// gain one. 2.5E10 has too many digits before the point, and 0.0001 would lose digits to leading
// zeros, so both go over to an exponent; zero does not.
TEST(TextLayouts, AreasKeepAllTheDigitsTheColumnsHold) {
  EXPECT_EQ(bld::text::area10(0.5f), ".500000000");
  EXPECT_EQ(bld::text::area10(100.0f), "100.000000");
  EXPECT_EQ(bld::text::area10(1230000.0f), "1230000.00");
  EXPECT_EQ(bld::text::area10(124066000.0f), "124066000.");
  EXPECT_EQ(bld::text::area10(2.5E10f), "2.5000E+10");
  EXPECT_EQ(bld::text::area10(0.0001f), "1.0000E-04");
  EXPECT_EQ(bld::text::area10(0.0f), ".000000000");
}

TEST_F(Build, ZonesTakeTheFeatureCodesOfTheInputsZones) {
  // Zone A has one polygon and the two feature codes 7 and 9, zone B one polygon and no codes. The
  // segments carry no codes, so the build has to fetch them from the input's zones by name.
  const std::string text =
      "CODED\nMAP\n\n\nSEGMENTS\n" + i10(2) + "\n" + seg(1, "A", "OUTSIDE", square(1000, 1000, 1010, 1010)) +
      seg(2, "B", "OUTSIDE", square(1020, 1000, 1030, 1010)) + "ZONES\n" + i10(2) + "\n" + a10("A") + i10(1) + i10(2) +
      "\n" + i10(7) + i10(9) + "\n" + i10(1) + "\n" + a10("B") + i10(1) + i10(0) + "\n" + i10(2) + "\n" + "POLYGONS\n" +
      i10(2) + "\n" + i10(1) + a10("A") + i10(1) + i10(0) + "\n" + f10(1000) + f10(1010) + f10(1000) + f10(1010) +
      f10(0) + f10(0) + f10(0) + "\n" + i10(1) + "\n" + i10(2) + a10("B") + i10(1) + i10(0) + "\n" + f10(1020) +
      f10(1030) + f10(1000) + f10(1010) + f10(0) + f10(0) + f10(0) + "\n" + i10(2) + "\n";
  ASSERT_TRUE(importSegments(text)) << ui.messages[0];
  ASSERT_TRUE(build(1, 1));
  Text t(output(1));
  EXPECT_EQ(t.lines[6], a10("A") + i10(1) + i10(2));
  EXPECT_EQ(t.lines[7], i10(7) + i10(9));
  EXPECT_EQ(t.lines[9], a10("B") + i10(1) + i10(0));
  EXPECT_TRUE(reimport()) << ui.messages.back();
}

// Three nested squares, A around B around A, lead the build through its handling of holes, where
// several of the expected traces come from. The level is raised after the import and lowered
// before the log is read.
TEST_F(Build, TracesEveryStepAtDebugLevel4) {
  ASSERT_TRUE(importSegments(segmentsText({seg(1, "A", "OUTSIDE", square(1000, 1000, 1010, 1010)),
                                           seg(2, "B", "A", square(1002, 1002, 1008, 1008)),
                                           seg(3, "A", "B", square(1004, 1004, 1006, 1006))})));
  EXECOM.DBGLEV = 4;
  ASSERT_TRUE(build(1, 1));
  EXECOM.DBGLEV = 0;
  const std::string l = log();
  for (const char* s : {"0XXXXXXXXX FC1X - START BUILDING", "0XXXXXXXXXXXXX  FC2X - FORM SEG MASTER",
                        " ZONE MASTER A", "0XXXXXXXXXXXXX FC5X - FORM POLYGONS ", " FCWPOL KWD POLNUM LMPOL MAXBSEG",
                        "XXX POLYGON STRUCTURE", " REPEAT  POLY,TPOLPT ", "0XXXXXXXX LEFT - FIX POLY SEGS",
                        " NO POLYGON RECS=        5", "0XXXXXXXX FC6X - OUTPUT DATA FILE", "TOLERANCES"})
    EXPECT_NE(l.find(s), std::string::npos) << s;
}

// The names list is valid and still in memory, so the refusal must come from the second file
// having no segments and not from the check for an empty list.
TEST_F(Build, AFileWithoutSegments) {
  ASSERT_TRUE(importSegments(segmentsText({seg(1, "A", "OUTSIDE", square(1000, 1000, 1010, 1010))})));
  ASSERT_TRUE(command(BLDLST, 1));
  // The list stays; the file named next has points only.
  std::filesystem::remove("IN.GEO");
  ASSERT_TRUE(importSegments("SITES\nMAP\n\n\nPOINTS\n" + i10(1) + "\n" + f10(1000) + f10(1000) + a10("SITE") +
                             std::string(30, ' ') + i10(0) + "\n"));
  EXPECT_FALSE(command(BLDZON, 1));
  EXPECT_EQ(ui.messages.back(), "NO SEGMENTS IN GEOG FILE");
  EXPECT_FALSE(wafile::isOpen(EXECOM.LUNGEO));
}
