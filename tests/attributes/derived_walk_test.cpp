// Forming composite attributes of the world sample through the shipped menus.
#include <gtest/gtest.h>

#include <cmath>

#include "../support/scratch.h"
#include "attrfix.h"
#include "files/attfile.h"
#include "files/wafile.h"

namespace {

// Forms two attributes from the world sample by a batch script, then recomputes both from the
// sample and compares them item by item. The helper reads a file through the shared ATTCOM header,
// so ATTRHD must run before the counts are used, and it closes the unit because the next file is
// read on the same one. Items are matched by position alone, so the two files must keep the same
// order.
std::vector<std::vector<float>> columns(const std::string& name, int32_t& nitems) {
  int32_t unit = EXECOM.LUNDAT[4], status = -1;
  ATTRHD(unit, name, status);
  EXPECT_EQ(status, 0) << name;
  nitems = ATTCOM.HDR.NITEMS;
  std::vector<std::vector<float>> c(ATTCOM.HDR.NATTR, std::vector<float>(nitems));
  for (int32_t k = 0; k < ATTCOM.HDR.NATTR; ++k) ATTRRC(unit, k + 1, c[k].data());
  WACLOS(unit);
  return c;
}

TEST(DerivedWalk, CompositeFileOfTheWorldHoldsEachExpression) {
  testsupport::ScratchDir dir("tarvo-frmcom");
  std::string transcript;
  int rc = testsupport::runBatch(dir.path,
                                 "menu \"Attributes\" \"Form composite attributes\"\n"
                                 "reply \"*WORLD\"\nreply \"WORLDX\"\n"
                                 "reply \"#2/#1\"\nreply \"DENSITY\"\nreply \"PER KM2\"\n"
                                 "reply \"#3 >60 <75\"\nreply \"LIFE EXPECTANCY 60 TO 75\"\nreply \"YEARS\"\n"
                                 "reply \"E\"\nreply \"DERIVED\"\n",
                                 transcript);
  ASSERT_EQ(rc, 0) << transcript;
  EXPECT_EQ(transcript.find("MESSAGE"), std::string::npos) << transcript;
  common::resetExecom();
  int32_t n = 0, nw = 0;
  auto made = columns((dir.path / "WORLDX.ATT").string(), n);
  auto world = columns(std::string(TARVO_SYSDIR_BUILD) + "/WORLD.ATT", nw);
  ASSERT_EQ(made.size(), 2u);
  ASSERT_EQ(n, nw);
  const float m = EXECOM.RMISS;
  for (int32_t i = 0; i < n; ++i) {
    float area = world[0][i], pop = world[1][i], life = world[2][i];
    if (area == m || pop == m) EXPECT_EQ(made[0][i], m);
    else if (area == 0) EXPECT_EQ(made[0][i], m);
    else EXPECT_FLOAT_EQ(made[0][i], pop / area);
    // Both bounds belong to the range: 60 and 75 are kept, 75.1 becomes missing. In the quotient
    // above, a zero area also gives the missing value, not an infinity.
    bool inside = life != m && life >= 60 && life <= 75;
    EXPECT_EQ(made[1][i], inside ? life : m) << i;
  }
}

}  // namespace
