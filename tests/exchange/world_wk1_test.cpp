// The committed world sheet (made by tools/wk1node from the world sample)
// through the shipped menus: imported, interrogated and exported again; the
// export read back by ssconvert when it is installed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../support/scratch.h"

namespace {

namespace fs = std::filesystem;

// Unlike a plain split at commas, this keeps doubled quotes: "a ""b""",c gives a "b" and c. It
// works line by line, so a quoted field must not contain a line break.
std::vector<std::vector<std::string>> csv(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> row(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
      const char c = line[i];
      // Must be tested before the single quote below, which would otherwise end the field. The
      // extra ++i steps over the second quote of the pair.
      if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') row.back() += '"', ++i;
      else if (c == '"') quoted = !quoted;
      else if (c == ',' && !quoted) row.emplace_back();
      else row.back() += c;
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

// WORLDU is imported as WW and WW exported as WX, so a difference between the two sheets comes
// from one of these steps or from the conversion.
TEST(WorldSheet, ImportedInterrogatedAndExportedThroughTheMenus) {
  testsupport::ScratchDir dir("tarvo-wk1");
  const fs::path sheet = fs::path(TARVO_SOURCE_DIR) / "tests/exchange/wk1/worldu.wk1";
  fs::copy_file(sheet, dir.path / "WORLDU.WK1");
  std::string transcript;
  const int rc = testsupport::runBatch(dir.path,
                                       "menu \"Import\" \"Worksheet (WK1)\"\npick \"Attributes, units row\"\n"
                                       "reply \"WORLDU\"\nreply \"WW\"\nreply \"WORLD FROM A SHEET\"\n"
                                       "menu \"File\" \"Interrogate an attribute file\"\nreply \"WW\"\n"
                                       "menu \"Import\" \"Worksheet (WK1)\"\npick \"Export attributes, units row\"\n"
                                       "reply \"WW\"\nreply \"WX\"\n",
                                       transcript);
  ASSERT_EQ(rc, 0) << transcript;
  EXPECT_EQ(transcript.find("MESSAGE"), std::string::npos) << transcript;
  EXPECT_TRUE(testsupport::inOrder(transcript, {"LIST", "  WORLD FROM A SHEET", "       1 = AREA", "       2 = POPULATION",
                                                "       3 = LIFE EXPECTANCY AT BIRTH", "       4 = GDP PER HEAD (PPP)"}))
      << transcript;
  ASSERT_TRUE(fs::exists(dir.path / "WX.WK1"));

  // The checks above have run by now; without the converter just the comparison of cells is
  // skipped.
  if (std::system("command -v ssconvert >/dev/null 2>&1") != 0) GTEST_SKIP() << "no ssconvert";
  // Both sheets go through the same converter, so its way of writing numbers affects both sides
  // alike. The quotes round the directory allow blanks in its path.
  const std::string convert = "cd '" + dir.path.string() +
                              "' && ssconvert --export-type=Gnumeric_stf:stf_csv WX.WK1 WX.CSV >/dev/null 2>&1 && "
                              "ssconvert --export-type=Gnumeric_stf:stf_csv WORLDU.WK1 WORLDU.CSV >/dev/null 2>&1";
  ASSERT_EQ(std::system(convert.c_str()), 0);
  const auto made = csv(dir.path / "WX.CSV"), source = csv(dir.path / "WORLDU.CSV");
  ASSERT_EQ(made.size(), source.size());
  ASSERT_EQ(made.size(), 179u);  // headings, units and 177 countries
  for (size_t r = 0; r < made.size(); ++r) {
    // Asserted before the loop over the columns, which indexes both rows.
    ASSERT_EQ(made[r].size(), source[r].size()) << r;
    EXPECT_EQ(made[r][0], source[r][0]) << r;
    for (size_t c = 1; c < made[r].size(); ++c) {
      // Headings, units and missing values are compared as text; stod would throw on an empty
      // cell.
      if (r < 2 || source[r][c].empty()) {
        EXPECT_EQ(made[r][c], source[r][c]) << r << " " << c;
        continue;
      }
      const double a = std::stod(made[r][c]), b = std::stod(source[r][c]);
      // Allows for values stored as floats on the way. For a source value of 0 the bound is 0,
      // which is why the test is "less or equal".
      EXPECT_LE(std::fabs(a - b), 1e-6 * std::fabs(b)) << made[r][0] << " " << c;
    }
  }
}
