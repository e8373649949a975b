// The dialog wrappers' reply texts, answered from a script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../support/scratch.h"
#include "harness.h"
#include "shell/shell.h"
#include "shell/wrappers.h"

using namespace testing_shell;
namespace fs = std::filesystem;

namespace {

bool contains(const std::string& hay, const std::string& needle) { return hay.find(needle) != std::string::npos; }

// Each test its own directory under the process's own: ctest runs them side
// by side, and two builds may run the suite at once.
fs::path scratch() {
  // Made on the first call and kept until the process ends. The name added to it is that of the
  // running test, so this can only be called from within one.
  static const testsupport::ScratchDir root("tarvo-dialogs");
  return root.path / ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

// Runs the core's first entry as BODY in a scratch directory.
Replay inScratch(const std::string& script, std::function<void(int32_t, int32_t)> body) {
  fs::path dir = scratch();
  // A test may come here several times, as the loop over file dialog cases does, so files left by
  // the previous run are removed before the directory is made again.
  fs::remove_all(dir);
  fs::create_directories(dir / "sys");
  fs::current_path(dir);
  // One file lies in the current directory and one in the system directory, so that the user and
  // system browsers each have something to pick.
  std::ofstream("MAP1.GEO") << "x";
  std::ofstream("sys/WORLD.GEO") << "x";
  // Set before the replay, so that the dialogs find the scratch system directory while it runs.
  // The build's own value is put back afterwards.
  setenv("TARVO_SYSDIR", (dir / "sys").c_str(), 1);
  auto once = [body](int32_t first, int32_t value) {
    // play() starts the run with 12. An entry with another first value is ignored, so it cannot
    // ask the questions again and use up script lines.
    if (first == 12) body(first, value);
  };
  Replay r = play(script, once);
  setenv("TARVO_SYSDIR", TARVO_SYSDIR_BUILD, 1);
  return r;
}

}  // namespace

TEST(Dialogs, FileDialogReplies) {
  struct Case {
    const char* script;
    bool input;
    const char* file;
  } cases[] = {
      {"reply \"MAP1\"\n", true, "MAP1"},
      {"cancel\n", true, "E   "},
      {"help\n", true, "H   "},
      {"user\nreply \"MAP1.GEO\"\n", true, "MAP1.GEO"},
      {"user\ncancel\n", true, "E   "},
      {"user\nreply \"NONE.GEO\"\n", true, "E   "},
      {"system\nreply \"WORLD.GEO\"\n", true, "\\TARVO\\WORLD.GEO"},
      {"reply \"OUT\"\n", false, "OUT"},
      {"cancel\n", false, "E   "},
      {"help\n", false, "H   "},
  };
  for (const auto& c : cases) {
    // Neither start value is an expected result, so the checks below pass only if the dialog wrote
    // both.
    std::string file = "DEFAULT";
    int32_t status = -5;
    auto r = inScratch(c.script, [&](int32_t, int32_t) {
      if (c.input)
        ASKINFILE("Geographic file?", file, "*.GEO", status);
      else
        ASKOUTFILE("Output file?", file, "*.ATT", status);
    });
    EXPECT_EQ(r.status, 0) << c.script << r.transcript;
    EXPECT_EQ(status, 0) << c.script;
    // A file picked from the browser is named within its directory.
    EXPECT_EQ(file, c.file) << c.script;
  }
}

// The output dialog does not accept "user" as an answer, so the replay stops with the unanswered
// status instead of opening a browser.
TEST(Dialogs, OutputFileHasNoDirectoryButtons) {
  std::string file;
  int32_t status = 0;
  auto r = inScratch("user\n", [&](int32_t, int32_t) { ASKOUTFILE("Out?", file, "*.ATT", status); });
  EXPECT_EQ(r.status, shell::kUnanswered);
}

TEST(Dialogs, UserFilesFilterNamesThePattern) {
  std::string file;
  int32_t status = 0;
  auto r = inScratch("user\ncancel\n", [&](int32_t, int32_t) { ASKINFILE("Attrs?", file, "*.ATT", status); });
  // The pattern given to the dialog turns up in the browser's own question, and the two script
  // lines answer the two questions in turn.
  EXPECT_TRUE(contains(r.transcript, "ASK \"Attrs?\" -> user\nASK \"Files(*.ATT)\" -> cancel\n")) << r.transcript;
  EXPECT_EQ(file, "E   ");
  EXPECT_EQ(status, 0);
}

// The reply of 100 characters comes back as 79, and the length returned is that of the cut text,
// not of what was typed.
TEST(Dialogs, TextReplyIsCutAt79AndGivesItsLength) {
  std::string text = "default", longer(100, 'x');
  int32_t len = 0;
  auto r = inScratch("reply \"" + longer + "\"\n", [&](int32_t, int32_t) { ASKSTRING("Title?", text, len); });
  EXPECT_EQ(text, std::string(79, 'x'));
  EXPECT_EQ(len, 79);
  std::string value = "1.5";
  // A value is handed over and returned as text, so the comparison is between strings and no
  // number is rounded.
  inScratch("reply \"2.5\"\n", [&](int32_t, int32_t) { ASKVALUE("Value?", value); });
  EXPECT_EQ(value, "2.5");
}

// Yes gives 1 and no gives -1, so a variable still at 0 would show that no answer was stored. The
// messages, the wait, the title and the help use no script line: two lines are enough for the
// whole body.
TEST(Dialogs, YesNoMessagesAndWait) {
  int32_t a = 0, b = 0;
  auto r = inScratch("yes\nno\n", [&](int32_t, int32_t) {
    ASKYESNO("Save?", a);
    SHOWMESSAGE("Careful", 1);
    SHOWMESSAGE("Odd", 0);
    WAITRESPONSE();
    ASKYESNO("Again?", b);
    SETTITLE("STEP TITLE");
    SHOWHELP5("a", "b", "c", "d", "e");
  });
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, -1);
  EXPECT_TRUE(contains(r.transcript, "ASK \"Save?\" -> yes\nMESSAGE 1 Careful\nMESSAGE 0 Odd\nMESSAGE wait Continue\n"
                                     "ASK \"Again?\" -> no\nTITLE STEP TITLE\nHELP5\n  a\n"))
      << r.transcript;
}

