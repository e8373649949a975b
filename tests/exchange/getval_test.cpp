// The delimited field readers, call by call over small byte texts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/execom.h"
#include "common/fortran.h"
#include "exchange/getval.h"

namespace {

constexpr int32_t kUnit = 77;

// One call: V value, S string; what it returns and the flags it sets.
struct Call {
  char kind;
  std::string field;  // VALSTR or STR without its trailing blanks
  bool eof, eor;
};

struct Case {
  const char* name;
  std::string bytes;
  std::vector<Call> calls;
};

std::string rtrim(const char* p, size_t n) {
  std::string s(p, n);
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

const std::string k25 = "1234567890123456789012345";

const std::vector<Case> kCases = {
    {"CommaThenCrLfThenEndOfFile", "12,34\r\n56",
     {{'V', "12,", false, false}, {'V', "34,", false, true}, {'V', "56", true, false}, {'V', "EOF", true, false}}},
    {"TwoDelimitersAreOneSeparator", "1,,2,", {{'V', "1,", false, false}, {'V', "2,", false, false}, {'V', "EOF", true, false}}},
    {"TwentyFiveDigitsComeInTwoCalls", k25 + ",", {{'V', k25.substr(0, 19) + ",", false, false}, {'V', "012345,", false, false}}},
    {"StringSkipsToItsQuoteAndPastTheDelimiter", "  q, 'XYZ' ,7",
     {{'S', "XYZ", false, false}, {'V', "7", true, false}}},
    {"ApostropheClosedByDoubleQuote", "'AB\"C',", {{'S', "AB", false, false}, {'V', "EOF", true, false}}},
    {"EndOfFileGivesEof", "", {{'V', "EOF", true, false}, {'S', "EOF", true, false}}},
    {"LineFeedEndsARecord", "1,2\n3", {{'V', "1,", false, false}, {'V', "2,", false, true}, {'V', "3", true, false}}},
    {"CrLfIsOneEnd", "1\r\n\r\n2", {{'V', "1,", false, true}, {'V', "2", true, true}}},
    {"FormFeedEndsARecord", "1\f2", {{'V', "1,", false, true}, {'V', "2", true, false}}},
    // The end of the line before a value, after a trailing delimiter.
    {"RecordEndWhileSkipping", "1,\n2", {{'V', "1,", false, false}, {'V', "2", true, true}}},
    {"BlankEndsAValueAndIsStored", "1 2", {{'V', "1", false, false}, {'V', "2", true, false}}},
    // Codes 20 to 31 are data; a tab is a control byte but ends no record.
    {"ControlBytesBelowTwenty", "a\x14z\tb", {{'V', "a\x14z,", false, false}, {'V', "b", true, false}}},
    {"StringRecordEndOnlyAfterItsQuote", "\n\r'A\nB'\r\n'C'",
     {{'S', "A\nB", false, true}, {'S', "C", true, false}}},
    {"StringClosesAfter79", "'" + std::string(85, 'x') + "',1",
     {{'S', std::string(79, 'x'), false, false}, {'V', "1", true, false}}},
    {"StringCutByEndOfFile", "'ABC", {{'S', "ABC", true, false}}},
    {"StringLfEndsRecord", "'A'\n'B'", {{'S', "A", false, true}, {'S', "B", true, false}}},
};

class FieldReaders : public testing::TestWithParam<Case> {};

TEST_P(FieldReaders, GiveTheFieldsAndFlags) {
  common::resetExecom();
  const Case& c = GetParam();
  delim::openBytes(kUnit, c.bytes);
  for (size_t i = 0; i < c.calls.size(); ++i) {
    const Call& k = c.calls[i];
    bool eof = true, eor = true;
    std::string got;
    if (k.kind == 'V') {
      char v[20];
      GETVAL(kUnit, v, eof, ',', eor);
      got = rtrim(v, 20);
    } else {
      char s[80];
      GETSTR(kUnit, s, eof, ',', eor);
      got = rtrim(s, 80);
    }
    EXPECT_EQ(got, k.field) << "call " << i;
    EXPECT_EQ(eof, k.eof) << "call " << i;
    EXPECT_EQ(eor, k.eor) << "call " << i;
  }
  delim::closeStream(kUnit);
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldReaders, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// The attribute imports' reader keeps a long value whole.
TEST(FieldReaders, WholeValueKeepsSeventeenDigitExports) {
  delim::openBytes(kUnit, "-0.12345678901234568," + k25 + "\r\n");
  std::string v;
  bool eof = false, eor = false, overlong = false;
  ASSERT_TRUE(delim::readValue(kUnit, ',', v, eof, eor, overlong));
  EXPECT_EQ(v, "-0.12345678901234568");
  EXPECT_FALSE(eor);
  ASSERT_TRUE(delim::readValue(kUnit, ',', v, eof, eor, overlong));
  EXPECT_EQ(v, k25);
  EXPECT_TRUE(eor);
  EXPECT_FALSE(overlong);
  EXPECT_FALSE(delim::readValue(kUnit, ',', v, eof, eor, overlong));
  EXPECT_TRUE(eof);
  delim::openBytes(kUnit, std::string(delim::kLongValue + 5, '1') + ",2");
  ASSERT_TRUE(delim::readValue(kUnit, ',', v, eof, eor, overlong));
  EXPECT_TRUE(overlong);
  ASSERT_TRUE(delim::readValue(kUnit, ',', v, eof, eor, overlong));
  EXPECT_EQ(v, "2");
  delim::closeStream(kUnit);
}

// The fast conversion agrees with list-directed input.
TEST(FieldReaders, ConversionAgreesWithListDirectedInput) {
  for (const char* t : {"12", "-0.12345678901234568", "+3.5", "1E39", "1.0E36", ".5", "5.", "1e-5", "-7E+2", "1D3",
                        "2*4.5", "1.5+3", "0", "-0"}) {
    double fast = -1, list = -1;
    ASSERT_TRUE(delim::toReal(t, fast)) << t;
    ASSERT_EQ(fortran::readList(t, {&list}), fortran::kOk) << t;
    EXPECT_EQ(fast, list) << t;
  }
  for (const char* t : {"ABC", "1.2.3", "e5", "--1", "'7'", "infinite", "nano"}) {
    double v = 0;
    EXPECT_FALSE(delim::toReal(t, v)) << t;
  }
  // Beyond the range of a double, and the words for infinity and NaN: read,
  // for the callers to refuse or to take as missing.
  for (const char* t : {"1E400", "inf", "+Infinity", "-INF", "nan"}) {
    double v = 0;
    ASSERT_TRUE(delim::toReal(t, v)) << t;
    EXPECT_TRUE(std::isinf(v) || std::isnan(v)) << t;
    EXPECT_EQ(std::isnan(v), std::string(t) == "nan") << t;
  }
}

}  // namespace
