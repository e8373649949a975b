// The whole program under the test driver, on menu trees written for the
// test and on the shipped tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../support/scratch.h"
#include "executive/commands.h"
#include "executive/menusrc.h"

namespace fs = std::filesystem;

namespace {

// A small tree for the tests of walking. Dialogue leads through two more popups to a leaf; Broken
// fails by its parameter and Unknown by its task name; Options leads to Pass, which goes on to
// Target once Set has run. Labels may be used before their node is defined, and several items may
// share a node, as leaf does.
const char* kTree = R"(
node root 1 1 "TARVO"
  task NEWMAP 1000
  task RUNGKS 1
  task RUNGKS 11
  item "File" -> file
  item "Map" -> map if 1=1
  help "The menu bar"
end
node file 2 0 "FILE"
  item "New map" -> newmap
  item "Dialogue" -> dlg
  item "Options" -> opts
  item "Quit" -> quit
end
node newmap 3 0 "NEW MAP"
  task NEWMAP 2
end
node map 4 0 "MAP"
  item "Viewports" -> view
end
node view 5 0 "VIEW"
  task VIEW 11
end
node dlg 6 0 "DIALOGUE"
  title "Dialogue"
  item "Step one" -> one
  item "Broken" -> broken
  item "Unknown" -> unknown
  option E ""
  help "Steps of a dialogue"
end
node one 7 0 "ONE"
  item "Deeper" -> deeper
end
node deeper 8 0 "DEEPER"
  item "Leaf" -> leaf
end
node leaf 9 0 "LEAF"
  task VIEW 11
end
node broken 10 0 "BROKEN"
  task NEWMAP 7
end
node unknown 11 0 "UNKNOWN"
  task FROBNZ 1
end
node opts 12 0 "OPTIONS"
  title "Options"
  item "Go on" -> pass
  option E ""
end
node pass 13 0 "PASS"
  title "Pass"
  item "Set" -> set
  go target if 92=17
end
node set 14 0 "SET"
  task NEWMAP 517
end
node target 15 0 "TARGET"
  title "Target"
  item "Leaf" -> leaf
end
node quit 16 0 "QUIT"
  task ENDMAP 0
end
)";

// Runs the program in a scratch directory and keeps what it wrote. A test usually calls tree, then
// run, and then inspects transcript and output; each test has a fresh directory, so no menu file
// or saved map passes from one to the next.
class Batch : public ::testing::Test {
 protected:
  // Compiles the tree into the TARVO.MEN of the working directory, so it has to be called before
  // run. A mistake in the source text fails here with the compiler's message.
  void tree(const std::string& src) {
    std::string error;
    ASSERT_TRUE(menu::compile(src, (dir / "TARVO.MEN").string(), error)) << error;
  }
  // Runs SCRIPT; the transcript lands in `transcript`, the exit status is returned.
  int run(const std::string& script) {
    int rc = testsupport::runBatch(dir, script, transcript);
    // Read after the run has ended. If the program made no TARVO.OUT, output becomes empty and
    // keeps nothing from an earlier run.
    std::ifstream o(dir / "TARVO.OUT");
    output.assign(std::istreambuf_iterator<char>(o), {});
    return rc;
  }
  // True when the lines appear in the transcript in this order.
  bool inOrder(const std::vector<std::string>& lines) { return testsupport::inOrder(transcript, lines); }
  // The titles of the popups shown, in order.
  std::vector<std::string> menus() const {
    std::vector<std::string> out;
    // The leading newline keeps the match to lines that start with MENU. The search text is seven
    // characters long, so at += 7 lands on the first letter of the title, which runs up to the
    // next quote.
    for (size_t at = 0; (at = transcript.find("\nMENU \"", at)) != std::string::npos;) {
      at += 7;
      out.push_back(transcript.substr(at, transcript.find('"', at) - at));
    }
    return out;
  }
  // Declared before dir, which is initialised from its path.
  testsupport::ScratchDir scratch{"tarvo-batch"};
  const fs::path dir = scratch.path;
  std::string transcript, output;
};

// A leaf goes back to the node its item names (returnto), or else to the
// popup it was picked from: its own go entries are not read on the way
// down. A popup at the top of a pull-down leaves for the bar by its go.
const char* kLeaves = R"(
node root 1 1 "TARVO"
  task NEWMAP 1000
  task RUNGKS 1
  task RUNGKS 11
  item "Walk" -> walk
end
node walk 2 0 "WALK"
  item "Start" -> start
  help "The Walk pull-down"
end
node start 3 0 "START"
  title "Start"
  item "Kinds" -> kinds
  go walk
end
node kinds 4 0 "KINDS"
  title "Kinds"
  item "Stay" -> stay
  item "Broken" -> broken returnto start
  item "Zones" -> zones returnto start
end
node stay 5 0 "STAY"
  task NEWMAP 3
  go start
end
node broken 6 0 "BROKEN"
  task NEWMAP 7
end
node zones 7 0 "ZONES"
  task NEWMAP 2
end
)";

