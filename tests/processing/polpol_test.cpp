// POLPOL on small fixtures: intersections and unions of squares, the strip,
// a polygon inside another, whole polygons, role exchange, windows west of
// and across 0, code lists, the zone list file and the failures.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "common/seqfile.h"
#include "ovlfix.h"

namespace {

using namespace ovlfix;

// Every exact message list checked for POLPOL starts with this, even when the option is refused or
// the run fails later, so a list without it would not match.
const std::string kWarning = "WARNING - Sorvek is not fully tested";
// Ends the message list of each POLPOL run here that returns 0, after the message giving the
// cause. Its absence from a list shows that a message shown on the way did not stop the run.
const std::string kFaulty = "FAULTY GRAPHIC FILE NOT USABLE";

// One POLPOL run with its fixtures. Members are built in order, so the Scratch and the Script are
// in place before go writes or runs anything.
struct Overlay {
  Scratch s;
  Script d;
  Output o;
  int32_t ok = 0;
  // Writes both inputs, runs the task and reads the output back. The default replies answer the
  // output feature code (3) and the title (T). Options that ask for code ranges, such as 11 and
  // 1111, need a longer queue with the range answers first.
  void go(const std::vector<Ring>& prim, const std::vector<Ring>& sec, int32_t option, bool transfer = false,
          std::deque<std::string> replies = {"3", "T"}) {
    writeGeo("PRIM.GEO", prim);
    writeGeo("SEC.GEO", sec);
    d.replies = replies;
    // The single yes/no question, on transferring codes, takes 1 for yes and -1 for no.
    d.yesno = {transfer ? 1 : -1};
    ok = run("POLPOL", option, "PRIM.GEO", "SEC.GEO", "OUT.GEO");
    // Read whatever ok says, because the option 101 case looks at the header after a failed run.
    o = read("OUT.GEO");
  }
  // Names stay in file order and duplicates are kept, so comparing with a list also checks the
  // order of writing and that no zone is recorded twice.
  std::vector<std::string> zones() const {
    std::vector<std::string> z;
    for (const OutZone& x : o.zones) z.push_back(x.name);
    return z;
  }
};

// Every point of the pieces lies within EPS of the box's boundary.
void onBoxBoundary(const Output& o, float x0, float y0, float x1, float y1, float eps = 1e-3f) {
  // Only the points are tested, not the lines between them, and an output without segments passes.
  // Callers therefore check the total length as well.
  for (const OutSeg& g : o.segs)
    for (size_t k = 0; k < g.x.size(); ++k) {
      float x = g.x[k], y = g.y[k];
      bool inX = x > x0 - eps && x < x1 + eps, inY = y > y0 - eps && y < y1 + eps;
      // Being near an edge's line is not enough. For the box 5,5 to 10,10 the point (5,20) lies on
      // the line x = 5 but fails inY, so all three conditions are needed.
      bool edge = std::fabs(x - x0) < eps || std::fabs(x - x1) < eps || std::fabs(y - y0) < eps ||
                  std::fabs(y - y1) < eps;
      EXPECT_TRUE(inX && inY && edge) << x << "," << y;
    }
}

TEST(Polpol, TwoOverlappingSquares) {
  Overlay r;
  EXECOM.TRCLEV = 2;
  r.go({box("A", 0, 0, 10, 10, {1})}, {box("B", 5, 5, 15, 15, {2})}, 1, true);
  ASSERT_EQ(r.ok, 1);
  EXPECT_EQ(r.d.messages, (std::vector<std::string>{kWarning}));
  EXPECT_EQ(r.d.titles.front(), "INTERSECT POLYGONS & SIMPLE POLYGONS");
  EXPECT_NE(std::find(r.d.titles.begin(), r.d.titles.end(), "PROCESS POLYGON NO     1 OF     1"), r.d.titles.end());
  EXPECT_EQ(r.d.asked, (std::vector<std::string>{"FEATURE CODE OF OUTPUT POLYGONS",
                                                  "TRANSFER EXISTING FEATURE CODES TO OUTPUT [Y/N]:",
                                                  "TITLE FOR POLYGONS GEOGRAPHIC FILE:"}));
  // The squares share 5..10 in both directions. A gives the 10 units of its boundary inside B, and
  // B the 10 inside A: 20 in all.
  EXPECT_NEAR(length(r.o.segs), 20.0, 1e-3);
  onBoxBoundary(r.o, 5, 5, 10, 10);
  for (const OutSeg& g : r.o.segs) {
    EXPECT_EQ(g.zone, "POLY000001");
    // Here 2 is B's code, 3 the one typed as a reply, and 1 is A's, present because transfer was
    // answered yes.
    EXPECT_EQ(g.codes, (std::vector<int32_t>{2, 3, 1}));  // B's codes, then the start list
  }
  // All pieces of a pair carry one zone name, and the zone is recorded once however many pieces
  // there are.
  ASSERT_EQ(r.o.zones.size(), 1u);
  EXPECT_EQ(r.o.zones[0].name, "POLY000001");
  EXPECT_EQ(r.o.zones[0].codes, (std::vector<int32_t>{2, 3, 1}));
  EXPECT_EQ(r.o.h.NZONE, 1);
  EXPECT_EQ(r.o.h.NPOLY, 0);
  EXPECT_EQ(r.o.h.FCMAX[0], 3);
}

// No corner of either shape lies inside the other, so the result comes wholly from crossings. The
// overlap is 4 by 10: two runs of 4 from the square and two of 10 from the strip make 28.
TEST(Polpol, StripAcrossASquareGivesBothChords) {
  Overlay r;
  r.go({box("SQ", 0, 0, 10, 10)}, {box("STRIP", 3, -5, 7, 15)}, 1);
  ASSERT_EQ(r.ok, 1);
  EXPECT_NEAR(length(r.o.segs), 28.0, 1e-3);
  onBoxBoundary(r.o, 3, 0, 7, 10);
}

TEST(Polpol, PolygonInsideAnother) {
  Overlay r;
  r.go({box("BIG", 0, 0, 10, 10)}, {box("SMALL", 2, 2, 4, 4)}, 1);
  ASSERT_EQ(r.ok, 1);
  // BIG has no boundary inside SMALL and adds nothing. SMALL is never crossed, so it stays one
  // closed piece of five points, 4 sides of 2.
  ASSERT_EQ(r.o.segs.size(), 1u);
  EXPECT_EQ(r.o.segs[0].x.size(), 5u);  // the whole boundary of the inner one
  EXPECT_NEAR(length(r.o.segs), 8.0, 1e-4);
}

TEST(Polpol, UnionWithUntouchedPolygons) {
  Overlay r;
  r.go({box("A1", 0, 0, 10, 10, {1}), box("A2", 50, 50, 60, 60, {2})},
       {box("B1", 5, 5, 15, 15, {3}), box("B2", 80, 80, 90, 90, {4}), box("B3", 52, 52, 54, 54, {5})}, 1001, true);
  ASSERT_EQ(r.ok, 1);
  // Secondary has more polygons: it is A, and names the zones.
  EXPECT_EQ(r.zones(), (std::vector<std::string>{"POLY000001", "B2", "B3", "A2"}));
  double pairs = 0, whole = 0;
  for (const OutSeg& g : r.o.segs) (g.zone == "POLY000001" ? pairs : whole) += length({g});
  // A1 and B1 each have 40 units of boundary with 10 inside the other, so union keeps 30 + 30.
  EXPECT_NEAR(pairs, 60.0, 1e-3);
  EXPECT_NEAR(whole, 40 + 8 + 40, 1e-3);
  // A polygon written whole carries its own start list.
  for (const OutZone& z : r.o.zones) {
    if (z.name == "B2") {
      EXPECT_EQ(z.codes, (std::vector<int32_t>{3, 4}));
    } else if (z.name == "A2") {
      EXPECT_EQ(z.codes, (std::vector<int32_t>{3, 2}));
    }
  }
}

TEST(Polpol, Options1101And1111WriteEverythingWhole) {
  for (int32_t option : {101, 1101, 1111}) {
    SCOPED_TRACE(option);
    Overlay r;
    std::deque<std::string> replies = {"3", "T"};
    // Option 1111 asks for a first and last code for each file before the usual replies. The range
    // 0 to 9 takes in codes 1, 2 and 3, so no polygon is left out.
    if (option == 1111) replies = {"0", "9", "0", "9", "3", "T"};
    r.go({box("A1", 0, 0, 10, 10, {1}), box("A2", 50, 50, 60, 60, {2})}, {box("B1", 5, 5, 15, 15, {3})}, option,
         false, replies);
    if (option == 101) {
      EXPECT_EQ(r.ok, 0);
      EXPECT_EQ(r.d.messages, (std::vector<std::string>{kWarning, "NO POLYGON SEGMENTS GENERATED", kFaulty}));
      EXPECT_EQ(r.o.h.NSEG, 0);
      continue;
    }
    ASSERT_EQ(r.ok, 1);
    EXPECT_EQ(r.zones(), (std::vector<std::string>{"A1", "A2", "B1"}));
    // Three uncut squares of 40. Had A1 and B1 been cut as a union, they would give 60 and the
    // total would be 100.
    EXPECT_NEAR(length(r.o.segs), 120.0, 1e-3);
  }
}

TEST(Polpol, RolesExchangeWhenThePrimaryHasFewer) {
  Overlay r;
  r.go({box("P", 0, 0, 10, 10)}, {box("S1", 20, 20, 30, 30), box("S2", 5, 5, 15, 15)}, 1);
  ASSERT_EQ(r.ok, 1);
  // The secondary has two polygons against one, so it becomes A. The number in the name is the
  // polygon's place in A, not a count of results: S2 is second, and S1 meets nothing.
  EXPECT_EQ(r.zones(), (std::vector<std::string>{"POLY000002"}));
  EXPECT_NEAR(length(r.o.segs), 20.0, 1e-3);
}

TEST(Polpol, WindowsWestOfAndAcrossZero) {
  struct C {
    float dx;
  };
  // At -110 both squares lie west of 0. At -10 the first ends on 0 and the second crosses it. At
  // -7.5 both cross, and the overlap runs from -2.5 to 2.5.
  for (float dx : {-110.0f, -10.0f, -7.5f}) {
    SCOPED_TRACE(dx);
    Overlay r;
    r.go({box("A", dx, -10, dx + 10, 0)}, {box("B", dx + 5, -5, dx + 15, 5)}, 1);
    ASSERT_EQ(r.ok, 1);
    EXPECT_NEAR(length(r.o.segs), 20.0, 1e-3);
    onBoxBoundary(r.o, dx + 5, -5, dx + 10, 0);
  }
}

TEST(Polpol, RangesAreAskedAgainAndSelect) {
  Overlay r;
  r.go({box("A1", 0, 0, 10, 10, {1}), box("A2", 20, 0, 30, 10, {2})},
       {box("B1", 5, 5, 15, 15, {7}), box("B2", 25, 5, 35, 15, {8})}, 11, false,
       {"2", "1", "2", "2", "8", "8", "3", "T"});
  ASSERT_EQ(r.ok, 1);
  // The first answers, 2 then 1, put the last code below the first, so both questions come again.
  // 2 to 2 then picks A2, and 8 to 8 picks B2.
  EXPECT_EQ(r.d.asked, (std::vector<std::string>{
                           "FIRST PRIMARY POLYGON FEATURE CODE", "LAST PRIMARY POLYGON FEATURE CODE",
                           "FIRST PRIMARY POLYGON FEATURE CODE", "LAST PRIMARY POLYGON FEATURE CODE",
                           "FIRST SECONDARY POLYGONS FEATURE CODE", "LAST SECONDARY POLYGONS FEATURE CODE",
                           "FEATURE CODE OF OUTPUT POLYGONS", "TRANSFER EXISTING FEATURE CODES TO OUTPUT [Y/N]:",
                           "TITLE FOR POLYGONS GEOGRAPHIC FILE:"}));
  // A1 and B1 are out of range.
  EXPECT_EQ(r.zones(), (std::vector<std::string>{"POLY000002"}));
  EXPECT_NEAR(length(r.o.segs), 20.0, 1e-3);
}

TEST(Polpol, ZoneListHasANameOfItsOwn) {
  Overlay r;
  // Written before the run: a task that used this name for its own list would destroy the text
  // compared below.
  std::ofstream("TARVO2.TMP") << "catchment working set\n";
  r.go({box("A", 0, 0, 10, 10)}, {box("B", 5, 5, 15, 15)}, 1);
  ASSERT_EQ(r.ok, 1);
  std::ifstream t("TARVO2.TMP");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(t), {}), "catchment working set\n");
  std::ifstream z("POLZONES.TMP");
  std::string head;
  std::getline(z, head);
  EXPECT_EQ(head, "POLY000001         1");
}

