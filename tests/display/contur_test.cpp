// Contours of site values: the triangles kept, the level segments through
// them, when the kept triangulation is reused, and the failures.
#include <QImage>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "common/attarr.h"
#include "common/fortran.h"
#include "common/seqfile.h"
#include "display/contur.h"
#include "files/attfile.h"
#include "files/wafile.h"
#include "shell/index_plane.h"
#include "support.h"

using namespace gtest_display;

namespace {

struct Site {
  std::string name;
  double x, y;
};

std::string pointsText(const std::vector<Site>& sites, std::vector<double> window = {0, 30, 0, 10}) {
  std::string t = "SITES\n" + map(window) + "POINTS\n" + i10(static_cast<long long>(sites.size())) + "\n";
  for (const Site& s : sites) t += r10(s.x) + r10(s.y) + a(s.name, 40) + i10(1) + "\n" + ints({1});
  return t;
}

std::string label(const char* prefix, int n) {
  char b[16];
  std::snprintf(b, sizeof b, "%s%d", prefix, n);
  return b;
}

void pad(char* to, const std::string& from, size_t n) {
  std::memset(to, ' ', n);
  std::memcpy(to, from.data(), std::min(n, from.size()));
}

// An attribute file of the named items (in list order) with one or more
// attributes.
void writeAtt(const std::string& file, const std::vector<std::string>& items,
              const std::vector<std::vector<float>>& columns) {
  const int32_t unit = 177;  // a unit of the fixture's own
  const int32_t n = static_cast<int32_t>(items.size());
  ATTCOM.HDR = ATTHDR{att::kVersion, 0, 11 + n, 33 + 4 * n, 33, static_cast<int32_t>(columns.size()), n};
  pad(ATTCOM.ATTTTL, "CONTOUR FIXTURE", 80);
  WAOPEN(unit, file, 2);
  int32_t wa = 1;
  ATTWHD(unit, wa);
  for (const std::string& s : items) {
    char item[16];
    pad(item, s, 16);
    WAPUTC(unit, item, 16, wa);
  }
  for (size_t k = 0; k < columns.size(); ++k) {
    pad(ATTCOM.ATDESC, "VALUE " + std::to_string(k + 1), 30);
    pad(ATTCOM.ATUNIT, "UNITS", 10);
    ATTWRC(unit, static_cast<int32_t>(k + 1), columns[k].data());
  }
  WACLOS(unit);
}

// Gives FILE a stamp of its own, as a later import would.
void restamp(const std::string& file, const std::string& stamp) {
  const int32_t unit = 177;  // a unit of the fixture's own
  WAOPEN(unit, file, 1);
  int32_t wa = 21;
  char s[20];
  pad(s, stamp, 20);
  WAPUTC(unit, s, 20, wa);
  WACLOS(unit);
}

int drawnTriangles(const contur::Tin& t) {
  int n = 0;
  for (int32_t k = 1; k <= t.ntri; ++k) n += contur::drawn(t, k);
  return n;
}

// A triangle of three points with values, for the level cases.
contur::Tin triangle(float s1, float s2, float s3) {
  contur::Tin t;
  t.n = 3;
  t.x = {0, 0, 1, 0}, t.y = {0, 0, 0, 1}, t.v = {0, s1, s2, s3};
  t.a = {0, 1}, t.b = {0, 2}, t.c = {0, 3};
  t.cx = {0, 0.5f}, t.cy = {0, 0.5f}, t.r2 = {0, 0.5f};
  t.ntri = 1;
  return t;
}

class Contours : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    contur::forget();
    EXECOM.TRCLEV = 2;  // step titles are shown
  }
  // A sites map of SITES with one attribute VALUES (by item order), classes
  // with the given limits, drawn in map mode MODE.
  void sitesMap(const std::vector<Site>& sites, const std::vector<float>& values, const std::vector<float>& limits,
                int32_t mode = 3, std::vector<double> window = {0, 30, 0, 10}) {
    makeGeo("PTS", pointsText(sites, window));
    std::vector<std::string> names;
    for (const Site& s : sites) names.push_back(s.name);
    writeAtt("PTS.ATT", names, {values});
    ASSERT_TRUE(run(NEWMAP, 4));
    setInput(3, "PTS.ATT");
    state(st::MAPMOD) = mode;
    simpleMap("PTS", 3, 30);
    column(1, values);
    MAPCOM.ATTNUM[0] = 1;
    classesAt(1, limits);
  }
  void column(int v, const std::vector<float>& values) {
    for (size_t k = 0; k < values.size(); ++k) ATTARR.ATTCOL[v - 1][k + 1] = values[k];
  }
  void classesAt(int v, const std::vector<float>& limits) {
    MAPCOM.NCLASS[v - 1] = static_cast<int32_t>(limits.size()) - 1;
    for (size_t k = 0; k < limits.size(); ++k) MAPCOM.RANGES[v - 1][k] = limits[k];
  }
  // Whether COLOUR is drawn within a pixel of the world point.
  bool near(float x, float y, int colour) {
    QPoint p = pixel(x, y);
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        int32_t c = -1;
        WGETPIXEL(p.x() + dx, p.y() + dy, c);
        if (c == colour) return true;
      }
    return false;
  }
  bool triangulated() const {
    for (const auto& t : ask.titles)
      if (t == "CREATE TRIPLES") return true;
    return false;
  }
  bool drawAgain() {
    ask.titles.clear();
    return draw();
  }
  std::string output() {
    seq::close(EXECOM.LUNLOG);
    std::ifstream in("TARVO.OUT");
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  void logToFile() {
    seq::close(EXECOM.LUNLOG);
    ASSERT_TRUE(seq::open(EXECOM.LUNLOG, "TARVO.OUT", seq::Mode::Write));
  }
  // Segment records of the output file: the level of each.
  std::vector<int> segmentLevels() {
    std::vector<int> levels;
    std::istringstream in(output());
    for (std::string l; std::getline(in, l);)
      if (l.size() == 50) levels.push_back(std::stoi(l.substr(45)));
    return levels;
  }
};

