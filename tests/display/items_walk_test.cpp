// The Items popup walked by tarvo-batch: the query list filled by every
// selection, selections combined through it, and a names file read back.
#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../support/scratch.h"
#include "support.h"

namespace {

// Builds batch scripts from small string helpers, runs them in a scratch directory and judges the
// outcome by the transcript and by snapshots. The query list cases put their steps between a
// common start and a common ending that prints the list, and listed() takes the names back out of
// the transcript. The combination cases draw the same items by two routes in one run and compare
// the pictures. The files, transcript and pictures belong to one fixture object, so cases share
// only the constant script strings.
std::string pick(const std::string& menu, const std::string& item) {
  return "menu \"Map\" \"" + menu + "\"\npick \"" + item + "\"\n";
}
// The query list is a popup inside Items, so two picks are needed: the first opens it and the
// second chooses from it. The selection goes to the query list alone, while pick("Items", ...)
// with the same item changes the map's items.
std::string query(const std::string& item) {
  return pick("Items", "Query list") + "pick \"" + item + "\"\n";
}
// The reply of a single blank ends the list of names, so it is added even when NAMES is empty.
// Without it the next script line would meet a question for another name. typed({"A", "C"}) gives
// the replies "A", "C" and " ".
std::string typed(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += "reply \"" + n + "\"\n";
  return s + "reply \" \"\n";
}
// Both x limits are answered before the y limits, so the argument order is left, right, bottom,
// top and not two corner points.
std::string window(const std::string& x0, const std::string& x1, const std::string& y0,
                   const std::string& y1) {
  return pick("Window", "Typed anywhere") + "reply \"" + x0 + "\"\nreply \"" + x1 + "\"\nreply \"" + y0 +
         "\"\nreply \"" + y1 + "\"\n";
}
// Goes at the end of a script: listed() reads the last listing in the transcript, and this is the
// step that prints it.
const std::string kListed = "menu \"Attributes\" \"Map report and query\"\npick \"Query item names\"\n";

// Googletest makes a new fixture object for each test, so the imported files, snapshots and
// transcript of one case cannot reach another.
class ItemsWalk : public ::testing::Test {
 protected:
  // Writes the text files that the scripts import by name. The names expected in the tables below
  // come from these files, so a change to their contents changes the expected lists too.
  void SetUp() override {
    using namespace gtest_display;
    std::ofstream(scratch / "ZON.DAT") << zonesText();
    std::ofstream(scratch / "LIN.DAT") << linesText();
    std::ofstream(scratch / "SIT.DAT") << sitesText();
    // After the title and the number of areas, an area has a line with its name and its number of
    // zones, then that many zone names: EAST 2 is followed by B and C, WEST 1 by A. The counts
    // must agree with the lines below them.
    std::ofstream(scratch / "AR.DAT")
        << "AREAS\n         2\nEAST               2\nB\nC\nWEST               1\nA\n";
  }
  // Returns the status of the batch run and hands over the transcript that has() and listed()
  // search, so call it before either of them.
  int run(const std::string& script) { return testsupport::runBatch(scratch.path, script, transcript); }
  // A plain substring search over the whole transcript, echoed answers included. A check that
  // MESSAGE is absent therefore covers the whole run, not just its last step.
  bool has(const std::string& s) const { return transcript.find(s) != std::string::npos; }
  // QImage is null when the file is missing or cannot be read, and two null images compare equal.
  // The tests therefore check isNull() before they compare pictures.
  QImage png(const std::string& name) const { return QImage(QString::fromStdString(scratch / name)); }
  // The names the last query listing showed.
  std::vector<std::string> listed() const {
    // Searches from the end because steps before the last may have printed a list as well. With no
    // listing the result is empty, which fails against the expected names in the tables.
    size_t at = transcript.rfind("\nLIST\n");
    std::vector<std::string> names;
    if (at == std::string::npos) return names;
    // The 6 is the length of the searched text, LIST and its two line ends, so reading starts on
    // the first line of names.
    std::istringstream in(transcript.substr(at + 6));
    std::string line;
    // Lines of names start with two blanks, and the first line without them ends the listing;
    // rfind with position 0 only tests the start of the line.
    while (std::getline(in, line) && line.rfind("  ", 0) == 0) {
      // A line may hold several names. They are split at blanks, so a name with a blank inside
      // would come out as two.
      std::istringstream words(line);
      for (std::string w; words >> w;) names.push_back(w);
    }
    return names;
  }
  testsupport::ScratchDir scratch{"tarvo-items-walk"};
  std::string transcript;
};

// The small files imported, and a map of boundaries of the zones ZON.
const std::string kFiles = [] {
  // The import asks two questions and gets the same name for both, so ZON.DAT becomes the
  // geographic file ZON that geoFile("ZON") names later.
  std::string s;
  for (const char* f : {"ZON", "LIN", "SIT"})
    s += "menu \"Import\" \"Geographic data (standard text)\"\nreply \"" + std::string(f) + "\"\nreply \"" +
         f + "\"\n";
  // The map is started once the imports are done. The cases then choose their own geographic file,
  // since they differ in whether zones, lines or sites are wanted.
  return s + "menu \"Map\" \"New map\"\npick \"Boundaries only\"\n";
}();
std::string geoFile(const std::string& name) {
  return "menu \"Map\" \"Geographic file\"\nreply \"" + name + "\"\n";
}
// The item comes before the file name, because the file is asked for only after the kind of
// selection is picked. The map's own geographic file is chosen beforehand with geoFile().
std::string second(const std::string& item, const std::string& file) {
  return query("Second geographic file") + "pick \"" + item + "\"\nreply \"" + file + "\"\n";
}

// One selection and the query list it must leave. The steps run after kFiles and before kListed.
struct Query {
  const char* name;
  std::string steps;  // after the files and the map are started
  // Compared in order and in full with the listing. The list comes out sorted and without
  // duplicates: typing C, B, C gives B, C.
  std::vector<std::string> names;
  // Left empty, it demands that the run shows no message at all; otherwise this text must follow
  // "MESSAGE 1 ".
  std::string message = "";  // shown by a selection that fails
  // Googletest calls this to print the parameter of a failing case; without it the struct would be
  // shown as raw bytes.
  friend void PrintTo(const Query& q, std::ostream* os) { *os << q.name; }
};

class QueryList : public ItemsWalk, public ::testing::WithParamInterface<Query> {};

// Holds zones A and B, line R1 and sites S1 and S3 whole. Zone C and line R2 reach across its edge
// and site S2 lies outside, so inside and overlapping selections give different names.
const std::string kInnerWindow = window("0", "10", "0", "10");
// Sets the map's items to A and C without passing through the query list popup, which gives the
// cases below a starting set that is neither empty nor complete.
const std::string kSeveral = pick("Items", "Names typed") + typed({"A", "C"});

// Several rows overwrite the query list before the last step, so that the listed names can only
// come from the set under test. PrimaryItemsKept starts with A and C, keeps those also in C and B,
// which leaves C, then selects all zones and only after that fetches the primary items. The fitted
// window is proved in a like way: zones inside the window were A and B before the fit and are A,
// B, C after it.
const Query kQueries[] = {
    {"AllZones", geoFile("ZON") + query("All zones"), {"A", "B", "C"}},
    {"ZonesInsideTheWindow", geoFile("ZON") + kInnerWindow + query("Zones inside the window"), {"A", "B"}},
    {"ZonesOverlappingTheWindow",
     geoFile("ZON") + kInnerWindow + query("Zones overlapping the window"),
     {"A", "B", "C"}},
    {"ZonesOverlappingAndTheWindowFitted",
     geoFile("ZON") + kInnerWindow + query("Zones overlapping the window; fit the window") +
         query("Zones inside the window"),
     {"A", "B", "C"}},
    {"ZonesOnBothSidesOfABoundary",
     geoFile("ZON") + query("Zones on both sides of a boundary"),
     {"A", "B", "C"}},
    {"AllLines", geoFile("LIN") + query("All lines"), {"R1", "R2"}},
    {"LinesInsideTheWindow", geoFile("LIN") + kInnerWindow + query("Lines inside the window"), {"R1"}},
    {"LinesCrossingTheWindow",
     geoFile("LIN") + kInnerWindow + query("Lines crossing the window"),
     {"R1", "R2"}},
    {"AllSites", geoFile("SIT") + query("All sites"), {"S1", "S2", "S3"}},
    {"SitesInsideTheWindow", geoFile("SIT") + kInnerWindow + query("Sites inside the window"), {"S1", "S3"}},
    // The window around the listed lines or sites takes them all in.
    {"WindowAroundTheListedLines",
     geoFile("LIN") + kInnerWindow + pick("Items", "All lines") + pick("Window", "Around the listed lines") +
         query("Lines inside the window"),
     {"R1", "R2"}},
    {"WindowAroundTheListedSites",
     geoFile("SIT") + kInnerWindow + pick("Items", "All sites") + pick("Window", "Around the listed sites") +
         query("Sites inside the window"),
     {"S1", "S2", "S3"}},
    {"NamesTyped", geoFile("ZON") + query("Names typed") + typed({"C", "B", "C"}), {"B", "C"}},
    {"TheMapItems", geoFile("ZON") + kSeveral + query("All zones") + query("The map items"), {"A", "C"}},
    {"SecondFileZones", geoFile("SIT") + second("All zones", "ZON"), {"A", "B", "C"}},
    {"SecondFileZonesInsideTheWindow",
     geoFile("SIT") + kInnerWindow + second("Zones inside the window", "ZON"),
     {"A", "B"}},
    {"SecondFileLines", geoFile("ZON") + second("All lines", "LIN"), {"R1", "R2"}},
    {"SecondFileLinesInsideTheWindow",
     geoFile("ZON") + kInnerWindow + second("Lines inside the window", "LIN"),
     {"R1"}},
    {"SecondFileLinesCrossingTheWindow",
     geoFile("ZON") + kInnerWindow + second("Lines crossing the window", "LIN"),
     {"R1", "R2"}},
    {"SecondFileSites", geoFile("ZON") + second("All sites", "SIT"), {"S1", "S2", "S3"}},
    {"SecondFileSitesInsideTheWindow",
     geoFile("ZON") + kInnerWindow + second("Sites inside the window", "SIT"),
     {"S1", "S3"}},
    // Map items A, C; the query list adds B to the primary items, which
    // come back as the query list.
    {"PrimaryItemsAdded",
     geoFile("ZON") + kSeveral + query("Names typed") + typed({"B"}) + pick("Items", "Classified items") +
         "pick \"Primary: add the query list\"\n" + query("Names typed") + typed({"A"}) +
         pick("Items", "Classified items") + "pick \"Query list from the primary items\"\n",
     {"A", "B", "C"}},
    {"PrimaryItemsKept",
     geoFile("ZON") + kSeveral + query("Names typed") + typed({"C", "B"}) +
         pick("Items", "Classified items") + "pick \"Primary: keep only the query items\"\n" +
         query("All zones") + pick("Items", "Classified items") +
         "pick \"Query list from the primary items\"\n",
     {"C"}},
    {"SecondaryItemsFromTheQueryList",
     geoFile("ZON") + query("Names typed") + typed({"B"}) + pick("Items", "Classified items") +
         "pick \"Secondary: the query list\"\n" + query("Names typed") + typed({"C"}) +
         pick("Items", "Classified items") + "pick \"Secondary: add the query list\"\n" + query("All zones") +
         pick("Items", "Classified items") + "pick \"Query list from the secondary items\"\n",
     {"B", "C"}},
    {"NamesOfANamesFile",
     geoFile("ZON") + kSeveral + "menu \"Attributes\" \"Item lists and names files\"\n" +
         "pick \"Names file of the query items\"\nreply \"NAMS\"\nreply \"A AND C\"\n" + query("All zones") +
         query("Names of a names file") + "reply \"NAMS\"\n",
     {"A", "C"}},
    {"AreasOfAnAreasFile",
     "menu \"Import\" \"Areas (text)\"\npick \"Text to areas file\"\nreply \"AR\"\nreply \"AR\"\n" +
         geoFile("ZON") + query("Areas of an areas file") + "reply \"AR\"\n",
     {"EAST", "WEST"}},
    // ZON has no segment with one zone on both sides: the list stays.
    {"ZonesWithSegmentsInsideThem",
     geoFile("ZON") + query("Names typed") + typed({"B"}) + query("Zones with segments inside them"),
     {"B"},
     "NO ZONE NAMES EXTRACTED FROM SEGMENTS"},
    // Digitised at the middle of the map, (15, 5): zone C and site S2.
    {"ZoneAtTheDigitisedPoint",
     geoFile("ZON") + pick("Digitise", "Point and typed radius") + "point 320 240\nreply \"100\"\n" +
         query("Digitised") + "pick \"Zone at the digitised point\"\n",
     {"C"}},
    {"SitesInTheDigitisedCircle",
     geoFile("SIT") + pick("Digitise", "Point and typed radius") + "point 320 240\nreply \"100\"\n" +
         query("Digitised") + "pick \"Sites in the digitised circle\"\n",
     {"S2"}},
    {"SitesInTheDigitisedPolygon",
     geoFile("SIT") + pick("Digitise", "Polygon") +
         "point 300 220\npoint 340 220\npoint 340 260\npoint 300 260\npoint 300 221\n" + query("Digitised") +
         "pick \"Sites in the digitised polygon\"\n",
     {"S2"}},
};

}  // namespace

