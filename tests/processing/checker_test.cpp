// Builds that the independent checker (tools/bldcheck) also looks at: the
// 1-degree ring and the world; and the golden text of the ring.
#include <gtest/gtest.h>

#include "support.h"

using namespace bldtest;

namespace {
struct ForChecker : testing::Test, Run {};

std::string slurp(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

TEST_F(ForChecker, OneDegreeRing) {
  // Two rings at the equator and one at 60 degrees south, west of 0.
  const std::string text = segmentsText({seg(1, "A", "OUTSIDE", square(0, 0, 1, 1)),
                                         seg(2, "B", "OUTSIDE", square(-10, -61, -9, -60))});
  ASSERT_TRUE(importSegments(text));
  ASSERT_TRUE(build(1, 1));
  forChecker("OneDegreeRing", text, output(1));
  EXPECT_EQ(output(1), golden("OneDegreeRing"));
  Text t(output(1));
  EXPECT_NEAR(t.polygons.at(2).area, 0.5 * t.polygons.at(1).area, 0.01 * t.polygons.at(1).area);
}

TEST_F(ForChecker, World) {
  const std::string text = slurp(std::string(TARVO_SOURCE_DIR) + "/system/worldseg.dat");
  ASSERT_TRUE(importSegments(text));
  ASSERT_TRUE(build(1, 1, 1000, 0));
  EXPECT_TRUE(ui.messages.empty()) << ui.messages[0];
  forChecker("World", text, output(1));
}
