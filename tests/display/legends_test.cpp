// The zone legend's definition and drawing, the descriptions and the GIS
// legend: their options, their refusals and the viewports they cannot fill.
#include <algorithm>
#include <cstring>
#include <deque>

#include "attributes/attributes.h"
#include "common/textfield.h"
#include "support.h"

// The tests call these four through run with an option number and take its result as drawn or
// refused.
void DEFLEG(int32_t&);
void DSPLEG(int32_t&);
void DSPDSC(int32_t&);
void DSPGLG(int32_t&);

using namespace gtest_display;

namespace {

// Only trailing padding can go here: the "  40" expected from LEGBUF below keeps its leading
// blanks.
std::string field(const char* p, size_t n) { return textutil::trimmed(attributes::field(p, n)); }

class Legends : public MapFixture {
 protected:
  // The base fixture's set-up comes first, and DEFLEG 1 comes last, so each test starts from the
  // legend settings that option leaves.
  void SetUp() override {
    MapFixture::SetUp();
    ASSERT_TRUE(run(NEWMAP, 2));
    ASSERT_TRUE(run(VIEW, 11));
    MAPCOM.NCLASS[0] = 4;
    // Five limits bound four classes, the first from 0 to 10 and the last from 30 to 40. Class k
    // holds k items, 1 + 2 + 3 + 4 = 10, beside two missing and one excluded.
    const float r[5] = {0, 10, 20, 30, 40};
    std::copy(r, r + 5, MAPCOM.RANGES[0]);
    for (int k = 0; k < 4; ++k) MAPCOM.NINCLS[0][k] = k + 1;
    MAPCOM.NMISS = 2;
    MAPCOM.NEXCL = 1;
    attributes::setField(MAPCOM.ATUNIT[0], 12, "PERSONS");
    attributes::setField(MAPCOM.ATDESC[0], 32, "POPULATION");
    ASSERT_TRUE(run(DEFLEG, 1));
  }
  // The size is given in character widths and heights of text size 4, so the tests do not depend
  // on the device's units. VIEWZL holds its limits as low x, high x, low y, high y; the low ones
  // stay and the high ones move.
  bool legend(float width, float height) {
    MAPCOM.VIEWZL[1] = MAPCOM.VIEWZL[0] + width * CURDEV.TXWID[4];
    MAPCOM.VIEWZL[3] = MAPCOM.VIEWZL[2] + height * CURDEV.TXHGT[4];
    return run(DSPLEG, 0);
  }
};

TEST_F(Legends, DefinitionOptions) {
  EXPECT_EQ(MAPCOM.LEGFRM, 1);
  EXPECT_TRUE(MAPCOM.SHOHDR && MAPCOM.SHOCNT && MAPCOM.SHOMIS && MAPCOM.SHOEXC && MAPCOM.SHOUNT);
  EXPECT_FALSE(MAPCOM.SHOTTL);
  ASSERT_TRUE(run(DEFLEG, 2));
  EXPECT_EQ(MAPCOM.LEGFRM, 2);
  EXPECT_FALSE(MAPCOM.SHOCNT || MAPCOM.SHOUNT || MAPCOM.SHOHDR);
  // The frame is 2 at this point, so the 0 expected next can only come from this call.
  ask.answers = {-1};
  ASSERT_TRUE(run(DEFLEG, 11));
  EXPECT_EQ(MAPCOM.LEGFRM, 0);
  ask.replies = {"6", "2"};
  ASSERT_TRUE(run(DEFLEG, 17));
  EXPECT_EQ(field(MAPCOM.LEGFMT[0], 10), "(F6.2)");
  ask.replies = {"0"};
  ASSERT_TRUE(run(DEFLEG, 17));
  EXPECT_EQ(field(MAPCOM.LEGFMT[0], 10), "(F6.2)");  // width 0 keeps it
  ask.replies = {"CITIES", "OF 2026", ""};
  ASSERT_TRUE(run(DEFLEG, 52));
  EXPECT_TRUE(MAPCOM.SHOTTL);
  EXPECT_EQ(field(MAPCOM.LEGTTL[0], 16), "CITIES");
  EXPECT_EQ(field(MAPCOM.LEGTTL[1], 16), "OF 2026");
  // With four classes the 9 is refused and the question comes again; the 2 is taken and lands at
  // index 1, and the next two replies fill that class's two lines.
  ask.replies = {"9", "2", "BIG", "ONES"};
  ASSERT_TRUE(run(DEFLEG, 14));
  EXPECT_TRUE(said(" Class no out of range"));
  EXPECT_EQ(field(MAPCOM.LEGANN[0][1][0], 6), "BIG");
  EXPECT_EQ(field(MAPCOM.LEGANN[0][1][1], 6), "ONES");
  EXPECT_FALSE(run(DEFLEG, 99));
  EXPECT_TRUE(said("PARAM DEFLEG"));
}

TEST_F(Legends, OneClassWithoutClassesAsksNothing) {
  MAPCOM.NCLASS[0] = 0;
  ask.replies = {};
  EXPECT_TRUE(run(DEFLEG, 14));  // no number could be in range: no question
  EXPECT_TRUE(said(" Class no out of range"));
}

TEST_F(Legends, SingleLayoutRefusesOnlyAViewportTooNarrow) {
  // Sixteen widths are enough and seven are refused. The check that no warning was given has to
  // stand before the calls that are meant to warn.
  EXPECT_TRUE(legend(16, 40));
  EXPECT_FALSE(said("WARNING"));
  EXPECT_FALSE(legend(7, 40));
  EXPECT_TRUE(said("LEGEND VIEWPORT TOO NARROW"));
  // Higher than its viewport: drawn with a warning, not refused.
  EXPECT_TRUE(legend(16, 10));
  EXPECT_TRUE(said("WARNING: LEGEND HIGHER THAN ITS VIEWPORT"));
  // A typed format is used as it stands; a wide automatic one warns.
  attributes::setField(MAPCOM.LEGFMT[0], 10, "(I4)");
  EXPECT_TRUE(legend(16, 40));
  EXPECT_EQ(field(MAPCOM.LEGBUF, 80), "  40");  // the last limit written, as I4
}

// Every limit is drawn whole, without the field's leading blanks, in the
// width typed; one longer than 8 characters shows the warning once.
TEST_F(Legends, RangeTextsAreTheWholeNumbers) {
  const std::vector<float> small = {248, 1516, 4516, 8784, 9999};
  const std::vector<std::string> whole = {"248", "1516", "4516", "8784", "9999"};
  // The warning depends on the length of the text, not on the width typed: (I9) with four digits
  // passes, while 100000000 has nine characters. Likewise 1516.000 has eight and passes, and
  // 1516.0000 has nine and warns. The large limits are exact as floats, so whole digits can be
  // expected.
  const RangeCase cases[] = {
      {"(I4)", small, whole, false},
      {"(I5)", small, whole, false},
      {"(I6)", small, whole, false},
      {"(I7)", small, whole, false},
      {"(I8)", small, whole, false},
      {"(I9)", small, whole, false},
      {"(I9)", {0, 1000, 38833300, 100000000, 200000000}, {"0", "1000", "38833300", "100000000", "200000000"}, true},
      {"(F6.1)", {0.5f, 12.5f, 248, 1516.5f, 9999}, {"0.5", "12.5", "248.0", "1516.5", "9999.0"}, false},
      {"(F8.2)", small, {"248.00", "1516.00", "4516.00", "8784.00", "9999.00"}, false},
      {"(F9.3)", small, {"248.000", "1516.000", "4516.000", "8784.000", "9999.000"}, false},
      {"(F9.4)", small, {"248.0000", "1516.0000", "4516.0000", "8784.0000", "9999.0000"}, true},
  };
  for (const RangeCase& c : cases) {
    attributes::setField(MAPCOM.LEGFMT[0], 10, c.format);
    expectRanges(c, [&] { EXPECT_TRUE(legend(16, 40)) << c.format; });
  }
}

// A width above 9 or decimals outside 0 to 7 are asked again; a width of 0
// keeps the format.
TEST_F(Legends, RangeFormatRepliesOutsideTheirRangesAreAskedAgain) {
  struct Case {
    std::deque<std::string> replies;
    const char* stored;
  };
  const Case cases[] = {
      {{"12", "9", "0"}, "(I9)"},
      {{"6", "8", "-1", "2"}, "(F6.2)"},
      {{"10", "0"}, "(F6.2)"},
      {{"-3"}, "(F6.2)"},
      {{"7", "7"}, "(F7.7)"},
  };
  for (const Case& c : cases) {
    ask.replies = c.replies;
    ASSERT_TRUE(run(DEFLEG, 17));
    // An empty queue shows that each refused reply led to another question.
    EXPECT_TRUE(ask.replies.empty()) << c.stored;
    EXPECT_EQ(field(MAPCOM.LEGFMT[0], 10), c.stored);
  }
}

TEST_F(Legends, BivariateLayoutDrawsInASmallViewportWithAWarning) {
  state(st::NOVAR) = 2;
  state(st::NATTS) = 2;
  MAPCOM.NCLASS[1] = 3;
  EXPECT_TRUE(legend(10, 10));
  EXPECT_TRUE(said("WARNING - VIEWPORT TOO SMALL FOR BIVARIATE LEGEND"));
}

TEST_F(Legends, DescriptionsJoinTwoAttributes) {
  attributes::setField(MAPCOM.ATDESC[1], 32, "AREA");
  state(st::NATTS) = 2;
  ASSERT_TRUE(run(DSPDSC, 0));
  state(st::MTYPE) = 5;
  EXPECT_TRUE(run(DSPDSC, 0));
}

TEST_F(Legends, GisLegendWithoutRoomOrEntriesDrawsNothing) {
  // DSPGLG moves the viewport's upper limit to fit its entries, so the limits are kept here to
  // show when it left them alone.
  const float before[4] = {MAPCOM.VIEWGL[0], MAPCOM.VIEWGL[1], MAPCOM.VIEWGL[2], MAPCOM.VIEWGL[3]};
  state(st::NLNOVL) = 0;
  state(st::NPLOVL) = state(st::NMKOVL) = state(st::NTXOVL) = 0;
  EXPECT_TRUE(run(DSPGLG, 0));
  EXPECT_EQ(std::memcmp(before, MAPCOM.VIEWGL, sizeof before), 0);
  state(st::NLNOVL) = 7;
  MAPCOM.VIEWGL[1] = MAPCOM.VIEWGL[0] + 6.0f * CURDEV.TXWID[4];  // under one column
  EXPECT_TRUE(run(DSPGLG, 0));
  EXPECT_EQ(MAPCOM.VIEWGL[3], before[3]);
  // Seven entries in 30 character widths: two columns, four rows.
  MAPCOM.VIEWGL[1] = MAPCOM.VIEWGL[0] + 30.0f * CURDEV.TXWID[4];
  EXPECT_TRUE(run(DSPGLG, 0));
  // Seven entries in two columns need four rows, the last one half filled; the height expected is
  // two character heights more than those rows.
  EXPECT_FLOAT_EQ(MAPCOM.VIEWGL[3] - MAPCOM.VIEWGL[2], 6.0f * CURDEV.TXHGT[4]);
}

}  // namespace
