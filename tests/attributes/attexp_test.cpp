// The expression evaluator over a small attribute file: values against
// float32 goldens, then every refusal with its code and message.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "attributes/attexp.h"
#include "attrfix.h"
#include "common/execom.h"

namespace {

using attrfix::Column;

// Fixture columns and expected columns, as the generator wrote them.
struct Goldens {
  std::vector<Column> columns;
  std::vector<std::pair<std::string, Column>> cases;
  Goldens() {
    std::ifstream in(TARVO_SOURCE_DIR "/tests/attributes/expr_goldens.txt");
    std::string line;
    while (std::getline(in, line)) {
      // Expressions such as #1+#2 also begin with #, so only a # line without a tab is taken as a
      // comment.
      if (line.empty() || (line[0] == '#' && line.find('\t') == std::string::npos)) continue;
      size_t tab = line.find('\t');
      Column c = attrfix::parse(line.substr(tab + 1));
      std::string key = line.substr(0, tab);
      // COLUMN lines supply the fixture's columns in file order; any other key is itself the
      // expression, paired with its expected column.
      if (key == "COLUMN") columns.push_back(c);
      else cases.emplace_back(key, c);
    }
  }
};
const Goldens& goldens() {
  // Built on the first call and shared by the tests after it, so the file is read once per run. If
  // it cannot be opened both vectors stay empty, which ColumnsMatchTheGoldens checks before its
  // loop.
  static Goldens g;
  return g;
}

struct Eval : testing::Test, attrfix::Scratch {
  void SetUp() override { attrfix::writeFile("FIX.ATT", goldens().columns); attrfix::nameInput(3, "FIX.ATT"); }
  // ATTEXP gets only a raw pointer to these six slots, so fixture columns with more items need a
  // larger vector. The -1 fill here and in code makes a value that was never written stand out.
  std::vector<float> result = std::vector<float>(6, -1.0f);
  bool error = false;
  int32_t code = -1;
  void run(const std::string& text) { ATTEXP(text, result.data(), error, code); }
};

TEST_F(Eval, ColumnsMatchTheGoldens) {
  ASSERT_FALSE(goldens().cases.empty());
  const float rmiss = EXECOM.RMISS;
  for (const auto& [text, expected] : goldens().cases) {
    shown.messages.clear();
    run(text);
    ASSERT_FALSE(error) << text;
    EXPECT_EQ(code, 0) << text;
    for (size_t i = 0; i < expected.size(); ++i) {
      // An empty entry stands for missing data and must come back as exactly RMISS, so no
      // tolerance applies.
      if (!expected[i]) {
        EXPECT_EQ(result[i], rmiss) << text << " item " << i + 1;
      } else {
        double want = *expected[i];
        // The relative part allows for float32 rounding, about 0.001 at 1000; the absolute part
        // keeps the tolerance above zero when the expected value is 0.
        EXPECT_NEAR(result[i], want, 1e-6 * std::fabs(want) + 1e-7) << text << " item " << i + 1;
      }
    }
  }
}

TEST_F(Eval, DivisionByZeroIsMissingWithOneMessage) {
  run("#1/#2");
  EXPECT_FALSE(error);
  EXPECT_EQ(code, 0);
  // Comparing the whole vector also fails on a repeated message, so the notice must appear once
  // per expression, not once per item.
  EXPECT_EQ(shown.messages, std::vector<std::string>{"CANNOT DIVIDE BY ZERO - SET TO MISSING DATA"});
}

struct Refusal {
  const char* text;
  int32_t code;  // 0: refused with the flag alone
  // Exact text that must be shown, with nothing else beside it; null means the refusal must be
  // silent.
  const char* message;
};

// What each refused expression raises and shows.
const Refusal kRefusals[] = {
    {"", 41, "NO ATTRIBUTES REFERENCED"},
    {"   ", 41, "NO ATTRIBUTES REFERENCED"},
    {"PI+3", 41, "NO ATTRIBUTES REFERENCED"},
    {"#1 #2", 6, "SYSTEM ERROR"},
    {"#1*/#2", 1, "INCORRECTLY FORMED EXPRESSION"},
    {"#1)", 9, "UNMATCHED RIGHT BRACKET"},
    {"#1+()", 4, "EMPTY BRACKETS"},
    {"sqrt(#1)", 5, "ILLEGAL CHARACTER"},
    {"#1@", 5, "ILLEGAL CHARACTER"},
    {"1.2.3+#1", 32, "ILLEGAL NUMBER, TWO DECIMAL POINTS"},
    {".+#1", 31, "STRAY DECIMAL POINT"},
    {"#1^2", 38, "CANNOT EXPONENTIATE A NEGATIVE NUMBER"},
    {"(-2)^2+#1", 38, "CANNOT EXPONENTIATE A NEGATIVE NUMBER"},
    {"LOG10(#1)", 21, "ARGUMENT OF LOG10 IS ZERO OR NEGATIVE"},
    {"SQRT(#1)", 22, "ARGUMENT OF SQRT IS NEGATIVE"},
    {"LOG(#1)", 20, "ARGUMENT OF LOG IS ZERO OR NEGATIVE"},
    {"ASIN(#3)", 17, "ARGUMENT OF ASIN > 1"},
    {"ACOS(#3)", 14, "ARGUMENT OF ACOS > 1"},
    {"SINH(#3)", 40, "ARGUMENT OF SINH/COSH IS TOO BIG"},
    {"EXP(#3)", 23, "ARGUMENT OF EXP IS TOO BIG"},
    {"EXP(88)+#1", 13, "RESULT IS LARGER THAN SYSTEM CAN HANDLE"},
    {"#4^7", 13, "RESULT IS LARGER THAN SYSTEM CAN HANDLE"},
    {"#4*1E33", 13, "RESULT IS LARGER THAN SYSTEM CAN HANDLE"},
    {"#4+3E38", 13, "RESULT IS LARGER THAN SYSTEM CAN HANDLE"},
    {"SIN(2E9)+#1", 12, "ARGUMENT OF SIN TOO BIG"},
    {"COS(2E9)+#1", 25, "ARGUMENT OF COS IS TOO BIG"},
    {"1E30/1E-10+#1", 34, "DIVISION CAUSES OVERFLOW"},
    {"#1+1/0", 39, "CANNOT DIVIDE BY ZERO - SET TO MISSING DATA"},
    {"#1*", 33, "OPERATOR WITHOUT OPERAND"},
    {"#1/", 33, "OPERATOR WITHOUT OPERAND"},
    {"#1+SQRT", 33, "OPERATOR WITHOUT OPERAND"},
    {"#1>", 33, "OPERATOR WITHOUT OPERAND"},
    {"#1E", 33, "OPERATOR WITHOUT OPERAND"},
    {"#1+(", 33, "OPERATOR WITHOUT OPERAND"},
    {"-", 33, "OPERATOR WITHOUT OPERAND"},
    {"2E", 33, "OPERATOR WITHOUT OPERAND"},
    {"#0", 0, "INVALID ATTIBUTE NUMBER"},
    {"#5", 0, "INVALID ATTIBUTE NUMBER"},
    {"#A", 0, "INVALID ATTIBUTE NUMBER"},
    {"#99999999999", 0, "INVALID ATTIBUTE NUMBER"},
    {"#1+(3>5)", 0, nullptr},
};

TEST_F(Eval, RefusalsRaiseTheirCodeAndMessage) {
  for (const Refusal& r : kRefusals) {
    shown.messages.clear();
    run(r.text);
    EXPECT_TRUE(error) << r.text;
    // Row 39 names its message, but the code returned with it is 0. Unlike #1/#2, which succeeds
    // with missing items, the constant division in #1+1/0 sets the error flag.
    EXPECT_EQ(code, r.code == 39 ? 0 : r.code) << r.text;
    std::vector<std::string> want;
    // With a null message the expected list stays empty, so #1+(3>5) must raise the flag and show
    // nothing.
    if (r.message) want.push_back(r.message);
    EXPECT_EQ(shown.messages, want) << r.text;
  }
}

TEST_F(Eval, StacksAreBoundedWhateverTheInput) {
  // Two ways to the same limit: 200 nested brackets here, then 90 chained powers without a
  // bracket. Both must end in code 28 rather than run past a stack.
  run(std::string(200, '(') + "#1");
  EXPECT_TRUE(error);
  EXPECT_EQ(code, 28);
  std::string chain = "#1";
  for (int i = 0; i < 90; ++i) chain += "^#3";
  run(chain);
  EXPECT_TRUE(error);
  EXPECT_EQ(code, 28);
  EXPECT_EQ(shown.messages.back(), "EXPRESSION TOO LONG");
}

TEST_F(Eval, AnUnreadableInputIsRefusedWithoutCode) {
  // Replaces the name SetUp gave with a file this fixture never writes.
  attrfix::nameInput(3, "NONE.ATT");
  run("#1");
  EXPECT_TRUE(error);
  // Code 0 also accompanies success, so a caller has to test the error flag and not the code
  // alone.
  EXPECT_EQ(code, 0);
}

TEST(ExpErr, MessagesOutsideTheTableShowNothing) {
  EXPECT_EQ(attexp::message(0), "");
  // 42 is just past 41, the highest number used in the refusal table; numbers on either side of
  // the range give an empty text instead of an out-of-range read.
  EXPECT_EQ(attexp::message(42), "");
  EXPECT_EQ(attexp::message(28), "EXPRESSION TOO LONG");
  EXPECT_EQ(attexp::message(41), "NO ATTRIBUTES REFERENCED");
}

}  // namespace
