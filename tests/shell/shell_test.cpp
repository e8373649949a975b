// Menus, re-entry values, repaint rules and the replay statuses, with a
// double in place of the core.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../support/scratch.h"
#include "harness.h"
#include "shell/shell.h"
#include "shell/wrappers.h"

using namespace testing_shell;
using Entries = std::vector<std::pair<int32_t, int32_t>>;

namespace {

// A core with one node of three items, shown below the top unless TOP.
std::function<void(int32_t, int32_t)> node(int32_t top) {
  // TOP is captured by value because the returned function outlives this call. Entries other than
  // 103 show the node again, so a script can go on picking.
  return [top](int32_t first, int32_t) {
    if (first == 103) {
      ENDRUN(0);
      return;
    }
    std::string items = fields({"Display map", "Legends", "Quit"});
    SHOWMENUNODE(items.data(), 3, "MAIN MENU", top);
  };
}

bool contains(const std::string& hay, const std::string& needle) { return hay.find(needle) != std::string::npos; }

}  // namespace

// Only the bare numbers 1, 3, 13 and 15 among these lines are taken as they stand. A leading zero,
// a blank on either side, a number above 15, text or an empty line falls back to 12.
TEST(DeviceCode, WholeCommandLineIsTheCode) {
  struct Case {
    const char* line;
    int code;
  } cases[] = {{"3", 3}, {"1", 1}, {"15", 15}, {"13", 13}, {"03", 12}, {" 3", 12}, {"16", 12}, {"", 12}, {"3 ", 12},
               {"x", 12}};
  for (const auto& c : cases) EXPECT_EQ(DEVICECODE(c.line), c.code) << '"' << c.line << '"';
}

// A menu text as shown: the mnemonic mark dropped, a doubled one kept once.
TEST(MenuText, MnemonicMarksAreNotShown) {
  struct Case {
    const char* text;
    const char* shown;
  } cases[] = {{"&File", "File"},          {"S&ettings", "Settings"}, {"Fish && &chips", "Fish & chips"},
               {"Plain", "Plain"},        {"Trailing &", "Trailing "}, {"&&", "&"}};
  for (const Case& c : cases) EXPECT_EQ(shell::unmarked(c.text), c.shown) << c.text;
}

TEST(Popup, BelowTopStartsWithPreviousMenu) {
  // The quoted pick "  quit " still finds "Quit": surrounding blanks and letter case are ignored
  // when an item is picked by its text.
  auto r = play("pick 1\nprevious\npick \"  quit \"\n", node(0));
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(contains(r.transcript, "MENU \"MAIN MENU\"\n  ITEM 0 Previous Menu......\n  ITEM 1 Display map\n"
                                     "  ITEM 2 Legends\n  ITEM 3 Quit\n"))
      << r.transcript;
  // Commands 300..303: the first is (200, 0); item n gives (n, 0).
  EXPECT_EQ(core().entries, (Entries{{12, -1}, {1, 0}, {200, 0}, {3, 0}}));
}

TEST(Popup, TopNodeHasNoPreviousEntry) {
  auto r = play("pick 2\npick \"display MAP\"\n", node(1));
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(contains(r.transcript, "Previous"));
  EXPECT_EQ(core().entries, (Entries{{12, -1}, {2, 0}, {1, 0}}));
}

// The node has items 1 to 3, so 4 is out of range; a top node has no previous entry; and a text
// that matches no item ends the run in the same way.
TEST(Popup, PickOfNoVisibleItemEndsWithFour) {
  EXPECT_EQ(play("pick 4\n", node(1)).status, shell::kNoSuchItem);
  EXPECT_EQ(play("previous\n", node(1)).status, shell::kNoSuchItem);
  EXPECT_EQ(play("pick \"Nothing\"\n", node(0)).status, shell::kNoSuchItem);
}

TEST(Popup, CloseBoxRunsTheQuitEntry) {
  auto r = play("enter 103\npick 1\n", node(1));
  EXPECT_EQ(r.status, 0);
  // ENDRUN in the 103 entry finishes the replay, so the "pick 1" left in the script does not reach
  // the core.
  EXPECT_EQ(core().entries, (Entries{{12, -1}, {103, 0}}));
  EXPECT_TRUE(contains(r.transcript, "END 0\n"));

  // While a command runs the close box is ignored.
  play("", [](int32_t, int32_t) { shell::closeRequest(); });
  // The request was made inside the start-up entry and left no (103, 0) behind. The list holds
  // this run alone, as play starts the core's record afresh.
  EXPECT_EQ(core().entries, (Entries{{12, -1}}));
}

