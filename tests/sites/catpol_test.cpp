// CATPOL against shapely (tools/catgold): fixture zones and contours, the
// Paris catchment over the shipped world, random editor circles over
// county-sized zones and over the world far from Greenwich; the sites at
// zones themselves; the refusals; the catchment file replaced only whole,
// through the menus; the circles of the editor against the rings pyproj
// checked.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "../support/scratch.h"
#include "catfix.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "files/catfile.h"
#include "files/geofile.h"
#include "files/geompred.h"
#include "files/pathres.h"
#include "sites/catdef.h"
#include "sites/catpol.h"

void CATPOL(int32_t&);

namespace {

using namespace catfix;

struct Ring {
  std::vector<float> x, y;
};
struct Case {
  std::string name;
  std::vector<std::pair<std::string, Ring>> zones;  // fast polygons in file order
  std::vector<std::pair<float, Ring>> contours;
  std::map<std::string, double> weights;
};

Ring readRing(std::istringstream& in) {
  Ring r;
  double x, y;
  while (in >> x >> y) r.x.push_back(static_cast<float>(x)), r.y.push_back(static_cast<float>(y));
  return r;
}

// Each line of a golden file: its tag, and the rest to read from.
template <class F>
void goldenLines(const std::string& file, F each) {
  std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/tests/sites/goldens/" + file);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream l(line);
    std::string tag;
    l >> tag;
    each(tag, l);
  }
}

std::vector<Case> readCases(const std::string& file) {
  std::vector<Case> out;
  goldenLines(file, [&](const std::string& tag, std::istringstream& l) {
    std::string name;
    if (tag == "CASE") {
      out.push_back({});
      l >> out.back().name;
    } else if (tag == "ZONE") {
      l >> name;
      out.back().zones.push_back({name, readRing(l)});
    } else if (tag == "CONTOUR") {
      double w;
      l >> w;
      out.back().contours.push_back({static_cast<float>(w), readRing(l)});
    } else if (tag == "WEIGHT") {
      double w;
      l >> name >> w;
      out.back().weights[name] = w;
    } else if (tag == "CIRCLE") {
      double lat;
      l >> lat;
      out.push_back({});
      out.back().name = std::to_string(lat);
      out.back().contours.push_back({static_cast<float>(lat), readRing(l)});
    }
  });
  return out;
}

// A geographic file of fast polygons and their windows only.
void writeFastGeo(const std::string& file, const std::vector<std::pair<std::string, Ring>>& polys) {
  const int32_t unit = EXECOM.LUNDAT[7];
  WAOPEN(unit, file, 2);
  GEOCUR.HDR = GEOHDR{};
  std::memset(GEOTXT.FTITLE, ' ', 80);
  float w[4] = {1e30f, -1e30f, 1e30f, -1e30f};
  for (const auto& [n, r] : polys)
    for (size_t i = 0; i < r.x.size(); ++i) {
      w[0] = std::min(w[0], r.x[i]), w[1] = std::max(w[1], r.x[i]);
      w[2] = std::min(w[2], r.y[i]), w[3] = std::max(w[3], r.y[i]);
    }
  GEOHDR& h = GEOCUR.HDR;
  h.WXMIN = w[0], h.WXMAX = w[1], h.WYMIN = w[2], h.WYMAX = w[3];
  int32_t wa = 1;
  GEOWHD(unit, wa);
  h.WAFAST = wa;
  h.NFAST = static_cast<int32_t>(polys.size());
  std::vector<int32_t> at;
  for (const auto& [n, r] : polys) {
    at.push_back(wa);
    std::memcpy(GEOTXT.FSTNAM, pad(n, 10).data(), 10);
    GEOCUR.NPTF = static_cast<int32_t>(r.x.size());
    GEOCUR.NFCF = 0;
    GEOCUR.FVAL = 0;
    std::copy(r.x.begin(), r.x.end(), FSTXY.FX);
    std::copy(r.y.begin(), r.y.end(), FSTXY.FY);
    GEOWFP(unit, wa);
  }
  h.WAPWND = wa;
  for (size_t p = 0; p < polys.size(); ++p) {
    const Ring& r = polys[p].second;
    GEOCUR.PWWIND[0] = *std::min_element(r.x.begin(), r.x.end());
    GEOCUR.PWWIND[1] = *std::max_element(r.x.begin(), r.x.end());
    GEOCUR.PWWIND[2] = *std::min_element(r.y.begin(), r.y.end());
    GEOCUR.PWWIND[3] = *std::max_element(r.y.begin(), r.y.end());
    GEOCUR.FSTWA = at[p];
    GEOWPW(unit, wa);
  }
  wa = 1;
  GEOWHD(unit, wa);
  WACLOS(unit);
}

