/*
 * Checks that the geographic file routines give back what was written and refuse damaged files.
 * Each test starts from a fresh file made by geofix::writeSample, whose Layout supplies the word
 * addresses to read or damage. The readers fill shared blocks such as GEOCUR and GEOLST and move
 * the address they are given past the record. Since the writer uses the same blocks, some tests
 * clear them first so that old values cannot pass for read ones.
 */
#include "files/geofile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "../executive/fake_dialogs.h"
#include "geo_fixture.h"
#include "datafix.h"
#include "tempdir.h"

namespace {

using namespace datafix;

using geofix::Layout;
constexpr int32_t kUnit = 121;

std::string str(const char* p, size_t n) { return std::string(p, n); }

// open() reads the header of the sample, which has to be accepted; its ASSERT ends open() itself,
// not the test. path is built from dir, so dir must be declared first.
class GeoFile : public ::testing::Test {
 protected:
  TempDir dir;
  FakeDialogs ui;
  std::string path = dir / "SAMPLE.GEO";
  geofix::Layout at;
  void SetUp() override { at = geofix::writeSample(kUnit, path); }
  void TearDown() override { wafile::closeAll(); }
  void open() {
    int32_t status = -1;
    GEORHD(kUnit, -1, path, status);
    ASSERT_EQ(status, 0);
  }
};

TEST_F(GeoFile, HeaderRoundTripsAndWriterKeepsTheMaxima) {
  std::memset(&GEOCUR, 0, sizeof GEOCUR);
  open();
  const GEOHDR& h = GEOCUR.HDR;
  EXPECT_EQ(str(GEOTXT.FTITLE, 22), "SAMPLE GEOGRAPHIC FILE");
    EXPECT_EQ(h.VERSNO, 10);
  EXPECT_EQ(h.NZONE, 2);
  EXPECT_EQ(h.WAZONE, at.zones);
  EXPECT_EQ(h.NSEG, 3);
  EXPECT_EQ(h.WASEG, 102);  // the first free word after the header
  // writeSample sets none of the next five values; they come from the writing routines.
  EXPECT_EQ(h.PZ, 1);
  EXPECT_EQ(h.SP, 2);
  EXPECT_EQ(h.SL, 1);
  EXPECT_EQ(h.XS, 4);
  EXPECT_EQ(h.XF, 5);
  EXPECT_EQ(h.FCMAX[1], 12);
  EXPECT_EQ(h.PROJ, -1);
  EXPECT_EQ(h.PRJPAR[0], 1.0e10);
  EXPECT_EQ(h.PRJPAR[14], -0.125);
  EXPECT_EQ(h.WXMAX, 8.0f);
  // The doubles stand low-order word first.
  auto b = fileBytes(path);
  double d;
  // Copied as bytes because a word address need not suit the alignment of a double.
  std::memcpy(&d, &b[byteOf(25 + 47)], 8);
  EXPECT_EQ(d, 1.0e10);
}

// Lengths are fixed words plus variable ones: a point takes two words, a code one, the address
// block 15. The three segments therefore take 28, 24 and 45 words.
TEST_F(GeoFile, RecordLengthsFollowTheirCounts) {
  EXPECT_EQ(at.seg2 - at.segs, 20 + 2 * 4);           // no codes, no address block
  EXPECT_EQ(at.seg3 - at.seg2, 20 + 2 * 2);
  EXPECT_EQ(at.polys - at.seg3, 20 + 2 + 15 + 2 * 4);  // two codes and the address block
  EXPECT_EQ(at.zones - at.polys, (16 + 2) + (16 + 1));
  EXPECT_EQ(at.points - at.zones, (5 + 1 + 1) + (5 + 0 + 1));
  EXPECT_EQ(at.nets - at.points, 13 + 1);
  EXPECT_EQ(at.fasts - at.nets, 8 + 1);
  EXPECT_EQ(at.pwnds - at.fasts, 6 + 2 * 5);
  EXPECT_EQ(at.znames - at.pwnds, 5);
}

TEST_F(GeoFile, EveryRecordKindRoundTrips) {
  open();
  // Clears all of GEOCUR behind the header that open() has just read. This counts on HDR coming
  // first and NPOLZ directly after it.
  std::memset(&GEOCUR.NPOLZ, 0, sizeof GEOCUR - sizeof(GEOHDR));
  std::memset(&GEOLST, 0, sizeof GEOLST);
  int32_t wa = at.zones;
  GEORZN(kUnit, wa);
  EXPECT_EQ(str(GEOTXT.ZONNAM, 10), "ZONEA     ");
  EXPECT_EQ(GEOCUR.NPOLZ, 1);
  EXPECT_EQ(GEOCUR.NFCZ, 1);
  EXPECT_EQ(GEOLST.FCZON[0], 3);
  EXPECT_EQ(GEOLST.POLLST[0], at.polys);
  wa = at.polys;
  GEORPL(kUnit, wa);
  EXPECT_EQ(str(GEOTXT.PINZON, 10), "NOT-INSIDE");
  EXPECT_EQ(GEOCUR.NSEGP, 2);
  EXPECT_EQ(GEOLST.SEGLST[1], -at.seg2);
  EXPECT_EQ(GEOCUR.PCX, 0.5f);
  EXPECT_EQ(GEOCUR.POLID, 7);
  wa = at.seg3;
  GEORSG(kUnit, wa);
  EXPECT_EQ(wa, at.polys);
  EXPECT_EQ(str(GEOTXT.LINNAM, 10), "ROAD1     ");
  EXPECT_EQ(GEOCUR.SEGID, 102);
  EXPECT_EQ(GEOCUR.NFCS, 2);
  EXPECT_EQ(GEOLST.FCSEG[1], 12);
  EXPECT_EQ(str(GEOLST.ADRTXT, 30), "HIGH STREET                   ");
  EXPECT_EQ(GEOLST.ADRNUM[5], 6);
  EXPECT_EQ(GEOLST.ADRVAL, 2.5f);
  EXPECT_EQ(XBUF[3], 8.0f);
  EXPECT_EQ(YBUF[3], 6.0f);
  // The limits stand as lowest x, highest x, lowest y, highest y: x runs from 5 to 8 and y from 5
  // to 6.
  const float win[4] = {5, 8, 5, 6};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(GEOCUR.SWIND[k], win[k]);
  wa = at.points;
  GEORPT(kUnit, wa);
  EXPECT_EQ(str(GEOTXT.PNTNAM, 40), "TOWN HALL OF THE SAMPLE MAP             ");
  EXPECT_EQ(GEOCUR.PY, 0.75f);
  EXPECT_EQ(GEOLST.FCPNT[0], 40);
  EXPECT_EQ(wa, at.points + 14);
  wa = at.nets;
  GEORNT(kUnit, wa);
  EXPECT_EQ(GEOCUR.NSEGN, 1);
  EXPECT_EQ(GEOCUR.NETSEG[0], at.seg3);
  EXPECT_EQ(GEOCUR.NWIND[3], 8.0f);
  wa = at.fasts;
  GEORFP(kUnit, wa);
  EXPECT_EQ(GEOCUR.NPTF, 5);
  EXPECT_EQ(GEOCUR.FVAL, 1.0f);
  EXPECT_EQ(FSTXY.FX[2], 1.0f);
  EXPECT_EQ(FSTXY.FY[3], 1.0f);
  wa = at.pwnds;
  GEORPW(kUnit, wa);
  EXPECT_EQ(GEOCUR.FSTWA, at.fasts);
  EXPECT_EQ(GEOCUR.PWWIND[1], 1.0f);
  EXPECT_EQ(wa, at.znames);
}

TEST_F(GeoFile, ReversedSegmentReferenceAndRecomputedWindow) {
  open();
  int32_t wa = -at.seg2;
  GEORSG(kUnit, wa);
  // The sign is dropped and wa ends at a positive address: 20 fixed words and two points of two
  // words make 24.
  EXPECT_EQ(wa, at.seg2 + 24);
  // Written with a stale window of 99: the two points decide.
  const float win[4] = {0, 0, 0, 1};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(GEOCUR.SWIND[k], win[k]);
  float w[4];
  const float x[1] = {3}, y[1] = {4};
  PTSWND(w, 1, x, y);
  EXPECT_EQ(w[0], 3.0f);
  EXPECT_EQ(w[3], 4.0f);
}

TEST_F(GeoFile, OtherVersionIsRefusedAndTheFileStaysOpen) {
  poke(path, 26, 9);
  int32_t status = 0;
  GEORHD(kUnit, -1, path, status);
  EXPECT_EQ(status, 99);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0], "GEOGRAPHIC FILE FORMAT HAS BEEN SUPERSEDED");
  EXPECT_TRUE(wafile::isOpen(kUnit));
}

