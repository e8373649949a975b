// The Layout, Window, Digitise and Draw part popups walked by tarvo-batch
// over the shipped world: a layer taken out of the layout leaves the
// picture the map had without it.
#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../support/scratch.h"

namespace {

// Runs batch scripts over a world map and compares snapshots taken at fixed points of the script.
// Removal cases take one picture without a layer, one with it and one after its removal, and
// expectRemoved() wants the first and last equal and the middle one different. Choice cases take a
// picture before and after an action and check the dialogue lines in order. The scripts are joined
// from string constants, so a constant must be defined above the tables that use it. The fixture's
// run() must come before the checks, which read its transcript and snapshots.
class LayoutWalk : public ::testing::Test {
 protected:
  // Passes on the status of the batch run. The transcript it hands over is what has() and the
  // order checks search afterwards.
  int run(const std::string& script) { return testsupport::runBatch(scratch.path, script, transcript); }
  bool has(const std::string& s) const { return transcript.find(s) != std::string::npos; }
  // Gives a null image for a snapshot that was not written, so callers check isNull() before
  // comparing.
  QImage png(const std::string& name) const { return QImage(QString::fromStdString(scratch / name)); }
  // The layer showed in with.png; after its removal the picture is the
  // one the map had without it.
  void expectRemoved() const {
    // A refused step shows a message and does not stop the batch, so a clean status alone would
    // not reveal it.
    EXPECT_FALSE(has("MESSAGE")) << transcript;
    QImage without = png("without.png"), with = png("with.png"), after = png("after.png");
    // Two null images compare equal, which would let the last comparison succeed with no pictures
    // at all.
    ASSERT_FALSE(without.isNull() || with.isNull() || after.isNull());
    // If the layer never showed, the picture after its removal would match trivially.
    EXPECT_NE(with, without) << "the layer shows";
    EXPECT_EQ(after, without) << "the picture follows the layout";
  }
  testsupport::ScratchDir scratch{"tarvo-layout-walk"};
  std::string transcript;
};

// A map of the world's boundaries laid out as one region and drawn.
const std::string kWorld =
    "menu \"Map\" \"New map\"\npick \"Boundaries only\"\n"
    "menu \"Map\" \"Geographic file\"\nreply \"*WORLD\"\n"
    "menu \"Map\" \"Items\"\npick \"All zones\"\n"
    "menu \"Map\" \"Layout\"\npick \"One region of zones\"\n";

// ANSWERS holds whole script lines, each with its own line end, for the questions the item asks.
// It stays empty for an item that asks none.
std::string layout(const std::string& item, const std::string& answers = "") {
  return "menu \"Map\" \"Layout\"\npick \"" + item + "\"\n" + answers;
}

// With a single layer of the kind no question needs an answer. With two, the layers are offered in
// turn, so "no\nyes\n" skips the first and removes the second.
std::string removal(const std::string& kind, const std::string& answers = "") {
  return "menu \"Map\" \"Layout\"\npick \"Remove a layer\"\npick \"" + kind + "\"\n" + answers;
}

// One layer and the steps that add it and take it out again. Both the without and the after
// picture contain what BEFORE adds.
struct Removal {
  const char* name;
  std::string before;  // layers the map has throughout
  std::string add;     // the layer added and then removed
  std::string remove;
  // Googletest prints a failing parameter through this instead of dumping its bytes.
  friend void PrintTo(const Removal& r, std::ostream* os) { *os << r.name; }
};

class RemovingALayer : public LayoutWalk, public ::testing::WithParamInterface<Removal> {};

// Serves both as the layer under test and as the layer that must survive. Its number and text, 2
// and FIRST, differ from the 3 and SECOND of the other overlay, so removing the wrong one of the
// two changes the picture.
const std::string kLines2 = layout("Line overlay of every feature", "reply \"2\"\nreply \"FIRST\"\n");
// The replies are the left, right, lower and upper limits. A region of zones added after this
// takes a part of the world, unlike the first region, which shows the whole.
const std::string kAfrica =
    "menu \"Map\" \"Window\"\npick \"Typed, over the present window\"\n"
    "reply \"-20\"\nreply \"55\"\nreply \"-40\"\nreply \"40\"\n";

// Rows with a second layer of the same kind answer no and then yes. In TheSecondOfTwoLineOverlays
// the picture without the layer already has FIRST, and the removal must bring back exactly that.
// The zones row works alike: the first region remains and the one over Africa goes.
const Removal kRemovals[] = {
    {"LineOverlay", "", kLines2, removal("Line overlay")},
    {"TheSecondOfTwoLineOverlays", kLines2,
     layout("Line overlay of every feature", "reply \"3\"\nreply \"SECOND\"\n"),
     removal("Line overlay", "no\nyes\n")},
    {"MarkerOverlay", "", layout("Marker overlay", "reply \"1\"\nreply \"SITES\"\n"),
     removal("Marker overlay")},
    {"NamesOverlay", "", layout("Names overlay", "reply \"1\"\nreply \"NAMES\"\n"), removal("Names overlay")},
    // The grid's cells show in the sea, where the world has no zone.
    {"BaseZones", "",
     "menu \"Map\" \"Geographic file\"\nreply \"*GRID10\"\n" +
         layout("Base zones underneath", "reply \"3\"\nreply \"GRID\"\nyes\n"),
     removal("Base zones")},
    {"TextString", "", layout("Text string", "reply \"1\"\nreply \"HELLO WORLD\"\ndrag 5 240 200 100\n"),
     removal("Text string")},
    {"ZonesOfTheSecondRegion", "", kAfrica + layout("Another region of zones"),
     removal("Zones", "no\nyes\n")},
};

}  // namespace

