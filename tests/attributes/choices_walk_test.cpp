// The choices of the Attributes menus and of the legends through the shipped
// menus, on the example's world map of two attributes (3 and 4, in 3 x 3
// classes of equal numbers): each row picks its item, answers its questions,
// saves the map and reads back from the saved map what the choice set.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "../support/scratch.h"

namespace fs = std::filesystem;

namespace {

// The world map of two attributes of the shipped example, drawn with its
// legend.
std::string twoAttributes() {
  // A file that can't be opened isn't reported here: the string comes back empty and the script
  // then holds only what the test appends.
  std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/examples/world-bivariate.tbs");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Choice {
  const char* name;
  // Script lines, each closed by a newline, because the next menu line is joined straight to the
  // end. An empty string saves the example map as it was drawn, which gives the row
  // LegendAsFirstSet its starting values.
  std::string actions;  // after the map of two attributes
  std::vector<std::string> checks;  // on the saved map, as savcheck takes them
  // With the default empty list, a single MESSAGE line in the transcript fails the row.
  std::vector<std::string> messages = {};  // the only messages shown
};

// Builds three parts in the order the script needs them: the menu, the pick, then the answers to
// the questions that follow. The answers are passed through unchanged, so a row writes them as
// full lines, such as reply "2" and its newline.
std::string secondary(const std::string& item, const std::string& answers = "") {
  return "menu \"Attributes\" \"Secondary classification method\"\npick \"" + item + "\"\n" + answers;
}
std::string primary(const std::string& item, const std::string& answers = "") {
  return "menu \"Attributes\" \"Classification method\"\npick \"" + item + "\"\n" + answers;
}
// These calls can be chained with +, as StartAfterTheFirst does: the first pick moves the start
// and the second takes the next attribute, which ends at attribute 2 for both.
std::string choose(const std::string& item, const std::string& answers = "") {
  return "menu \"Attributes\" \"Choose attributes\"\npick \"" + item + "\"\n" + answers;
}
std::string legend(const std::string& item, const std::string& answers = "") {
  return "menu \"Attributes\" \"Zone legend settings\"\npick \"" + item + "\"\n" + answers;
}
// Unlike the helpers above, this one closes with "previous" after the answers. The line has to
// come last, as the answers belong to the question the pick opens.
std::string sitesLegend(const std::string& item, const std::string& answers) {
  return "menu \"Map\" \"Lines and sites legends\"\npick \"" + item + "\"\n" + answers + "previous\n";
}

// GoogleTest finds this by the namespace of its argument and prints the row's name in place of the
// raw bytes, so it has to stay in the same namespace as Choice.
void PrintTo(const Choice& c, std::ostream* os) { *os << c.name; }

class AttributeChoices : public ::testing::TestWithParam<Choice> {};

// Each row runs the whole chain on its own: the example map, the row's actions, the save, a look
// through the transcript, and then the savcheck tool on the saved file. No state is handed from
// one row to the next inside this body.
TEST_P(AttributeChoices, SetWhatTheirItemSays) {
  const Choice& c = GetParam();
  // The directory has to outlive the savcheck call at the end, which reads the saved map from it.
  testsupport::ScratchDir dir{"tarvo-attribute-choices"};
  std::string transcript;
  // The first reply after the save, CHOICE, is the name under which the file is looked for below
  // as CHOICE.SAV. Change one and the other must follow.
  const std::string script = twoAttributes() + c.actions +
                             "menu \"File\" \"Save the map\"\nreply \"CHOICE\"\nreply \"ONE CHOICE\"\n";
  // An assertion and not an expectation: after a failed run there may be no saved map to read, and
  // the transcript is printed to show where the script stopped.
  ASSERT_EQ(testsupport::runBatch(dir.path, script, transcript), 0) << transcript;
  // The test goes one way only: each line that starts with MESSAGE has to be in the row's list,
  // but a listed message that never appears doesn't fail. The comparison is on the full line, so
  // double blanks count, as in "SELECT  2 INTERVALS".
  std::istringstream lines(transcript);
  for (std::string l; std::getline(lines, l);)
    if (l.rfind("MESSAGE", 0) == 0) EXPECT_NE(std::find(c.messages.begin(), c.messages.end(), l), c.messages.end()) << l;
  // The path and each check are put between single quotes for the shell, so neither may hold a
  // single quote itself.
  std::string cmd = "/usr/bin/python3 " TARVO_SOURCE_DIR "/tools/savcheck/savcheck.py '" +
                    (dir.path / "CHOICE.SAV").string() + "'";
  // A row's checks go to one savcheck call as separate arguments, for instance 'state.32=3'
  // 'nclass.2=3', so the saved file is opened by a single command.
  for (const std::string& k : c.checks) cmd += " '" + k + "'";
  // The tool's output is sent to standard error, where it shows beside the test's own report. An
  // exit status other than 0 fails the row and prints the command, which can be run again by hand
  // only while the directory exists.
  EXPECT_EQ(std::system((cmd + " >&2").c_str()), 0) << cmd;
}

// Methods are state words 31 and 32; word 37 is 1 while a method picks its
// limits on the diagram.
INSTANTIATE_TEST_SUITE_P(
    ShippedMenus, AttributeChoices,
    ::testing::Values(
        Choice{"SecondaryLimitsTyped", secondary("Class limits typed", "reply \"3\"\nreply \"5000\"\nreply \"20000\"\n"),
               {"state.32=3", "nclass.2=3"}},
        Choice{"SecondaryValueAsClass", secondary("Value as class number", "reply \"2\"\n"),
               {"state.32=4", "nclass.2=2"}},
        Choice{"SecondaryLimitsOnTheDiagram",
               secondary("Class limits picked on the diagram", "reply \"3\"\npoint 570 190\npoint 600 190\n"),
               {"state.32=5", "nclass.2=3", "state.37=1"},
               {"MESSAGE 1 SELECT  2 INTERVALS FOR  3 CLASSES"}},
        Choice{"SecondaryMeanAndDeviation", secondary("Mean and standard deviation", "reply \"0.5\"\nreply \"0\"\nreply \"0\"\n"),
               {"state.32=7", "nclass.2=4"}},
        Choice{"SecondaryCountsTyped",
               secondary("Numbers of items typed", "reply \"3\"\nreply \"1\"\nreply \"50\"\nreply \"0\"\n"),
               {"state.32=15", "nclass.2=3"}},
        Choice{"SecondaryPercentagesOfItems",
               secondary("Percentages of the items", "reply \"3\"\nreply \"1\"\nreply \"30\"\nreply \"0\"\n"),
               {"state.32=16", "nclass.2=3"}},
        Choice{"SecondaryPercentagesOfRange",
               secondary("Percentages of the range", "reply \"3\"\nreply \"1\"\nreply \"30\"\nreply \"0\"\n"),
               {"state.32=17", "nclass.2=3"}},
        Choice{"SecondaryRoundedIntervals", secondary("Rounded intervals", "reply \"4\"\n"),
               {"state.32=18", "nclass.2=4"}},
        Choice{"SecondaryLimitsKept", secondary("Keep the present class limits"), {"state.32=30", "nclass.2=3"}},
        Choice{"SecondaryCountsKept", secondary("Keep the present class counts"), {"state.32=31", "nclass.2=3"}},
        Choice{"SecondaryMethodRepeated", secondary("Repeat the present method", "reply \"2\"\n"),
               {"state.32=1", "nclass.2=2"}},
        Choice{"PrimaryLimitsKept", primary("Keep the present class limits"), {"state.31=30", "nclass.1=3"}},
        Choice{"PrimaryCountsKept", primary("Keep the present class counts"), {"state.31=31", "nclass.1=3"}},
        Choice{"PrimaryMethodRepeated", primary("Repeat the present method", "reply \"2\"\n"),
               {"state.31=1", "nclass.1=2"}},
        Choice{"FirstAttribute", choose("First attribute"), {"attnum.1=1", "attnum.2=1"}},
        Choice{"StartAfterTheFirst", choose("Start after the first attribute") + choose("Next attribute"),
               {"attnum.1=2", "attnum.2=2"}},
        Choice{"AttributesReadAgain", choose("Read the attributes again"), {"attnum.1=3", "attnum.2=4"}},
        Choice{"PrimaryReadAgain", choose("Read the primary attribute again"), {"attnum.1=3", "attnum.2=4"}},
        Choice{"SecondaryReadAgain", choose("Read the secondary attribute again"), {"attnum.1=3", "attnum.2=4"}},
        // The legend of two attributes starts with ranges, the boxes and
        // the units: LEGFRM, SHOHDR, SHOCNT, SHOMIS, SHOEXC, SHOUNT, SHOTTL.
        Choice{"LegendAsFirstSet", "", {"legdef=1,0,0,1,1,1,0"}},
        Choice{"LegendWordsLowAndHigh", legend("Words low and high"), {"legdef=2,0,0,1,1,1,0"}},
        Choice{"LegendEveryClassAnnotated",
               legend("Annotate every class", [] {
                 // The lambda is called on the spot, while the table is built, so the row holds a
                 // plain string. It contains twelve replies, LINE1 to LINE12.
                 std::string r;  // two lines for each of 3 + 3 classes
                 for (int l = 1; l <= 12; ++l) r += "reply \"LINE" + std::to_string(l) + "\"\n";
                 return r;
               }()),
               {"legdef=3,0,0,1,1,1,0"}},
        Choice{"LegendHeaders", legend("Class headers", "yes\n"), {"legdef=1,1,0,1,1,1,0"}},
        Choice{"LegendAnnotationHeaders", legend("Class annotation headers", "reply \"LIFE\"\nreply \"GDP\"\n"),
               {"legdef=1,1,0,1,1,1,0"}},
        Choice{"LegendBoxesAndUnits", legend("Boxes and units", "no\nno\nno\n"), {"legdef=1,0,0,0,0,0,0"}},
        Choice{"LegendTitleOn", legend("Title on or off", "yes\n"), {"legdef=1,0,0,1,1,1,1"}},
        // SLGFRM, SLSHDR, SLSCNT, SLSMIS, SLSEXC, SLSUNT, SLSTTL, KNSTTL.
        Choice{"SitesLegendTitleOn", sitesLegend("Legend title on or off", "yes\n"), {"slgdef=1,1,1,1,1,1,1,0"}},
        Choice{"KindsLegendTitleOn", sitesLegend("Kinds legend title on or off", "yes\n"),
               {"slgdef=1,1,1,1,1,1,0,1"}},
        Choice{"DiagramsWithoutAxes",
               "menu \"Attributes\" \"Diagrams\"\npick \"Axes on or off\"\nyes\npick \"No axes\"\nprevious\n",
               {"axes=0"}}),
    [](const ::testing::TestParamInfo<Choice>& i) { return std::string(i.param.name); });

}  // namespace