TEST(Polpol, Failures) {
  struct F {
    const char* what;
    int32_t option;
    std::string prim, sec, out;
    std::string message;
    // Chooses the check on OUT.GEO: true wants its segment and zone counts at nought, false wants
    // no such file at all.
    bool left;
  };
  const F cases[] = {
      {"unknown option", 2, "PRIM.GEO", "SEC.GEO", "OUT.GEO", "PARAM POLPOL", false},
      {"unknown union option", 1010, "PRIM.GEO", "SEC.GEO", "OUT.GEO", "PARAM POLPOL", false},
      {"same file", 1, "PRIM.GEO", "SEC.GEO", "SEC.GEO", "OUTPUT FILE IS ALSO AN INPUT FILE", false},
      {"secondary without fast polygons", 1, "PRIM.GEO", "PTS.GEO", "OUT.GEO", "NO POLYGONS IN GEOGRAPHIC FILE",
       false},
      {"primary without fast polygons", 1, "PTS.GEO", "SEC.GEO", "OUT.GEO", "NO POLYGONS IN GEOGRAPHIC FILE", false},
      {"nothing overlaps", 1, "PRIM.GEO", "FAR.GEO", "OUT.GEO", "NO POLYGON SEGMENTS GENERATED", true},
  };
  for (const F& c : cases) {
    SCOPED_TRACE(c.what);
    Scratch s;
    writeGeo("PRIM.GEO", {box("A", 0, 0, 10, 10)});
    writeGeo("SEC.GEO", {box("B", 5, 5, 15, 15)});
    writeGeo("FAR.GEO", {box("F", 50, 50, 60, 60)});
    // One site and no rings, so this file has no polygons to overlay in either role.
    writeGeo("PTS.GEO", {}, {{"P", 1, 1, {}}});
    Script d;
    d.replies = {"3", "T"};
    EXPECT_EQ(run("POLPOL", c.option, c.prim, c.sec, c.out), 0);
    EXPECT_EQ(d.messages, (std::vector<std::string>{kWarning, c.message, kFaulty}));
    // Matters most for the same-file case: opening the output before comparing names would have
    // wiped this input.
    EXPECT_EQ(read("SEC.GEO").h.NFAST, 1);
    if (c.left) EXPECT_EQ(read("OUT.GEO").h.NSEG + read("OUT.GEO").h.NZONE, 0);
    else EXPECT_FALSE(std::filesystem::exists("OUT.GEO"));
  }
}

