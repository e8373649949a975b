// ENTLAM through the attribute file it makes.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "exchange/entcom.h"
#include "files/attfile.h"
#include "files/filnam.h"
#include "files/wafile.h"
#include "support.h"

// Checks the import of a free-format text by reading back the attribute file it makes. run() puts
// the text and both file names in place, calls the import and copies the names, descriptions and
// values out of the file. The texts start with the numbers of items and attributes, then come the
// descriptions, then each item's name and values. The tests cover the free-format rules, the
// splitting into passes, the refusals and the trace, and TearDown puts the shared pass budget
// back.
void ENTLAM(int32_t&);

namespace {

void slot(char* to, const std::string& name) {
  // File name slots have a fixed width, are filled with blanks and have no closing zero. The name
  // must not be longer than filnam::kFull.
  std::memset(to, ' ', filnam::kFull);
  std::memcpy(to, name.data(), name.size());
}

struct Titled : Shown {
  void askString(const std::string&, std::string& text, int32_t& len) override {
    text = "LAMM";
    text.resize(80, ' ');
    len = 4;
  }
};

std::string rtrim(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

struct EntLam : testing::Test, InScratch {
  Titled shown;
  int32_t natt = -1;
  std::vector<std::string> names, descriptions;
  std::vector<std::vector<float>> values;

  void run(const std::string& text) {
    put("IN.DAT", text);
    // The test of whether the file exists, further down, is about this run only if no older file
    // is left.
    std::filesystem::remove("OUT.ATT");
    slot(filnam::inputFull(8), "IN.DAT");
    slot(filnam::outputFull(3), "OUT.ATT");
    shown.messages.clear();
    // Refusals calls run() many times on one fixture, so the lists are emptied each time. natt is
    // not: it changes only when a file is read.
    names.clear();
    descriptions.clear();
    values.clear();
    int32_t op = 0;
    ENTLAM(op);
    if (!std::filesystem::exists("OUT.ATT")) return;
    const int32_t unit = EXECOM.LUNDAT[0];
    int32_t status = -1;
    ATTRHD(unit, "OUT.ATT", status);
    // A failed ASSERT leaves only run(), before the file is closed; TearDown then closes the unit.
    ASSERT_EQ(status, 0);
    natt = ATTCOM.HDR.NATTR;
    int32_t wa = ATTCOM.HDR.ATWNAM;
    for (int32_t i = 0; i < ATTCOM.HDR.NITEMS; ++i) {
      char n[16];
      WAGETC(unit, n, 16, wa);
      names.push_back(rtrim(std::string(n, 16)));
    }
    for (int32_t a = 1; a <= natt; ++a) {
      std::vector<float> v(static_cast<size_t>(ATTCOM.HDR.NITEMS));
      ATTRRC(unit, a, v.data());
      descriptions.push_back(rtrim(std::string(ATTCOM.ATDESC, 30)));
      values.push_back(v);
    }
    WACLOS(unit);
  }
  void TearDown() override {
    WACLOS(EXECOM.LUNDAT[0]);
    exchange::delimitedBudget = int64_t{1} << 24;
  }
};

const float kMiss = 1.7E38f;

}  // namespace

// Counts over two lines, a record over two lines, r*v, nulls, a quoted name,
// and the rest of an item's last line dropped.
TEST_F(EntLam, ReadsFreeFormat) {
  run("3\n 2\nFIRST ATTRIBUTE\nSECOND ATTRIBUTE IS LONGER THAN THIRTY\nALPHA 1.5\n 2.5\n"
      "'BETA' 2*7 99 dropped\nGAMMA,,1.7E38\n");
  ASSERT_EQ(EXECOM.TSKOK, 1) << testing::PrintToString(shown.messages);
  EXPECT_EQ(names, (std::vector<std::string>{"ALPHA", "BETA", "GAMMA"}));
  // The second description is cut to 30 characters, which ends it in the middle of THAN.
  EXPECT_EQ(descriptions, (std::vector<std::string>{"FIRST ATTRIBUTE", "SECOND ATTRIBUTE IS LONGER THA"}));
  // 2*7 gives BETA a 7 for both attributes. GAMMA's first value is empty between two commas and
  // its second is the missing value itself, so both read as missing.
  EXPECT_EQ(values[0], (std::vector<float>{1.5f, 7, kMiss}));
  EXPECT_EQ(values[1], (std::vector<float>{2.5f, 7, kMiss}));
}

TEST_F(EntLam, BatchesGiveTheSameRecords) {
  // 4 places divided by 2 items give 2 attributes a pass, so the 5 attributes take three passes.
  exchange::delimitedBudget = 4;  // two items: two attributes a pass
  run("2 5\nA1\nA2\nA3\nA4\nA5\nP 1 2 3 4 5\nQ 6 7 8 9 10\n");
  ASSERT_EQ(EXECOM.TSKOK, 1);
  ASSERT_EQ(values.size(), 5u);
  // Attribute a holds a + 1 for P and a + 6 for Q; the last one, a = 4, gives 5 and 10.
  for (int a = 0; a < 5; ++a) EXPECT_EQ(values[a], (std::vector<float>{a + 1.0f, a + 6.0f}));
}

TEST_F(EntLam, Refusals) {
  struct Case {
    std::string text;
    std::string message;
    bool fileLeft;
  };
  // Unreadable counts or counts outside the limits are refused before a file is made. Later faults
  // leave one without attributes. Names must already be in order, as the import refuses B before A
  // and does not sort them.
  const std::vector<Case> cases = {
      {"X 1\n", "ERROR READING LAMM FORMAT FILE", false},
      {"2 0\n", "ILLEGAL NUMBER OF ATTRIBUTES", false},
      {"2 1001\n", "ILLEGAL NUMBER OF ATTRIBUTES", false},
      {"30001 1\n", "ILLEGAL NUMBER OF ZONES/SITES/LINES", false},
      {"2 1\nD\n", "ERROR READING LAMM FORMAT FILE", true},
      // One value too few: the next name is taken as a value.
      {"2 2\nD\nE\nA 1\nB 2 3\n", "ERROR READING LAMM FORMAT FILE", true},
      {"2 1\nD\nB 1\nA 2\n", "NAMES NOT SORTED", true},
  };
  for (const Case& c : cases) {
    run(c.text);
    EXPECT_EQ(EXECOM.TSKOK, 0) << c.text;
    std::vector<std::string> expected{c.message};
    // The second message comes only when a file was left, so the list must match exactly in both
    // cases.
    if (c.fileLeft) expected.push_back("FAULTY ATTRIBUTE FILE NOT USABLE");
    EXPECT_EQ(shown.messages, expected) << c.text;
    EXPECT_EQ(std::filesystem::exists("OUT.ATT"), c.fileLeft) << c.text;
    if (c.fileLeft) {
      EXPECT_EQ(natt, 0) << c.text;
    }
  }
}

TEST_F(EntLam, TracesAtTheHighestDebugLevel) {
  seq::open(EXECOM.LUNLOG, "TRACE.OUT", seq::Mode::Write);
  // The level is raised only while the log is open, and lowered before the log is closed.
  EXECOM.DBGLEV = 4;
  run("2 1\nD\nA 1\nB 2\n");
  EXECOM.DBGLEV = 0;
  seq::close(EXECOM.LUNLOG);
  EXPECT_EQ(EXECOM.TSKOK, 1);
  std::ifstream in("TRACE.OUT");
  const std::string trace((std::istreambuf_iterator<char>(in)), {});
  // The first line expected is attribute 1, item 2, value 2, which is the B 2 of the text.
  for (const char* line : {" ATTR ZONE VAL   1   2     2.000", " ZONE NAME B"})
    EXPECT_NE(trace.find(line), std::string::npos) << line << "\n" << trace;
}
