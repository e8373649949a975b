// The shipped example: the world comma-delimited text of the system
// directory imported through the shipped menus, then interrogated.
#include <gtest/gtest.h>

#include <fstream>

#include "../support/scratch.h"
#include "files/attfile.h"
#include "files/wafile.h"
#include "support.h"

// Runs the example script in a scratch directory, checks its transcript, and then opens the
// attribute file the script made to compare the header counts, so the run has to succeed first.
TEST(WorldDelimited, ImportedThroughTheMenusAndInterrogated) {
  testsupport::ScratchDir dir;
  std::ifstream in(TARVO_SOURCE_DIR "/examples/world-delimited.tbs");
  const std::string script((std::istreambuf_iterator<char>(in)), {});
  std::string transcript;
  ASSERT_EQ(testsupport::runBatch(dir.path, script, transcript), 0) << transcript;
  // The newline in the search text restricts the match to lines that begin with MESSAGE.
  EXPECT_EQ(transcript.find("\nMESSAGE"), std::string::npos) << transcript;
  EXPECT_TRUE(testsupport::inOrder(transcript, {"LIST\n", "  WORLD COUNTRIES - COMMA-DELIMITED ATTRIBUTES\n",
                                                "       1 = AREA\n", "       2 = POPULATION\n",
                                                "       3 = LIFE EXPECTANCY AT BIRTH\n",
                                                "       4 = GDP PER HEAD (PPP)\n", "END 0"}))
      << transcript;
  int32_t status = -1;
  // Unit 121 is opened here by the test itself and released again by WACLOS below.
  ATTRHD(121, dir / "WORLDC.ATT", status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(ATTCOM.HDR.NATTR, 4);
  EXPECT_EQ(ATTCOM.HDR.NITEMS, 177);
  WACLOS(121);
}
