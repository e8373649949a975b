// New geographic files from an imported grid of wiggly shared segments (and
// the small sample file): generalisation, selections, amalgamation into
// areas, segment joining, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "../files/geo_fixture.h"
#include "common/itemlists.h"
#include "files/cmbfile.h"
#include "files/geompred.h"
#include "processing/genlin.h"
#include "newgeo_prjgeo_support.h"

void NEWGEO(int32_t& op);
void ENTGEO(int32_t& op);

namespace {

using ngtest::Geo;

std::string pad10(const std::string& s) {
  std::string r = s;
  r.resize(10, ' ');
  return r;
}

struct NewgeoTest : ::testing::Test {
  ngtest::Scratch scratch;
  ngtest::Dialogs ui;
  Geo grid;

  void SetUp() override {
    // The file-name slots hold 50 characters: the text is read from here.
    std::filesystem::copy_file(std::string(TARVO_SOURCE_DIR) + "/tests/processing/goldens/newgeo_grid.dat", "GRID.DAT");
    ngtest::input(8, "GRID.DAT");
    ngtest::output(5, "GRID.GEO");
    int32_t op = 1;
    EXECOM.TSKOK = 1;
    ENTGEO(op);
    ASSERT_EQ(EXECOM.TSKOK, 1) << (ui.messages.empty() ? "" : ui.messages.back());
    grid = ngtest::readGeo("GRID.GEO");
    ui.messages.clear();
  }
  // The temporary item list, as the item selections leave it: sorted.
  static void temp(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    for (size_t i = 0; i < names.size(); ++i) {
      std::memset(TMPLST[i], ' ', 16);
      std::memcpy(TMPLST[i], names[i].data(), std::min<size_t>(10, names[i].size()));
    }
    MAPCOM.NTEMP = static_cast<int32_t>(names.size());
  }
  static std::vector<std::string> zones() {
    std::vector<std::string> z;
    for (int i = 1; i <= 12; ++i) z.push_back((i < 10 ? "C0" : "C") + std::to_string(i));
    z.push_back("ISLE");
    return z;
  }
  int32_t run(int32_t option, const std::string& in, const std::string& out, std::initializer_list<const char*> replies) {
    ngtest::input(5, in);
    ngtest::output(5, out);
    ui.say(replies);
    EXECOM.TSKOK = 1;
    NEWGEO(option);
    return EXECOM.TSKOK;
  }
  std::string lastMessages() const {
    std::string m;
    for (const auto& s : ui.messages) m += s + " | ";
    return m;
  }
};

std::map<std::string, double> shapelyAreas() {
  std::ifstream f(std::string(TARVO_SOURCE_DIR) + "/tests/processing/goldens/newgeo_grid_areas.txt");
  std::map<std::string, double> a;
  std::string line;
  while (std::getline(f, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream s(line);
    std::string z;
    double area;
    s >> z >> area;
    a[pad10(z)] = area;
  }
  return a;
}

double ringArea(const ngtest::Fast& f) {
  double s = 0.0;
  for (size_t i = 1; i < f.x.size(); ++i) s += (double(f.x[i - 1]) + f.x[i]) * 0.5 * (double(f.y[i]) - f.y[i - 1]);
  return std::fabs(s);
}

// Every reference names a record of the file; polygons and segments agree.
void expectResolved(const Geo& g) {
  std::map<int32_t, const ngtest::Segment*> segs;
  for (const auto& s : g.segs) segs[s.wa] = &s;
  std::set<int32_t> polys;
  for (const auto& p : g.polys) polys.insert(p.wa);
  for (const auto& zp : g.zonePolys)
    for (int32_t p : zp) EXPECT_TRUE(polys.count(p)) << "zone polygon " << p;
  for (const auto& p : g.polys)
    for (int32_t r : p.refs) {
      ASSERT_TRUE(segs.count(std::abs(r))) << "polygon segment " << r;
      const auto& s = *segs[std::abs(r)];
      EXPECT_TRUE(s.lpol == p.wa || s.rpol == p.wa) << "segment " << s.wa << " of polygon " << p.wa;
      EXPECT_EQ(s.mark, 0);
    }
  for (const auto& ns : g.netSegs)
    for (int32_t r : ns) EXPECT_TRUE(segs.count(std::abs(r))) << "network segment " << r;
  for (int32_t f : g.pwFast) {
    bool found = false;
    for (const auto& fp : g.fasts) found = found || fp.wa == f;
    EXPECT_TRUE(found) << "window of fast polygon " << f;
  }
}

TEST_F(NewgeoTest, GeneraliseOpenSegmentsAtTheAskedResolution) {
  const std::string before = ngtest::slurp("GRID.GEO");
  ASSERT_EQ(run(2, "GRID.GEO", "GEN.GEO", {"49", "4097", "50", "T"}), 1) << lastMessages();
  EXPECT_EQ(ui.asked[0], "NUMBER OF PIXELS ACROSS WINDOW [50-4096]:");
  EXPECT_EQ(ui.asked.size(), 4u);
  EXPECT_EQ(ngtest::slurp("GRID.GEO"), before);
  const Geo g = ngtest::readGeo("GEN.GEO");
  ASSERT_EQ(g.segs.size(), grid.segs.size());
  EXPECT_EQ(g.h.NZONE, grid.h.NZONE);
  EXPECT_EQ(g.h.NPOLY, grid.h.NPOLY);
  EXPECT_EQ(g.h.NFAST, grid.h.NFAST);
  EXPECT_EQ(g.znames, grid.znames);
  EXPECT_EQ(g.snames, grid.snames);
  const float tol = (grid.h.WXMAX - grid.h.WXMIN) / 50.0f;
  size_t fewer = 0;
  for (size_t i = 0; i < g.segs.size(); ++i) {
    const auto &in = grid.segs[i], &out = g.segs[i];
    std::vector<float> x = in.x, y = in.y;
    int32_t n = static_cast<int32_t>(x.size());
    const bool closed = x.front() == x.back() && y.front() == y.back();
    if (!closed) GENLIN(in.x.data(), in.y.data(), n, x.data(), y.data(), n, tol);
    x.resize(static_cast<size_t>(n));
    y.resize(static_cast<size_t>(n));
    EXPECT_EQ(out.x, x) << "segment " << i + 1;
    EXPECT_EQ(out.y, y);
    if (closed) EXPECT_EQ(out.x, in.x) << "closed segment left alone";
    fewer += out.x.size() < in.x.size();
    EXPECT_EQ(out.left, in.left);
    EXPECT_EQ(out.id, in.id);
  }
  EXPECT_GT(fewer, g.segs.size() / 2);
  for (size_t i = 0; i < g.polys.size(); ++i) {
    ASSERT_EQ(g.polys[i].refs.size(), grid.polys[i].refs.size());
    for (size_t k = 0; k < g.polys[i].refs.size(); ++k)
      EXPECT_EQ(g.polys[i].refs[k] > 0, grid.polys[i].refs[k] > 0) << "signs kept";
  }
  expectResolved(g);
}

TEST_F(NewgeoTest, JoiningKeepsTheFastPolygonsWithFewerSegments) {
  const std::string copy = "MINE.GEO";
  std::filesystem::copy_file("GRID.GEO", copy);
  ASSERT_EQ(run(31, copy, "JOIN.GEO", {"T"}), 1) << lastMessages();
  const Geo g = ngtest::readGeo("JOIN.GEO");
  EXPECT_LT(g.segs.size(), grid.segs.size());
  // Each side's two halves became one, and the outer sides that meet at the
  // corners where a walk does not start: 31 sides less 3, and the island.
  EXPECT_EQ(g.segs.size(), 29u);
  ASSERT_EQ(g.fasts.size(), grid.fasts.size());
  for (size_t i = 0; i < g.fasts.size(); ++i) {
    EXPECT_EQ(g.fasts[i].x, grid.fasts[i].x) << "fast polygon " << i + 1;
    EXPECT_EQ(g.fasts[i].y, grid.fasts[i].y);
    EXPECT_EQ(g.fasts[i].name, grid.fasts[i].name);
  }
  // A joined segment carries its first segment's fields: that segment's
  // mark names it, and the chain starts where that segment's run does.
  const Geo marked = ngtest::readGeo(copy);
  for (const auto& s : g.segs) {
    const ngtest::Segment* first = nullptr;
    for (const auto& m : marked.segs)
      if (m.id == s.id) first = &m;
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(std::abs(first->mark), s.wa);
    EXPECT_EQ(s.x.front(), first->mark > 0 ? first->x.front() : first->x.back());
    EXPECT_EQ(s.y.front(), first->mark > 0 ? first->y.front() : first->y.back());
  }
  expectResolved(g);
  // The input carries the marks; the shipped world is not marked.
  for (const auto& s : marked.segs) EXPECT_NE(s.mark, 0);
  ui.messages.clear();
  EXPECT_EQ(run(31, "*WORLD.GEO", "W2.GEO", {}), 0);
  EXPECT_EQ(ui.messages.front(), "SYSTEM FILES CANNOT BE CHANGED");
  EXPECT_FALSE(std::filesystem::exists("W2.GEO"));
}

TEST_F(NewgeoTest, SelectedZonesKeepTheirBoundariesAndAreas) {
  temp({"C01", "C02", "C06"});
  std::memcpy(MAPLST[0], "KEEPME          ", 16);
  MAPCOM.NDISP = 1;
  ASSERT_EQ(run(11, "GRID.GEO", "SEL.GEO", {"T"}), 1) << lastMessages();
  const Geo g = ngtest::readGeo("SEL.GEO");
  EXPECT_EQ(g.zones, (std::vector<std::string>{pad10("C01"), pad10("C02"), pad10("C06")}));
  // The island in C06 stays as a hole of it, an "OUTSIDE" polygon.
  ASSERT_EQ(g.h.NPOLY, 4);
  EXPECT_EQ(g.polys[3].zone, pad10("OUTSIDE"));
  EXPECT_EQ(g.polys[3].inside, pad10("C06"));
  // Sides of C01, C02, C06: 10 sides shared or outer, two halves each, and
  // the island's boundary that borders C06.
  EXPECT_EQ(g.segs.size(), 21u);
  for (const auto& s : g.segs) {
    for (const std::string* side : {&s.left, &s.right})
      EXPECT_TRUE(*side == pad10("C01") || *side == pad10("C02") || *side == pad10("C06") || *side == pad10("OUTSIDE"))
          << *side;
  }
  // Its centroid point is named "OUTSIDE" and left out of the site names.
  EXPECT_EQ(g.pointNames, (std::vector<std::string>{pad10("C01"), pad10("C02"), pad10("C06"), pad10("OUTSIDE")}));
  EXPECT_EQ(g.snames, (std::vector<std::string>{pad10("C01"), pad10("C02"), pad10("C06")}));
  EXPECT_EQ(g.znames, g.zones);
  const auto areas = shapelyAreas();
  ASSERT_EQ(g.fasts.size(), 4u);
  for (const auto& f : g.fasts) {
    const double a = areas.at(f.name == pad10("OUTSIDE") ? pad10("ISLE") : f.name);
    EXPECT_NEAR(ringArea(f), a, 1e-5 * a) << f.name;
  }
  expectResolved(g);
  // The display's lists are left as they were.
  EXPECT_EQ(MAPCOM.NTEMP, 3);
  EXPECT_EQ(std::string(TMPLST[2], 16), "C06             ");
  EXPECT_EQ(MAPCOM.NDISP, 1);
  EXPECT_EQ(std::string(MAPLST[0], 16), "KEEPME          ");
}

TEST_F(NewgeoTest, SelectedSitesAndNone) {
  temp({"C03", "C12"});
  ASSERT_EQ(run(13, "GRID.GEO", "SITES.GEO", {"T"}), 1) << lastMessages();
  Geo g = ngtest::readGeo("SITES.GEO");
  EXPECT_EQ(g.pointNames, (std::vector<std::string>{pad10("C03"), pad10("C12")}));
  EXPECT_EQ(g.h.NZONE + g.h.NPOLY + g.h.NSEG + g.h.NFAST + g.h.NZNAM, 0);
  EXPECT_EQ(g.snames.size(), 2u);
  temp({"NOWHERE"});
  ui.messages.clear();
  ASSERT_EQ(run(13, "GRID.GEO", "NONE.GEO", {"T"}), 1);
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"WARNING NO POINTS GENERATED"}));
  g = ngtest::readGeo("NONE.GEO");
  EXPECT_EQ(g.h.NPNT + g.h.NSNAM, 0);
  // The window of nothing kept is the input's, not one inside out.
  EXPECT_EQ(g.h.WXMIN, grid.h.WXMIN);
}

