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

}  // namespace