// Common start, the row's steps, then the listing, all in one run.
TEST_P(QueryList, HoldsTheSelection) {
  const Query& c = GetParam();
  // The status is 0 for a refused selection too: a message does not end the batch, so the row that
  // expects one still reaches its listing.
  ASSERT_EQ(run(kFiles + c.steps + kListed), 0) << transcript;
  // A step that fails may leave the former list standing, and that list could happen to match. The
  // message check tells the two apart.
  if (c.message.empty())
    EXPECT_FALSE(has("MESSAGE")) << transcript;
  else
    EXPECT_TRUE(has("MESSAGE 1 " + c.message)) << transcript;
  EXPECT_EQ(listed(), c.names) << transcript;
}

// The row's name becomes part of the test's name, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Selections, QueryList, ::testing::ValuesIn(kQueries),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// A map of the world's population in two classes of the items chosen,
// drawn into PNG.
std::string classified(const std::string& items, const std::string& png) {
  // Starts with a new map, so several calls can follow one another in one script. The items come
  // after the geographic file they are chosen from and before the classification. With equal
  // numbers of items in the two classes, the class limits depend on which items take part, so a
  // wrong set can show in the colours as well as in the zones drawn.
  return "menu \"Map\" \"New map\"\npick \"Zones, one attribute\"\n" + geoFile("*WORLD") + items +
         "menu \"Attributes\" \"Choose attributes\"\npick \"Attribute file\"\nreply \"*WORLD\"\n"
         "menu \"Attributes\" \"Choose attributes\"\npick \"By number\"\nreply \"2\"\n"
         "menu \"Attributes\" \"Classification method\"\npick \"Equal numbers of items\"\nreply \"2\"\n" +
         pick("Layout", "One region of zones") + "menu \"Map\" \"Draw map\"\nsnapshot \"" + png + "\"\n";
}

