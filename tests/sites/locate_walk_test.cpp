// The shipped Sites menus walked as a user would, by the example script:
// demand from "*WORLD", five sites, a barrier and a freeway, the alternating
// algorithm, the report, the GEO and areas files, the LOC file saved and
// restored; then a register restored over another attribute file refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../support/scratch.h"
#include "files/cmbfile.h"
#include "files/geofile.h"
#include "files/wafile.h"
#include "common/execom.h"

namespace fs = std::filesystem;

TEST(LocateWalk, ExampleRunsThroughTheSitesMenus) {
  testsupport::ScratchDir dir{"tarvo-walk"};
  std::ifstream ex(std::string(TARVO_SOURCE_DIR) + "/examples/world-localloc.tbs");
  std::string script(std::istreambuf_iterator<char>(ex), {});
  // A register of another attribute file is refused.
  script += "menu \"Attributes\" \"Choose attributes\"\npick \"Attribute file\"\nreply \"WORLDX\"\n"
            "menu \"Sites\" \"Location-allocation: results\"\npick \"Restore the register (.LOC)\"\n"
            "reply \"WORLDLA\"\nprevious\n";
  fs::copy_file(fs::path(TARVO_SYSDIR_BUILD) / "WORLD.ATT", dir.path / "WORLDX.ATT");
  std::string transcript;
  ASSERT_EQ(testsupport::runBatch(dir.path, script, transcript), 0) << transcript;
  for (const char* f : {"WORLDLA.GEO", "WORLDLA.CMB", "WORLDLA.LOC", "world-localloc.png"})
    EXPECT_TRUE(fs::exists(dir.path / f)) << f;
  std::ifstream out(dir.path / "TARVO.OUT");
  std::string log(std::istreambuf_iterator<char>(out), {});
  EXPECT_NE(log.find("Z I V O Z   REPORT"), std::string::npos);
  EXPECT_NE(log.find("    5 SITES LOCATED AS FOLLOWS"), std::string::npos);
  EXPECT_NE(log.find("    1 BARRIERS USED"), std::string::npos);
  EXPECT_NE(transcript.find("MESSAGE 1 DIFFERENT GEOGRAPHIC FILE"), std::string::npos) << transcript;

  int32_t status = 0, wa = 1;
  const std::string geo = (dir.path / "WORLDLA.GEO").string();
  GEORHD(EXECOM.LUNGEO, -1, geo, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(GEOCUR.HDR.NPNT, 5);
  EXPECT_GT(GEOCUR.HDR.NSEG, 100);
  WACLOS(EXECOM.LUNGEO);
  CMBRHD(EXECOM.LUNDAT[2], (dir.path / "WORLDLA.CMB").string(), wa, status);
  ASSERT_EQ(status, 0);
  EXPECT_GE(CMBCOM.HDR.NAREAS, 1);
  EXPECT_LE(CMBCOM.HDR.NAREAS, 5);
  WACLOS(EXECOM.LUNDAT[2]);
}
