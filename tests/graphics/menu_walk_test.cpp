// The shipped menus of the graphics commands, walked by tarvo-batch on the
// shipped system directory: start-up, new maps, viewports, clearing,
// devices, markers and colour names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../support/scratch.h"

namespace fs = std::filesystem;

namespace {

// Tests call run first; the other helpers search the transcript it leaves, which is empty until
// then. A new fixture object, and so a new scratch directory, serves each test, which lets the
// tests reuse file names.
class Walk : public ::testing::Test {
 protected:
  int run(const std::string& script) { return testsupport::runBatch(dir, script, transcript); }
  bool inOrder(const std::vector<std::string>& lines) const { return testsupport::inOrder(transcript, lines); }
  bool has(const std::string& s) const { return transcript.find(s) != std::string::npos; }
  // The lines of the popup TITLE as last shown, items only.
  std::string lastMenu(const std::string& title) const {
    // The closing quote and newline are part of the pattern, so a longer title that merely starts
    // the same does not match. rfind picks the latest showing, which matters when a script opens
    // one menu for several maps. A popup that was never shown gives an empty string.
    size_t at = transcript.rfind("MENU \"" + title + "\"\n");
    if (at == std::string::npos) return "";
    at = transcript.find('\n', at) + 1;
    // Item lines are known by their two leading blanks, and the first line without them ends the
    // popup.
    size_t end = at;
    while (end < transcript.size() && transcript.compare(end, 2, "  ") == 0) end = transcript.find('\n', end) + 1;
    return transcript.substr(at, end - at);
  }
  void copy(const std::string& rel, const std::string& name) {
    // This overload throws when the source is absent or the target exists, so a bad path ends the
    // test here rather than as a puzzling batch message.
    fs::copy_file(fs::path(TARVO_SOURCE_DIR) / rel, dir / name);
  }
  // Must stay above dir: members are initialised in the order they are declared, and dir is taken
  // from scratch.path.
  testsupport::ScratchDir scratch{"tarvo-walk"};
  fs::path dir = scratch.path;
  std::string transcript;
};

TEST_F(Walk, StartUpSetsUpTheScreenAndShowsTheMaps) {
  // The script only takes a snapshot, so the titles and pulldowns checked below come from start-up
  // and not from a menu command.
  EXPECT_EQ(run("snapshot \"START.png\"\n"), 0) << transcript;
  EXPECT_FALSE(has("MESSAGE")) << transcript;
  // The device is up, so a new map can be started; no map yet, no viewports.
  EXPECT_TRUE(inOrder({"TITLE GRAPHICS INITIALISATION", "PULLDOWN \"Map\"", "New map", "Clear", "PULLDOWN \"Import\""}))
      << transcript;
  EXPECT_FALSE(has("Viewports")) << transcript;
  EXPECT_TRUE(fs::exists(dir / "START.png"));
}

TEST_F(Walk, NewMapViewportsAndClearing) {
  // Two maps are made in one session. The second asks a further question, how its symbols are
  // drawn, before the viewport menu is opened again, and 101 is then typed while that menu is up.
  EXPECT_EQ(run("menu \"Map\" \"New map\"\n"
                "pick \"Zones, one attribute\"\n"
                "menu \"Map\" \"Viewports\"\n"
                "pick \"Default layout\"\n"
                "pick \"Zone legend\"\n"
                "drag 400 100 600 400\n"
                "menu \"Map\" \"Clear\"\n"
                "pick \"Zone legend\"\n"
                "pick \"Whole display\"\n"
                "menu \"Map\" \"New map\"\n"
                "pick \"Zones and sites\"\n"
                "pick \"Symbols in class colours\"\n"
                "menu \"Map\" \"Viewports\"\n"
                "enter 101\n"),
            0)
      << transcript;
  EXPECT_FALSE(has("MESSAGE")) << transcript;
  // A title listed twice stands for two picks: SET VIEWPORT for the default layout and the zone
  // legend, CLEAR VIEWPORTS for the legend and the whole display. The earlier CLEAR VIEWPORTS,
  // before any Clear command, belongs to starting the map.
  EXPECT_TRUE(inOrder({"MENU \"New map\"", "  ITEM 1 Boundaries only", "  ITEM 11 Graph of zones, two attributes",
                       "TITLE PARAMETERS FOR NEW MAP", "TITLE CLEAR VIEWPORTS", "PULLDOWN \"Map\"", "Viewports",
                       "MENU \"Viewports\"", "TITLE SET VIEWPORT", "TITLE SET VIEWPORT",
                       "LOCATOR rect -> 400 100 600 400", "MENU \"Clear\"", "TITLE CLEAR VIEWPORTS",
                       "TITLE CLEAR VIEWPORTS", "TITLE PARAMETERS FOR NEW MAP", "LIST", "  Lays out the display"}))
      << transcript;
  // Legends only of what the map carries: zones and sites, one attribute each.
  std::string items = lastMenu("Viewports");
  EXPECT_NE(items.find("Zone legend"), std::string::npos) << items;
  EXPECT_NE(items.find("Sites legend"), std::string::npos) << items;
  EXPECT_NE(items.find("Symbol and line kinds"), std::string::npos) << items;
  // This absence means something because the three finds above would already have failed on an
  // empty menu text.
  EXPECT_EQ(items.find("Lines legend"), std::string::npos) << items;
}

// The legends offered for each kind of map: the viewport menu shows only
// those the map carries.
TEST_F(Walk, LegendsFollowTheKindOfMap) {
  struct Case {
    // The text is pasted between the quotes of a pick line, so a kind may close the quote and open
    // a second pick. The sites case thus becomes two script lines, the map type and then its
    // symbol style.
    std::string kind;  // with how its lines or sites are drawn, where asked
    std::vector<std::string> shown, hidden;
  };
  const Case cases[] = {
      {"Boundaries only", {"Default layout", "Symbol and line kinds"}, {"Zone legend", "Lines legend", "Sites legend"}},
      // Two attributes on lines keep NOVAR 2, and their matrix legend lies
      // where the default layout puts it, in the zone legend.
      {"Lines, two attributes", {"Lines legend", "Zone legend"}, {"Sites legend"}},
      {"Sites, one attribute\"\npick \"Symbols in class colours", {"Sites legend"}, {"Zone legend", "Lines legend"}},
      {"Zones and lines\"\npick \"Lines in class colours", {"Zone legend", "Lines legend"}, {"Sites legend"}},
  };
  // All the kinds run in one batch session, so a legend left over from the map before would show
  // up in a hidden list.
  std::string script;
  for (const Case& c : cases)
    script += "menu \"Map\" \"New map\"\npick \"" + c.kind + "\"\nmenu \"Map\" \"Viewports\"\n";
  ASSERT_EQ(run(script), 0) << transcript;
  // The script opens the viewport menu once for each case, so walking forward from here pairs the
  // menus with the cases in their order.
  size_t at = 0;
  for (const Case& c : cases) {
    at = transcript.find("MENU \"Viewports\"\n", at);
    ASSERT_NE(at, std::string::npos) << c.kind;
    size_t end = transcript.find("\n", at) + 1;
    while (end < transcript.size() && transcript.compare(end, 2, "  ") == 0) end = transcript.find('\n', end) + 1;
    const std::string items = transcript.substr(at, end - at);
    for (const std::string& s : c.shown) EXPECT_NE(items.find(s), std::string::npos) << c.kind << ": " << items;
    for (const std::string& h : c.hidden) EXPECT_EQ(items.find(h), std::string::npos) << c.kind << ": " << items;
    // Moving past the items keeps the next search from finding the same menu again.
    at = end;
  }
}

TEST_F(Walk, DeviceMarkerAndColourNameFiles) {
  // The copies lose their system names because the script answers with base names, SCREEN and BOX,
  // and leaves the extension out.
  copy("system/default_dev.dat", "SCREEN.DAT");
  copy("system/markers/square.dat", "BOX.DAT");
  {
    // The inner block closes both streams, and so flushes them, before the batch run reads the
    // files.
    std::ofstream bad(dir / "BAD.DAT");
    bad << "A DEVICE WITH NO UNITS\n   0.00000   0.00000   0.00000\n";
    bad << "         1        41         1         1\n         8       256       640       480         0\n";
    std::ofstream names(dir / "NAMES.DAT");
    names << "TWO COLOURS\n";
    names << "BLACK                                      0.00000   0.00000   0.00000\n";
    names << "WHITE                                      1.00000   1.00000   1.00000\n";
  }
  // MINE is the output name of both attempts. The first is refused, and the second must still be
  // able to make the file that Screen device then loads.
  EXPECT_EQ(run("menu \"Settings\" \"Make a device file\"\nreply \"BAD\"\nreply \"MINE\"\n"
                "menu \"Settings\" \"Make a device file\"\nreply \"SCREEN\"\nreply \"MINE\"\n"
                "menu \"Settings\" \"Screen device\"\nreply \"MINE\"\n"
                "menu \"Settings\" \"Screen device\"\nreply \"*DEFHARD\"\n"
                "menu \"Import\" \"Marker symbol (text)\"\nreply \"BOX\"\nreply \"BOX\"\n"
                "menu \"Import\" \"Colour names (text)\"\nreply \"NAMES\"\nreply \"NAMES\"\n"),
            0)
      << transcript;
  // The faulty description makes no file; the good one does, and sets up.
  EXPECT_TRUE(inOrder({"ASK \"INPUT EXTERNAL DATA FILE NAME\" -> \"BAD\"", "ASK \"OUTPUT DEVICE FILE NAME\" -> \"MINE\"",
                       "TITLE ENTER DEVICES", "MESSAGE 1 ILLEGAL UNITS", "MESSAGE 1 FAULTY DEVICE FILE  NOT USABLE",
                       "ASK \"OUTPUT DEVICE FILE NAME\" -> \"MINE\"", "TITLE ENTER DEVICES",
                       "ASK \"INPUT DEVICE FILE NAME\" -> \"MINE\"", "TITLE GRAPHICS INITIALISATION",
                       "TITLE CLEAR VIEWPORTS", "ASK \"INPUT DEVICE FILE NAME\" -> \"*DEFHARD\"",
                       "TITLE GRAPHICS INITIALISATION", "ASK \"OUTPUT MARKER FILE NAME\" -> \"BOX\"",
                       "TITLE ENTER MARKERS", "ASK \"OUTPUT COLOUR NAMES FILE NAME\" -> \"NAMES\"",
                       "TITLE ENTER COLOUR NAMES", "END 0"}))
      << transcript;
  // The search starts inside the last expected message, after its own word MESSAGE, so that line
  // does not count. From there on the five later commands must run without complaint.
  EXPECT_EQ(transcript.find("MESSAGE", transcript.find("FAULTY DEVICE FILE")), std::string::npos) << transcript;
  EXPECT_TRUE(fs::exists(dir / "MINE.DEV"));
  EXPECT_TRUE(fs::exists(dir / "BOX.MRK"));
  EXPECT_TRUE(fs::exists(dir / "NAMES.CNM"));
}

}  // namespace
