// Projection and new geographic files through the shipped menus, as a user
// walks them in tarvo-batch.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "../support/scratch.h"
#include "newgeo_prjgeo_support.h"

namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture for each test, so each one has its own directory and transcript
// and no output file carries over.
struct PrjgeoMenus : ::testing::Test {
  testsupport::ScratchDir dir{"tarvo-prjmenu"};
  std::string transcript;
  // Returns the batch run's exit code. A task that fails with a message still gives 0, so tests of
  // failures must look in the transcript.
  int run(const std::string& script) { return testsupport::runBatch(dir.path, script, transcript); }
  bool inOrder(const std::vector<std::string>& lines) const { return testsupport::inOrder(transcript, lines); }
};

TEST_F(PrjgeoMenus, WorldToVanDerGrintenAndBackAgainstCs2cs) {
  std::ifstream ex(std::string(TARVO_SOURCE_DIR) + "/examples/world-projection.tbs");
  const std::string script((std::istreambuf_iterator<char>(ex)), {});
  // Taken before the run, to be compared byte for byte at the end.
  const std::string shipped = ngtest::slurp(std::string(TARVO_SYSDIR_BUILD) + "/WORLD.GEO");
  ASSERT_EQ(run(script), 0) << transcript;
  EXPECT_EQ(transcript.find("MESSAGE"), std::string::npos) << transcript;
  EXPECT_TRUE(inOrder({"ASK \"CENTRAL LONGITUDE [-180 TO +180]:\" -> \"0\"", "ASK \"INPUT GEOGRAPHIC FILE NAME\" -> \"*WORLD\"",
                       "LIST", "   VAN DER GRINTEN I", "   METERS.", "  ELLIPSE:  sphere", "LIST",
                       "   GEOGRAPHIC (LAT.LONG.)", "   DEGREES OF ARC."}))
      << transcript;
  const ngtest::Geo vg = ngtest::readGeo((dir.path / "WORLDVG.GEO").string());
  const ngtest::Geo ll = ngtest::readGeo((dir.path / "WORLDLL.GEO").string());
  std::ifstream g(std::string(TARVO_SOURCE_DIR) + "/tests/processing/goldens/prjgeo_world_vdg.txt");
  int rows = 0;
  for (std::string line; std::getline(g, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream s(line);
    int seg;
    double lon, lat, x, y;
    s >> seg >> lon >> lat >> x >> y;
    const auto& p = vg.segs.at(static_cast<size_t>(seg - 1));
    // Coordinates are held as floats, so the tolerance is two float steps at the larger
    // coordinate, and at least 1 metre. For 15,000,000 the exponent is 23, one step is 1 and the
    // tolerance 2; for 5,000,000 a step is 0.5 and the tolerance 1.
    const double step = std::max(1.0, 2.0 * std::ldexp(1.0, std::ilogb(std::max(std::fabs(x), std::fabs(y))) - 23));
    EXPECT_NEAR(p.x[0], x, step) << "segment " << seg;
    EXPECT_NEAR(p.y[0], y, step) << "segment " << seg;
    // The file brought back to degrees keeps the segment order, so the same number finds the point
    // after both conversions. Segment numbers in the table start at 1, the vector at 0.
    EXPECT_NEAR(ll.segs.at(static_cast<size_t>(seg - 1)).x[0], lon, 1e-4) << "segment " << seg;
    ++rows;
  }
  // Without this a missing or empty table would let the loop run no rounds and the test pass.
  EXPECT_GT(rows, 250);
  // The shipped sample stays as it was shipped.
  EXPECT_EQ(ngtest::slurp(std::string(TARVO_SYSDIR_BUILD) + "/WORLD.GEO"), shipped);
}

TEST_F(PrjgeoMenus, OrthographicWorldCannotBeProjected) {
  ASSERT_EQ(run("menu \"Processing\" \"Projection\"\npick \"Projection\"\npick \"Orthographic\"\n"
                "reply \"0\"\nreply \"0\"\nreply \"0\"\nreply \"0\"\n"
                "pick \"From latitude-longitude\"\nreply \"*WORLD\"\nreply \"ORTHO\"\n"),
            0)
      << transcript;
  // An orthographic view shows one hemisphere, so a world file has points it cannot place. The
  // menu coming back after the messages shows that the failure ends the task, not the session.
  EXPECT_TRUE(inOrder({"MESSAGE 1 POINT CANNOT BE PROJECTED", "MESSAGE 1 FAULTY GRAPHIC FILE NOT USABLE",
                       "MENU \"Projection\""}))
      << transcript;
  const ngtest::Geo o = ngtest::readGeo((dir.path / "ORTHO.GEO").string());
  EXPECT_EQ(o.h.NSEG + o.h.NZONE + o.h.NPOLY + o.h.NFAST, 0);
}

TEST_F(PrjgeoMenus, GridGeneralisedAt512PixelsAndJoined) {
  // Must be in place before the script runs, since its first step imports GRID from this text.
  fs::copy_file(fs::path(TARVO_SOURCE_DIR) / "tests/processing/goldens/newgeo_grid.dat", dir.path / "GRID.DAT");
  ASSERT_EQ(run("menu \"Import\" \"Geographic data (standard text)\"\nreply \"GRID\"\nreply \"GRID\"\n"
                "menu \"Processing\" \"New geographic file\"\npick \"Generalise\"\nreply \"GRID\"\nreply \"GRID512\"\n"
                "reply \"512\"\nreply \"GRID AT 512 PIXELS\"\n"
                "menu \"Processing\" \"New geographic file\"\npick \"Join segments\"\nreply \"GRID\"\nreply \"JOINED\"\n"
                "reply \"GRID JOINED\"\n"),
            0)
      << transcript;
  EXPECT_EQ(transcript.find("MESSAGE"), std::string::npos) << transcript;
  EXPECT_TRUE(inOrder({"ASK \"NUMBER OF PIXELS ACROSS WINDOW [50-4096]:\" -> \"512\"",
                       "ASK \"TITLE FOR GEOGRAPHIC FILE:\" -> \"GRID AT 512 PIXELS\""}))
      << transcript;
  const ngtest::Geo in = ngtest::readGeo((dir.path / "GRID.GEO").string());
  const ngtest::Geo gen = ngtest::readGeo((dir.path / "GRID512.GEO").string());
  const ngtest::Geo joined = ngtest::readGeo((dir.path / "JOINED.GEO").string());
  // Points are totalled over all segments, because generalising is expected to thin the lines,
  // whereas joining shows in the number of segments.
  size_t before = 0, after = 0;
  for (const auto& s : in.segs) before += s.x.size();
  for (const auto& s : gen.segs) after += s.x.size();
  EXPECT_LT(after, before);
  // Neither operation may lose a polygon, however many points or segments go.
  EXPECT_EQ(gen.h.NFAST, in.h.NFAST);
  EXPECT_LT(joined.h.NSEG, in.h.NSEG);
  EXPECT_EQ(joined.h.NFAST, in.h.NFAST);
}

}  // namespace