// Two routes to the same items: first and combined together, or direct alone.
struct Combination {
  const char* name;
  std::string first;     // the items chosen first
  std::string combined;  // then combined with another selection
  std::string direct;    // the same items chosen at once
  friend void PrintTo(const Combination& c, std::ostream* os) { *os << c.name; }
};

class CombiningSelections : public ItemsWalk, public ::testing::WithParamInterface<Combination> {};

// The direct lists name the items in another order in two rows, so the picture must not depend on
// the order of typing. In the intersection NOWHERE is not among the items and drops out: all zones
// kept to ZA, US and NOWHERE leaves US and ZA.
const Combination kCombinations[] = {
    {"Union", pick("Items", "Names typed") + typed({"ZA", "LS"}),
     query("Names typed") + typed({"US"}) + pick("Items", "Add the query list to the items"),
     pick("Items", "Names typed") + typed({"ZA", "LS", "US"})},
    {"Intersection", pick("Items", "All zones"),
     query("Names typed") + typed({"ZA", "US", "NOWHERE"}) +
         pick("Items", "Keep only the items in the query list"),
     pick("Items", "Names typed") + typed({"US", "ZA"})},
    // The names file written from the query list is read back as one.
    {"NamesFileReadBack", pick("Items", "All zones"),
     pick("Items", "Names typed") + typed({"ZA", "LS", "US"}) +
         "menu \"Attributes\" \"Item lists and names files\"\npick \"Names file of the query items\"\n"
         "reply \"THREE\"\nreply \"THREE COUNTRIES\"\n" +
         pick("Items", "All zones") + query("Names of a names file") + "reply \"THREE\"\n" +
         pick("Items", "Items become the query list"),
     pick("Items", "Names typed") + typed({"US", "LS", "ZA"})},
};

}  // namespace