// Follows the three kinds of leaf. Stay has a go entry of its own, which is not used, and comes
// back to Kinds. Broken names Start in its item but its task fails, so it comes back to Kinds as
// well. Zones succeeds and goes to Start.
TEST_F(Batch, LeafGoesWhereItsItemSends) {
  tree(kLeaves);
  EXPECT_EQ(run("menu \"Walk\" \"Start\"\npick \"Kinds\"\npick \"Stay\"\npick \"Broken\"\npick \"Zones\"\n"
                "previous\nenter 101\n"),
            0)
      << transcript;
  // Stay and Broken come back to Kinds, Zones goes on to Start, whose
  // Previous leaves no popup on screen.
  EXPECT_EQ(menus(), (std::vector<std::string>{"Start", "Kinds", "Kinds", "Kinds", "Start"})) << transcript;
  // PARAM NEWMAP between two showings of Kinds is the failure of Broken. The help at the end is
  // that of the pull-down, which shows that no popup was up when 101 was entered.
  EXPECT_TRUE(inOrder({"MENU \"Kinds\"", "TITLE PARAMETERS FOR NEW MAP", "MENU \"Kinds\"", "MESSAGE 1 PARAM NEWMAP",
                       "MENU \"Kinds\"", "TITLE PARAMETERS FOR NEW MAP", "MENU \"Start\"", "TITLE PREVIOUS MENU",
                       "LIST", "  The Walk pull-down", "END 0"}))
      << transcript;
}

// The shipped tree as compiled: a task for every command of the table, and
// a way out of every popup that a pull-down opens (such a popup is its own
// previous node).
TEST(ShippedTree, EveryCommandAndAWayOutOfEachPopup) {
  // Filled from the dump: a line beginning with "node " starts an entry, named by the word after
  // it, and the lines that follow are added to that entry. Lines before the first node are left
  // out.
  std::map<std::string, std::string> nodes;  // label -> the node's lines
  std::istringstream in(menu::dump((fs::path(TARVO_SYSDIR_BUILD) / "TARVO.MEN").string()));
  std::string line, label;
  while (std::getline(in, line))
    if (line.rfind("node ", 0) == 0) label = line.substr(5, line.find(' ', 5) - 5);
    else if (!label.empty()) nodes[label] += line + "\n";
  // Gives the labels that a node's items lead to, in the order of the items.
  auto targets = [&](const std::string& n) {
    std::vector<std::string> out;
    std::istringstream lines(nodes[n]);
    std::string l;
    while (std::getline(lines, l))
      if (l.rfind("  item ", 0) == 0) {
        // Takes the word after the arrow: "-> zones returnto start" gives zones. When the label
        // ends the line, the find for a blank returns npos and substr takes the rest.
        size_t at = l.find("-> ") + 3;
        out.push_back(l.substr(at, l.find(' ', at) - at));
      }
    return out;
  };
  std::string all, noWayOut;
  for (const auto& node : nodes) all += node.second;
  // Starts at node w1, whose items are the pull-downs, and looks at the nodes their items open.
  // Popups further down are not checked.
  for (const std::string& pull : targets("w1"))
    for (const std::string& popup : targets(pull)) {
      const std::string& text = nodes[popup];
      // Nodes without items are leaves and need no way out. A popup is reported when it has
      // neither a go entry nor option E.
      if (text.find("  item ") != std::string::npos && text.find("  go ") == std::string::npos &&
          text.find("  option E") == std::string::npos)
        noWayOut += " " + popup;
    }
  std::string unreachable;
  // The blank after the code stops a short code from matching the start of a longer one.
  for (const Command& c : commandTable())
    if (all.find(std::string("  task ") + c.code + " ") == std::string::npos) unreachable += std::string(" ") + c.code;
  // Offenders are gathered into one string, so a failure names them together and not just the
  // first.
  EXPECT_EQ(noWayOut, "") << "popups whose Previous shows them again";
  EXPECT_EQ(unreachable, "") << "commands no menu node runs";
}