TEST_F(GeoFile, HeaderPointingOutsideTheFileIsRefused) {
  poke(path, 25 + 15, 1000000);  // NSEG
  int32_t status = 0;
  GEORHD(kUnit, -1, path, status);
  EXPECT_EQ(status, 99);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].find("GEOGRAPHIC FILE DAMAGED"), std::string::npos);
  // A refused file stays open, so it is closed before its words are changed again.
  WACLOS(kUnit);
  poke(path, 25 + 15, -1);
  GEORHD(kUnit, -1, path, status);
  EXPECT_EQ(status, 99);
}

// One damaged count and the reader that must refuse it. offset counts from 0: a zone record opens
// with a 10-character name in words 0 to 2, so offset 3 is NPOLZ.
struct CountCase {
  const char* what;
  int32_t Layout::*record;  // the record's address
  int32_t offset;           // word of the count within the record
  int32_t value;
  void (*read)(int32_t, int32_t&);
};

class CountsAboveCapacity : public GeoFile, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountsAboveCapacity, RefuseTheFileWithStatus99) {
  const CountCase& c = GetParam();
  // The damage is in the record alone, so the header still passes open() and the refusal has to
  // come from the reader.
  poke(path, at.*c.record + c.offset, c.value);
  open();
  int32_t wa = at.*c.record;
  std::string message;
  EXPECT_EQ(refusal([&] { c.read(kUnit, wa); }, &message), 99) << c.what;
  EXPECT_NE(message.find("GEOGRAPHIC FILE DAMAGED"), std::string::npos) << message;
}