TEST_F(NewgeoTest, SelectedLinesWithTheirNetworks) {
  geofix::writeSample(150, "SAMPLE.GEO");
  WACLOS(150);
  temp({"ROAD1"});
  ASSERT_EQ(run(12, "SAMPLE.GEO", "LINES.GEO", {"T"}), 1) << lastMessages();
  const Geo g = ngtest::readGeo("LINES.GEO");
  EXPECT_EQ(g.nets, (std::vector<std::string>{pad10("ROAD1")}));
  ASSERT_EQ(g.segs.size(), 1u);
  EXPECT_EQ(g.segs[0].line, pad10("ROAD1"));
  EXPECT_EQ(g.netSegs[0], (std::vector<int32_t>{g.segs[0].wa}));
  EXPECT_EQ(g.lnames, (std::vector<std::string>{pad10("ROAD1")}));
  EXPECT_EQ(g.h.NZONE + g.h.NPOLY + g.h.NFAST + g.h.NZNAM + g.h.NPNT, 0);
  expectResolved(g);
}

void writeAreas(const std::string& path, const std::vector<std::pair<std::string, std::vector<std::string>>>& areas,
                float weight = 1.0f) {
  std::memset(CMBCOM.CMBTTL, ' ', 80);
  CMBCOM.HDR.NAREAS = static_cast<int32_t>(areas.size());
  WAOPEN(151, path, 2);
  int32_t wa = 1;
  CMBWHD(151, wa);
  for (const auto& [name, zs] : areas) {
    std::memset(CMBCOM.ARNAME, ' ', 10);
    std::memcpy(CMBCOM.ARNAME, name.data(), name.size());
    CMBCOM.NZONES = static_cast<int32_t>(zs.size());
    CMBCOM.ARZTYP = 1;
    for (size_t k = 0; k < zs.size(); ++k) {
      CMBCOM.WEIGHT[k] = weight;
      std::memset(CMBCOM.ZONES[k], ' ', 16);
      std::memcpy(CMBCOM.ZONES[k], zs[k].data(), zs[k].size());
    }
    CMBWAR(151, wa);
  }
  WACLOS(151);
}

