// ENTATT through the attribute file it makes.
#include <gtest/gtest.h>

#include <filesystem>

#include "exchange/entatt.h"
#include "files/attfile.h"
#include "files/wafile.h"
#include "stdtext.h"
#include "support.h"

using namespace stdtext;

namespace {

// One line of three ten-column fields: attributes, items and the value that stands for missing in
// this file.
std::string counts(int natt, int nitem, const std::string& missing = "    -999.0") {
  return i10(natt) + i10(nitem) + missing + "\n";
}

// Items A, B, C; two attributes, the second with blank units.
const std::string kGood = "POPULATION\n" + counts(2, 3) + "A         B         C\n" + a("PEOPLE", 30) + "PERSONS\n" +
                          "        10    -999.0      30.5\n" + "AREA\n" + "       1E3         2     -999.\n";

struct EntAtt : testing::Test, InScratch {
  Shown shown;
  int32_t unit = 0;
  void import(const std::string& text) {
    put("IN.DAT", text);
    exchange::importAttributes("IN.DAT", "OUT.ATT");
  }
  // A failed assertion returns from this helper only, and the test itself goes on. The unit stays
  // open for the reads that follow.
  void open() {
    unit = EXECOM.LUNDAT[0];
    int32_t status = -1;
    ATTRHD(unit, "OUT.ATT", status);
    ASSERT_EQ(status, 0);
  }
  void TearDown() override { WACLOS(EXECOM.LUNDAT[0]); }
};

}  // namespace

TEST_F(EntAtt, WritesNamesAndRecords) {
  import(kGood);
  ASSERT_EQ(EXECOM.TSKOK, 1);
  EXPECT_EQ(shown.messages, std::vector<std::string>{"WARNING - UNITS DESCRIPTION MISSING"});
  open();
  // A copy, so that the checks do not depend on what later reads leave in ATTCOM.
  const ATTHDR h = ATTCOM.HDR;
  EXPECT_EQ(h.NATTR, 2);
  EXPECT_EQ(h.NITEMS, 3);
  // Addresses count words of four characters. Three names of 16 characters take 12 words, so the
  // records start at 33 + 12 = 45.
  EXPECT_EQ(h.ATWNAM, 33);
  EXPECT_EQ(h.ATWREC, 45);
  EXPECT_EQ(h.ATSIZE, 14);
  EXPECT_EQ(std::string(ATTCOM.ATTTTL, 10), "POPULATION");
  char name[16];
  // The third name: 33 + 2 * 4 = 41.
  int32_t wa = 41;
  WAGETC(unit, name, 16, wa);
  EXPECT_EQ(std::string(name, 16), a("C", 16));
  float v[3];
  ATTRRC(unit, 1, v);
  EXPECT_EQ(std::string(ATTCOM.ATDESC, 30), a("PEOPLE", 30));
  EXPECT_EQ(v[0], 10.0f);
  EXPECT_EQ(v[1], 1.7E38f);  // the file's missing value
  EXPECT_EQ(v[2], 30.5f);
  ATTRRC(unit, 2, v);
  // Blank units are replaced by the word UNITS with a warning, and the import still succeeds.
  EXPECT_EQ(std::string(ATTCOM.ATUNIT, 10), "UNITS     ");
  EXPECT_EQ(v[0], 1000.0f);
  EXPECT_EQ(v[1], 2.0f);
  // The text is -999. here and -999.0 in the counts line, so missing values are matched as numbers
  // and not as text.
  EXPECT_EQ(v[2], 1.7E38f);
}

