// Class colour changes: the entry every option changes, in the device
// colour table, the look-up table and the palette (nothing else changes);
// the ramp inverted and restored; escapes and refusals store nothing.
#include <cstring>
#include <functional>

#include "files/stamps.h"
#include "shell/gks_device.h"
#include "support.h"

void CHGCOL(int32_t&);

using namespace gtest_display;

namespace {

class ChangeColours : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    ASSERT_TRUE(run(NEWMAP, 2));
    // Four classes for the first variable and three for the second set the range of valid class
    // numbers, so a reply of 5 is refused in the cases below.
    MAPCOM.NCLASS[0] = 4;
    MAPCOM.NCLASS[1] = 3;
    // In mode 1 a colour is typed as three components. Mode 2, used in the escape test, asks for a
    // colour name first.
    state(st::COLMOD) = 1;
  }
  // Folds the three components of entry j, counted from 1, into one number for comparison: blue
  // 0.5, green 0.25 and red 1 give 0.5 + 2.5 + 100 = 103.
  static float dev(int j) { return WSLUT.DEVBLU[j - 1] + 10 * WSLUT.DEVGRN[j - 1] + 100 * WSLUT.DEVRED[j - 1]; }
};

struct Case {
  const char* name;
  int32_t option;
  std::vector<std::string> numbers;  // replies before the colour
  // May be empty. What it sets stays in force for the cases after it.
  std::function<void()> setup;
  // A function rather than a number, because it is called after the command and looks the entry up
  // in the tables as they stand then.
  std::function<int32_t()> colour;  // the colour number changed
};

// Two steps, both counted from 1: KCOLOR supplies a position in COLIDX, and COLIDX gives the entry
// in the colour tables.
int32_t viaIndex(int32_t k) { return WSLUT.COLIDX[k - 1]; }

