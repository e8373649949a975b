// AMLATT into the simple attributes text, and through ENTSAT 2 into an
// attribute file of the areas.
#include <gtest/gtest.h>

#include <fstream>

#include "catfix.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "sites/simpleval.h"

void AMLATT(int32_t&);
void ENTSAT(int32_t&);

namespace {

using namespace catfix;
const float kMiss = 1.7E38f;

// The scratch directory and fresh EXECOM come from a base class, so they exist before replies
// registers itself and outlast it.
struct AmlAtt : testing::Test, InScratch {
  Replies replies;
  std::vector<std::string> lines;

  void items(const std::vector<std::string>& names) {
    MAPCOM.NTEMP = static_cast<int32_t>(names.size());
    for (size_t i = 0; i < names.size(); ++i) std::memcpy(TMPLST[i], pad(names[i], 16).data(), 16);
  }
  // Names both inputs, runs AMLATT and keeps its text by line. If TARVO1.TMP was not written, the
  // stream does not open and lines stays empty.
  void run() {
    slot(filnam::inputFull(3), "Z.ATT");
    slot(filnam::inputFull(24), "A.CMB");
    replies.messages.clear();
    int32_t op = 0;
    AMLATT(op);
    lines.clear();
    std::ifstream in("TARVO1.TMP");
    for (std::string l; std::getline(in, l);) lines.push_back(l);
  }
};

}  // namespace

TEST(SimpleValue, KeepsTheMostDigitsWithAPoint) {
  struct Case {
    float v;
    const char* text;
  };
  // The width is fixed at 10 characters, so a sign or an exponent costs digits: 1234567 keeps two
  // decimals, -1234567 only one. 123456789 shows as 123456792 because that is the nearest float.
  const Case cases[] = {
      {9.0f, "9.00000000"},          {1234567.0f, "1234567.00"}, {-1234567.0f, "-1234567.0"},
      {-0.5f, "-0.5000000"},         {0.0f, "0.00000000"},       {1.7E38f, "1.7000E+38"},
      {1.0E-7f, "1.0000E-07"},       {-2.5E12f, "-2.500E+12"},   {123456789.0f, "123456792."},
  };
  for (const Case& c : cases) {
    const std::string s = sites::simpleValue(c.v);
    EXPECT_EQ(s.size(), 10u) << c.text;
    EXPECT_EQ(s, c.text);
  }
}

// Weight 0.5 x 10 + 1.0 x 4 = 9; a missing zone value makes the area's sum
// missing for that attribute only; a zone outside the items counts 0 and
// warns once, after the text is written.
TEST_F(AmlAtt, WeightedSumsThroughEntsat) {
  writeAtt("Z.ATT", {"Z1", "Z2", "Z3"},
           {{"POP", {10.0f, 4.0f, kMiss}}, {"JOBS", {1234567.0f, -20.0f, 3.0f}}});
  writeCmb("A.CMB", {{"NORTH", {{"Z1", 0.5f}, {"Z2", 1.0f}}},
                     {"SOUTH", {{"Z3", 1.0f}, {"ZX", 1.0f}}},
                     {"WEST", {{"Z2", 0.25f}}}});
  items({"Z1", "Z2", "Z3"});
  run();
  ASSERT_EQ(EXECOM.TSKOK, 1);
  EXPECT_EQ(replies.messages, (std::vector<std::string>{" SOME ZONES NOT IN ATTRIBUTE FILE - ZERO USED"}));
  // One title line, then the three areas once per attribute: POP at indexes 1 to 3, JOBS at 4 to
  // 6.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], pad("TITLE", 80));
  EXPECT_EQ(lines[1].substr(0, 20), "NORTH     9.00000000");
  EXPECT_EQ(lines[2].substr(0, 20), "SOUTH     1.7000E+38");
  // 0.5 x 1234567 + 1.0 x -20 = 617283.5 - 20 = 617263.5.
  EXPECT_EQ(lines[4].substr(0, 20), "NORTH     617263.500");
  EXPECT_EQ(lines[5].substr(0, 20), "SOUTH     3.00000000");
  EXPECT_EQ(lines[1].substr(20), pad("POP", 30) + "UNITS     ");

  slot(filnam::outputFull(3), "AREAS.ATT");
  int32_t op = 2;
  ENTSAT(op);
  ASSERT_EQ(EXECOM.TSKOK, 1) << testing::PrintToString(replies.messages);
  int32_t status = -1;
  const int32_t unit = EXECOM.LUNDAT[7];
  ATTRHD(unit, "AREAS.ATT", status);
  ASSERT_EQ(status, 0);
  // Stops on another count, since the vectors filled below have room for exactly three items.
  ASSERT_EQ(ATTCOM.HDR.NITEMS, 3);
  ASSERT_EQ(ATTCOM.HDR.NATTR, 2);
  std::vector<float> pop(3), jobs(3);
  ATTRRC(unit, 1, pop.data());
  ATTRRC(unit, 2, jobs.data());
  WACLOS(unit);
  // WEST, whose text lines are not compared above, is checked here: 0.25 x 4 = 1 for POP and 0.25
  // x -20 = -5 for JOBS.
  EXPECT_EQ(pop, (std::vector<float>{9.0f, kMiss, 1.0f}));
  EXPECT_EQ(jobs, (std::vector<float>{617263.5f, 3.0f, -5.0f}));
}

TEST_F(AmlAtt, NoAreasGiveTheTitleOnly) {
  writeAtt("Z.ATT", {"Z1", "Z2"}, {{"POP", {1.0f, 2.0f}}});
  writeCmb("A.CMB", {});
  items({"Z1", "Z2"});
  run();
  ASSERT_EQ(EXECOM.TSKOK, 1);
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_TRUE(replies.messages.empty());
}

TEST_F(AmlAtt, UnreadableInputFails) {
  // Z.ATT is not written and the directory is new, so the attribute file is the missing input;
  // A.CMB is there, with no areas.
  writeCmb("A.CMB", {});
  run();
  EXPECT_EQ(EXECOM.TSKOK, 0);
  EXPECT_FALSE(std::filesystem::exists("TARVO1.TMP"));
}
