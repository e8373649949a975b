// MapInfo interchange reader: MIF objects named from their MID rows.
#include <gtest/gtest.h>

#include <fstream>

#include "common/seqfile.h"
#include "exchfix.h"

namespace {

using exch::Import;

// Declares two columns and a comma as delimiter, so the column prompt offers 1 to 2. Bodies are
// appended straight after the Data line and its blank line.
const std::string kHeader =
    "Version 300\nCharset \"WindowsLatin1\"\nDelimiter \",\"\nCoordSys Earth Projection 1, 104\n"
    "Columns 2\n  Name Char(40)\n  Value Decimal(20,10)\nData\n\n";

struct MifImport : Import {
  // Runs option 71, which names objects from the MID rows. The replies answer the prompts in
  // order: first the title, then the number of the column that holds the name.
  void mif(const std::string& body, const std::string& mid, std::vector<std::string> replies = {"T", "1"}) {
    ui.answers.assign(replies.begin(), replies.end());
    run(71, kHeader + body, &mid);
  }
};

// Writes the vertex count and then n vertices whose y alternates between y0 and y0 + 1. With close
// the first vertex is repeated and counted: ring(3, 0, 0, true) gives the count 4 and the points 0
// 0, 1 1, 2 0 and 0 0.
std::string ring(int n, double x0, double y0, bool close) {
  std::string s = std::to_string(n + (close ? 1 : 0)) + "\n";
  for (int i = 0; i < n; ++i) s += std::to_string(x0 + i) + " " + std::to_string(y0 + (i % 2)) + "\n";
  if (close) s += std::to_string(x0) + " " + std::to_string(y0) + "\n";
  return s;
}

TEST_F(MifImport, ObjectsAndTheirRows) {
  // Eight objects meet eight rows. NONE and Text draw nothing here but use up the rows Nothing and
  // Label; without that, the last two points would take wrong names. Keywords come in mixed case,
  // and the quoted "POINT here" must not be taken for an object.
  const std::string body =
      "Point 1.5 2.5\n    Symbol (35,0,12)\n"
      "Region  3\n  4\n0 0\n4 0\n4 4\n0 0\n  3\n10 10\n12 10\n12 12\n  3\n20 20\n22 20\n22 22\n"
      "    Pen (1,2,0)\n    Brush (2,16777215,16777215)\n    Center 2 2\n"
      "Pline 3\n1 1\n2 2\n3 1\n    Pen (1,2,0)\n"
      "line 5 5 6 6\n"
      "NONE\n"
      "Text\n    \"POINT here\"\n    1 1 2 2\n"
      "point 1.0000000000000000000001 3\n"
      "Point -1.25e1 7\n";
  const std::string mid =
      "\"New Hanover\",12345678901234567890.5\n\"Lake, Big\",2\n\"Line One\",3\n\"Line Two\",4\n"
      "\"Nothing\",5\n\"Label\",6\n\"Quoted \"\"Q\"\"\",7\n\"Last\",8\n";
  mif(body, mid);
  ASSERT_EQ(ok, 1) << messages();
  EXPECT_EQ(ui.prompts.at(1), "IDENTIFIER COLUMN NUMBER [1-  2]:");
  // Three Point objects after the first row rule make only part of the four: the region's Center
  // is stored between them, in file order.
  ASSERT_EQ(g.points.size(), 4u);
  EXPECT_EQ(g.points[0].name, "New Hanover");
  EXPECT_EQ(g.points[1].name, "Lake  Big");  // the region's CENTER; commas become blanks
  EXPECT_EQ(g.points[1].x, 2.0f);
  EXPECT_EQ(g.points[2].name, "Quoted \"Q\"");
  EXPECT_EQ(g.points[2].x, 1.0f);  // a coordinate of 24 characters read whole
  EXPECT_EQ(g.points[3].name, "Last");
  EXPECT_EQ(g.points[3].x, -12.5f);
  ASSERT_EQ(g.fasts.size(), 3u);
  for (const auto& f : g.fasts) EXPECT_EQ(f.name, "Lake  Big");
  // The second ring is given open with three vertices and gets its first one again at the end.
  EXPECT_EQ(g.fasts[1].x, (std::vector<float>{10, 12, 12, 10}));
  windowsMatch();
  EXPECT_EQ(g.zoneNames, (std::vector<std::string>{"Lake  Big"}));
  ASSERT_EQ(g.segments.size(), 2u);
  EXPECT_EQ(g.segments[0].line, "Line One");
  EXPECT_EQ(g.segments[0].x.size(), 3u);
  EXPECT_EQ(g.segments[1].line, "Line Two");
  // Segments are numbered in file order across Pline and Line objects.
  EXPECT_EQ(g.segments[1].id, 2);
  // Site names take 16 characters of the point names.
  EXPECT_EQ(g.siteNames, (std::vector<std::string>{"Lake  Big", "Last", "New Hanover", "Quoted \"Q\""}));
  // The window spans all kinds of object: the minimum comes from the point at -1.25e1, the maximum
  // from the third ring of the region.
  EXPECT_EQ(g.h.WXMIN, -12.5f);
  EXPECT_EQ(g.h.WXMAX, 22.0f);
}

// Without a Delimiter clause the tab separates the columns. A delimiter inside quotes stays in the
// name, and an empty field still counts, so column 3 of "first,,third" is third.
TEST_F(MifImport, DelimitersAndColumns) {
  struct Case {
    std::string clause, mid, column, name;
  } cases[] = {
      {"Delimiter \"\t\"\n", "a b\t\"Tab Name\"\n", "2", "Tab Name"},
      {"", "x\tDefault Tab\n", "2", "Default Tab"},
      {"DELIMITER \";\"\n", "\"one;two\";second\n", "1", "one;two"},
      {"Delimiter \",\"\n", "first,,third\n", "3", "third"},
      {"Delimiter \",\"\n", "first\n", "5", ""},  // a column outside the row names nothing
  };
  for (const Case& c : cases) {
    ui.messages.clear();
    ui.answers = {"T", c.column};
    const std::string mid = c.mid;
    run(71, "VERSION 300\n" + c.clause + "COLUMNS 3\n a Char(9)\n b Char(9)\n c Char(9)\nDATA\nPOINT 1 1\n", &mid);
    ASSERT_EQ(ok, 1) << c.mid << messages();
    ASSERT_EQ(g.points.size(), 1u);
    EXPECT_EQ(g.points[0].name, c.name) << c.mid;
  }
}

TEST_F(MifImport, WithoutMid) {
  run(72, kHeader + "Point 1 1\nRegion 1\n3\n0 0\n1 0\n1 1\nPline 2\n0 0\n1 1\n");
  ASSERT_EQ(ok, 1) << messages();
  EXPECT_EQ(ui.prompts.size(), 1u);  // the title only
  EXPECT_EQ(g.points.at(0).name, "NOT-DEFINED");
  EXPECT_EQ(g.fasts.at(0).name, "NOT-DEFINE");
  EXPECT_EQ(g.fasts.at(0).x.size(), 4u);
  EXPECT_EQ(g.segments.at(0).line, "NOT-DEFINE");
}

TEST_F(MifImport, LongLinesAreCutAndLargePolygonsThinned) {
  std::string pline = "Pline 12000\n";
  for (int i = 0; i < 12000; ++i) pline += std::to_string(i) + " 0\n";
  // 30,001 points closed: step 2 keeps 15,001 and the closing point is
  // among them; 30,002 closed: the kept ring still ends on its first point.
  const std::string body = pline + "Region 2\n" + ring(30000, 0, 0, true) + ring(30001, 0, 0, true);
  mif(body, "L\nR\n");
  ASSERT_EQ(ok, 1) << messages();
  ASSERT_EQ(g.segments.size(), 3u);
  // The 12000 vertices become 5000, 5000 and 2002 points, two more than given because both joints
  // are repeated. The third piece runs from vertex 9998 to 11999.
  EXPECT_EQ(g.segments[0].x.size(), 5000u);
  EXPECT_EQ(g.segments[1].x.size(), 5000u);
  EXPECT_EQ(g.segments[2].x.size(), 2002u);
  EXPECT_EQ(g.segments[1].x.front(), 4999.0f);  // the pieces share their joint
  EXPECT_EQ(g.segments[2].x.back(), 11999.0f);
  ASSERT_EQ(g.fasts.size(), 2u);
  EXPECT_EQ(g.fasts[0].x.size(), 15001u);
  // Every second point of 30,002 gives 15,001 and misses the closing one at the odd last place, so
  // that point is added.
  EXPECT_EQ(g.fasts[1].x.size(), 15002u);
  for (const auto& f : g.fasts) {
    EXPECT_EQ(f.x.back(), f.x.front());
    EXPECT_EQ(f.y.back(), f.y.front());
  }
  // XF is the point count of the largest fast polygon.
  EXPECT_EQ(g.h.XF, 15002);
  EXPECT_TRUE(shown("WARNING - EXCESSIVE POINTS IN POLYGONS DROPPED"));
}

// Faults in the header use option 72, since no MID row is needed to reach them. Two MID rows are
// supplied, so the case with three points runs out at the third. The count 50000 is refused
// although no vertex follows.
TEST_F(MifImport, Failures) {
  struct Case {
    std::string mif;
    std::string message;
    int option = 71;
  } cases[] = {
      {kHeader + "Pline Multiple 2\n 2\n0 0\n1 1\n", "ILLEGAL NUMBER OF VERTICES Multiple"},
      {kHeader + "Pline 1\n0 0\n", "ILLEGAL NUMBER OF VERTICES 1"},
      {kHeader + "Region 0\n", "ILLEGAL NUMBER OF POLYGONS IN REGION 0"},
      {kHeader + "Region 1\n 2\n0 0\n1 1\n", "ILLEGAL NUMBER OF VERTICES 2"},
      {kHeader + "Point 1 x1\n", "INVALID DATA x1"},
      {kHeader + "Point 1\n", "INVALID DATA EOF"},
      {kHeader + "Pline 50000\n", "TOO MANY DATA POINTS 50000"},
      {kHeader + "Point 1 1\nPoint 2 2\nPoint 3 3\n", "MID FILE ENDS BEFORE THE MIF OBJECTS"},
      {"Version 300\nColumns 0\nData\n", "INVALID NUMBER OF COLUMNS", 72},
      {"Version 300\nColumns x\nData\n", "INVALID NUMBER OF COLUMNS", 72},
      {"Version 300\nData\n", "INVALID NUMBER OF COLUMNS", 72},
      {"Version 300\nDelimiter ,\nColumns 1\nData\n", "ILLEGAL DELIMITER DEFINITION", 72},
      {"Version 300\nColumns 1\n a Char(4)\n", "NO DATA HEADER TERMINATOR", 72},
  };
  for (const Case& c : cases) {
    ui.messages.clear();
    ui.answers = {"T", "1"};
    const std::string mid = "A\nB\n";
    run(c.option, c.mif, c.option == 71 ? &mid : nullptr);
    EXPECT_EQ(ok, 0) << c.message;
    EXPECT_TRUE(shown(c.message)) << c.message << messages();
    EXPECT_TRUE(shown("FAULTY GRAPHIC FILE NOT USABLE"));
    // A refused file leaves no objects counted, even when some were read before the fault, as in
    // the case of three points.
    EXPECT_EQ(g.h.NPNT + g.h.NSEG + g.h.NFAST, 0);
  }
}

// A wrong first word brings only a message that quotes it; the import goes on and succeeds.
TEST_F(MifImport, StartOtherThanVersionIsReported) {
  run(72, "Columns 1\nData\nPoint 1 1\n");
  ASSERT_EQ(ok, 1) << messages();
  EXPECT_TRUE(shown("START OF FILE NOT VERSION Columns"));
  EXPECT_EQ(g.points.size(), 1u);
}

}  // namespace

