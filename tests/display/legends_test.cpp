// The zone legend's definition and drawing, the descriptions and the GIS
// legend: their options, their refusals and the viewports they cannot fill.
#include <cstring>

#include "attributes/attributes.h"
#include "common/textfield.h"
#include "support.h"

void DEFLEG(int32_t&);
void DSPLEG(int32_t&);
void DSPDSC(int32_t&);
void DSPGLG(int32_t&);

using namespace gtest_display;

namespace {

std::string field(const char* p, size_t n) { return textutil::trimmed(attributes::field(p, n)); }

class Legends : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    ASSERT_TRUE(run(NEWMAP, 2));
    ASSERT_TRUE(run(VIEW, 11));
    MAPCOM.NCLASS[0] = 4;
    const float r[5] = {0, 10, 20, 30, 40};
    std::copy(r, r + 5, MAPCOM.RANGES[0]);
    for (int k = 0; k < 4; ++k) MAPCOM.NINCLS[0][k] = k + 1;
    MAPCOM.NMISS = 2;
    MAPCOM.NEXCL = 1;
    attributes::setField(MAPCOM.ATUNIT[0], 12, "PERSONS");
    attributes::setField(MAPCOM.ATDESC[0], 32, "POPULATION");
    ASSERT_TRUE(run(DEFLEG, 1));
  }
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
  EXPECT_FLOAT_EQ(MAPCOM.VIEWGL[3] - MAPCOM.VIEWGL[2], 6.0f * CURDEV.TXHGT[4]);
}

}  // namespace
