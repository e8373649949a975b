// The file and settings commands under scripted dialogs.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "../executive/fake_dialogs.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "executive/dispatch.h"
#include "files/filnam.h"
#include "files/pathres.h"
#include "files/wafile.h"
#include "geo_fixture.h"
#include "tempdir.h"

namespace {

namespace fs = std::filesystem;

// Commands are run by code and option through DOTASK, as the program runs them, in a temporary
// directory that is also the current one and has the system directory below it as sys. A test puts
// file names into the slots with name, queues replies in ui, calls run, and then looks at the
// result in TSKOK, the messages, the files and the list file. Slots, settings and the current
// directory belong to the whole process, so SetUp resets what the tests rely on and TearDown
// leaves the directory before dir is destroyed.
class FileCommands : public ::testing::Test {
 protected:
  TempDir dir;
  FakeDialogs ui;
  fs::path cwd = fs::current_path();
  void SetUp() override {
    fs::create_directories(dir.path / "sys");
    files::setSystemDirectory((dir.path / "sys").string());
    fs::current_path(dir.path);
    filnam::resetSlots();
    EXECOM.DBGLEV = 0;
  }
  void TearDown() override {
    wafile::closeAll();
    fs::current_path(cwd);
    files::setSystemDirectory("");
  }
  // Fills input slot k directly, without going through NAMFIL. Both fields are blank-padded and
  // have no terminator, and the strings must fit their 40 and 50 characters because the copy does
  // not check.
  static void name(int32_t k, const std::string& base, const std::string& full) {
    std::memset(filnam::inputBase(k), ' ', 40);
    std::memcpy(filnam::inputBase(k), base.data(), base.size());
    std::memset(filnam::inputFull(k), ' ', 50);
    std::memcpy(filnam::inputFull(k), full.data(), full.size());
  }
  // The result comes back through the common, 1 for done and 0 for refused or failed, and holds
  // until the next command overwrites it.
  int32_t run(const char* code, int32_t op) {
    DOTASK(code, op);
    return EXECOM.TSKOK;
  }
  // Gives the lines of the last list written, each cut at its first NUL byte; a line without one
  // is kept whole. A missing file gives no lines, and a list from an earlier command in the same
  // test is read again if no new one was written.
  std::vector<std::string> listLines() {
    std::ifstream f(dir.path / "LISTDLG.TMP");
    std::vector<std::string> v;
    for (std::string l; std::getline(f, l);) v.push_back(l.substr(0, l.find('\0')));
    return v;
  }
};

TEST_F(FileCommands, DelfilRefusesMissingAndSystemFilesAndAsksFirst) {
  name(11, "GONE", "GONE.SAV");
  EXPECT_EQ(run("DELFIL", 11), 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].find("NOT FOUND"), std::string::npos);
  std::ofstream(dir.path / "sys" / "DEFAULT.DEV") << "x";
  name(1, "*DEFAULT", "\\TARVO\\DEFAULT.DEV");
  EXPECT_EQ(run("DELFIL", 1), 0);
  EXPECT_EQ(ui.messages.back(), "SYSTEM FILES CANNOT BE DELETED");
  EXPECT_TRUE(fs::exists(dir.path / "sys" / "DEFAULT.DEV"));
  // Nor by a path that leads there.
  std::ofstream(dir.path / "sys" / "OLD.SAV") << "x";
  name(11, "SYS\\OLD", "SYS\\OLD.SAV");
  ui.yesno = {1};
  EXPECT_EQ(run("DELFIL", 11), 0);
  EXPECT_EQ(ui.messages.back(), "SYSTEM FILES CANNOT BE DELETED");
  EXPECT_TRUE(fs::exists(dir.path / "sys" / "OLD.SAV"));
  std::ofstream(dir.path / "map.sav") << "x";
  // The slot says MAP.SAV while the disk has map.sav, so the deletion also shows that names are
  // matched whatever their case.
  name(11, "MAP", "MAP.SAV");
  // Declining is a normal end of the command: it returns 1, as a deletion does, and only the file
  // tells the two apart.
  ui.yesno = {-1};
  EXPECT_EQ(run("DELFIL", 11), 1);
  EXPECT_TRUE(fs::exists(dir.path / "map.sav"));
  ui.yesno = {1};
  EXPECT_EQ(run("DELFIL", 11), 1);
  EXPECT_FALSE(fs::exists(dir.path / "map.sav"));
  // Slots run from 1 to 30, so 31 is the first option above the range.
  EXPECT_EQ(run("DELFIL", 31), 0);
  EXPECT_EQ(ui.messages.back(), "PARAM DELFIL");
}

