// File naming under scripted dialogs: NAMFIL's replies and refusals, SETNAM
// and the name helpers.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "../executive/fake_dialogs.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "executive/dispatch.h"
#include "files/filnam.h"
#include "files/pathres.h"
#include "tempdir.h"

namespace {

namespace fs = std::filesystem;

// File-name questions are answered from a queue, and each one is recorded with its pattern and
// default, so that a test can check both what NAMFIL asked and what it made of the reply. The
// Naming fixture supplies a working directory with a system directory sys and a mapped drive A:,
// and the tests run NAMFIL and SETNAM through DOTASK and read the name slots afterwards.
// NamfilTable does this for a table of cases; the tests after it cover defaults, failed dialogs,
// copying between slots and the helper functions.
struct FileDialogs : FakeDialogs {
  std::deque<std::string> files;   // replies of the file-name dialogs
  std::vector<std::string> fileQuestions, filePatterns, fileDefaults;
  int32_t failWith = 0;            // status of a dialog that cannot be shown
  // On entry file holds the default offered, on return the reply, so the default has to be
  // recorded before it is overwritten. A set failWith returns its status with the text "Error" and
  // uses up no reply. An empty queue throws, so that a question too many fails the test instead of
  // being answered with something made up.
  void answer(const std::string& prompt, std::string& file, const std::string& pattern, int32_t& status) {
    fileQuestions.push_back(prompt);
    filePatterns.push_back(pattern);
    fileDefaults.push_back(file);
    if (failWith) {
      file = "Error";
      status = failWith;
      return;
    }
    if (files.empty()) throw std::runtime_error("unscripted file question: " + prompt);
    file = files.front();
    files.pop_front();
    status = 0;
  }
  // Input and output questions draw on the same queue, so replies are scripted in the order asked,
  // whichever kind comes.
  void askInFile(const std::string& p, std::string& f, const std::string& pat, int32_t& s) override { answer(p, f, pat, s); }
  void askOutFile(const std::string& p, std::string& f, const std::string& pat, int32_t& s) override { answer(p, f, pat, s); }
};

// Turns a blank-padded field of n characters into a string. For an all-blank field
// find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is empty.
std::string trimmed(const char* p, size_t n) {
  std::string s(p, n);
  return s.substr(0, s.find_last_not_of(' ') + 1);
}

class Naming : public ::testing::Test {
 protected:
  TempDir dir;
  FileDialogs ui;
  fs::path cwd = fs::current_path();
  void SetUp() override {
    fs::create_directories(dir.path / "sys");
    fs::create_directories(dir.path / "a");
    files::setSystemDirectory((dir.path / "sys").string());
    // Drive A: leads to the directory a, and B: is left unmapped for the row that expects a
    // complaint about it. The variable belongs to the process, which is why TearDown unsets it.
    setenv("TARVO_DRIVE_A", (dir.path / "a").c_str(), 1);
    fs::current_path(dir.path);
    filnam::resetSlots();
    EXECOM.DBGLEV = 0;
    // The question text and the class words depend on these two values, so every test starts from
    // the same pair; a test that needs another map type sets it itself.
    state(st::MTYPE) = 2;
    state(st::MTPROG) = 12;
  }
  void TearDown() override {
    fs::current_path(cwd);
    files::setSystemDirectory("");
    unsetenv("TARVO_DRIVE_A");
  }
  static void touch(const fs::path& p) { std::ofstream(p) << "x"; }
  int32_t run(const char* code, int32_t op) {
    DOTASK(code, op);
    return EXECOM.TSKOK;
  }
};

// One run of NAMFIL: what is on disk, what is replied, and what must be left in the slot and among
// the messages. Options 1 to 30 name the input slots and 51 to 80 the output slots, so 55 is
// output slot 5. A null full means that the full name is not checked.
struct NameCase {
  const char* label;
  int32_t option;
  std::vector<std::string> replies;
  std::vector<std::string> present;  // files made first ("sys/..." and "a/..." too)
  int32_t ok;
  const char* base;  // the slot's base name afterwards
  const char* full;
  std::vector<std::string> messages;
};

class NamfilTable : public Naming, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NamfilTable, Row) {
  const NameCase& c = GetParam();
  // "NAME/" is a directory, "fifo:NAME" a pipe.
  for (const auto& f : c.present)
    if (f.back() == '/') fs::create_directories(dir.path / f);
    else if (f.rfind("fifo:", 0) == 0) ASSERT_EQ(mkfifo((dir.path / f.substr(5)).c_str(), 0600), 0);
    else touch(dir.path / f);
  for (const auto& r : c.replies) ui.files.push_back(r);
  // The answer to a question about replacing an existing file is no. Rows that do not come to that
  // question leave it unused, and nothing checks for that.
  ui.yesno.push_back(-1);
  EXPECT_EQ(run("NAMFIL", c.option), c.ok) << c.label;
  // Option 69 gives slot 19 and option 5 stays 5. The refused options 50, 31 and 81 give 50, 31
  // and 31, which the range test below keeps from being used as slot numbers.
  int32_t k = c.option > 50 ? c.option - 50 : c.option;
  if (k >= 1 && k <= 30) {
    const char* base = c.option > 50 ? filnam::outputBase(k) : filnam::inputBase(k);
    const char* full = c.option > 50 ? filnam::outputFull(k) : filnam::inputFull(k);
    EXPECT_EQ(trimmed(base, 40), c.base) << c.label;
    if (c.full) {
      EXPECT_EQ(trimmed(full, 50), c.full) << c.label;
    }
  }
  // The whole list is compared, so an extra message fails the row as much as a missing one.
  EXPECT_EQ(ui.messages, c.messages) << c.label;
  // A reply left over means that the command stopped asking sooner than the row expects, even if
  // its result is right.
  EXPECT_TRUE(ui.files.empty()) << c.label << ": replies left over";
}

