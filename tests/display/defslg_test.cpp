// The lines and sites legend definition: every option's fields, the class
// number asked again, and the refusals.
#include <cstdlib>
#include <cstring>
#include <functional>

#include "attributes/attributes.h"
#include "common/textfield.h"
#include "support.h"

// Declared at global scope because a declaration inside the unnamed namespace would name a
// different, local function.
void DEFSLG(int32_t&);

using namespace gtest_display;

namespace {

// Reads a fixed-width character field as a plain string, so a field holding nothing but blanks
// compares equal to "". The caller gives the field's width in n, since the array carries no
// terminator to stop at.
std::string text(const char* p, size_t n) { return textutil::trimmed(attributes::field(p, n)); }

class DefineSiteLegend : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    // Ten classes are more than the eight rows of annotations checked below, so option 13 has to
    // stop at the eighth. This must follow the base set-up, and option 1 then puts the definition
    // at its defaults.
    MAPCOM.NCLASS[0] = 10;
    ASSERT_TRUE(run(DEFSLG, 1));
  }
};

// One run of DEFSLG: the queued text replies, the queued yes/no answers (-1 is no) and the
// condition that must hold afterwards.
struct Case {
  int32_t option;
  std::vector<std::string> replies;
  std::vector<int32_t> answers;  // yes/no: 1 yes
  std::function<bool()> holds;
};

