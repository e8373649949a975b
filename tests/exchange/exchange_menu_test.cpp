// The IDRISI points and lines leaves of the exchange-format popup walked
// through the shipped menus, each new file interrogated (the other leaves
// are walked on the world sample by tools/exchcheck), and a failed import
// that leaves an empty file.
#include <gtest/gtest.h>

#include <fstream>

#include "../support/scratch.h"

TEST(ExchangeMenus, IdrisiPointsAndLinesThroughTheMenus) {
  testsupport::ScratchDir dir;
  std::ofstream(dir / "PTS.DAT") << "101,1\n3.5,4.5\n102,1\n5.5,6.5\nRoad,2\n0,0\n1,1\n0,0\n";
  const std::string script =
      "menu \"Import\" \"Geographic data (exchange formats)\"\npick \"IDRISI points\"\n"
      "reply \"PTS\"\nreply \"IDP\"\nreply \"IDRISI POINTS\"\n"
      "menu \"File\" \"Interrogate a geographic file\"\nreply \"IDP\"\n"
      "menu \"Import\" \"Geographic data (exchange formats)\"\npick \"IDRISI lines\"\n"
      "reply \"PTS\"\nreply \"IDL\"\nreply \"IDRISI LINES\"\n"
      "menu \"File\" \"Interrogate a geographic file\"\nreply \"IDL\"\n"
      "menu \"Import\" \"Geographic data (exchange formats)\"\npick \"IDRISI polygons\"\n"
      "reply \"PTS\"\nreply \"IDN\"\nreply \"IDRISI POLYGONS\"\n";
  std::string transcript;
  ASSERT_EQ(testsupport::runBatch(dir.path, script, transcript), 0) << transcript;
  EXPECT_TRUE(testsupport::inOrder(
      transcript, {"  IDRISI POINTS\n", "SEGMENTS      =      0", "SITES         =      2", "  IDRISI LINES\n",
                   "SEGMENTS      =      1", "SITES         =      0", "MESSAGE 1 NO POLYGONS FOUND",
                   "MESSAGE 1 FAULTY GRAPHIC FILE NOT USABLE", "END 0"}))
      << transcript;
}
