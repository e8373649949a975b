// Zone and line building at the edges, through the shipped menus: rings of
// one zone that touch, the world grid intersection built into zones, outputs
// that name the input, the line network limit and segments of one point.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../support/scratch.h"
#include "support.h"

namespace fs = std::filesystem;
using namespace bldtest;

namespace {

// Planar fixtures lie past 361 so that the import does not take them as degrees.
std::vector<double> at(std::vector<double> xy) {
  for (double& v : xy) v += 1000.0;
  return xy;
}

std::string importing(const std::string& name) {
  return "menu \"Import\" \"Geographic data (standard text)\"\nreply \"" + name + "\"\nreply \"" + name +
         "\"\n";
}

// ITEM of the Processing menu from IN into OUT with the maximum MAX, joining
// exactly; YES answers the question whether OUT may be replaced.
std::string building(const std::string& item, const std::string& in, const std::string& out, int max,
                     bool replace = false) {
  return "menu \"Processing\" \"" + item + "\"\nreply \"" + in + "\"\nreply \"" + out + "\"\n" +
         (replace ? "yes\n" : "") + "reply \"BUILT\"\nreply \"" + std::to_string(max) + "\"\nreply \"0\"\n";
}

struct Menus : testing::Test {
  testsupport::ScratchDir dir{"tarvo-bldmenus"};
  std::string transcript;
  int run(const std::string& script) { return testsupport::runBatch(dir.path, script, transcript); }
  void put(const std::string& name, const std::string& text) { std::ofstream(dir.path / name) << text; }
  bool inOrder(const std::vector<std::string>& lines) const {
    return testsupport::inOrder(transcript, lines);
  }
  // Signed area of each zone, each polygon counted for the zone it is named
  // after and against any other zone listing it.
  static std::map<std::string, double> zoneAreas(const Text& t) {
    std::map<std::string, double> a;
    for (const auto& [zone, list] : t.zones)
      for (int p : list) {
        const Text::Polygon& q = t.polygons.at(p);
        a[zone] += (q.zone == zone ? 1.0 : -1.0) * t.signedArea(q);
      }
    return a;
  }
};

}  // namespace

TEST_F(Menus, ARingTouchingAnotherRingOfItsZoneIsNotItsHole) {
  put("NOTCH.DAT",
      segmentsText({seg(1, "A", "OUTSIDE", at({0, 0, 10, 0, 10, 10, 6, 10, 6, 4, 4, 4, 4, 10, 0, 10, 0, 0})),
                    seg(2, "A", "OUTSIDE", at({4, 4, 6, 4, 6, 10, 4, 10, 4, 4}))}));
  ASSERT_EQ(run(importing("NOTCH") + building("Build zones from segments", "NOTCH", "BUILT", 100)), 0)
      << transcript;
  EXPECT_EQ(transcript.find("MESSAGE"), std::string::npos) << transcript;
  Text t(slurp(dir.path / "TARVO4.TMP"));
  EXPECT_EQ(t.polygonSummary(), "1:A:0:88 2:A:0:12");
  EXPECT_EQ(t.zoneSummary(), "A=1,2");
  EXPECT_NEAR(zoneAreas(t).at("A"), 100.0, 1e-9);
}

// Each cell of the 10-degree grid, cut by the world's countries and built
// into one zone, holds what shapely finds its pieces cover an odd number of
// times (South Africa's polygon covers Lesotho, which nesting makes a hole),
// within 0.1% of the cell's 100 square degrees.
TEST_F(Menus, WorldCellsBuiltFromTheirPiecesHoldTheirLand) {
  ASSERT_EQ(
      run("menu \"Processing\" \"Polygon intersection\"\nreply \"*WORLD\"\nreply \"*GRID10\"\nreply \"OVI\"\n"
          "reply \"1\"\nno\nreply \"CELLS\"\n" +
          building("Build zones from segments", "OVI", "CELLS", 5000)),
      0)
      << transcript;
  Text t(slurp(dir.path / "TARVO4.TMP"));
  const std::map<std::string, double> got = zoneAreas(t);
  std::ifstream g(fs::path(TARVO_SOURCE_DIR) / "tests/processing/goldens/world_cells.txt");
  size_t cells = 0;
  for (std::string name; g >> name;) {
    double area;
    g >> area;
    ++cells;
    auto it = got.find(name);
    ASSERT_NE(it, got.end()) << name;
    EXPECT_NEAR(it->second, area, 0.1) << name;
  }
  EXPECT_EQ(got.size(), cells);
  for (const auto& [id, p] : t.polygons) EXPECT_GE(t.signedArea(p), 0.0) << id;
}