// A catchment file of one site per case, its contours as given.
void writeCat(const std::string& file, const std::vector<Case>& cases) {
  const int32_t unit = EXECOM.LUNDAT[7];
  WAOPEN(unit, file, 2);
  std::memset(&CATCOM, 0, sizeof CATCOM);
  std::memset(CATCOM.FTITLE, ' ', 80);
  CATCOM.NOSITES = static_cast<int32_t>(cases.size());
  CATCOM.RECSIZE = cat::kRecordWords;
  WCATHD(unit);
  for (size_t s = 0; s < cases.size(); ++s) {
    std::memcpy(CATCOM.SITNAM, pad(cases[s].name, 12).data(), 12);
    std::memset(CATCOM.SZNAME, ' ', 1000);
    CATVAL& v = CATCOM.V;
    v.NCONT = static_cast<int32_t>(cases[s].contours.size());
    v.NSZONE = 0;
    for (int32_t c = 0; c < v.NCONT; ++c) {
      const auto& [w, r] = cases[s].contours[static_cast<size_t>(c)];
      v.CWT[c] = w;
      v.NCPTS[c] = static_cast<int32_t>(r.x.size());
      std::copy(r.x.begin(), r.x.end(), v.CX[c]);
      std::copy(r.y.begin(), r.y.end(), v.CY[c]);
    }
    WCATRC(unit, static_cast<int32_t>(s + 1));
  }
  WCATHD(unit);
  WACLOS(unit);
}

struct CatPol : testing::Test, InScratch {
  Replies replies;
  std::vector<std::map<std::string, float>> result;

  void display(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    MAPCOM.NDISP = static_cast<int32_t>(names.size());
    for (size_t i = 0; i < names.size(); ++i) std::memcpy(MAPLST[i], pad(names[i], 16).data(), 16);
  }
  int32_t run(const std::string& geo, const std::string& cat) {
    slot(filnam::inputFull(5), geo);
    slot(filnam::inputFull(30), cat);
    int32_t op = 0;
    CATPOL(op);
    result.clear();
    const int32_t unit = EXECOM.LUNDAT[7];
    int32_t status = -1;
    RCATHD(unit, cat, status, -1);
    for (int32_t s = 1; s <= CATCOM.NOSITES; ++s) {
      RCATRC(unit, s);
      result.push_back({});
      for (int32_t j = 1; j <= CATCOM.V.NSZONE; ++j) result.back()[rtrim(cat::zoneName(j))] = CATCOM.V.SZWT[j - 1];
    }
    WACLOS(unit);
    return EXECOM.TSKOK;
  }
};

}  // namespace

TEST_F(CatPol, FixturesAgreeWithShapely) {
  for (const Case& c : readCases("catpol_cases.txt")) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> names;
    for (const auto& z : c.zones) names.push_back(z.first);
    display(names);
    writeFastGeo("F.GEO", c.zones);
    writeCat("F.CAT", {c});
    ASSERT_EQ(run("F.GEO", "F.CAT"), 1) << testing::PrintToString(replies.messages);
    ASSERT_EQ(result[0].size(), c.weights.size()) << testing::PrintToString(result[0]);
    for (const auto& [z, w] : c.weights) EXPECT_NEAR(result[0][z], w, 1e-4) << z;
  }
}

// Zones in display-list order; a polygon whose name is not listed adds nothing.
TEST_F(CatPol, ZonesInListOrderAndUnlistedPolygons) {
  Case c = readCases("catpol_cases.txt")[2];  // nested
  display({"SPAN", "MID"});
  writeFastGeo("F.GEO", c.zones);
  writeCat("F.CAT", {c});
  ASSERT_EQ(run("F.GEO", "F.CAT"), 1);
  const int32_t unit = EXECOM.LUNDAT[7];
  int32_t status = -1;
  RCATHD(unit, "F.CAT", status, -1);
  RCATRC(unit, 1);
  WACLOS(unit);
  ASSERT_EQ(CATCOM.V.NSZONE, 2);
  EXPECT_EQ(cat::zoneName(1), "MID       ");
  EXPECT_EQ(cat::zoneName(2), "SPAN      ");
}