// The shipped tree as a user walks it: every pull-down item, each popup and
// its items, Previous back to the bar, and quitting. Every command of the
// table must be reached on the way. The working directory has no menu file
// of its own, and the walk writes no file of the system directory.
TEST_F(Batch, ShippedTreeReachesEveryCommand) {
  // Taken before the run and compared with a second snapshot after it, to show that the walk
  // writes in the working directory alone.
  const auto shipped = testsupport::snapshot(TARVO_SYSDIR_BUILD);
  const fs::path src = fs::path(TARVO_SOURCE_DIR) / "system";
  // Inputs are copied under the short names that the replies in the script give, such as WGEO and
  // WATT.
  fs::copy_file(src / "world_geo.dat", dir / "WGEO.DAT");
  fs::copy_file(src / "world_att.dat", dir / "WATT.DAT");
  fs::copy_file(src / "markers" / "square.dat", dir / "BOX.DAT");
  fs::copy_file(src / "default_cnm.dat", dir / "NAMES.DAT");
  fs::copy_file(src / "default_dev.dat", dir / "SCREEN.DAT");
  // Exists to be deleted by the "Delete a saved map" step; its absence is checked at the end.
  std::ofstream(dir / "OLD.SAV") << "saved\n";
  std::ofstream(dir / "COMMA.DAT") << "\"ZONE\",\"POP\"\n\"A\",1\n\"B\",2\n";
  // The same two zones as COMMA.DAT with one more column between name and value, for the import
  // that skips the second column.
  std::ofstream(dir / "COMMA2.DAT") << "\"ZONE\",\"SKIP\",\"POP\"\n\"A\",9,1\n\"B\",9,2\n";
  std::ofstream(dir / "ATLAS.PRM") << "'HEAD'\n'POP'\n";
  std::ofstream(dir / "ATLAS.DAT") << "'A',1\n'B',2\n";
  std::ofstream(dir / "LAMM.DAT") << "2 1\nPOP\nA 1\nB 2\n";
  std::ofstream(dir / "NOTES.DAT") << "NOTES\n$A\nline one\n$B\n";
  std::ofstream(dir / "NAMELIST.DAT") << "NAMES\nB\nA\n";
  // One area, NORTH, of two zones; A has the weight 0.5 and B has none written.
  std::ofstream(dir / "AREAS.DAT") << "AREAS\n         1\nNORTH              2\nA             0.5\nB\n";
  // Fixed columns: the one-letter name and 17 blanks put the value in column 19.
  std::ofstream(dir / "SIMPLE.DAT") << "SIMPLE\nA" + std::string(17, ' ') + "1.POP\nB" + std::string(17, ' ') + "2.POP\n";
  // Two squares for the overlays, off the world's grid lines.
  std::ofstream(dir / "SQ.DAT") << "SQUARES\nMAP\n\n\nSEGMENTS\n         2\n"
                                   "         1S1        OUTSIDE            5         0\n"
                                   "   0.005     0.005    40.005     0.005    40.005    40.005     0.005    40.005\n"
                                   "   0.005     0.005\n"
                                   "         2S2        OUTSIDE            5         0\n"
                                   "  20.005    20.005    60.005    20.005    60.005    60.005    20.005    60.005\n"
                                   "  20.005    20.005\n"
                                   "ZONES\n         2\nS1                 1         0\n         1\n"
                                   "S2                 1         0\n         2\n"
                                   "POLYGONS\n         2\n         1S1                 1         0\n"
                                   "   0.005    40.005     0.005    40.005\n         1\n"
                                   "         2S2                 1         0\n"
                                   "  20.005    60.005    20.005    60.005\n         2\n";
  for (const char* f : {"PY1A0.DAT", "STF.PRM"}) fs::copy_file(fs::path(TARVO_SOURCE_DIR) / "tests/exchange/stf1a" / f, dir / f);

  // One run for the whole walk, so the order of the steps matters. The first imports make the MINE
  // files that most later steps name, SQ has to be imported before the overlays use it, and COMMA1
  // to SHEET are made on the way. Replies must follow the order in which the program asks; a
  // dialogue that gains or loses a question needs its replies changed here.
  std::string script =
      // The executive trace names every task run.
      "menu \"Settings\" \"Debugging\"\nyes\nno\nno\nreply \"0\"\n"
      "menu \"File\" \"List geographic files\"\n"
      "menu \"File\" \"List attribute files\"\n"
      "menu \"Import\" \"Geographic data (standard text)\"\nreply \"WGEO\"\nreply \"MINE\"\n"
      "menu \"Import\" \"Attributes (standard text)\"\nreply \"WATT\"\nreply \"MINE\"\n"
      "menu \"Processing\" \"Build zones into a text file\"\nreply \"MINE\"\nreply \"ZONES\"\n"
      "reply \"WORLD ZONES\"\nreply \"100\"\nreply \"0\"\n"
      "menu \"Import\" \"Marker symbol (text)\"\nreply \"BOX\"\nreply \"BOX\"\n"
      "menu \"Import\" \"Colour names (text)\"\nreply \"NAMES\"\nreply \"NAMES\"\n"
      "menu \"Import\" \"Other attribute texts\"\npick \"Comma-delimited attributes\"\n"
      "reply \"COMMA\"\nreply \"COMMA1\"\nreply \"T\"\n"
      "menu \"Import\" \"Other attribute texts\"\npick \"Comma-delimited, second column skipped\"\n"
      "reply \"COMMA2\"\nreply \"COMMA2\"\nreply \"T\"\n"
      "menu \"Import\" \"Other attribute texts\"\npick \"ATLAS attributes\"\n"
      "reply \"ATLAS\"\nreply \"ATLAS\"\nreply \"ATLAS\"\nreply \"T\"\n"
      "menu \"Import\" \"Other attribute texts\"\npick \"LAMM attributes\"\nreply \"LAMM\"\nreply \"LAMM\"\nreply \"T\"\n"
      "menu \"Import\" \"Other attribute texts\"\npick \"Text attributes (notes)\"\nreply \"NOTES\"\nreply \"NOTES\"\n"
      "menu \"Import\" \"Names (text)\"\nreply \"NAMELIST\"\nreply \"NAMELIST\"\n"
      "menu \"Import\" \"Areas (text)\"\npick \"Text to areas file\"\nreply \"AREAS\"\nreply \"AREAS\"\n"
      "menu \"Import\" \"Areas (text)\"\npick \"Areas file to text\"\nreply \"AREAS\"\nreply \"AREAS2\"\n"
      "menu \"Import\" \"Geographic data (standard text)\"\nreply \"SQ\"\nreply \"SQ\"\n"
      "menu \"Processing\" \"Points in polygons\"\nreply \"MINE\"\nreply \"SQ\"\nreply \"OVP\"\nreply \"1\"\nno\n"
      "reply \"POINTS\"\n"
      "menu \"Processing\" \"Segments in polygons\"\nreply \"MINE\"\nreply \"SQ\"\nreply \"OVS\"\nreply \"1\"\nno\n"
      "reply \"SEGMENTS\"\n"
      "menu \"Processing\" \"Polygon intersection\"\nreply \"SQ\"\nreply \"MINE\"\nreply \"OVI\"\nreply \"1\"\nno\n"
      "reply \"INTERSECTION\"\n"
      "menu \"File\" \"Interrogate a geographic file\"\nreply \"MINE\"\n"
      "menu \"File\" \"Interrogate an attribute file\"\nreply \"MINE\"\n"
      "menu \"Attributes\" \"Form composite attributes\"\nreply \"MINE\"\nreply \"COMP\"\n"
      "reply \"#1*2\"\nreply \"TWICE THE FIRST\"\nreply \"U\"\nreply \"E\"\nreply \"COMPOSITE\"\n"
      "menu \"Import\" \"Worksheet (WK1)\"\npick \"Export attributes, units row\"\nreply \"MINE\"\nreply \"MINE\"\nmenu \"Import\" \"Worksheet (WK1)\"\npick \"Attributes, units row\"\nreply \"MINE\"\nreply \"SHEET\"\nreply \"T\"\nmenu \"Import\" \"Census STF1A\"\npick \"Census tracts\"\nreply \"PY1A0\"\nreply \"STF\"\nreply \"CENSUS\"\nreply \"37\"\nreply \"0\"\nreply \"T\"\n"
      "menu \"File\" \"Interrogate a geographic file\"\nreply \"*WORLD\"\n"
      "menu \"File\" \"Interrogate an attribute file\"\nreply \"*WORLD\"\n"
      "menu \"File\" \"Delete a saved map\"\nreply \"OLD\"\nyes\n"
      "menu \"Settings\" \"Trace level\"\nreply \"1\"\n"
      "menu \"Settings\" \"Help level\"\nreply \"0\"\n"
      "menu \"Settings\" \"Bell\"\nno\n"
      "menu \"Settings\" \"Map regeneration\"\nno\n"
      "menu \"Settings\" \"Screen device\"\nreply \"*DEFAULT\"\n"
      "menu \"Settings\" \"Make a device file\"\nreply \"SCREEN\"\nreply \"MINE\"\n"
      // The system directory holds no hand-over file: the command fails.
      "menu \"Settings\" \"Device chosen in Kimbarol\"\n"
      "menu \"Settings\" \"Tutorial\"\n"
      "menu \"Settings\" \"Palette\"\npick \"New palette\"\npick \"Pick from colour sets\"\nyes\npoint 258 465\n"
      "no\nreply \"0\"\npick \"Write the palette\"\nreply \"MINE\"\nreply \"ONE\"\n"
      "pick \"Show a palette file\"\nreply \"MINE\"\nprevious\n"
      "menu \"File\" \"Save screen raster\"\nreply \"MINE\"\n"
      "menu \"Settings\" \"Device chart\"\n"
      "menu \"Map\" \"New map\"\nprevious\n"
      // Projection and new geographic files, on the imported world.
      "menu \"Processing\" \"Projection\"\npick \"Projection\"\npick \"Mercator\"\n"
      "reply \"0\"\nreply \"0\"\nreply \"0\"\nreply \"0\"\n"
      "pick \"From latitude-longitude\"\nreply \"MINE\"\nreply \"MERC\"\nreply \"MERCATOR\"\nprevious\n"
      "menu \"Processing\" \"New geographic file\"\npick \"Generalise\"\nreply \"MINE\"\nreply \"SIMPLE\"\n"
      "reply \"512\"\nreply \"SIMPLE\"\n";
  // Maps of lines or sites of one attribute ask how they are drawn.
  for (const char* kind : {"Boundaries only", "Zones, one attribute", "Zones, two attributes",
                           "Lines, one attribute\"\npick \"Lines in class colours", "Lines, two attributes",
                           "Sites, one attribute\"\npick \"Symbols in one colour", "Sites, two attributes",
                           "Zones and lines\"\npick \"Class number as line type", "Graph of zones, one attribute",
                           "Graph of zones, two attributes", "Zones and sites\"\npick \"Contours only"})
    script += std::string("menu \"Map\" \"New map\"\npick \"") + kind + "\"\n";
  // The popup stays up after a choice, so the picks below need no new menu line; a single
  // "previous" leaves it when the boxes are done.
  script += "menu \"Map\" \"Viewports\"\npick \"Default layout\"\n";
  for (const char* box : {"Map", "Zone legend", "Sites legend", "Symbol and line kinds", "GIS legend", "Descriptions",
                          "Diagrams", "Palette"})
    script += std::string("pick \"") + box + "\"\ndrag 400 100 600 400\n";
  script += "previous\nmenu \"Map\" \"Clear\"\n";
  // Nine parts, one more than the boxes above, since the whole display can be cleared too.
  for (const char* part : {"Map", "Zone legend", "Sites legend", "Symbol and line kinds", "GIS legend", "Descriptions",
                           "Diagrams", "Palette", "Whole display"})
    script += std::string("pick \"") + part + "\"\n";
  // Leaves the Clear popup, which like Viewports comes back after each choice.
  script += "previous\n";
  // The map display: file, items, layout with an overlay, window, digitising, drawing.
  script += "menu \"Map\" \"Geographic file\"\nreply \"MINE\"\n"
            "menu \"Map\" \"Items\"\npick \"All zones\"\n"
            "menu \"Map\" \"Layout\"\npick \"One region of zones\"\n"
            "menu \"Map\" \"Layout\"\npick \"Line overlay\"\nreply \"2\"\nreply \"1\"\nreply \"9\"\nreply \"COAST\"\n"
            "menu \"Map\" \"Window\"\npick \"Whole file\"\n"
            "menu \"Map\" \"Digitise\"\npick \"Polygon\"\n"
            "point 100 100\npoint 200 100\npoint 200 200\npoint 100 200\npoint 101 101\n"
            "menu \"Map\" \"Draw map\"\n";
  // A map of two zone attributes: every choice, the methods, the legends.
  script += "menu \"Map\" \"New map\"\npick \"Zones, two attributes\"\n"
            "menu \"Map\" \"Geographic file\"\nreply \"MINE\"\n"
            "menu \"Map\" \"Items\"\npick \"All zones\"\n"
            "menu \"Attributes\" \"Choose attributes\"\npick \"Attribute file\"\nreply \"MINE\"\nreply \"MINE\"\n"
            "menu \"Attributes\" \"Choose attributes\"\npick \"Next attribute\"\n"
            "menu \"Attributes\" \"Choose attributes\"\npick \"By number\"\nreply \"2\"\nreply \"3\"\n"
            "menu \"Attributes\" \"Choose attributes\"\npick \"By part of the description\"\n"
            "reply \"LIFE\"\nreply \"GDP\"\n"
            "menu \"Attributes\" \"Choose attributes\"\npick \"From a list\"\nselect 2\nselect 4\n";
  // Each entry begins inside the quotes opened by pick and stops before the last quote, which the
  // loop adds. So one string can hold a pick and its replies: Equal numbers of items"\nreply "4
  // becomes the pick followed by reply "4". Typed limits take one reply fewer than the classes: 4
  // classes, then 1000000, 20000000 and 100000000.
  for (const char* method :
       {"Equal numbers of items\"\nreply \"4", "Class limits typed\"\nreply \"4\"\nreply \"1000000\"\n"
        "reply \"20000000\"\nreply \"100000000", "Value as class number\"\nreply \"4",
        "Mean and standard deviation\"\nreply \"0.1\"\nreply \"0\"\nreply \"0", "Nested means\"\nreply \"4",
        "Natural breaks\"\nreply \"4\"\nreply \"1", "Numbers of items typed\"\nreply \"3\"\nreply \"1\"\n"
        "reply \"10\"\nreply \"0", "Percentages of the items\"\nreply \"3\"\nreply \"1\"\nreply \"50\"\nreply \"0",
        "Percentages of the range\"\nreply \"3\"\nreply \"1\"\nreply \"10\"\nreply \"0", "Rounded intervals\"\nreply \"3",
        "Equal intervals\"\nreply \"3"})
    script += std::string("menu \"Attributes\" \"Classification method\"\npick \"") + method + "\"\n";
  // The secondary attribute has a method of its own, which is why this map was started with two
  // attributes.
  script += "menu \"Attributes\" \"Secondary classification method\"\npick \"Nested means\"\nreply \"2\"\n"
            "menu \"Attributes\" \"Extremes of the classes\"\npick \"Rounded\"\n"
            "menu \"Attributes\" \"Zone legend settings\"\npick \"Low and high only\"\n"
            "menu \"Attributes\" \"Zone legend settings\"\npick \"Usual legend (title off)\"\n"
            "menu \"Attributes\" \"Zone legend settings\"\npick \"Range format\"\nreply \"8\"\nreply \"0\"\nreply \"0\"\n"
            "menu \"Attributes\" \"Zone legend settings\"\npick \"Title\"\nreply \"WORLD\"\nreply \"\"\n"
            "menu \"Attributes\" \"Zone legend settings\"\npick \"Annotate a class\"\nreply \"S\"\nreply \"1\"\nreply \"BIG\"\n"
            "reply \"ONE\"\n"
            "menu \"Attributes\" \"Zone legend settings\"\n"
            "pick \"Class ranges (in place of LOW-HIGH or annotations)\"\nyes\nyes\n"
            "menu \"Map\" \"Zone legend and descriptions\"\n"
            "menu \"Map\" \"GIS legend\"\n"
            "menu \"Attributes\" \"Derive the primary attribute\"\nreply \"#3*2\"\nreply \"TWICE THE THIRD\"\n"
            "reply \"TWO\"\n"
            "menu \"Attributes\" \"Derive the secondary attribute\"\nreply \"#4/2\"\nreply \"HALF THE FOURTH\"\n"
            "reply \"HALF\"\n";
  // The lines and sites legends, class colours, reports and the query list.
  script += "menu \"Map\" \"Lines and sites legends\"\npick \"Usual legend (title off)\"\n"
            "pick \"Annotate a class\"\nreply \"1\"\nreply \"BIG\"\nreply \"ONE\"\n"
            "pick \"Draw the symbol kinds legend\"\npick \"No kinds legend\"\nprevious\n"
            "menu \"Map\" \"Change colours\"\npick \"Type colour components\"\n"
            "pick \"A pair of classes\"\nreply \"1\"\nreply \"1\"\nreply \"0.5\"\nreply \"0.5\"\nreply \"0.5\"\n"
            "pick \"Invert the class colours\"\nprevious\n"
            "menu \"Attributes\" \"Map report and query\"\npick \"Report to the output file\"\n"
            "pick \"Query list to QUERY.OUT\"\nprevious\n"
            "menu \"Attributes\" \"Item lists and names files\"\npick \"Add named query items\"\n"
            "reply \"AUS\"\nreply \"\"\npick \"Leave out named items\"\nreply \"E\"\n"
            "pick \"Names text of the query items\"\nreply \"QNAMES\"\nreply \"QUERY NAMES\"\n"
            "pick \"Attribute template of the query items\"\nreply \"QTEMPL\"\nreply \"2\"\nreply \"TEMPLATE\"\n"
            "pick \"Names file of the query items\"\nreply \"QNAMES\"\nreply \"QUERY NAMES\"\nprevious\n";
  // Statistics of the two attributes; saved maps, printing and redrawing.
  script += "menu \"Attributes\" \"Diagrams\"\npick \"Scatter of the two attributes\"\npick \"Draw the diagrams\"\n"
            "pick \"Class limits picked on the diagram\"\nreply \"3\"\npoint 560 150\npoint 600 150\nprevious\n"
            "menu \"Map\" \"Grids\"\npick \"Round the window\"\nprevious\n";
  // The map is saved as WALK and then restored under that name, so these two steps must stay in
  // this order.
  script += "menu \"Attributes\" \"Statistics\"\n"
            "menu \"File\" \"Save the map\"\nreply \"WALK\"\nreply \"A WALK\"\n"
            "menu \"File\" \"Restore a saved map\"\nreply \"WALK\"\n"
            "menu \"File\" \"Printer set-up\"\n"
            "menu \"File\" \"Print the map\"\nprint \"walk.pdf\"\n"
            "menu \"Map\" \"Redraw the map\"\n";
  script += "menu \"Sites\" \"Location-allocation\"\nreply \"2\"\n";  // demand at the zones' points
  // Site analysis: territories, catchments, amalgamation, simple attributes.
  script += "menu \"Sites\" \"Territories\"\npick \"Start, with the attribute to sum\"\nreply \"MINE\"\nreply \"2\"\n"
            "pick \"New territory of zones named\"\nreply \"FR\"\nreply \"DE\"\nreply \"\"\nreply \"WEST\"\n"
            "pick \"New territory of zones named\"\nreply \"CN\"\nreply \"\"\nreply \"EAST\"\n"
            "pick \"New territory of zones named\"\nreply \"BR\"\nreply \"\"\nreply \"SOUTH\"\n"
            "pick \"Sum the attribute\"\npick \"Draw the territories\"\nprevious\n"
            "menu \"Sites\" \"Catchments\"\npick \"New working set\"\n"
            "pick \"Add a site by coordinates\"\nreply \"P\"\nreply \"2.35\"\nreply \"48.86\"\nreply \"250\"\nreply \"1\"\n"
            "pick \"Add a site by coordinates\"\nreply \"M\"\nreply \"-3.7\"\nreply \"40.42\"\nreply \"250\"\nreply \"1\"\n"
            "pick \"Save the working set\"\nreply \"WALKC\"\nreply \"T\"\n"
            "pick \"Intersect with zones\"\nreply \"WALKC\"\npick \"List a catchment file\"\nreply \"WALKC\"\n"
            "pick \"New working set\"\npick \"Load a catchment file\"\nreply \"WALKC\"\n"
            "pick \"Write the sites' zones as areas\"\nreply \"WALKA\"\nreply \"T\"\nprevious\n"
            "menu \"Sites\" \"Amalgamate attributes into areas\"\nreply \"MINE\"\nreply \"WALKA\"\nreply \"T\"\n"
            "reply \"WALKP\"\n"
            "menu \"Import\" \"Simple attributes (text)\"\nreply \"SIMPLE\"\nreply \"SIMPLE\"\n";
  // Quitting through the menu comes last; steps added after it would not be run.
  script += "menu \"Settings\" \"Debugging\"\nyes\nno\nno\nreply \"0\"\n"
            "menu \"File\" \"Quit Tarvo\"\n";
  int rc = testsupport::runBatch(dir, script, transcript, false);
  // runBatch is called directly here and not through run, so output has to be filled from
  // TARVO.OUT by hand.
  output.assign(std::istreambuf_iterator<char>(std::ifstream(dir / "TARVO.OUT").rdbuf()), {});
  ASSERT_EQ(rc, 0) << transcript;
  // The menu file of the system directory is used in place, and no copy of it may turn up in the
  // working directory.
  EXPECT_FALSE(fs::exists(dir / "TARVO.MEN"));
  {
    // Compared in both directions: the first loop finds new and changed files, the second finds
    // files that have gone and marks them with a minus sign.
    auto now = testsupport::snapshot(TARVO_SYSDIR_BUILD);
    std::string written;
    for (const auto& [name, entry] : now) {
      auto was = shipped.find(name);
      if (was == shipped.end() || !(was->second == entry)) written += " " + name;
    }
    for (const auto& [name, entry] : shipped)
      if (!now.count(name)) written += " -" + name;
    EXPECT_EQ(written, "") << "files of the system directory written";
  }

  std::string missed;
  for (const Command& c : commandTable()) {
    std::string code = c.code;
    // The trace writes codes in six characters, so shorter ones are padded: VIEW is searched for
    // as VIEW and two blanks, followed by " PARAM=".
    code.resize(6, ' ');
    if (output.find(" ***TASK= " + code + " PARAM=") == std::string::npos) missed += std::string(" ") + c.code;
  }
  EXPECT_EQ(missed, "") << "commands the walk did not reach";
  // These two texts report a node with a task the program lacks and a walk that never arrives at a
  // menu; the shipped tree must cause neither.
  EXPECT_EQ(output.find("TASK NOT KNOWN"), std::string::npos) << output;
  EXPECT_EQ(output.find("LOOP WITHOUT A MENU"), std::string::npos) << output;
  // The failures are the missing hand-over file and the palette display,
  // which this system's devices cannot show.
  // The polygon overlay always warns first.
  for (size_t at; (at = transcript.find("\nMESSAGE 1 WARNING - Sorvek is not fully tested")) != std::string::npos;)
    transcript.erase(at, transcript.find('\n', at + 1) - at);
  // The class limits on the diagram say how many picks they take.
  for (size_t at; (at = transcript.find("\nMESSAGE 1 SELECT  2 INTERVALS FOR  3 CLASSES")) != std::string::npos;)
    transcript.erase(at, transcript.find('\n', at + 1) - at);
  // Collects the message lines that remain once the two expected kinds above are cut out. The list
  // is compared whole and in order, so a new message anywhere in the walk fails the test, as does
  // the loss of an expected one.
  std::vector<std::string> failures;
  for (size_t at = 0; (at = transcript.find("\nMESSAGE ", at)) != std::string::npos; ++at)
    failures.push_back(transcript.substr(at + 1, transcript.find('\n', at + 1) - at - 1));
  // The census walk's parameter file names fields its tables do not hold.
  EXPECT_EQ(failures, (std::vector<std::string>{"MESSAGE 1 WARNING - FIELDS IN NO STF1A FILE: H0020001 P0030001"
                                                " P0990001",
                                                "MESSAGE 1 INVALID \\TARVO\\TARVO.TMP FILE",
                                                "MESSAGE 1 NOT FAST INTERACTIVE MODE"}))
      << transcript;
  // A new map, once started, and "Previous Menu" leave the popups for the
  // bar: the next popup comes only from a pull-down pick.
  for (const char* leaving : {"TITLE PARAMETERS FOR NEW MAP", "TITLE PREVIOUS MENU"})
    for (size_t at = 0; (at = transcript.find(leaving, at)) != std::string::npos; ++at) {
      // If a popup follows, the toolbar title must come before it. When no toolbar title follows,
      // bar is npos, the largest value, and the check fails unless no popup follows either.
      size_t menu = transcript.find("\nMENU ", at), bar = transcript.find("TITLE TOOLBAR MENU", at);
      EXPECT_TRUE(menu == std::string::npos || bar < menu) << transcript.substr(at, 400);
    }
  // Viewports and Clear stay up for the next choice.
  std::vector<std::string> shown = menus();
  // Ten showings: one when the popup is opened, one after the default layout and one after each of
  // the eight boxes.
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "Viewports"), 10);
  // Ten again: the opening and one after each of the nine parts.
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "Clear"), 10);
  EXPECT_TRUE(inOrder({"TITLE TUTORIAL", "TARVO TUTORIAL - PAGE 1", "TITLE TUTORIAL", "TARVO TUTORIAL - PAGE 2"}));
  EXPECT_FALSE(fs::exists(dir / "OLD.SAV"));
  // Made by the two standard text imports and by "Make a device file", each of which was answered
  // with MINE.
  EXPECT_TRUE(fs::exists(dir / "MINE.GEO") && fs::exists(dir / "MINE.ATT") && fs::exists(dir / "MINE.DEV"));
  // The results of the three overlays: points, segments and polygon intersection.
  EXPECT_TRUE(fs::exists(dir / "OVP.GEO") && fs::exists(dir / "OVS.GEO") && fs::exists(dir / "OVI.GEO"));
}