TEST(Polpol, TooManyPolygons) {
  Scratch s;
  std::vector<Ring> many;
  // Unit squares two apart never touch, so the count alone, one past 10,000, is what stops the
  // run. Both files hold as many, so the exchange of roles makes no difference.
  for (int i = 0; i < 10001; ++i) many.push_back(box("M", i * 2.0f, 0, i * 2.0f + 1, 1));
  writeGeo("PRIM.GEO", many);
  writeGeo("SEC.GEO", many);
  Script d;
  EXPECT_EQ(run("POLPOL", 1, "PRIM.GEO", "SEC.GEO", "OUT.GEO"), 0);
  EXPECT_EQ(d.messages, (std::vector<std::string>{kWarning, "TOO MANY POLYGONS", kFaulty}));
  EXPECT_FALSE(std::filesystem::exists("OUT.GEO"));
}

}  // namespace

namespace {

using namespace ovlfix;

// A closed ring of 12,000 points on the circle of radius 10 about the
// origin: more than a line of 10,000 holds.
Ring bigCircle() {
  Ring big{"BIG", {}, {}, {}};
  for (int k = 0; k < 12000; ++k) {
    double a = 6.283185307179586 * k / 12000;
    big.x.push_back(static_cast<float>(10 * std::cos(a)));
    big.y.push_back(static_cast<float>(10 * std::sin(a)));
  }
  // The first point is copied, not computed for k = 12000, where rounding could leave the ends
  // slightly apart. The ring then holds 12,001 points.
  big.x.push_back(big.x[0]);
  big.y.push_back(big.y[0]);
  return big;
}

TEST(PolpolCapacity, APolygonPastTheLineCapacityIsCutOnlyTheOtherWay) {
  // A ring of 12,000 points does not fit a line of 10,000: the first step
  // is ignored, the second still writes B's boundary inside it.
  const Ring big = bigCircle();
  Scratch s;
  writeGeo("PRIM.GEO", {big});
  writeGeo("SEC.GEO", {box("B", -2, -2, 2, 2)});
  Script d;
  d.replies = {"3", "T"};
  // The ignored step is no failure: the result is 1 and the closing message of a failed run is
  // absent.
  ASSERT_EQ(run("POLPOL", 1, "PRIM.GEO", "SEC.GEO", "OUT.GEO"), 1);
  EXPECT_EQ(d.messages, (std::vector<std::string>{"WARNING - Sorvek is not fully tested",
                                                  "TOO MANY SEGMENTS GENERATED - IGNORED"}));
  EXPECT_NEAR(length(read("OUT.GEO").segs), 16.0, 1e-4);
}

TEST(PntpolCapacity, TooManySitesNamesTakesTheFailureExit) {
  Scratch s;
  std::vector<Site> many;
  // Each site gets a name of its own, S0 to S30000, while positions repeat every 100 and all lie
  // inside P.
  for (int i = 0; i < 30001; ++i) many.push_back({std::to_string(i).insert(0, 1, 'S'), 1.0f + (i % 100) * 0.01f, 1.5f, {}});
  writeGeo("POLYS.GEO", {box("P", 0, 0, 10, 10)});
  writeGeo("PTS.GEO", {}, many, {}, true);
  Script d;
  d.replies = {"3", "T"};
  EXPECT_EQ(run("PNTPOL", 1, "PTS.GEO", "POLYS.GEO", "OUT.GEO"), 0);
  EXPECT_EQ(d.messages, (std::vector<std::string>{"TOO MANY SITES NAMES", "FAULTY GRAPHIC FILE NOT USABLE"}));
  Output o = read("OUT.GEO");
  EXPECT_EQ(o.h.NPNT, 0);
  EXPECT_EQ(o.h.NSNAM, 0);
}

}  // namespace