namespace {

std::string worldGeo() { return std::string(TARVO_SYSDIR_BUILD) + "/WORLD.GEO"; }

// The world's zone names as the display list.
void displayWorld() {
  const int32_t unit = EXECOM.LUNDAT[7];
  int32_t status = -1;
  GEORHD(unit, -1, worldGeo(), status);
  ASSERT_EQ(status, 0);
  int32_t wa = GEOCUR.HDR.WAZNAM;
  MAPCOM.NDISP = GEOCUR.HDR.NZNAM;
  WAGETC(unit, MAPLST[0], 16 * MAPCOM.NDISP, wa);
  WACLOS(unit);
}

// The world's fast polygons, in file order.
std::vector<std::pair<std::string, Ring>> worldPolygons() {
  std::vector<std::pair<std::string, Ring>> out;
  const int32_t unit = EXECOM.LUNDAT[7];
  int32_t status = -1;
  GEORHD(unit, -1, worldGeo(), status);
  EXPECT_EQ(status, 0);
  int32_t wa = GEOCUR.HDR.WAFAST;
  for (int32_t f = 0; f < GEOCUR.HDR.NFAST; ++f) {
    GEORFP(unit, wa);
    out.push_back({rtrim(std::string(GEOTXT.FSTNAM, 10)),
                   {std::vector<float>(FSTXY.FX, FSTXY.FX + GEOCUR.NPTF), std::vector<float>(FSTXY.FY, FSTXY.FY + GEOCUR.NPTF)}});
  }
  WACLOS(unit);
  return out;
}

}  // namespace

TEST_F(CatPol, ParisOverTheWorld) {
  Case paris = readCases("catpol_world.txt")[0];
  const std::string geo = worldGeo();
  displayWorld();
  writeCat("P.CAT", {paris});
  ASSERT_EQ(run(geo, "P.CAT"), 1) << testing::PrintToString(replies.messages);
  EXPECT_EQ(result[0].size(), paris.weights.size()) << testing::PrintToString(result[0]);
  for (const auto& [z, w] : paris.weights) EXPECT_NEAR(result[0][z], w, 1e-4) << z;
}

TEST_F(CatPol, SitesThatMeetNoZoneFailAfterEveryRecordIsWritten) {
  Case c = readCases("catpol_cases.txt")[0];
  Case far = c;
  far.name = "FAR";
  for (auto& [w, r] : far.contours)
    for (float& x : r.x) x += 100.0f;
  display({"Z"});
  writeFastGeo("F.GEO", c.zones);
  writeCat("F.CAT", {c, far});
  EXPECT_EQ(run("F.GEO", "F.CAT"), 0);
  EXPECT_EQ(replies.messages.back(), "     1 SITES DO NOT OVERLAY BASE MAP");
  EXPECT_EQ(result[0].size(), 1u);
  EXPECT_TRUE(result[1].empty());
  // A file without sites reads and writes nothing.
  writeCat("E.CAT", {});
  EXPECT_EQ(run("F.GEO", "E.CAT"), 1);
}