// Five characters more than the 40 a base name may have.
const std::string kHuge(45, 'X');

// Missing files and unmapped drives lead to another question, so those rows script a second name
// or an escape. Other errors, such as a wrong extension or a system file as output, end the
// command at once with a single reply. Temporary files of slot 19 get their name without a
// question: as output (69) even if the file exists, as input (19) only if it is there. In the row
// for SYS\WORLD the path is relative to the working directory and still counts as the system
// directory.
INSTANTIATE_TEST_SUITE_P(
    Rows, NamfilTable,
    ::testing::Values(
        NameCase{"output name gets the extension", 55, {"london"}, {}, 1, "LONDON", "LONDON.GEO", {}},
        NameCase{"input found whatever its case", 5, {"LONDON"}, {"london.geo"}, 1, "LONDON", "LONDON.GEO", {}},
        NameCase{"system file as input", 1, {"*DEFAULT"}, {"sys/DEFAULT.DEV"}, 1, "*DEFAULT", "\\TARVO\\DEFAULT.DEV", {}},
        NameCase{"system file as output", 55, {"*DEFAULT"}, {}, 0, "", nullptr, {"SYSTEM FILES CAN ONLY BE INPUT FILES"}},
        NameCase{"system directory by its path as output", 55, {"\\TARVO\\WORLD"}, {}, 0, "", nullptr,
                 {"SYSTEM FILES CAN ONLY BE INPUT FILES"}},
        NameCase{"system directory by a relative path as output", 55, {"SYS\\WORLD"}, {}, 0, "", nullptr,
                 {"SYSTEM FILES CAN ONLY BE INPUT FILES"}},
        NameCase{"drive prefix keeps its extension", 3, {"A:PARIS.ATT"}, {"a/PARIS.ATT"}, 1, "A:PARIS.ATT", "A:PARIS.ATT", {}},
        NameCase{"wrong extension", 3, {"A:PARIS.GEO"}, {}, 0, "", nullptr, {"INCORRECT EXTENSION GIVEN IN FILE NAME"}},
        NameCase{"external data takes any extension", 8, {"DATA.CSV"}, {"DATA.CSV"}, 1, "DATA.CSV", "DATA.CSV", {}},
        NameCase{"a dot in a directory is no extension", 55, {"SUB.DIR\\LONDON"}, {}, 1, "SUB.DIR\\LONDON", "SUB.DIR\\LONDON.GEO", {}},
        NameCase{"temporary output without a question", 69, {}, {"TARVO1.TMP"}, 1, "TARVO1", "TARVO1.TMP", {}},
        NameCase{"missing temporary input is asked for", 19, {"E"}, {}, 0, "", nullptr, {" FILE TARVO1                                  NOT FOUND"}},
        NameCase{"missing input asked again", 5, {"PARIS", "LONDON"}, {"LONDON.GEO"}, 1, "LONDON", "LONDON.GEO",
                 {" FILE PARIS                                   NOT FOUND"}},
        NameCase{"unmapped drive says so and is asked again", 5, {"B:PARIS", "LONDON"}, {"LONDON.GEO"}, 1, "LONDON",
                 "LONDON.GEO", {"drive B: is not mapped (TARVO_DRIVE_B)"}},
        NameCase{"blank twice without a default", 5, {"", " "}, {}, 0, "", nullptr, {"FILE NAME REQUIRED", "FILE NAME REQUIRED"}},
        NameCase{"help then a name", 55, {"H", "ROME"}, {}, 1, "ROME", "ROME.GEO", {}},
        NameCase{"escape", 55, {"e"}, {}, 0, "", nullptr, {}},
        NameCase{"not set", 55, {"NOT-SET"}, {}, 0, "", nullptr, {"FILE NAME NOT SPECIFIED"}},
        NameCase{"more than 40 characters", 55, {kHuge}, {}, 0, "", nullptr, {"FILE NAME TOO LONG - AT MOST 40 CHARACTERS"}},
        NameCase{"existing output not replaced", 55, {"OLD"}, {"OLD.GEO"}, 0, "", nullptr, {}},
        NameCase{"root alone is no base name", 55, {"\\"}, {}, 0, "", nullptr, {"NO BASE NAME IN FILE NAME"}},
        NameCase{"slash alone is no base name", 55, {"/"}, {}, 0, "", nullptr, {"NO BASE NAME IN FILE NAME"}},
        NameCase{"directory without a name", 55, {"SUB\\"}, {"SUB/"}, 0, "", nullptr, {"NO BASE NAME IN FILE NAME"}},
        NameCase{"extension alone", 55, {".GEO"}, {}, 0, "", nullptr, {"NO BASE NAME IN FILE NAME"}},
        NameCase{"drive alone", 55, {"A:"}, {}, 0, "", nullptr, {"NO BASE NAME IN FILE NAME"}},
        NameCase{"output naming a directory", 55, {"DIR"}, {"DIR.GEO/"}, 0, "", nullptr,
                 {"NOT A FILE (A DIRECTORY OR DEVICE): DIR.GEO"}},
        NameCase{"output naming a pipe", 53, {"PIPE"}, {"fifo:PIPE.ATT"}, 0, "", nullptr,
                 {"NOT A FILE (A DIRECTORY OR DEVICE): PIPE.ATT"}},
        NameCase{"output with a path", 55, {"SUB\\ROME"}, {"SUB/"}, 1, "SUB\\ROME", "SUB\\ROME.GEO", {}},
        NameCase{"type 0", 50, {}, {}, 0, "", nullptr, {" PARAM NAMFIL"}},
        NameCase{"type 31", 31, {}, {}, 0, "", nullptr, {" PARAM NAMFIL"}},
        NameCase{"type 81", 81, {}, {}, 0, "", nullptr, {" PARAM NAMFIL"}}));