namespace {

using namespace ovlfix;

// A strip across a U: between the arms its edges run outside the U from
// crossing to crossing, which union keeps and intersection drops.
TEST(PolpolNotch, StretchesBetweenCrossingsGoByTheirMidpoint) {
  const Ring u{"U", {}, {0, 10, 10, 7, 7, 3, 3, 0, 0}, {0, 0, 10, 10, 3, 3, 10, 10, 0}};
  for (int32_t option : {1, 1001}) {
    SCOPED_TRACE(option);
    Scratch s;
    writeGeo("PRIM.GEO", {box("STRIP", -5, 5, 15, 8)});
    writeGeo("SEC.GEO", {u});
    Script d;
    d.replies = {"3", "T"};
    ASSERT_EQ(run("POLPOL", option, "PRIM.GEO", "SEC.GEO", "OUT.GEO"), 1);
    // The strip's two long edges have 6 units each inside the arms, and the U's four uprights 3
    // each inside the strip: 12 + 12 = 24. Union keeps the rest of the perimeters 46 and 54: 34 +
    // 42 = 76. The stretch from (3,5) to (7,5) has both ends on the U, and only its midpoint (5,5)
    // shows it is outside.
    EXPECT_NEAR(length(read("OUT.GEO").segs), option == 1 ? 24.0 : 76.0, 1e-3);
  }
}

TEST(PolpolWhole, LongPolygonsGoOutInChunksSharingEnds) {
  const Ring big = bigCircle();
  Scratch s;
  writeGeo("PRIM.GEO", {big});
  writeGeo("SEC.GEO", {box("B", 50, 50, 52, 52)});
  Script d;
  d.replies = {"3", "T"};
  ASSERT_EQ(run("POLPOL", 1101, "PRIM.GEO", "SEC.GEO", "OUT.GEO"), 1);
  Output o = read("OUT.GEO");
  // The ring's 12,001 points become 12,003 because the two joints are written twice.
  ASSERT_EQ(o.segs.size(), 4u);  // 5000, 5000 and 2003 points, then B
  EXPECT_EQ(o.segs[0].x.size(), 5000u);
  EXPECT_EQ(o.segs[1].x.size(), 5000u);
  EXPECT_EQ(o.segs[2].x.size(), 2003u);
  // Each chunk starts on the point that ended the last; otherwise the drawn boundary would have a
  // gap there.
  EXPECT_EQ(o.segs[1].x.front(), o.segs[0].x.back());
  EXPECT_EQ(o.segs[2].x.front(), o.segs[1].x.back());
  EXPECT_EQ(o.h.XS, 5000);
}

}  // namespace

