// LOCATE on a small geographic file of points: the repeat counts and the
// demand points (1010, 1001), then the allocation written as a GEO file
// (1100) and an areas file (1300), read back by the file routines.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <string>

#include "common/attarr.h"
#include "common/execom.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "files/cmbfile.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/wafile.h"
#include "scripted_dialogs.h"
#include "sites/locate.h"
#include "../support/scratch.h"

namespace {

void text(char* field, size_t n, const std::string& s) {
  std::memset(field, ' ', n);
  std::memcpy(field, s.data(), std::min(n, s.size()));
}

struct Pt {
  const char* name;
  float x, y;
};

// ZA three times, ZB, ZC, ZD (no attribute), ZE (not on the map).
const Pt kPoints[] = {{"ZA", 0, 50}, {"ZA", 1, 50}, {"ZA", 2, 50}, {"ZB", 10, 70},
                      {"ZC", 5, 60}, {"ZD", 3, 55}, {"ZE", 4, 65}};

struct LocateFiles : ::testing::Test {
  testsupport::ScratchDir dir{"tarvo-la"};
  std::string cwd;
  Scripted d;
  loc::LocCom& L = loc::LOCCOM();

  void SetUp() override {
    char b[4096];
    cwd = getcwd(b, sizeof b);
    ASSERT_EQ(chdir(dir.path.c_str()), 0);
    ui::setDialogs(&d);
    writeGeo("LAPTS.GEO");
    text(filnam::inputFull(5), filnam::kFull, "LAPTS.GEO");
    text(filnam::inputFull(3), filnam::kFull, "LAPTS.ATT");
    const char* shown[] = {"ZA", "ZB", "ZC", "ZD"};
    for (int k = 0; k < 4; ++k) text(MAPLST[k], 16, shown[k]);
    MAPCOM.NDISP = 4;
    const char* att[] = {"ZA", "ZB", "ZC", "ZE"};
    for (int k = 0; k < 4; ++k) text(TMPLST[k], 16, att[k]);
    MAPCOM.NTEMP = 4;
    MAPCOM.NATREC[0] = 4;
    MAPCOM.MAPPRJ = 0;
    text(MAPCOM.ATDESC[0], 30, "POPULATION");
    values(10, 14, EXECOM.RMISS, 50);
    L = loc::LocCom{};
    EXPECT_EQ(run(1000), 1);
  }
  void TearDown() override {
    WACLOS(EXECOM.LUNGEO);
    ui::setDialogs(&quietDialogs());
    ASSERT_EQ(chdir(cwd.c_str()), 0);
  }
  void values(float a, float b, float c, float e) {
    ATTARR.ATTCOL[0][1] = a;
    ATTARR.ATTCOL[0][2] = b;
    ATTARR.ATTCOL[0][3] = c;
    ATTARR.ATTCOL[0][4] = e;
  }
  void writeGeo(const std::string& name) {
    const int32_t unit = EXECOM.LUNGEO;
    std::memset(&GEOCUR, 0, sizeof GEOCUR);
    text(GEOTXT.FTITLE, 80, "DEMAND POINTS");
    WAOPEN(unit, name, 2);
    int32_t wa = 1;
    GEOWHD(unit, wa);
    GEOHDR& h = GEOCUR.HDR;
    h.WAPNT = wa;
    for (const Pt& p : kPoints) {
      text(GEOTXT.PNTNAM, 40, p.name);
      GEOCUR.PX = p.x;
      GEOCUR.PY = p.y;
      GEOCUR.NFCP = 0;
      GEOWPT(unit, wa);
      ++h.NPNT;
    }
    h.WXMIN = 0;
    h.WXMAX = 10;
    h.WYMIN = 50;
    h.WYMAX = 70;
    wa = 1;
    GEOWHD(unit, wa);
    WACLOS(unit);
  }
  int32_t run(int32_t op) {
    LOCATE(op);
    return EXECOM.TSKOK;
  }
};

TEST_F(LocateFiles, DemandPointsShareTheirZonesValue) {
  ASSERT_EQ(run(1010), 1);
  EXPECT_EQ(L.REPCNT[0], 3);
  ASSERT_EQ(run(1001), 1) << (d.messages.empty() ? "" : d.messages.back());
  ASSERT_EQ(L.NDEM, 5);  // ZD has no attribute, ZE is not on the map
  EXPECT_EQ(L.DEMW, (std::vector<int32_t>{3, 3, 3, 14, 0}));
  EXPECT_EQ(L.TOTDEM, 23);
  EXPECT_EQ(L.MAXSIT, 5);
  const double a = 360.0 / (2 * M_PI * 6378.2);
  EXPECT_NEAR(L.par.UNITKM, 1.5 * a, 1e-6);
  EXPECT_FLOAT_EQ(L.par.DYMAX, 70);
  EXPECT_FLOAT_EQ(L.par.PXMAX, 10);
}

TEST_F(LocateFiles, RefusalsKeepTheDemandRead) {
  ASSERT_EQ(run(1010), 1);
  ASSERT_EQ(run(1001), 1);
  struct Case {
    const char* what;
    float za, zb;
    int32_t natrec;
    const char* message;
  } cases[] = {
      {"range 9", 10, 9, 4, "DEMAND ATTRIBUTE VALUE RANGE TOO SMALL  9"},
      {"negative", 10, -1, 4, "NEGATIVE ATTRIBUTE VALUE"},
      {"beyond 32 bits", 10, 3e9f, 4, "DEMAND BEYOND 32 BITS AT ZB"},
      {"list not the attribute file's", 10, 14, 5, "TEMPORARY LIST IS NOT THE ATTRIBUTE FILE LIST"},
  };
  for (const auto& c : cases) {
    values(c.za, c.zb, EXECOM.RMISS, 50);
    MAPCOM.NATREC[0] = c.natrec;
    d.messages.clear();
    EXPECT_EQ(run(1001), 0) << c.what;
    EXPECT_TRUE(d.said(c.message)) << c.what << ": " << (d.messages.empty() ? "" : d.messages[0]);
    EXPECT_EQ(L.NDEM, 5) << c.what;
    EXPECT_EQ(L.DEMW[3], 14) << c.what;
  }
  values(5, 15, EXECOM.RMISS, 50);
  MAPCOM.NATREC[0] = 4;
  EXPECT_EQ(run(1001), 1);  // 0 (missing) to 15
}

TEST_F(LocateFiles, AllocationToGeoAndAreasFiles) {
  ASSERT_EQ(run(1010), 1);
  ASSERT_EQ(run(1001), 1);
  d.replies = {"2"};
  ASSERT_EQ(run(13), 1);
  ASSERT_EQ(run(1), 1);
  L.sol[0].site[0].x = 1;
  L.sol[0].site[0].y = 50;
  L.sol[0].site[1].x = 300;  // wins nothing
  L.sol[0].site[1].y = 300;
  L.NBARR = 1;
  L.BARR[0] = {-5, 55, 20, 55};
  // Before any allocation: sites, barrier, no allocation lines; no areas.
  text(filnam::outputFull(5), filnam::kFull, "LAOUT.GEO");
  text(filnam::outputFull(24), filnam::kFull, "LAOUT.CMB");
  ASSERT_EQ(run(1100), 1);
  int32_t status = 0;
  GEORHD(EXECOM.LUNGEO, -1, "LAOUT.GEO", status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(GEOCUR.HDR.NPNT, 2);
  EXPECT_EQ(GEOCUR.HDR.NSEG, 1);
  WACLOS(EXECOM.LUNGEO);
  EXPECT_EQ(run(1300), 0);

  ASSERT_EQ(run(33), 1);
  ASSERT_EQ(run(1100), 1);
  GEORHD(EXECOM.LUNGEO, -1, "LAOUT.GEO", status);
  ASSERT_EQ(status, 0);
  const GEOHDR h = GEOCUR.HDR;
  EXPECT_EQ(std::string(GEOTXT.FTITLE, 21), "LOCATION / ALLOCATION");
  EXPECT_FLOAT_EQ(h.WYMAX, 70);  // the window of the input
  int32_t wa = h.WAPNT;
  GEORPT(EXECOM.LUNGEO, wa);
  EXPECT_EQ(std::string(GEOTXT.PNTNAM, 7), "SITE001");
  // ZA's three points (one on the site) and ZB's route bent round the
  // barrier end (two segments); ZC has no demand, so no line; the barrier.
  int32_t codes[4] = {};
  wa = h.WASEG;
  for (int32_t k = 0; k < h.NSEG; ++k) {
    GEORSG(EXECOM.LUNGEO, wa);
    ASSERT_EQ(GEOCUR.NFCS, 1);
    ++codes[GEOLST.FCSEG[0]];
  }
  EXPECT_EQ(codes[1], 5);
  EXPECT_EQ(codes[2], 1);
  WACLOS(EXECOM.LUNGEO);

  // The output may not be the input itself.
  text(filnam::outputFull(5), filnam::kFull, "LAPTS.GEO");
  d.messages.clear();
  EXPECT_EQ(run(1100), 0);
  EXPECT_TRUE(d.said("OUTPUT GEOGRAPHIC FILE IS THE INPUT FILE"));

  d.replies = {"SITES OF THE TEST"};
  ASSERT_EQ(run(1300), 1) << (d.messages.empty() ? "" : d.messages.back());
  int32_t cwa = 1;
  CMBRHD(EXECOM.LUNDAT[2], "LAOUT.CMB", cwa, status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(CMBCOM.HDR.NAREAS, 1);  // the site that won nothing has no area
  CMBRAR(EXECOM.LUNDAT[2], cwa);
  EXPECT_EQ(std::string(CMBCOM.ARNAME, 7), "SITE001");
  ASSERT_EQ(CMBCOM.NZONES, 4);  // ZC's point has no demand allocated
  EXPECT_EQ(std::string(CMBCOM.ZONES[0], 2), "ZA");
  EXPECT_FLOAT_EQ(CMBCOM.WEIGHT[0], 1.0f / 3);
  EXPECT_FLOAT_EQ(CMBCOM.WEIGHT[3], 1.0f);
  WACLOS(EXECOM.LUNDAT[2]);
}

}  // namespace