TEST_F(ChangeColours, EachOptionChangesItsOwnEntryAtOnce) {
  // The order of the cases matters, since a setup changes only part of the state: "site class in
  // class colours" relies on SITVAR = 1 from the case before. Replies out of range are asked
  // again: 5 and 0 are refused before class 3 is taken, and the pair (5, 1) before (2, 3). Within
  // a kind, overlay colours take offsets 0 to 3 and class n takes n + 3, so line class 2 lies at
  // offset 5.
  const Case cases[] = {
      {"missing", 15, {}, {}, [] { return viaIndex(KCOLOR[2]); }},
      {"excluded", 16, {}, {}, [] { return viaIndex(KCOLOR[3]); }},
      {"outside zones", 17, {}, {}, [] { return viaIndex(KCOLOR[0]); }},
      {"word 5", 20, {}, {}, [] { return viaIndex(KCOLOR[4]); }},
      {"zone class", 31, {"5", "0", "3"}, [] { state(st::LINVAR) = state(st::SITVAR) = 0; }, [] { return LEGPIX(3, 0); }},
      {"line class in the kinds' colours", 31, {"2"}, [] { state(st::LINVAR) = 1, state(st::MAPMOD) = 5; },
       [] { return viaIndex(KCOLOR[9] + 2 + 3); }},
      {"site class in the kinds' colours", 31, {"4"}, [] { state(st::LINVAR) = 0, state(st::SITVAR) = 1; },
       [] { return viaIndex(KCOLOR[8] + 4 + 3); }},
      // Symbols and lines in the class colours share the zones' entries.
      {"site class in class colours", 31, {"2"}, [] { state(st::MAPMOD) = 2; }, [] { return LEGPIX(2, 0); }},
      {"line class in class colours", 31, {"3"}, [] { state(st::SITVAR) = 0, state(st::LINVAR) = 1; },
       [] { return LEGPIX(3, 0); }},
      {"line class sized by class", 31, {"1"}, [] { state(st::MAPMOD) = 1; },
       [] { return viaIndex(KCOLOR[9] + 1 + 3); }},
      {"class pair", 33, {"5", "1", "2", "3"}, [] { state(st::NOVAR) = 2, state(st::LINVAR) = 0, state(st::MAPMOD) = 0; },
       [] { return LEGPIX(2, 3); }},
      {"text 2", 61, {"2"}, {}, [] { return viaIndex(KCOLOR[7] + 1); }},
      {"legend text", 62, {}, {}, [] { return viaIndex(KCOLOR[7] + 4); }},
      {"description text", 63, {}, {}, [] { return viaIndex(KCOLOR[7] + 5); }},
      {"overlay line 3", 71, {"5", "3"}, {}, [] { return viaIndex(KCOLOR[9] + 2); }},
      {"quantisation line 1", 72, {"1"}, {}, [] { return viaIndex(KCOLOR[9] + 4); }},
      {"zone boundaries", 73, {}, {}, [] { return viaIndex(KCOLOR[9] + 8); }},
      {"line word 10 + 9", 74, {}, {}, [] { return viaIndex(KCOLOR[9] + 9); }},
      {"line word 10 + 10", 75, {}, {}, [] { return viaIndex(KCOLOR[9] + 10); }},
      {"overlay marker 4", 81, {"4"}, {}, [] { return viaIndex(KCOLOR[8] + 3); }},
      {"quantisation marker 2", 82, {"2"}, {}, [] { return viaIndex(KCOLOR[8] + 5); }},
      {"polygon underlay 8", 91, {"9", "8"}, {}, [] { return viaIndex(KCOLOR[5] + 7); }},
      {"word 7", 101, {}, {}, [] { return viaIndex(KCOLOR[6]); }},
  };
  // Each case gets its own blue, so an entry that two cases share, such as LEGPIX(3, 0), cannot
  // pass on the value left by the earlier one. The 23 steps of 0.03 end at 0.69, still below 1.
  float shade = 0.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.setup) c.setup();
    shade += 0.03f;
    const shell::Palette before = shell::gks::palette();
    ask.replies.assign(c.numbers.begin(), c.numbers.end());
    // Components are asked in the order blue, green, red, after any class or element numbers.
    for (const std::string& s : {std::to_string(shade), std::string("0.25"), std::string("1.0")}) ask.replies.push_back(s);
    ASSERT_TRUE(run(CHGCOL, c.option)) << last();
    // An empty queue shows that each refused number led to exactly one more question.
    EXPECT_TRUE(ask.replies.empty());
    const int32_t j = c.colour();
    // Guards the j - 1 subscripts below against an entry number of 0.
    ASSERT_GE(j, 1);
    EXPECT_FLOAT_EQ(WSLUT.DEVBLU[j - 1], shade);
    EXPECT_FLOAT_EQ(WSLUT.DEVGRN[j - 1], 0.25f);
    EXPECT_FLOAT_EQ(WSLUT.DEVRED[j - 1], 1.0f);
    EXPECT_FLOAT_EQ(WSLUT.LUTBLU[j - 1], shade);
    const shell::Palette after = shell::gks::palette();
    for (int i = 0; i < 256; ++i) {
      // Palette indices count from 0, so entry j is index j - 1. The other 255 must be untouched.
      if (i == j - 1) {
        EXPECT_EQ(qRed(after[i]), 255);
        // 0.25 * 255 is 63.75, so the tolerance of 1 admits rounding either way.
        EXPECT_NEAR(qGreen(after[i]), 64, 1);
        EXPECT_NEAR(qBlue(after[i]), shade * 255, 1);
      } else {
        EXPECT_EQ(after[i], before[i]) << i;
      }
    }
  }
}

TEST_F(ChangeColours, ColourModesAndAnEntryBeyondTheLookUpTable) {
  for (int32_t op : {1, 2, 3}) {
    ASSERT_TRUE(run(CHGCOL, op));
    EXPECT_EQ(state(st::COLMOD), op - 1);
    EXPECT_TRUE(ask.prompts.empty());
  }
  state(st::COLMOD) = 1;
  const int32_t j = viaIndex(KCOLOR[2]);
  // Puts entry j just past the end of the look-up table: the colour is still stored in both
  // tables, but the palette must not change.
  CURDEV.LUTLEN = j - 1;
  const shell::Palette before = shell::gks::palette();
  ask.replies = {"0.5", "0.5", "0.5"};
  ASSERT_TRUE(run(CHGCOL, 15));
  EXPECT_FLOAT_EQ(WSLUT.DEVRED[j - 1], 0.5f);
  EXPECT_FLOAT_EQ(WSLUT.LUTRED[j - 1], 0.5f);
  EXPECT_TRUE(shell::gks::palette() == before);
}

