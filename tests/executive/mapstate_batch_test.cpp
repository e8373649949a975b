// A classed world map through the shipped menus: redrawn when the window is
// maximised, saved and restored in a fresh run to the same picture, and
// printed to a PDF page.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "../support/scratch.h"

namespace fs = std::filesystem;

namespace {

const char* kClassedMap =
    "menu \"Map\" \"New map\"\npick \"Zones, one attribute\"\n"
    "menu \"Map\" \"Geographic file\"\nreply \"*WORLD\"\n"
    "menu \"Map\" \"Items\"\npick \"All zones\"\n"
    "menu \"Attributes\" \"Choose attributes\"\npick \"Attribute file\"\nreply \"*WORLD\"\n"
    "menu \"Attributes\" \"Choose attributes\"\npick \"By number\"\nreply \"2\"\n"
    "menu \"Attributes\" \"Classification method\"\npick \"Equal numbers of items\"\nreply \"5\"\n"
    "menu \"Map\" \"Layout\"\npick \"One region of zones\"\n"
    "menu \"Map\" \"Draw map\"\n"
    "menu \"Map\" \"Zone legend and descriptions\"\n";

QImage image(const fs::path& p) { return QImage(QString::fromStdString(p.string())); }

// Pixels where the two pictures differ.
int differing(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

TEST(MapState, MaximisingReplaysTheMapFromItsState) {
  testsupport::ScratchDir dir{"tarvo-maximise"};
  std::string transcript;
  const std::string script = std::string(kClassedMap) +
                             "menu \"Map\" \"Redraw the map\"\nsnapshot \"drawn.png\"\n"
                             "menu \"Map\" \"Clear\"\npick \"Whole display\"\nsnapshot \"cleared.png\"\n"
                             "maximise\nsnapshot \"maximised.png\"\n";
  ASSERT_EQ(testsupport::runBatch(dir.path, script, transcript), 0) << transcript;
  EXPECT_EQ(transcript.find("MESSAGE"), std::string::npos) << transcript;
  const QImage drawn = image(dir.path / "drawn.png");
  ASSERT_FALSE(drawn.isNull());
  EXPECT_GT(differing(drawn, image(dir.path / "cleared.png")), 10000);
  EXPECT_EQ(differing(drawn, image(dir.path / "maximised.png")), 0);
}

TEST(MapState, SavedMapRestoresTheSamePictureInAFreshRun) {
  testsupport::ScratchDir first{"tarvo-save"}, second{"tarvo-restore"};
  std::string transcript;
  const std::string save = std::string(kClassedMap) +
                           "menu \"Map\" \"Redraw the map\"\nsnapshot \"before.png\"\n"
                           "menu \"File\" \"Save the map\"\nreply \"WORLD5\"\nreply \"FIVE CLASSES\"\n";
  ASSERT_EQ(testsupport::runBatch(first.path, save, transcript), 0) << transcript;
  EXPECT_EQ(transcript.find("MESSAGE"), std::string::npos) << transcript;
  ASSERT_TRUE(fs::exists(first.path / "WORLD5.SAV"));
  fs::copy_file(first.path / "WORLD5.SAV", second.path / "WORLD5.SAV");
  const std::string restore = "menu \"File\" \"Restore a saved map\"\nreply \"WORLD5\"\nsnapshot \"after.png\"\n";
  ASSERT_EQ(testsupport::runBatch(second.path, restore, transcript), 0) << transcript;
  EXPECT_EQ(transcript.find("MESSAGE"), std::string::npos) << transcript;
  EXPECT_TRUE(testsupport::inOrder(transcript, {"TITLE SAVE OR RESTORE MAP DATA", "TITLE REGENERATE DISPLAY",
                                                "TITLE QUANTISE", "TITLE DISPLAY MAP", "TITLE DISPLAY ZONE LEGEND"}))
      << transcript;
  const QImage before = image(first.path / "before.png");
  ASSERT_FALSE(before.isNull());
  EXPECT_EQ(differing(before, image(second.path / "after.png")), 0);
}

TEST(MapState, ExamplePrintsTheClassedMapToAPdfPage) {
  testsupport::ScratchDir dir{"tarvo-print-example"};
  std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/examples/world-print.tbs");
  std::string script((std::istreambuf_iterator<char>(in)), {}), transcript;
  ASSERT_EQ(testsupport::runBatch(dir.path, script, transcript), 0) << transcript;
  EXPECT_EQ(transcript.find("MESSAGE"), std::string::npos) << transcript;
  EXPECT_TRUE(testsupport::inOrder(transcript, {"ASK \"Print\" -> \"world-map.pdf\"", "TITLE REGENERATE DISPLAY",
                                                "TITLE DISPLAY MAP", "TITLE DISPLAY ZONE LEGEND",
                                                "PRINT \"world-map.pdf\"", "END 0"}))
      << transcript;
  std::ifstream pdf(dir.path / "world-map.pdf", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(pdf)), {});
  EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
  // The map is drawn on the page as paths and text, not pasted as a picture.
  EXPECT_EQ(bytes.find("/Subtype /Image"), std::string::npos);
  EXPECT_NE(bytes.find("/FontName"), std::string::npos);
  EXPECT_EQ(bytes.find("/Type /Page\n", bytes.find("/Type /Page\n") + 1), std::string::npos);
}

}  // namespace