TEST_P(RemovingALayer, RedrawsTheMapWithoutIt) {
  const Removal& c = GetParam();
  // The first two snapshots follow an explicit redraw, but the last follows the removal directly.
  // Removing a layer must therefore redraw the map by itself, or after.png would still show the
  // layer.
  std::string script = kWorld + c.before + "menu \"Map\" \"Redraw the map\"\nsnapshot \"without.png\"\n" +
                       c.add + "menu \"Map\" \"Redraw the map\"\nsnapshot \"with.png\"\n" + c.remove +
                       "snapshot \"after.png\"\n";
  ASSERT_EQ(run(script), 0) << transcript;
  expectRemoved();
}

// The names become parts of test names and so must be unique, without blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(Layers, RemovingALayer, ::testing::ValuesIn(kRemovals),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// The same shape as layout(), for any popup of the Map menu; questions the item asks are answered
// by lines added after it.
std::string pick(const std::string& menu, const std::string& item) {
  return "menu \"Map\" \"" + menu + "\"\npick \"" + item + "\"\n";
}
// For items one level deeper: the first pick opens the inner popup and the second chooses in it.
std::string sub(const std::string& menu, const std::string& popup, const std::string& item) {
  return pick(menu, popup) + "pick \"" + item + "\"\n";
}
// Changes the current geographic file only. A following underlay takes the grid from it, while the
// layers already laid out stay as they are.
const std::string kGrid = "menu \"Map\" \"Geographic file\"\nreply \"*GRID10\"\n";
// Answers the questions for the first and last feature code with limits wide enough to let the
// features through whatever their code, so the range cases draw something.
const std::string kEveryCode = "reply \"-999999999\"\nreply \"999999999\"\n";
const std::string kRedraw = "menu \"Map\" \"Redraw the map\"\n";
// Text number 1, its words, then the box dragged on the screen. Other cases use it to have a text
// string that can title an overlay or be placed again.
const std::string kHello = layout("Text string", "reply \"1\"\nreply \"HELLO\"\ndrag 5 240 200 100\n");

// A choice made on the world's map: the picture before and after it, and
// what the dialogue shows, in order.
struct Leaf {
  const char* name;
  // Runs before the first snapshot and is followed by a redraw, so its effect belongs to the
  // before picture.
  std::string setup;
  // Runs between the two snapshots with no redraw added after it. An action that only alters the
  // layout has to end with kRedraw itself to show in the second picture.
  std::string action;
  // Pieces of the transcript in the order they must appear. A piece that starts with MESSAGE also
  // lifts the ban on messages for the row.
  std::vector<std::string> shown;
  // False means that the pictures are not compared, not that they have to be equal.
  bool changes = true;  // the picture after differs from the one before
  friend void PrintTo(const Leaf& l, std::ostream* os) { *os << l.name; }
};