// The output named like the input, under any spelling, is refused before
// the input opens; the input stays as it was.
TEST_F(Menus, BuildingNeverReplacesItsInput) {
  put("SEG.DAT", segmentsText({seg(1, "A", "OUTSIDE", at(square(0, 0, 10, 10)), "RIVER")}));
  ASSERT_EQ(run(importing("SEG")), 0) << transcript;
  fs::create_symlink(dir.path / "SEG.GEO", dir.path / "LINK.GEO");
  fs::create_symlink(dir.path / "SEG.GEO", dir.path / "LINK.DAT");
  const std::string kept = slurp(dir.path / "SEG.GEO");
  std::vector<std::pair<std::string, std::string>> runs;
  for (const char* item : {"Build zones from segments", "Build line networks from segments"})
    for (const std::string& out :
         {std::string("SEG"), std::string("seg"), std::string("./SEG"), std::string("SEG.GEO"),
          (dir.path / "SEG.GEO").string(), std::string("LINK")})
      runs.emplace_back(item, out);
  // A text output can name the input only through a link.
  for (const char* item : {"Build zones into a text file", "Build line networks into a text file"})
    runs.emplace_back(item, "LINK");
  for (const auto& [item, out] : runs) {
    SCOPED_TRACE(std::string(item) + " into " + out);
    ASSERT_EQ(run("menu \"Processing\" \"" + item + "\"\nreply \"SEG\"\nreply \"" + out + "\"\nyes\n"), 0)
        << transcript;
    EXPECT_TRUE(inOrder(
        {"FILE EXISTS - DO YOU WANT TO REPLACE IT", "MESSAGE 1 OUTPUT FILE MUST NOT BE THE INPUT FILE"}))
        << transcript;
    EXPECT_EQ(transcript.find("OPEN BUILDING SCRATCH FILES"), std::string::npos) << transcript;
    EXPECT_EQ(slurp(dir.path / "SEG.GEO"), kept);
  }
}

// A GEO line network holds at most 100 segments: 100 build, 101 fail in
// the building step and leave the file already named as it was.
TEST_F(Menus, LineNetworksWithinTheFilesLimit) {
  for (int n : {100, 101}) {
    std::vector<std::string> segs;
    for (int k = 0; k < n; ++k)
      segs.push_back(
          seg(k + 1, "A", "B", at({double(k), double(k % 2), k + 1.0, double((k + 1) % 2)}), "RIVER"));
    put("NET" + std::to_string(n) + ".DAT", segmentsText(segs));
  }
  ASSERT_EQ(run(importing("NET100") + importing("NET101") +
                building("Build line networks from segments", "NET100", "RIVERS", 5000) +
                building("Build line networks into a text file", "NET100", "RIVERS", 5000)),
            0)
      << transcript;
  EXPECT_EQ(transcript.find("MESSAGE"), std::string::npos) << transcript;
  EXPECT_EQ(Text(slurp(dir.path / "RIVERS.DAT"), true).zones.at("RIVER").size(), 100u);
  const std::string geo = slurp(dir.path / "RIVERS.GEO"), text = slurp(dir.path / "RIVERS.DAT");
  ASSERT_FALSE(geo.empty());
  ASSERT_EQ(run(building("Build line networks from segments", "NET101", "RIVERS", 5000, true) +
                building("Build line networks into a text file", "NET101", "RIVERS", 5000, true)),
            0)
      << transcript;
  EXPECT_TRUE(inOrder({"MESSAGE 1 TOO MANY SEGMENTS IN ZONE", "MESSAGE 1 TOO MANY SEGMENTS IN ZONE"}))
      << transcript;
  EXPECT_EQ(transcript.find("ILLEGAL NO SEGMENTS"), std::string::npos) << transcript;
  EXPECT_EQ(slurp(dir.path / "RIVERS.GEO"), geo);
  EXPECT_EQ(slurp(dir.path / "RIVERS.DAT"), text);
}

// A segment whose points are all one point is left out of every build.
TEST_F(Menus, SegmentsOfOnePointAreLeftOut) {
  put("DOT.DAT", segmentsText({seg(1, "A", "OUTSIDE", at(square(0, 0, 10, 10)), "RIVER"),
                               seg(2, "A", "OUTSIDE", at({5, 5, 5, 5, 5, 5}), "BROOK")}));
  ASSERT_EQ(run(importing("DOT")), 0) << transcript;
  struct Build {
    const char* item;
    const char* message;
    bool lines;
    bool geo;
  };
  for (const Build& b :
       {Build{"Build zones from segments", "       1 SEGMENTS IN NO POLYGON,       0 ZONES WITHOUT POLYGONS",
              false, true},
        Build{"Build zones into a text file",
              "       1 SEGMENTS IN NO POLYGON,       0 ZONES WITHOUT POLYGONS", false, false},
        Build{"Build line networks from segments", "       1 SEGMENTS OF ZERO LENGTH LEFT OUT", true, true},
        Build{"Build line networks into a text file", "       1 SEGMENTS OF ZERO LENGTH LEFT OUT", true,
              false}}) {
    SCOPED_TRACE(b.item);
    fs::remove(dir.path / "OUT.GEO");
    fs::remove(dir.path / "OUT.DAT");
    ASSERT_EQ(run(building(b.item, "DOT", "OUT", 100)), 0) << transcript;
    EXPECT_TRUE(inOrder({std::string("MESSAGE 1 ") + b.message})) << transcript;
    EXPECT_EQ(transcript.find("EXTRA POINTS"), std::string::npos) << transcript;
    EXPECT_EQ(transcript.find("INVALID WINDOW"), std::string::npos) << transcript;
    Text t(slurp(dir.path / (b.geo ? "TARVO4.TMP" : "OUT.DAT")), b.lines);
    EXPECT_EQ(t.segments.size(), 1u);
    if (b.lines)
      EXPECT_EQ(t.zoneSummary(), "RIVER=1");
    else
      EXPECT_EQ(t.polygonSummary(), "1:A:0:100");
    if (b.geo) EXPECT_TRUE(fs::exists(dir.path / "OUT.GEO"));
  }
}