// Values in the first group are negative or one above the capacity, such as 501 against 500
// polygons. In the last group, 4000 points would need 8000 words, far more than the sample file
// has.
INSTANTIATE_TEST_SUITE_P(
    Table, CountsAboveCapacity,
    ::testing::Values(CountCase{"zone polygons", &Layout::zones, 3, 501, GEORZN},
                      CountCase{"zone codes", &Layout::zones, 4, 11, GEORZN},
                      CountCase{"negative zone polygons", &Layout::zones, 3, -1, GEORZN},
                      CountCase{"polygon segments", &Layout::polys, 15, 5001, GEORPL},
                      CountCase{"segment codes", &Layout::segs, 13, 11, GEORSG},
                      CountCase{"segment points", &Layout::segs, 15, 5001, GEORSG},
                      CountCase{"point codes", &Layout::points, 12, 11, GEORPT},
                      CountCase{"network segments", &Layout::nets, 7, 101, GEORNT},
                      CountCase{"fast points", &Layout::fasts, 3, 20001, GEORFP},
                      CountCase{"fast codes", &Layout::fasts, 5, 11, GEORFP},
                      // Within capacity, but running past the end of the file.
                      CountCase{"segment points past the end", &Layout::segs, 15, 4000, GEORSG},
                      CountCase{"zone polygons past the end", &Layout::zones, 3, 500, GEORZN}));

TEST_F(GeoFile, AddressOutsideTheFileIsRefused) {
  open();
  // 0 lies before the first word, 1000000 past the end, and adding a record length to INT32_MAX
  // would overflow 32 bits.
  for (int32_t wa0 : {0, 1000000, INT32_MAX}) {
    int32_t wa = wa0;
    EXPECT_EQ(refusal([&] { GEORZN(kUnit, wa); }), 99) << wa0;
    wa = wa0;
    EXPECT_EQ(refusal([&] { GEORPW(kUnit, wa); }), 99) << wa0;
  }
}

TEST_F(GeoFile, TruncatedFileNeverOverrunsAndFailsTheRead) {
  auto b = fileBytes(path);
  b.resize(1024 + 512);  // the header and half the first data record
  writeBytes(path, b);
  int32_t status = 0;
  int32_t rc = refusal([&] { GEORHD(kUnit, -1, path, status); });
  // Either GEORHD is stopped outright or it returns status 99. The zones begin at word 234, beyond
  // the 128 data words kept, so reading them must fail too.
  if (rc == 0) {
    EXPECT_EQ(status, 99);
    int32_t wa = at.zones;
    EXPECT_NE(refusal([&] { GEORZN(kUnit, wa); }), 0);
  }
}

TEST_F(GeoFile, WritersRefuseCountsTheirBlocksCannotHold) {
  WAOPEN(kUnit, dir / "OUT.GEO", 2);
  int32_t wa = 1;
  // SetUp leaves valid counts in GEOCUR, so each refusal comes from the one count changed for that
  // writer. wa must still be 1 at the end: a refused record takes no space.
  GEOCUR.NPTS = 5005;
  EXPECT_EQ(refusal([&] { GEOWSG(kUnit, wa); }), 99);
  GEOCUR.NPOLZ = 505;
  EXPECT_EQ(refusal([&] { GEOWZN(kUnit, wa); }), 99);
  GEOCUR.NSEGN = 101;
  EXPECT_EQ(refusal([&] { GEOWNT(kUnit, wa); }), 99);
  EXPECT_EQ(wa, 1);
}

}  // namespace
