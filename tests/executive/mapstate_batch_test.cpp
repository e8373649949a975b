// A classed world map through the shipped menus: redrawn when the window is
// maximised, saved and restored in a fresh run to the same picture, and
// printed to a PDF page.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "../support/pictures.h"
#include "../support/scratch.h"

namespace fs = std::filesystem;
using testsupport::differing;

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

// The third header word of a saved map, whose low byte is the flag byte.
int32_t headerWord3(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  f.seekg(1024 + 27 * 4);
  int32_t w = 0;
  f.read(reinterpret_cast<char*>(&w), 4);
  return w;
}

TEST(MapState, SavedMapsKeepTheHeaderReadOrTheScreen) {
  testsupport::ScratchDir dir{"tarvo-saved-map-options"};
  std::string transcript;
  const std::string save = std::string(kClassedMap) + "menu \"Map\" \"Redraw the map\"\nsnapshot \"before.png\"\n" +
                           "menu \"File\" \"Save the map\"\nreply \"FIRST\"\nreply \"FIRST\"\n";
  ASSERT_EQ(testsupport::runBatch(dir.path, save, transcript), 0) << transcript;
  ASSERT_EQ(headerWord3(dir.path / "FIRST.SAV") & 0xFF, 0);
  {
    std::fstream f(dir.path / "FIRST.SAV", std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(1024 + 27 * 4);
    f.put(0x5A);
  }
  // Class 1 blue on the screen; the saved map restored with the screen left
  // as it is, then drawn, then restored and drawn at once.
  const std::string restore =
      "menu \"Map\" \"Change colours\"\npick \"Type colour components\"\npick \"A class\"\n"
      "reply \"1\"\nreply \"1.0\"\nreply \"0.0\"\nreply \"0.0\"\nprevious\nsnapshot \"changed.png\"\n"
      "menu \"File\" \"Restore a saved map, leaving the screen as it is\"\nreply \"FIRST\"\nsnapshot \"kept.png\"\n"
      "menu \"Map\" \"Redraw the map\"\nsnapshot \"drawn.png\"\n"
      "menu \"File\" \"Save the map, keeping the restored map's header\"\nreply \"KEPT\"\nreply \"KEPT\"\n"
      "menu \"File\" \"Save the map\"\nreply \"CLEARED\"\nreply \"CLEARED\"\n"
      "menu \"File\" \"Restore a saved map\"\nreply \"FIRST\"\nsnapshot \"own.png\"\n";
  ASSERT_EQ(testsupport::runBatch(dir.path, std::string(kClassedMap) + restore, transcript), 0) << transcript;
  EXPECT_EQ(transcript.find("MESSAGE"), std::string::npos) << transcript;
  EXPECT_EQ(headerWord3(dir.path / "KEPT.SAV") & 0xFF, 0x5A);
  EXPECT_EQ(headerWord3(dir.path / "CLEARED.SAV") & 0xFF, 0);
  const QImage before = image(dir.path / "before.png"), changed = image(dir.path / "changed.png");
  ASSERT_GT(differing(before, changed), 1000);
  EXPECT_EQ(differing(changed, image(dir.path / "kept.png")), 0);
  EXPECT_EQ(differing(before, image(dir.path / "drawn.png")), 0);
  EXPECT_EQ(differing(before, image(dir.path / "own.png")), 0);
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
