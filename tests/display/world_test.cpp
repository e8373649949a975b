// The shipped world drawn whole: every country in, Lesotho inside South
// Africa; and the example script through the shipped menus.
#include <set>

#include "../support/scratch.h"
#include "support.h"

using namespace gtest_display;

namespace {

class World : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    putSlot(filnam::inputBase(5), filnam::kBase, "*WORLD");
    putSlot(filnam::inputFull(5), filnam::kFull, "\\TARVO\\WORLD.GEO");
  }
};

}  // namespace

TEST_F(World, LesothoShowsInsideSouthAfrica) {
  ASSERT_TRUE(run(WINDOW, 2) && run(VIEW, 11)) << last();
  ASSERT_TRUE(run(SPCLST, 1) && run(SPCLST, 101) && run(SPCLST, 202)) << last();
  ASSERT_TRUE(run(SETLAY, 1) && run(SETLAY, 2) && run(SETLAY, 10)) << last();
  ASSERT_TRUE(draw()) << last();
  EXPECT_GT(MAPCOM.NDISP, 170);
  EXPECT_EQ(item(28.2f, -29.6f), position("LS"));
  EXPECT_EQ(item(24.0f, -30.0f), position("ZA"));
  EXPECT_EQ(item(-100.0f, 40.0f), position("US"));
  EXPECT_EQ(item(-30.0f, 0.0f), 0);  // the Atlantic
  // Every country owns some pixel of the map.
  std::vector<int> seen(MAPCOM.NDISP + 1);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      int32_t i = 0;
      WGETITM(x, y, i);
      if (i > 0 && i <= MAPCOM.NDISP) seen[i] = 1;
    }
  int missing = 0;
  for (int i = 1; i <= MAPCOM.NDISP; ++i) missing += !seen[i];
  // Small islands may round to no pixel of their own at 640 x 480.
  EXPECT_LT(missing, 12);
}

TEST(WorldExample, DrawsThroughTheShippedMenus) {
  testsupport::ScratchDir scratch{"tarvo-world-example"};
  std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/examples/world-map.tbs");
  std::string script((std::istreambuf_iterator<char>(in)), {});
  std::string transcript;
  EXPECT_EQ(testsupport::runBatch(scratch.path, script, transcript), 0) << transcript;
  EXPECT_EQ(transcript.find("MESSAGE"), std::string::npos) << transcript;
  EXPECT_TRUE(testsupport::inOrder(transcript, {"TITLE DISPLAY MAP", "END 0"})) << transcript;
  QImage png(QString::fromStdString((scratch.path / "world-map.png").string()));
  ASSERT_FALSE(png.isNull());
  // The background and at least land and boundary colours.
  std::set<QRgb> colours;
  for (int y = 0; y < png.height(); y += 3)
    for (int x = 0; x < png.width(); x += 3) colours.insert(png.pixel(x, y));
  EXPECT_GE(colours.size(), 3u);
}
