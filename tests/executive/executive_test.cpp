// The menu executive walking small menu trees written for each test.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/execom.h"
#include "common/exstat.h"
#include "common/runctl.h"
#include "common/seqfile.h"
#include "executive/commands.h"
#include "executive/exentr.h"
#include "executive/execut.h"
#include "executive/menusrc.h"
#include "fake_dialogs.h"
#include "files/pathres.h"
#include "files/wafile.h"
#include "shell/shell.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> ran;
bool failNext = false;
int32_t endCode = -1;

void record(const char* code, int32_t op) { ran.push_back(std::string(code) + " " + std::to_string(op)); }
void STEP(int32_t& op) {
  record("STEP", op);
  if (failNext) {
    failNext = false;
    EXECOM.TSKOK = 0;
  }
}
void FAILIT(int32_t& op) {
  record("FAILIT", op);
  EXECOM.TSKOK = 0;
}
// Sets state word OP/100 to OP%100.
void SETST(int32_t& op) {
  record("SETST", op);
  state(op / 100) = op % 100;
}
void SAVMAP(int32_t& op) { record("SAVMAP", op); }
void REGDSP(int32_t& op) { record("REGDSP", op); }
// Printing: enters the core again from inside the command.
void WINDTA(int32_t& op) {
  record("WINDTA", op);
  EXENTR(105, 0);
}
void READIT(int32_t& op) {
  record("READIT", op);
  int32_t w[1], wa = 5;
  WAOPEN(121, "MISSING.DAT", -1);
  WAGETI(121, w, 1, wa);
}
}  // namespace

void ENDMAP(int32_t& op);

namespace {

const Command kCommands[] = {{"ENDMAP", ENDMAP}, {"FAILIT", FAILIT}, {"READIT", READIT}, {"REGDSP", REGDSP},
                             {"SAVMAP", SAVMAP}, {"SETST", SETST},   {"STEP", STEP},     {"WINDTA", WINDTA}};

// The tree most tests walk: a menu bar with two pull-downs and a quit entry.
const char* kTree = R"(
# root: the menu bar
node root 1 1 "TARVO"
  task STEP 1
  item "File" -> file
  item "Map" -> map if 1=1
  item "Quit" -> quitbar
  help "The menu bar"
end
node file 2 0 "FILE"
  item "Start map" -> start
  item "Dialogue" -> dlg
  item "Broken" -> broken
  item "Print" -> print
  item "Read" -> readit
end
node start 3 0 "START"
  task SETST 101
end
node dlg 4 0 "DIALOGUE"
  task STEP 4
  title "Dialogue"
  item "First" -> first
  item "Second" -> second if 5=2
  item "Other" -> other if 5!=2
  option E "" 
  help "Pick a step"
  help "of the dialogue"
end
node first 5 0 "FIRST"
  task STEP 5
  item "Deeper" -> deeper
  item "Fails" -> fails
  item "Mark" -> mark
end
node mark 18 0 "MARK"
  task SETST 101
end
node second 6 0 "SECOND"
  task STEP 6
end
node other 7 0 "OTHER"
  task STEP 7
end
node deeper 8 0 "DEEPER"
  task STEP 8
  item "Leaf" -> leaf
end
node leaf 9 0 "LEAF"
  task STEP 9
end
node fails 10 0 "FAILS"
  task STEP 10
  task FAILIT 10
  task STEP 11
end
node broken 11 0 "BROKEN"
  task FAILIT 11
end
node map 12 0 "MAP"
  item "Reset" -> reset
end
node reset 13 0 "RESET"
  task SETST 100
end
node quitbar 14 0 "QUIT"
  item "Quit" -> quit
end
node quit 15 0 "QUIT"
  task ENDMAP 0
end
node print 16 0 "PRINT"
  task WINDTA 2
end
node readit 17 0 "READ"
  task READIT 1
end
)";