// Item numbers run on from one pull-down to the next: Open, Save and Close are 1 to 3, Zoom and
// Pan 4 and 5. The second half of an entry comes from the caller's value array, so Pan enters as
// (5, 202) and Open as (1, 101).
TEST(Pulldowns, CommandsAndValuesCountOverAllPulldowns) {
  auto body = [](int32_t first, int32_t) {
    if (first != 12) return;
    std::string a = fields({"Open", "Save", "Close"}), b = fields({"Zoom", "Pan"});
    int32_t va[] = {101, 102, 103}, vb[] = {201, 202};
    ADDPULLDOWN(a.data(), 3, "File", va);
    ADDPULLDOWN(b.data(), 2, "View", vb);
    // A count of 0 adds no pull-down, so its title does not appear in the transcript either.
    ADDPULLDOWN(b.data(), 0, "Empty", vb);
  };
  auto r = play("menu \"view\" \"PAN\"\nmenu \"File\" \"Open\"\n", body);
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(contains(r.transcript, "PULLDOWN \"View\"\n  ITEM 4 Zoom\n  ITEM 5 Pan\n")) << r.transcript;
  EXPECT_FALSE(contains(r.transcript, "Empty"));
  EXPECT_EQ(core().entries, (Entries{{12, -1}, {5, 202}, {1, 101}}));
  // The two picks built no pull-down, and menuBuilt reads 0 after them.
  EXPECT_EQ(shell::menust().menuBuilt, 0);
}

TEST(Pulldowns, DroppingStartsTheNumberingAgain) {
  auto body = [](int32_t first, int32_t) {
    std::string a = fields({"One", "Two"});
    int32_t v[] = {7, 8};
    if (first == 12) ADDPULLDOWN(a.data(), 2, "First", v);
    // Picking "Two" of First enters (2, 8), which drops the bar and builds Again. Its items count
    // from 1 again, so its "Two" is also (2, 8). First is gone by the third line, which ends the
    // run with kNoSuchItem.
    if (first == 2) {
      DROPPULLDOWNS();
      ADDPULLDOWN(a.data(), 2, "Again", v);
    }
  };
  auto r = play("menu \"First\" \"Two\"\nmenu \"Again\" \"Two\"\nmenu \"First\" \"One\"\n", body);
  EXPECT_EQ(r.status, shell::kNoSuchItem);
  EXPECT_TRUE(contains(r.transcript, "PULLDOWN \"Again\"\n  ITEM 1 One\n  ITEM 2 Two\n"));
  EXPECT_EQ(core().entries, (Entries{{12, -1}, {2, 8}, {2, 8}}));
}

TEST(Repaint, HelpIndexRegeneratesOnceOnUncovering) {
  testsupport::ScratchDir scratch("tarvo-shell-help");
  const std::filesystem::path& dir = scratch.path;
  { std::ofstream(dir / "WTARVO.HLP") << "Line one\nLine two\n"; }
  // The environment belongs to the whole process, so the build's own directory is put back at the
  // end for the tests that follow.
  setenv("TARVO_SYSDIR", dir.c_str(), 1);
  auto r = play("menu \"Help\" \"Tarvo Help\"\npick 1\n", node(1));
  // The help covers the surface and the pick that follows uncovers it: one regeneration with value
  // 4, not one for each entry.
  EXPECT_EQ(core().regenerations, (std::vector<int32_t>{4}));
  EXPECT_TRUE(contains(r.transcript, "HELP \"Tarvo Help\"\n  Line one\n  Line two\n")) << r.transcript;

  // With the file gone the same menu choice must answer with a message, so the help is looked up
  // afresh in the second run.
  std::filesystem::remove(dir / "WTARVO.HLP");
  r = play("menu \"Help\" \"Tarvo Help\"\n", node(1));
  EXPECT_TRUE(contains(r.transcript, "could not be found")) << r.transcript;
  setenv("TARVO_SYSDIR", TARVO_SYSDIR_BUILD, 1);
}

