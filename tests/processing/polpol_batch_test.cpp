// The shipped example walks "Polygon intersection" of *WORLD with *GRID10
// through the menus and interrogates the result.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "../support/scratch.h"

namespace {

namespace fs = std::filesystem;

TEST(PolpolBatch, WorldOverlayExampleRunsThroughTheMenus) {
  testsupport::ScratchDir dir("tarvo-ovl-batch");
  std::ifstream ex(fs::path(TARVO_SOURCE_DIR) / "examples" / "world-overlay.tbs");
  std::string script{std::istreambuf_iterator<char>(ex), {}}, transcript;
  ASSERT_EQ(testsupport::runBatch(dir.path, script, transcript), 0) << transcript;
  EXPECT_NE(transcript.find("ASK \"INPUT GEOGRAPHIC FILE NAME\" -> \"*WORLD\""), std::string::npos)
      << transcript;
  EXPECT_NE(transcript.find("TITLE INTERSECT POLYGONS & SIMPLE POLYGONS"), std::string::npos);
  // The warning is the one message.
  size_t m = transcript.find("\nMESSAGE ");
  ASSERT_NE(m, std::string::npos);
  EXPECT_EQ(transcript.substr(m, 47), "\nMESSAGE 1 WARNING - Sorvek is not fully tested");
  EXPECT_EQ(transcript.find("\nMESSAGE ", m + 1), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("  WORLD COUNTRIES CUT BY THE 10-DEGREE GRID"), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("ZONES         =    381"), std::string::npos) << transcript;
  EXPECT_TRUE(fs::exists(dir.path / "WORLDG.GEO"));
  EXPECT_TRUE(fs::exists(dir.path / "POLZONES.TMP"));
}

// Every polygon of both files written whole: the 648 cells of the grid (the
// larger file) and the 289 polygons of the world, or only those of the world
// whose feature codes lie in the range typed, which none has.
struct WholePolygons {
  const char* item;
  const char* ranges;
  const char* zones;
};

class PolpolWhole : public ::testing::TestWithParam<WholePolygons> {};

TEST_P(PolpolWhole, EveryPolygonWrittenUnderItsOwnName) {
  const WholePolygons& w = GetParam();
  testsupport::ScratchDir dir("tarvo-ovl-whole");
  std::string transcript;
  const std::string script = std::string("menu \"Processing\" \"") + w.item + "\"\n" +
                             "reply \"*WORLD\"\nreply \"*GRID10\"\nreply \"BOTH\"\n" + w.ranges +
                             "reply \"1\"\nno\nreply \"BOTH FILES\"\n"
                             "menu \"File\" \"Interrogate a geographic file\"\nreply \"BOTH\"\n";
  ASSERT_EQ(testsupport::runBatch(dir.path, script, transcript), 0) << transcript;
  EXPECT_TRUE(testsupport::inOrder(transcript, {"MESSAGE 1 WARNING - Sorvek is not fully tested", "  BOTH FILES",
                                                std::string("ZONES         =") + w.zones, "END 0"}))
      << transcript;
}

INSTANTIATE_TEST_SUITE_P(ShippedMenus, PolpolWhole,
                         ::testing::Values(WholePolygons{"Polygons of both files, not overlaid", "", "    937"},
                                           WholePolygons{"Polygons of both files by feature codes",
                                                         "reply \"1\"\nreply \"1000\"\nreply \"5000\"\nreply \"5000\"\n",
                                                         "    648"}));

}  // namespace