class Executive : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("tarvo-exec-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "work");
    fs::create_directories(root / "sys");
    old = fs::current_path();
    fs::current_path(root / "work");
    files::setSystemDirectory((root / "sys").string());
    dispatch::useTable(kCommands, std::size(kCommands));
    executive::resetForTest();
    runctl::onEnd([](int32_t code) { endCode = code; });
    endCode = -1;
    ran.clear();
    failNext = false;
    EXECOM.TRCLEV = 0;
  }
  void TearDown() override {
    wafile::closeAll();
    for (int u = 100; u < 130; ++u) seq::close(u);
    dispatch::useTable(nullptr, 0);
    files::setSystemDirectory("");
    fs::current_path(old);
    fs::remove_all(root);
    runctl::reset();
    runctl::onEnd(nullptr);
  }
  void compile(const std::string& src, const std::string& name = "TARVO.MEN") {
    std::string error;
    ASSERT_TRUE(menu::compile(src, name, error)) << error;
  }
  void start(const std::string& src = kTree) {
    compile(src);
    EXENTR(12, -1);
  }
  // A pull-down item by the pull-down's and the item's texts.
  void pull(const std::string& title, const std::string& item) {
    for (const auto& p : d.pulldowns)
      if (shell::unmarked(p.title) == title)
        for (size_t i = 0; i < p.items.size(); ++i)
          if (shell::unmarked(p.items[i]) == item) return EXENTR(static_cast<int32_t>(i + 1), p.values[i]);
    FAIL() << "no pull-down item " << title << " / " << item;
  }
  // A popup item by its text.
  void pick(const std::string& item) {
    for (size_t i = 0; i < d.menuItems.size(); ++i)
      if (shell::unmarked(d.menuItems[i]) == item) return EXENTR(static_cast<int32_t>(i + 1), 0);
    FAIL() << "no popup item " << item;
  }
  std::vector<std::string> pulldownTitles() {
    std::vector<std::string> t;
    for (const auto& p : d.pulldowns) t.push_back(p.title);
    return t;
  }
  static std::string slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  using Items = std::vector<std::string>;
  fs::path root, old;
  FakeDialogs d;
};

TEST_F(Executive, StartUpRunsTheRootTasksAndBuildsTheMenuBar) {
  state(5) = 9;
  start();
  EXPECT_EQ(state(5), 0);  // the state flags start cleared
  EXPECT_EQ(state(st::MTPROG), 12);
  EXPECT_EQ(ran, (Items{"STEP 1", "SAVMAP 1"}));
  EXPECT_EQ(pulldownTitles(), (Items{"File", "Quit"}));  // "Map" waits for a map
  EXPECT_EQ(d.pulldowns[0].items, (Items{"Start map", "Dialogue", "Broken", "Print", "Read"}));
  EXPECT_EQ(d.menusShown, 0);
  EXPECT_TRUE(fs::exists("TARVO.OUT"));
  EXPECT_TRUE(fs::exists("SAVE.TMP"));
  EXPECT_EQ(d.titles.back(), "Tarvo Spatial Data Display & Analysis System");
}

TEST_F(Executive, PulldownTaskRunsAndTheMenuBarFollowsTheStates) {
  start();
  state(st::ENTERED) = 0;
  pull("File", "Start map");
  EXPECT_EQ(state(st::ENTERED), 1);
  EXPECT_EQ(ran, (Items{"STEP 1", "SAVMAP 1", "SETST 101", "SAVMAP 1"}));
  EXPECT_EQ(d.menusShown, 0);  // a task node shows nothing of its own
  EXPECT_EQ(pulldownTitles(), (Items{"File", "Map", "Quit"}));
  pull("Map", "Reset");
  EXPECT_EQ(pulldownTitles(), (Items{"File", "Quit"}));
  EXPECT_EQ(d.pulldownBuilds, 3);
}