// The item "Map" of the root has the condition 1=1, which holds only after a new map has been
// started. The script can therefore pick Viewports just because New map came before it.
TEST_F(Batch, MenuBarFollowsTheStatesOfTheMap) {
  tree(kTree);
  EXPECT_EQ(run("menu \"File\" \"New map\"\nmenu \"Map\" \"Viewports\"\n"), 0) << transcript;
  // At start the map has not begun: no "Map" pull-down; after the new map it is there.
  EXPECT_TRUE(inOrder({"PULLDOWN \"File\"", "  ITEM 4 Quit", "TITLE TOOLBAR MENU", "PULLDOWN \"File\"",
                       "PULLDOWN \"Map\"", "  ITEM 5 Viewports", "END 0"}))
      << transcript;
  // Both searches find the first occurrence, so this fails if "Map" is already among the
  // pull-downs listed before the first toolbar title.
  EXPECT_GT(transcript.find("PULLDOWN \"Map\""), transcript.find("TITLE TOOLBAR MENU")) << transcript;
}

// After its task the leaf returns to Deeper, from where two Previous lead to Step one and then to
// Dialogue. Nodes one and deeper have no title line; their popups carry the text of the item that
// was picked.
TEST_F(Batch, WalksDownAndBackUp) {
  tree(kTree);
  EXPECT_EQ(run("menu \"File\" \"Dialogue\"\npick \"Step one\"\npick \"Deeper\"\npick \"Leaf\"\n"
                "previous\nprevious\n"),
            0);
  EXPECT_TRUE(inOrder({"MENU \"Dialogue\"", "  ITEM 1 Step one", "MENU \"Step one\"", "  ITEM 0 Previous Menu......",
                       "  ITEM 1 Deeper", "MENU \"Deeper\"", "TITLE SET VIEWPORT", "MENU \"Deeper\"",
                       "MENU \"Step one\"", "MENU \"Dialogue\"", "END 0"}))
      << transcript;
  // A top node of a pull-down has no "Previous Menu......" entry.
  EXPECT_EQ(transcript.find("MENU \"Dialogue\"\n  ITEM 0"), std::string::npos);
}

