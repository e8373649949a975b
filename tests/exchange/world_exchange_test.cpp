// The shipped example: the world DXF drawing and MIF/MID of the system
// directory imported through the shipped menus, then interrogated.
#include <gtest/gtest.h>

#include <fstream>

#include "../support/scratch.h"
#include "files/geofile.h"
#include "files/wafile.h"
#include "support.h"

TEST(WorldExchange, ImportedThroughTheMenusAndInterrogated) {
  testsupport::ScratchDir dir;
  std::ifstream in(TARVO_SOURCE_DIR "/examples/world-exchange.tbs");
  const std::string script((std::istreambuf_iterator<char>(in)), {});
  std::string transcript;
  ASSERT_EQ(testsupport::runBatch(dir.path, script, transcript), 0) << transcript;
  EXPECT_EQ(transcript.find("\nMESSAGE"), std::string::npos) << transcript;
  EXPECT_TRUE(testsupport::inOrder(transcript, {"LIST\n", "  WORLD COUNTRIES - DXF DRAWING\n", "SITES         =    177",
                                                "FAST POLYGONS =    290", "LIST\n",
                                                "  WORLD COUNTRIES - MAPINFO MIF/MID\n", "SITES         =    290",
                                                "FAST POLYGONS =    290", "END 0"}))
      << transcript;
  // Drawing zones are named by their handles, one per ring; the MIF's by
  // the first ten bytes of the countries' names (two begin "Republic o").
  for (auto [name, zones] : {std::pair{"WORLDD.GEO", 290}, std::pair{"WORLDM.GEO", 176}}) {
    int32_t status = -1;
    GEORHD(121, -1, dir / name, status);
    ASSERT_EQ(status, 0) << name;
    EXPECT_EQ(GEOCUR.HDR.NFAST, 290) << name;
    EXPECT_EQ(GEOCUR.HDR.NZNAM, zones) << name;
    EXPECT_EQ(GEOCUR.HDR.PROJ, 0) << name;
    WACLOS(121);
  }
}