TEST_F(Executive, PopupFollowsConditionsAndWalksDownAndBackUp) {
  start();
  pull("File", "Dialogue");
  EXPECT_EQ(d.menuTitle, "Dialogue");
  EXPECT_EQ(d.menuItems, (Items{"First", "Other"}));
  EXPECT_EQ(d.menuTop, 1);  // its "E" option makes it a top node
  pick("First");
  EXPECT_EQ(d.menuTitle, "First");
  EXPECT_EQ(d.menuItems, (Items{"Deeper", "Fails", "Mark"}));
  EXPECT_EQ(d.menuTop, 0);
  pick("Deeper");
  pick("Leaf");  // runs its task, then back up to DEEPER without its task
  EXPECT_EQ(d.menuTitle, "Deeper");
  EXPECT_EQ(ran, (Items{"STEP 1", "SAVMAP 1", "STEP 4", "SAVMAP 1", "STEP 5", "SAVMAP 1", "STEP 8", "SAVMAP 1",
                        "STEP 9", "SAVMAP 1"}));
  EXENTR(200, 0);
  EXPECT_EQ(d.menuTitle, "First");
  EXENTR(200, 0);
  EXPECT_EQ(d.menuItems, (Items{"First", "Other"}));
  EXPECT_EQ(ran.size(), 10u);  // going up runs no tasks
}

TEST_F(Executive, ConditionsAreReadEachTimeTheMenuIsShown) {
  start();
  state(5) = 2;
  pull("File", "Dialogue");
  EXPECT_EQ(d.menuItems, (Items{"First", "Second"}));
}

TEST_F(Executive, PickBeyondTheVisibleItemsShowsTheSameMenu) {
  start();
  pull("File", "Dialogue");
  int shown = d.menusShown;
  EXENTR(3, 0);
  EXPECT_EQ(d.menusShown, shown + 1);
  EXPECT_EQ(d.menuItems, (Items{"First", "Other"}));
  EXPECT_EQ(ran.back(), "SAVMAP 1");
  EXPECT_EQ(ran.size(), 4u);
}

TEST_F(Executive, FailedTaskFallsBackInTheSameEntryAndShowsAMenu) {
  start();
  pull("File", "Dialogue");
  pick("First");
  ran.clear();
  int shown = d.menusShown;
  pick("Fails");
  // The rest of the node's tasks are skipped, the checkpoint restored, and
  // the node last gone down from comes back with its tasks run again.
  EXPECT_EQ(ran, (Items{"STEP 10", "FAILIT 10", "SAVMAP 2", "STEP 5", "SAVMAP 1"}));
  EXPECT_EQ(d.menusShown, shown + 1);
  EXPECT_EQ(d.menuTitle, "First");
  EXPECT_EQ(d.menuItems, (Items{"Deeper", "Fails", "Mark"}));
  pick("Deeper");  // the walk goes on normally
  EXPECT_EQ(d.menuTitle, "Deeper");
}

TEST_F(Executive, FailedPulldownTaskKeepsTheMenuBar) {
  start();
  int shown = d.menusShown;
  pull("File", "Broken");
  EXPECT_EQ(ran, (Items{"STEP 1", "SAVMAP 1", "FAILIT 11", "SAVMAP 2"}));
  EXPECT_EQ(d.menusShown, shown);
  pull("File", "Dialogue");  // and the next pick works
  EXPECT_EQ(d.menuTitle, "Dialogue");
}

TEST_F(Executive, FileErrorOnAUserFileFailsTheCommandNotTheRun) {
  start();
  pull("File", "Read");
  EXPECT_FALSE(runctl::ending());
  ASSERT_FALSE(d.messages.empty());
  EXPECT_NE(d.messages.back().find("WAOPEN - IO ERROR OPENING FILE"), std::string::npos);
  EXPECT_EQ(ran.back(), "SAVMAP 2");
  pull("File", "Dialogue");
  EXPECT_EQ(d.menuTitle, "Dialogue");
}

TEST_F(Executive, NestedEntryKeepsThePickOfTheOuterEntry) {
  start();
  pull("File", "Print");
  EXPECT_EQ(ran, (Items{"STEP 1", "SAVMAP 1", "WINDTA 2", "REGDSP 1", "SAVMAP 1"}));
  EXPECT_FALSE(runctl::ending());
  pull("File", "Dialogue");
  EXPECT_EQ(d.menuTitle, "Dialogue");
}

TEST_F(Executive, HelpListsTheNodesHelpLines) {
  start();
  pull("File", "Dialogue");
  EXENTR(101, 0);
  EXPECT_EQ(slurp("LISTDLG.TMP"), std::string("Pick a step") + '\0' + "\n" + "of the dialogue" + '\0' + "\n");
  pick("Other");  // help left the walk where it was
  EXPECT_EQ(ran.back(), "SAVMAP 1");
}

