// The shipped world drawn whole: every country in, Lesotho inside South
// Africa; the example script and the debug traces through the shipped menus.
#include <fstream>
#include <set>

#include "../support/scratch.h"
#include "support.h"

using namespace gtest_display;
namespace fs = std::filesystem;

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

TEST_F(World, APointInLesothoSelectsLesotho) {
  GEOCUR.PX = 28.2f, GEOCUR.PY = -29.6f;
  ASSERT_TRUE(run(SPCLST, 91)) << last();
  ASSERT_EQ(MAPCOM.NTEMP, 1);
  EXPECT_EQ(std::string(TMPLST[0], 2), "LS");
  GEOCUR.PX = 24.0f, GEOCUR.PY = -30.0f;
  ASSERT_TRUE(run(SPCLST, 91));
  EXPECT_EQ(std::string(TMPLST[0], 2), "ZA");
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

// TARVO_WRITE_CORPUS=1 writes the small fixtures as seeds of the map
// display's fuzz corpus, whole and cut short.
// The traces of the item selection at debug level 3 and of the sites layer
// at level 4 write their logical values, not a format error.
TEST(WorldExample, DebugTracesWriteTheirValues) {
  testsupport::ScratchDir dir{"tarvo-traces"};
  auto level = [](int n) { return "menu \"Settings\" \"Debugging\"\nno\nno\nno\nreply \"" + std::to_string(n) + "\"\n"; };
  const std::string script =
      "menu \"Map\" \"New map\"\npick \"Zones, one attribute\"\nmenu \"Map\" \"Geographic file\"\nreply \"*WORLD\"\n"
      "menu \"Map\" \"Items\"\npick \"All zones\"\nmenu \"Map\" \"Layout\"\npick \"One region of zones\"\n"
      "menu \"Map\" \"Draw map\"\nmenu \"Map\" \"Digitise\"\npick \"Circle\"\ndrag 300 200 310 205\n" +
      level(3) + "menu \"Map\" \"Items\"\npick \"Zone at the digitised point\"\n" + level(0) +
      "menu \"Map\" \"New map\"\npick \"Sites, one attribute\"\npick \"Symbols in one colour\"\n"
      "menu \"Map\" \"Geographic file\"\nreply \"*QUAKES\"\n"
      "menu \"Map\" \"Items\"\npick \"All sites\"\n"
      "menu \"Attributes\" \"Choose attributes\"\npick \"Attribute file\"\nreply \"*QUAKES\"\n"
      "menu \"Attributes\" \"Choose attributes\"\npick \"By number\"\nreply \"1\"\n"
      "menu \"Attributes\" \"Classification method\"\npick \"Equal intervals\"\nreply \"4\"\n"
      "menu \"Map\" \"Layout\"\npick \"One region of sites\"\n" +
      level(4) + "menu \"Map\" \"Draw map\"\n" + level(0);
  std::string transcript;
  ASSERT_EQ(testsupport::runBatch(dir.path, script, transcript), 0) << transcript;
  std::ifstream out(dir.path / "TARVO.OUT");
  int inPolygon = 0, sites = 0, errors = 0;
  for (std::string l; std::getline(out, l);) {
    if (l.rfind(" PTPOLY", 0) == 0 && (l.back() == 'T' || l.back() == 'F')) ++inPolygon;
    if (l.rfind(" XPOINT YPOINT ITEM CLASS WANT", 0) == 0 && (l.back() == 'T' || l.back() == 'F')) ++sites;
    errors += l.find("FORMAT ERROR") != std::string::npos;
  }
  EXPECT_GT(inPolygon, 0);
  EXPECT_EQ(sites, 1000);  // every earthquake
  EXPECT_EQ(errors, 0);
}

TEST_F(World, FixturesAsFuzzSeeds) {
  if (!std::getenv("TARVO_WRITE_CORPUS")) GTEST_SKIP() << "seeds are written on request";
  fs::path corpus = fs::path(TARVO_SOURCE_DIR) / "fuzz/corpus/mapdisplay";
  fs::create_directories(corpus);
  for (const char* name : {"ZON", "LIN", "SIT", "BAS"}) {
    fs::path from = dir_ / (std::string(name) + ".GEO");
    fs::copy_file(from, corpus / name, fs::copy_options::overwrite_existing);
    std::ifstream in(from, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::ofstream(corpus / (std::string(name) + "-cut"), std::ios::binary) << bytes.substr(0, bytes.size() * 2 / 3);
  }
}
