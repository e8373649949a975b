// A full disk through the write seam: every command that writes a file
// finds out, says which file and why, and loses nothing that was there.
// A small tmpfs shows the same for a whole run where one can be mounted.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/scratch.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/hostio.h"
#include "common/seqfile.h"
#include "executive/commands.h"
#include "executive/dispatch.h"
#include "fake_dialogs.h"
#include "files/wafile.h"

void RPTMAP(int32_t& option);
void SAVMAP(int32_t& op);

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void TRACES(int32_t&) { logLine(" A TRACE LINE"); }

const Command kCommands[] = {{"RPTMAP", RPTMAP}, {"SAVMAP", SAVMAP}, {"TRACES", TRACES}};

class FullDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    was = fs::current_path();
    fs::current_path(dir.path);
    dispatch::useTable(kCommands, std::size(kCommands));
  }
  void TearDown() override {
    hostio::failWrites("", 0, 0);
    seq::close(EXECOM.LUNLOG);
    wafile::closeAll();
    dispatch::useTable(nullptr, 0);
    fs::current_path(was);
  }
  // Nothing hidden left behind by a build that failed.
  bool noTemporaries() const {
    for (const auto& e : fs::directory_iterator(dir.path))
      if (e.path().filename().string()[0] == '.') return false;
    return true;
  }
  testsupport::ScratchDir dir{"tarvo-full"};
  fs::path was;
  FakeDialogs ui;
};

// "Save the temporary list" with the disk full: the command fails with the
// file and the reason; an old QUERY.OUT stays as it was, and without one
// none is left.
TEST_F(FullDisk, ATextFileIsNeverPutInPlaceCutShort) {
  for (bool old : {true, false}) {
    SCOPED_TRACE(old ? "an old file" : "no old file");
    fs::remove("QUERY.OUT");
    if (old) std::ofstream("QUERY.OUT") << "THE OLD QUERY\n";
    ui.messages.clear();
    hostio::failWrites("QUERY.OUT", 1, ENOSPC);
    DOTASK("RPTMAP", 30);
    EXPECT_EQ(EXECOM.TSKOK, 0);
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"CANNOT WRITE QUERY.OUT: No space left on device"}));
    EXPECT_EQ(fs::exists("QUERY.OUT"), old);
    if (old) EXPECT_EQ(slurp("QUERY.OUT"), "THE OLD QUERY\n");
    EXPECT_TRUE(noTemporaries());
  }
  hostio::failWrites("", 0, 0);
  DOTASK("RPTMAP", 30);
  EXPECT_EQ(EXECOM.TSKOK, 1);
  EXPECT_EQ(slurp("QUERY.OUT").rfind("MAP ITEMS SELECTED BY QUERY", 0), 0u);
}

// The output file: its first failed write is told once; the map report
// written to it fails; trace lines fail nothing.
TEST_F(FullDisk, TheOutputFileTellsItsFirstFailureOnce) {
  ASSERT_TRUE(seq::open(EXECOM.LUNLOG, "TARVO.OUT", seq::Mode::InPlace));
  hostio::failWrites("TARVO.OUT", 1, ENOSPC);
  DOTASK("TRACES", 0);
  EXPECT_EQ(EXECOM.TSKOK, 1);
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"CANNOT WRITE TARVO.OUT: No space left on device"}));
  DOTASK("RPTMAP", 1);
  EXPECT_EQ(EXECOM.TSKOK, 0);
  DOTASK("TRACES", 0);
  EXPECT_EQ(EXECOM.TSKOK, 1);
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"CANNOT WRITE TARVO.OUT: No space left on device",
                                                   "MAP REPORT NOT WRITTEN TO TARVO.OUT"}));
  hostio::failWrites("", 0, 0);
  DOTASK("RPTMAP", 1);
  EXPECT_EQ(EXECOM.TSKOK, 1);
  EXPECT_NE(slurp("TARVO.OUT").find("MAP REPORT"), std::string::npos);
}

// A checkpoint that "SAVE.TMP" cannot take is kept in memory: the run goes
// on, a restore reads it back from there, and once the file takes one
// whole again it is relied on as before.
TEST_F(FullDisk, TheCheckpointIsKeptInMemory) {
  WAOPEN(EXECOM.LUNSAV, "SAVE.TMP", 0);
  state(5) = 3;
  hostio::failWrites("SAVE.TMP", 1, ENOSPC);
  DOTASK("SAVMAP", 1);
  EXPECT_EQ(EXECOM.TSKOK, 1);
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"CHECKPOINT KEPT IN MEMORY SAVE.TMP: No space left on device"}));
  state(5) = 9;
  DOTASK("SAVMAP", 2);
  EXPECT_EQ(EXECOM.TSKOK, 1);
  EXPECT_EQ(state(5), 3);
  // Told once while the disk stays full.
  state(5) = 4;
  DOTASK("SAVMAP", 1);
  EXPECT_EQ(EXECOM.TSKOK, 1);
  EXPECT_EQ(ui.messages.size(), 1u);
  hostio::failWrites("", 0, 0);
  state(5) = 6;
  DOTASK("SAVMAP", 1);
  state(5) = 0;
  DOTASK("SAVMAP", 2);
  EXPECT_EQ(EXECOM.TSKOK, 1);
  EXPECT_EQ(state(5), 6);
  EXPECT_EQ(ui.messages.size(), 1u);
}