TEST_F(Executive, QuitClosesEverythingAndEndsTheRun) {
  start();
  pull("File", "Dialogue");
  pick("First");  // going down writes nodes back into the menu file
  pull("Quit", "Quit");
  EXPECT_TRUE(runctl::ending());
  EXPECT_EQ(endCode, 0);
  EXPECT_FALSE(fs::exists("SAVE.TMP"));
  EXPECT_FALSE(wafile::isOpen(EXECOM.LUNMEN));
  EXPECT_NE(slurp("TARVO.OUT").find("Stop - Program terminated."), std::string::npos);
  std::string dumped = menu::dump("TARVO.MEN");
  EXPECT_NE(dumped.find("# written back: WAPREV"), std::string::npos);
}

TEST_F(Executive, QuitEntryRunsEndmap) {
  start();
  EXENTR(103, 0);
  EXPECT_TRUE(runctl::ending());
  EXPECT_FALSE(fs::exists("SAVE.TMP"));
  EXPECT_EQ(wafile::openUnits(std::array<int32_t, 7>{}.data()), 0);
}

TEST_F(Executive, OptionsRunTheirTaskAndJump) {
  start(R"(
node root 1 1 "TARVO"
  item "Tools" -> tools
end
node tools 2 0 "TOOLS"
  item "Ask" -> ask
end
node ask 3 0 "ASK"
  title "Ask"
  item "One" -> one
  option _ "Plain" run STEP 30 jump two
  option T "Bar" run STEP 31
end
node one 4 0 "ONE"
  task STEP 4
end
node two 5 0 "TWO"
  task STEP 5
  item "Again" -> one
end
)");
  pull("Tools", "Ask");
  EXPECT_EQ(d.menuTitle, "Ask");
  EXPECT_EQ(d.menuTop, 0);
  ran.clear();
  EXENTR(200, 0);  // a plain pick without an item: the blank-key option runs and jumps
  EXPECT_EQ(ran, (Items{"STEP 30", "STEP 5", "SAVMAP 1"}));
  EXPECT_EQ(d.menuTitle, "Ask");  // the jump keeps the title of the node it left
  EXPECT_EQ(d.menuItems, (Items{"Again"}));
}

TEST_F(Executive, OptionWithoutJumpShowsTheMenuAgain) {
  start(R"(
node root 1 1 "TARVO"
  item "Tools" -> tools
  option T "Bar" run STEP 31
end
node tools 2 0 "TOOLS"
  item "Ask" -> ask
end
node ask 3 0 "ASK"
  task STEP 3
end
)");
  ran.clear();
  pull("Tools", "Ask");  // the root's "T" option takes the pull-down pick
  EXPECT_EQ(ran, (Items{"STEP 31"}));  // and shows the menu bar's menu again: nothing
}

TEST_F(Executive, GoEntriesAreTakenGoingUp) {
  start(R"(
node root 1 1 "TARVO"
  item "Tools" -> tools
end
node tools 2 0 "TOOLS"
  item "Pass" -> pass
end
node pass 3 0 "PASS"
  title "Pass"
  item "Leaf" -> leaf
  go elsewhere if 7=1
end
node leaf 4 0 "LEAF"
  task SETST 701
end
node elsewhere 5 0 "ELSEWHERE"
  task STEP 5
  item "Here" -> leaf
end
)");
  pull("Tools", "Pass");
  EXPECT_EQ(d.menuTitle, "Pass");
  EXENTR(200, 0);  // state 7 is 0: plain back up, and a popup a pull-down opens is its own previous node
  EXPECT_EQ(d.menuTitle, "Pass");
  pick("Leaf");    // sets state 7; back up into PASS, whose go entry now holds
  EXPECT_EQ(ran.back(), "SAVMAP 1");
  size_t before = ran.size();
  EXENTR(200, 0);  // the go exit moves across without running the tasks there
  EXPECT_EQ(ran.size(), before);
  EXPECT_EQ(d.menuItems, (Items{"Here"}));
}

