// Whole-file outputs are built beside their name and put in place by the
// outcome of their command, for the word-addressed and the sequential layer.
#include "common/outfile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/seqfile.h"
#include "datafix.h"
#include "files/wafile.h"
#include "tempdir.h"

namespace {

enum class Layer { Words, Lines };
enum class Close { InCommand, AfterCommand };

struct Case {
  const char* name;
  Layer layer;
  bool oldFile;   // a file of that name exists before
  bool ok;        // the command's outcome
  Close close;    // the file is closed inside the command or left open
  bool expectNew; // the name holds the new contents afterwards
};

class WholeOutput : public ::testing::TestWithParam<Case> {
 protected:
  TempDir dir;
  void TearDown() override {
    wafile::closeAll();
    seq::close(40);
  }
  // Every entry of the directory but the one named.
  std::vector<std::string> others(const std::string& keep) {
    std::vector<std::string> v;
    for (auto& e : std::filesystem::directory_iterator(dir.path))
      if (e.path().filename() != keep) v.push_back(e.path().filename().string());
    return v;
  }
};

void writeNew(Layer layer, const std::string& path) {
  if (layer == Layer::Words) {
    WAOPEN(21, path, 2);
    int32_t v = 77, wa = 1;
    WAPUTI(21, &v, 1, wa);
  } else {
    ASSERT_TRUE(seq::open(40, path, seq::Mode::Write));
    seq::write(40, "NEW");
  }
}

void closeNew(Layer layer) {
  if (layer == Layer::Words) WACLOS(21);
  else seq::close(40);
}

std::vector<unsigned char> newBytes(Layer layer) {
  if (layer == Layer::Lines) return {'N', 'E', 'W', '\n'};
  std::vector<unsigned char> b(2048, 0);
  b[0] = 2;
  b[1024] = 77;
  return b;
}

TEST_P(WholeOutput, NameHoldsOldOrNewByTheOutcome) {
  const Case& c = GetParam();
  std::string path = dir / "OUT.GEO";
  const std::vector<unsigned char> old = {'O', 'L', 'D'};
  if (c.oldFile) writeBytes(path, old);
  {
    outfile::TaskScope command;
    writeNew(c.layer, path);
    // While the command runs the name still holds what it held.
    EXPECT_EQ(std::filesystem::exists(path), c.oldFile);
    if (c.close == Close::InCommand) closeNew(c.layer);
    command.settle(c.ok);
  }
  if (c.close == Close::AfterCommand) closeNew(c.layer);
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(fileBytes(path), c.expectNew ? newBytes(c.layer) : old);
  EXPECT_TRUE(others("OUT.GEO").empty()) << "a temporary file is left";
}

// Failed without an old file: the file as the command left it stays (the
// empty, valid file a failed import writes).
const Case kCases[] = {
    {"WordsSucceedOverOld", Layer::Words, true, true, Close::InCommand, true},
    {"WordsFailKeepOld", Layer::Words, true, false, Close::InCommand, false},
    {"WordsFailWithoutOld", Layer::Words, false, false, Close::InCommand, true},
    {"WordsLeftOpenFailKeepOld", Layer::Words, true, false, Close::AfterCommand, false},
    {"WordsLeftOpenSucceed", Layer::Words, true, true, Close::AfterCommand, true},
    {"LinesSucceedOverOld", Layer::Lines, true, true, Close::InCommand, true},
    {"LinesFailKeepOld", Layer::Lines, true, false, Close::InCommand, false},
    {"LinesFailWithoutOld", Layer::Lines, false, false, Close::InCommand, true},
    {"LinesLeftOpenFailKeepOld", Layer::Lines, true, false, Close::AfterCommand, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, WholeOutput, ::testing::ValuesIn(kCases),
                         [](const auto& i) { return std::string(i.param.name); });

class Outputs : public ::testing::Test {
 protected:
  TempDir dir;
  void TearDown() override { wafile::closeAll(); }
};

// A command that reopens what it has just written reads the new words;
// outside any command a new file takes its name at close.
TEST_F(Outputs, ReopenedWithinTheCommandReadsTheNewFile) {
  std::string path = dir / "A.ATT";
  writeBytes(path, std::vector<unsigned char>(1024, 0));
  {
    outfile::TaskScope command;
    writeNew(Layer::Words, path);
    WACLOS(21);
    WAOPEN(22, path, -1);
    int32_t v = 0, wa = 1;
    WAGETI(22, &v, 1, wa);
    EXPECT_EQ(v, 77);
    WACLOS(22);
    command.settle(false);
  }
  EXPECT_EQ(fileBytes(path).size(), 1024u);
  writeNew(Layer::Words, path);
  WACLOS(21);
  EXPECT_EQ(fileBytes(path), newBytes(Layer::Words));
}

TEST_F(Outputs, AbandonedFileLeavesTheOldOne) {
  std::string path = dir / "B.DEV";
  writeBytes(path, {'O'});
  writeNew(Layer::Words, path);
  wafile::abandon(21);
  EXPECT_FALSE(wafile::isOpen(21));
  EXPECT_EQ(fileBytes(path), std::vector<unsigned char>{'O'});
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 1);
}

// Words written to a mode 3 file read back for the run; the file is never
// touched.
TEST_F(Outputs, MemoryWritesNeverReachTheFile) {
  std::string path = dir / "TARVO.MEN";
  std::vector<unsigned char> b(3 * 1024, 0);
  b[0] = 3;
  b[1024] = 5;
  writeBytes(path, b);
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  auto before = std::filesystem::last_write_time(path);
  WAOPEN(117, path, 3);
  int32_t v = 9, wa = 1;
  WAPUTI(117, &v, 1, wa);
  wa = 300;
  WAPUTI(117, &v, 1, wa);
  // Enough other records to push the written ones out of the cache.
  std::vector<int32_t> r(256);
  for (int k = 0; k < 3; ++k) {
    wa = 1 + 256 * (k % 2);
    WAGETI(117, r.data(), 256, wa);
  }
  wa = 1;
  WAGETI(117, &v, 1, wa);
  EXPECT_EQ(v, 9);
  wa = 300;
  WAGETI(117, &v, 1, wa);
  EXPECT_EQ(v, 9);
  WACLOS(117);
  EXPECT_EQ(fileBytes(path), b);
  EXPECT_EQ(std::filesystem::last_write_time(path), before);
}

// Damaged input and hostile output names, each with what the layer says.
struct Refusal {
  const char* name;
  std::vector<unsigned char> bytes;  // of IN.GEO, read from word 1
  int32_t words;                     // read
  std::string message;
};

class Damaged : public ::testing::TestWithParam<Refusal> {
 protected:
  TempDir dir;
  void TearDown() override { wafile::closeAll(); }
};

TEST_P(Damaged, MessageNamesTheFile) {
  const Refusal& c = GetParam();
  std::string path = dir / "IN.GEO";
  writeBytes(path, c.bytes);
  std::string msg;
  int32_t st = datafix::refusal(
      [&] {
        WAOPEN(121, path, -1);
        std::vector<int32_t> r(static_cast<size_t>(c.words));
        int32_t wa = 1;
        WAGETI(121, r.data(), c.words, wa);
      },
      &msg);
  EXPECT_NE(st, 0);
  EXPECT_EQ(msg, c.message);
  EXPECT_LE(msg.size(), 70u);
}

std::vector<unsigned char> headerClaiming(int records, size_t size) {
  std::vector<unsigned char> b(size, 0);
  b[0] = static_cast<unsigned char>(records);
  return b;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Damaged,
    ::testing::Values(
        Refusal{"HeaderCutShort", std::vector<unsigned char>(100, 0), 1,
                "IN.GEO CUT SHORT OR DAMAGED: WAOPEN - IO ERROR 5"},
        Refusal{"RecordsCutShort", headerClaiming(4, 2 * 1024 + 10), 600,
                "IN.GEO CUT SHORT OR DAMAGED: WARW - IO ERROR NO 5 ON LUN 121"},
        Refusal{"ReadPastTheHighWaterMark", headerClaiming(2, 2 * 1024), 300,
                "IN.GEO CUT SHORT OR DAMAGED: WARW - IO ERROR NO -10 ON LUN 121"}),
    [](const auto& i) { return std::string(i.param.name); });

// A link planted at the hidden temporary name a build will take is removed,
// never written through, by either layer.
TEST_F(Outputs, ALinkAtTheTemporaryNameIsNotWrittenThrough) {
  namespace fs = std::filesystem;
  TempDir elsewhere;
  const std::string keep = elsewhere / "keep";
  writeBytes(keep, {'K'});
  for (Layer layer : {Layer::Words, Layer::Lines}) {
    for (bool hard : {false, true}) {
      const std::string path = dir / "C.GEO";
      // The next build's name: the serial after this one.
      std::string probe = outfile::start(path);
      outfile::abandon(probe);
      size_t dash = probe.rfind('-');
      std::string next = probe.substr(0, dash + 1) + std::to_string(std::stoul(probe.substr(dash + 1)) + 1);
      if (hard) fs::create_hard_link(keep, next);
      else fs::create_symlink(keep, next);
      writeNew(layer, path);
      closeNew(layer);
      EXPECT_EQ(fileBytes(keep), std::vector<unsigned char>{'K'});
      EXPECT_EQ(fileBytes(path), newBytes(layer));
      EXPECT_FALSE(fs::exists(fs::symlink_status(next)));
    }
  }
}

TEST_F(Outputs, NewFileRefusesADirectoryName) {
  std::filesystem::create_directory(dir / "DIR.GEO");
  EXPECT_EQ(datafix::refusal([&] { WAOPEN(2, dir / "DIR.GEO", 2); }), EISDIR);
  EXPECT_FALSE(wafile::isOpen(2));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "DIR.GEO"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 1);
}

}  // namespace
