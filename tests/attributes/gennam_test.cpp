// Generated names files, text lists and attribute templates: the temporary
// list sorted and compacted with its types, the names file read by the
// independent checker and the text list by the names import, the
// template's columns and values.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>

#include "../display/support.h"
#include "attributes/genatt.h"
#include "files/namfile.h"

// Checks the two generators that turn the temporary names list into files: GENNAM for names files
// and text lists, GENATT for attribute templates. A test fills the list, names an output file,
// queues the dialogue replies and runs the command. The commands sort the shared list in place and
// drop entries from it, so it must be filled again when a later call needs other names. Results
// are read as text, by the checker script, or by feeding them to ENTNAM.
void GENNAM(int32_t&);
void GENATT(int32_t&);
void ENTNAM(int32_t&);

using namespace gtest_display;

namespace {

class Generate : public Scratch {
 protected:
  // Names are padded to 10 characters before NAM16 forms the 16-character entry. When types are
  // given there must be one for every name; otherwise all become 0.
  void setTemp(const std::vector<std::string>& names, const std::vector<int16_t>& types = {}) {
    MAPCOM.NTEMP = static_cast<int32_t>(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
      std::string n = names[i];
      n.resize(10, ' ');
      NAM16(n.c_str(), TMPLST[i]);
      SPCWRK.TMPTYP[i] = types.empty() ? 0 : types[i];
    }
  }
  // The parameter op is a local copy, which gives the commands the variable their reference
  // argument needs.
  template <class F>
  bool run(F cmd, int32_t op) {
    EXECOM.TSKOK = 1;
    cmd(op);
    return EXECOM.TSKOK == 1;
  }
  // The file name is quoted here, but the checks go to the shell as written, so those containing
  // blanks bring their own quotes. 0 means success.
  static int wacheck(const std::string& file, const std::string& checks) {
    const std::string cmd =
        "/usr/bin/python3 " + std::string(TARVO_SOURCE_DIR) + "/tools/wacheck/wacheck.py '" + file + "' " + checks;
    return WEXITSTATUS(std::system(cmd.c_str()));
  }
};

TEST_F(Generate, NamesFileFromASortedCompactedList) {
  // The second ZED and the reserved name OUTSIDE are dropped, leaving two names. Types must move
  // with their names: ALPHA keeps 1 and ZED keeps 3.
  setTemp({"ZED", "ALPHA", "ZED", "OUTSIDE"}, {3, 1, 3, 2});
  setOutput(14, "OUT.NAM");
  dialogs.replies = {"QUERY NAMES"};
  ASSERT_TRUE(run(GENNAM, 1));
  EXPECT_EQ(MAPCOM.NTEMP, 2);
  EXPECT_EQ(std::string(TMPLST[0], 16), "ALPHA           ");
  EXPECT_EQ(SPCWRK.TMPTYP[0], 1);
  EXPECT_EQ(SPCWRK.TMPTYP[1], 3);
  // Version 2, 0, NNAMES 2, then the names from word 29.
  EXPECT_EQ(wacheck((dir_ / "OUT.NAM").string(), "'c:1=QUERY NAMES' i:26=2,0,2 'c:29=ALPHA           ' 'c:33=ZED             '"), 0);
}

TEST_F(Generate, TextListReadBackByTheNamesImport) {
  setTemp({"B", "A", "C"});
  setOutput(8, "LIST.DAT");
  dialogs.replies = {"MY LIST"};
  ASSERT_TRUE(run(GENNAM, 2));
  auto l = lines("LIST.DAT");
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0].size(), 80u);
  EXPECT_EQ(l[0].substr(0, 7), "MY LIST");
  EXPECT_EQ(l[1], "A         ");
  EXPECT_EQ(l[3], "C         ");
  setInput(8, "LIST.DAT");
  setOutput(14, "BACK.NAM");
  ASSERT_TRUE(run(ENTNAM, 1));
  EXPECT_EQ(wacheck((dir_ / "BACK.NAM").string(), "i:26=2,0,3 'c:29=A               '"), 0);
}

TEST_F(Generate, EmptyListsAndUnknownOptions) {
  // Both names are reserved, so nothing is left to write. The list is refilled below so that the
  // refusal of option 3 cannot come from an empty list.
  setTemp({"OUTSIDE", "INTERNAL"});
  EXPECT_FALSE(run(GENNAM, 1));
  EXPECT_TRUE(said("NO NAMES DEFINED"));
  EXPECT_FALSE(run(GENATT, 0));
  setTemp({"A"});
  dialogs.replies = {"T"};
  EXPECT_FALSE(run(GENNAM, 3));
  EXPECT_TRUE(said("SYSTEM ERROR - PARAMETER PASSED TO GENNAM INVALID"));
}

TEST_F(Generate, TemplateColumnsAndValues) {
  setTemp({"S3", "S1", "S2", "S1"});
  setOutput(8, "TPL.DAT");
  // 0 and 101 are asked again.
  dialogs.replies = {"0", "101", "2", "CENSUS"};
  ASSERT_TRUE(run(GENATT, 0));
  auto l = lines("TPL.DAT");
  // One title, then two attributes over three names, the repeated S1 counting once: 7 lines.
  ASSERT_EQ(l.size(), 1u + 2 * 3);
  EXPECT_EQ(l[0].substr(0, 6), "CENSUS");
  const std::regex value(R"( {0,3}\d{1,3}\.\d)");
  for (int i = 1; i <= 6; ++i) {
    const std::string& s = l[i];
    ASSERT_EQ(s.size(), 60u) << s;
    const int a = i <= 3 ? 1 : 2;
    EXPECT_EQ(s.substr(0, 10), std::string("S") + char('0' + (i - 1) % 3 + 1) + "        ");
    EXPECT_TRUE(std::regex_match(s.substr(10, 6), value)) << s;
    const double v = std::stod(s.substr(10, 6));
    EXPECT_GE(v, 0.0);
    EXPECT_LE(v, 999.9);
    EXPECT_EQ(s.substr(16, 4), "    ");
    EXPECT_EQ(s.substr(20, 30), "DESCRIPTION   " + std::to_string(a) + std::string(15, ' '));
    EXPECT_EQ(s.substr(50, 10), "UNITS   " + std::to_string(a) + " ");
  }
}

TEST(TemplateLine, AgreesWithTheFortranGoldens) {
  std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/tests/display/rptmap_goldens.txt");
  int seen = 0;
  for (std::string l; std::getline(in, l);) {
    if (l.rfind("TPL\t", 0) != 0) continue;
    std::vector<std::string> f;
    std::stringstream ss(l);
    for (std::string x; std::getline(ss, x, '\t');) f.push_back(x);
    // The value is stored as the hexadecimal bits of a float, which restores it exactly.
    // templateLine takes it in tenths: 12.3 is passed as 123.
    uint32_t bits = static_cast<uint32_t>(std::stoul(f[2], nullptr, 16));
    float value;
    std::memcpy(&value, &bits, 4);
    std::string entry = f[1];
    entry.resize(16, ' ');
    EXPECT_EQ(genatt::templateLine(entry.c_str(), static_cast<int32_t>(std::lround(value * 10)), std::stoi(f[3])),
              f[4].substr(1, f[4].size() - 2));
    ++seen;
  }
  // A golden file that cannot be opened would skip the loop and pass without this.
  EXPECT_GT(seen, 0);
}

}  // namespace