TEST_F(Executive, MenuFileErrorEndsTheRun) {
  start(R"(
node root 1 1 "TARVO"
  item "Tools" -> tools
end
node tools 2 0 "TOOLS"
  item "Ask" -> tools
end
)");
  // A pull-down value that points past the end of the menu file.
  EXENTR(1, 100000);
  EXPECT_TRUE(runctl::ending());
  EXPECT_EQ(endCode, 1);
  EXPECT_NE(slurp("TARVO.OUT").find("WARW - IO ERROR"), std::string::npos);
}

TEST_F(Executive, MajorNodeStackOverflowStopsTheRun) {
  // Menu-bar nodes chained by a blank-key option: each plain pick goes one deeper.
  std::string src;
  for (int i = 1; i <= 110; ++i) {
    src += "node n" + std::to_string(i) + " " + std::to_string(i) + " 1 \"LEVEL\"\n";
    src += "  item \"Bar\" -> n" + std::to_string(i) + "\n";
    src += "  option _ \"Down\" jump n" + std::to_string(i + 1) + "\n";
    src += "end\n";
  }
  src += "node n111 111 1 \"LAST\"\n  item \"Bar\" -> n111\nend\n";
  start(src);
  int entries = 0;
  while (!runctl::ending() && entries < 200) {
    EXENTR(200, 0);
    ++entries;
  }
  EXPECT_EQ(entries, 100);
  EXPECT_NE(slurp("TARVO.OUT").find(" MAJOR NODE STACK OVERFLOW"), std::string::npos);
}

// Without a menu file of its own the walk keeps its write-backs in memory:
// the shipped file is never written, whether or not it could be.
TEST_F(Executive, ShippedMenuFileIsNeverWritten) {
  for (bool readOnly : {true, false}) {
    executive::resetForTest();
    compile(kTree, (root / "sys" / "TARVO.MEN").string());
    fs::path shipped = root / "sys" / "TARVO.MEN";
    if (readOnly) fs::permissions(shipped, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::last_write_time(shipped, fs::file_time_type::clock::now() - std::chrono::hours(1));
    auto stamp = fs::last_write_time(shipped);
    std::string before = slurp(shipped);
    EXENTR(12, -1);
    pull("File", "Dialogue");
    pick("First");
    // The write-back holds for the run: back up and down again.
    EXENTR(200, 0);
    pick("First");
    EXENTR(103, 0);
    EXPECT_FALSE(fs::exists("TARVO.MEN"));
    EXPECT_EQ(slurp(shipped), before);
    EXPECT_EQ(fs::last_write_time(shipped), stamp);
    fs::permissions(shipped, fs::perms::owner_all, fs::perm_options::add);
    fs::remove(shipped);
  }
}

// A working-directory menu file that cannot be read is put aside, with a
// message, and the shipped one serves.
TEST_F(Executive, DamagedMenuFileIsRenamedAside) {
  compile(kTree, (root / "sys" / "TARVO.MEN").string());
  compile(kTree);
  std::string whole = slurp("TARVO.MEN");
  std::vector<std::string> damaged = {whole.substr(0, 1500), whole.substr(0, 100), std::string(4096, '\xff')};
  for (const std::string& bytes : damaged) {
    executive::resetForTest();
    fs::remove("TARVO.MEN.BAD");
    {
      std::ofstream f("TARVO.MEN", std::ios::binary | std::ios::trunc);
      f << bytes;
    }
    d.messages.clear();
    EXENTR(12, -1);
    EXPECT_FALSE(runctl::ending());
    EXPECT_FALSE(fs::exists("TARVO.MEN"));
    EXPECT_EQ(slurp("TARVO.MEN.BAD"), bytes);
    ASSERT_FALSE(d.messages.empty());
    EXPECT_EQ(d.messages.back(), "TARVO.MEN DAMAGED - RENAMED TO TARVO.MEN.BAD");
    EXPECT_EQ(pulldownTitles(), (Items{"File", "Quit"}));
    EXENTR(103, 0);
  }
}

TEST_F(Executive, WriteBackSurvivesTheNextStart) {
  start();
  pull("File", "Dialogue");
  pick("First");
  EXENTR(103, 0);
  std::string after = menu::dump("TARVO.MEN");
  executive::resetForTest();
  EXENTR(12, -1);
  EXPECT_EQ(pulldownTitles(), (Items{"File", "Quit"}));
  EXENTR(103, 0);
  EXPECT_EQ(menu::dump("TARVO.MEN"), after);
}

}  // namespace

