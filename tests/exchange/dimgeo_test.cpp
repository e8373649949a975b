// DIMGEO: DIME records to two-point segments between differing areas.
#include "topofix.h"

using namespace topofix;

namespace {

// Each pair gives a start column and its text. The level 1 areas stand at 92 and 98, the level 4
// areas at 141 and 160. Leaving out level 4 makes both its sides equal, so such a record yields
// nothing at that level.
std::string dime(const std::string& l1, const std::string& r1, const std::string& coords,
                 const std::string& l4 = "", const std::string& r4 = "") {
  return rec({{92, l1}, {98, r1}, {141, l4}, {160, r4}, {205, coords}}, 300) + "\n";
}

struct Dime : Topo {};

}  // namespace

TEST_F(Dime, RecordsBecomeSegmentsOfTheChosenLevel) {
  // Coordinates have four implied decimals, six digits of latitude and then seven of longitude:
  // 401234 0751234 401000 0751000 reads as 40.1234, 75.1234 to 40.1, 75.1. The second record has
  // 0007 on both sides and must give no segment.
  put("IN.DAT", dime("    ", "0042", "40123407512344010000751000") + dime("0007", "0007", "0000010000001000001000000") +
                    dime("0001", "0002", "4010000075000040200000760000", "012", "013"));
  ASSERT_TRUE(import(1001)) << message();
  ASSERT_EQ(h.NSEG, 2);
  // A blank area name becomes OUTSIDE.
  EXPECT_EQ(segs[0].left, "OUTSIDE");
  EXPECT_EQ(segs[0].right, "0042");
  EXPECT_EQ(segs[0].line, "NO LINES");
  EXPECT_FLOAT_EQ(segs[0].y[0], 40.1234f);
  EXPECT_FLOAT_EQ(segs[0].x[0], 75.1234f);  // no sign change
  EXPECT_FLOAT_EQ(segs[0].y[1], 40.1f);
  EXPECT_FLOAT_EQ(segs[0].x[1], 75.1f);
  EXPECT_EQ(h.ZTYPE, 1);
  EXPECT_EQ(h.XS, 2);
  EXPECT_EQ(title, "DIME FORMAT DATA");
  // The header points at no polygons.
  const int32_t unit = EXECOM.LUNGEO;
  int32_t status = -1, wa = 0;
  GEORHD(unit, -1, "OUT.GEO", status);
  wa = GEOCUR.HDR.WASEG;
  GEORSG(unit, wa);
  EXPECT_EQ(GEOCUR.LPOLWA, 0);
  EXPECT_EQ(GEOCUR.RPOLWA, 0);
  WACLOS(unit);

  ASSERT_TRUE(import(1014));
  ASSERT_EQ(h.NSEG, 1);  // level 4: only the third record differs
  EXPECT_EQ(segs[0].left, "012");
  EXPECT_EQ(h.ZTYPE, 4);
}

TEST_F(Dime, OptionsAndFaults) {
  put("IN.DAT", dime("0001", "0002", "4010000075000040200000760000"));
  ASSERT_TRUE(import(1011));
  EXPECT_EQ(h.NSEG, 1);
  // The last digit is the level, as ZTYPE 1 and 4 show above; 6 and 0 are refused.
  for (int32_t option : {1006, 1010}) {
    ui.messages.clear();
    EXPECT_FALSE(import(option));
    EXPECT_EQ(message(), "PARAM DIMGEO") << option;
  }
  // The X spoils the last digit of the first latitude.
  put("IN.DAT", dime("0001", "0002", "40100X0075000040200000760000"));
  ui.messages.clear();
  EXPECT_FALSE(import(1001));
  EXPECT_EQ(message(), "ERROR READING DIME DATA");
  // Nothing qualifies: an empty file of status 0.
  put("IN.DAT", dime("0001", "0001", "4010000075000040200000760000"));
  ASSERT_TRUE(import(1001));
  EXPECT_EQ(h.NSEG, 0);
}