TEST_F(NewgeoTest, ZonesAmalgamateIntoTheAreasThatHoldThem) {
  // North: the top row; south: the bottom row, C01 named twice; the middle
  // row and the island in no area.
  writeAreas("AREAS.CMB", {{"SOUTH", {"C01", "C02", "C03", "C04", "C01"}}, {"NORTH", {"C09", "C10", "C11", "C12"}}});
  ngtest::input(24, "AREAS.CMB");
  temp(zones());
  std::memcpy(MAPLST[0], "KEEPME          ", 16);
  ASSERT_EQ(run(21, "GRID.GEO", "AMAL.GEO", {"T"}), 1) << lastMessages();
  const Geo g = ngtest::readGeo("AMAL.GEO");
  EXPECT_EQ(g.h.AMALG, 1);
  EXPECT_EQ(g.h.NZONE, 8);
  for (const auto& z : g.zones) EXPECT_TRUE(z == pad10("SOUTH") || z == pad10("NORTH")) << z;
  EXPECT_EQ(g.znames, (std::vector<std::string>{pad10("NORTH"), pad10("SOUTH")}));
  EXPECT_EQ(g.h.NPOLY, 8);
  int inside = 0;
  for (const auto& s : g.segs) {
    EXPECT_FALSE(s.left == pad10("OUTSIDE") && s.right == pad10("OUTSIDE"));
    if (s.left == s.right) {
      ++inside;
      EXPECT_NE(s.lpol, 0);
      EXPECT_NE(s.rpol, 0);
      EXPECT_NE(s.lpol, s.rpol);
    }
  }
  // Three sides between cells of a row, two halves each, in both areas.
  EXPECT_EQ(inside, 12);
  // The middle row's sides between its own cells are gone, those to the
  // areas kept: 4 + 4 outer sides of the rows, 3 + 3 inside, 8 to the middle.
  EXPECT_EQ(g.segs.size(), 2u * (4 + 4 + 3 + 3 + 2 * 4 + 4));
  // Each area's centroid weighs its zones' labels by their areas, twice for C01.
  ASSERT_EQ(g.pointNames, (std::vector<std::string>{pad10("SOUTH"), pad10("NORTH")}));
  auto centroid = [&](std::vector<std::string> names) {
    double a = 0, sx = 0, sy = 0;
    for (const auto& n : names)
      for (const auto& p : grid.polys)
        if (p.zone == pad10(n)) a += p.area, sx += p.area * p.cx, sy += p.area * p.cy;
    return std::pair<double, double>(sx / a, sy / a);
  };
  const auto s = centroid({"C01", "C02", "C03", "C04", "C01"}), n = centroid({"C09", "C10", "C11", "C12"});
  EXPECT_NEAR(g.px[0], s.first, 1e-4);
  EXPECT_NEAR(g.py[0], s.second, 1e-4);
  EXPECT_NEAR(g.px[1], n.first, 1e-4);
  EXPECT_NEAR(g.py[1], n.second, 1e-4);
  expectResolved(g);
  EXPECT_EQ(std::string(MAPLST[0], 16), "KEEPME          ");
  EXPECT_EQ(MAPCOM.NTEMP, 13);

  // An amalgamated file takes no joining.
  ui.messages.clear();
  EXPECT_EQ(run(31, "AMAL.GEO", "J.GEO", {}), 0);
  EXPECT_EQ(ui.messages.front(), "AMALGAMATED ZONES");
}