// A text in metres imports with no known projection: it cannot be made
// degrees, and no file of degrees is left under the new name.
TEST_F(PrjgeoMenus, AFileOfNoKnownSystemIsNotMadeDegrees) {
  // A smallest possible text in metres: one segment of two points, from (500000, 6000000) to
  // (510000, 6010000), with nothing naming a projection.
  std::ofstream(dir.path / "METRES.DAT") << "METRES\nMAP\n\n\nSEGMENTS\n         1\n"
                                            "         1A         OUTSIDE            2         0\n"
                                            "  500000.0 6000000.0  510000.0 6010000.0\n";
  ASSERT_EQ(run("menu \"Import\" \"Geographic data (standard text)\"\nreply \"METRES\"\nreply \"METRES\"\n"
                "menu \"Processing\" \"Projection\"\npick \"To latitude-longitude\"\nreply \"METRES\"\nreply \"DEGREES\"\n"),
            0)
      << transcript;
  EXPECT_TRUE(inOrder({"MESSAGE 1 PROJECTION OF FILE NOT DEFINED", "MESSAGE 1 FAULTY GRAPHIC FILE NOT USABLE"}))
      << transcript;
  EXPECT_EQ(transcript.find("DEGREES OF ARC"), std::string::npos) << transcript;
  // Either outcome is accepted, no file or one whose counts are all nought. The sum is enough, as
  // counts do not go below zero.
  if (fs::exists(dir.path / "DEGREES.GEO")) {
    const ngtest::Geo d = ngtest::readGeo((dir.path / "DEGREES.GEO").string());
    EXPECT_EQ(d.h.NSEG + d.h.NZONE + d.h.NPOLY + d.h.NFAST, 0);
  }
}