// Both failures must bring Dialogue back, so that the next pick still finds its popup. They show
// in different places: the refused parameter as a message in the transcript, the unknown task as a
// line in TARVO.OUT.
TEST_F(Batch, FailingTaskFallsBackAndShowsTheMenu) {
  tree(kTree);
  EXPECT_EQ(run("menu \"File\" \"Dialogue\"\npick \"Broken\"\npick \"Unknown\"\npick \"Step one\"\n"), 0)
      << transcript;
  EXPECT_TRUE(inOrder({"MENU \"Dialogue\"", "MESSAGE 1 PARAM NEWMAP", "MENU \"Dialogue\"", "MENU \"Dialogue\"",
                       "MENU \"Step one\"", "END 0"}))
      << transcript;
  EXPECT_NE(output.find(" TASK NOT KNOWN FROBNZ"), std::string::npos) << output;
}

// Pass has the entry "go target if 92=17". The first Previous finds the condition false and
// returns to Options. Set then runs its task, after which the condition holds and the same
// Previous leads to Target.
TEST_F(Batch, GoEntryIsTakenWhenItsConditionHolds) {
  tree(kTree);
  EXPECT_EQ(run("menu \"File\" \"Options\"\npick \"Go on\"\nprevious\npick \"Go on\"\npick \"Set\"\n"
                "previous\n"),
            0)
      << transcript;
  // The first "previous" finds state word 92 unset and goes back; after "Set" it holds.
  EXPECT_TRUE(inOrder({"MENU \"Options\"", "MENU \"Pass\"", "MENU \"Options\"", "MENU \"Pass\"",
                       "TITLE PARAMETERS FOR NEW MAP", "MENU \"Pass\"", "MENU \"Target\"", "  ITEM 1 Leaf",
                       "END 0"}))
      << transcript;
}