// A word-addressed file that cannot be written: the message keeps the
// layer's line and adds the file and the reason within 70 characters; the
// old file stays.
TEST_F(FullDisk, TheLayersMessageNamesTheFileAndTheReason) {
  std::ofstream("NC.GEO") << "THE OLD FILE";
  hostio::failWrites("NC.GEO", 1, ENOSPC);
  std::vector<int32_t> words(600, 7);
  std::string shown;
  try {
    WAOPEN(121, "NC.GEO", 2);
    int32_t wa = 1;
    WAPUTI(121, words.data(), static_cast<int32_t>(words.size()), wa);
    WACLOS(121);
  } catch (const WaError& e) {
    wafile::abandon(121);
    shown = wafile::message(e);
  }
  EXPECT_EQ(shown, "WARW - IO ERROR NO 28 ON LUN 121 NC.GEO: No space left on device");
  EXPECT_EQ(slurp("NC.GEO"), "THE OLD FILE");
  EXPECT_TRUE(noTemporaries());
}

struct Fit {
  const char* line;
  const char* detail;
  const char* shown;
};

TEST(LayerMessages, FitInSeventyCharacters) {
  const Fit cases[] = {
      {" WARW - IO ERROR NO        28 ON LUN 121", "NC.GEO: No space left on device",
       "WARW - IO ERROR NO 28 ON LUN 121 NC.GEO: No space left on device"},
      {" WARW - IO ERROR NO        -10 ON LUN 121", "", "WARW - IO ERROR NO -10 ON LUN 121"},
      {"FAULTY GRAPHIC FILE NOT USABLE", "LONGNAME1.GEO: No space left on device",
       "FAULTY GRAPHIC FILE NOT USABLE LONGNAME1.GEO: No space left on device"},
      {" WACLOS - CLOSE ERROR        28 ON LUN 121", "LONGNAME1.GEO: No space left on device",
       "WACLOS - CLOSE ERROR 28 ON LUN LONGNAME1.GEO: No space left on device"},
  };
  for (const Fit& c : cases) {
    std::string shown = wafile::message(c.line, c.detail);
    EXPECT_EQ(shown, c.shown);
    EXPECT_LE(shown.size(), 70u);
  }
}

// The same with a real disk: a tmpfs too small for the checkpoint. The run
// goes on to its end with the checkpoint in memory.
TEST(SmallDisk, TheRunGoesOnWithTheCheckpointInMemory) {
  testsupport::ScratchDir work{"tarvo-tmpfs"}, side{"tarvo-tmpfs-side"};
  std::ofstream(side.path / "s.txt") << "menu \"Map\" \"New map\"\npick \"Boundaries only\"\nenter 101\n";
  const std::string inner = "mount -t tmpfs -o size=96k tmpfs '" + work.path.string() + "' && cd '" +
                            work.path.string() + "' && TARVO_SYSDIR='" + TARVO_SYSDIR_BUILD +
                            "' QT_QPA_PLATFORM=offscreen '" + TARVO_BINARY_DIR + "/tarvo-batch' --transcript '" +
                            (side.path / "t.txt").string() + "' '" + (side.path / "s.txt").string() +
                            "' 2>/dev/null; echo $? > '" + (side.path / "rc").string() + "'";
  int rc = std::system(("unshare -m sh -c \"" + inner + "\" 2>/dev/null").c_str());
  if (WEXITSTATUS(rc) != 0 || !fs::exists(side.path / "rc")) GTEST_SKIP() << "no tmpfs may be mounted here";
  const std::string transcript = slurp(side.path / "t.txt");
  EXPECT_EQ(slurp(side.path / "rc"), "0\n") << transcript;
  EXPECT_NE(transcript.find("MESSAGE 1 CHECKPOINT KEPT IN MEMORY SAVE.TMP: No space left on device"),
            std::string::npos)
      << transcript;
  EXPECT_NE(transcript.find("MENU \"New map\""), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("END 0"), std::string::npos) << transcript;
}

}  // namespace
