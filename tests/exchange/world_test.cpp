// The shipped world sample, imported at build time, against its source CSV
// read here on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "common/execom.h"
#include "files/attfile.h"
#include "files/geofile.h"
#include "files/wafile.h"
#include "support.h"

namespace {

const std::string kSource = TARVO_SOURCE_DIR "/tools/worldconv/source/";
const std::string kSys = TARVO_SYSDIR_BUILD "/";

// A quote switches the quoted state and is dropped, so a comma within quotes stays in its field:
// "a,b",c gives a,b and c. Starting from one empty field makes an empty line give one field and a
// trailing comma a last empty one.
std::vector<std::string> splitCsv(const std::string& line) {
  std::vector<std::string> out(1);
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    else if (c == ',' && !quoted) out.emplace_back();
    else if (c != '\r') out.back() += c;
  }
  return out;
}

struct Ring {
  std::string zone;
  int ring = 0;
  std::vector<double> x, y;
};

// The first three fields together identify a ring, so its rows are gathered wherever they stand,
// with the points kept in file order. The rings come back sorted by that key.
std::vector<Ring> sourceRings() {
  std::ifstream in(kSource + "world_rings.csv");
  std::string line;
  std::getline(in, line);
  std::map<std::tuple<std::string, int, int>, Ring> rings;
  while (std::getline(in, line)) {
    auto f = splitCsv(line);
    Ring& r = rings[{f[0], std::stoi(f[1]), std::stoi(f[2])}];
    r.zone = f[0];
    r.ring = std::stoi(f[2]);
    r.x.push_back(std::stod(f[4]));
    r.y.push_back(std::stod(f[5]));
  }
  std::vector<Ring> out;
  for (auto& [k, r] : rings) out.push_back(r);
  return out;
}

// Adds the strip between each edge and the y axis; fabs removes the sign given by the ring's
// direction. The ring must end with its first point, as no closing edge is added. For the square
// (0,0) (1,0) (1,1) (0,1) (0,0) the terms are 0, 1, 0 and 0, giving 1.
double shoelace(const Ring& r) {
  double a = 0;
  for (size_t i = 1; i < r.x.size(); ++i) a += (r.x[i - 1] + r.x[i]) * 0.5 * (r.y[i] - r.y[i - 1]);
  return std::fabs(a);
}

// Also cuts: a name longer than n loses its end, which gives the ten-character form compared with
// polygon and zone names.
std::string pad(const std::string& s, size_t n) {
  std::string r = s;
  r.resize(n, ' ');
  return r;
}

struct World : testing::Test, InScratch {
  Shown shown;
  void TearDown() override {
    WACLOS(EXECOM.LUNGEO);
    WACLOS(EXECOM.LUNDAT[0]);
  }
};

}  // namespace

