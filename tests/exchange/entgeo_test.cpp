// ENTGEO with the standard text reader, through the geographic file.
#include <gtest/gtest.h>

#include <cstring>

#include "exchange/entgeo.h"
#include "files/geofile.h"
#include "files/wafile.h"
#include "stdtext.h"
#include "support.h"

using namespace stdtext;

namespace {

// Writes texts in the standard form, imports them and reads the geographic file back record by
// record. The base text is a 10 by 10 square, zone A, whose ring is split into two segments of
// three points. Tests import it whole, cut it short or give a wrong option, then call open(),
// which loads the header into the shared GEOCUR, and follow the addresses found there. One test
// passes its own reader in place of the standard one, to reach the steps that build points and
// names from fast polygons.
std::string square(std::vector<double> window = {0, 0, 0, 0}, int proj = 0) {
  return "SQUARE\n" + map(window, proj) + "SEGMENTS\n" + ints({2}) + segment(1, "A", "", {0, 0, 10, 0, 10, 10}) +
         segment(2, "A", "", {10, 10, 0, 10, 0, 0}) + "ZONES\n" + ints({1}) + zone("A", {1}) + "POLYGONS\n" +
         ints({1}) + polygon(1, "A", 0, {0, 10, 0, 10, 0, 0, 0}, {1, 2});
}

struct EntGeo : testing::Test, InScratch {
  Shown shown;
  int32_t unit = 0;

  void import(const std::string& text, int32_t option = 1) {
    // Option 2 reads its text from TARVO4.TMP and not from the file named in the call, so the text
    // has to be put there.
    put(option == 2 ? "TARVO4.TMP" : "IN.DAT", text);
    exchange::importGeographic(option, "IN.DAT", "OUT.GEO", exchange::geoReaderFor(option));
  }
  // Opens the result and leaves its header in GEOCUR.
  void open() {
    // unit is set only here, so names() and the record reads in the tests need open() first.
    unit = EXECOM.LUNGEO;
    int32_t status = -1;
    GEORHD(unit, -1, "OUT.GEO", status);
    ASSERT_EQ(status, 0);
  }
  void TearDown() override { WACLOS(EXECOM.LUNGEO); }
  std::vector<std::string> names(int32_t wa, int32_t n) {
    std::vector<std::string> v;
    char e[16];
    for (int32_t i = 0; i < n; ++i) {
      WAGETC(unit, e, 16, wa);
      // The 16 characters are kept with their trailing blanks, so expected names must be padded to
      // the same width.
      v.emplace_back(e, 16);
    }
    return v;
  }
};

}  // namespace

