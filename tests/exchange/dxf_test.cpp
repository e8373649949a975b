// DXF reader: entities of the ENTITIES section into points, segments and
// fast polygons, in the reader's four passes.
#include <gtest/gtest.h>

#include <sstream>

#include "exchfix.h"

namespace {

using exch::Import;

// Groups as code and value pairs.
struct Dxf {
  std::string text;
  Dxf& g(int code, const std::string& value) {
    text += std::to_string(code) + "\n" + value + "\n";
    return *this;
  }
  Dxf& entities() { return g(0, "SECTION").g(2, "ENTITIES"); }
  Dxf& end() { return g(0, "ENDSEC").g(0, "EOF"); }
  Dxf& point(const std::string& handle, const std::string& x, const std::string& y) {
    g(0, "POINT");
    if (!handle.empty()) g(5, handle);
    return g(8, "POINTS").g(10, x).g(20, y).g(30, "0.0");
  }
  Dxf& line(double x1, double y1, double x2, double y2) {
    return g(0, "LINE").g(8, "LINE").g(10, num(x1)).g(20, num(y1)).g(11, num(x2)).g(21, num(y2));
  }
  Dxf& polyline(const std::string& handle, bool closed, const std::vector<double>& xy) {
    g(0, "POLYLINE");
    if (!handle.empty()) g(5, handle);
    g(66, "1").g(10, "0.0").g(20, "0.0").g(70, closed ? "1" : "0");
    for (size_t i = 0; i + 1 < xy.size(); i += 2) g(0, "VERTEX").g(8, "0").g(10, num(xy[i])).g(20, num(xy[i + 1]));
    return g(0, "SEQEND");
  }
  static std::string num(double v) {
    std::ostringstream o;
    o << v;
    std::string s = o.str();
    if (s.find('.') == std::string::npos && s.find('e') == std::string::npos) s += ".0";
    return s;
  }
};

struct DxfImport : Import {
  void dxf(const Dxf& d) { run(50, d.text); }
};

TEST_F(DxfImport, EntitiesComeInPassOrder) {
  Dxf d;
  // A BLOCKS definition is not part of the drawing.
  d.g(0, "SECTION").g(2, "BLOCKS").g(0, "BLOCK").g(2, "B").point("B1", "9.0", "9.0").g(0, "ENDBLK").g(0, "ENDSEC");
  d.entities()
      .polyline("P1", true, {0, 0, 4, 0, 4, 4})
      .line(0, 0, 1, 1)
      .polyline("L1", false, {1, 1, 2, 2, 3, 1})
      .point("A7", "1.5", "2.5")
      .g(0, "TEXT").g(5, "T9").g(8, "POINTS").g(1, "LINE 5 is a label").g(1071, "7").g(10, "3.0").g(20, "1.0")
      .point("", "2.0", "2.0")
      .polyline("", false, {5, 5, 6, 6})
      .polyline("P2", true, {10, 10, 12, 10, 12, 12, 10, 10})
      .line(7, 7, 8, 8)
      .g(0, "LWPOLYLINE").g(90, "2").g(10, "50.0").g(20, "50.0").g(10, "51.0").g(20, "51.0")
      .end();
  dxf(d);
  ASSERT_EQ(ok, 1) << messages();
  ASSERT_EQ(g.points.size(), 3u);
  EXPECT_EQ(g.points[0].name, "A7");
  EXPECT_EQ(g.points[1].name, "LINE 5 is a label");  // the later of groups 5 and 1
  EXPECT_EQ(g.points[2].name, "3");                  // its running number
  EXPECT_EQ(g.points[1].x, 3.0f);
  ASSERT_EQ(g.segments.size(), 4u);
  // LINE entities first, then open polylines; SEGID runs across both.
  EXPECT_EQ(g.segments[0].line, "1");
  EXPECT_EQ(g.segments[1].line, "2");
  EXPECT_EQ(g.segments[2].line, "L1");
  EXPECT_EQ(g.segments[3].line, "4");
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(g.segments[i].id, static_cast<int32_t>(i + 1));
    EXPECT_EQ(g.segments[i].left, "OUTSIDE");
    EXPECT_EQ(g.segments[i].right, "OUTSIDE");
  }
  EXPECT_EQ(g.segments[1].x, (std::vector<float>{7, 8}));
  EXPECT_EQ(g.segments[2].x, (std::vector<float>{1, 2, 3}));  // the header's dummy point is not a vertex
  ASSERT_EQ(g.fasts.size(), 2u);
  EXPECT_EQ(g.fasts[0].name, "P1");
  EXPECT_EQ(g.fasts[0].x, (std::vector<float>{0, 4, 4, 0}));  // closed by a copy of the first
  EXPECT_EQ(g.fasts[1].x.size(), 4u);                          // already closed: as it stands
  windowsMatch();
  EXPECT_EQ(g.zoneNames, (std::vector<std::string>{"P1", "P2"}));
  EXPECT_EQ(g.h.NSNAM, 0);  // the reader's points get no site names list
  EXPECT_EQ(g.h.XS, 3);
  EXPECT_EQ(g.h.XF, 4);
  EXPECT_EQ(g.h.WXMIN, 0.0f);
  EXPECT_EQ(g.h.WXMAX, 12.0f);
  EXPECT_EQ(g.h.WYMAX, 12.0f);
  EXPECT_EQ(g.title, "EXCHANGE TITLE");
  EXPECT_EQ(ui.titles, (std::vector<std::string>{"ENTER GEOGRAPHIC DATA", "ENTER DXF FORMAT DATA", "DXF POINT",
                                                 "DXF LINE", "DXF POLYLINE - LINE", "DXF POLYLINE - POLYGON",
                                                 "SET UP ZONE NAMES LIST", "SET UP POLY CENTROIDS"}));
}