namespace {

TEST_F(Executive, ShippedTreeShowsTheMenuBarAndQuits) {
  fs::copy_file(fs::path(TARVO_SYSDIR_BUILD) / "TARVO.MEN", "TARVO.MEN");
  dispatch::useTable(nullptr, 0);  // the real command table
  EXENTR(12, -1);
  ASSERT_FALSE(d.pulldowns.empty());
  EXPECT_EQ(d.pulldowns[0].title, "&File");
  pull("File", "Quit Tarvo");
  EXPECT_TRUE(runctl::ending());
  EXPECT_FALSE(fs::exists("SAVE.TMP"));
}

TEST(ShippedTree, EveryNodeHasHelp) {
  std::string text = menu::dump((fs::path(TARVO_SYSDIR_BUILD) / "TARVO.MEN").string());
  size_t at = 0, nodes = 0;
  while ((at = text.find("node ", at)) != std::string::npos) {
    size_t end = text.find("\nend", at);
    EXPECT_NE(text.substr(at, end - at).find("  help "), std::string::npos) << text.substr(at, 40);
    at = end;
    ++nodes;
  }
  EXPECT_GT(nodes, 2u);
}

}  // namespace

namespace {

TEST_F(Executive, TraceWritesTheWalkToTheOutputFile) {
  start();
  EXSTAT.EXTRAC = 1;
  pull("File", "Dialogue");
  EXSTAT.EXTRAC = 0;
  std::string out = slurp("TARVO.OUT");
  for (const char* text : {"0**** NODE ****", " ***TASK= STEP   PARAM=       4", " STATES ", " TO WINDOWS",
                           " BACK FROM WINDOWS", " TOOLBAR MENUWA"})
    EXPECT_NE(out.find(text), std::string::npos) << text;
}

TEST_F(Executive, NodesThatLoopWithoutAMenuGiveTheEntryBack) {
  start(R"(
node root 1 1 "TARVO"
  item "Tools" -> tools
end
node tools 2 0 "TOOLS"
  item "Loop" -> p
end
node p 3 0 "P"
  item "Stay" -> p
  go a return 1
end
node a 4 0 "A"
  go b return 1
end
node b 5 0 "B"
  go a return 1
end
)");
  pull("Tools", "Loop");
  EXENTR(200, 0);  // into A going down: A goes back up to P
  EXENTR(200, 0);  // now going up: A and B lead to each other and have no menu
  EXPECT_FALSE(runctl::ending());
  EXPECT_NE(slurp("TARVO.OUT").find(" MENU NODES LOOP WITHOUT A MENU"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(Executive, RebuildingTheMenuBarKeepsThePlaceInTheWalk) {
  start();
  pull("File", "Dialogue");
  pick("First");
  pick("Mark");  // starts a map: the menu bar gains "Map" while FIRST shows again
  EXPECT_EQ(pulldownTitles(), (Items{"File", "Map", "Quit"}));
  EXPECT_EQ(d.menuTitle, "First");
  EXENTR(200, 0);
  EXPECT_EQ(d.menuTitle, "Dialogue");
  EXPECT_EQ(d.menuItems, (Items{"First", "Other"}));
}

}  // namespace

namespace {

TEST_F(Executive, PulldownToTheRootShowsNothing) {
  start(R"(
node root 1 1 "TARVO"
  task STEP 1
  item "Tools" -> tools
end
node tools 2 0 "TOOLS"
  item "Home" -> root
  item "Ask" -> ask
end
node ask 3 0 "ASK"
  title "Ask"
  item "One" -> ask
end
)");
  int shown = d.menusShown, builds = d.pulldownBuilds;
  ran.clear();
  pull("Tools", "Home");
  EXPECT_EQ(d.menusShown, shown);
  EXPECT_EQ(d.pulldownBuilds, builds);
  EXPECT_TRUE(ran.empty());  // the root's tasks do not run again
  pull("Tools", "Ask");
  EXPECT_EQ(d.menuTitle, "Ask");
}

}  // namespace
