// IDRISI export reader: name, count and pairs, one kind per option, to a
// count of 0.
#include <gtest/gtest.h>

#include "exchfix.h"

namespace {

using exch::Import;

// One text serves all three options. It separates name and count by a comma or by a blank, and the
// last record has a long zero-padded name and coordinate.
const std::string kMixed =
    "101,1\n3.5,4.5\n"
    "102 1\n5,6\n"
    "Road,3\n0,0\n1,1\n2,0\n"
    "Lake,9\n0,0\n1,0\n1,1\n0,0\n0,0\n5,5\n6,5\n6,6\n5,5\n"
    "000000000000000000000007,1\n0000000000000000000000001.25,2\n";

TEST_F(Import, IdrisiPointsLinesPolygons) {
  // The record of count 0 ends the reading, so After is not among the three points.
  run(81, kMixed + "0,0\nAfter,1\n9,9\n");
  ASSERT_EQ(ok, 1) << messages();
  ASSERT_EQ(g.points.size(), 3u);
  EXPECT_EQ(g.points[0].name, "101");  // no comma kept
  EXPECT_EQ(g.points[1].name, "102");
  EXPECT_EQ(g.points[2].name, "000000000000000000000007");
  EXPECT_EQ(g.points[2].x, 1.25f);
  // Site names are cut to ten characters and sorted, while the point keeps its full name.
  EXPECT_EQ(g.siteNames, (std::vector<std::string>{"0000000000", "101", "102"}));
  EXPECT_EQ(g.title, "EXCHANGE TITLE");

  run(82, kMixed);
  ASSERT_EQ(ok, 1) << messages();
  ASSERT_EQ(g.segments.size(), 2u);  // every count above 1
  EXPECT_EQ(g.segments[0].line, "Road");
  EXPECT_EQ(g.segments[1].line, "Lake");
  EXPECT_EQ(g.segments[1].x.size(), 9u);

  run(83, kMixed);
  ASSERT_EQ(ok, 1) << messages();
  ASSERT_EQ(g.fasts.size(), 3u);  // Road's three points close into a ring
  EXPECT_EQ(g.fasts[0].name, "Road");
  EXPECT_EQ(g.fasts[0].x.size(), 4u);
  // Lake's nine points hold two closed rings; the second starts at 5,5, so the extra 0,0 in front
  // of it is left out.
  EXPECT_EQ(g.fasts[1].name, "Lake");
  EXPECT_EQ(g.fasts[2].name, "Lake");
  EXPECT_EQ(g.fasts[2].x, (std::vector<float>{5, 6, 6, 5}));
  windowsMatch();
  // Two polygons share the name Lake, which is listed once.
  EXPECT_EQ(g.zoneNames, (std::vector<std::string>{"Lake", "Road"}));
  EXPECT_EQ(g.h.NPNT, 3);  // the front end's points of the fast polygons
}

TEST_F(Import, IdrisiLastRecordAtTheEndOfTheFile) {
  // No line end follows the last pair, and it must still be read.
  run(81, "A,1\n1,2\nB,1\n3,4");
  ASSERT_EQ(ok, 1) << messages();
  ASSERT_EQ(g.points.size(), 2u);
  EXPECT_EQ(g.points[1].name, "B");
  EXPECT_EQ(g.points[1].y, 4.0f);
}

// A kind that finds nothing is a failure too. The count 50000 is refused although no pair follows
// it, and a coordinate fault names its record, here A.
TEST_F(Import, IdrisiFailures) {
  struct Case {
    int option;
    std::string text, message;
  } cases[] = {
      {82, "A,1\n1,1\nB,1\n2,2\n", "NO LINES FOUND"},
      {81, "A,3\n1,1,2,2,3,3\n", "NO POINTS FOUND"},
      {83, "A,2\n1,1,2,2\n0,0\n", "NO POLYGONS FOUND"},
      {81, "A,1\n1,y\n", "INVALID DATA A"},
      {81, "A,1\n1\n", "INVALID DATA A"},
      {82, "Wide,50000\n", "TOO MANY DATA POINTS Wide"},
  };
  for (const Case& c : cases) {
    ui.messages.clear();
    run(c.option, c.text);
    EXPECT_EQ(ok, 0) << c.message;
    EXPECT_TRUE(shown(c.message)) << c.message << messages();
    EXPECT_TRUE(shown("FAULTY GRAPHIC FILE NOT USABLE"));
  }
}

}  // namespace
