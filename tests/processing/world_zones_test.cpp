// The world sample's countries built from their shared boundaries through the
// shipped menus, as the example does, and line networks built the same way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../support/scratch.h"
#include "support.h"

namespace fs = std::filesystem;
using bldtest::slurp;
using bldtest::Text;

// Runs the shipped example script, read from the source tree, in a scratch directory, then checks
// the transcript and the text file left there.
TEST(WorldZones, ExampleBuildsTheCountriesFromTheirSharedBoundaries) {
  testsupport::ScratchDir dir("tarvo-bldzon");
  std::string transcript;
  const std::string script = bldtest::slurp(fs::path(TARVO_SOURCE_DIR) / "examples" / "world-zones.tbs");
  ASSERT_EQ(testsupport::runBatch(dir.path, script, transcript), 0) << transcript;
  // A message shown during the run is written to the transcript and need not change the exit
  // status, so status 0 alone would not prove the build went without complaint.
  EXPECT_EQ(transcript.find("MESSAGE"), std::string::npos) << transcript;
  EXPECT_TRUE(testsupport::inOrder(transcript, {"WORLD COUNTRIES BUILT FROM THEIR SHARED BOUNDARIES",
                                                "ZONES         =    177", "POLYGONS      =    288",
                                                "SEGMENTS      =    610"}))
      << transcript;
  ASSERT_TRUE(fs::exists(dir.path / "WORLDZ.GEO"));
  // South Africa's hole is Lesotho's polygon: one record, listed by both.
  Text t(slurp(dir.path / "TARVO4.TMP"));
  // at() throws for a zone that is not there, so a missing country fails the test instead of
  // reading as an empty list.
  const std::vector<int>& za = t.zones.at("ZA");
  const std::vector<int>& ls = t.zones.at("LS");
  ASSERT_EQ(ls.size(), 1u);
  EXPECT_NE(std::find(za.begin(), za.end(), ls[0]), za.end());
  EXPECT_EQ(t.polygons.at(ls[0]).zone, "LS");
  EXPECT_EQ(t.polygons.at(ls[0]).level, 1);
  // A positive signed area for each polygon means that all run the same way round, the one that
  // also serves as a hole included.
  for (const auto& [id, p] : t.polygons) EXPECT_GT(t.signedArea(p), 0.0) << id;
}

TEST(WorldZones, LineNetworksThroughTheMenus) {
  testsupport::ScratchDir dir("tarvo-bldzon");
  std::string transcript;
  // The same replies are given to both builds: the first makes the geographic file that the last
  // menu interrogates, the second makes the text file parsed below.
  const std::string script =
      "menu \"Processing\" \"Build line networks from segments\"\nreply \"*WORLDSEG\"\nreply \"LINES\"\n"
      "reply \"WORLD BOUNDARY LINES\"\nreply \"100\"\nreply \"0\"\n"
      "menu \"Processing\" \"Build line networks into a text file\"\nreply \"*WORLDSEG\"\nreply \"LINES\"\n"
      "reply \"WORLD BOUNDARY LINES\"\nreply \"100\"\nreply \"0\"\n"
      "menu \"File\" \"Interrogate a geographic file\"\nreply \"LINES\"\n";
  ASSERT_EQ(testsupport::runBatch(dir.path, script, transcript), 0) << transcript;
  EXPECT_EQ(transcript.find("MESSAGE"), std::string::npos) << transcript;
  EXPECT_TRUE(testsupport::inOrder(transcript, {"SEGMENTS      =    610", "LINE NETWORKS =    610"})) << transcript;
  Text t(slurp(dir.path / "LINES.DAT"), true);
  // The text file must agree with the transcript: 610 segments give 610 networks, so none was
  // joined to another or dropped.
  EXPECT_EQ(t.zones.size(), 610u);
}
