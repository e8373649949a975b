// ENTSAT through the attribute file it makes.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "files/attfile.h"
#include "files/filnam.h"
#include "files/wafile.h"
#include "support.h"

// Checks the import of value lines, each with an item, a value, an attribute and a unit, by
// reading back the attribute file. row() lays out one such line, and run() writes the text, calls
// the import and copies the title, names, descriptions, units and values. Consecutive lines with
// the same attribute name form one attribute, and the first of them fixes the list of items for
// the rest. The tests cover this grouping, the second input file and the refusals.
void ENTSAT(int32_t&);

namespace {

void slot(char* to, const std::string& name) {
  // The slot has a fixed width and is filled with blanks, so anything left from a longer name is
  // wiped out.
  std::memset(to, ' ', filnam::kFull);
  std::memcpy(to, name.data(), name.size());
}

std::string rtrim(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// A value line: A10, G10.5, A30, A10.
std::string row(const std::string& item, const std::string& value, const std::string& attr,
                const std::string& units = "") {
  auto pad = [](std::string s, size_t n) {
    s.resize(n, ' ');
    return s;
  };
  std::string v = value;
  // Short values are moved to the right end of their ten columns. Longer ones are not cut, and
  // would push the attribute and unit out of their columns.
  if (v.size() < 10) v.insert(0, 10 - v.size(), ' ');
  return pad(item, 10) + v + pad(attr, 30) + pad(units, 10) + "\n";
}

const float kMiss = 1.7E38f;

struct EntSat : testing::Test, InScratch {
  Shown shown;
  int32_t natt = -1;
  std::string title;
  std::vector<std::string> names, descriptions, units;
  std::vector<std::vector<float>> values;

  void run(const std::string& text, int32_t op = 1) {
    // Option 2 reads TARVO1.TMP, although the input slot set below still names IN.DAT.
    put(op == 2 ? "TARVO1.TMP" : "IN.DAT", text);
    std::filesystem::remove("OUT.ATT");
    slot(filnam::inputFull(8), "IN.DAT");
    slot(filnam::outputFull(3), "OUT.ATT");
    shown.messages.clear();
    names.clear();
    descriptions.clear();
    units.clear();
    values.clear();
    // Set back for each run, so that a value of 0 or more means this run left a file that could be
    // read.
    natt = -1;
    ENTSAT(op);
    if (!std::filesystem::exists("OUT.ATT")) return;
    const int32_t unit = EXECOM.LUNDAT[0];
    int32_t status = -1;
    ATTRHD(unit, "OUT.ATT", status);
    ASSERT_EQ(status, 0);
    natt = ATTCOM.HDR.NATTR;
    title = rtrim(std::string(ATTCOM.ATTTTL, 80));
    int32_t wa = ATTCOM.HDR.ATWNAM;
    for (int32_t i = 0; i < ATTCOM.HDR.NITEMS; ++i) {
      char n[16];
      WAGETC(unit, n, 16, wa);
      names.push_back(rtrim(std::string(n, 16)));
    }
    // Attributes are numbered from 1. Each ATTRRC call also replaces the description and unit in
    // ATTCOM, so they are copied inside the loop.
    for (int32_t a = 1; a <= natt; ++a) {
      std::vector<float> v(static_cast<size_t>(ATTCOM.HDR.NITEMS));
      ATTRRC(unit, a, v.data());
      descriptions.push_back(rtrim(std::string(ATTCOM.ATDESC, 30)));
      units.push_back(rtrim(std::string(ATTCOM.ATUNIT, 10)));
      values.push_back(v);
    }
    WACLOS(unit);
  }
  void TearDown() override { WACLOS(EXECOM.LUNDAT[0]); }
};

}  // namespace

// Repeated lines add, an item without a line is missing, A B A is three
// attributes, 250 reads 0.0025, a blank unit is "UNITS", the missing value
// (or any value above 1.0E35) is missing.
TEST_F(EntSat, GroupsSumsAndImpliedDecimals) {
  run("SIMPLE TITLE\n" + row("BETA", "1.5", "A", "PEOPLE") + row("ALPHA", "2.", "A") + row("BETA", "0.25", "A") +
      row("GAMMA", "1.7000E+38", "A") + row("ALPHA", "250", "B") + row("GAMMA", "2.0E36", "B") +
      row("GAMMA", "-3.5", "A"));
  ASSERT_EQ(EXECOM.TSKOK, 1) << testing::PrintToString(shown.messages);
  EXPECT_EQ(title, "SIMPLE TITLE");
  EXPECT_EQ(names, (std::vector<std::string>{"ALPHA", "BETA", "GAMMA"}));
  // The last GAMMA line names A again, but B came between, so it starts a third attribute and is
  // not added to the first.
  EXPECT_EQ(descriptions, (std::vector<std::string>{"A", "B", "A"}));
  // The first attribute keeps PEOPLE from its first line, although its later lines have a blank
  // unit.
  EXPECT_EQ(units, (std::vector<std::string>{"PEOPLE", "UNITS", "UNITS"}));
  ASSERT_EQ(natt, 3);
  // BETA is 1.5 + 0.25 = 1.75. GAMMA's 1.7000E+38 is above the limit and so is missing.
  EXPECT_EQ(values[0], (std::vector<float>{2.0f, 1.75f, kMiss}));
  EXPECT_FLOAT_EQ(values[1][0], 0.0025f);
  EXPECT_EQ(values[1][1], kMiss);
  EXPECT_EQ(values[1][2], kMiss);
  // Only GAMMA has a line in the third attribute; ALPHA and BETA are filled in as missing.
  EXPECT_EQ(values[2], (std::vector<float>{kMiss, kMiss, -3.5f}));
}

TEST_F(EntSat, OptionTwoReadsTheAmalgamationText) {
  run("T\n" + row("P", "1.", "X") + row("Q", "2.", "X"), 2);
  ASSERT_EQ(EXECOM.TSKOK, 1);
  EXPECT_EQ(values[0], (std::vector<float>{1.0f, 2.0f}));
}

TEST_F(EntSat, Refusals) {
  struct Case {
    std::string text;
    int32_t op;
    std::string message;
  };
  // One item alone is refused, even when it has two lines, so the first attribute needs at least
  // two different items. C is refused because the first attribute lists only A and B. Asterisks in
  // the value field cannot be read as a number.
  const std::vector<Case> cases = {
      {"T\n" + row("A", "1.", "X"), 1, "NO NAMES FOUND - CHECK ATTR NAMES"},
      {"T\n" + row("A", "1.", "X") + row("A", "2.", "X"), 1, "NO NAMES FOUND - CHECK ATTR NAMES"},
      {"T\n" + row("A", "1.", "X") + row("B", "1.", "X") + row("C", "1.", "Y"), 1,
       " ITEM NOT IN FIRST ATTRIBUTE C          Y"},
      {"T\n" + row("A", "1.", "") + row("B", "1.", "X"), 1, "BLANK ATTRIBUTE NAME READ"},
      {"T\n" + row("A", "1.", "X") + row("", "1.", "X"), 1, "BLANK ZONE NAME READ"},
      {"T\n" + row("A", "1.", "X") + row("B", "**********", "X"), 1, "ERROR READING DATA FILE"},
      {"", 1, "INPUT FILE IN.DAT IS EMPTY"},
      {"T\n", 3, "PARAM ENTSAT"},
  };
  for (const Case& c : cases) {
    run(c.text, c.op);
    EXPECT_EQ(EXECOM.TSKOK, 0) << c.message;
    ASSERT_FALSE(shown.messages.empty()) << c.message;
    // Only the last message is compared, and trailing blanks are dropped on both sides because
    // messages may be padded.
    EXPECT_EQ(rtrim(shown.messages.back()), rtrim(c.message));
    // A refusal may leave no file, and then natt is still -1. If there is a file, it must hold no
    // attributes.
    if (natt >= 0) EXPECT_EQ(natt, 0) << c.message;
  }
}