const std::vector<Site> kThree = {{"A", 5, 2}, {"B", 25, 2}, {"C", 15, 9}};

}  // namespace

TEST_F(Contours, ThreeSitesGiveOneTriangleAndItsLevelSegment) {
  sitesMap(kThree, {0, 10, 20}, {0, 5, 20});
  ASSERT_TRUE(draw()) << last();
  const contur::Tin& t = contur::keptTriangulation();
  ASSERT_EQ(t.n, 3);
  EXPECT_EQ(t.ntri, 7);
  ASSERT_EQ(drawnTriangles(t), 1);
  for (int32_t k = 1; k <= t.ntri; ++k) {
    if (contur::drawn(t, k)) {
      EXPECT_EQ(std::set<int32_t>({t.a[k], t.b[k], t.c[k]}), std::set<int32_t>({1, 2, 3}));
    }
  }
  // Level 5 runs from the middle of A-B (15, 2) to a quarter of A-C (7.5, 3.75).
  const int colour = LEGPIX(1, 0) - 1;
  EXPECT_TRUE(near(11.25f, 2.875f, colour));
  EXPECT_TRUE(near(13.125f, 2.4375f, colour));
  // Contours alone: no site symbol at A.
  EXPECT_NE(index(5, 2), WSLUT.COLIDX[41] - 1);
}

TEST_F(Contours, ATriangleWiderThanTheUnitCircleIsNotDrawn) {
  // Nearly in line: the circumcircle is far larger than the unit square.
  sitesMap({{"A", 0, 5}, {"B", 15, 5.3}, {"C", 30, 5}}, {0, 10, 20}, {0, 5, 20});
  ASSERT_TRUE(draw()) << last();
  const contur::Tin& t = contur::keptTriangulation();
  EXPECT_EQ(t.n, 3);
  EXPECT_EQ(drawnTriangles(t), 0);
}

