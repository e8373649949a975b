// Maps through the shipped menus: every redraw (a maximise and restore,
// "Redraw the map", a saved map restored in a fresh run) shows what the
// user's picks drew and nothing more, the Clear items clear on every
// device, and the classed world map prints to a PDF page.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "../support/scratch.h"

namespace fs = std::filesystem;

namespace {

// A map of one attribute of the world laid out and classified, not drawn.
const char* kZonesLaidOut =
    "menu \"Map\" \"New map\"\npick \"Zones, one attribute\"\n"
    "menu \"Map\" \"Geographic file\"\nreply \"*WORLD\"\n"
    "menu \"Map\" \"Items\"\npick \"All zones\"\n"
    "menu \"Attributes\" \"Choose attributes\"\npick \"Attribute file\"\nreply \"*WORLD\"\n"
    "menu \"Attributes\" \"Choose attributes\"\npick \"By number\"\nreply \"2\"\n"
    "menu \"Attributes\" \"Classification method\"\npick \"Equal numbers of items\"\nreply \"5\"\n"
    "menu \"Map\" \"Layout\"\npick \"One region of zones\"\n";

const char* kDrawMap = "menu \"Map\" \"Draw map\"\n";
const char* kZoneLegend = "menu \"Map\" \"Zone legend and descriptions\"\n";
const std::string kClassedMap = std::string(kZonesLaidOut) + kDrawMap + kZoneLegend;

QImage image(const fs::path& p) { return QImage(QString::fromStdString(p.string())); }

// Pixels where the two pictures differ.
int differing(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

// After the whole display is cleared, a maximise draws the map again, but
// not the legend and descriptions the clearing took away.
TEST(MapState, MaximisingAfterAClearDrawsTheMapAlone) {
  testsupport::ScratchDir dir{"tarvo-maximise"};
  std::string transcript;
  const std::string script = kClassedMap + "snapshot \"drawn.png\"\n" +
                             "menu \"Map\" \"Clear\"\npick \"Whole display\"\nsnapshot \"cleared.png\"\n"
                             "maximise\nsnapshot \"maximised.png\"\n"
                             "menu \"Map\" \"Clear\"\npick \"Whole display\"\n" +
                             kDrawMap + "snapshot \"mapalone.png\"\n";
  ASSERT_EQ(testsupport::runBatch(dir.path, script, transcript), 0) << transcript;
  EXPECT_EQ(transcript.find("MESSAGE"), std::string::npos) << transcript;
  const QImage drawn = image(dir.path / "drawn.png"), maximised = image(dir.path / "maximised.png");
  ASSERT_FALSE(drawn.isNull());
  EXPECT_GT(differing(drawn, image(dir.path / "cleared.png")), 10000);
  EXPECT_GT(differing(drawn, maximised), 1000);
  EXPECT_EQ(differing(maximised, image(dir.path / "mapalone.png")), 0);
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

// A redraw shows what the user's picks drew and nothing more: the picture
// after the picks is the picture after maximise and restore, after "Redraw
// the map" and after the map is saved and restored in a fresh run.
struct Drawn {
  const char* name;
  std::string picks;
  std::string options;
};

const Drawn kDrawn[] = {
    {"zones, map only", std::string(kZonesLaidOut) + kDrawMap, ""},
    {"zones, grid, legend and value histogram",
     std::string(kZonesLaidOut) + kDrawMap +
         "menu \"Map\" \"Grids\"\npick \"Grids on or off\"\nyes\npick \"Round every region\"\nprevious\n" +
         kZoneLegend +
         "menu \"Attributes\" \"Diagrams\"\npick \"Value histogram\"\npick \"Axes on or off\"\nyes\n"
         "pick \"Draw the diagrams\"\nprevious\n",
     ""},
    {"zones, legend drawn again after a reclassification",
     std::string(kZonesLaidOut) + kDrawMap + kZoneLegend +
         "menu \"Attributes\" \"Classification method\"\npick \"Equal intervals\"\nreply \"4\"\n" + kDrawMap +
         kZoneLegend,
     ""},
    {"the same on device 4",
     std::string(kZonesLaidOut) + kDrawMap + kZoneLegend +
         "menu \"Attributes\" \"Classification method\"\npick \"Equal intervals\"\nreply \"4\"\n" + kDrawMap +
         kZoneLegend,
     "--device 4"},
    {"sites with contours and their legend",
     "menu \"Map\" \"New map\"\npick \"Sites, one attribute\"\npick \"Symbols and contours\"\n"
     "menu \"Map\" \"Geographic file\"\nreply \"*QUAKES\"\n"
     "menu \"Map\" \"Items\"\npick \"All sites\"\n"
     "menu \"Attributes\" \"Choose attributes\"\npick \"Attribute file\"\nreply \"*QUAKES\"\n"
     "menu \"Attributes\" \"Choose attributes\"\npick \"By number\"\nreply \"1\"\n"
     "menu \"Attributes\" \"Classification method\"\npick \"Equal intervals\"\nreply \"6\"\n"
     "menu \"Map\" \"Layout\"\npick \"One region of sites\"\n" +
         std::string(kDrawMap) + "menu \"Map\" \"Lines and sites legends\"\npick \"Draw the sites legend\"\nprevious\n",
     ""},
    {"two attributes with their legend and scatter",
     "menu \"Map\" \"New map\"\npick \"Zones, two attributes\"\n"
     "menu \"Map\" \"Geographic file\"\nreply \"*WORLD\"\n"
     "menu \"Map\" \"Items\"\npick \"All zones\"\n"
     "menu \"Attributes\" \"Choose attributes\"\npick \"Attribute file\"\nreply \"*WORLD\"\nreply \"*WORLD\"\n"
     "menu \"Attributes\" \"Choose attributes\"\npick \"By number\"\nreply \"3\"\nreply \"4\"\n"
     "menu \"Attributes\" \"Classification method\"\npick \"Equal numbers of items\"\nreply \"3\"\n"
     "menu \"Attributes\" \"Secondary classification method\"\npick \"Equal numbers of items\"\nreply \"3\"\n"
     "menu \"Map\" \"Layout\"\npick \"One region of zones\"\n" +
         std::string(kDrawMap) + kZoneLegend +
         "menu \"Attributes\" \"Diagrams\"\npick \"Scatter of the two attributes\"\npick \"Axes on or off\"\nyes\n"
         "pick \"Mean and deviation lines\"\npick \"Draw the diagrams\"\nprevious\n",
     ""},
};

TEST(MapState, RedrawsShowWhatThePicksDrewAndNothingMore) {
  for (const Drawn& c : kDrawn) {
    testsupport::ScratchDir first{"tarvo-drawn"}, second{"tarvo-drawn-restore"};
    std::string transcript;
    const std::string script = c.picks +
                               "snapshot \"picks.png\"\nmaximise\nrestore\nsnapshot \"restored.png\"\n"
                               "menu \"Map\" \"Redraw the map\"\nsnapshot \"redrawn.png\"\n"
                               "menu \"File\" \"Save the map\"\nreply \"DRAWN\"\nreply \"DRAWN\"\n";
    ASSERT_EQ(testsupport::runBatch(first.path, script, transcript, true, c.options), 0) << c.name << transcript;
    EXPECT_EQ(transcript.find("MESSAGE"), std::string::npos) << c.name << transcript;
    fs::copy_file(first.path / "DRAWN.SAV", second.path / "DRAWN.SAV");
    const std::string restore = "menu \"File\" \"Restore a saved map\"\nreply \"DRAWN\"\nsnapshot \"saved.png\"\n";
    ASSERT_EQ(testsupport::runBatch(second.path, restore, transcript, true, c.options), 0) << c.name << transcript;
    const QImage picks = image(first.path / "picks.png");
    ASSERT_FALSE(picks.isNull()) << c.name;
    EXPECT_EQ(differing(picks, image(first.path / "restored.png")), 0) << c.name;
    EXPECT_EQ(differing(picks, image(first.path / "redrawn.png")), 0) << c.name;
    EXPECT_EQ(differing(picks, image(second.path / "saved.png")), 0) << c.name;
  }
}

// A saved map whose record of drawings is 0, as every map saved before the
// record was kept, replays by the state flags alone: the descriptions, the
// legend and the diagram come back although only the map was drawn.
TEST(MapState, AMapSavedWithoutTheRecordReplaysByTheFlags) {
  testsupport::ScratchDir first{"tarvo-record"}, second{"tarvo-record-old"};
  std::string transcript;
  const std::string save = std::string(kZonesLaidOut) + kDrawMap +
                           "menu \"File\" \"Save the map\"\nreply \"NEW\"\nreply \"MAP ONLY\"\n";
  ASSERT_EQ(testsupport::runBatch(first.path, save, transcript), 0) << transcript;
  // State word 49 of the saved map: word 28 + 49 of the file, past the
  // high-water record.
  std::fstream sav(first.path / "NEW.SAV", std::ios::in | std::ios::out | std::ios::binary);
  const std::streamoff at = 1024 + (28 + 49 - 1) * 4;
  int32_t record = 0;
  sav.seekg(at);
  sav.read(reinterpret_cast<char*>(&record), 4);
  EXPECT_EQ(record, 1);  // kept, nothing drawn
  fs::copy_file(first.path / "NEW.SAV", second.path / "NEW.SAV");
  record = 0;
  sav.seekp(at);
  sav.write(reinterpret_cast<const char*>(&record), 4);
  sav.close();
  fs::copy_file(first.path / "NEW.SAV", second.path / "OLD.SAV");
  for (const char* name : {"NEW", "OLD"}) {
    const std::string restore = std::string("menu \"File\" \"Restore a saved map\"\nreply \"") + name + "\"\n";
    ASSERT_EQ(testsupport::runBatch(second.path, restore, transcript), 0) << transcript;
    const bool old = std::string(name) == "OLD";
    EXPECT_EQ(transcript.find("TITLE DISPLAY ZONE LEGEND") != std::string::npos, old) << name << transcript;
    EXPECT_EQ(transcript.find("TITLE DISPLAY DESCRIPTIONS") != std::string::npos, old) << name << transcript;
    EXPECT_EQ(transcript.find("TITLE DIAGRAM DISPLAY") != std::string::npos, old) << name << transcript;
  }
}

// The Clear items fill what they clear with the background, on device 12
// as on device 4: the cleared legend's pixels all turn to the background,
// and the cleared map leaves only the descriptions and the banner drawn.
TEST(MapState, ClearItemsClearOnEveryDevice) {
  for (const char* options : {"", "--device 4"}) {
    testsupport::ScratchDir dir{"tarvo-clear"};
    std::string transcript;
    const std::string script = std::string(kZonesLaidOut) + "snapshot \"blank.png\"\n" + kDrawMap + kZoneLegend +
                               "snapshot \"drawn.png\"\nmenu \"Map\" \"Clear\"\npick \"Zone legend\"\n"
                               "snapshot \"nolegend.png\"\npick \"Map\"\nsnapshot \"nomap.png\"\n";
    ASSERT_EQ(testsupport::runBatch(dir.path, script, transcript, true, options), 0) << transcript;
    const QImage blank = image(dir.path / "blank.png"), drawn = image(dir.path / "drawn.png");
    const QImage nolegend = image(dir.path / "nolegend.png"), nomap = image(dir.path / "nomap.png");
    ASSERT_FALSE(blank.isNull());
    const QRgb background = blank.pixel(0, 0);
    int cleared = 0, left = 0;
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x)
        if (drawn.pixel(x, y) != nolegend.pixel(x, y)) {
          ++cleared;
          left += nolegend.pixel(x, y) != background;
        }
    EXPECT_GT(cleared, 1000) << options;
    EXPECT_EQ(left, 0) << options;
    const int mapPixels = differing(blank, drawn);
    EXPECT_GT(mapPixels, 50000) << options;
    EXPECT_LT(differing(blank, nomap), 1000) << options;  // the descriptions and the banner
  }
}

// A map draw that fails half-way (sites laid out as a region of zones have
// no fast polygons) leaves no region's transformation behind: the legend
// drawn next is the legend drawn without the failed map.
TEST(MapState, AFailedMapDrawLeavesTheNextLegendAsItWouldBe) {
  const std::string sites =
      "menu \"Map\" \"New map\"\npick \"Sites, one attribute\"\npick \"Symbols in class colours\"\n"
      "menu \"Map\" \"Geographic file\"\nreply \"*QUAKES\"\n"
      "menu \"Map\" \"Items\"\npick \"All sites\"\n"
      "menu \"Attributes\" \"Choose attributes\"\npick \"Attribute file\"\nreply \"*QUAKES\"\n"
      "menu \"Attributes\" \"Choose attributes\"\npick \"By number\"\nreply \"1\"\n"
      "menu \"Attributes\" \"Classification method\"\npick \"Equal intervals\"\nreply \"4\"\n"
      "menu \"Map\" \"Layout\"\npick \"One region of zones\"\n";
  const std::string legend =
      "menu \"Map\" \"Lines and sites legends\"\npick \"Draw the sites legend\"\nprevious\nsnapshot \"legend.png\"\n";
  testsupport::ScratchDir failed{"tarvo-failed-draw"}, plain{"tarvo-plain-legend"};
  std::string transcript;
  ASSERT_EQ(testsupport::runBatch(failed.path, sites + kDrawMap + legend, transcript), 0) << transcript;
  EXPECT_NE(transcript.find("MESSAGE 1 NO FAST POLYGONS IN GEOG FILE"), std::string::npos) << transcript;
  ASSERT_EQ(testsupport::runBatch(plain.path, sites + legend, transcript), 0) << transcript;
  const QImage after = image(failed.path / "legend.png");
  ASSERT_FALSE(after.isNull());
  EXPECT_EQ(differing(after, image(plain.path / "legend.png")), 0);
}

// With map regeneration on, a menu leaf's automatic redraw after a
// reclassification draws the map and the legend and descriptions the user
// drew, in the new classes, and nothing more: the picture is the one the
// user's own picks drew.
TEST(MapState, AnAutomaticRedrawAfterAReclassificationDrawsWhatWasDrawn) {
  testsupport::ScratchDir dir{"tarvo-automatic"};
  std::string transcript;
  const std::string script =
      kClassedMap + "menu \"Attributes\" \"Classification method\"\npick \"Equal intervals\"\nreply \"4\"\n" +
      kDrawMap + kZoneLegend + "snapshot \"picks.png\"\nmenu \"Settings\" \"Map regeneration\"\nyes\n" +
      "menu \"Map\" \"Change colours\"\npick \"Type colour components\"\npick \"Diagrams and legend samples\"\n"
      "pick \"Diagram background\"\nreply \"0.3\"\nreply \"0.3\"\nreply \"0.3\"\nsnapshot \"automatic.png\"\n";
  ASSERT_EQ(testsupport::runBatch(dir.path, script, transcript), 0) << transcript;
  const std::string redraw = transcript.substr(transcript.rfind("TITLE REGENERATE DISPLAY"));
  EXPECT_TRUE(testsupport::inOrder(redraw, {"TITLE DISPLAY MAP", "TITLE DISPLAY DESCRIPTIONS",
                                            "TITLE DISPLAY ZONE LEGEND", "END 0"}))
      << redraw;
  EXPECT_EQ(redraw.find("TITLE DIAGRAM DISPLAY"), std::string::npos) << redraw;
  const QImage picks = image(dir.path / "picks.png");
  ASSERT_FALSE(picks.isNull());
  EXPECT_EQ(differing(picks, image(dir.path / "automatic.png")), 0);
}

}  // namespace