class MapChoice : public LayoutWalk, public ::testing::WithParamInterface<Leaf> {};

// The colour row shows the order of the questions: blue, green, red. The replies 1, 0, 0 for the
// axes therefore appear as blue 1, the replies 0, 1, 0 as green 1 and 0, 0, 1 as red 1. In the
// palette row the second pick has no drag after it, since the first has already placed the box; a
// second question for a box would break the script's order.
const Leaf kLeaves[] = {
    {"BaseZonesOfARange",
     kGrid,
     sub("Layout", "Overlays of a feature-code range", "Base zones underneath") + "reply \"3\"\n" +
         kEveryCode + "reply \"GRID\"\nyes\n" + kRedraw,
     {"ASK \"POLYGON NUMBER [1-8]:\" -> \"3\"", "ASK \"FIRST FEATURE CODE:\"", "ASK \"LAST FEATURE CODE:\"",
      "ASK \"LEGEND TEXT:\" -> \"GRID\"", "TITLE DISPLAY MAP"}},
    {"MarkersOfARange",
     "",
     sub("Layout", "Overlays of a feature-code range", "Marker overlay") + "reply \"1\"\n" + kEveryCode +
         "reply \"SITES\"\n" + kRedraw,
     {"ASK \"GRAPHICS MARKER NUMBER [1-8]:\" -> \"1\"", "ASK \"FIRST FEATURE CODE:\"",
      "ASK \"LEGEND TEXT:\""}},
    {"NamesOfARange",
     "",
     sub("Layout", "Overlays of a feature-code range", "Names overlay") + "reply \"1\"\n" + kEveryCode +
         "reply \"NAMES\"\n" + kRedraw,
     {"ASK \"GRAPHICS TEXT NUMBER [1-4]:\" -> \"1\"", "ASK \"FIRST FEATURE CODE:\"", "ASK \"LEGEND TEXT:\""}},
    {"BaseZonesWithoutQuestions",
     kGrid,
     sub("Layout", "Ready-made overlays", "Base zones, no questions") + kRedraw,
     {"TITLE MAP LAYOUT", "TITLE DISPLAY MAP"}},
    {"LineOverlayTitledByTheText",
     kHello,
     sub("Layout", "Ready-made overlays", "Line overlay titled by the text string") + kRedraw,
     {"TITLE MAP LAYOUT", "TITLE DISPLAY MAP"}},
    {"MarkerOverlayTitledByTheText",
     kHello,
     sub("Layout", "Ready-made overlays", "Marker overlay titled by the text string") + kRedraw,
     {"TITLE MAP LAYOUT", "TITLE DISPLAY MAP"}},
    {"DemandPointsAndZoneBoundaries",
     "",
     sub("Layout", "Ready-made overlays", "Demand points and zone boundaries") + kRedraw,
     {"TITLE MAP LAYOUT", "TITLE DISPLAY MAP"}},
    // Clicked in central Africa, then on the Gulf of Guinea.
    {"TextStringAgainAtAPickedPoint",
     kHello,
     pick("Layout", "Text string again at a picked point") + "point 365 235\npoint 318 250\n" + kRedraw,
     {"LOCATOR point -> 365 235", "LOCATOR point -> 318 250", "TITLE DISPLAY MAP"}},
    {"ChooseTheRegion",
     kAfrica + layout("Another region of zones"),
     sub("Layout", "Regions", "Choose the region") + "no\nyes\n" +
         sub("Layout", "Ready-made overlays", "Demand points and zone boundaries") + kRedraw,
     {"ASK \" REGION NUMBER 1 :\" -> no", "ASK \" REGION NUMBER 2 :\" -> yes", "TITLE DISPLAY MAP"}},
    // The window and viewport are set just before: a drawing sets them to
    // the region's.
    {"RegionTakesTheWindowAndViewport",
     "",
     kAfrica + sub("Layout", "Regions", "Region takes the present window and viewport") + kRedraw,
     {"TITLE DISPLAY MAP"}},
    {"RegionTakesTheViewport",
     "",
     "menu \"Map\" \"Viewports\"\npick \"Map\"\ndrag 100 100 400 300\n" +
         sub("Layout", "Regions", "Region takes the present viewport") + kRedraw,
     {"LOCATOR rect -> 100 100 400 300", "TITLE DISPLAY MAP"}},
    {"AnnotationMargins",
     "",
     sub("Layout", "Regions", "Fit the regions inside annotation margins") + kRedraw,
     {"TITLE DISPLAY MAP"}},
    // The underlay's file, the grid, becomes the map's: its outlines drawn.
    {"GeographicFileOfBaseZones",
     kGrid + layout("Base zones underneath", "reply \"1\"\nreply \"GRID\"\nno\n") +
         "menu \"Map\" \"Geographic file\"\nreply \"*WORLD\"\n",
     sub("Layout", "Geographic file of an overlay", "Of base zones") +
         pick("Draw part of the map", "Zone outlines in the window"),
     {"TITLE MAP LAYOUT", "TITLE DISPLAY MAP"}},
    {"GeographicFileOfAMarkerOverlay",
     layout("Marker overlay", "reply \"1\"\nreply \"SITES\"\n"),
     sub("Layout", "Geographic file of an overlay", "Of a marker overlay"),
     {"TITLE MAP LAYOUT"},
     false},
    {"GeographicFileOfANamesOverlay",
     layout("Names overlay", "reply \"1\"\nreply \"NAMES\"\n"),
     sub("Layout", "Geographic file of an overlay", "Of a names overlay"),
     {"TITLE MAP LAYOUT"},
     false},
    {"GeographicFileOfALineOverlay",
     kLines2,
     sub("Layout", "Geographic file of an overlay", "Of a line overlay"),
     {"TITLE MAP LAYOUT"},
     false},
    {"WholeMapWithoutOutlines",
     "",
     pick("Draw part of the map", "Whole map, zones without outlines"),
     {"TITLE DISPLAY MAP"}},
    // The newest layer is drawn over the map as it stands.
    {"TheNewestLineOverlay",
     "",
     kLines2 + pick("Draw part of the map", "The newest line overlay"),
     {"TITLE DISPLAY MAP"}},
    {"TheNewestMarkerOverlay",
     "",
     layout("Marker overlay", "reply \"1\"\nreply \"SITES\"\n") +
         pick("Draw part of the map", "The newest marker overlay"),
     {"TITLE DISPLAY MAP"}},
    {"TheNewestNamesOverlay",
     "",
     layout("Names overlay", "reply \"1\"\nreply \"NAMES\"\n") +
         pick("Draw part of the map", "The newest names overlay"),
     {"TITLE DISPLAY MAP"}},
    {"TheNewestBaseZones",
     kGrid,
     layout("Base zones underneath", "reply \"3\"\nreply \"GRID\"\nyes\n") +
         pick("Draw part of the map", "The newest base zones"),
     {"TITLE DISPLAY MAP"}},
    {"TheNewestTextString",
     "",
     kHello + pick("Draw part of the map", "The newest text string"),
     {"TITLE DISPLAY MAP"}},
    {"ZoneOutlinesInTheWindow",
     kGrid,
     pick("Draw part of the map", "Zone outlines in the window"),
     {"TITLE DISPLAY MAP"}},
    {"OneNamedLineWhereThereAreNone",
     "",
     pick("Draw part of the map", "One named line"),
     {"MESSAGE 1 NO LINES"},
     false},
    {"LinesWhereThereAreNone",
     "",
     pick("Draw part of the map", "Lines in the window"),
     {"MESSAGE 1 NO LINES"},
     false},
    {"DiagramAndSampleColours",
     "",
     pick("Change colours", "Type colour components") + "pick \"Diagrams and legend samples\"\n" +
         "pick \"Diagram background\"\nreply \"0.5\"\nreply \"0.5\"\nreply \"0.5\"\n" +
         "pick \"Diagrams and legend samples\"\npick \"Diagram axes and grids\"\nreply \"1\"\nreply "
         "\"0\"\nreply \"0\"\n" +
         "pick \"Diagrams and legend samples\"\npick \"Diagram statistics lines\"\nreply \"0\"\nreply "
         "\"1\"\nreply \"0\"\n" +
         "pick \"Diagrams and legend samples\"\npick \"Lines legend samples and diagram highlight\"\n" +
         "reply \"0\"\nreply \"0\"\nreply \"1\"\n",
     {"MENU \"Diagrams and legend samples\"", "ASK \"BLUE COMPONENT [0.0-1.0]:\" -> \"0.5\"",
      "ASK \"BLUE COMPONENT [0.0-1.0]:\" -> \"1\"", "ASK \"GREEN COMPONENT [0.0-1.0]:\" -> \"1\"",
      "ASK \"RED COMPONENT [0.0-1.0]:\" -> \"1\"", "MENU \"Change colours\""},
     false},
    // The palette's box is asked for only while it has none.
    {"PaletteViewportOnce",
     "",
     pick("Viewports", "Palette, where none is placed yet") + "drag 10 10 100 100\n" +
         pick("Viewports", "Palette, where none is placed yet") + "previous\n",
     {"LOCATOR rect -> 10 10 100 100", "MENU \"Viewports\"", "END 0"},
     false},
};

}  // namespace

