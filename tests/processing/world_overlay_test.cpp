// The three overlays on real data: the shipped world sample against random
// points, parallels and meridians and the shipped 10-degree grid, judged
// against the goldens tools/ovlcheck made with shapely from the inputs
// alone; and the edge index giving the plain loop's files byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "exchange/entgeo.h"
#include "ovlfix.h"
#include "processing/overlay.h"

namespace {

using namespace ovlfix;
namespace fs = std::filesystem;

// Runs the point, segment and polygon overlays on the shipped world and compares the output with
// stored reference figures, then checks that the edge index does not change the files. SetUp
// copies the maps into the scratch directory and imports the lines and points, and go runs one
// command with its answers. Points are compared one by one, segment pieces by total length, and
// polygons by signed area or boundary length per zone. The zone figures depend on segments lying
// in the same order as their zones.
const fs::path kSource = TARVO_SOURCE_DIR;
const fs::path kSys = TARVO_SYSDIR_BUILD;

// A file that cannot be opened gives an empty list, so the callers' size checks are what would
// notice it.
std::vector<std::string> lines(const fs::path& p) {
  std::ifstream f(p);
  std::vector<std::string> v;
  for (std::string l; std::getline(f, l);) v.push_back(l);
  return v;
}

struct World : ::testing::Test {
  Scratch s;
  Script d;
  void SetUp() override {
    fs::copy_file(kSys / "WORLD.GEO", "WORLD.GEO");
    fs::copy_file(kSys / "GRID10.GEO", "GRID10.GEO");
    fs::copy_file(kSource / "tests/processing/fixtures/world_lines.dat", "LINES.DAT");
    fs::copy_file(kSource / "tests/processing/fixtures/world_points.dat", "POINTS.DAT");
    exchange::importGeographic(1, "LINES.DAT", "LINES.GEO", STDGEO);
    // A failed import stops here, before the test body can run on missing files.
    ASSERT_EQ(EXECOM.TSKOK, 1);
    exchange::importGeographic(1, "POINTS.DAT", "POINTS.GEO", STDGEO);
    ASSERT_EQ(EXECOM.TSKOK, 1);
  }
  void go(const std::string& code, int32_t option, const std::string& in5, const std::string& in6,
          const std::string& out) {
    // Replaces the script instead of adding to it, so answers left from an earlier run cannot
    // shift this one.
    d.replies = {"1", "T"};
    d.yesno = {-1};
    d.messages.clear();
    // An assertion in a helper leaves the helper and not the test: the caller carries on with
    // whatever output there is.
    ASSERT_EQ(run(code, option, in5, in6, out), 1);
  }
};

// The segments of each zone, in zone order: a polygon written whole under
// its own name ends where its ring closes.
std::vector<std::pair<std::string, std::pair<double, double>>> zoneFigures(const Output& o, bool lengths) {
  std::vector<std::pair<std::string, std::pair<double, double>>> out;
  // Runs on through all zones and is not reset, since the segments of one zone follow those of the
  // zone before.
  size_t at = 0;
  for (const OutZone& z : o.zones) {
    // A ten-character name starting with POLY marks a generated zone; any other is a polygon's own
    // name.
    const bool whole = !(z.name.size() == 10 && z.name.rfind("POLY", 0) == 0);
    double value = 0, length = 0;
    bool first = true;
    float sx = 0, sy = 0;
    while (at < o.segs.size() && o.segs[at].zone == z.name) {
      const OutSeg& g = o.segs[at++];
      double a = 0;
      // Signed area by trapezoids, in double because differences of 32-bit coordinates would lose
      // digits.
      for (size_t k = 1; k < g.x.size(); ++k) a += (double(g.x[k - 1]) + g.x[k]) * 0.5 * (double(g.y[k]) - g.y[k - 1]);
      double l = ovlfix::length({g});
      value += lengths ? l : a;
      length += l;
      if (first) {
        sx = g.x.front();
        sy = g.y.front();
        first = false;
      }
      // Neighbouring zones can share a name, so the name alone does not end a polygon written
      // whole. It ends where a segment returns to the first point, compared exactly because both
      // are the same stored value.
      if (whole && g.x.back() == sx && g.y.back() == sy) break;
    }
    out.push_back({z.name, {value, length}});
  }
  return out;
}

void matchesGolden(const Output& o, const fs::path& golden, bool union_) {
  auto want = lines(golden);
  auto got = zoneFigures(o, union_);
  ASSERT_EQ(got.size(), want.size());
  // Snapping onto the combined window's grid moves a point by at most this.
  const double moved = 0.5 * std::hypot(360.005 * 1e-6, 180.005 * 1e-6);
  for (size_t i = 0; i < want.size(); ++i) {
    std::istringstream in(want[i]);
    std::string name;
    double value;
    in >> name >> value;
    EXPECT_EQ(got[i].first, name) << i;
    // A small absolute part, a relative part and, for areas, the boundary length times the
    // greatest shift: a boundary of 40 degrees adds about 0.008.
    double tol = 1e-4 + 2e-4 * std::max(std::fabs(value), std::fabs(got[i].second.first)) +
                 (union_ ? 0.0 : got[i].second.second * moved);
    EXPECT_NEAR(got[i].second.first, value, tol) << name;
  }
}

TEST_F(World, PointsFollowContains) {
  go("PNTPOL", 1, "POINTS.GEO", "WORLD.GEO", "OUT.GEO");
  Output o = read("OUT.GEO");
  auto want = lines(kSource / "tests/processing/goldens/world_pntpol.txt");
  // Sites are matched by position, so the order of the output is tested along with the names.
  ASSERT_EQ(o.sites.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    std::istringstream in(want[i]);
    std::string name;
    float x, y;
    in >> name >> x >> y;
    EXPECT_EQ(o.sites[i].name, name) << i;
    EXPECT_FLOAT_EQ(o.sites[i].x, x) << i;
    EXPECT_FLOAT_EQ(o.sites[i].y, y) << i;
  }
}

TEST_F(World, SegmentPiecesMatchIntersection) {
  go("SEGPOL", 1, "LINES.GEO", "WORLD.GEO", "OUT.GEO");
  Output o = read("OUT.GEO");
  size_t at = 0;
  // Each line gives a number of pieces and their total length; that many segments are taken from
  // the output in turn.
  for (const std::string& l : lines(kSource / "tests/processing/goldens/world_segpol.txt")) {
    std::istringstream in(l);
    size_t k;
    double len;
    in >> k >> len;
    // Checked before the group is cut out, as the iterators below would otherwise run past the
    // end.
    ASSERT_LE(at + k, o.segs.size());
    std::vector<OutSeg> group(o.segs.begin() + static_cast<long>(at), o.segs.begin() + static_cast<long>(at + k));
    EXPECT_NEAR(length(group), len, 1e-4 + 2e-4 * len) << "pieces from " << at;
    at += k;
  }
  // Catches pieces left over after the last reference line.
  EXPECT_EQ(at, o.segs.size());
}

TEST_F(World, GridIntersectionEnclosesTheAreas) {
  go("POLPOL", 1, "WORLD.GEO", "GRID10.GEO", "OUT.GEO");
  matchesGolden(read("OUT.GEO"), kSource / "tests/processing/goldens/world_polpol.txt", false);
}

// Compares lengths instead of areas, which is what the last argument selects.
TEST_F(World, GridUnionHasTheBoundaryLengths) {
  go("POLPOL", 1001, "WORLD.GEO", "GRID10.GEO", "OUT.GEO");
  matchesGolden(read("OUT.GEO"), kSource / "tests/processing/goldens/world_polpol_union.txt", true);
}

std::string withoutStamp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::string b{std::istreambuf_iterator<char>(f), {}};
  // Words 21-25 hold the stamp, made at the time of writing.
  if (b.size() >= 1024 + 100) std::fill(b.begin() + 1024 + 80, b.begin() + 1024 + 100, '\0');
  return b;
}

