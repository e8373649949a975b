// ATLAS export reader: records of a quoted name, identifiers, a count whose
// sign gives the kind, and coordinate pairs.
#include <gtest/gtest.h>

#include "exchfix.h"

namespace {

using exch::Import;

std::string pairs(const std::vector<double>& xy) {
  std::string s;
  for (size_t i = 0; i < xy.size(); ++i) s += (i ? "," : "") + std::to_string(xy[i]);
  return s + "\n";
}

std::string zigzag(int n) {
  std::vector<double> xy;
  for (int i = 0; i < n; ++i) {
    xy.push_back(i);
    xy.push_back(i % 2);
  }
  return pairs(xy);
}

struct AtlasImport : Import {
  void atlas(const std::string& text) { run(60, text); }
};

TEST_F(AtlasImport, RecordsByKind) {
  const std::string text =
      "\"Lake\",\"A1\",\"A2\",12\n" + pairs({0, 0, 1, 0, 1, 1, 0, 0, 5, 5, 6, 5, 6, 6, 5, 5, 9, 9, 10, 9, 10, 10, 9, 9}) +
      "\"Town with a name of more than thirty characters\",1\n3.5,4.5\n"
      "\"Road\",-2\n0,0,2,2\n"
      "\"Nothing\",2\n7,7,8,8\n"
      "\"Zero\",0\n"
      "\"One back\",-1\n1,1\n"
      "\"Isle\",9\n" + pairs({0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 5, 5, 6, 5, 6, 6, 5, 5}) +
      "\"Open\",3\n" + pairs({20, 20, 21, 20, 21, 21}) +
      "\"Long\",-7500\n" + zigzag(7500) +
      "\"Cote d'Ivoire\",\"CI\",1\n" + "000000000000000000000000001.5,2\n" +
      "\"Last\",000000000000000000001\n-4,-5";  // the last value ended by the end of the file
  atlas(text);
  ASSERT_EQ(ok, 1) << messages();
  ASSERT_EQ(g.points.size(), 3u);
  EXPECT_EQ(g.points[0].name, "Town with a name of more than");  // 30 characters
  EXPECT_EQ(g.points[1].name, "Cote d");  // an apostrophe ends the name
  EXPECT_EQ(g.points[1].x, 1.5f);         // a value of 29 characters read whole
  EXPECT_EQ(g.points[2].name, "Last");
  EXPECT_EQ(g.points[2].y, -5.0f);
  ASSERT_EQ(g.fasts.size(), 6u);
  std::vector<std::string> names;
  for (const auto& f : g.fasts) names.push_back(f.name);
  // Ring k takes name k; the return to the first point between rings is skipped.
  EXPECT_EQ(names, (std::vector<std::string>{"Lake", "A1", "A2", "Isle", "Isle", "Open"}));
  EXPECT_EQ(g.fasts[4].x, (std::vector<float>{5, 6, 6, 5}));
  EXPECT_EQ(g.fasts[5].x, (std::vector<float>{20, 21, 21, 20}));  // closed by a copy of the first
  windowsMatch();
  EXPECT_EQ(g.zoneNames, (std::vector<std::string>{"A1", "A2", "Isle", "Lake", "Open"}));
  EXPECT_EQ(g.siteNames, (std::vector<std::string>{"Cote d", "Last", "Town with"}));
  ASSERT_EQ(g.segments.size(), 3u);
  EXPECT_EQ(g.segments[0].line, "Road");
  EXPECT_EQ(g.segments[1].x.size(), 5000u);
  EXPECT_EQ(g.segments[2].x.size(), 2501u);
  EXPECT_EQ(g.segments[2].x.front(), 4999.0f);
  EXPECT_EQ(g.segments[2].id, 3);
  EXPECT_EQ(g.h.NPOLY, 0);
}

TEST_F(AtlasImport, OversizedRingIsDroppedAndTheImportGoesOn) {
  atlas("\"Huge\",20001\n" + zigzag(20001) + "\"Small\",3\n0,0,1,0,1,1\n");
  ASSERT_EQ(ok, 1) << messages();
  EXPECT_TRUE(shown("TOO MANY POINTS IN POLY Huge       DROPPED!")) << messages();
  ASSERT_EQ(g.fasts.size(), 1u);
  EXPECT_EQ(g.fasts[0].name, "Small");
}

TEST_F(AtlasImport, FullRingClosesWithinItsCapacity) {
  atlas("\"Full\",20000\n" + zigzag(20000));
  ASSERT_EQ(ok, 1) << messages();
  ASSERT_EQ(g.fasts.size(), 1u);
  EXPECT_EQ(g.fasts[0].x.size(), 20000u);
  EXPECT_EQ(g.fasts[0].x.back(), g.fasts[0].x.front());
}

TEST_F(AtlasImport, Failures) {
  struct Case {
    std::string text, message;
  } cases[] = {
      {"\"Bad\",1\n1,x\n", "INVALID DATA Bad"},
      {"\"Bad count\",one\n1,1\n", "INVALID DATA Bad count"},
      {"\"Short\",3\n1,1,2,2\n", "INVALID DATA Short"},  // cut short by the end of the file
      {"\"Big\",-50000\n", "TOO MANY DATA POINTS Big"},
  };
  for (const Case& c : cases) {
    ui.messages.clear();
    atlas(c.text);
    EXPECT_EQ(ok, 0) << c.message;
    EXPECT_TRUE(shown(c.message)) << c.message << messages();
    EXPECT_EQ(g.h.NPNT + g.h.NSEG + g.h.NFAST, 0);
  }
}

}  // namespace