TEST_F(NewgeoTest, AmalgamationRefusals) {
  struct Case {
    const char* what;
    std::vector<std::string> temp;
    std::vector<std::pair<std::string, std::vector<std::string>>> areas;
    float weight;
    const char* message;
  } cases[] = {
      {"zone of the map not listed", {"C01", "C02"}, {{"A", {"C01"}}}, 1.0f, " ZONE NOT IN MAP C03"},
      {"zone of an area not in the map", zones(), {{"A", {"C01", "XX"}}}, 1.0f, "ZONE NAME NOT IN GEOGRAPHIC FILE XX"},
      {"half weights", zones(), {{"A", {"C01"}}}, 0.5f, "COMBINE FILE MUST HAVE ZONE WEIGHTS OF 1.0"},
  };
  for (const Case& c : cases) {
    writeAreas("BAD.CMB", c.areas, c.weight);
    ngtest::input(24, "BAD.CMB");
    temp(c.temp);
    ui.messages.clear();
    EXPECT_EQ(run(21, "GRID.GEO", "OUT.GEO", {}), 0) << c.what;
    ASSERT_EQ(ui.messages.size(), 2u) << c.what << ": " << lastMessages();
    EXPECT_EQ(ui.messages[0], c.message) << c.what;
    EXPECT_EQ(ui.messages[1], "FAULTY GRAPHIC FILE NOT USABLE");
    const Geo g = ngtest::readGeo("OUT.GEO");
    EXPECT_EQ(g.h.NZONE + g.h.NPOLY + g.h.NSEG + g.h.NPNT + g.h.NFAST, 0) << c.what;
  }
}