namespace {

// The traces of the highest debug level are written on the way.
TEST_F(MifImport, TracesAtTheHighestDebugLevel) {
  seq::open(EXECOM.LUNLOG, "TRACE.OUT", seq::Mode::Write);
  // The debug level and the log unit outlive this test, so both are put back before the first
  // ASSERT, which would leave the function on failure. Closing the unit also completes the file
  // before it is read.
  EXECOM.DBGLEV = 4;
  mif("Point 1.5 2.5\nRegion 1\n3\n0 0\n1 0\n1 1\n", "\"Site A\",1\n\"Zone B\",2\n");
  EXECOM.DBGLEV = 0;
  seq::close(EXECOM.LUNLOG);
  ASSERT_EQ(ok, 1) << messages();
  std::ifstream in("TRACE.OUT");
  const std::string trace((std::istreambuf_iterator<char>(in)), {});
  for (const char* line : {" Site A                               1\n     1.500     2.500\n", " SITES NAMES\n Site A",
                           " ZONE NAMES\n Zone B", "     1.000     0.000\n"})
    EXPECT_NE(trace.find(line), std::string::npos) << line << "\n" << trace;
}

}  // namespace

namespace {

// Multipoint and Collection objects take one MID row each and are passed
// over with one warning; the regions after them keep their own rows. A
// byte-order mark in front of the MID is no part of the first name.
TEST_F(MifImport, ObjectsPassedOverKeepTheirRows) {
  // The collection counts three parts, a Multipoint, a Pline Multiple and the region at 5 5, and
  // they share the single row GC. The region at 20 20 is therefore the next object and takes CCC.
  // Inside the Text object, the line starting with Label must not be read as a Line.
  const std::string body = "Region 1\n" + ring(3, 0, 0, true) + "Multipoint 2\n1 1\n2 2\n    Symbol (35,0,12)\n" +
                           "Region 1\n" + ring(3, 10, 10, true) +
                           "Collection 3\nMultipoint 1\n3 3\nPline Multiple 2\n2\n0 0\n1 1\n2\n1 1\n2 2\n" +
                           "Region 1\n" + ring(3, 5, 5, true) + "Region 1\n" + ring(3, 20, 20, true) +
                           "Text \"T\"\n 1 1 2 2\n Label Line Arrow 3 3\nPoint 7 7\n";
  mif(body, "\xEF\xBB\xBF\"AAA\",1\n\"MPT\",2\n\"BBB\",3\n\"GC\",4\n\"CCC\",5\n\"TXT\",6\n\"PT\",7\n");
  ASSERT_EQ(ok, 1) << messages();
  ASSERT_EQ(g.fasts.size(), 3u);
  EXPECT_EQ(g.fasts[0].name, "AAA");
  EXPECT_EQ(g.fasts[1].name, "BBB");
  EXPECT_EQ(g.fasts[2].name, "CCC");
  ASSERT_EQ(g.points.size(), 1u);
  EXPECT_EQ(g.points[0].name, "PT");
  // The Multipoint inside the collection is not counted separately, so the warning gives one of
  // each.
  EXPECT_NE(messages().find("WARNING - MIF OBJECTS PASSED OVER: 1 MULTIPOINT, 1 COLLECTION"), std::string::npos)
      << messages();
}

}  // namespace
