// ENTDCW: exported Digital Chart of the World tables.
#include "topofix.h"

#include "exchange/topology.h"

using namespace topofix;

namespace {

// Writes small primitive and feature tables as text, imports them and checks the segments or
// points that come out. The fixture takes feature codes from FEAT.PRM and the edges, nodes or
// texts from IN.DAT. Each import is steered by ui.replies, a letter followed by the feature codes
// wanted and a closing 0. Option 92 makes lines from the edges, 91 points from the same edges, and
// 93 named points from a text table.
struct Row {
  std::string id;
  std::vector<std::string> values;  // after the identifier
};

// Each value takes a line of its own and a row has no end mark: it ends at the next **DCWrow or
// with the file. A row may hold more lines than there are columns.
std::string table(const std::vector<std::string>& columns, const std::vector<std::vector<std::string>>& rows) {
  std::string t = "header\n**DCWcolumns\n";
  for (auto& c : columns) t += c + "\n";
  t += "**DCWdata\n";
  for (auto& r : rows) {
    t += "**DCWrow\n";
    for (auto& v : r) t += v + "\n";
  }
  return t;
}

// COORDINATES comes last because it fills several lines: first the number of points, then one line
// for each point.
const std::vector<std::string> kEdgeCols = {"ID", "START_NODE", "RIGHT_FACE", "LEFT_FACE", "COORDINATES"};

struct Dcw : Topo {
  // The feature table's name is set once for each test, so features() and put() only have to
  // rewrite FEAT.PRM.
  void SetUp() override { setInput(17, "FEAT.PRM"); }
  void features(const std::vector<std::vector<std::string>>& rows) { put("FEAT.PRM", table({"ID", "F_CODE"}, rows)); }
};

}  // namespace

TEST(DcwValues, FacesAndIntegers) {
  using exchange::dcw::zoneOf;
  // Face 1 gives OUTSIDE, and so does a field with a second number, as in 17,3,-. Results are
  // padded to ten characters.
  EXPECT_EQ(zoneOf("1,-,-"), "OUTSIDE   ");
  EXPECT_EQ(zoneOf("17,-,-"), "17        ");
  EXPECT_EQ(zoneOf("17,3,-"), "OUTSIDE   ");
  int32_t v = -1;
  EXPECT_TRUE(exchange::dcw::intValue("42", v));
  EXPECT_EQ(v, 42);
  EXPECT_TRUE(exchange::dcw::intValue("  42", v));
  EXPECT_EQ(v, 0);  // a leading blank reads 0
  EXPECT_FALSE(exchange::dcw::intValue("4x", v));
}

TEST_F(Dcw, EdgesNodesAndText) {
  // Row 2 has a third value with no column of its own; the node import below takes it as the
  // point's name.
  features({{"1", "100"}, {"2", "200", "NODE NAME"}, {"3", "100"}});
  // The right face 17 becomes zone 17 and the left face 1 becomes OUTSIDE. The point with a comma
  // between its numbers must read like the others.
  std::vector<std::string> e1 = {"1", "5", "17,-,-", "1,-,-", "3", "0 0", "1.5, 2.5", "3 3"};
  std::vector<std::string> e2 = {"2", "6", "4,-,-", "5,-,-", "2", "9 9", "8 8"};
  std::vector<std::string> e3 = {"3", "7", "4,-,-", "5,-,-", "1", "7 7"};
  put("IN.DAT", table(kEdgeCols, {e1, e2, e3}));  // the last row ends with the file
  ui.replies = {"E", "0", "100", "0"};
  ASSERT_TRUE(import(92)) << message();
  EXPECT_EQ(ui.prompts.size(), 4u);  // a first 0 is asked again
  ASSERT_EQ(segs.size(), 1u);  // code 200 not asked; a one-point edge writes nothing
  EXPECT_EQ(segs[0].left, "OUTSIDE");
  EXPECT_EQ(segs[0].right, "17");
  EXPECT_EQ(segs[0].line, "1");
  EXPECT_EQ(segs[0].id, 1);
  EXPECT_EQ(segs[0].x, (std::vector<float>{0, 1.5, 3}));
  EXPECT_EQ(h.PROJ, 0);

  // IN.DAT still holds the three edges. Only edge 2 has code 200, and its point is the first
  // coordinate pair, 9 9, not the last, 8 8.
  ui.replies = {"N", "200", "0"};
  ASSERT_TRUE(import(91)) << message();
  ASSERT_EQ(pts.size(), 1u);
  EXPECT_EQ(pts[0].name, "NODE NAME");
  EXPECT_EQ(pts[0].x, 9.0f);

  // Here the name comes from the table's own STRING column, and the 1 before each pair is the
  // number of points.
  put("IN.DAT", table({"ID", "STRING", "SHAPE_LINE"}, {{"1", "TOWN", "1", "4 5"}, {"2", "HILL", "1", "6 7"}}));
  ui.replies = {"T", "100", "200", "0"};
  ASSERT_TRUE(import(93)) << message();
  ASSERT_EQ(pts.size(), 2u);
  EXPECT_EQ(pts[0].name, "TOWN");
  EXPECT_EQ(pts[0].codes, std::vector<int32_t>{100});
  EXPECT_EQ(pts[1].name, "HILL");  // the last row, which the file ends
  EXPECT_EQ(pts[1].x, 6.0f);
}

