// The whole program under the test driver, on menu trees written for the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../support/scratch.h"
#include "executive/menusrc.h"

namespace fs = std::filesystem;

namespace {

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

class Batch : public ::testing::Test {
 protected:
  void tree(const std::string& src) {
    std::string error;
    ASSERT_TRUE(menu::compile(src, (dir / "TARVO.MEN").string(), error)) << error;
  }
  // Runs SCRIPT; the transcript lands in `transcript`, the exit status is returned.
  int run(const std::string& script) {
    int rc = testsupport::runBatch(dir, script, transcript);
    std::ifstream o(dir / "TARVO.OUT");
    output.assign(std::istreambuf_iterator<char>(o), {});
    return rc;
  }
  // True when the lines appear in the transcript in this order.
  bool inOrder(const std::vector<std::string>& lines) { return testsupport::inOrder(transcript, lines); }
  testsupport::ScratchDir scratch{"tarvo-batch"};
  const fs::path dir = scratch.path;
  std::string transcript, output;
};

TEST_F(Batch, MenuBarFollowsTheStatesOfTheMap) {
  tree(kTree);
  EXPECT_EQ(run("menu \"File\" \"New map\"\nmenu \"Map\" \"Viewports\"\n"), 0) << transcript;
  // At start the map has not begun: no "Map" pull-down; after the new map it is there.
  EXPECT_TRUE(inOrder({"PULLDOWN \"File\"", "  ITEM 4 Quit", "TITLE TOOLBAR MENU", "PULLDOWN \"File\"",
                       "PULLDOWN \"Map\"", "  ITEM 5 Viewports", "END 0"}))
      << transcript;
  EXPECT_GT(transcript.find("PULLDOWN \"Map\""), transcript.find("TITLE TOOLBAR MENU")) << transcript;
}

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

TEST_F(Batch, FailingTaskFallsBackAndShowsTheMenu) {
  tree(kTree);
  EXPECT_EQ(run("menu \"File\" \"Dialogue\"\npick \"Broken\"\npick \"Unknown\"\npick \"Step one\"\n"), 0)
      << transcript;
  EXPECT_TRUE(inOrder({"MENU \"Dialogue\"", "MESSAGE 1 PARAM NEWMAP", "MENU \"Dialogue\"", "MENU \"Dialogue\"",
                       "MENU \"Step one\"", "END 0"}))
      << transcript;
  EXPECT_NE(output.find(" TASK NOT KNOWN FROBNZ"), std::string::npos) << output;
}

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

TEST_F(Batch, HelpShowsTheNodesHelpLines) {
  tree(kTree);
  EXPECT_EQ(run("menu \"File\" \"Dialogue\"\nenter 101\n"), 0);
  EXPECT_TRUE(inOrder({"MENU \"Dialogue\"", "LIST", "  Steps of a dialogue", "END 0"})) << transcript;
}

TEST_F(Batch, QuitThroughTheMenuEndsTheRun) {
  tree(kTree);
  EXPECT_EQ(run("menu \"File\" \"Dialogue\"\npick \"Step one\"\nmenu \"File\" \"Quit\"\npick 1\n"), 0);
  EXPECT_TRUE(inOrder({"MENU \"Step one\"", "END 0"})) << transcript;
  EXPECT_EQ(transcript.find("NOPICK"), std::string::npos);  // the run ended before "pick 1"
  EXPECT_FALSE(fs::exists(dir / "SAVE.TMP"));
  EXPECT_NE(output.find("Stop - Program terminated."), std::string::npos);
  // Going down wrote the walk into the menu file.
  EXPECT_NE(menu::dump((dir / "TARVO.MEN").string()).find("# written back: WAPREV"), std::string::npos);
}

TEST_F(Batch, ShippedTreeQuits) {
  testsupport::ownMenuFile(dir);
  EXPECT_EQ(run("enter 101\nmenu \"File\" \"Quit Tarvo\"\n"), 0) << transcript;
  EXPECT_TRUE(inOrder({"PULLDOWN \"File\"", "LIST", "  The menu bar holds", "END 0"})) << transcript;
  EXPECT_FALSE(fs::exists(dir / "SAVE.TMP"));
}

TEST_F(Batch, QuitEntryEndsTheRun) {
  tree(kTree);
  EXPECT_EQ(run("enter 103\n"), 0);
  EXPECT_TRUE(inOrder({"TITLE QUIT", "END 0"})) << transcript;
  EXPECT_FALSE(fs::exists(dir / "SAVE.TMP"));
}

}  // namespace