TEST(Dialogs, ListFileShownAndPicked) {
  int32_t sel = 0, byText = 0, empty = 0;
  // A line is selected by its number, counted from 1, or by its text without regard to case:
  // "third" finds THIRD and gives 3.
  auto r = inScratch("select 2\nselect \"third\"\n", [&](int32_t, int32_t) {
    std::ofstream("listdlg.tmp") << "first\ta\nsecond\nTHIRD\n";
    SHOWLIST();
    PICKFROMLIST(sel);
    PICKFROMLIST(byText);
    // The list is now an empty file under the upper-case name. Picking from it gives -1 without
    // using a script line, which is why two selections serve three calls.
    fs::remove("listdlg.tmp");
    std::ofstream("LISTDLG.TMP");
    PICKFROMLIST(empty);
    SHOWLIST();
  });
  EXPECT_EQ(r.status, 0) << r.transcript;
  // The display blanks control characters; the selection list keeps them.
  EXPECT_TRUE(contains(r.transcript, "LIST\n  first a\n  second\n  THIRD\nLIST\n  first\ta\n")) << r.transcript;
  EXPECT_EQ(sel, 2);
  EXPECT_EQ(byText, 3);
  EXPECT_EQ(empty, -1);
}

TEST(Dialogs, ListLinesEndAtTheirNul) {
  int32_t sel = 0;
  auto r = inScratch("select \"second\"\n", [&](int32_t, int32_t) {
    // The length is given because the text holds NULs: without it the string would end after
    // "first". The 19 characters include both NULs and all three line ends.
    std::ofstream("LISTDLG.TMP") << std::string("first\0\nsecond\0junk\n", 19);
    SHOWLIST();
    PICKFROMLIST(sel);
  });
  EXPECT_EQ(r.status, 0) << r.transcript;
  EXPECT_TRUE(contains(r.transcript, "LIST\n  first\n  second\n")) << r.transcript;
  EXPECT_EQ(r.transcript.find('\0'), std::string::npos);
  EXPECT_EQ(sel, 2);
}

// The list has one line and the script asks for the fifth, so the replay stops with its own status
// for a missing item and does not pick a nearby line.
TEST(Dialogs, SelectionOfNoLineEndsWithFour) {
  int32_t sel = 0;
  auto r = inScratch("select 5\n", [&](int32_t, int32_t) {
    std::ofstream("LISTDLG.TMP") << "one\n";
    PICKFROMLIST(sel);
  });
  EXPECT_EQ(r.status, shell::kNoSuchItem);
}