TEST_F(Naming, QuestionPatternAndDefault) {
  state(st::MTYPE) = 23;
  // Only the seven bytes of the name are written; the test counts on resetSlots having left the
  // rest of the base name blank.
  std::memcpy(filnam::outputBase(4), "OLDNAME", 7);
  ui.files = {"", "NEW"};
  touch(dir.path / "NEW.ATT");
  EXPECT_EQ(run("NAMFIL", 54), 1);  // blank takes the default OLDNAME
  EXPECT_EQ(ui.fileQuestions[0], "OUTPUT LINES ATTRIBUTE FILE NAME");
  EXPECT_EQ(ui.filePatterns[0], "*.ATT");
  EXPECT_EQ(ui.fileDefaults[0], "OLDNAME");
  EXPECT_EQ(trimmed(filnam::outputFull(4), 50), "OLDNAME.ATT");
  // The second run is offered OLDNAME again but gets the reply NEW, whose file exists, so the yes
  // is needed for it to succeed. The first run met no OLDNAME.ATT and had nothing to ask.
  ui.yesno = {1};
  EXPECT_EQ(run("NAMFIL", 54), 1);  // existing NEW.ATT replaced on yes
  EXPECT_EQ(ui.asked.back(), "FILE EXISTS - DO YOU WANT TO REPLACE IT [Y/N]:");
}