// World map, setup, redraw, picture, action, picture, in one run.
TEST_P(MapChoice, DoesWhatItSays) {
  const Leaf& c = GetParam();
  std::string script =
      kWorld + c.setup + kRedraw + "snapshot \"before.png\"\n" + c.action + "snapshot \"after.png\"\n";
  // Rows that expect a message want status 0 as well, because a refused choice leaves the batch
  // running.
  ASSERT_EQ(run(script), 0) << transcript;
  EXPECT_TRUE(testsupport::inOrder(transcript, c.shown)) << transcript;
  bool failing = false;
  // Tests only the start of each piece. For {"MESSAGE 1 NO LINES"} it sets the flag, and the check
  // for a run without messages is skipped.
  for (const std::string& s : c.shown) failing = failing || s.rfind("MESSAGE", 0) == 0;
  if (!failing) EXPECT_FALSE(has("MESSAGE")) << transcript;
  // For a palette choice made in the action, the first and the last drag of a box must be the same
  // one, so the box was asked for once. If there were none, both searches would agree too; the
  // order check above rules that out.
  if (c.setup.find("Palette") == std::string::npos && c.action.find("Palette") != std::string::npos)
    EXPECT_EQ(transcript.find("LOCATOR rect"), transcript.rfind("LOCATOR rect")) << transcript;
  QImage before = png("before.png"), after = png("after.png");
  // Also holds for rows that do not compare the pictures, so both snapshots must have been
  // written.
  ASSERT_FALSE(before.isNull() || after.isNull());
  if (c.changes) EXPECT_NE(after, before);
}