TEST_F(NewgeoTest, RefusalsLeaveAnEmptyValidFile) {
  ui.messages.clear();
  EXPECT_EQ(run(7, "GRID.GEO", "OUT.GEO", {}), 0);
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"PARAM NEWGEO", "FAULTY GRAPHIC FILE NOT USABLE"}));
  Geo g = ngtest::readGeo("OUT.GEO");
  EXPECT_EQ(g.h.NZONE + g.h.NSEG + g.h.NPOLY, 0);
  // The output naming the input: refused before anything is made.
  const std::string before = ngtest::slurp("GRID.GEO");
  ui.messages.clear();
  EXPECT_EQ(run(2, "GRID.GEO", "./GRID.GEO", {}), 0);
  EXPECT_EQ(ui.messages.front(), "OUTPUT FILE MUST NOT BE THE INPUT FILE");
  EXPECT_EQ(ngtest::slurp("GRID.GEO"), before);
  // Under the menus the pixel count is the temporary list's count.
  state(61) = 1;
  temp({"A", "B"});
  ui.messages.clear();
  EXPECT_EQ(run(2, "GRID.GEO", "OUT.GEO", {}), 0);
  EXPECT_EQ(ui.messages.front(), "NUMBER OF PIXELS MUST BE 50 TO 4096");
  MAPCOM.NTEMP = 100;
  EXPECT_EQ(run(2, "GRID.GEO", "OUT.GEO", {"T"}), 1);
  state(61) = 0;
}

