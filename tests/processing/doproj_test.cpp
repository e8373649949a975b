// Point projection against cs2cs goldens, and the engine's traps: packed
// angles, UTM south, transverse Mercator on a sphere, the half-turn side,
// and every flag the engine or the checks before it give.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/execom.h"
#include "processing/doproj.h"

namespace {

// Drives DOPROJ through the shared block PRJCOM. A System describes one side of a transformation,
// use() copies a source and a target into the block, and project() runs the engine on a point in
// place and returns its flag. The spheroid is not part of a System: GETSPH sets it separately, so
// a test that needs another one than the fixture's must call GETSPH before it projects. Results
// are held against a goldens file, against known figures or against a second projection, and
// refusals are compared as text through projectionMessage.
struct System {
  int32_t code, zone, unit;
  double par[15];
};

System geographic() { return {0, 0, 4, {}}; }

// Parameters are numbered from 1, so {5, 45.0} lands in par[4]. Keys must lie in 1 to 15; those
// not named stay zero.
System projected(int32_t code, int32_t zone, std::initializer_list<std::pair<int, double>> ps) {
  System s{code, zone, 2, {}};
  for (auto [k, v] : ps) s.par[k - 1] = v;
  return s;
}

// Sets both sides and clears the four offsets, so nothing carries over from the case before. A
// test of the offsets must set them after this call and then call DOPROJ itself.
void use(const System& in, const System& out) {
  PRJCOM.INDEF[0] = in.code;
  PRJCOM.INDEF[1] = in.zone;
  PRJCOM.INDEF[2] = in.unit;
  PRJCOM.IODEF[0] = out.code;
  PRJCOM.IODEF[1] = out.zone;
  PRJCOM.IODEF[2] = out.unit;
  std::memcpy(PRJCOM.TPARIN, in.par, sizeof in.par);
  std::memcpy(PRJCOM.TPARIO, out.par, sizeof out.par);
  PRJCOM.XOFIN = PRJCOM.YOFIN = PRJCOM.XOFOUT = PRJCOM.YOFOUT = 0.0f;
}

int32_t project(const System& in, const System& out, float& x, float& y) {
  use(in, out);
  // Starts nonzero, so a flag that is never set cannot pass for success.
  int32_t ierr = -1;
  DOPROJ(x, y, ierr);
  return ierr;
}

// One metre, or the step of a 32-bit real where that is coarser.
double metreOrStep(double v) {
  // The gap to the next float is 0.5 near 6127154, where the metre wins, but 2 from 16777216 on,
  // where the tolerance becomes 2.000001.
  float f = static_cast<float>(std::fabs(v));
  return std::max(1.0, static_cast<double>(std::nextafter(f, 1e30f) - f)) + 1e-6;
}

// One row of the goldens file; lon and lat are degrees, x and y are in unit 2.
struct Golden {
  int32_t code, sph, zone;
  double p[7];
  double lon, lat, x, y;
};

std::vector<Golden> goldens() {
  std::ifstream f(std::string(TARVO_SOURCE_DIR) + "/tests/processing/goldens/doproj_cs2cs.txt");
  std::vector<Golden> g;
  std::string line;
  while (std::getline(f, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream s(line);
    // Zeroed first, because reading from an exhausted stream leaves the target as it was.
    Golden r{};
    s >> r.code >> r.sph >> r.zone;
    for (double& v : r.p) s >> v;
    s >> r.lon >> r.lat >> r.x >> r.y;
    g.push_back(r);
  }
  return g;
}

// Puts p[0] to p[6] into parameters 3 to 9. The row's spheroid is not carried along, so the caller
// passes g.sph to GETSPH.
System target(const Golden& g) {
  System s{g.code, g.zone, 2, {}};
  for (int k = 0; k < 7; ++k) s.par[k + 2] = g.p[k];
  return s;
}

class DoprojTest : public ::testing::Test {
 protected:
  void SetUp() override {
    common::resetExecom();
    GETSPH(8);
  }
};

TEST_F(DoprojTest, BothWaysAgreeWithCs2cs) {
  const std::vector<Golden> rows = goldens();
  // A goldens file that cannot be opened gives no rows, and the loop below would then pass without
  // testing anything.
  ASSERT_GE(rows.size(), 100u);
  for (const Golden& g : rows) {
    SCOPED_TRACE("code " + std::to_string(g.code) + " spheroid " + std::to_string(g.sph) + " at " +
                 std::to_string(g.lon) + " " + std::to_string(g.lat));
    GETSPH(g.sph);
    float x = static_cast<float>(g.lon), y = static_cast<float>(g.lat);
    ASSERT_EQ(project(geographic(), target(g), x, y), 0);
    EXPECT_NEAR(x, g.x, metreOrStep(g.x));
    EXPECT_NEAR(y, g.y, metreOrStep(g.y));
    // The inverse starts from the golden x and y, not from the forward result, so errors of the
    // two directions cannot cancel.
    float lon = static_cast<float>(g.x), lat = static_cast<float>(g.y);
    System back = geographic();
    back.zone = -1;
    ASSERT_EQ(project(target(g), back, lon, lat), 0);
    // Between 128 and 256 degrees neighbouring floats are about 1.5e-5 apart, so 2e-5 allows one
    // step.
    EXPECT_NEAR(lon, g.lon, 2e-5);
    EXPECT_NEAR(lat, g.lat, 2e-5);
  }
}

TEST_F(DoprojTest, AnglesReachTheEngineAsDegreesNotPackedSeconds) {
  float x = 45.5f, y = 0.0f;
  // The central meridian is 45 degrees, which leaves half a degree: 0.5 * pi / 180 * 6378206.4 =
  // 55660.35. Taken as packed, 45.0 would mean 45 seconds and x would exceed five million.
  ASSERT_EQ(project(geographic(), projected(5, 0, {{5, 45.0}}), x, y), 0);
  EXPECT_NEAR(x, 55660.35, 1.0);
}

TEST_F(DoprojTest, UtmSouthFollowsTheFourthParameter) {
  float x = 147.0f, y = -35.0f;
  // The sign of the parameter picks the hemisphere, not the latitude, which is -35 both times.
  // South adds 10000000 to y: 6127154 - 10000000 = -3872846, within a metre of the second figure.
  ASSERT_EQ(project(geographic(), projected(1, 55, {{4, -45.0}}), x, y), 0);
  EXPECT_NEAR(x, 500000.0, 1.0);
  EXPECT_NEAR(y, 6127154.0, 1.0);
  x = 147.0f, y = -35.0f;
  ASSERT_EQ(project(geographic(), projected(1, 55, {{4, 45.0}}), x, y), 0);
  EXPECT_NEAR(y, -3872845.0, 1.0);
}

TEST_F(DoprojTest, SphericalTransverseMercatorKeepsItsOriginAndSpoilsNoLaterCall) {
  const System tm = projected(9, 0, {{3, 0.9996}, {5, 147.0}, {7, 500000.0}, {8, 10000000.0}});
  GETSPH(23);
  // This point is the projection's origin, so the result must be the false easting and northing
  // themselves.
  float x = 147.0f, y = 0.0f;
  ASSERT_EQ(project(geographic(), tm, x, y), 0);
  EXPECT_NEAR(x, 500000.0, 0.01);
  EXPECT_NEAR(y, 10000000.0, 0.01);
  // 45524.7 metres east of the false easting, divided by 0.9996 * 6370997, is 0.0071485 radians or
  // 0.4096 degrees.
  float lon = 545524.7f, lat = 10000000.0f;
  ASSERT_EQ(project(tm, geographic(), lon, lat), 0);
  EXPECT_NEAR(lon, 147.4096, 1e-3);
  // The ellipsoidal inverse after it.
  GETSPH(8);
  float fx = 148.5f, fy = -35.0f;
  ASSERT_EQ(project(geographic(), tm, fx, fy), 0);
  ASSERT_EQ(project(tm, geographic(), fx, fy), 0);
  EXPECT_NEAR(fx, 148.5, 2e-5);
  EXPECT_NEAR(fy, -35.0, 2e-5);
}

// Both longitudes are the same meridian, so only the sign of the input tells which edge of the map
// the point belongs to; x * lon is positive when that side is kept.
TEST_F(DoprojTest, HalfATurnFromTheMeridianStaysOnItsSide) {
  GETSPH(23);
  const System vdg = projected(19, 0, {});
  for (float lon : {180.0f, -180.0f}) {
    float x = lon, y = 10.0f;
    ASSERT_EQ(project(geographic(), vdg, x, y), 0);
    EXPECT_GT(x * lon, 0.0f) << lon;
    ASSERT_EQ(project(vdg, geographic(), x, y), 0);
    EXPECT_NEAR(x, lon, 2e-5);
    EXPECT_NEAR(y, 10.0f, 2e-5);
  }
}

TEST_F(DoprojTest, UnitsAndOffsetsApplyAroundTheEngine) {
  const System merc = projected(5, 0, {});
  float m = 1.0f, y = 0.0f;
  ASSERT_EQ(project(geographic(), merc, m, y), 0);
  System feet = merc;
  feet.unit = 1;
  float f = 1.0f;
  y = 0.0f;
  ASSERT_EQ(project(geographic(), feet, f, y), 0);
  // Unit 1 is the US survey foot, 3.2808333 to the metre. The international foot gives 3.2808399,
  // which this tolerance rejects.
  EXPECT_NEAR(f / m, 3937.0 / 1200.0, 1e-6);
  // Radians and seconds in.
  System rad = geographic();
  rad.unit = 0;
  float r = static_cast<float>(M_PI / 180.0);
  y = 0.0f;
  ASSERT_EQ(project(rad, merc, r, y), 0);
  EXPECT_NEAR(r, m, 0.01);
  // The input offset comes off before projecting and the output offset goes on after: 2 - 1 = 1
  // degree gives m, then m + 100.
  use(geographic(), merc);
  PRJCOM.XOFIN = 1.0f;
  PRJCOM.XOFOUT = 100.0f;
  float x = 2.0f;
  y = 0.0f;
  int32_t ierr = -1;
  DOPROJ(x, y, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(x, m + 100.0f, 0.01);
  // Planar passes points through, the engine's output exactly otherwise.
  float px = 12.5f, py = -3.25f;
  // Code -1 on the source side is enough to skip the projection, even with a geographic target.
  ASSERT_EQ(project(projected(-1, 0, {}), geographic(), px, py), 0);
  EXPECT_EQ(px, 12.5f);
  EXPECT_EQ(py, -3.25f);
  float gx = 10.0f, gy = 20.0f;
  ASSERT_EQ(project(geographic(), merc, gx, gy), 0);
  EXPECT_EQ(gx, static_cast<float>(PRJCOM.CRDIO[0]));
  EXPECT_EQ(gy, static_cast<float>(PRJCOM.CRDIO[1]));
}

struct FlagCase {
  const char* what;
  System in, out;
  float x, y;
  const char* message;
};

TEST_F(DoprojTest, EveryRefusalCarriesTheTablesMessage) {
  GETSPH(23);
  System deg = geographic();
  System metres = geographic();
  // A known unit, but no angle, so the refusal is about consistency; 7 below is no unit at all.
  metres.unit = 2;
  System seven = geographic();
  seven.unit = 7;
  const FlagCase cases[] = {
      {"source code", projected(25, 0, {}), deg, 0, 0, "ILLEGAL SOURCE REF SYSTEM CODE"},
      {"target code", deg, projected(-99, 0, {}), 0, 0, "ILLEGAL TARGET REF SYSTEM CODE"},
      {"state plane", deg, projected(2, 3101, {}), 0, 0, "ILLEGAL TARGET REF SYSTEM CODE"},
      {"source unit", seven, projected(5, 0, {}), 0, 0, "ILLEGAL SOURCE UNIT CODE"},
      {"target unit", deg, seven, 0, 0, "ILLEGAL TARGET UNIT CODE"},
      {"source zone", projected(1, 0, {}), deg, 0, 0, "ILLEGAL SOURCE ZONE NUMBER"},
      {"target zone", deg, projected(1, 61, {}), 0, 0, "ILLEGAL TARGET ZONE NUMBER"},
      {"metres of arc", metres, projected(5, 0, {}), 0, 0, "INCONSISTENT UNIT CODES"},
      {"opposite parallels", deg, projected(4, 0, {{3, 30.0}, {4, -30.0}}), 0, 0,
       "EQUAL LATS FOR STD PAR. ON OPP SIDES EQUATOR"},
      {"albers opposite", deg, projected(3, 0, {{3, 30.0}, {4, -30.0}}), 0, 0,
       "EQUAL LATS FOR STD PAR. ON OPP SIDES EQUATOR"},
      {"lambert pole", deg, projected(4, 0, {{3, 30.0}, {4, 40.0}}), 0, -90, "POINT CANNOT BE PROJECTED"},
      {"far side", deg, projected(14, 0, {}), 170, 0, "POINT CANNOT BE PROJECTED"},
      {"perspective far side", deg, projected(15, 0, {{3, 35786000.0}}), 120, 0, "POINT CANNOT BE PROJECTED"},
      {"mercator pole", deg, projected(5, 0, {}), 0, 90, "TRANSF. CANNOT BE COMPUTED AT POLES"},
      {"mercator beyond", deg, projected(5, 0, {}), 0, 91, "POINT CANNOT BE PROJECTED"},
      {"stereographic antipode", deg, projected(10, 0, {}), 180, 0, "POINT PROJECTS INTO INFINITY"},
      {"gnomonic horizon", deg, projected(13, 0, {}), 100, 0, "POINT PROJECTS INTO INFINITY"},
      {"equidistant antipode", deg, projected(12, 0, {}), 180, 0, "POINT PROJECTS INTO A CIRCLE"},
      {"spherical tm edge", deg, projected(9, 0, {{3, 1.0}}), 90, 0, "POINT PROJECTS INTO INFINITY"},
      {"oblique mercator", deg, projected(20, 0, {}), 0, 0, "IMPROPER PARAMETER"},
  };
  for (const FlagCase& c : cases) {
    float x = c.x, y = c.y;
    const float x0 = x, y0 = y;
    const int32_t f = project(c.in, c.out, x, y);
    EXPECT_NE(f, 0) << c.what;
    EXPECT_EQ(processing::projectionMessage(f), c.message) << c.what << " flag " << f;
    // Exact on purpose: a refused point must come back unchanged, not half converted.
    EXPECT_EQ(x, x0) << c.what;
    EXPECT_EQ(y, y0) << c.what;
  }
}

TEST_F(DoprojTest, MessagesOfFlagsTheChecksNeverGive) {
  EXPECT_EQ(processing::projectionMessage(700), "UNINITIALISED TRANSFORMATION");
  // A flag without a text of its own falls back to this one, with the number padded on the left.
  EXPECT_EQ(processing::projectionMessage(7), "PROJECTION ERROR        7");
  EXPECT_EQ(processing::projectionMessage(1902), "LATITUDE FAILED TO CONVERGE");
  EXPECT_EQ(processing::projectionMessage(10), "ILLEGAL PACKED DMS FIELD");
  EXPECT_EQ(processing::projectionMessage(1101), "POINT PROJECTS INTO A CIRCLE");
}

TEST_F(DoprojTest, SpheroidCodesOffTheTableAreTheSphere) {
  for (int32_t code : {0, 23, 99, -5}) {
    GETSPH(code);
    EXPECT_EQ(PRJCOM.AZ, 6370997.0) << code;
    EXPECT_EQ(PRJCOM.EZ, 0.0) << code;
  }
  GETSPH(5);
  EXPECT_EQ(PRJCOM.AZ, 6378160.0);
  // EZ is a double that holds a 32-bit constant widened; the same digits as a double literal would
  // not compare equal.
  EXPECT_EQ(PRJCOM.EZ, static_cast<double>(0.0818201825f));
  EXPECT_EQ(PRJCOM.ESZ, PRJCOM.EZ * PRJCOM.EZ);
  EXPECT_STREQ(processing::spheroid(8).name, "clrk66");
}

}  // namespace