INSTANTIATE_TEST_SUITE_P(Leaves, MapChoice, ::testing::ValuesIn(kLeaves),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// A map of the world's zones and of the sites or lines of a second file,
// classified; a second region over Africa gets zones, then sites or lines.
std::string zonesAnd(const std::string& kind, const std::string& mode, const std::string& file,
                     const std::string& attributes, const std::string& attribute) {
  // The same words name the item in the Items popup and in the Layout popup, so one string serves
  // both. A KIND other than "sites" is taken as lines.
  const std::string second =
      kind == "sites" ? "Sites of the second geographic file" : "Lines of the second geographic file";
  // Where two answers follow one pick, the first is for the zones and the second for the sites or
  // lines: attribute 3 of the world and ATTRIBUTE of the second file. The first region has both
  // kinds before the window moves to Africa. The second region gets its zones, the without picture
  // is taken, and only then are its sites or lines added, so the pictures differ by that one
  // layer.
  return "menu \"Map\" \"New map\"\npick \"Zones and " + kind + "\"\npick \"" + mode + "\"\n" +
         "menu \"Map\" \"Geographic file\"\nreply \"*WORLD\"\n" + "menu \"Map\" \"Geographic file of the " +
         kind + "\"\nreply \"" + file + "\"\n" + "menu \"Map\" \"Items\"\npick \"All zones\"\n" +
         "menu \"Map\" \"Items\"\npick \"" + second + "\"\n" +
         "menu \"Attributes\" \"Choose attributes\"\npick \"Attribute file\"\nreply \"*WORLD\"\nreply \"" +
         attributes + "\"\n" +
         "menu \"Attributes\" \"Choose attributes\"\npick \"By number\"\nreply \"3\"\nreply \"" + attribute +
         "\"\n" + layout("One region of zones") + layout(second) + kAfrica +
         layout("Another region of zones") + kRedraw + "snapshot \"without.png\"\n" + layout(second) +
         kRedraw + "snapshot \"with.png\"\n";
}

// Unlike Removal, the script already contains the first two snapshots, and only the removal and
// the last snapshot are added by the test.
struct Quantisation {
  const char* name;
  std::string script;  // ends with the two pictures
  // Must be written exactly as in the popup, because the test also derives from it the word
  // expected in the questions.
  std::string kind;    // the Remove a layer item
  friend void PrintTo(const Quantisation& q, std::ostream* os) { *os << q.name; }
};

class RemovingAQuantisation : public LayoutWalk, public ::testing::WithParamInterface<Quantisation> {};

// The sites row classifies points by the world's own attribute file, number 2, while the lines row
// uses the attribute file that belongs to the lines, number 1.
const Quantisation kQuantisations[] = {
    {"SitesOfTheSecondRegion", zonesAnd("sites", "Symbols sized by class", "*WORLDPT", "*WORLD", "2"),
     "Sites"},
    {"LinesOfTheSecondRegion", zonesAnd("lines", "Lines in class colours", "*WORLDLIN", "*WORLDLIN", "1"),
     "Lines"},
};

}  // namespace