TEST_F(World, EdgeIndexWritesThePlainLoopsFiles) {
  struct Run {
    const char* code;
    int32_t option;
    const char* in5;
    const char* in6;
  };
  for (const Run& r : {Run{"SEGPOL", 1, "LINES.GEO", "WORLD.GEO"}, Run{"POLPOL", 1, "WORLD.GEO", "GRID10.GEO"},
                       Run{"POLPOL", 1001, "WORLD.GEO", "GRID10.GEO"}}) {
    SCOPED_TRACE(std::string(r.code) + " " + std::to_string(r.option));
    overlay::setEdgeIndex(false);
    go(r.code, r.option, r.in5, r.in6, "PLAIN.GEO");
    // Also leaves the index switched on after the last round, so the setting does not stay off for
    // later tests.
    overlay::setEdgeIndex(true);
    go(r.code, r.option, r.in5, r.in6, "INDEXED.GEO");
    // Compared inside EXPECT_TRUE so that a failure does not print two whole binary files.
    EXPECT_TRUE(withoutStamp("PLAIN.GEO") == withoutStamp("INDEXED.GEO"));
    // Removed so that a later round cannot compare files left by this one.
    fs::remove("PLAIN.GEO");
    fs::remove("INDEXED.GEO");
  }
}

}  // namespace
