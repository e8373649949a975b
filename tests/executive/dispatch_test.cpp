/*
 * Runs command dispatch against a small stub table and checks which codes are found, what status
 * each call leaves and what reaches the log. The fixture installs that table and a scratch log
 * before each of its tests. Stubs note their calls in a shared list, which tests compare along
 * with the EXECOM words and the log text. The final test uses no fixture and checks the table from
 * commandTable().
 */
#include "executive/dispatch.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <filesystem>
#include <set>
#include <fstream>
#include <unistd.h>

#include "common/execom.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "executive/commands.h"
#include "fake_dialogs.h"
#include "files/wafile.h"

namespace {

std::vector<std::string> ran;

void VIEW(int32_t& op) { ran.push_back("VIEW " + std::to_string(op)); }
void DSPMAP(int32_t& op) {
  TSKBAN("DSPMAP");
  ran.push_back("DSPMAP " + std::to_string(op));
}
void DEFATT(int32_t&) { EXECOM.TSKOK = 0; }
void DEFQNT(int32_t&) { throw WaError("WARW - IO ERROR NO       -10 ON LUN 121", -10); }

// REGDSP shares the VIEW stub, so a gated REGDSP call is recorded as "VIEW 4".
const Command kTestTable[] = {{"DEFATT", DEFATT}, {"DEFQNT", DEFQNT}, {"DSPMAP", DSPMAP},
                              {"VIEW", VIEW},     {"REGDSP", VIEW}};

class Dispatcher : public ::testing::Test {
 protected:
  void SetUp() override {
    log = std::filesystem::temp_directory_path() / ("tarvo-dispatch-" + std::to_string(::getpid()) + ".out");
    seq::close(EXECOM.LUNLOG);
    ASSERT_TRUE(seq::open(EXECOM.LUNLOG, log.string(), seq::Mode::InPlace));
    dispatch::useTable(kTestTable, std::size(kTestTable));
    ran.clear();
  }
  void TearDown() override {
    // A null table brings the real command table back, so the stubs do not leak into later tests.
    dispatch::useTable(nullptr, 0);
    seq::close(EXECOM.LUNLOG, true);
    EXECOM.DBGLEV = 0;
  }
  // Reads the file while the unit is still open, so output must have reached it by the time DOTASK
  // returns.
  std::string logText() {
    std::ifstream f(log);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  std::filesystem::path log;
  FakeDialogs dialogs;
};

struct CodeCase {
  const char* code;
  bool known;
};

// Lets gtest name a failing case by its code; the quotes make leading and trailing blanks visible.
std::ostream& operator<<(std::ostream& o, const CodeCase& c) { return o << '"' << c.code << '"'; }

class Codes : public Dispatcher, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(Codes, KnownOrReportedUnknown) {
  const CodeCase& c = GetParam();
  DOTASK(c.code, 3);
  EXPECT_EQ(EXECOM.TSKOPT, 3);
  EXPECT_EQ(EXECOM.TSKOK, c.known ? 1 : 0) << c.code;
  // The report shows the code in exactly six columns: "1VIEW" gains one blank, and an empty code
  // becomes six.
  std::string padded = std::string(c.code).substr(0, 6);
  padded.resize(6, ' ');
  EXPECT_EQ(logText(), c.known ? "" : " TASK NOT KNOWN " + padded + "\n") << c.code;
}

// Trailing blanks are ignored, but leading blanks and lower case are not. VIEWER and DSPXXX would
// catch matching on a prefix alone.
INSTANTIATE_TEST_SUITE_P(Table, Codes,
                         ::testing::Values(CodeCase{"VIEW", true}, CodeCase{"VIEW  ", true},
                                           CodeCase{"DSPMAP", true}, CodeCase{"view", false},
                                           CodeCase{" VIEW", false}, CodeCase{"1VIEW", false},
                                           CodeCase{"HELPME", false}, CodeCase{"DSPXXX", false},
                                           CodeCase{"", false}, CodeCase{"VIEWER", false}));

TEST_F(Dispatcher, SetsStatusFirstAndPassesTheOpCode) {
  // The VIEW stub never touches TSKOK, so the 1 below must come from DOTASK. DEFATT's 0 surviving
  // shows it is set before the handler runs.
  EXECOM.TSKOK = 0;
  DOTASK("VIEW", 11);
  EXPECT_EQ(EXECOM.TSKOK, 1);
  EXPECT_EQ(ran, std::vector<std::string>{"VIEW 11"});
  DOTASK("DEFATT", 1);
  EXPECT_EQ(EXECOM.TSKOK, 0);
}

TEST_F(Dispatcher, FileLayerFailureFailsTheCommandOnly) {
  DOTASK("DEFQNT", 1);
  EXPECT_EQ(EXECOM.TSKOK, 0);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("WARW - IO ERROR"), std::string::npos);
  EXPECT_NE(logText().find("WARW - IO ERROR"), std::string::npos);
}

TEST_F(Dispatcher, TaskBannerFollowsTheDebugLevel) {
  DOTASK("DSPMAP", 1);
  EXPECT_EQ(logText(), "");
  EXECOM.DBGLEV = 1;
  DOTASK("DSPMAP", 1);
  EXPECT_EQ(logText(), "\n=============== TASK DSPMAP OP CODE=     1 ===================\n");
  // An option wider than its six positions shows as asterisks.
  DOTASK("DSPMAP", -123456);
  // With its sign, -123456 needs seven characters. The search is for a substring because the
  // earlier banner is still in the log.
  EXPECT_NE(logText().find(" OP CODE=****** ="), std::string::npos);
}

TEST_F(Dispatcher, GatePassesOnlyTheRegeneration) {
  EXECOM.TSKOK = 1;
  REGGAT("REGDSP", 4);
  EXPECT_EQ(EXECOM.GATEOK, 1);
  EXPECT_EQ(ran, std::vector<std::string>{"VIEW 4"});
  REGGAT("VIEW", 4);
  EXPECT_EQ(EXECOM.GATEOK, 0);
  // A refusal shows only in GATEOK; TSKOK keeps the 1 set above.
  EXPECT_EQ(EXECOM.TSKOK, 1);
  EXPECT_EQ(ran.size(), 1u);
  EXPECT_EQ(logText(), "");  // the gate writes to the terminal, not the output file
}

TEST(CommandTable, CodesAreUniqueSixLetterUpperCase) {
  std::set<std::string> seen;
  for (const Command& c : commandTable()) {
    std::string code = c.code;
    EXPECT_LE(code.size(), 6u);
    EXPECT_TRUE(std::all_of(code.begin(), code.end(), [](char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9'); })) << code;
    EXPECT_TRUE(seen.insert(code).second) << code;
    EXPECT_EQ(dispatch::find(code), c.run);
  }
}

}  // namespace
