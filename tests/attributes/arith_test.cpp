// ARITH's dialogue by scripted replies over a small attribute file: the
// variate's column, descriptor and units change only when it succeeds.
#include <gtest/gtest.h>

#include <cstring>

#include "../executive/fake_dialogs.h"
#include "attrfix.h"
#include "common/attarr.h"
#include "common/execom.h"
#include "common/mapcom.h"

// Drives ARITH through scripted replies and checks the in-memory columns, their text and the
// messages shown. The fixture writes a file of two columns with four items, names it as input 3
// and 4, and fills memory with different values, so a column holding results can be told from one
// left alone. Tests hand their replies to run() in the order the prompts will consume them, then
// compare the state left behind.
void ARITH(int32_t&);

namespace {

const std::vector<attrfix::Column> kColumns = {
    attrfix::parse("10 20 0 -5"),
    attrfix::parse("4 0 8 2"),
};

struct Arith : testing::Test, InScratch {
  FakeDialogs ui;
  void SetUp() override {
    attrfix::writeFile("FIX.ATT", kColumns);
    attrfix::nameInput(3, "FIX.ATT");
    attrfix::nameInput(4, "FIX.ATT");
    for (int v = 0; v < 2; ++v) {
      // Items count from 1 but columns from 0. The values 101 to 104 occur nowhere in the file, so
      // an untouched column is recognisable.
      for (int i = 1; i <= 4; ++i) ATTARR.ATTCOL[v][i] = 100.0f + i;
      attrfix::pad(MAPCOM.ATDESC[v], "OLD DESCRIPTION", 30);
      attrfix::pad(MAPCOM.ATUNIT[v], "OLD", 10);
      MAPCOM.ATTNUM[v] = 2;
    }
    attrfix::pad(MAPCOM.LEGFMT[1], "(F6.2)", 10);
  }
  int32_t run(int32_t option, std::initializer_list<const char*> replies) {
    for (const char* r : replies) ui.replies.push_back(r);
    // Preset to 1, so a returned 0 must have been written during the call.
    EXECOM.TSKOK = 1;
    ARITH(option);
    return EXECOM.TSKOK;
  }
  // v counts from 1, as in the expressions; the end pointer is item 5, one past the last of the
  // four.
  std::vector<float> column(int v) { return {&ATTARR.ATTCOL[v - 1][1], &ATTARR.ATTCOL[v - 1][5]}; }
  std::string desc(int v) { return std::string(MAPCOM.ATDESC[v - 1], 30); }
};

TEST_F(Arith, ReplacesTheVariateOnlyWhenComplete) {
  ASSERT_EQ(run(1, {"#1+#2", "SHORT", "SUM OF BOTH", "KM", "KMS"}), 1);
  // Item by item: 10+4, 20+0, 0+8 and -5+2.
  EXPECT_EQ(column(1), (std::vector<float>{14, 20, 8, -3}));
  EXPECT_EQ(desc(1).substr(0, 11), "SUM OF BOTH");
  EXPECT_EQ(std::string(MAPCOM.ATUNIT[0], 3), "KMS");
  // The short descriptor and units were asked again.
  EXPECT_EQ(std::count(ui.asked.begin(), ui.asked.end(), "DESCRIPTOR FOR NEW ATTRIBUTE:"), 2);
  EXPECT_EQ(std::count(ui.asked.begin(), ui.asked.end(), "UNITS FOR NEW ATTRIBUTE:"), 2);
  EXPECT_EQ(column(2), (std::vector<float>{101, 102, 103, 104}));
}

TEST_F(Arith, AnEscapeAfterARefusalLeavesTheMapAsItWas) {
  // The division lacks its right operand and is refused; the E that follows then ends the dialogue
  // with TSKOK at 0.
  EXPECT_EQ(run(1, {"#1/", "E"}), 0);
  EXPECT_EQ(column(1), (std::vector<float>{101, 102, 103, 104}));
  EXPECT_EQ(desc(1).substr(0, 15), "OLD DESCRIPTION");
  EXPECT_NE(std::find(ui.messages.begin(), ui.messages.end(), "INVALID EXPRESSION"), ui.messages.end());
}

TEST_F(Arith, RepliesBeginningWithTheFlagLettersAreExpressions) {
  // EXP and LOG10 begin with E and L: only E, H or L alone are the flags.
  ASSERT_EQ(run(1, {"H", "L", "EXP(#2/4)", "EXPONENTIAL", "NONE"}), 1);
  EXPECT_EQ(ui.lists, 2);
  // Item 1 of #2 is 4, so this is EXP(4/4), or e.
  EXPECT_NEAR(column(1)[0], 2.7182817f, 1e-6);
  ASSERT_EQ(run(1, {"LOG10(#2+1)", "LOGARITHM", "LOG"}), 1);
  // Index 2 is item 3, where #2 is 8: LOG10(8+1) is 0.9542.
  EXPECT_NEAR(column(1)[2], 0.9542425f, 1e-6);
}

// 74 characters cut to 70 would compute #1+1: the reply is refused whole.
TEST_F(Arith, AnExpressionLongerThanItsFieldIsAskedAgain) {
  std::string longSum = "#1";
  for (int i = 0; i < 33; ++i) longSum += "+0";
  // The length is 2 + 33*2 + 6 = 74, so character 70 is the 1 of +12345.
  longSum += "+12345";
  ASSERT_EQ(longSum.size(), 74u);
  ASSERT_EQ(run(1, {longSum.c_str(), "#1+#2", "SUM OF BOTH", "KMS"}), 1);
  EXPECT_EQ(column(1), (std::vector<float>{14, 20, 8, -3}));
  EXPECT_NE(std::find(ui.messages.begin(), ui.messages.end(), "REPLY TOO LONG - AT MOST 70 CHARACTERS"),
            ui.messages.end());
}

TEST_F(Arith, SecondaryBlanksItsLegendFormats) {
  // Option 2 replaces the second variate, whose legend format SetUp filled with (F6.2).
  ASSERT_EQ(run(2, {"#2*10", "TEN TIMES", "TENS"}), 1);
  EXPECT_EQ(column(2), (std::vector<float>{40, 0, 80, 20}));
  EXPECT_EQ(std::string(MAPCOM.LEGFMT[1], 10), std::string(10, ' '));
}

TEST_F(Arith, OtherOptionsAreRefused) {
  EXPECT_EQ(run(3, {}), 0);
  EXPECT_EQ(ui.messages, std::vector<std::string>{"ERROR ARITH"});
}

}  // namespace