TEST_F(FileCommands, IntfilSummarisesAGeographicFile) {
  geofix::writeSample(121, (dir.path / "SAMPLE.GEO").string());
  name(5, "SAMPLE", "SAMPLE.GEO");
  EXPECT_EQ(run("INTFIL", 5), 1);
  auto l = listLines();
  ASSERT_GE(l.size(), 3u);
  EXPECT_EQ(l[0], "SAMPLE GEOGRAPHIC FILE");
  EXPECT_NE(std::find(l.begin(), l.end(), " ZONES         =      2"), l.end());
  EXPECT_NE(std::find(l.begin(), l.end(), " LINES    FEATURE CODES          1 TO      12"), l.end());
  // A feature kind whose codes run from 0 to 0 gets no line at all. The comparisons cover whole
  // lines, so the column widths count too.
  EXPECT_EQ(std::find(l.begin(), l.end(), " POLYGONS FEATURE CODES          0 TO       0"), l.end());
}

TEST_F(FileCommands, IntfilReadsTitlesOnlyFromWordAddressedKinds) {
  // Type 25 gets a file of bytes that hold no title. The command still succeeds but must show no
  // list, whereas the text file of type 8 below gives its first line.
  std::ofstream(dir.path / "PIC.HRD") << std::string(3000, '\x7f');
  name(25, "PIC", "PIC.HRD");
  EXPECT_EQ(run("INTFIL", 25), 1);
  EXPECT_EQ(ui.lists, 0);
  std::ofstream(dir.path / "DATA.DAT") << "FIRST LINE\nSECOND\n";
  name(8, "DATA", "DATA.DAT");
  EXPECT_EQ(run("INTFIL", 8), 1);
  EXPECT_EQ(listLines(), std::vector<std::string>{"FIRST LINE"});
  EXPECT_EQ(run("INTFIL", 0), 0);
}

TEST_F(FileCommands, KimbarTakesOnlyAValidCode) {
  state(st::MTPROG) = 12;
  // A code of 3 is refused and leaves MTPROG at 12, a code of 7 is taken, and a missing file fails
  // while leaving that 7 in place.
  std::ofstream(dir.path / "sys" / "TARVO.TMP") << " 3\n";
  EXPECT_EQ(run("KIMBAR", 0), 0);
  EXPECT_EQ(ui.messages.back(), "INVALID \\TARVO\\TARVO.TMP FILE");
  EXPECT_EQ(state(st::MTPROG), 12);
  std::ofstream(dir.path / "sys" / "TARVO.TMP") << " 7\n";
  EXPECT_EQ(run("KIMBAR", 0), 1);
  EXPECT_EQ(state(st::MTPROG), 7);
  fs::remove(dir.path / "sys" / "TARVO.TMP");
  EXPECT_EQ(run("KIMBAR", 0), 0);
  EXPECT_EQ(state(st::MTPROG), 7);
}

TEST_F(FileCommands, TutorShowsAPageOrItsReadError) {
  std::ofstream(dir.path / "sys" / "TARVO 5.TUT") << "PAGE FIVE\nMORE\n";
  EXPECT_EQ(run("TUTOR", 5), 1);
  EXPECT_EQ(listLines(), (std::vector<std::string>{"PAGE FIVE", "MORE"}));
  EXPECT_EQ(run("TUTOR", 6), 0);
  EXPECT_EQ(ui.messages.back(), "\\TARVO\\TARVO 6.TUT     READ ERROR");
}

TEST_F(FileCommands, SettingsAskUntilInRange) {
  // The 7 is out of range, so the question is put again and the 2 is taken. Both replies belong to
  // a single run of the command.
  ui.replies = {"7", "2"};
  EXPECT_EQ(run("DEBUG", 0), 1);
  EXPECT_EQ(EXECOM.DBGLEV, 2);
  EXPECT_EQ(ui.offered[1].find('0') != std::string::npos, true);  // 7 is not 0: the next default is 0
  ui.replies = {"5", "1"};
  EXPECT_EQ(run("SETUSR", 1), 1);
  EXPECT_EQ(EXECOM.TRCLEV, 1);
  ui.yesno = {1};
  EXPECT_EQ(run("SETUSR", 3), 1);
  EXPECT_EQ(EXECOM.BELLON, 1);
  EXPECT_EQ(run("SETUSR", 9), 0);
  EXPECT_EQ(ui.messages.back(), "PARAM PASSED TO SETUSR INVALID");
  // DBGLEV is shared by the whole process, so the 2 set above must not reach later tests.
  EXECOM.DBGLEV = 0;
}

}  // namespace