TEST_F(World, GeographicFileMatchesTheSource) {
  const std::vector<Ring> rings = sourceRings();
  ASSERT_FALSE(rings.empty());
  std::set<std::string> zones;
  // A multiset, because rings of one zone may have the same number of points, and names cut to ten
  // characters may coincide.
  std::multiset<std::pair<std::string, int>> outers;
  // Minimum and maximum start the wrong way round so that the first point replaces both.
  double ext[4] = {1e300, -1e300, 1e300, -1e300};
  std::map<std::string, int> ringsOfZone;
  for (const Ring& r : rings) {
    zones.insert(r.zone);
    ++ringsOfZone[r.zone];
    if (r.ring == 1) outers.insert({pad(r.zone, 10), static_cast<int>(r.x.size())});
    for (size_t i = 0; i < r.x.size(); ++i) {
      ext[0] = std::min(ext[0], r.x[i]);
      ext[1] = std::max(ext[1], r.x[i]);
      ext[2] = std::min(ext[2], r.y[i]);
      ext[3] = std::max(ext[3], r.y[i]);
    }
  }

  const int32_t unit = EXECOM.LUNGEO;
  int32_t status = -1;
  GEORHD(unit, -1, kSys + "WORLD.GEO", status);
  ASSERT_EQ(status, 0);
  // A copy, so that the counts and addresses used below do not depend on what later reads do to
  // GEOCUR.
  const GEOHDR h = GEOCUR.HDR;
  EXPECT_EQ(h.VERSNO, 10);
  EXPECT_EQ(h.NZONE, static_cast<int32_t>(zones.size()));
  EXPECT_EQ(h.NZNAM, static_cast<int32_t>(zones.size()));
  EXPECT_EQ(h.NSNAM, static_cast<int32_t>(zones.size()));
  // Holes retrace the outer ring of the zone inside: one polygon per outer ring.
  EXPECT_EQ(h.NPOLY, static_cast<int32_t>(outers.size()));
  EXPECT_EQ(h.NFAST, static_cast<int32_t>(outers.size()));
  EXPECT_EQ(h.PROJ, 0);
  EXPECT_EQ(h.MAXLEV, 1);
  const float w[4] = {h.WXMIN, h.WXMAX, h.WYMIN, h.WYMAX};
  // The header holds floats and the source is read as doubles, hence a tolerance.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(w[i], ext[i], 1e-4) << i;

  int32_t wa = h.WAZNAM;
  std::vector<std::string> names;
  char e[16];
  for (int32_t i = 0; i < h.NZNAM; ++i) {
    // The loop relies on WAGETC moving wa on by the 16 bytes read.
    WAGETC(unit, e, 16, wa);
    names.emplace_back(e, 16);
  }
  std::vector<std::string> expected;
  for (const std::string& z : zones) expected.push_back(pad(z, 16));
  // Compared as lists, so the names in the file must also be in the sorted order of the set.
  EXPECT_EQ(names, expected);

  std::multiset<std::pair<std::string, int>> fast;
  wa = h.WAFAST;
  for (int32_t i = 0; i < h.NFAST; ++i) {
    GEORFP(unit, wa);
    fast.insert({std::string(GEOTXT.FSTNAM, 10), GEOCUR.NPTF});
    // A fast polygon is stored closed, its last point repeating the first.
    EXPECT_EQ(FSTXY.FX[0], FSTXY.FX[GEOCUR.NPTF - 1]);
  }
  EXPECT_EQ(fast, outers);

  // Zones of one ring: the polygon's area is the shoelace sum of the ring.
  std::map<std::string, double> area;
  for (const Ring& r : rings)
    if (ringsOfZone[r.zone] == 1) area[pad(r.zone, 10)] = shoelace(r);
  // Keeps the area check from passing on an empty or nearly empty selection.
  ASSERT_GT(area.size(), 100u);
  int checked = 0;
  wa = h.WAZONE;
  for (int32_t i = 0; i < h.NZONE; ++i) {
    GEORZN(unit, wa);
    auto it = area.find(std::string(GEOTXT.ZONNAM, 10));
    if (it == area.end()) continue;
    ASSERT_EQ(GEOCUR.NPOLZ, 1);
    int32_t pwa = GEOLST.POLLST[0];
    GEORPL(unit, pwa);
    // Relative plus absolute tolerance: an area of 50 may differ by 0.0051, and a tiny one still
    // has 0.0001.
    EXPECT_NEAR(GEOCUR.PAREA, it->second, 1e-4 * it->second + 1e-4) << it->first;
    ++checked;
  }
  // Zones that find no match are skipped above; this count shows that no selected zone was lost
  // that way.
  EXPECT_EQ(checked, static_cast<int>(area.size()));
}

TEST_F(World, AttributeFileMatchesTheSource) {
  std::ifstream in(kSource + "world_attrs.csv");
  std::string line;
  std::getline(in, line);
  // Keyed by the padded name, so going through the map gives the order in which the file must hold
  // its items; k and wa advance in step with it.
  std::map<std::string, std::vector<std::string>> rows;
  while (std::getline(in, line)) {
    auto f = splitCsv(line);
    rows[pad(f[0], 16)] = f;
  }
  const int32_t unit = EXECOM.LUNDAT[0];
  int32_t status = -1;
  ATTRHD(unit, kSys + "WORLD.ATT", status);
  ASSERT_EQ(status, 0);
  const ATTHDR h = ATTCOM.HDR;
  EXPECT_EQ(h.NITEMS, static_cast<int32_t>(rows.size()));
  EXPECT_EQ(h.NATTR, 4);
  std::vector<float> v(static_cast<size_t>(h.NITEMS));
  const int column[4] = {3, 4, 5, 6};  // area_km2, pop, lifeExp, gdpPercap
  for (int a = 1; a <= 4; ++a) {
    ATTRRC(unit, a, v.data());
    int32_t wa = h.ATWNAM;
    size_t k = 0;
    for (const auto& [name, f] : rows) {
      char e[16];
      WAGETC(unit, e, 16, wa);
      ASSERT_EQ(std::string(e, 16), name);
      const std::string& s = f[static_cast<size_t>(column[a - 1])];
      // An empty source field must come back as exactly the missing-value number, while other
      // values are allowed float rounding.
      if (s.empty()) EXPECT_EQ(v[k], EXECOM.RMISS) << name;
      else EXPECT_NEAR(v[k], std::stod(s), std::fabs(std::stod(s)) * 1e-6) << name << " " << a;
      ++k;
    }
  }
}