namespace {

using namespace ovlfix;

// A file that cannot be opened gives an empty string, so a search in it fails rather than passes.
std::string slurpText(const std::string& path) {
  std::ifstream f(path);
  return {std::istreambuf_iterator<char>(f), {}};
}

// At debug level 4 the core traces every pair through the plain loop; the
// file it writes is the same.
TEST(PolpolTrace, DebugLevelsTraceAndChangeNothing) {
  Scratch s;
  writeGeo("PRIM.GEO", {box("A", 0, 0, 10, 10)});
  writeGeo("SEC.GEO", {box("B", 5, 5, 15, 15)});
  Script d;
  // Two sets of replies, one for each run.
  d.replies = {"3", "T", "3", "T"};
  ASSERT_EQ(run("POLPOL", 1, "PRIM.GEO", "SEC.GEO", "QUIET.GEO"), 1);
  // The log is opened before the debug level is raised, so that the second run has somewhere to
  // trace to.
  ASSERT_TRUE(seq::open(EXECOM.LUNLOG, "TARVO.OUT", seq::Mode::Write));
  EXECOM.DBGLEV = 4;
  ASSERT_EQ(run("POLPOL", 1, "PRIM.GEO", "SEC.GEO", "TRACED.GEO"), 1);
  // EXECOM is global, so the level is put back for the tests that follow. The log is closed before
  // it is read, so that buffered lines are in the file.
  EXECOM.DBGLEV = 0;
  seq::close(EXECOM.LUNLOG);
  const std::string log = slurpText("TARVO.OUT");
  for (const char* line : {"=============== TASK POLPOL OP CODE=     1", "TOLERANCES", " POLSEG NPOLY   5",
                           " POLSEG NUM   5", "SEGINT  1", " FINAL", "INTERSECTING-SEGS", "ZONE-RECORDS"})
    EXPECT_NE(log.find(line), std::string::npos) << line;
  Output quiet = read("QUIET.GEO"), traced = read("TRACED.GEO");
  ASSERT_EQ(quiet.segs.size(), traced.segs.size());
  for (size_t i = 0; i < quiet.segs.size(); ++i) {
    // Compared exactly, without a tolerance: tracing must not alter a single bit of the
    // coordinates.
    EXPECT_EQ(quiet.segs[i].x, traced.segs[i].x);
    EXPECT_EQ(quiet.segs[i].y, traced.segs[i].y);
  }
}

}  // namespace