// Rewrites one segment's first point in place.
void nudge(const std::string& path, int32_t wa, float dx) {
  WAOPEN(152, path, 1);
  int32_t at = wa;
  GEORSG(152, at);
  XBUF[0] += dx;
  at = wa;
  GEOWSG(152, at);
  WACLOS(152);
}

TEST_F(NewgeoTest, FastPolygonsJoinWithinTheImportsTolerance) {
  // The second half of C01's south side starts a 32-bit step off the first's end.
  std::filesystem::copy_file("GRID.GEO", "NEAR.GEO");
  nudge("NEAR.GEO", grid.segs[1].wa, 2e-5f);
  ASSERT_EQ(run(2, "NEAR.GEO", "N2.GEO", {"512", "T"}), 1) << lastMessages();
  const Geo g = ngtest::readGeo("N2.GEO");
  EXPECT_EQ(g.fasts.size(), grid.fasts.size());
  // Too far to be the same point.
  std::filesystem::copy_file("GRID.GEO", "FAR.GEO");
  nudge("FAR.GEO", grid.segs[1].wa, 0.01f);
  ui.messages.clear();
  EXPECT_EQ(run(2, "FAR.GEO", "F2.GEO", {"512"}), 0);
  EXPECT_EQ(ui.messages.front(), " SEGMENTS DONT JOIN - POLYGON NO       1");
}

TEST_F(NewgeoTest, PolygonFilesTakeOnlySelections) {
  // A polygon file: the grid's fast polygons alone.
  Geo src = grid;
  WAOPEN(153, "POLY.GEO", 2);
  GEOCUR.HDR = src.h;
  GEOHDR& h = GEOCUR.HDR;
  int32_t wa = 1;
  GEOWHD(153, wa);
  h.WAFAST = wa;
  for (const auto& f : src.fasts) {
    std::memcpy(GEOTXT.FSTNAM, f.name.data(), 10);
    GEOCUR.NPTF = static_cast<int32_t>(f.x.size());
    GEOCUR.FVAL = 1.0f;
    GEOCUR.NFCF = 0;
    std::copy(f.x.begin(), f.x.end(), FSTXY.FX);
    std::copy(f.y.begin(), f.y.end(), FSTXY.FY);
    GEOWFP(153, wa);
  }
  h.WAPWND = wa;
  for (size_t i = 0; i < src.fasts.size(); ++i) {
    std::memcpy(GEOCUR.PWWIND, src.pwWindows[i].data(), 16);
    GEOCUR.FSTWA = src.pwFast[i] - src.h.WAFAST + h.WAFAST;
    GEOWPW(153, wa);
  }
  h.NZONE = h.NPOLY = h.NSEG = h.NPNT = h.NNET = 0;
  h.NZNAM = h.NSNAM = 0;
  wa = 1;
  GEOWHD(153, wa);
  WACLOS(153);
  ui.messages.clear();
  EXPECT_EQ(run(2, "POLY.GEO", "P2.GEO", {"512"}), 0);
  EXPECT_EQ(ui.messages.front(), "ILLEGAL OPERATION FOR POLYGON GEOGRAPHIC FILE");
  temp({"C05", "ISLE"});
  ASSERT_EQ(run(11, "POLY.GEO", "P3.GEO", {"T"}), 1) << lastMessages();
  const Geo g = ngtest::readGeo("P3.GEO");
  ASSERT_EQ(g.fasts.size(), 2u);
  EXPECT_EQ(g.fasts[0].name, pad10("C05"));
  EXPECT_EQ(g.fasts[1].name, pad10("ISLE"));
  ASSERT_EQ(g.pwFast.size(), 2u);
  EXPECT_EQ(g.pwFast[0], g.fasts[0].wa);
  EXPECT_EQ(g.pwFast[1], g.fasts[1].wa);
}

}  // namespace