namespace {

// Editor circles over a base map, against shapely's intersection of the
// very ring the editor stores with each zone's fast polygons.
struct Circle {
  float x, y, r;
  int32_t contour;
  size_t points;
  uint32_t digest;
  double area;
  std::map<std::string, double> inter;  // zone -> intersection area
};
struct CircleFile {
  std::vector<std::pair<std::string, Ring>> zones;
  std::map<std::string, double> zoneArea;
  std::vector<Circle> circles;
};

CircleFile readCircles(const std::string& file) {
  CircleFile out;
  goldenLines(file, [&](const std::string& tag, std::istringstream& l) {
    std::string name;
    if (tag == "ZONE") {
      l >> name;
      out.zones.push_back({name, readRing(l)});
    } else if (tag == "ZAREA") {
      l >> name;
      l >> out.zoneArea[name];
    } else if (tag == "CIRCLE") {
      Circle c;
      double x, y, r;
      l >> x >> y >> r >> c.contour >> c.points >> c.digest >> c.area;
      c.x = static_cast<float>(x), c.y = static_cast<float>(y), c.r = static_cast<float>(r);
      out.circles.push_back(c);
    } else if (tag == "INTER") {
      l >> name;
      l >> out.circles.back().inter[name];
    }
  });
  return out;
}

// FNV-1a over the ring's float32 words, x then y per point.
uint32_t digest(const Ring& r) {
  uint32_t h = 2166136261u;
  for (size_t i = 0; i < r.x.size(); ++i)
    for (float v : {r.x[i], r.y[i]}) {
      unsigned char b[4];
      std::memcpy(b, &v, 4);
      for (unsigned char c : b) h = (h ^ c) * 16777619u;
    }
  return h;
}

struct CircleCase {
  const char* name;
  const char* golden;
  bool world;  // over the shipped world, else over the golden's zones
};

void PrintTo(const CircleCase& c, std::ostream* os) { *os << c.name; }

class CatCircles : public CatPol, public testing::WithParamInterface<CircleCase> {};

}  // namespace