// Entry 101 asks for help on the node being shown. With Dialogue open that is its own text and not
// "The menu bar" of the root.
TEST_F(Batch, HelpShowsTheNodesHelpLines) {
  tree(kTree);
  EXPECT_EQ(run("menu \"File\" \"Dialogue\"\nenter 101\n"), 0);
  EXPECT_TRUE(inOrder({"MENU \"Dialogue\"", "LIST", "  Steps of a dialogue", "END 0"})) << transcript;
}

// The pull-down is used while the popup Step one is still open, so quitting has to work from the
// middle of a dialogue as well as from the bar.
TEST_F(Batch, QuitThroughTheMenuEndsTheRun) {
  tree(kTree);
  EXPECT_EQ(run("menu \"File\" \"Dialogue\"\npick \"Step one\"\nmenu \"File\" \"Quit\"\npick 1\n"), 0);
  EXPECT_TRUE(inOrder({"MENU \"Step one\"", "END 0"})) << transcript;
  EXPECT_EQ(transcript.find("NOPICK"), std::string::npos);  // the run ended before "pick 1"
  // A normal end must not leave this file behind; the other tests that quit check the same.
  EXPECT_FALSE(fs::exists(dir / "SAVE.TMP"));
  EXPECT_NE(output.find("Stop - Program terminated."), std::string::npos);
  // Going down wrote the walk into the menu file.
  EXPECT_NE(menu::dump((dir / "TARVO.MEN").string()).find("# written back: WAPREV"), std::string::npos);
}