TEST(ContourLevels, CrossingsOfOneTriangle) {
  struct Case {
    float s1, s2, s3, level;
    bool crossed;
    float x1, y1, x2, y2;
  };
  const Case cases[] = {
      {0, 10, 20, 5, true, 0.5f, 0, 0, 0.25f},       // (1,2) then (1,3)
      {0, 10, 20, 15, true, 0, 0.75f, 0.5f, 0.5f},   // (1,3) then (2,3)
      {0, 10, 20, 25, false, 0, 0, 0, 0},            // above every vertex
      {5, 10, 20, 5, true, 0, 0, 0, 0},              // at vertex 1, both neighbours above: zero length
      {5, 0, 10, 5, true, 0, 0, 0.5f, 0.5f},         // at vertex 1, neighbours either side: across
      {0, 5, 10, 5, true, 1, 0, 0, 0.5f},            // at vertex 2 on the far side of (1,3)
      {7, 7, 7, 7, true, 0, 0, 0, 0},                // equal values: zero length at vertex 1
      {7, 7, 7, 8, false, 0, 0, 0, 0},               // equal values, another level
      {7, 7, 3, 7, true, 0, 0, 1, 0},                // two at the level: along their edge
      {1000.5f, 1000.5f, 2000, 1500.25f, true, 0, 0.5f, 0.5f, 0.5f},  // a large equal pair
      {1000.5f, 1000.5f, 2000, 1000.5f, true, 0, 0, 1, 0},       // ... at the level: crossed at f = 0
  };
  for (const Case& c : cases) {
    contur::Tin t = triangle(c.s1, c.s2, c.s3);
    t.x = {0, 0, 1, 0}, t.y = {0, 0, 0, 1};
    contur::Segment s{};
    const bool got = contur::crossing(t, 1, c.level, s);
    SCOPED_TRACE(testing::Message() << c.s1 << " " << c.s2 << " " << c.s3 << " level " << c.level);
    ASSERT_EQ(got, c.crossed);
    if (!got) continue;
    std::set<std::pair<float, float>> ends = {{s.x1, s.y1}, {s.x2, s.y2}};
    std::set<std::pair<float, float>> want = {{c.x1, c.y1}, {c.x2, c.y2}};
    for (auto [a, b] : want) {
      bool near = false;
      for (auto [x, y] : ends) near |= std::abs(x - a) < 1e-6f && std::abs(y - b) < 1e-6f;
      EXPECT_TRUE(near) << a << "," << b << " from " << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2;
    }
  }
}

TEST_F(Contours, AClassChangeRedrawsFromTheKeptTriangulation) {
  sitesMap(kThree, {0, 10, 20}, {0, 5, 20});
  const int32_t temp = MAPCOM.NTEMP;
  std::memcpy(TMPLST[0], "KEEP", 4);
  ASSERT_TRUE(draw()) << last();
  EXPECT_TRUE(triangulated());
  classesAt(1, {0, 4, 8, 12, 20});
  ASSERT_TRUE(drawAgain()) << last();
  EXPECT_FALSE(triangulated());
  EXPECT_FALSE(near(11.25f, 2.875f, LEGPIX(1, 0) - 1)) << "level 5 is gone";
  EXPECT_TRUE(near(10, 2.7f, LEGPIX(1, 0) - 1)) << "level 4";
  // A new attribute file of the same attribute number rebuilds.
  writeAtt("OTHER.ATT", {"A", "B", "C"}, {{0, 10, 20}});
  setInput(3, "OTHER.ATT");
  ASSERT_TRUE(drawAgain()) << last();
  EXPECT_TRUE(triangulated());
  ASSERT_TRUE(drawAgain()) << last();
  EXPECT_FALSE(triangulated());
  // The same file imported again: a new stamp.
  restamp("OTHER.ATT", "31 DEC 99 23:59:59");
  ASSERT_TRUE(drawAgain()) << last();
  EXPECT_TRUE(triangulated());
  // Another attribute number, and a derived column in place of the values.
  MAPCOM.ATTNUM[0] = 2;
  ASSERT_TRUE(drawAgain()) << last();
  EXPECT_TRUE(triangulated());
  column(1, {100, 110, 120});
  ASSERT_TRUE(drawAgain()) << last();
  EXPECT_TRUE(triangulated());
  EXPECT_EQ(contur::keptTriangulation().v[3], 120.0f);
  // The geographic file re-imported: its stamp changes too.
  restamp("PTS.GEO", "31 DEC 99 23:59:59");
  ASSERT_TRUE(drawAgain()) << last();
  EXPECT_TRUE(triangulated());
  // The user's temporary list is left alone.
  EXPECT_EQ(MAPCOM.NTEMP, temp);
  EXPECT_EQ(std::memcmp(TMPLST[0], "KEEP", 4), 0);
}