TEST_F(Naming, DialogThatCannotBeShownIsAnEscapeNotTheNameError) {
  std::memcpy(filnam::outputBase(5), "KEEP", 4);
  // The dialog hands back the text "Error" with status 99. The status has to be looked at before
  // the text, or that text would be taken for a file name and replace KEEP.
  ui.failWith = 99;
  EXPECT_EQ(run("NAMFIL", 55), 0);
  EXPECT_EQ(trimmed(filnam::outputBase(5), 40), "KEEP");
  EXPECT_EQ(trimmed(filnam::outputFull(5), 50), "NOT-SET");
}

TEST_F(Naming, BlankHelpListShownOnceBeforeTheSecondBlank) {
  // Two blanks with no default to fall back on end the command. The help list comes up for one of
  // them, not for both.
  ui.files = {"", ""};
  EXPECT_EQ(run("NAMFIL", 55), 0);
  EXPECT_EQ(ui.lists, 1);
}

TEST_F(Naming, SetnamCopiesPairsWithTheDestinationExtension) {
  std::memcpy(filnam::outputBase(5), "MAP.GEO", 7);
  std::memcpy(filnam::outputFull(5), "MAP.GEO", 7);
  // The option is the source times 100 plus the destination: 5505 copies output slot 5 to input
  // slot 5, and 314 copies input slot 3 to input slot 14. The base loses its extension, and the
  // full name takes that of the destination, so POP.ATT becomes POP.NAM.
  EXPECT_EQ(run("SETNAM", 5505), 1);
  EXPECT_EQ(trimmed(filnam::inputBase(5), 40), "MAP");
  EXPECT_EQ(trimmed(filnam::inputFull(5), 50), "MAP.GEO");
  std::memcpy(filnam::inputFull(3), "POP.ATT", 7);
  EXPECT_EQ(run("SETNAM", 314), 1);
  EXPECT_EQ(trimmed(filnam::inputFull(14), 50), "POP.NAM");
  // 3100 splits into source 31 and destination 0, both outside the slots.
  EXPECT_EQ(run("SETNAM", 3100), 0);
  EXPECT_EQ(ui.messages.back(), "PARAM SETNAM");
}

TEST(NameHelpers, FullNamesExtensionsAndClassWords) {
  char name[80], full[50];
  std::memset(name, ' ', 80);
  std::memcpy(name, "*ABCDEFGHIJKLMNOPQ", 18);
  // The star is replaced by the system directory and does not count among the 13 characters kept,
  // so A to M remain of the 17 letters.
  FULNAM(name, full, 1, true);
  EXPECT_EQ(trimmed(full, 50), "\\TARVO\\ABCDEFGHIJKLM.DEV");  // 13 characters kept
  char base[40];
  std::memset(base, ' ', 40);
  // A dot that starts the name is part of it and not the start of an extension. In A.B\NAME
  // further down the dot belongs to the directory, so that name stays whole as well.
  std::memcpy(base, ".PROFILE", 8);
  STPEXT(base);
  EXPECT_EQ(trimmed(base, 40), ".PROFILE");
  std::memset(base, ' ', 40);
  std::memcpy(base, "A.B\\NAME", 8);
  STPEXT(base);
  EXPECT_EQ(trimmed(base, 40), "A.B\\NAME");
  std::memset(full, ' ', 50);
  std::memcpy(full, "NOT-SET", 7);
  // NOT-SET marks an empty slot and must not turn into a file name by gaining an extension.
  SETEXT(full, ".GEO");
  EXPECT_EQ(trimmed(full, 50), "NOT-SET");
  char cls[20];
  int32_t len;
  state(st::MTPROG) = 12;
  state(st::MTYPE) = 24;
  // The class word comes with its leading blank, which len counts: " SITES" is 6. A length of 0
  // means that there is no word to put into the question, as for map type 7 below.
  FNMCLS(cls, len, 2);
  EXPECT_EQ(std::string(cls, 6), " SITES");
  EXPECT_EQ(len, 6);
  state(st::MTYPE) = 7;
  FNMCLS(cls, len, 1);
  EXPECT_EQ(len, 0);
  // With program 10 the word is SECONDARY even though the map type is still the 7 that gave no
  // word before; the last argument differs as well.
  state(st::MTPROG) = 10;
  FNMCLS(cls, len, 2);
  EXPECT_EQ(std::string(cls, 10), " SECONDARY");
  EXPECT_EQ(filnam::extension(30), ".CAT");
  EXPECT_EQ(filnam::extension(19), ".TMP");
}

}  // namespace
