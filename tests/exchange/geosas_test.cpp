// SAS map data reader: one vertex a record, fast polygons by name and part.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "common/seqfile.h"

#include "exchfix.h"

namespace {

using exch::Import;

// Option 5's columns: name, X, Y, part.
std::string fixedRec(const char* name, double x, double y, int part) {
  // Three fields of ten columns follow the ten of the name, 40 characters and a line feed in all,
  // for the short names and small numbers used here.
  char b[64];
  std::snprintf(b, sizeof b, "%-10s%10.4f%10.4f%10d\n", name, x, y, part);
  return b;
}

// The part comes second in free format, while the fixed layout has it last.
std::string freeRec(const char* name, int part, double x, double y) {
  char b[96];
  std::snprintf(b, sizeof b, "%s %d %.6f %.6f\n", name, part, x, y);
  return b;
}

// The second ALPHA part runs through a (0, 0) vertex, which ends the polygon; the three points
// after it form one of their own, INTERNAL. That makes four polygons from three name and part
// pairs, and INTERNAL does not appear among the zone names.
TEST_F(Import, SasFixedColumns) {
  std::string t;
  t += fixedRec("ALPHA", 0, 1, 1) + fixedRec("ALPHA", 4, 1, 1) + fixedRec("ALPHA", 4, 5, 1);  // closed for it
  t += fixedRec("ALPHA", 10, 10, 2) + fixedRec("ALPHA", 14, 10, 2) + fixedRec("ALPHA", 14, 14, 2) +
       fixedRec("ALPHA", 0, 0, 2) + fixedRec("ALPHA", 11, 11, 2) + fixedRec("ALPHA", 12, 11, 2) +
       fixedRec("ALPHA", 12, 12, 2);
  // Written out by hand because fixedRec prints a decimal point. Without one, the last five digits
  // are decimals: 12345 reads as 0.12345 and 2 as 0.00002, while 1.5 is read as written.
  t += "BETA           12345     -2.5         3\nBETA             1.5        -1         3\n"
       "BETA               2         2         3\n";
  run(5, t);
  ASSERT_EQ(ok, 1) << messages();
  ASSERT_EQ(g.fasts.size(), 4u);
  EXPECT_EQ(g.fasts[0].name, "ALPHA");
  EXPECT_EQ(g.fasts[0].x, (std::vector<float>{0, 4, 4, 0}));
  EXPECT_EQ(g.fasts[1].name, "ALPHA");
  EXPECT_EQ(g.fasts[2].name, "INTERNAL");  // after the (0, 0) vertex, which is dropped
  EXPECT_EQ(g.fasts[2].x, (std::vector<float>{11, 12, 12, 11}));
  EXPECT_EQ(g.fasts[3].name, "BETA");
  EXPECT_FLOAT_EQ(g.fasts[3].x[0], 0.12345f);  // the layout's implied decimals
  EXPECT_FLOAT_EQ(g.fasts[3].x[2], 0.00002f);
  windowsMatch();
  EXPECT_EQ(g.zoneNames, (std::vector<std::string>{"ALPHA", "BETA"}));
  EXPECT_EQ(g.h.NPNT, 4);  // points for the fast polygons, by the front end
  EXPECT_EQ(g.h.NSEG + g.h.NZONE + g.h.NPOLY, 0);
}

TEST_F(Import, SasFreeFormatAndThinning) {
  std::string t = freeRec("Wake", 1, 0.5, 0.5) + freeRec("Wake", 1, 1.5, 0.5) + freeRec("Wake", 1, 1, 1);
  t += "Dare   1    125    40\nDare 1 126 40\nDare 1 126 41\n";  // whole numbers read as written
  // X starts at 1, so no record is a (0, 0) vertex. At a step of 3 the second point kept is the
  // fourth record, whose x is 4.
  for (int i = 0; i < 45000; ++i) t += freeRec("Big", 1, i + 1, i % 2);
  run(6, t);
  ASSERT_EQ(ok, 1) << messages();
  ASSERT_EQ(g.fasts.size(), 3u);
  EXPECT_EQ(g.fasts[0].name, "Wake");
  EXPECT_EQ(g.fasts[1].x[0], 125.0f);
  // 45,001 points closed: step 3, ending on the first point.
  EXPECT_EQ(g.fasts[2].x.size(), 15001u);
  EXPECT_EQ(g.fasts[2].x.back(), 1.0f);
  EXPECT_EQ(g.fasts[2].x[1], 4.0f);
  EXPECT_TRUE(shown("WARNING - EXCESSIVE POINTS IN POLYGONS DROPPED"));
}

// 50,000 records are accepted and still get a closing point, which must survive the thinning as
// the last one. One record more is refused.
TEST_F(Import, SasFullPolygonGetsItsClosingPoint) {
  std::string t;
  for (int i = 0; i < 50000; ++i) t += freeRec("Full", 1, i + 1, i % 3);
  run(6, t);
  ASSERT_EQ(ok, 1) << messages();
  ASSERT_EQ(g.fasts.size(), 1u);
  EXPECT_EQ(g.fasts[0].x.back(), 1.0f);
  EXPECT_LE(g.fasts[0].x.size(), 20000u);
  t += freeRec("Full", 1, 7, 7);
  run(6, t);
  EXPECT_EQ(ok, 0);
  EXPECT_TRUE(shown(" TOO MANY POINTS IN POLYGON NO       1")) << messages();
}

// The reader echoes a bad record padded to 49 columns before INVALID DATA. In the last case A is
// complete and B has a single point, yet no polygon may remain, A included.
TEST_F(Import, SasFailures) {
  struct Case {
    int option;
    std::string text, message;
  } cases[] = {
      {5, fixedRec("A", 1, 1, 1) + "A         1.0xx     2.0             1\n",
       "A         1.0xx     2.0             1            INVALID DATA"},
      {6, "A 1 1.0 2.0\nA 1 abc 2.0\n", "A 1 abc 2.0                                      INVALID DATA"},
      {6, "A one 1.0 2.0\n", "A one 1.0 2.0                                    INVALID DATA"},
      {6, "A 1 1.0\n", "A 1 1.0                                          INVALID DATA"},
      {6, "A 1 1 1\nA 1 2 2\nB 1 0 5\n", " NOT ENOUGH POINTS IN POLYGON B"},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so that a message from an earlier one cannot satisfy the check.
    ui.messages.clear();
    run(c.option, c.text);
    EXPECT_EQ(ok, 0) << c.message;
    EXPECT_TRUE(shown(c.message)) << c.message << messages();
    EXPECT_EQ(g.h.NFAST, 0);
  }
}

}  // namespace

namespace {

TEST_F(Import, SasTracesAtTheHighestDebugLevel) {
  seq::open(EXECOM.LUNLOG, "TRACE.OUT", seq::Mode::Write);
  EXECOM.DBGLEV = 4;
  run(6, "Wake 1 0.5 0.5\nWake 1 1.5 0.5\nWake 1 1 1\n");
  // Set back before the first assertion, so a failure does not leave later tests tracing. The log
  // is closed next, so that its text is complete when it is read.
  EXECOM.DBGLEV = 0;
  seq::close(EXECOM.LUNLOG);
  ASSERT_EQ(ok, 1) << messages();
  std::ifstream in("TRACE.OUT");
  const std::string trace((std::istreambuf_iterator<char>(in)), {});
  // The two numbers are the first and last column of a field: in "Wake 1 0.5 0.5" the name fills 1
  // to 4, the part 6 and x 8 to 10.
  for (const char* line : {"   1   4  Wake\n", "   6   6  1\n", "   8  10  0.5\n", " ZONE NAMES\n Wake"})
    EXPECT_NE(trace.find(line), std::string::npos) << line << "\n" << trace;
}

}  // namespace