// The shipped tree as the program's own menu file in the working directory. With no popup open,
// entry 101 gives the help of the menu bar.
TEST_F(Batch, ShippedTreeQuits) {
  testsupport::ownMenuFile(dir);
  EXPECT_EQ(run("enter 101\nmenu \"File\" \"Quit Tarvo\"\n"), 0) << transcript;
  EXPECT_TRUE(inOrder({"PULLDOWN \"File\"", "LIST", "  The menu bar holds", "END 0"})) << transcript;
  EXPECT_FALSE(fs::exists(dir / "SAVE.TMP"));
}

// Goes through the shipped help item to the text itself: the heading must appear, and the notice
// for a text that is not found must not.
TEST_F(Batch, HelpMenuShowsTheShippedHelpText) {
  testsupport::ownMenuFile(dir);
  EXPECT_EQ(run("menu \"Help\" \"Tarvo Help\"\nmenu \"File\" \"Quit Tarvo\"\n"), 0) << transcript;
  EXPECT_TRUE(inOrder({"HELP \"Tarvo Help\"", "  TARVO SPATIAL DATA DISPLAY & ANALYSIS SYSTEM - HELP", "END 0"}))
      << transcript;
  EXPECT_FALSE(transcript.find("could not be found") != std::string::npos) << transcript;
}