TEST_F(DxfImport, NumbersReadAsWritten) {
  struct Case {
    const char* text;
    float value;
  } cases[] = {{"12.5", 12.5f}, {"125", 125.0f}, {"-3", -3.0f}, {"1.5E2", 150.0f}, {"  7.25  ", 7.25f},
               {"abc", 0.0f}};
  Dxf d;
  d.entities();
  for (const Case& c : cases) d.point("", c.text, "1.0");
  dxf(d.end());
  ASSERT_EQ(ok, 1) << messages();
  ASSERT_EQ(g.points.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(g.points[i].x, cases[i].value) << cases[i].text;
}

TEST_F(DxfImport, PolylineEdges) {
  Dxf d;
  d.entities();
  // A vertex with an x and no y keeps its x for the next vertex's y.
  d.g(0, "POLYLINE").g(5, "H").g(70, "0").g(0, "VERTEX").g(10, "1.0").g(0, "VERTEX").g(20, "2.0").g(0, "VERTEX")
      .g(10, "3.0").g(20, "4.0").g(0, "SEQEND");
  d.polyline("ONE", false, {9, 9});               // under two vertices: dropped
  d.polyline("TWO", true, {0, 0, 1, 0});          // two distinct vertices: three points
  d.polyline("", true, {0, 0, 1, 0, 1, 1});       // no handle: "OUTSIDE"
  d.polyline("", true, {5, 5, 6, 5, 6, 6});
  d.polyline("TWO", true, {2, 2, 3, 2, 3, 3});    // the same handle: one zone name
  dxf(d.end());
  ASSERT_EQ(ok, 1) << messages();
  ASSERT_EQ(g.segments.size(), 1u);
  EXPECT_EQ(g.segments[0].x, (std::vector<float>{1, 3}));
  EXPECT_EQ(g.segments[0].y, (std::vector<float>{2, 4}));
  ASSERT_EQ(g.fasts.size(), 4u);
  EXPECT_EQ(g.fasts[0].x.size(), 3u);
  EXPECT_EQ(g.fasts[1].name, "OUTSIDE");
  EXPECT_EQ(g.zoneNames, (std::vector<std::string>{"TWO"}));
  // Reader points: none, so the front end adds one per fast polygon.
  EXPECT_EQ(g.h.NPNT, 4);
}

TEST_F(DxfImport, VertexLimit) {
  std::vector<double> xy;
  for (int i = 0; i < 4999; ++i) {
    xy.push_back(i);
    xy.push_back(i % 7);
  }
  Dxf d;
  dxf(d.entities().polyline("BIG", true, xy).end());
  ASSERT_EQ(ok, 1) << messages();
  EXPECT_EQ(g.fasts.at(0).x.size(), 5000u);  // 4,999 vertices and the closing point
}

TEST_F(DxfImport, Failures) {
  std::vector<double> big;
  for (int i = 0; i < 5000; ++i) {
    big.push_back(i);
    big.push_back(0);
  }
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      {Dxf().entities().g(0, "POINT").g(10, "1.0").text, "ERROR READING DXF FILE"},  // ends inside an entity
      {Dxf().entities().point("", "1", "1").text + "XX\nPOINT\n", "ERROR READING DXF FILE"},
      {Dxf().entities().polyline("A", false, {0, 0, 1, 1}).text.substr(0, 60), "ERROR READING DXF FILE"},
      {"0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n", "ERROR READING DXF FILE"},  // a code without its value
      {Dxf().entities().polyline("BIG", true, big).end().text, "TOO MANY VERTICES IN POLYLINE"},
      {Dxf().entities().polyline("BIG", false, big).end().text, "TOO MANY VERTICES IN POLYLINE"},
      {Dxf().entities().polyline("LONE", true, {1, 1}).end().text,
       " NOT ENOUGH POINTS IN POLYGON NO        1 INTERNAL ZONE LONE"},
  };
  for (const Case& c : cases) {
    ui.messages.clear();
    run(50, c.text);
    EXPECT_EQ(ok, 0) << c.message;
    EXPECT_TRUE(shown(c.message)) << c.message << messages();
    EXPECT_TRUE(shown("FAULTY GRAPHIC FILE NOT USABLE"));
    EXPECT_EQ(g.h.NPNT + g.h.NSEG + g.h.NFAST, 0);
  }
}

TEST_F(DxfImport, EmptyDrawing) {
  dxf(Dxf().entities().g(0, "CIRCLE").g(10, "1.0").g(20, "1.0").g(40, "2.0").end());
  ASSERT_EQ(ok, 1) << messages();
  EXPECT_EQ(g.h.NPNT + g.h.NSEG + g.h.NFAST + g.h.NZNAM, 0);
  EXPECT_EQ(g.h.WXMIN, EXECOM.RMISS);
  EXPECT_EQ(g.h.WXMAX, -EXECOM.RMISS);
  EXPECT_EQ(ui.prompts.size(), 1u);  // the title is still asked
}

}  // namespace