TEST_F(ChangeColours, InvertingTheRampTwiceRestoresIt) {
  float before[256];
  for (int j = 1; j <= 256; ++j) before[j - 1] = dev(j);
  const shell::Palette palette = shell::gks::palette();
  // SCLCOL lists the ramp's 121 entry numbers from one end to the other; inverting exchanges the
  // colours of opposite ends.
  const int first = WSLUT.SCLCOL[0], last = WSLUT.SCLCOL[120];
  // With one entry at both ends the two exchange checks below would prove nothing.
  ASSERT_NE(first, last);
  ASSERT_TRUE(run(CHGCOL, 50));
  EXPECT_FLOAT_EQ(dev(first), before[last - 1]);
  EXPECT_FLOAT_EQ(dev(last), before[first - 1]);
  // Colours outside the ramp (background, elements) stay; the screen waits.
  for (int j = 1; j <= 256; ++j) {
    bool inRamp = false;
    for (int i = 0; i < 121; ++i) inRamp = inRamp || WSLUT.SCLCOL[i] == j;
    if (!inRamp) EXPECT_FLOAT_EQ(dev(j), before[j - 1]) << j;
  }
  EXPECT_TRUE(shell::gks::palette() == palette);
  ASSERT_TRUE(run(CHGCOL, 50));
  for (int j = 1; j <= 256; ++j) EXPECT_FLOAT_EQ(dev(j), before[j - 1]) << j;
}

TEST_F(ChangeColours, EscapesAndRefusalsStoreNothing) {
  const int32_t j = viaIndex(KCOLOR[2]);
  const float was = dev(j);
  // An escape from the colour's name leaves the components untouched.
  state(st::COLMOD) = 2;
  setInput(18, "\\TARVO\\DEFAULT.CNM");
  ask.replies = {"E"};
  // An escape counts as success: the command returns true and merely stores nothing.
  EXPECT_TRUE(run(CHGCOL, 15)) << last();
  EXPECT_FLOAT_EQ(dev(j), was);
  // An old colour-names file: GETCOL refuses, the command fails.
  {
    WAOPEN(121, "OLD.CNM", 2);
    char head[100];
    std::memset(head, ' ', sizeof head);
    int32_t wa = 1;
    WAPUTC(121, head, 100, wa);
    // The file is well formed but for its contents: a blank header of 100 characters, then these
    // three words, which GETCOL rejects as an old format.
    const int32_t words[3] = {9, 0, 0};
    WAPUTI(121, words, 3, wa);
    WACLOS(121);
  }
  setInput(18, "OLD.CNM");
  EXPECT_FALSE(run(CHGCOL, 15));
  EXPECT_TRUE(said("COLOUR NAMES FILE FORMAT SUPERSEDED"));
  EXPECT_FLOAT_EQ(dev(j), was);
  // Back to typed components, so the refusals below come from the class count and not from the
  // names file.
  state(st::COLMOD) = 1;
  // No classes: no class number could ever be in range.
  MAPCOM.NCLASS[0] = 0;
  // Valid-looking replies are at hand, so the refusal cannot be put down to a lack of answers.
  ask.replies = {"1", "1", "1"};
  EXPECT_FALSE(run(CHGCOL, 31));
  EXPECT_TRUE(said("NO CLASSES DEFINED"));
  EXPECT_FALSE(run(CHGCOL, 33));
  // An option number that CHGCOL does not know is reported as a parameter error.
  EXPECT_FALSE(run(CHGCOL, 40));
  EXPECT_TRUE(said("PARAM CHGCOL"));
}

}  // namespace