// Without TARVO_SYSDIR the program takes the sysdir beside its binary; a
// binary with none beside it says where it looked and ends.
TEST_F(Batch, SystemDirectoryBesideTheBinary) {
  std::ofstream(dir / "s.txt") << "menu \"File\" \"Quit Tarvo\"\n";
  // Starts the binary through the shell, so that TARVO_SYSDIR can be removed from its environment.
  // The cd makes the relative names of script, transcript and error file fall in the scratch
  // directory.
  auto runWith = [&](const std::string& binary) {
    std::string cmd = "cd '" + dir.string() + "' && env -u TARVO_SYSDIR QT_QPA_PLATFORM=offscreen '" + binary +
                      "' --transcript t.txt s.txt 2>err.txt";
    int rc = std::system(cmd.c_str());
    transcript.assign(std::istreambuf_iterator<char>(std::ifstream(dir / "t.txt").rdbuf()), {});
    // system returns a wait status and not the exit code itself; WEXITSTATUS takes the code out of
    // it, here 0 or 2.
    return WEXITSTATUS(rc);
  };
  EXPECT_EQ(runWith(std::string(TARVO_BINARY_DIR) + "/tarvo-batch"), 0);
  EXPECT_TRUE(inOrder({"PULLDOWN \"File\"", "TITLE Tarvo Spatial Data Display & Analysis System", "END 0"}))
      << transcript;
  // The files are used where they were found; the menu file is not copied into the working
  // directory.
  EXPECT_FALSE(fs::exists(dir / "TARVO.MEN"));

  fs::create_directory(dir / "bin");
  // The binary is copied alone, so its new directory has no sysdir beside it.
  fs::copy_file(fs::path(TARVO_BINARY_DIR) / "tarvo-batch", dir / "bin" / "tarvo-batch");
  // Removes the first run's transcript, so that the second run cannot be judged by it.
  fs::remove(dir / "t.txt");
  EXPECT_EQ(runWith((dir / "bin" / "tarvo-batch").string()), 2);
  std::string err(std::istreambuf_iterator<char>(std::ifstream(dir / "err.txt").rdbuf()), {});
  // The message must give the full path that was tried, so the expected text is built from the
  // copied binary's directory.
  EXPECT_NE(err.find("TARVO_SYSDIR is not set and " + (dir / "bin" / "sysdir").string() + " holds no TARVO.MEN"),
            std::string::npos)
      << err;
  EXPECT_NE(err.find("Name the directory that holds the shipped files in TARVO_SYSDIR"), std::string::npos) << err;
}

// Entry 103 quits directly from the bar, without a pull-down, and must end as cleanly as the Quit
// item: status 0 and no SAVE.TMP.
TEST_F(Batch, QuitEntryEndsTheRun) {
  tree(kTree);
  EXPECT_EQ(run("enter 103\n"), 0);
  EXPECT_TRUE(inOrder({"TITLE QUIT", "END 0"})) << transcript;
  EXPECT_FALSE(fs::exists(dir / "SAVE.TMP"));
}

}  // namespace