// Draws three maps in one run. The second repeats the first choice before combining, because it
// begins with a new map.
TEST_P(CombiningSelections, TheMapShowsTheCombinedItems) {
  const Combination& c = GetParam();
  ASSERT_EQ(run(classified(c.first, "first.png") + classified(c.first + c.combined, "combined.png") +
                classified(c.direct, "direct.png")),
            0)
      << transcript;
  EXPECT_FALSE(has("MESSAGE")) << transcript;
  QImage first = png("first.png"), combined = png("combined.png"), direct = png("direct.png");
  // Must precede the comparison, as two missing snapshots would count as equal.
  ASSERT_FALSE(first.isNull() || combined.isNull() || direct.isNull());
  EXPECT_EQ(combined, direct);
  // Guards against a combining step that does nothing, or a direct choice that draws the same as
  // the first one.
  EXPECT_NE(combined, first);
}

INSTANTIATE_TEST_SUITE_P(Items, CombiningSelections, ::testing::ValuesIn(kCombinations),
                         [](const auto& info) { return std::string(info.param.name); });

// The classes of a classified map as the query list: the most populous
// fifth of the world's countries.
TEST_F(ItemsWalk, ItemsInARangeOfClasses) {
  // Two of the four answers are refused on purpose. With five classes the low value 6 is outside 1
  // to 5 and is asked again, then 5 is taken; the high value 4 is below that low value and is
  // asked again, then 5 is taken. The range is thus class 5 alone.
  std::string script =
      "menu \"Map\" \"New map\"\npick \"Zones, one attribute\"\n" + geoFile("*WORLD") +
      pick("Items", "All zones") +
      "menu \"Attributes\" \"Choose attributes\"\npick \"Attribute file\"\nreply \"*WORLD\"\n"
      "menu \"Attributes\" \"Choose attributes\"\npick \"By number\"\nreply \"2\"\n"
      "menu \"Attributes\" \"Classification method\"\npick \"Equal numbers of items\"\n"
      "reply \"5\"\n" +
      pick("Layout", "One region of zones") + "menu \"Map\" \"Draw map\"\n" +
      query("Items in classes of the primary attribute") + "reply \"6\"\nreply \"5\"\nreply \"4\"\n" +
      "reply \"5\"\n" + kListed;
  ASSERT_EQ(run(script), 0) << transcript;
  // The low question appears twice with the same limits, and the high question starts at the low
  // value already given, 5.
  EXPECT_TRUE(
      testsupport::inOrder(transcript, {"ASK \"LOW VALUE OF CLASS RANGE [1 -  5]:\" -> \"6\"",
                                        "ASK \"LOW VALUE OF CLASS RANGE [1 -  5]:\" -> \"5\"",
                                        "ASK \" TYPE HIGH VALUE OF CLASS RANGE [ 5 -  5]:\" -> \"4\""}))
      << transcript;
  std::vector<std::string> names = listed();
  // One class in five with 21 to 59 names fits a world of roughly 105 to 295 countries, so the
  // test does not hang on an exact count.
  EXPECT_GT(names.size(), 20u);
  EXPECT_LT(names.size(), 60u);
  // Names from both ends of the range: populous countries must be in the top class and small ones
  // must not, which a list of the wrong class would fail.
  for (const char* big : {"CN", "IN", "US", "BR"})
    EXPECT_NE(std::find(names.begin(), names.end(), big), names.end()) << big;
  for (const char* small : {"LS", "IS", "LU"})
    EXPECT_EQ(std::find(names.begin(), names.end(), small), names.end()) << small;
}

