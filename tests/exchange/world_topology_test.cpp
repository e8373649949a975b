// The world's shared-boundary arcs in each topology format (made by
// tools/topogen from the text behind *WORLDSEG) import to exactly those
// arcs: names, points within the format's rounding, codes and zones.
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "exchange/stdgeo.h"
#include "topofix.h"

using namespace topofix;

namespace {

const std::string kDir = std::string(TARVO_SOURCE_DIR) + "/system/topology/";

struct Arc {
  std::string left, right;
  std::vector<float> x, y;
};

// Segments are runs within the shared arrays d.x and d.y: first 5 and count 3 take points 5, 6 and
// 7. A failed read is reported with EXPECT, since ASSERT cannot be used in a function that returns
// a value.
std::vector<Arc> worldArcs() {
  std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/system/worldseg.dat", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  exchange::stdgeo::Data d;
  std::string message;
  EXPECT_TRUE(exchange::stdgeo::read(s.str(), 1, d, message)) << message;
  std::vector<Arc> arcs;
  for (const auto& g : d.segments) {
    Arc a{trim(g.left.data(), g.left.size()), trim(g.right.data(), g.right.size()), {}, {}};
    a.x.assign(d.x.begin() + g.points.first, d.x.begin() + g.points.first + g.points.count);
    a.y.assign(d.y.begin() + g.points.first, d.y.begin() + g.points.first + g.points.count);
    arcs.push_back(a);
  }
  return arcs;
}

// The number a format gives country k of the sorted names: k + 2.
std::map<std::string, int> numbers(const std::vector<Arc>& arcs) {
  // The set sorts the names and removes repeats, as a country borders several arcs. OUTSIDE is no
  // country and gets no number.
  std::set<std::string> names;
  for (auto& a : arcs)
    for (auto& n : {a.left, a.right})
      if (n != "OUTSIDE") names.insert(n);
  std::map<std::string, int> m;
  // The first name gets 2 and the next 3, so country k is found at zones[k - 2] in the tests
  // below.
  int k = 2;
  for (auto& n : names) m[n] = k++;
  return m;
}

struct WorldTopology : Topo {
  std::vector<Arc> arcs = worldArcs();
  // Built from arcs, so it must be declared after it.
  std::map<std::string, int> number = numbers(arcs);
  void copy(const std::string& from, const std::string& to) {
    std::filesystem::copy_file(kDir + from, to, std::filesystem::copy_options::overwrite_existing);
  }
  // NAME as a format that numbers its zones writes it, OFFSET added.
  std::string numbered(const std::string& name, int offset = 0) {
    // OUTSIDE is returned before the lookup, because at() throws for a name without a number.
    return name == "OUTSIDE" ? name : std::to_string(number.at(name) + offset);
  }
  // Segments must come in the order of the source arcs. The name function turns a country's name
  // into what the format writes for it, and a tolerance of zero demands equal coordinates. Sizes
  // are asserted before the elements are indexed.
  void expectArcs(const std::function<std::string(const std::string&)>& name, float tolerance) {
    ASSERT_EQ(segs.size(), arcs.size());
    for (size_t i = 0; i < arcs.size(); ++i) {
      SCOPED_TRACE("arc " + std::to_string(i + 1));
      EXPECT_EQ(segs[i].left, name(arcs[i].left));
      EXPECT_EQ(segs[i].right, name(arcs[i].right));
      ASSERT_EQ(segs[i].x.size(), arcs[i].x.size());
      for (size_t k = 0; k < arcs[i].x.size(); ++k) {
        if (tolerance == 0.0f) {
          ASSERT_EQ(segs[i].x[k], arcs[i].x[k]);
          ASSERT_EQ(segs[i].y[k], arcs[i].y[k]);
        } else {
          ASSERT_NEAR(segs[i].x[k], arcs[i].x[k], tolerance);
          ASSERT_NEAR(segs[i].y[k], arcs[i].y[k], tolerance);
        }
      }
    }
  }
};

auto same = [](const std::string& n) { return n; };

}  // namespace