TEST_F(EntGeo, SquareMakesACompleteFile) {
  import(square());
  // When the import fails its first message is shown, with a guard for an empty list.
  ASSERT_EQ(EXECOM.TSKOK, 1) << (shown.messages.empty() ? "" : shown.messages[0]);
  open();
  const GEOHDR& h = GEOCUR.HDR;
  EXPECT_EQ(h.VERSNO, 10);
  EXPECT_EQ(std::string(GEOTXT.FTITLE, 6), "SQUARE");
  EXPECT_EQ(h.NZONE, 1);
  EXPECT_EQ(h.NPOLY, 1);
  EXPECT_EQ(h.NSEG, 2);
  EXPECT_EQ(h.NPNT, 1);
  EXPECT_EQ(h.NFAST, 1);
  EXPECT_EQ(h.NZNAM, 1);
  EXPECT_EQ(h.NSNAM, 1);
  EXPECT_EQ(h.WXMIN, 0.0f);
  EXPECT_EQ(h.WXMAX, 10.0f);
  EXPECT_EQ(h.PROJ, 0);  // degrees-sized window, no projection given
  // These fit the square's largest sizes: 3 points in a segment, 2 segments in the polygon, 1
  // polygon in the zone, and 5 points in the joined ring, as 3 + 3 counts the corner 10,10 twice.
  EXPECT_EQ(h.XS, 3);
  EXPECT_EQ(h.SP, 2);
  EXPECT_EQ(h.PZ, 1);
  EXPECT_EQ(h.XF, 5);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(h.FCMIN[i], 0);  // no codes anywhere: 0 to 0
    EXPECT_EQ(h.FCMAX[i], 0);
  }
  // h is a reference into GEOCUR, which the record readers below fill as well. The copy keeps the
  // addresses whatever they change there.
  const GEOHDR hdr = h;
  // The readers take the address by reference and move it on, so they get a variable and not the
  // header field.
  int32_t wa = hdr.WAZONE;
  GEORZN(unit, wa);
  // From here the links are followed both ways: zone to polygon, polygon to segment, and segment
  // back to its left polygon.
  EXPECT_EQ(GEOLST.POLLST[0], hdr.WAPOLY);
  wa = hdr.WAPOLY;
  GEORPL(unit, wa);
  EXPECT_FLOAT_EQ(GEOCUR.PAREA, 100.0f);
  EXPECT_EQ(std::string(GEOTXT.PINZON, 10), "NOT-INSIDE");
  EXPECT_EQ(GEOLST.SEGLST[0], hdr.WASEG);
  wa = hdr.WASEG;
  GEORSG(unit, wa);
  EXPECT_EQ(GEOCUR.LPOLWA, hdr.WAPOLY);
  // The segment text leaves its right zone blank, and the import fills in OUTSIDE.
  EXPECT_EQ(std::string(GEOTXT.RZONE, 10), "OUTSIDE   ");
  // After the read wa stands just past segment 1, which is where segment 2 must start.
  EXPECT_EQ(GEOLST.SEGLST[1], wa);
  wa = hdr.WAFAST;
  GEORFP(unit, wa);
  EXPECT_EQ(GEOCUR.NPTF, 5);
  EXPECT_EQ(GEOCUR.FVAL, 1.0f);
  // The third point of the ring is 10,10, the corner where the two segments meet.
  EXPECT_EQ(FSTXY.FX[2], 10.0f);
  EXPECT_EQ(FSTXY.FY[2], 10.0f);
  wa = hdr.WAPWND;
  GEORPW(unit, wa);
  EXPECT_EQ(GEOCUR.FSTWA, hdr.WAFAST);
  EXPECT_EQ(GEOCUR.PWWIND[1], 10.0f);
  wa = hdr.WAPNT;
  GEORPT(unit, wa);
  EXPECT_EQ(GEOCUR.PX, 5.0f);
  EXPECT_EQ(std::string(GEOTXT.PNTNAM, 40), a("A", 40));
  EXPECT_EQ(names(hdr.WAZNAM, 1), std::vector<std::string>{a("A", 16)});
  EXPECT_EQ(names(hdr.WASNAM, 1), std::vector<std::string>{a("A", 16)});
}

TEST_F(EntGeo, ProjectionCodeRule) {
  // With option 1 the given code is ignored: the result is 0 if the window fits degrees and -1 if
  // not. With option 2 the given code is kept, so the window reaching -91 still gives 3.
  struct Case {
    std::vector<double> window;
    int option, proj;
    int32_t expected;
  } cases[] = {
      {{-180, 180, -90, 90}, 1, 7, 0},    // a user's file gives no projection: degrees
      {{-180, 180, -90, 90}, 2, 7, 7},    // a projected file in small units stays projected
      {{-180, 361, -90, 90}, 1, 0, -1},   // reaches 361: not degrees
      {{-180, 180, -91, 90}, 2, 3, 3},
      {{-180, 180, -91, 90}, 1, 3, -1},
  };
  for (const Case& c : cases) {
    import("P\n" + map(c.window, c.proj) + "POINTS\n" + ints({1}) + r10(1) + r10(1) + "\n", c.option);
    ASSERT_EQ(EXECOM.TSKOK, 1);
    open();
    EXPECT_EQ(GEOCUR.HDR.PROJ, c.expected) << c.window[1] << " option " << c.option;
    WACLOS(unit);
  }
}

TEST_F(EntGeo, DegenerateWindowIsWidened) {
  import("P\nMAP\n\n\nPOINTS\n" + ints({2}) + "    500000    100000\n    500000    200000\n");
  // Both points have x = 5, as 500000 has five implied decimals. No window is given, so it is
  // taken from the points, and its zero width is widened to 5 to 6, while y already runs from 1 to
  // 2 and stays.
  ASSERT_EQ(EXECOM.TSKOK, 1);
  open();
  EXPECT_FLOAT_EQ(GEOCUR.HDR.WXMIN, 5.0f);
  EXPECT_FLOAT_EQ(GEOCUR.HDR.WXMAX, 6.0f);
  EXPECT_FLOAT_EQ(GEOCUR.HDR.WYMAX, 2.0f);
}

