// Imports through the shipped menus: a failed import over an existing file,
// replaced on the user's yes, leaves that file as it was; where there was
// none it leaves the empty, valid file; no temporary file stays behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/scratch.h"

namespace fs = std::filesystem;

namespace {

struct Import {
  const char* item;     // of the Import pull-down
  const char* good;     // a text under system/
  std::string bad;      // a text that fails after the output is opened
  const char* output;   // the file made
  const char* message;  // the failure's first message
};

class FailedImport : public ::testing::TestWithParam<Import> {
 protected:
  testsupport::ScratchDir scratch{"tarvo-import"};
  fs::path dir = scratch.path;
  std::string transcript;
  std::string slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
};

TEST_P(FailedImport, KeepsTheFileItWouldReplace) {
  const Import& c = GetParam();
  fs::copy_file(fs::path(TARVO_SOURCE_DIR) / "system" / c.good, dir / "GOOD.DAT");
  std::ofstream(dir / "BAD.DAT", std::ios::binary) << c.bad;
  const std::string menu = std::string("menu \"Import\" \"") + c.item + "\"\n";
  ASSERT_EQ(testsupport::runBatch(dir, menu + "reply \"GOOD\"\nreply \"MINE\"\n", transcript), 0) << transcript;
  const fs::path mine = dir / (std::string("MINE") + c.output);
  ASSERT_TRUE(fs::exists(mine)) << transcript;
  const std::string before = slurp(mine);
  fs::last_write_time(mine, fs::last_write_time(mine) - std::chrono::hours(1));
  const auto stamp = fs::last_write_time(mine);

  ASSERT_EQ(testsupport::runBatch(dir, menu + "reply \"BAD\"\nreply \"MINE\"\nyes\n" + menu +
                                           "reply \"BAD\"\nreply \"FRESH\"\n",
                                  transcript),
            0)
      << transcript;
  EXPECT_TRUE(testsupport::inOrder(transcript, {"FILE EXISTS - DO YOU WANT TO REPLACE IT", std::string("MESSAGE 1 ") + c.message}))
      << transcript;
  EXPECT_EQ(slurp(mine), before);
  EXPECT_EQ(fs::last_write_time(mine), stamp);
  // Without an old file the failure leaves the empty, valid one.
  const fs::path fresh = dir / (std::string("FRESH") + c.output);
  ASSERT_TRUE(fs::exists(fresh)) << transcript;
  EXPECT_LT(fs::file_size(fresh), before.size());
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_NE(e.path().filename().string()[0], '.') << "left behind: " << e.path();
}

const char kNulInANumber[] = "BAD\nMAP\n\n\nPOINTS\n         1\n -79.2\0 19       1.0\n";

INSTANTIATE_TEST_SUITE_P(
    Kinds, FailedImport,
    ::testing::Values(Import{"Geographic data (standard text)", "world_geo.dat",
                             "BAD\nMAP\n\n\nSEGMENTS\n         1\n", ".GEO", " I/O ERROR READING LINE AFTER NO"},
                      Import{"Attributes (standard text)", "world_att.dat",
                             "BAD\n         1         2      -1.0\nB         A\n", ".ATT", "NAMES NOT SORTED"},
                      Import{"Colour names (text)", "default_cnm.dat",
                             "BAD\nBLACK                                      0.00000   0.00000   0.00000\n"
                             "ANTIQUE                                    0.00000   0.00000   0.00000\n",
                             ".CNM", " NAMES MUST BE SORTED"},
                      Import{"Geographic data (standard text)", "world_geo.dat",
                             std::string(kNulInANumber, sizeof kNulInANumber - 1), ".GEO",
                             "CONTROL CHARACTER IN LINE 7"}),
    [](const auto& i) { return std::string(i.param.output).substr(1) + std::to_string(i.index); });

}  // namespace