// One line and the lines in the window drawn from the geographic file
// named last, over what the screen holds.
TEST_F(ItemsWalk, LinesOfTheGeographicFileDrawn) {
  // Ends just before the item, which brings its own quotes.
  std::string draw = "menu \"Map\" \"Draw part of the map\"\npick ";
  // The line R9 is not in the file, and its request comes after the last snapshot so that it
  // cannot affect the pictures.
  std::string script = kFiles + geoFile("LIN") + "snapshot \"none.png\"\n" + draw +
                       "\"One named line\"\nreply \"R1\"\nsnapshot \"one.png\"\n" + draw +
                       "\"Lines in the window\"\nsnapshot \"all.png\"\n" + draw +
                       "\"One named line\"\nreply \"R9\"\n";
  ASSERT_EQ(run(script), 0) << transcript;
  EXPECT_TRUE(testsupport::inOrder(transcript, {"ASK \"LINE NETWORK NAME:\" -> \"R1\"", "TITLE DISPLAY MAP",
                                                "MESSAGE 1 LINE NOT IN GEOGRAPHIC FILE"}))
      << transcript;
  QImage none = png("none.png"), one = png("one.png"), all = png("all.png");
  ASSERT_FALSE(none.isNull() || one.isNull() || all.isNull());
  // The pictures build up on one screen: nothing drawn, then R1, then the lines in the window. The
  // last must add something to R1 alone.
  EXPECT_NE(one, none);
  EXPECT_NE(all, one);
}