TEST_F(WorldTopology, TigerZipBoundariesAndLandmarks) {
  // The import is given just the name of the first file; the other three are put beside it under
  // their own names.
  for (auto k : {"1", "2", "3", "7"}) copy(std::string("WLDTGR") + k + "W.DAT", std::string("WLDTGR") + k + "W.DAT");
  ASSERT_TRUE(import(2010, "WLDTGR1W.DAT")) << message();
  expectArcs(same, 0.0f);
  for (size_t i = 0; i < segs.size(); ++i) {
    EXPECT_EQ(segs[i].id, static_cast<int32_t>(i + 1));
    EXPECT_EQ(segs[i].codes, std::vector<int32_t>{610});
  }
  ASSERT_TRUE(import(2051, "WLDTGR1W.DAT")) << message();
  // Operation 2051 must give the same arcs as 2010 did from the same files.
  expectArcs(same, 0.0f);
  ui.replies = {"WORLD LANDMARKS", "410", "410"};
  ASSERT_TRUE(import(2095, "WLDTGR1W.DAT")) << message();
  ASSERT_EQ(pts.size(), number.size());
  // Together with the equal counts above, this checks that each point carries a known country
  // name.
  for (const Pnt& p : pts) EXPECT_EQ(number.count(p.name), 1u) << p.name;
}

TEST_F(WorldTopology, GinaAusligDcwAndDlg) {
  copy("WLDGINA.DAT", "IN.DAT");
  ASSERT_TRUE(import(40)) << message();
  // The offset makes country 2 appear as 100002.
  expectArcs([&](const std::string& n) { return numbered(n, 100000); }, 0.0f);
  for (const Seg& g : segs) ASSERT_EQ(g.codes, std::vector<int32_t>{100});
  ASSERT_EQ(zones.size(), number.size());
  for (const auto& [name, k] : number) {
    EXPECT_EQ(zones[k - 2].name, std::to_string(100000 + k));
    EXPECT_EQ(zones[k - 2].codes, std::vector<int32_t>{200});
  }

  copy("WLDAUS.DAT", "IN.DAT");
  ASSERT_TRUE(import(21)) << message();
  expectArcs(same, 0.0f);

  copy("WLDDCW.DAT", "IN.DAT");
  copy("WLDDCW.PRM", "FEAT.PRM");
  setInput(17, "FEAT.PRM");
  ui.replies = {"WORLD DCW", "100", "0"};
  ASSERT_TRUE(import(92)) << message();
  expectArcs([&](const std::string& n) { return numbered(n); }, 0.0f);
  for (size_t i = 0; i < segs.size(); ++i) {
    ASSERT_EQ(segs[i].codes, std::vector<int32_t>{100});
    // This format keeps the arc's number, counted from 1, as text in the line field.
    ASSERT_EQ(segs[i].line, std::to_string(i + 1));
  }

  copy("WLDDLG3.DAT", "IN.DAT");
  ASSERT_TRUE(import(30)) << message();
  // Coordinates are rounded in this format, so they are compared within 2e-5 and not exactly.
  expectArcs([&](const std::string& n) { return numbered(n); }, 2e-5f);
  ASSERT_EQ(zones.size(), number.size());
  for (const auto& [name, k] : number) {
    EXPECT_EQ(zones[k - 2].name, std::to_string(k));
    // The code joins 100 and the country's number: country 2 has 1000002.
    EXPECT_EQ(zones[k - 2].codes, std::vector<int32_t>{100 * 10000 + k});
  }
}

TEST_F(WorldTopology, DimePairs) {
  copy("WLDDIME.DAT", "IN.DAT");
  ASSERT_TRUE(import(1001)) << message();
  // Each pair of neighbouring points becomes a segment of its own, so an arc of four points gives
  // three. The counter at runs on across the arcs, and k + 1 < size also copes with an empty arc.
  size_t at = 0;
  for (const Arc& a : arcs)
    for (size_t k = 0; k + 1 < a.x.size(); ++k, ++at) {
      ASSERT_LT(at, segs.size());
      auto code = [&](const std::string& n) {
        char b[8];
        // Zones are written as four digits, so country 2 is 0002. The conditional keeps at() from
        // being called for OUTSIDE.
        std::snprintf(b, sizeof b, "%04d", n == "OUTSIDE" ? 0 : number.at(n));
        return n == "OUTSIDE" ? n : std::string(b);
      };
      ASSERT_EQ(segs[at].left, code(a.left));
      ASSERT_EQ(segs[at].right, code(a.right));
      // Explicit points with as many decimals as the columns hold.
      ASSERT_NEAR(segs[at].x[0], a.x[k], 0.0051);
      // Point 1 of the segment is the arc's next point; x is checked at the start of the pair and
      // y at its end.
      ASSERT_NEAR(segs[at].y[1], a.y[k + 1], 0.0051);
    }
  // No segments may be left over after the last arc.
  EXPECT_EQ(at, segs.size());
}