TEST_F(Contours, SitesWithoutAnAttributeItemAreLeftOut) {
  makeGeo("PTS", pointsText({{"A", 5, 2}, {"B", 25, 2}, {"C", 15, 9}, {"D", 15, 5}}));
  writeAtt("PTS.ATT", {"A", "C", "X", "B"}, {{0, 20, 99, 10}});  // item order is not name order
  ASSERT_TRUE(run(NEWMAP, 4));
  setInput(3, "PTS.ATT");
  state(st::MAPMOD) = 3;
  simpleMap("PTS", 3, 30);
  column(1, {0, 20, 99, 10});
  MAPCOM.ATTNUM[0] = 1;
  classesAt(1, {0, 5, 20});
  ASSERT_TRUE(draw()) << last();
  const contur::Tin& t = contur::keptTriangulation();
  ASSERT_EQ(t.n, 3);
  EXPECT_EQ(t.v[1], 0.0f);   // A
  EXPECT_EQ(t.v[2], 10.0f);  // B
  EXPECT_EQ(t.v[3], 20.0f);  // C
}

TEST_F(Contours, Failures) {
  sitesMap(kThree, {0, 10, 20}, {0, 5, 20});
  const int32_t capacity = EXECOM.MAXITM;
  EXECOM.MAXITM = 2;
  EXPECT_FALSE(draw());
  EXECOM.MAXITM = capacity;
  EXPECT_EQ(last(), "TOO MANY POINTS");
  writeAtt("NONE.ATT", {"X", "Y"}, {{1, 2}});
  setInput(3, "NONE.ATT");
  EXPECT_FALSE(draw());
  EXPECT_EQ(last(), "NO SITES IN ATTRIBUTE FILE");
  // A damaged attribute file: the reader's message.
  std::ofstream("BAD.ATT", std::ios::binary) << std::string(4096, '\x7f');
  setInput(3, "BAD.ATT");
  EXPECT_FALSE(draw());
  EXPECT_TRUE(said("ATTRIBUTE")) << last();
}

TEST_F(Contours, OneSiteDrawsNothingAndSucceeds) {
  sitesMap({{"A", 5, 2}}, {3}, {0, 5, 20});
  ASSERT_TRUE(draw()) << last();
  EXPECT_EQ(contur::keptTriangulation().ntri, 0);
}

TEST_F(Contours, ASiteInsideARingOfSixty) {
  std::vector<Site> sites;
  std::vector<float> values;
  for (int k = 0; k < 60; ++k) {
    const double a = 2 * M_PI * k / 60;
    sites.push_back({label("R", 100 + k), 15 + 4 * std::cos(a), 5 + 4 * std::sin(a)});
    values.push_back(10);
  }
  sites.push_back({"Z", 15, 5});
  values.push_back(0);
  sitesMap(sites, values, {0, 5, 10}, 3, {0, 30, 0, 10});
  ASSERT_TRUE(draw()) << last();
  const contur::Tin& t = contur::keptTriangulation();
  ASSERT_EQ(t.n, 61);
  int fan = 0;
  double area = 0;
  for (int32_t k = 1; k <= t.ntri; ++k) {
    fan += t.c[k] == 61 && t.a[k] <= 60;
    area += std::abs((t.x[t.b[k]] - t.x[t.a[k]]) * (t.y[t.c[k]] - t.y[t.a[k]]) -
                     (t.x[t.c[k]] - t.x[t.a[k]]) * (t.y[t.b[k]] - t.y[t.a[k]])) / 2;
  }
  EXPECT_EQ(fan, 60);
  EXPECT_NEAR(area, 18.0, 1e-3);  // the triangles tile the enclosing triangle
  // Level 5 rings the centre.
  EXPECT_TRUE(near(15 + 2, 5, LEGPIX(1, 0) - 1));
}

TEST_F(Contours, ContinuousShadingTakesEightClasses) {
  std::vector<Site> sites;
  std::vector<float> values;
  for (int k = 0; k < 9; ++k) {
    sites.push_back({label("S", k), 2.0 + 3 * k, k % 2 ? 8.0 : 2.0});
    values.push_back(static_cast<float>(k));
  }
  sitesMap(sites, values, {0, 1, 2, 3, 4, 5, 6, 7, 8});
  MAPCOM.NCLASS[0] = 121;
  state(st::QMETH1) = 6;
  for (int k = 9; k < 17; ++k) MAPCOM.RANGES[0][k] = 1e30f;  // never a level
  logToFile();
  ASSERT_TRUE(draw()) << last();
  std::vector<int> levels = segmentLevels();
  ASSERT_FALSE(levels.empty());
  EXPECT_EQ(*std::max_element(levels.begin(), levels.end()), 7);
}