// Only the query items take part in the classification the redrawn map
// makes, until every item is put back.
TEST_F(ItemsWalk, LeavingOutAllButTheQueryItems) {
  // Ends inside an open quote; the item text that follows closes it.
  const std::string lists = "menu \"Attributes\" \"Item lists and names files\"\npick \"";
  const std::string redraw = "menu \"Map\" \"Redraw the map\"\n";
  // The reference picture is taken after a redraw, not from drawn.png, so the three pictures
  // compared are made in the same way. Typing CN, IN and LS fills only the query list; the map's
  // items stay all zones until the leaving out.
  std::string script = classified(pick("Items", "All zones"), "drawn.png") + redraw +
                       "snapshot \"all.png\"\n" + query("Names typed") + typed({"CN", "IN", "LS"}) + lists +
                       "Leave out all but the query items\"\n" + redraw + "snapshot \"three.png\"\n" + lists +
                       "Put every item back\"\n" + redraw + "snapshot \"back.png\"\n";
  ASSERT_EQ(run(script), 0) << transcript;
  EXPECT_FALSE(has("MESSAGE")) << transcript;
  QImage all = png("all.png"), three = png("three.png"), back = png("back.png");
  ASSERT_FALSE(all.isNull() || three.isNull() || back.isNull());
  // Shows that the leaving out took effect; without this, the equality below would hold even if
  // both list commands did nothing.
  EXPECT_NE(three, all);
  EXPECT_EQ(back, all);
}