TEST_F(Dcw, LongEdges) {
  features({{"1", "100"}});
  // The count of 12000 is more than one segment takes, so the edge must be cut up.
  std::vector<std::string> e = {"1", "5", "17,-,-", "1,-,-", "12000"};
  for (int k = 0; k < 12000; ++k) e.push_back(std::to_string(k) + " 1");
  put("IN.DAT", table(kEdgeCols, {e}) + "**DCWrow\n0\n");
  ui.replies = {"E", "100", "0"};
  ASSERT_TRUE(import(92)) << message();
  ASSERT_EQ(segs.size(), 3u);
  // Segments hold up to 5000 points and share their end points: 0 to 4999, 4999 to 9998, then 9998
  // to 11999, which is 2002 points.
  EXPECT_EQ(segs[2].x.size(), 2002u);
  EXPECT_EQ(segs[1].x[0], segs[0].x[4999]);
  EXPECT_EQ(segs[2].id, 3);
}

TEST_F(Dcw, Faults) {
  struct Case {
    std::string prim, feat, message;
    int32_t option = 92;
  };
  // Both features have code 100, the code asked for in the replies, so a case fails only by what
  // it changes.
  const std::string feat = table({"ID", "F_CODE"}, {{"1", "100"}, {"2", "100"}});
  for (const Case& c : std::vector<Case>{
           {table(kEdgeCols, {{"1", "5", "1,-,-", "1,-,-", "1", "0 0"}}), "nothing", "NOT A FEATURE TABLE FILE"},
           {"no columns", feat, "NOT A PRIMITIVE TABLE FILE OR INVALID HEADER"},
           {table({"ID", "NAME"}, {}), feat, "NOT A PRIMITIVE TABLE FILE OR INVALID HEADER"},
           {table({"ID", "COORDINATES"}, {}), feat, "NOT A TXT. TABLE_ID", 93},
           {table(kEdgeCols, {{"1", "5", "1,-,-", "2,-,-", "2", "0 0", "1 1"}}), "nothing", "NOT A FEATURE TABLE FILE"},
           {table(kEdgeCols, {{"3", "5", "1,-,-", "2,-,-", "2", "0 0", "1 1"}}), feat, "ID RECORD NOT IN FEATURE TABLE"},
           {table(kEdgeCols, {{"1", "5", "1,-,-", "2,-,-", "2", "0 0", "1 1"}}),
            table({"ID", "F_CODE"}, {{"1", "X"}}), "NON-NUMERIC FEATURE CODE"},
           {table(kEdgeCols, {{"Q", "5", "1,-,-", "2,-,-", "2", "0 0", "1 1"}}), feat, "NON-NUMERIC PRIMITIVE ID"},
           {table(kEdgeCols, {{"1", "5", "1,-,-", "2,-,-", "0"}}), feat, "INVALID NO POINTS IN COORDINATES"},
           {table(kEdgeCols, {{"1", "5", "1,-,-", "2,-,-", "2", "0 0", "a b"}}), feat, "NON-NUMERIC COORDINATES"},
           {table(kEdgeCols, {{"1", "5", "1,-,-", "2,-,-", "3", "0 0", "1 1"}}), feat, "TABLE ENDS INSIDE COORDINATES"},
           {table(kEdgeCols, {{"1", "5", "1,-,-", "2,-,-", "2", "0 0", "1 1"}}), table({"ID", "F_CODE"}, {{"1", "7"}}),
            "NO LINES FOUND"},
           {table(kEdgeCols, {{"1", "5", "1,-,-", "2,-,-", "2", "0 0", "1 1"}}), table({"ID", "F_CODE"}, {{"1", "7"}}),
            "NO POINTS FOUND", 91},
       }) {
    put("IN.DAT", c.prim);
    // The previous case's feature table must go, or this case would read it and not fail.
    if (c.feat == "nothing") std::remove("FEAT.PRM");
    else put("FEAT.PRM", c.feat);
    // message() must tell of this case only, so what the previous one said is dropped first.
    ui.messages.clear();
    ui.replies = {"T", "100", "0"};
    EXPECT_FALSE(import(c.option)) << c.message;
    EXPECT_EQ(message(), c.message);
  }
}
