// The replay order of REGDSP under a table of state settings, through a
// dispatcher that records the commands it is asked to run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/execom.h"
#include "common/exstat.h"
#include "common/seqfile.h"
#include "executive/commands.h"
#include "fake_dialogs.h"

// Runs REGDSP against a command table whose handlers only note what they were asked to do, so a
// replay is judged by the codes, OP CODEs and order in that note. The table-driven test sets state
// words directly, while the pick and record tests go through DOTASK first, so that word 49 is
// filled by the dispatcher. The remaining tests cover the switch, the question, a failing step and
// a shortened table. The note and the failing code are globals; SetUp empties them and must run
// again before each row or walk.
void REGDSP(int32_t& op);

namespace {

// Holds one entry per dispatched command, the code, a blank and the OP CODE, such as "DSPLEG 2".
std::vector<std::string> ran;
std::string failing;  // the code that fails, if any

// A handler is given only op, so the code has to be part of the function itself; each code makes
// its own instantiation.
template <const char* Code>
void record(int32_t& op) {
  // Noted before the failure is raised, so a failing command still shows as the last entry.
  ran.push_back(std::string(Code) + " " + std::to_string(op));
  // Compares text, not pointers. An empty failing matches no code, and clearing TSKOK is how a
  // command reports that it failed.
  if (failing == Code) EXECOM.TSKOK = 0;
}

// The codes are named arrays because a string literal cannot be a template argument.
#define REC(name) constexpr char k##name[] = #name;
REC(CLRDSP) REC(RUNGKS) REC(DEFQNT) REC(GETNUM) REC(SRTATT) REC(WNDATT) REC(PRPQNT) REC(QNTATT) REC(DSPMAP)
REC(DSPGRD) REC(DSPDSC) REC(DSPLEG) REC(DSPSLG) REC(VIEW) REC(SHWSTA) REC(PRPDIA) REC(DSPDIA) REC(CATDEF)
REC(DSPGLG) REC(NEWMAP)
#undef REC

#define ENTRY(name) Command{#name, record<k##name>}
const std::vector<Command> kAll = {
    ENTRY(CLRDSP), ENTRY(RUNGKS), ENTRY(DEFQNT), ENTRY(GETNUM), ENTRY(SRTATT), ENTRY(WNDATT), ENTRY(PRPQNT),
    ENTRY(QNTATT), ENTRY(DSPMAP), ENTRY(DSPGRD), ENTRY(DSPDSC), ENTRY(DSPLEG), ENTRY(DSPSLG), ENTRY(VIEW),
    ENTRY(SHWSTA), ENTRY(PRPDIA), ENTRY(DSPDIA), ENTRY(CATDEF), ENTRY(DSPGLG), ENTRY(NEWMAP)};
#undef ENTRY

// The word number counts from 1, as state() takes it.
struct Setting {
  int word, value;
};

// want is the complete replay in order, so an extra command fails the row as surely as a lost one;
// an empty list means nothing may run.
struct Case {
  const char* name;
  int32_t op;
  std::vector<Setting> states;
  std::vector<std::string> want;
};

// The classifying steps for one variate. Rows with two variates spell the steps out, because
// SRTATT 2 falls in the middle, between SRTATT 1 and WNDATT 0.
const std::vector<std::string> kClassify = {"GETNUM 1", "SRTATT 1", "WNDATT 0", "PRPQNT 1", "QNTATT 0"};

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Words a row leaves out keep SetUp's values. Where word 49 is set, a drawing needs both its bit
// and its setting: 1 | 8 with words 21 and 40 set replays DSPLEG 2 but no diagram, and 1 | 2 with
// word 10 at zero replays no grid.
const Case kCases[] = {
    {"no map type, option 1", 1, {}, {}},
    {"no map type, option 4 clears", 4, {}, {"CLRDSP 1"}},
    {"outline map", 1, {{2, 3}}, {"CLRDSP 1", "DSPMAP 1"}},
    {"one variate", 1, {{2, 3}, {30, 1}, {21, 1}},
     join({{"CLRDSP 1"}, kClassify, {"DSPMAP 1", "DSPDSC 1", "DSPLEG 2"}})},
    {"two variates sort both", 1, {{2, 22}, {30, 2}, {21, 2}},
     {"CLRDSP 1", "GETNUM 1", "SRTATT 1", "SRTATT 2", "WNDATT 0", "PRPQNT 1", "QNTATT 0", "DSPMAP 1", "DSPDSC 1",
      "DSPLEG 2"}},
    {"negative NATTS is not set", 1, {{2, 3}, {30, -1}, {21, 1}}, {"CLRDSP 1", "DSPMAP 1"}},
    {"automatic skips classifying", 3, {{2, 22}, {30, 2}, {21, 2}},
     {"CLRDSP 1", "DSPMAP 1", "DSPDSC 1", "DSPLEG 2"}},
    {"automatic on a plotter does nothing", 3, {{2, 3}, {100, 13}}, {}},
    {"automatic in fast mode does nothing", 3, {{2, 3}, {71, 1}}, {}},
    {"site analysis keeps the classes", 1, {{2, 3}, {30, 1}, {90, 1}}, {"CLRDSP 1", "DSPMAP 1", "DSPDSC 1"}},
    {"grids", 1, {{2, 3}, {10, 1}}, {"CLRDSP 1", "DSPMAP 1", "DSPGRD 10"}},
    {"lines and sites legends", 1, {{2, 3}, {30, 1}, {20, 1}, {22, 1}, {26, 2}},
     join({{"CLRDSP 1"}, kClassify, {"DSPMAP 1", "DSPDSC 1", "DSPSLG 1", "DSPSLG 11", "DSPSLG 12"}})},
    {"symbol kind legend", 4, {{2, 3}, {30, 1}, {20, 1}, {26, 1}},
     join({{"CLRDSP 1"}, kClassify, {"DSPMAP 1", "DSPDSC 1", "DSPSLG 1", "DSPSLG 2"}})},
    {"diagram with statistics", 1, {{2, 22}, {30, 2}, {40, 4}, {41, 1}},
     {"CLRDSP 1", "GETNUM 1", "SRTATT 1", "SRTATT 2", "WNDATT 0", "PRPQNT 1", "QNTATT 0", "DSPMAP 1", "DSPDSC 1",
      "VIEW 81", "SHWSTA 1", "PRPDIA 1", "DSPDIA 301"}},
    {"diagram under a menu, no statistics", 3, {{2, 3}, {30, 1}, {40, 1}, {61, 1}},
     {"CLRDSP 1", "DSPMAP 1", "DSPDSC 1", "PRPDIA 1", "DSPDIA 301"}},
    {"catchments and overlays", 1, {{2, 3}, {90, 2}, {9, 2}}, {"CLRDSP 1", "DSPMAP 1", "CATDEF 50", "DSPGLG 0"}},
    {"territories hide the general legend", 1, {{2, 3}, {90, 1}, {9, 2}}, {"CLRDSP 1", "DSPMAP 1"}},
    {"no general legend on device 11", 1, {{2, 3}, {9, 1}, {100, 11}}, {"CLRDSP 1", "DSPMAP 1"}},
    {"plotter", 1, {{2, 3}, {100, 6}}, {"CLRDSP 1", "RUNGKS 12", "DEFQNT 150", "DSPMAP 1", "RUNGKS 21"}},
    {"other option does nothing", 7, {{2, 3}}, {}},
    // A map started with the record of what was drawn (word 49, 1 and the
    // drawings) replays only those; the rows above are maps saved without it.
    {"record kept, nothing drawn", 1, {{2, 22}, {30, 2}, {21, 2}, {20, 1}, {10, 1}, {40, 4}, {41, 1}, {9, 1}, {49, 1}},
     {"CLRDSP 1", "GETNUM 1", "SRTATT 1", "SRTATT 2", "WNDATT 0", "PRPQNT 1", "QNTATT 0", "DSPMAP 1"}},
    {"record kept, zone legend drawn", 1, {{2, 3}, {30, 1}, {21, 1}, {40, 2}, {49, 1 | 8}},
     join({{"CLRDSP 1"}, kClassify, {"DSPMAP 1", "DSPLEG 2"}})},
    {"record kept, grid and descriptions", 3, {{2, 3}, {30, 1}, {21, 1}, {10, 1}, {49, 1 | 2 | 4}},
     {"CLRDSP 1", "DSPMAP 1", "DSPGRD 10", "DSPDSC 10"}},
    {"record kept, a grid drawn but grids off", 3, {{2, 3}, {30, 1}, {49, 1 | 2}}, {"CLRDSP 1", "DSPMAP 1"}},
    {"record kept, sites legend and symbol kinds", 3, {{2, 3}, {30, 1}, {20, 1}, {22, 1}, {26, 1}, {49, 1 | 16 | 32}},
     {"CLRDSP 1", "DSPMAP 1", "DSPSLG 1", "DSPSLG 2"}},
    {"record kept, lines legend and line kinds", 3, {{2, 3}, {30, 1}, {20, 1}, {22, 1}, {26, 2}, {49, 1 | 64 | 128}},
     {"CLRDSP 1", "DSPMAP 1", "DSPSLG 11", "DSPSLG 12"}},
    {"record kept, diagrams", 3, {{2, 22}, {30, 2}, {40, 4}, {41, 1}, {49, 1 | 256}},
     {"CLRDSP 1", "DSPMAP 1", "VIEW 81", "SHWSTA 1", "PRPDIA 1", "DSPDIA 301"}},
    {"record kept, catchments without the general legend", 1, {{2, 3}, {90, 2}, {9, 2}, {49, 1 | 512}},
     {"CLRDSP 1", "DSPMAP 1", "CATDEF 50"}},
    {"record kept, general legend", 1, {{2, 3}, {9, 2}, {49, 1 | 2048}}, {"CLRDSP 1", "DSPMAP 1", "DSPGLG 0"}},
};

class Regdsp : public ::testing::Test {
 protected:
  // Called by the framework and again from the loops below, so it has to cope with a log that is
  // still open and with leftovers of the previous row.
  void SetUp() override {
    // The process number in the name keeps test programs running side by side off each other's
    // log.
    log = std::filesystem::temp_directory_path() / ("tarvo-regdsp-" + std::to_string(::getpid()) + ".out");
    seq::close(EXECOM.LUNLOG);
    ASSERT_TRUE(seq::open(EXECOM.LUNLOG, log.string(), seq::Mode::Write));
    dispatch::useTable(kAll.data(), kAll.size());
    ran.clear();
    failing.clear();
    // The zeroing must come before MTPROG is set, since it covers the whole state array.
    for (int n = 1; n <= 100; ++n) state(n) = 0;
    state(st::MTPROG) = 12;
    // Option 3 replays only with this switch on; one test below turns it off.
    EXECOM.REGENR = 1;
  }
  void TearDown() override {
    dispatch::useTable(nullptr, 0);
    seq::close(EXECOM.LUNLOG, true);
    for (int n = 1; n <= 100; ++n) state(n) = 0;
  }
  std::filesystem::path log;
  // Made once for a test, so unlike the list of commands it is not emptied when a loop calls SetUp
  // again.
  FakeDialogs dialogs;
};

TEST_F(Regdsp, ReplaysTheGuardedStepsInOrder) {
  for (const Case& c : kCases) {
    // Without this the settings and commands of the row before would carry over into this one.
    SetUp();
    for (const Setting& s : c.states) state(s.word) = s.value;
    int32_t op = c.op;
    REGDSP(op);
    EXPECT_EQ(ran, c.want) << c.name;
    // Rows that replay nothing must also end with both flags at 1: having nothing to do is not a
    // failure.
    EXPECT_EQ(EXECOM.TSKOK, 1) << c.name;
    EXPECT_EQ(EXECOM.GATEOK, 1) << c.name;
  }
}

// What the user's picks draw and clear, run through the dispatcher as the
// menus run them, decides what a regeneration replays.
TEST_F(Regdsp, ReplaysWhatThePicksDrewAndDidNotClear) {
  // A negative op marks a pick that is to fail.
  struct Pick {
    const char* code;
    int32_t op;
  };
  struct Walk {
    const char* name;
    std::vector<Pick> picks;
    std::vector<std::string> want;  // after CLRDSP 1 and DSPMAP 1
  };
  // The walk that draws the legend before NEWMAP expects nothing, because starting a map begins a
  // new record; the failed DSPLEG expects nothing because only a drawing that succeeded is
  // recorded.
  const Walk walks[] = {
      {"map only", {{"NEWMAP", 3}, {"DSPMAP", 1}}, {}},
      {"legend and descriptions", {{"NEWMAP", 3}, {"DSPDSC", 0}, {"DSPLEG", 0}}, {"DSPDSC 1", "DSPLEG 2"}},
      {"legend cleared", {{"NEWMAP", 3}, {"DSPDSC", 0}, {"DSPLEG", 0}, {"CLRDSP", 11}}, {"DSPDSC 1"}},
      {"whole display cleared", {{"NEWMAP", 3}, {"DSPDSC", 0}, {"DSPLEG", 0}, {"CLRDSP", 1}}, {}},
      {"diagrams cleared by their own item", {{"NEWMAP", 3}, {"DSPDIA", 301}, {"DSPDIA", 2}}, {}},
      {"diagrams drawn", {{"NEWMAP", 3}, {"DSPDIA", 301}}, {"VIEW 81", "PRPDIA 1", "DSPDIA 301"}},
      {"drawn before the map started", {{"DSPLEG", 0}, {"NEWMAP", 3}}, {}},
      {"a failed legend is not drawn", {{"NEWMAP", 3}, {"DSPLEG", -1}}, {}},
  };
  for (const Walk& w : walks) {
    SetUp();
    for (const Pick& p : w.picks) {
      // The map type's words, as NEWMAP 3 sets them for the replay.
      state(2) = 3, state(30) = 1, state(21) = 1, state(40) = 2;
      failing = p.op < 0 ? p.code : "";
      // The handlers never touch the state, so whatever the replay later finds in word 49 was put
      // there on the dispatcher's path.
      DOTASK(p.code, p.op);
    }
    // The picks' own commands and the induced failure must be gone before the replay is observed.
    failing.clear();
    ran.clear();
    // Option 3 leaves out the classifying steps, so want has to list only drawings.
    int32_t op = 3;
    REGDSP(op);
    EXPECT_EQ(ran, join({{"CLRDSP 1", "DSPMAP 1"}, w.want})) << w.name;
  }
}

TEST_F(Regdsp, ARegenerationLeavesTheRecordAsItWas) {
  state(2) = 3, state(30) = 1, state(21) = 1;
  DOTASK("NEWMAP", 3);
  DOTASK("DSPLEG", 0);
  const int32_t before = state(49);
  int32_t op = 1;
  REGDSP(op);  // its CLRDSP 1 clears the display, not the record
  EXPECT_EQ(state(49), before);
  // The second replay is the real proof: had the first one's CLRDSP 1 emptied the record, DSPLEG 2
  // would be missing here.
  ran.clear();
  REGDSP(op);
  EXPECT_EQ(ran, join({{"CLRDSP 1"}, kClassify, {"DSPMAP 1", "DSPLEG 2"}}));
}

// Option 3 obeys the switch, while option 1, an explicit request, replays regardless.
TEST_F(Regdsp, RegenerationSwitchOffKeepsAutomaticReplayOut) {
  state(2) = 3;
  EXECOM.REGENR = 0;
  int32_t op = 3;
  REGDSP(op);
  EXPECT_TRUE(ran.empty());
  op = 1;
  REGDSP(op);
  EXPECT_EQ(ran, (std::vector<std::string>{"CLRDSP 1", "DSPMAP 1"}));
}

TEST_F(Regdsp, AFailingStepEndsTheReplayWithItsMessage) {
  // Word 20 asks for DSPSLG as well, so a list ending at DSPLEG 2 shows that the failure stopped
  // the replay.
  state(2) = 22, state(30) = 2, state(21) = 2, state(20) = 1;
  failing = "DSPLEG";
  int32_t op = 1;
  REGDSP(op);
  ASSERT_FALSE(ran.empty());
  EXPECT_EQ(ran.back(), "DSPLEG 2");
  EXPECT_EQ(EXECOM.TSKOK, 0);
  EXPECT_EQ(EXECOM.GATEOK, 0);
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_EQ(dialogs.messages.back(), " ERROR IN TASK DSPLEG REGENERATING MAP DISPLAY");
  // The buffer is read by length, and 46 is the length of the message with its leading blank.
  EXPECT_EQ(std::string(EXECOM.FMTBUF, 46), " ERROR IN TASK DSPLEG REGENERATING MAP DISPLAY");
}

// The two answers are used up in turn: -1 replays nothing yet leaves GATEOK at 1, since declining
// is no error, and 1 replays the map.
TEST_F(Regdsp, AskFirstReplaysOnlyOnYes) {
  state(2) = 3;
  dialogs.yesno = {-1, 1};
  int32_t op = 2;
  REGDSP(op);
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(EXECOM.GATEOK, 1);
  REGDSP(op);
  EXPECT_EQ(ran, (std::vector<std::string>{"CLRDSP 1", "DSPMAP 1"}));
}

TEST_F(Regdsp, StepsWhoseCommandIsNotBuiltArePassedOver) {
  // Only the clearing and the map are built; legends, sorting and the rest
  // are not, whatever their flags say.
  const std::vector<Command> few = {kAll[0], kAll[8]};
  // Entries 0 and 8 of kAll are CLRDSP and DSPMAP. They are taken by position, so reordering kAll
  // would change what this test builds.
  dispatch::useTable(few.data(), few.size());
  state(2) = 22, state(30) = 2, state(21) = 2, state(20) = 1, state(22) = 1, state(10) = 1, state(40) = 4;
  int32_t op = 1;
  REGDSP(op);
  EXPECT_EQ(ran, (std::vector<std::string>{"CLRDSP 1", "DSPMAP 1"}));
  EXPECT_EQ(EXECOM.TSKOK, 1);
}

}  // namespace
