/*
 * Builds a small directory tree and checks how resolvePath turns DOS-style names into host paths.
 * Names starting with "\TARVO\" or "*" lead to the system directory, "A:" leads to the directory
 * in TARVO_DRIVE_A, and other names stay relative. The fixture sets the system directory, the
 * environment and the working directory, which are shared by the whole process, so it puts them
 * back after each test. Further tests cover isSystemFile and show that WAOPEN opens its files
 * through the same resolver.
 */
#include "files/pathres.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>

#include "files/wafile.h"
#include "tempdir.h"

namespace {

namespace fs = std::filesystem;

class PathResolver : public ::testing::Test {
 protected:
  TempDir root;
  std::string sys, drive, work, outside, oldCwd;
  // The names are created in mixed case, so that upper-case requests succeed only if the resolver
  // matches them without regard to case.
  void SetUp() override {
    sys = root / "sys";
    drive = root / "floppy";
    work = root / "work";
    outside = root / "outside";
    for (auto& d : {sys, drive, work, outside}) fs::create_directories(d);
    fs::create_directories(sys + "/Fonts");
    for (auto& f : {sys + "/tarvo.men", sys + "/DEFAULT.DEV", sys + "/Fonts/Font1.TXT", drive + "/Paris.geo",
                    work + "/london.geo", outside + "/SECRET"})
      writeBytes(f, {1});
    // A link inside the system directory that leads out of it, for the case where the name looks
    // harmless but its target does not.
    fs::create_symlink(outside, sys + "/OUT");
    files::setSystemDirectory(sys);
    setenv("TARVO_DRIVE_A", drive.c_str(), 1);
    // Drive B must be unmapped, whatever the caller's environment holds, for the ENXIO cases.
    unsetenv("TARVO_DRIVE_B");
    oldCwd = fs::current_path().string();
    fs::current_path(work);
  }
  // Leaves the scratch tree before the root member is destroyed and removes it.
  void TearDown() override {
    fs::current_path(oldCwd);
    files::setSystemDirectory("");
    unsetenv("TARVO_DRIVE_A");
  }
};

// A status of 0 means resolved; otherwise it is the errno value expected, the path is empty and a
// reason must be given.
struct Case {
  std::string name;
  std::string expect;  // under "@SYS", "@A" or relative; empty when refused
  int32_t status;
};

TEST_F(PathResolver, Table) {
  const Case cases[] = {
      {"\\TARVO\\TARVO.MEN", "@SYS/tarvo.men", 0},          // found whatever the case
      {"\\tarvo\\default.dev                ", "@SYS/DEFAULT.DEV", 0},
      {"*DEFAULT.DEV", "@SYS/DEFAULT.DEV", 0},
      {"\\TARVO\\FONTS\\FONT1.TXT", "@SYS/Fonts/Font1.TXT", 0},
      {"\\TARVO\\NEW.DEV", "@SYS/NEW.DEV", 0},              // not there: as given
      {"LONDON.GEO", "london.geo", 0},
      {"SUB\\NEW.GEO", "SUB/NEW.GEO", 0},
      {"A:PARIS.GEO", "@A/Paris.geo", 0},
      {"a:\\PARIS.GEO", "@A/Paris.geo", 0},
      {"A:NEW.ATT", "@A/NEW.ATT", 0},
      {"B:PARIS.GEO", "", ENXIO},                            // drive not mapped
      {"\\TARVO\\..\\OUTSIDE\\SECRET", "", EACCES},          // never out of the system directory
      {"*..\\OUTSIDE\\SECRET", "", EACCES},
      {"*\\ETC\\PASSWD", "", EACCES},
      {"\\TARVO\\OUT\\SECRET", "", EACCES},                  // nor through a link
      {"*", "", ENOENT},
      {"      ", "", ENOENT},
  };
  for (const Case& c : cases) {
    files::ResolvedPath r = files::resolvePath(c.name);
    EXPECT_EQ(r.status, c.status) << c.name;
    std::string expect = c.expect;
    // Replaces the marker by the real directory, which is known only at run time: "@SYS/NEW.DEV"
    // becomes sys + "/NEW.DEV".
    if (expect.rfind("@SYS", 0) == 0) expect = sys + expect.substr(4);
    if (expect.rfind("@A", 0) == 0) expect = drive + expect.substr(2);
    EXPECT_EQ(r.path, expect) << c.name;
    if (c.status) {
      EXPECT_FALSE(r.reason.empty()) << c.name;
    }
  }
}

TEST_F(PathResolver, SystemFilesHoweverSpelt) {
  const std::pair<std::string, bool> cases[] = {
      {"*WORLD.GEO", true},
      {"\\tarvo\\WORLD.GEO", true},
      {sys + "/WORLD.GEO", true},
      {"..\\SYS\\WORLD.GEO", true},          // a relative path back into it
      {"\\TARVO\\FONTS\\NEW.TXT", true},     // and below it
      {"WORLD.GEO", false},
      {"..\\OUTSIDE\\WORLD.GEO", false},
      {"A:WORLD.GEO", false},
      {"\\TARVO\\..\\OUTSIDE\\X", false},  // refused by the resolver already
  };
  for (const auto& [name, want] : cases) EXPECT_EQ(files::isSystemFile(name), want) << name;
  // Run from the system directory, only the system spellings count.
  fs::current_path(sys);
  // With the working directory equal to the system directory, a bare name would count as a system
  // file if location alone decided. It must not.
  EXPECT_FALSE(files::isSystemFile("MINE.GEO"));
  EXPECT_TRUE(files::isSystemFile("*WORLD.GEO"));
  EXPECT_TRUE(files::isSystemFile("\\TARVO\\WORLD.GEO"));
}

TEST_F(PathResolver, NoSystemDirectoryRefusesSystemNames) {
  files::setSystemDirectory("");
  // The variable is cleared too, because resolvePath falls back on it when no directory has been
  // set.
  unsetenv("TARVO_SYSDIR");
  EXPECT_EQ(files::resolvePath("*DEFAULT.DEV").status, ENOENT);
  EXPECT_TRUE(files::resolvePath("LONDON.GEO").ok());
  setenv("TARVO_SYSDIR", sys.c_str(), 1);
  // Set after the earlier calls and still honoured, so the variable must not be read just once and
  // remembered.
  EXPECT_EQ(files::resolvePath("*DEFAULT.DEV").path, sys + "/DEFAULT.DEV");
}

TEST_F(PathResolver, WaOpenGoesThroughTheResolver) {
  WAOPEN(5, "\\TARVO\\MENU.TST", 2);
  WACLOS(5);
  EXPECT_TRUE(fs::exists(sys + "/MENU.TST"));
  // Lower case finds the file created as MENU.TST, so this open also relies on the case-blind
  // lookup.
  WAOPEN(5, "*menu.tst", -1);
  WACLOS(5);
  try {
    WAOPEN(5, "B:PARIS.GEO", -1);
    FAIL() << "an unmapped drive opened";
  } catch (const WaError& e) {
    EXPECT_EQ(e.status, ENXIO);
    // The message quotes the name as the caller spelt it, not a resolved path. Only the beginning
    // is compared.
    EXPECT_EQ(std::string(e.what()).rfind(" WAOPEN - IO ERROR OPENING FILE B:PARIS.GEO", 0), 0u);
  }
}

}  // namespace