TEST_F(Contours, ZonesAndSitesContourTheSitesVariate) {
  sitesMap(kThree, {0, 10, 20}, {0, 5, 20});
  state(st::MTYPE) = 24, state(st::NOVAR) = 1, state(st::SITVAR) = 2;
  // Variate 1 has no sites; variate 2 is the sites'.
  writeAtt("ZONES.ATT", {"X", "Y"}, {{1, 2}});
  setInput(3, "ZONES.ATT");
  MAPCOM.ATTNUM[0] = 1;
  writeAtt("SITES.ATT", {"A", "B", "C"}, {{1, 1, 1}, {0, 100, 200}});
  setInput(4, "SITES.ATT");
  MAPCOM.ATTNUM[1] = 2;
  column(2, {0, 100, 200});
  classesAt(1, {0, 1, 2});
  classesAt(2, {0, 50, 200});
  ASSERT_TRUE(draw()) << last();
  EXPECT_EQ(contur::keptTriangulation().v[3], 200.0f);
  EXPECT_TRUE(near(11.25f, 2.875f, LEGPIX(1, 0) - 1));
}

TEST_F(Contours, OutputFileRecordsEveryTriangleAndSegment) {
  sitesMap(kThree, {0, 10, 20}, {0, 5, 20});
  logToFile();
  ASSERT_TRUE(draw()) << last();
  std::string out = output();
  // Seven triangles, two records each, and one segment.
  int records = 0;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);) records += l.size() == 35 || l.size() == 50;
  EXPECT_EQ(records, 15) << out;
  // Each triangle's records as the formatted writer gives them.
  const contur::Tin& t = contur::keptTriangulation();
  for (int32_t k = 1; k <= t.ntri; ++k) {
    using fortran::formatF, fortran::formatI;
    EXPECT_NE(out.find(formatI(k, 5) + formatF(t.cx[k], 10, 3) + formatF(t.cy[k], 10, 3) + formatF(t.r2[k], 10, 3) +
                       "\n" + formatI(k, 5) + formatI(t.a[k], 10) + formatI(t.b[k], 10) + formatI(t.c[k], 10)),
              std::string::npos)
        << k;
  }
}

TEST_F(Contours, SymbolsAndContours) {
  sitesMap(kThree, {0, 10, 20}, {0, 5, 20}, 4);
  for (int i = 1; i <= 3; ++i) ITMCLS[0][i - 1] = static_cast<int16_t>(i == 1 ? 1 : 2);
  ASSERT_TRUE(draw()) << last();
  EXPECT_TRUE(near(11.25f, 2.875f, LEGPIX(1, 0) - 1));
  EXPECT_EQ(index(5, 2), WSLUT.COLIDX[41 + 1 - 1] - 1);  // A's symbol, class 1
}

// Index planes of a small map in both contour modes, against committed
// pictures (TARVO_UPDATE_GOLDENS=1 writes them again).
TEST_F(Contours, GoldenPlanes) {
  std::vector<Site> sites;
  std::vector<float> values;
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 4; ++j) {
      const double x = 1.5 + 3.8 * i + (j % 2) * 1.2, y = 1.2 + 2.6 * j;
      sites.push_back({label("G", 10 * i + j + 100), x, y});
      values.push_back(static_cast<float>(std::sin(x / 5) * 10 + y));
    }
  for (int32_t mode : {3, 4}) {
    contur::forget();
    sitesMap(sites, values, {-10, -4, 0, 4, 8, 12, 30}, mode);
    for (int i = 1; i <= MAPCOM.NDISP; ++i) ITMCLS[0][i - 1] = static_cast<int16_t>(1 + i % 6);
    ASSERT_TRUE(draw()) << last();
    QImage got(640, 480, QImage::Format_Grayscale8);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        int32_t c = 0;
        WGETPIXEL(x, y, c);
        got.scanLine(y)[x] = static_cast<uchar>(c);
      }
    const std::string path = std::string(TARVO_SOURCE_DIR) + "/tests/display/goldens/contur-mapmod" +
                             std::to_string(mode) + ".png";
    if (std::getenv("TARVO_UPDATE_GOLDENS")) {
      std::filesystem::create_directories(std::filesystem::path(path).parent_path());
      got.save(QString::fromStdString(path));
      continue;
    }
    QImage want(QString::fromStdString(path));
    ASSERT_FALSE(want.isNull()) << path;
    want = want.convertToFormat(QImage::Format_Grayscale8);
    int differ = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) differ += got.scanLine(y)[x] != want.scanLine(y)[x];
    EXPECT_EQ(differ, 0) << path;
  }
}