TEST_F(EntGeo, FailuresLeaveAnEmptyValidFile) {
  struct Case {
    std::string text;
    int32_t option;
    std::string first;
  } cases[] = {
      {square().substr(0, square().size() - 40), 1, " I/O ERROR AFTER POLYGON       0"},
      {"T\nMAP\n\n\nPOINTS\n" + ints({5}) + r10(1) + r10(1) + "\n", 1, " I/O ERROR READING POINT NUMBER        2"},
      {square() + "LINES\n" + ints({0}), 1, "BOTH ZONES & LINES IN THE FILE"},
      {square(), 3, "PARAM ENTGEO"},
      {square(), 1016, "PARAM ENTGEO"},
  };
  for (const Case& c : cases) {
    // Cleared before the good import, so the exact list below also proves that the good run gave
    // no message.
    shown.messages.clear();
    // A good file first: the failure must not leave it looking valid.
    import(square());
    ASSERT_EQ(EXECOM.TSKOK, 1);
    import(c.text, c.option);
    EXPECT_EQ(EXECOM.TSKOK, 0);
    EXPECT_EQ(shown.messages, (std::vector<std::string>{c.first, "FAULTY GRAPHIC FILE NOT USABLE"}));
    // open() requires status 0, so the file must still be readable after the failure, only with
    // nothing in it.
    open();
    const GEOHDR& h = GEOCUR.HDR;
    EXPECT_EQ(h.NZONE + h.NPOLY + h.NSEG + h.NPNT + h.NNET + h.NFAST + h.NZNAM + h.NLNAM + h.NSNAM, 0);
    // No feature codes either: the sentinels of an unfinished range are not left behind.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(h.FCMIN[i] | h.FCMAX[i], 0) << i;
    WACLOS(unit);
  }
}

TEST_F(EntGeo, MissingInputFails) {
  // Called directly, since import() would first write the input that has to be absent here.
  exchange::importGeographic(1, "NONE.DAT", "OUT.GEO", exchange::geoReaderFor(1));
  EXPECT_EQ(EXECOM.TSKOK, 0);
  EXPECT_EQ(shown.messages, (std::vector<std::string>{"CANNOT OPEN INPUT FILE NONE.DAT", "FAULTY GRAPHIC FILE NOT USABLE"}));
}

// A reader of another format that writes fast polygons and no points.
void fastOnlyReader(int32_t& status, int32_t, int32_t& wa) {
  // The reader's part is to write its records from wa on, note in the header where each kind
  // starts, count them, set the window and report through status.
  GEOHDR& h = GEOCUR.HDR;
  h.WAFAST = wa;
  const char* names[] = {"B", "A", "B"};
  for (int i = 0; i < 3; ++i) {
    std::memset(GEOTXT.FSTNAM, ' ', 10);
    GEOTXT.FSTNAM[0] = names[i][0];
    GEOCUR.NPTF = 4;
    GEOCUR.FVAL = 0.0f;
    GEOCUR.NFCF = 0;
    const float x[] = {0, 4, 4, 0}, y[] = {0, 0, 2, 0};
    for (int k = 0; k < 4; ++k) {
      // Each triangle is moved 10 to the right of the one before, so the last reaches 4 + 20 = 24,
      // the WXMAX set below.
      FSTXY.FX[k] = x[k] + 10.0f * i;
      FSTXY.FY[k] = y[k];
    }
    GEOWFP(EXECOM.LUNGEO, wa);
    ++h.NFAST;
  }
  h.WAPWND = wa;
  for (int i = 0; i < 3; ++i) {
    // A polygon record with four points and no feature codes takes 14 words here. With another
    // number of points the step must change too, or the window records would point into the middle
    // of a record.
    GEOCUR.FSTWA = h.WAFAST + i * 14;
    GEOWPW(EXECOM.LUNGEO, wa);
  }
  h.WXMIN = 0;
  h.WXMAX = 24;
  h.WYMIN = 0;
  h.WYMAX = 2;
  status = 0;
}

TEST_F(EntGeo, FastPolygonsWithoutPointsGetPointsAndSiteNames) {
  exchange::importGeographic(50, "", "OUT.GEO", fastOnlyReader);
  ASSERT_EQ(EXECOM.TSKOK, 1);
  open();
  const GEOHDR h = GEOCUR.HDR;
  EXPECT_EQ(h.NPNT, 3);
  // Three polygons give three points, but the name B occurs twice, so there are two site names,
  // sorted.
  EXPECT_EQ(h.NSNAM, 2);
  int32_t wa = h.WAPNT;
  GEORPT(unit, wa);
  // The closing point counts as well: (0 + 4 + 4 + 0) / 4 = 2 and (0 + 0 + 2 + 0) / 4 = 0.5.
  EXPECT_FLOAT_EQ(GEOCUR.PX, 2.0f);  // the mean of all four stored points
  EXPECT_FLOAT_EQ(GEOCUR.PY, 0.5f);
  EXPECT_EQ(std::string(GEOTXT.PNTNAM, 40), a("B", 40));
  EXPECT_EQ(names(h.WASNAM, 2), (std::vector<std::string>{a("A", 16), a("B", 16)}));
}