// The only quantisation of a kind cannot be removed, so each kind here has
// two regions: the second region's is removed.
TEST_P(RemovingAQuantisation, RedrawsTheMapWithoutIt) {
  const Quantisation& c = GetParam();
  // Refuses the first region's layer and accepts the second's. The snapshot follows with no redraw
  // of its own, so it depends on the one the removal makes.
  ASSERT_EQ(run(c.script + removal(c.kind, "no\nyes\n") + "snapshot \"after.png\"\n"), 0) << transcript;
  // The questions name the kind in capitals. A KIND other than "Sites" falls to LINES, so a third
  // kind would need its own word here.
  std::string upper = c.kind == "Sites" ? "SITES" : "LINES";
  // Question and answer are separate pieces because only their order is checked; text between them
  // does not matter.
  EXPECT_TRUE(testsupport::inOrder(transcript, {"ASK \" " + upper + " IN REGION NO 1", "-> no",
                                                "ASK \" " + upper + " IN REGION NO 2", "-> yes"}))
      << transcript;
  // Checks the same three pictures as for the overlays, so the script has to use the names
  // without.png, with.png and after.png.
  expectRemoved();
}

INSTANTIATE_TEST_SUITE_P(Layers, RemovingAQuantisation, ::testing::ValuesIn(kQuantisations),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs a script from the source tree as it stands, so a change to that example can fail here.
TEST_F(LayoutWalk, LayersExampleDrawsAndTakesOutItsMarkers) {
  std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/examples/world-layers.tbs");
  // Stream buffer iterators copy the text with its blanks and line ends, which the script's line
  // structure needs; {} is the end iterator. A file that cannot be opened gives an empty script,
  // and the missing pictures then fail the null check.
  std::string script((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(run(script), 0) << transcript;
  EXPECT_FALSE(has("MESSAGE")) << transcript;
  // The example itself chooses these file names, so they must be kept in step with it.
  QImage markers = png("world-layers-markers.png"), after = png("world-layers.png");
  ASSERT_FALSE(markers.isNull() || after.isNull());
  // One picture is taken with the markers and one after they are taken out; equal pictures would
  // mean that they were never drawn or never removed.
  EXPECT_NE(markers, after);
}