TEST_F(EntAtt, SeventeenItemsOverThreeLinesAndCrLf) {
  std::string names, values;
  for (int i = 0; i < 17; ++i) {
    std::string name(10, ' ');
    // The names ZA to ZQ ascend, as the reader demands.
    name[0] = 'Z';
    name[1] = static_cast<char>('A' + i);
    names += name;
    values += i10(i + 1);
    // Eight fields to a line, so 17 items need lines of 8, 8 and 1. The carriage returns must not
    // end up in names, values or units.
    if (i % 8 == 7 || i == 16) {
      names += "\r\n";
      values += "\r\n";
    }
  }
  import("T\r\n" + counts(1, 17) + names + a("COUNT", 30) + "N\r\n" + values);
  ASSERT_EQ(EXECOM.TSKOK, 1) << shown.messages[0];
  open();
  float v[17];
  ATTRRC(unit, 1, v);
  EXPECT_EQ(v[16], 17.0f);
  EXPECT_EQ(std::string(ATTCOM.ATUNIT, 10), "N         ");
}

// Faults in the title and counts are met before OUT.ATT is made. Later ones leave a file behind
// and add the second message. Equal names are refused like descending ones, so the order must be
// strict.
TEST_F(EntAtt, Refusals) {
  struct Case {
    std::string text;
    std::vector<std::string> messages;
    bool fileMade;
  } cases[] = {
      {"T\n", {"ERROR READING START OF DATA FILE"}, false},
      {"T\n" + counts(1001, 3), {" INVALID NUMBER OF ATTRIBUTES     1001"}, false},
      {"T\n" + counts(1, 0), {" INVALID NUMBER OF ZONES        0"}, false},
      {"T\n" + counts(1, 2) + "B         A\n", {"NAMES NOT SORTED", "FAULTY ATTRIBUTE FILE  NOT USABLE"}, true},
      {"T\n" + counts(1, 2) + "A         A\n", {"NAMES NOT SORTED", "FAULTY ATTRIBUTE FILE  NOT USABLE"}, true},
      {"T\n" + counts(1, 9) + "A\n", {"I/O ERROR READING ZONE NAMES", "FAULTY ATTRIBUTE FILE  NOT USABLE"}, true},
      {"T\n" + counts(1, 2) + "A         B\n\n" + ints({1, 2}),
       {"ATTRIBUTES DESCRIPTION MISSING", "FAULTY ATTRIBUTE FILE  NOT USABLE"}, true},
      {"T\n" + counts(2, 2) + "A         B\n" + a("D1", 30) + "U\n" + ints({1, 2}) + a("D2", 30) + "U\n",
       {" I/O ERROR READING DATA FOR ATTRIBUTE NO       2", "FAULTY ATTRIBUTE FILE  NOT USABLE"}, true},
      {"T\n" + counts(1, 2) + "A         B\n" + a("D1", 30) + "U\n      1.2.\n",
       {" I/O ERROR READING DATA FOR ATTRIBUTE NO       1", "FAULTY ATTRIBUTE FILE  NOT USABLE"}, true},
  };
  for (const Case& c : cases) {
    // Without this, the file of an earlier case would still be there when the check expects none.
    std::filesystem::remove("OUT.ATT");
    shown.messages.clear();
    import(c.text);
    EXPECT_EQ(EXECOM.TSKOK, 0);
    EXPECT_EQ(shown.messages, c.messages);
    ASSERT_EQ(std::filesystem::exists("OUT.ATT"), c.fileMade) << c.messages[0];
    if (c.fileMade) {
      // Even when attribute 1 was read in full and attribute 2 failed, the header must show no
      // attributes.
      open();
      EXPECT_EQ(ATTCOM.HDR.NATTR, 0);  // valid, without attributes
      // The next case removes and rewrites the file, so the unit cannot stay open until TearDown.
      WACLOS(unit);
    }
  }
}

TEST_F(EntAtt, FailureAtTheCountsLeavesTheEarlierFile) {
  import(kGood);
  ASSERT_EQ(EXECOM.TSKOK, 1);
  import("T\n" + counts(0, 3));
  EXPECT_EQ(EXECOM.TSKOK, 0);
  open();
  // Zero attributes are refused before the output is touched, so the two attributes of the first
  // import must still be there.
  EXPECT_EQ(ATTCOM.HDR.NATTR, 2);
}
