// Zone building over small fixtures: each a segments text imported with
// ENTGEO, built with BLDLST 1 and BLDZON 1, its text read back and imported
// again with ENTGEO 2.
#include <gtest/gtest.h>

#include "support.h"

using namespace bldtest;

namespace {

// Planar fixtures lie past 361 so that the import does not take them as degrees.
constexpr double O = 1000.0;

// Shifts X by dx and Y by dy. The list must hold whole pairs, as the loop reads xy[i + 1] for each
// even i.
std::vector<double> at(std::vector<double> xy, double dx = O, double dy = O) {
  for (size_t i = 0; i < xy.size(); i += 2) {
    xy[i] += dx;
    xy[i + 1] += dy;
  }
  return xy;
}

// One fixture and all that its built text must say. Areas are those of each ring alone, so a zone
// with a hole keeps its full outer area. A hole filled by a single zone is listed both by that
// zone and by the one around it.
struct Case {
  const char* name;
  std::vector<std::string> segs;
  int tol;
  const char* polygons;  // ident:zone:level:area, in number order
  const char* zones;     // zone=polygon numbers
  int segments;          // written
  const char* message;   // shown on success, "" none
};

std::vector<Case> cases() {
  const auto sq = [](double a, double b, double c, double d) { return at(square(a, b, c, d)); };
  std::vector<Case> v;
  // The four sides come shuffled and run in mixed directions. Where a side runs clockwise its
  // zones are swapped, so A is always on the inner side.
  v.push_back({"SquareAnyOrderAndDirection",
               {seg(1, "OUTSIDE", "A", at({10, 10, 10, 0})), seg(2, "A", "OUTSIDE", at({10, 10, 0, 10})),
                seg(3, "A", "OUTSIDE", at({0, 0, 10, 0})), seg(4, "OUTSIDE", "A", at({0, 0, 0, 10}))},
               0, "1:A:0:100", "A=1", 4, ""});
  v.push_back({"OneSegmentRing", {seg(1, "A", "OUTSIDE", sq(0, 0, 10, 10))}, 0, "1:A:0:100", "A=1", 1, ""});
  v.push_back({"TwoSquares",
               {seg(1, "A", "OUTSIDE", sq(0, 0, 10, 10)), seg(2, "A", "OUTSIDE", sq(20, 0, 30, 10))},
               0, "1:A:0:100 2:A:0:100", "A=1,2", 2, ""});
  // The inner square is 2 by 2. Zone A keeps its area of 100 and lists polygon 2 as its hole,
  // while B lists the same polygon as its own.
  v.push_back({"HoleFilledByOneZone",
               {seg(1, "A", "OUTSIDE", sq(0, 0, 10, 10)), seg(2, "B", "A", sq(4, 4, 6, 6))},
               0, "1:A:0:100 2:B:1:4", "A=1,2 B=2", 2, ""});
  // The hole touches the outer ring's left side at (0, 5), its first point. Testing just that
  // point for being inside would be ambiguous. The triangle's area is 2 * 5 / 2 = 5.
  v.push_back({"HoleStartingOnTheOuterRing",
               {seg(1, "A", "OUTSIDE", sq(0, 0, 10, 10)), seg(2, "B", "A", at({0, 5, 5, 4, 5, 6, 0, 5}))},
               0, "1:A:0:100 2:B:1:5", "A=1,2 B=2", 2, ""});
  // The hole becomes a polygon named OUTSIDE, but OUTSIDE gets no entry among the zones; only A
  // lists it.
  v.push_back({"OutsideHole",
               {seg(1, "A", "OUTSIDE", sq(0, 0, 10, 10)), seg(2, "OUTSIDE", "A", sq(4, 4, 6, 6))},
               0, "1:A:0:100 2:OUTSIDE:1:4", "A=1,2", 2, ""});
  // A 2 by 2 hole cut down the middle at x + 1: a left half with zone L, a right half with zone R,
  // and the segment they share. Neither half alone is the hole in A. The expected polygon numbers
  // skip one for each such hole: 2 with one hole, 2 and 3 with two.
  const auto splitHole = [](double x, const char* l, const char* r, int id) {
    return std::vector<std::string>{seg(id, l, "A", at({x + 1, 6, x, 6, x, 4, x + 1, 4})),
                                    seg(id + 1, r, "A", at({x + 1, 4, x + 2, 4, x + 2, 6, x + 1, 6})),
                                    seg(id + 2, l, r, at({x + 1, 4, x + 1, 6}))};
  };
  {
    std::vector<std::string> s{seg(1, "A", "OUTSIDE", sq(0, 0, 10, 10))};
    for (auto& x : splitHole(4, "B", "D", 2)) s.push_back(x);
    v.push_back({"HoleFilledByTwoZones", s, 0, "1:A:0:100 3:B:1:2 4:D:1:2", "A=1 B=3 D=4", 4, ""});
  }
  {
    std::vector<std::string> s{seg(1, "A", "OUTSIDE", sq(0, 0, 20, 10))};
    for (auto& x : splitHole(4, "B", "D", 2)) s.push_back(x);
    for (auto& x : splitHole(14, "E", "F", 5)) s.push_back(x);
    v.push_back({"TwoHolesFilledBySeveralZones", s, 0, "1:A:0:200 4:B:1:2 5:D:1:2 6:E:1:2 7:F:1:2",
                 "A=1 B=4 D=5 E=6 F=7", 7, ""});
  }
  // Levels count the nesting: A is 0, B inside it 1, and the island of A inside B 2.
  v.push_back({"IslandInAHole",
               {seg(1, "A", "OUTSIDE", sq(0, 0, 10, 10)), seg(2, "B", "A", sq(2, 2, 8, 8)),
                seg(3, "A", "B", sq(4, 4, 6, 6))},
               0, "1:A:0:100 2:B:1:36 3:A:2:4", "A=1,2,3 B=2,3", 3, ""});
  // The chain passes through (10, 10) twice. It must be split there into two squares of 100 and
  // not kept as one ring that touches itself.
  v.push_back({"FigureEight",
               {seg(1, "A", "OUTSIDE", at({0, 0, 10, 0, 10, 10})),
                seg(2, "A", "OUTSIDE", at({10, 10, 20, 10, 20, 20, 10, 20, 10, 10})),
                seg(3, "A", "OUTSIDE", at({10, 10, 0, 10, 0, 0}))},
               0, "1:A:0:100 2:A:0:100", "A=1,2", 3, ""});
  v.push_back({"RingWestOfZero", {seg(1, "A", "OUTSIDE", at(square(0, 0, 10, 10), -500, O))}, 0, "1:A:0:100",
               "A=1", 1, ""});
  // The outer ring has a spike with its tip at (5, -5), exactly below the hole's first point (5,
  // 5). A vertical line from that point meets the tip, which must not upset the count of
  // crossings. The spike adds 2 * 5 / 2 = 5 to the area of 100.
  v.push_back({"RayThroughAVertexBelowThePoint",
               {seg(1, "A", "OUTSIDE", at({0, 0, 8, 0, 5, -5, 10, 0, 10, 10, 0, 10, 0, 0})),
                seg(2, "B", "A", at({5, 5, 6, 6, 4, 6, 5, 5}))},
               0, "1:A:0:105 2:B:1:1", "A=1,2 B=2", 2, ""});
  // Gaps of 0.0015: tolerances 0.001 per unit of the answer in a 0-1000
  // window, and in -500..500 (which had none before).
  for (int tol : {2, 3}) {
    v.push_back({"GapJoinedWithinTolerance",
                 {seg(1, "A", "OUTSIDE", {0, 0, 1000, 0, 1000, 1000}),
                  seg(2, "A", "OUTSIDE", {1000, 1000.0015, 0, 1000, 0, 0})},
                 tol, "1:A:0:999999", "A=1", 2, ""});
    v.push_back({"GapAcrossZeroJoined",
                 {seg(1, "A", "OUTSIDE", {-500, 0, 500, 0, 500, 1000}),
                  seg(2, "A", "OUTSIDE", {500.0015, 1000, -500, 1000, -500, 0})},
                 tol, "1:A:0:1000000", "A=1", 2, ""});
  }
  // Segment 2 closes nothing, so it is left out of the text, and B, which has no other segment,
  // ends without a polygon. The build still succeeds and reports both counts.
  v.push_back({"DanglingSegmentIsReported",
               {seg(1, "A", "OUTSIDE", sq(0, 0, 10, 10)), seg(2, "A", "B", at({20, 0, 30, 0}))},
               0, "1:A:0:100", "A=1", 1, "       1 SEGMENTS IN NO POLYGON,       1 ZONES WITHOUT POLYGONS"});
  return v;
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

struct Fixture : testing::TestWithParam<Case>, Run {};

}  // namespace

TEST_P(Fixture, BuildsItsZones) {
  const Case& c = GetParam();
  ASSERT_TRUE(importSegments(segmentsText(c.segs))) << ui.messages.back();
  ASSERT_TRUE(build(1, 1, 100, c.tol)) << (ui.messages.empty() ? "" : ui.messages.back());
  // A case with a message expects that one alone; the others must build without showing any.
  if (*c.message) {
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], c.message);
  } else {
    EXPECT_TRUE(ui.messages.empty()) << ui.messages[0];
  }
  Text t(output(1));
  EXPECT_EQ(t.polygonSummary(), c.polygons);
  EXPECT_EQ(t.zoneSummary(), c.zones);
  EXPECT_EQ(static_cast<int>(t.segments.size()), c.segments);
  // Every polygon runs counter-clockwise and is written with a point.
  for (const auto& [id, p] : t.polygons) {
    EXPECT_GT(t.signedArea(p), 0.0) << "polygon " << id;
    EXPECT_NE(p.areaField.find('.'), std::string::npos);
  }
  EXPECT_EQ(t.mapCodes, i10(-1) + i10(0) + i10(c.tol));
  EXPECT_TRUE(reimport()) << ui.messages.back();
  // The tolerance is part of the name because the two gap cases run with 2 and with 3 under the
  // same case name; without it the second would take the name of the first.
  forChecker(std::string(c.name) + "_" + std::to_string(c.tol) + "_" + std::to_string(c.segs.size()),
             segmentsText(c.segs), output(1));
  // Two fixtures have golden texts, passed by tools/bldcheck.
  const std::string n = c.name;
  if (n == "HoleFilledByOneZone" || n == "IslandInAHole") {
    EXPECT_EQ(output(1), golden(n));
  }
}

INSTANTIATE_TEST_SUITE_P(Zones, Fixture, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& i) {
                           // The index keeps the test names unique, since the gap cases each
                           // appear twice.
                           return std::string(i.param.name) + "_" + std::to_string(i.index);
                         });