TEST(Repaint, WindowStateChangesRegenerateOrdinaryPaintsDoNot) {
  // The two picks add nothing to the list; maximise, restore and resize each add one 4.
  auto r = play("pick 1\npick 1\nmaximise\nrestore\nresize 800 600\n", node(1));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(core().regenerations, (std::vector<int32_t>{4, 4, 4}));

  // While the core has just built the menu bar a restore does not regenerate.
  auto bar = [](int32_t, int32_t) {
    std::string a = fields({"One"});
    int32_t v[] = {1};
    ADDPULLDOWN(a.data(), 1, "Bar", v);
  };
  // The core adds a pull-down in each entry. Three window changes therefore give two regenerations
  // here, where the three in the run above gave three.
  play("restore\nmaximise\nmenu \"Bar\" \"One\"\nrestore\n", bar);
  EXPECT_EQ(core().regenerations, (std::vector<int32_t>{4, 4}));
}

TEST(Replay, StatusesOfTheContract) {
  // The question is asked in the start-up entry, before any script line has been played, so the
  // first line of the script has to answer it.
  auto ask = [](int32_t first, int32_t) {
    if (first != 12) return;
    std::string text = "default";
    int32_t len = 0;
    ASKSTRING("Name?", text, len);
  };
  auto r = play("", ask);
  EXPECT_EQ(r.status, shell::kUnanswered);
  EXPECT_TRUE(contains(r.transcript, "UNANSWERED text \"Name?\" (end of script)")) << r.transcript;
  // A line that is not an answer does not get skipped in search of one: the run stops as
  // unanswered and names the line that stood in the way.
  r = play("pick 1\n", ask);
  EXPECT_EQ(r.status, shell::kUnanswered);
  EXPECT_TRUE(contains(r.transcript, "(line 1: pick)"));
  // The script errors in turn: an answer with no question open, an unknown word, a point with one
  // coordinate, a reply without quotes, and a quote that is not closed.
  EXPECT_EQ(play("yes\n", node(1)).status, shell::kScriptError);
  EXPECT_EQ(play("bogus 1\n", node(1)).status, shell::kScriptError);
  EXPECT_EQ(play("point 1\n", node(1)).status, shell::kScriptError);
  EXPECT_EQ(play("reply unquoted\n", node(1)).status, shell::kScriptError);
  EXPECT_EQ(play("reply \"open\n", node(1)).status, shell::kScriptError);
  // Comments and blank lines leave no trace in the transcript. The run ends in the start-up entry,
  // so END 0 is all there is.
  r = play("# only a comment\n\n", [](int32_t, int32_t) { ENDRUN(0); });
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.transcript, "END 0\n");
}

TEST(Replay, TarvoBatchRunsAScript) {
  namespace fs = std::filesystem;
  testsupport::ScratchDir scratch("tarvo-batch-run");
  const fs::path& dir = scratch.path;
  testsupport::ownMenuFile(dir);
  { std::ofstream(dir / "s.txt") << "snapshot \"out.png\"   # the blank surface\n"; }
  std::string batch = std::string(TARVO_BINARY_DIR) + "/tarvo-batch";
  // The cd makes t.txt, s.txt, out.png and windows.out land in the scratch directory, since the
  // command names them without a path.
  std::string cmd = "cd " + dir.string() + " && " + batch + " --size 320x200 --transcript t.txt s.txt";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_TRUE(fs::exists(dir / "out.png"));
  EXPECT_TRUE(fs::exists(dir / "windows.out"));
  std::ifstream t(dir / "t.txt");
  std::string all((std::istreambuf_iterator<char>(t)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(contains(all, "END 0"));
  // std::system returns a wait status, so WEXITSTATUS is needed to get at the program's own exit
  // code; the plain comparison with 0 above needs no such step. An empty size and a missing script
  // name both count as script errors.
  EXPECT_EQ(WEXITSTATUS(std::system((batch + " --size 0x0 s.txt 2>/dev/null").c_str())), shell::kScriptError);
  EXPECT_EQ(WEXITSTATUS(std::system((batch + " 2>/dev/null").c_str())), shell::kScriptError);
}