// Weights within 1E-4; each zone's area inside the circle (weight x zone
// area over the contour weight, where no cap applies) within 1E-3 of the
// circle's area. Even circles weigh 1.0, odd ones 0.5.
TEST_P(CatCircles, AreasAndWeightsAgreeWithShapely) {
  const CircleCase& t = GetParam();
  const CircleFile g = readCircles(t.golden);
  ASSERT_FALSE(g.circles.empty());
  std::string geo = "C.GEO";
  if (t.world) {
    geo = worldGeo();
    displayWorld();
  } else {
    std::vector<std::string> names;
    for (const auto& z : g.zones) names.push_back(z.first);
    display(names);
    writeFastGeo(geo, g.zones);
  }
  std::vector<Case> sites;
  for (size_t k = 0; k < g.circles.size(); ++k) {
    const Circle& c = g.circles[k];
    CATCOM.V.LOCN[0] = c.x;
    CATCOM.V.LOCN[1] = c.y;
    catdef::Editor e;
    e.contour = c.contour;
    ASSERT_TRUE(catdef::makeCircle(e, c.r));
    Ring r{e.ring.x, e.ring.y};
    ASSERT_EQ(r.x.size(), c.points) << k;
    ASSERT_EQ(digest(r), c.digest) << "circle " << k << " is not the ring shapely was given";
    sites.push_back({"S" + std::to_string(k), {}, {{k % 2 ? 0.5f : 1.0f, r}}, {}});
  }
  writeCat("C.CAT", sites);
  ASSERT_EQ(run(geo, "C.CAT"), 1) << testing::PrintToString(replies.messages);
  ASSERT_EQ(result.size(), g.circles.size());
  for (size_t k = 0; k < g.circles.size(); ++k) {
    const Circle& c = g.circles[k];
    const double w = k % 2 ? 0.5 : 1.0;
    std::map<std::string, float> got = result[k];
    for (const auto& [z, a] : c.inter) got.emplace(z, 0.0f);
    for (const auto& [z, wt] : got) {
      SCOPED_TRACE("circle " + std::to_string(k) + " zone " + z);
      const auto in = c.inter.find(z);
      const double a = in == c.inter.end() ? 0.0 : in->second;
      const double za = g.zoneArea.count(z) ? g.zoneArea.at(z) : 1.0;
      const double want = w * a / za;
      EXPECT_NEAR(wt, std::min(1.0, want), 1e-4);
      if (want < 1.0 && wt < 1.0f) {
        EXPECT_NEAR(wt * za / w, a, 1e-3 * c.area);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Golden, CatCircles,
                         testing::Values(CircleCase{"Counties", "catpol_counties.txt", false},
                                         CircleCase{"WorldFarFromGreenwich", "catpol_far.txt", true},
                                         CircleCase{"WorldLargeCircles", "catpol_large.txt", true}),
                         [](const auto& i) { return std::string(i.param.name); });

namespace {

// Zones of one fast polygon each that share collinear edges with points
// between them, some shared vertex for vertex, some with points on one
// side only, some only part way; rings of either direction. In units of
// 0.25 degree from 81 W 35 N.
std::vector<std::pair<std::string, Ring>> collinearZones() {
  const std::vector<std::pair<std::string, std::vector<float>>> units = {
      {"A", {0, 0, 2, 0, 4, 0, 4, 2, 4, 4, 2, 4, 0, 4, 0, 2, 0, 0}},
      {"B", {4, 0, 6, 0, 8, 0, 8, 4, 4, 4, 4, 3, 4, 1, 4, 0}},
      {"C", {0, 4, 0, 8, 4, 8, 4, 4, 2, 4, 0, 4}},
      {"D", {4, 4, 6, 4, 8, 4, 8, 8, 4, 8, 4, 6, 4, 4}},
      {"E", {8, 0, 8, 1, 8, 2, 10, 2, 10, 0, 8, 0}},
      {"F", {8, 2, 10, 2, 10, 8, 8, 8, 8, 4, 8, 2}},
  };
  std::vector<std::pair<std::string, Ring>> out;
  for (const auto& [n, u] : units) {
    Ring r;
    for (size_t i = 0; i < u.size(); i += 2) {
      r.x.push_back(-81.0f + 0.25f * u[i]);
      r.y.push_back(35.0f + 0.25f * u[i + 1]);
    }
    out.push_back({n, r});
  }
  return out;
}

// The world's zones of one fast polygon of at most 200 points (what a
// contour holds) in Europe and Africa, but for ZA, whose ring holds LS.
std::vector<std::pair<std::string, Ring>> smallWorldZones() {
  const auto all = worldPolygons();
  std::map<std::string, int> count;
  for (const auto& [n, r] : all) ++count[n];
  std::vector<std::pair<std::string, Ring>> out;
  for (const auto& [n, r] : all) {
    if (count[n] != 1 || r.x.size() > 200 || n == "OUTSIDE" || n == "INTERNAL" || n == "ZA") continue;
    const auto [x0, x1] = std::minmax_element(r.x.begin(), r.x.end());
    const auto [y0, y1] = std::minmax_element(r.y.begin(), r.y.end());
    if (*x0 >= -20.0f && *x1 <= 55.0f && *y0 >= -36.0f && *y1 <= 72.0f) out.push_back({n, r});
  }
  return out;
}

struct OwnCase {
  const char* name;
  std::vector<std::pair<std::string, Ring>> (*zones)();
  float weight;
};

void PrintTo(const OwnCase& c, std::ostream* os) { *os << c.name; }

class OwnZones : public CatPol, public testing::WithParamInterface<OwnCase> {};

}  // namespace

// A site whose contour is a zone's own fast polygon, as "Sites at the zones
// of the map's file" makes it: the zone gets the contour's weight, every
// other zone nothing.
TEST_P(OwnZones, EachZoneGetsTheContourWeightAndNoOtherZoneAny) {
  const OwnCase& t = GetParam();
  const auto zones = t.zones();
  ASSERT_GE(zones.size(), 6u);
  std::vector<std::string> names;
  std::vector<Case> sites;
  for (const auto& [n, r] : zones) {
    names.push_back(n);
    sites.push_back({n, {}, {{t.weight, r}}, {}});
  }
  display(names);
  writeFastGeo("Z.GEO", zones);
  writeCat("Z.CAT", sites);
  ASSERT_EQ(run("Z.GEO", "Z.CAT"), 1) << testing::PrintToString(replies.messages);
  for (size_t s = 0; s < zones.size(); ++s) {
    SCOPED_TRACE(zones[s].first);
    ASSERT_TRUE(result[s].count(zones[s].first)) << testing::PrintToString(result[s]);
    for (const auto& [z, w] : result[s]) {
      if (z == zones[s].first) EXPECT_NEAR(w, t.weight, 1e-6);
      else EXPECT_LE(w, 1e-6) << z;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sites, OwnZones,
                         testing::Values(OwnCase{"CollinearWeight1", collinearZones, 1.0f},
                                         OwnCase{"CollinearWeightHalf", collinearZones, 0.5f},
                                         OwnCase{"WorldSampleWeight1", smallWorldZones, 1.0f},
                                         OwnCase{"WorldSampleWeightHalf", smallWorldZones, 0.5f}),
                         [](const auto& i) { return std::string(i.param.name); });

namespace {

namespace fs = std::filesystem;

std::string bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A site of circles the editor makes round (X, Y), of the radii given, the
// first weighing 1.0 and each further one half the one before.
Case circleSite(const std::string& name, float x, float y, std::vector<float> radii) {
  Case c{name, {}, {}, {}};
  float w = 1.0f;
  for (size_t k = 0; k < radii.size(); ++k, w /= 2) {
    CATCOM.V.LOCN[0] = x;
    CATCOM.V.LOCN[1] = y;
    catdef::Editor e;
    e.contour = static_cast<int32_t>(k + 1);
    EXPECT_TRUE(catdef::makeCircle(e, radii[k]));
    c.contours.push_back({w, {e.ring.x, e.ring.y}});
  }
  return c;
}

// The hidden files a whole-file build leaves beside its name.
std::vector<std::string> hidden() {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(fs::current_path()))
    if (e.path().filename().string()[0] == '.') out.push_back(e.path().filename().string());
  return out;
}

const std::string kIntersect =
    "menu \"Map\" \"New map\"\npick \"Zones, one attribute\"\n"
    "menu \"Map\" \"Geographic file\"\nreply \"*WORLD\"\nmenu \"Map\" \"Items\"\npick \"All zones\"\n"
    "menu \"Sites\" \"Catchments\"\npick \"Intersect with zones\"\nreply \"SITES\"\n";

// tarvo-batch on SCRIPT in the current directory, left running.
pid_t startBatch(const std::string& script) {
  testsupport::ownMenuFile(fs::current_path());
  std::ofstream("s.txt") << script;
  const std::string binary = std::string(TARVO_BINARY_DIR) + "/tarvo-batch";
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("TARVO_SYSDIR", TARVO_SYSDIR_BUILD, 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execl(binary.c_str(), "tarvo-batch", "--transcript", "t.txt", "s.txt", static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

}  // namespace

// Killed while it rewrites the sites' records, the overlay leaves the
// catchment file as it was, byte for byte.
TEST_F(CatPol, KilledDuringTheOverlayLeavesTheOldFile) {
  std::vector<Case> sites;
  for (int k = 0; k < 600; ++k)
    sites.push_back(circleSite("S" + std::to_string(k), -10.0f + 0.1f * static_cast<float>(k % 40),
                               40.0f + 0.5f * static_cast<float>(k / 40), {800.0f, 1600.0f, 2400.0f, 3200.0f, 4000.0f}));
  writeCat("SITES.CAT", sites);
  const std::string before = bytes("SITES.CAT");
  const auto written = fs::last_write_time("SITES.CAT");
  const pid_t pid = startBatch(kIntersect);
  ASSERT_GT(pid, 0);
  // Once the overlay has begun on the file (its copy, or the file itself),
  // a little more, then the kill.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  int status = 0;
  bool ended = false;
  while (hidden().empty() && fs::last_write_time("SITES.CAT") == written && !ended &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ended = waitpid(pid, &status, WNOHANG) == pid;
  }
  if (!ended) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  ASSERT_TRUE(WIFSIGNALED(status)) << "the overlay ended before it was killed";
  EXPECT_TRUE(bytes("SITES.CAT") == before) << testing::PrintToString(hidden());
}

// Sites that meet no zone fail the command, and the file keeps the zones
// of those that do.
TEST_F(CatPol, SitesWithoutZonesKeepTheNewFile) {
  writeCat("SITES.CAT", {circleSite("PARIS", 2.35f, 48.86f, {250.0f}), circleSite("SEA", -140.0f, -40.0f, {100.0f})});
  std::string transcript;
  ASSERT_EQ(testsupport::runBatch(fs::current_path(), kIntersect, transcript), 0) << transcript;
  EXPECT_NE(transcript.find("     1 SITES DO NOT OVERLAY BASE MAP"), std::string::npos) << transcript;
  const int32_t unit = EXECOM.LUNDAT[7];
  int32_t status = -1;
  RCATHD(unit, "SITES.CAT", status, -1);
  ASSERT_EQ(status, 0);
  RCATRC(unit, 1);
  std::vector<std::string> zones;
  for (int32_t j = 1; j <= CATCOM.V.NSZONE; ++j) zones.push_back(rtrim(cat::zoneName(j)));
  EXPECT_NE(std::find(zones.begin(), zones.end(), "FR"), zones.end()) << testing::PrintToString(zones);
  RCATRC(unit, 2);
  EXPECT_EQ(CATCOM.V.NSZONE, 0);
  WACLOS(unit);
  EXPECT_TRUE(hidden().empty()) << testing::PrintToString(hidden());
}

// A system catchment file is refused before either file is read.
TEST_F(CatPol, SystemCatchmentFileIsRefused) {
  const fs::path sys = fs::current_path() / "sys";
  fs::create_directory(sys);
  writeCat((sys / "S.CAT").string(), {circleSite("PARIS", 2.35f, 48.86f, {250.0f})});
  const std::string before = bytes(sys / "S.CAT");
  files::setSystemDirectory(sys.string());
  display({"FR"});
  EXPECT_EQ(run("NOSUCH.GEO", "*S.CAT"), 0);
  files::setSystemDirectory("");
  EXPECT_EQ(replies.messages, std::vector<std::string>{"SYSTEM FILES CANNOT BE CHANGED"});
  EXPECT_EQ(bytes(sys / "S.CAT"), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(sys), {}), 1);
}

TEST_F(CatPol, JoiningRings) {
  catpol::Store s;
  int32_t n = 0;
  // A square cut into two pieces, the second walked backwards: one ring.
  catpol::CATSEG(s, n, 0.0f, 0, 0, 1, 1);
  catpol::CATSEG(s, n, 0.0f, 0, 0, 1, 1);
  float area = 0;
  int32_t status = -1;
  const float ax[3] = {0, 1, 1}, ay[3] = {0, 0, 1}, bx[3] = {0, 0, 1}, by[3] = {0, 1, 1};
  s.pieces[0].area = PARSGN(3, ax, ay);
  s.pieces[1].area = PARSGN(3, bx, by);
  catpol::CATGON(s, n, area, status, 0.0, 0.0);
  EXPECT_EQ(status, 0);
  ASSERT_EQ(s.rings.size(), 1u);
  EXPECT_FLOAT_EQ(std::fabs(area), 1.0f);
  // A piece whose ends meet nothing is left out.
  catpol::CATSEG(s, n, 5.0f, 3, 3, 4, 4);
  catpol::CATGON(s, n, area, status, 0.0, 0.0);
  EXPECT_EQ(s.extra, 1);
  EXPECT_FLOAT_EQ(std::fabs(area), 1.0f);
  // Ends joined 0.001 apart, far from x = 0: the joining edges close the
  // ring, a square of 100 and a sliver of 0.005.
  catpol::Store t;
  n = 0;
  const float cx[3] = {80, 90, 90}, cy[3] = {0, 0, 10}, dx[3] = {80, 80, 90}, dy[3] = {0.001f, 10, 10.001f};
  catpol::CATSEG(t, n, PARSGN(3, cx, cy), 80, 0, 90, 10);
  catpol::CATSEG(t, n, PARSGN(3, dx, dy), 80, 0.001f, 90, 10.001f);
  catpol::CATGON(t, n, area, status, 0.001, 0.001);
  ASSERT_EQ(t.rings.size(), 1u);
  EXPECT_NEAR(std::fabs(area), 100.005, 1e-3);
}

// The editor's circles are the rings pyproj found 50 km from their sites.
TEST(CatCircle, RingsFiftyKilometresOut) {
  for (const Case& c : readCases("circles.txt")) {
    const float lat = c.contours[0].first;
    const Ring& want = c.contours[0].second;
    CATCOM.V.LOCN[0] = 10.0f;
    CATCOM.V.LOCN[1] = lat;
    catdef::Editor e;
    e.contour = 1;
    ASSERT_TRUE(catdef::makeCircle(e, 50.0f));
    ASSERT_EQ(e.ring.x.size(), want.x.size()) << lat;
    for (size_t i = 0; i < want.x.size(); ++i) {
      EXPECT_NEAR(e.ring.x[i], want.x[i], 2e-5) << lat << " " << i;
      EXPECT_NEAR(e.ring.y[i], want.y[i], 2e-5) << lat << " " << i;
    }
  }
}