TEST_F(DefineSiteLegend, EveryOption) {
  EXPECT_EQ(MAPCOM.SLGFRM, 1);
  EXPECT_TRUE(MAPCOM.SLSHDR && MAPCOM.SLSCNT && MAPCOM.SLSMIS && MAPCOM.SLSEXC && MAPCOM.SLSUNT);
  EXPECT_FALSE(MAPCOM.SLSTTL || MAPCOM.KNSTTL);
  // The cases share one definition and run in order, with no reset between them. The replies "0"
  // and "100" to option 17, for example, expect the (I12) left by the case before, and option 16
  // turns on again the SLSHDR that option 15 cleared.
  const Case cases[] = {
      {11, {}, {-1}, [] { return MAPCOM.SLGFRM == 0; }},
      {11, {}, {1}, [] { return MAPCOM.SLGFRM == 1; }},
      {12, {}, {}, [] { return MAPCOM.SLGFRM == 2; }},
      // Ten classes: the annotations reach the eight kept.
      {13, {"A1", "A2", "B1", "", "C", "C", "D", "D", "K", "K", "F", "F", "G", "G", "H1", "H2"}, {},
       [] {
         // SLGANN is indexed by class less one, then by line: the 16 replies fill [0][0] to
         // [7][1].
         return MAPCOM.SLGFRM == 3 && text(MAPCOM.SLGANN[0][0], 6) == "A1" && text(MAPCOM.SLGANN[0][1], 6) == "A2" &&
                text(MAPCOM.SLGANN[1][1], 6).empty() && text(MAPCOM.SLGANN[7][1], 6) == "H2";
       }},
      // 9 and 0 are out of range and asked again.
      {14, {"9", "0", "2", "BIG", "ONES"}, {},
       [] { return text(MAPCOM.SLGANN[1][0], 6) == "BIG" && text(MAPCOM.SLGANN[1][1], 6) == "ONES"; }},
      {15, {}, {-1}, [] { return MAPCOM.SLSHDR == 0; }},
      {16, {"TOWNS"}, {}, [] { return MAPCOM.SLSHDR == 1 && text(MAPCOM.SLGHDR, 9) == "TOWNS"; }},
      {17, {"8", "2"}, {}, [] { return text(MAPCOM.SLGFMT, 10) == "(F08.02)"; }},
      {17, {"12", "0"}, {}, [] { return text(MAPCOM.SLGFMT, 10) == "(I12)"; }},
      {17, {"0"}, {}, [] { return text(MAPCOM.SLGFMT, 10) == "(I12)"; }},
      {17, {"100"}, {}, [] { return text(MAPCOM.SLGFMT, 10) == "(I12)"; }},
      {21, {}, {-1}, [] { return MAPCOM.SLSCNT == 0; }},
      {31, {}, {-1}, [] { return MAPCOM.SLSMIS == 0; }},
      {32, {}, {-1}, [] { return MAPCOM.SLSEXC == 0; }},
      {41, {}, {-1}, [] { return MAPCOM.SLSUNT == 0; }},
      {51, {}, {1}, [] { return MAPCOM.SLSTTL == 1; }},
      // A blank line is kept; "E" ends the entry.
      {52, {"SITES", "", "E"}, {},
       [] { return MAPCOM.SLSTTL == 1 && text(MAPCOM.SLGTTL[0], 16) == "SITES" && text(MAPCOM.SLGTTL[1], 16).empty(); }},
      {101, {}, {}, [] { return state(st::KNDLEG) == 1; }},
      {102, {}, {}, [] { return state(st::KNDLEG) == 2; }},
      {105, {}, {}, [] { return state(st::KNDLEG) == 0; }},
      {151, {}, {1}, [] { return MAPCOM.KNSTTL == 1; }},
      {152, {"KINDS"}, {}, [] { return MAPCOM.KNSTTL == 1 && text(MAPCOM.KNDTTL, 16) == "KINDS"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    ask.replies.assign(c.replies.begin(), c.replies.end());
    ask.answers.assign(c.answers.begin(), c.answers.end());
    ASSERT_TRUE(run(DEFSLG, c.option)) << last();
    EXPECT_TRUE(c.holds());
    // A reply left over means the option asked fewer questions than the case lists.
    EXPECT_TRUE(ask.replies.empty());
  }
  // Comes from the 9 and 0 given to option 14.
  EXPECT_TRUE(said("Class no out of range"));
  // Option 1 blanks the kind descriptions.
  attributes::setField(MAPCOM.KNDDSC[0], 10, "OLD");
  ASSERT_TRUE(run(DEFSLG, 1));
  EXPECT_EQ(text(MAPCOM.KNDDSC[0], 10), "");
}

TEST_F(DefineSiteLegend, Refusals) {
  EXPECT_FALSE(run(DEFSLG, 99));
  EXPECT_TRUE(said("PARAM PASSED DEFSLG INVALID"));
  // Without classes no number is in range: the command ends at once.
  MAPCOM.NCLASS[0] = 0;
  ask.replies = {"1", "1"};
  EXPECT_FALSE(run(DEFSLG, 14));
  EXPECT_TRUE(said("NO CLASSES DEFINED"));
  // Both replies are still queued, so the refusal came before any question.
  EXPECT_EQ(ask.replies.size(), 2u);
}

}  // namespace

void SAVMAP(int32_t&);

namespace {

// Sets fields away from their defaults, saves the map, checks the saved file with a separate
// script, resets the definition and restores it.
TEST_F(DefineSiteLegend, DefinitionTravelsWithTheSavedMap) {
  // Taken in order: yes for option 51, then no for option 31.
  ask.answers = {1, -1};
  ASSERT_TRUE(run(DEFSLG, 51));
  ASSERT_TRUE(run(DEFSLG, 31));
  ask.replies = {"8", "2"};
  ASSERT_TRUE(run(DEFSLG, 17));
  ask.replies = {"3", "TOP", "ONE"};
  ASSERT_TRUE(run(DEFSLG, 14));
  ask.replies = {"KINDS"};
  ASSERT_TRUE(run(DEFSLG, 152));
  attributes::setField(MAPCOM.KNDDSC[2], 10, "HOSPITALS");
  attributes::setField(MAPCOM.SLGTTL[0], 16, "PLACES");
  ASSERT_TRUE(run(DEFSLG, 102));
  setOutput(11, "SLG.SAV");
  ask.replies = {"SITES MAP"};
  ASSERT_TRUE(run(::SAVMAP, 101)) << last();
  // The script counts from 1, so slgann.3 is SLGANN[2]. In slgdef the leading 3 is the form set by
  // option 14 and the single 0 is the SLSMIS flag cleared by option 31.
  const std::string cmd = "/usr/bin/python3 " + std::string(TARVO_SOURCE_DIR) +
                          "/tools/savcheck/savcheck.py SLG.SAV slgdef=3,1,1,0,1,1,1,1 slgfmt='(F08.02)' "
                          "slgann.3=TOP,ONE kndttl=KINDS knddsc.3=HOSPITALS knddsc.1= slgttl.1=PLACES";
  EXPECT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 0);
  // Without this reset the checks below would pass on values still in memory; after it SLGFRM and
  // SLSMIS are both 1, so the 3 and 0 can come only from the file.
  ASSERT_TRUE(run(DEFSLG, 1));
  state(st::KNDLEG) = 0;
  setInput(11, "SLG.SAV");
  ASSERT_TRUE(run(::SAVMAP, 102)) << last();
  EXPECT_EQ(MAPCOM.SLGFRM, 3);
  EXPECT_EQ(MAPCOM.SLSMIS, 0);
  EXPECT_EQ(text(MAPCOM.SLGFMT, 10), "(F08.02)");
  EXPECT_EQ(text(MAPCOM.KNDDSC[2], 10), "HOSPITALS");
  EXPECT_EQ(state(st::KNDLEG), 2);
}

}  // namespace
