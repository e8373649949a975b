// The standard geographic text in memory: reading, consistency errors and
// the derived records, without any file.
#include <gtest/gtest.h>


#include "exchange/stdgeo.h"
#include "stdtext.h"

using namespace exchange::stdgeo;
using namespace stdtext;

namespace {

// Zone A: one square polygon of four segments, anticlockwise, A on the left.
std::string squareSegments(double gapX = 0.0) {
  // gapX moves only the very last point. With 0 the ring ends on its start; with 0.001 it stops
  // that far short, while the three inner joints still match.
  return "SEGMENTS\n" + ints({4}) + segment(1, "A", "", {0, 0, 10, 0}) + segment(2, "A", "", {10, 0, 10, 10}) +
         segment(3, "A", "", {10, 10, 0, 10}) + segment(4, "A", "", {0, 10, gapX, 0});
}

// The last three polygon values, label x, label y and area, are 0, so they have to be derived. tol
// is the tolerance code of the map record and has an effect only together with a window.
std::string square(double gapX = 0.0, int tol = 0, std::vector<double> window = {0, 0, 0, 0}) {
  return "SQUARE\n" + map(window, 0, 0, tol) + squareSegments(gapX) + "ZONES\n" + ints({1}) + zone("A", {1}) +
         "POLYGONS\n" + ints({1}) + polygon(1, "A", 0, {0, 10, 0, 10, 0, 0, 0}, {1, 2, 3, 4});
}

// Holds the result of both steps. buildOk stays false when reading fails, because build is then
// not run, and message comes from the step that failed.
struct Built {
  Data data;
  Layout layout;
  Report report;
  std::string message;
  bool readOk = false, buildOk = false;
};

// Passes 102 to build as the address where the records start, so the addresses expected below
// count from there. Option 1 reads a user's file and option 2 the temporary one; they differ in
// the projection code.
Built readAndBuild(const std::string& text, int option = 1) {
  Built b;
  b.readOk = read(text, option, b.data, b.message);
  if (b.readOk) b.buildOk = build(b.data, 102, b.layout, b.report, b.message);
  return b;
}

// Puts a CR in front of each LF. The input must hold LF alone, or its line ends would get a second
// CR.
std::string crlf(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace

TEST(StdGeoRead, SquareZoneGivesItsRecordsAndAddresses) {
  Built b = readAndBuild(square());
  ASSERT_TRUE(b.readOk && b.buildOk) << b.message;
  const Layout& l = b.layout;
  EXPECT_EQ(l.waseg, 102);
  // Each block starts where the one before ends. Four segments of 24 words lead from 102 to 198,
  // the zone takes 6 and the polygon 20, which gives 204 and 224. A change in the size of one
  // record moves all later addresses.
  EXPECT_EQ(l.wazone, 198);
  EXPECT_EQ(l.wapoly, 204);
  EXPECT_EQ(l.wapnt, 224);
  // The text has no POINTS partition; the single point is the centroid of the polygon, and its 13
  // words lead from 224 to 237.
  EXPECT_EQ(l.npnt, 1);
  EXPECT_EQ(l.wafast, 237);
  EXPECT_EQ(l.waznam, 253);
  EXPECT_EQ(l.wasnam, 257);
  EXPECT_EQ(l.wapwnd, 261);
  EXPECT_EQ(l.end, 266);
  ASSERT_EQ(l.fastPoints.size(), 1u);
  EXPECT_EQ(l.fastPoints[0].count, 5u);  // joined end to start, the first point closes it
  EXPECT_EQ(l.xf, 5);
  // The text gives an area of 0, so it is computed from the ring: 10 by 10.
  EXPECT_FLOAT_EQ(l.area[0], 100.0f);
  // The derived label point, the middle of the square, is stored in the data and not in the
  // layout.
  EXPECT_FLOAT_EQ(b.data.polygons[0].labelX, 5.0f);
  EXPECT_FLOAT_EQ(b.data.polygons[0].labelY, 5.0f);
  for (int s = 0; s < 4; ++s) {
    // The sides hold the address of the polygon record, here wapoly, and 0 where there is no
    // polygon.
    EXPECT_EQ(l.leftPolygon[s], 204);
    EXPECT_EQ(l.rightPolygon[s], 0);
    // The blank right-hand name is replaced by OUTSIDE, padded to the ten characters of a zone
    // name.
    EXPECT_EQ(b.data.segments[s].right, "OUTSIDE   ");
    // No line network names these segments, so each takes its own ident as line name, padded to
    // ten characters.
    EXPECT_EQ(l.lineName[s], std::string(1, char('1' + s)) + "         ");
  }
  // References are stored as segment addresses: the fourth one points to 102 + 3 * 24 = 174.
  EXPECT_EQ(l.refWa[b.data.polygons[0].segments.first + 3], 102 + 3 * 24);
  // The name lists are padded to 16 characters, unlike the ten of the zone names in the data.
  EXPECT_EQ(l.zoneNames, std::vector<std::string>{"A               "});
  EXPECT_EQ(l.siteNames, l.zoneNames);
  EXPECT_FLOAT_EQ(l.window[1], 10.0f);  // no window given: the extent of the data
  EXPECT_TRUE(b.report.messages.empty());
}

TEST(StdGeoRead, CrLfAndLfReadAlike) {
  // Both texts must give the same title, coordinates and end address. A CR kept in a line would
  // show up in the title or shift a fixed-width field.
  Built lf = readAndBuild(square());
  Built cr = readAndBuild(crlf(square()));
  ASSERT_TRUE(cr.readOk && cr.buildOk) << cr.message;
  EXPECT_EQ(cr.data.title, lf.data.title);
  EXPECT_EQ(cr.data.title.find('\r'), std::string::npos);
  EXPECT_EQ(cr.data.zones[0].name, "A         ");
  EXPECT_EQ(cr.data.x, lf.data.x);
  EXPECT_EQ(cr.layout.end, lf.layout.end);
  // A name ending its line takes no CR into the field.
  Built n = readAndBuild(crlf("T\nMAP\n\n\nPOINTS\n" + ints({1}) + r10(1) + r10(2) + "SITE") + "\r\n");
  ASSERT_TRUE(n.readOk) << n.message;
  EXPECT_EQ(n.data.points[0].name, a("SITE", 40));
}

// Blanks inside a number are dropped, as Fortran reads them; a tab is a
// blank; a CR before the line end and a DOS end-of-file mark on the last
// line are taken as the end.
TEST(StdGeoRead, BlanksTabsAndLineEnds) {
  // The endings are nothing, an end-of-file mark right behind the last number, the mark on a line
  // of its own, and the mark followed by another line end.
  for (const std::string& end : {std::string(""), std::string("\x1A"), std::string("\r\n\x1A"), std::string("\n\x1A\r\n")}) {
    Built b = readAndBuild("T\r\nMAP\n\n\nPOINTS\n" + ints({1}) + " -79.2 19 \t     1.0" + end);
    ASSERT_TRUE(b.readOk) << b.message;
    ASSERT_EQ(b.data.points.size(), 1u);
    // The first ten columns hold "-79.2 19" and blanks; with the blanks dropped this reads
    // -79.219.
    EXPECT_FLOAT_EQ(b.data.points[0].x, -79.219f);
  }
}

TEST(StdGeoRead, EmptyFileOfTitleAndMap) {
  // The two blank lines are the records of the MAP partition and must be there: the row "map cut"
  // in the table below lacks them and is refused.
  Built b = readAndBuild("EMPTY\nMAP\n\n\n");
  ASSERT_TRUE(b.readOk && b.buildOk) << b.message;
  // Nothing is laid out, so the end equals the start address.
  EXPECT_EQ(b.layout.end, 102);
  EXPECT_EQ(b.layout.window[0], 0.0f);  // nothing to take an extent from
  EXPECT_EQ(b.layout.window[1], 0.0f);
}

TEST(StdGeoRead, PointsTakeFiveImpliedDecimals) {
  // The fields are ten columns wide, so the name X follows its y without a gap. The second point
  // has a blank x and a name padded to 40 columns, which puts its code count in the right place.
  Built b = readAndBuild("P\nMAP\n\n\nPOINTS\n" + ints({2}) + "    150000   150000.X\n" + a("", 10) + "      -2.5" +
                         a("Y", 40) + i10(2) + "\n" + ints({7, 3}));
  ASSERT_TRUE(b.readOk && b.buildOk) << b.message;
  // A number without a decimal point is divided by 100000, so 150000 reads 1.5; the y value has a
  // point and stays as written.
  EXPECT_FLOAT_EQ(b.data.points[0].x, 1.5f);
  EXPECT_FLOAT_EQ(b.data.points[0].y, 150000.0f);
  EXPECT_EQ(b.data.points[1].codes.n, 2);
  // Slot 2 holds the range of the point codes, here 3 and 7.
  EXPECT_EQ(b.data.fcmin[2], 3);
  EXPECT_EQ(b.data.fcmax[2], 7);
  EXPECT_EQ(b.layout.siteNames.size(), 2u);
  // The first point takes 13 words and the second 15, as its two codes are stored with it, so the
  // site names start at 130.
  EXPECT_EQ(b.layout.wasnam, 102 + 13 + 15);
}

TEST(StdGeoRead, HeadersByFourCharactersAndBlankLinesSkipped) {
  // Of the blank lines after MAP the first two belong to the map and the others are skipped.
  // "POINTS OF INTEREST" and "LINE" are accepted as headers because only the first four characters
  // count.
  std::string t = "T\nMAP\n\n\n\n   \nPOINTS OF INTEREST\n" + ints({1}) + r10(1) + r10(1) + "\n\nLINE\n" + ints({0});
  Built b = readAndBuild(t);
  ASSERT_TRUE(b.readOk) << b.message;
  EXPECT_EQ(b.data.points.size(), 1u);
}

TEST(StdGeoRead, FivePointsTakeTwoLines) {
  // The POINTS partition behind the segment checks that both coordinate lines were used up; one
  // left over would be read as a partition header.
  std::string t = "T\nMAP\n\n\nSEGMENTS\n" + ints({1}) +
                  segment(9, "L", "R", {1, 1, 2, 2, 3, 3, 4, 4, 5, 5}) + "POINTS\n" + ints({1}) + r10(1) + r10(1);
  Built b = readAndBuild(t);
  ASSERT_TRUE(b.readOk) << b.message;
  EXPECT_EQ(b.data.segments[0].points.count, 5u);
  EXPECT_EQ(b.data.points.size(), 1u);
  // xs is the point count of the longest segment.
  EXPECT_EQ(b.data.xs, 5);
}

TEST(StdGeoRead, ProjectionCodeOnlyFromTheTemporaryFile) {
  // The text carries projection 5, zone type 3 and tolerance code 2. Option 1 ignores the first
  // and leaves -1, but takes the other two.
  std::string t = "T\n" + map({0, 0, 0, 0}, 5, 3, 2);
  Built user = readAndBuild(t, 1);
  Built temp = readAndBuild(t, 2);
  EXPECT_EQ(user.data.proj, -1);
  EXPECT_EQ(user.data.ztype, 3);
  EXPECT_EQ(user.data.tolerance, 2);
  EXPECT_EQ(temp.data.proj, 5);
}

TEST(StdGeoRead, PolygonsInLevelOrder) {
  std::string t = "T\nMAP\n\n\nSEGMENTS\n" + ints({1}) + segment(1, "A", "", {0, 0, 1, 0, 1, 1, 0, 0}) +
                  "ZONES\n" + ints({1}) + zone("A", {7, 8, 9}) + "POLYGONS\n" + ints({3}) +
                  polygon(7, "A", 2, {0, 1, 0, 1, 0, 0, 0}, {1}) + polygon(8, "A", 0, {0, 1, 0, 1, 0, 0, 0}, {1}) +
                  polygon(9, "A", 1, {0, 1, 0, 1, 0.5, 0.7, 3}, {1});
  Built b = readAndBuild(t);
  ASSERT_TRUE(b.readOk && b.buildOk) << b.message;
  // The order holds places in the text: polygon 8 at level 0 stands at place 1, polygon 9 at place
  // 2 and polygon 7 at place 0. The addresses follow this order, while polygonWa and area are
  // still indexed by place in the text.
  EXPECT_EQ(b.layout.polygonOrder, (std::vector<uint32_t>{1, 2, 0}));
  EXPECT_EQ(b.layout.maxlev, 2);
  EXPECT_LT(b.layout.polygonWa[1], b.layout.polygonWa[2]);
  EXPECT_LT(b.layout.polygonWa[2], b.layout.polygonWa[0]);
  EXPECT_FLOAT_EQ(b.layout.area[2], 3.0f);  // a given area is kept
  // Polygon 8 gives no area, so that of the right triangle with legs of 1 is computed.
  EXPECT_FLOAT_EQ(b.layout.area[1], 0.5f);
  EXPECT_FLOAT_EQ(b.data.polygons[2].labelX, 0.5f);
  // The first fast polygon is the level-0 polygon; the first centroid point
  // is the first polygon of the text.
  EXPECT_EQ(b.layout.fastWa[0], b.layout.wafast);
}

TEST(StdGeoRead, LaterSegmentOfAnIdentWins) {
  // Both segments have ident 1 and trace right triangles, the first with legs of 5 and the second
  // with legs of 1.
  std::string t = "T\nMAP\n\n\nSEGMENTS\n" + ints({2}) + segment(1, "A", "", {0, 0, 5, 0, 5, 5, 0, 0}) +
                  segment(1, "A", "", {0, 0, 1, 0, 1, 1, 0, 0}) + "ZONES\n" + ints({1}) + zone("A", {1}) +
                  "POLYGONS\n" + ints({1}) + polygon(1, "A", 0, {0, 5, 0, 5, 0, 0, 0}, {1});
  Built b = readAndBuild(t);
  ASSERT_TRUE(b.readOk && b.buildOk) << b.message;
  EXPECT_EQ(b.layout.refWa[b.data.polygons[0].segments.first], b.layout.segmentWa[1]);
  // 0.5 is the area of the second triangle; the first would give 12.5.
  EXPECT_FLOAT_EQ(b.layout.area[0], 0.5f);
}

TEST(StdGeoRead, OpenPolygonIsClosedAndCounted) {
  Built b = readAndBuild(square(0.001));
  ASSERT_TRUE(b.readOk && b.buildOk) << b.message;
  // Four segments of two points make eight; dropping the repeated point at three joints leaves
  // five, and the sixth is added to close the ring.
  EXPECT_EQ(b.layout.fastPoints[0].count, 6u);
  // The added point repeats the first one, x = 0, behind the given end at 0.001.
  EXPECT_EQ(b.layout.fastX.back(), 0.0f);
  EXPECT_EQ(b.report.messages, std::vector<std::string>{" EXTRA POINTS GENERATED TO CLOSE      1 POLYGONS"});
  ASSERT_FALSE(b.report.log.empty());
  EXPECT_EQ(b.report.log[0], " POLYGON NOT CLOSED - NO       1");
  // A tolerance that covers the gap: |0 + 1000| x 1E-6 x 3 = 0.003.
  Built t = readAndBuild(square(0.001, 3, {0, 1000, 0, 1000}));
  ASSERT_TRUE(t.readOk && t.buildOk) << t.message;
  // The gap of 0.001 lies within 0.003, so no point is added and no message appears.
  EXPECT_EQ(t.layout.fastPoints[0].count, 5u);
  EXPECT_TRUE(t.report.messages.empty());
  // No window given: tolerance 0 whatever the code.
  Built z = readAndBuild(square(0.001, 3));
  ASSERT_TRUE(z.buildOk) << z.message;
  // Code 3 without a window leaves the gap outside the tolerance, so the message about the added
  // point comes back.
  EXPECT_EQ(z.report.messages.size(), 1u);
}

TEST(StdGeoRead, ToleranceIsTheSumOfTheWindowEnds) {
  // 1000..3000 by 0..0.5, code 2: 0.008 in x and 0.000001 in y.
  std::string base = "T\n" + map({1000, 3000, 0, 0.5}, 0, 0, 2) + "SEGMENTS\n" + ints({2});
  // dx shifts the start of the second segment away from the end of the first at x = 2000. The y
  // values agree exactly, so the x tolerance alone decides.
  auto text = [&](double dx) {
    return base + segment(1, "A", "", {1000, 0, 2000, 0, 2000, 0.5}) + segment(2, "A", "", {2000 + dx, 0.5, 1000, 0}) +
           "ZONES\n" + ints({1}) + zone("A", {1}) + "POLYGONS\n" + ints({1}) +
           polygon(1, "A", 0, {1000, 2000, 0, 0.5, 0, 0, 0}, {1, 2});
  };
  // 0.0075 is under the limit of 0.008 and joins; 0.0085 is over it. Unlike a gap at the closing
  // point, a gap between two segments is an error and not repaired.
  EXPECT_TRUE(readAndBuild(text(0.0075)).buildOk);
  Built far = readAndBuild(text(0.0085));
  EXPECT_FALSE(far.buildOk);
  EXPECT_EQ(far.message, " SEGMENTS DONT JOIN - POLYGON NO       1");
}

TEST(StdGeoRead, IslandPolygonGetsTheEnclosingZone) {
  // Zone A lists both polygons and zone B only the second, the small triangle inside the square of
  // A.
  std::string t = "T\nMAP\n\n\nSEGMENTS\n" + ints({2}) +
                  segment(1, "A", "", {0, 0, 10, 0, 10, 10, 0, 10, 0, 0}) +
                  segment(2, "B", "A", {4, 4, 6, 4, 6, 6, 4, 4}) + "ZONES\n" + ints({2}) + zone("A", {1, 2}) +
                  zone("B", {2}) + "POLYGONS\n" + ints({2}) + polygon(1, "A", 0, {0, 10, 0, 10, 0, 0, 0}, {1}) +
                  polygon(2, "B", 1, {4, 6, 4, 6, 0, 0, 0}, {2});
  Built b = readAndBuild(t);
  ASSERT_TRUE(b.readOk && b.buildOk) << b.message;
  // A polygon that lies in no other zone gets this fixed text in place of a zone name.
  EXPECT_EQ(b.layout.pinzon[0], "NOT-INSIDE");
  EXPECT_EQ(b.layout.pinzon[1], "A         ");
  // Segment 2 lies between B (left) and A (right): B's polygon is its left one.
  EXPECT_EQ(b.layout.leftPolygon[1], b.layout.polygonWa[1]);
  // The right-hand zone is A, but the polygon of A lists only segment 1, so there is no polygon to
  // refer to on this side.
  EXPECT_EQ(b.layout.rightPolygon[1], 0);
}

TEST(StdGeoRead, ZonesReplaceThePointsPartitionByCentroids) {
  // The text has two points, P1 and P2, next to a complete set of zones and polygons.
  std::string t = square() + "POINTS\n" + ints({2}) + r10(1) + r10(1) + "P1\n" + r10(2) + r10(2) + "P2\n";
  Built b = readAndBuild(t);
  ASSERT_TRUE(b.readOk && b.buildOk) << b.message;
  // Both given points are gone from the layout: the one point left is the centroid of the square,
  // named after its zone.
  EXPECT_EQ(b.layout.npnt, 1);
  EXPECT_EQ(b.layout.wapnt, b.layout.centroidWa);
  EXPECT_EQ(b.layout.siteNames, std::vector<std::string>{"A               "});
}

TEST(StdGeoRead, DuplicateZoneNamesGiveOneEntry) {
  // Zone B appears twice, before and after A. The list of names is sorted and holds it once.
  std::string t = "T\nMAP\n\n\nSEGMENTS\n" + ints({1}) + segment(1, "A", "", {0, 0, 1, 0, 1, 1, 0, 0}) +
                  "ZONES\n" + ints({3}) + zone("B", {1}) + zone("A", {1}) + zone("B", {1}) + "POLYGONS\n" +
                  ints({1}) + polygon(1, "A", 0, {0, 1, 0, 1, 0, 0, 0}, {1});
  Built b = readAndBuild(t);
  ASSERT_TRUE(b.buildOk) << b.message;
  EXPECT_EQ(b.layout.zoneNames, (std::vector<std::string>{"A               ", "B               "}));
}

TEST(StdGeoRead, NetworksNameTheirSegments) {
  // Segment 1 belongs to both networks, ROAD and then PATH; segment 2 belongs to ROAD alone, with
  // a minus sign on its ident.
  std::string t = "T\n" + map({0, 10, 0, 10}) + "SEGMENTS\n" + ints({2}) + segment(1, "", "", {0, 0, 0, 5}) +
                  segment(2, "", "", {0, 5, 5, 5}) + "LINES\n" + ints({2}) + a("ROAD", 10) + i10(2) + "\n" +
                  reals({0, 5, 0, 5}) + ints({1, -2}) + a("PATH", 10) + i10(1) + "\n" + reals({0, 0, 0, 5}) +
                  ints({1});
  Built b = readAndBuild(t);
  ASSERT_TRUE(b.readOk && b.buildOk) << b.message;
  EXPECT_EQ(b.layout.lineName[0], "PATH      ");  // the last network naming it
  EXPECT_EQ(b.layout.lineName[1], "ROAD      ");
  // The minus sign of the ident carries over to the stored address, so code that follows the
  // reference has to take the sign off first.
  EXPECT_EQ(b.layout.refWa[b.data.networks[0].segments.first + 1], -b.layout.segmentWa[1]);
  EXPECT_EQ(b.layout.lineNames, (std::vector<std::string>{"PATH            ", "ROAD            "}));
  EXPECT_EQ(b.layout.sl, 2);
}

TEST(StdGeoRead, FewerThanThreePointsBecomeThree) {
  // The only segment has two equal points, which is closed but too short for a ring.
  std::string t = "T\nMAP\n\n\nSEGMENTS\n" + ints({1}) + segment(1, "A", "", {3, 3, 3, 3}) + "ZONES\n" +
                  ints({1}) + zone("A", {1}) + "POLYGONS\n" + ints({1}) + polygon(1, "A", 0, {3, 3, 3, 3, 0, 0, 0}, {1});
  Built b = readAndBuild(t);
  ASSERT_TRUE(b.buildOk) << b.message;
  EXPECT_EQ(b.layout.fastPoints[0].count, 3u);
  EXPECT_EQ(b.report.messages.size(), 1u);
}

TEST(StdGeoRead, ZoneCodesGoToFastPolygons) {
  // The zone has one polygon and two codes, and the line of codes comes before the line of polygon
  // idents. Swapping the two would read 40 and 30 as idents.
  std::string t = "T\nMAP\n\n\nSEGMENTS\n" + ints({1}) + segment(1, "A", "", {0, 0, 1, 0, 1, 1, 0, 0}) +
                  "ZONES\n" + ints({1}) + a("A", 10) + i10(1) + i10(2) + "\n" + ints({40, 30}) + ints({1}) +
                  "POLYGONS\n" + ints({1}) + polygon(1, "A", 0, {0, 1, 0, 1, 0, 0, 0}, {1});
  Built b = readAndBuild(t);
  ASSERT_TRUE(b.buildOk) << b.message;
  // The fast polygon refers to the codes of its zone, as the polygon record itself has none.
  EXPECT_EQ(b.layout.fastCodes[0]->n, 2);
  // The same two codes set the range in slot 3 for the fast polygons and in slot 0 for the zones.
  EXPECT_EQ(b.layout.fcmin[3], 30);
  EXPECT_EQ(b.layout.fcmax[3], 40);
  EXPECT_EQ(b.layout.fcmin[0], 30);
}

// Each row spoils one thing of a good text and names the message.
struct Bad {
  // Becomes the name of the test, so it must differ between rows even after its punctuation is
  // replaced.
  const char* what;
  // Texts holding a NUL are built with an explicit length, because a string made from the bare
  // literal would stop at that character.
  std::string text;
  std::string message;
};

class StdGeoErrors : public testing::TestWithParam<Bad> {};

TEST_P(StdGeoErrors, RefusedWithItsMessage) {
  // The fault may turn up in reading or in building; the row does not say which, and the message
  // is taken from the step that stopped.
  Built b = readAndBuild(GetParam().text);
  EXPECT_FALSE(b.readOk && b.buildOk);
  EXPECT_EQ(b.message, GetParam().message);
}

// Writes the counts as given, even out of range, together with as many points as npts says, so
// that the count itself is the fault. The points run along the x axis: 0 0, 1 0 and so on. The
// codes take a line for every eight, thus 11 codes give two lines.
std::string seg1(long long ident, int npts, int nfc) {
  std::string s = i10(ident) + a("A", 20) + i10(npts) + i10(nfc) + "\n";
  for (int i = 0; i < nfc; i += 8) s += ints({1}) ;
  std::vector<double> xy;
  for (int i = 0; i < npts; ++i) {
    xy.push_back(i);
    xy.push_back(0);
  }
  return s + reals(xy);
}

// Wraps one polygon record in a text with a valid segment and zone. The zone names polygon 1 while
// the rows use ident 0 or 3, so their fault has to be reported before the zone's missing polygon
// is noticed.
std::string polys(std::string poly) {
  return "T\nMAP\n\n\nSEGMENTS\n" + ints({1}) + segment(1, "A", "", {0, 0, 1, 0, 1, 1, 0, 0}) + "ZONES\n" +
         ints({1}) + zone("A", {1}) + "POLYGONS\n" + ints({1}) + poly;
}

// Stops right after the partition header, so that each row supplies its own count and records;
// kZones does the same for zones.
const std::string kSegs = "T\nMAP\n\n\nSEGMENTS\n";
const std::string kZones = "T\nMAP\n\n\nZONES\n";

// Cut texts show how the place is named. With three segments announced and only 4 and 5 present,
// the message gives 5, the last one read; when the first segment fails it gives 0. For points it
// gives the number of the one that failed, 2 when only the first is there.
INSTANTIATE_TEST_SUITE_P(
    Table, StdGeoErrors,
    testing::Values(
        Bad{"empty", "", "I/O ERROR READING MAP PARTITION"},
        Bad{"title only", "T\n", "ERROR READING START OF DATA FILE"},
        Bad{"not map", "T\nZONES\n", "FIRST PARTITION MUST BE MAP"},
        Bad{"map cut", "T\nMAP\n", "I/O ERROR READING MAP PARTITION"},
        Bad{"map window", "T\n" + map({5, 1, 0, 1}), "MAP WINDOW INVALID"},
        Bad{"map window y", "T\n" + map({0, 1, 1, 1}), "MAP WINDOW INVALID"},
        Bad{"tolerance", "T\n" + map({0, 0, 0, 0}, 0, 0, 4), "TOLERANCE NOT 0-3"},
        Bad{"bad header", "T\nMAP\n\n\nMAP\n", "INVALID PARTITION HEADER MAP "},
        Bad{"bad number", "T\nMAP\n     1.2.3\n\n", "I/O ERROR READING MAP PARTITION"},
        Bad{"two segments partitions", kSegs + ints({0}) + "SEGM\n" + ints({0}), "TOO MANY SEGMENTS PARTITIONS"},
        Bad{"segment count", kSegs + "      ABC\n", "ERROR READING NUMBER OF SEGMENTS"},
        Bad{"1 point", kSegs + ints({1}) + seg1(1, 1, 0), "INVALID NO POINTS IN SEGMENT    1"},
        Bad{"5001 points", kSegs + ints({1}) + seg1(1, 5001, 0), "INVALID NO POINTS IN SEGMENT 5001"},
        Bad{"11 codes", kSegs + ints({1}) + seg1(1, 2, 11), "INVALID NO FC IN SEGMENT   11"},
        Bad{"ident 0", kSegs + ints({1}) + seg1(0, 2, 0), "SEGMENTS MUST HAVE POSITIVE IDENTS       0"},
        Bad{"segments cut", kSegs + ints({3}) + seg1(4, 2, 0) + seg1(5, 2, 0),
            " I/O ERROR READING LINE AFTER NO       5"},
        Bad{"coordinates cut", kSegs + ints({1}) + i10(4) + a("A", 20) + i10(5) + i10(0) + "\n" + reals({0, 0}),
            " I/O ERROR READING LINE AFTER NO       0"},
        Bad{"address", kSegs + ints({1}) + i10(1) + a("A", 20) + i10(2) + i10(0) + a("Y", 10) + "\n" +
                            a("MAIN ST", 30) + "\n" + ints({1, -1, 0, 1, 1, 0}) + reals({0, 0, 1, 1}),
            "INVALID ADDRESS MAIN ST                       "},
        Bad{"address blank", kSegs + ints({1}) + i10(1) + a("A", 20) + i10(2) + i10(0) + a("Y", 10) + "\n\n" +
                                  ints({1, 1, 0, 1, 1, 0}) + reals({0, 0, 1, 1}),
            "INVALID ADDRESS " + std::string(30, ' ')},
        Bad{"two zones partitions", kZones + ints({0}) + "ZONES\n" + ints({0}), "TOO MANY ZONES PARTITIONS"},
        Bad{"501 polygons", kZones + ints({1}) + a("Z1", 10) + i10(501) + i10(0) + "\n",
            " ILLEGAL NO POLYGONS IN ZONE Z1        "},
        Bad{"zone codes", kZones + ints({1}) + a("Z1", 10) + i10(1) + i10(11) + "\n", "INVALID NO FC IN ZONE   11"},
        Bad{"zones cut", kZones + ints({2}) + zone("Z1", {1}), " I/O ERROR READING ZONE AFTER Z1        "},
        Bad{"zone count", kZones + "X\n", "I/O ERROR READING NUMBER OF ZONES"},
        Bad{"points cut", "T\nMAP\n\n\nPOINTS\n" + ints({3}) + r10(1) + r10(1) + "\n",
            " I/O ERROR READING POINT NUMBER        2"},
        Bad{"point codes", "T\nMAP\n\n\nPOINTS\n" + ints({1}) + r10(1) + r10(1) + a("", 40) + i10(-1) + "\n",
            "INVALID NO FC IN POINT   -1"},
        Bad{"two points partitions", "T\nMAP\n\n\nPOINTS\n" + ints({0}) + "POINTS\n" + ints({0}),
            "TOO MANY POINTS PARTITIONS"},
        Bad{"no polygons", "T\nMAP\n\n\nPOLYGONS\n" + ints({0}), " ILLEGAL NO POLYGONS        0"},
        Bad{"polygon ident", polys(polygon(0, "A", 0, {0, 1, 0, 1, 0, 0, 0}, {1})),
            " ILLEGAL POLYGON IDENT NUMBER        0"},
        Bad{"polygon level", polys(polygon(3, "A", 10, {0, 1, 0, 1, 0, 0, 0}, {1})),
            " ILLEGAL LEVEL IN POLYGON NO       3"},
        Bad{"polygon segments", polys(i10(3) + a("A", 10) + i10(5001) + i10(0) + "\n"),
            " ILLEGAL NO SEGMENTS IN POLYGON NO        3"},
        Bad{"polygon window", polys(polygon(3, "A", 0, {2, 1, 0, 1, 0, 0, 0}, {1})),
            " INVALID WINDOW IN POLYGON        3"},
        Bad{"polygon outside map", "T\n" + map({0, 1, 0, 1}) + "POLYGONS\n" + ints({1}) +
                                        polygon(3, "A", 0, {0, 2, 0, 1, 0, 0, 0}, {1}),
            " WINDOW OF POLYGON        3 OUTSIDE MAP WINDOW"},
        Bad{"polygons cut", polys(i10(3) + a("A", 10) + i10(2) + i10(0) + "\n" + reals({0, 1, 0, 1, 0, 0, 0})),
            " I/O ERROR AFTER POLYGON       0"},
        Bad{"network of 101", "T\n" + map({0, 1, 0, 1}) + "LINES\n" + ints({1}) + a("N1", 10) + i10(101) + "\n",
            "ILLEGAL NO SEGMENTS IN LINE NETWORK N1        "},
        Bad{"network window", "T\n" + map({0, 1, 0, 1}) + "LINES\n" + ints({1}) + a("N1", 10) + i10(1) + "\n" +
                                   reals({1, 1, 1, 1}) + ints({1}),
            "INVALID WINDOW IN LINE NETWORK N1        "},
        Bad{"network outside", "T\n" + map({0, 1, 0, 1}) + "LINES\n" + ints({1}) + a("N1", 10) + i10(1) + "\n" +
                                    reals({0, 0, 0, 2}) + ints({1}),
            " WINDOW OF LINE NETWORK N1         OUTSIDE MAP WINDOW"},
        Bad{"networks cut", "T\n" + map({0, 1, 0, 1}) + "LINES\n" + ints({1}),
            " I/O ERROR READING LINE NETWORK AFTER FIRST LINE"},
        Bad{"zones and lines", "T\n" + map({0, 1, 0, 1}) + "LINES\n" + ints({0}) + "ZONES\n" + ints({0}),
            "BOTH ZONES & LINES IN THE FILE"},
        Bad{"no segments for polygons", "T\nMAP\n\n\nPOLYGONS\n" + ints({1}) +
                                             polygon(3, "A", 0, {0, 1, 0, 1, 0, 0, 0}, {1}),
            "NO SEGMENTS FOR POLYGONS"},
        Bad{"no polygons for zones", kZones + ints({1}) + zone("Z1", {1}), "NO POLYGONS FOR ZONES"},
        // A negative count would read its records as partition headers.
        Bad{"negative segments", kSegs + ints({-79}) + seg1(1, 2, 0), "NUMBER OF SEGMENTS IS NEGATIVE      -79"},
        Bad{"negative zones", kZones + ints({-1}), "NUMBER OF ZONES IS NEGATIVE       -1"},
        Bad{"negative points", "T\nMAP\n\n\nPOINTS\n" + ints({-2}), "NUMBER OF POINTS IS NEGATIVE       -2"},
        Bad{"negative polygons", "T\nMAP\n\n\nPOLYGONS\n" + ints({-3}), "NUMBER OF POLYGONS IS NEGATIVE       -3"},
        Bad{"negative networks", "T\n" + map({0, 1, 0, 1}) + "LINES\n" + ints({-4}),
            "NUMBER OF LINE NETWORKS IS NEGATIVE       -4"},
        // A control character is refused with its line, not read as a blank.
        Bad{"NUL in a number", "T\nMAP\n\n\nPOINTS\n" + ints({1}) + std::string(" -79.2\0 19", 10) + r10(1) + "\n",
            "CONTROL CHARACTER IN LINE 7"},
        Bad{"NUL in a name", kZones + ints({1}) + std::string("Z\0", 2) + std::string(8, ' ') + i10(1) + i10(0) + "\n",
            "CONTROL CHARACTER IN LINE 7"},
        Bad{"form feed in the title", "T\f\nMAP\n", "CONTROL CHARACTER IN LINE 1"},
        Bad{"end-of-file mark before the end", "T\nMAP\n\x1A\n\nZONES\n", "CONTROL CHARACTER IN LINE 3"},
        Bad{"undefined segment", polys(polygon(3, "A", 0, {0, 1, 0, 1, 0, 0, 0}, {-77})),
            " POLYGON        3 NAMES UNDEFINED SEGMENT      -77"},
        Bad{"undefined polygon", "T\nMAP\n\n\nSEGMENTS\n" + ints({1}) + segment(1, "A", "", {0, 0, 1, 0, 1, 1, 0, 0}) +
                                      "ZONES\n" + ints({1}) + zone("A", {2}) + "POLYGONS\n" + ints({1}) +
                                      polygon(1, "A", 0, {0, 1, 0, 1, 0, 0, 0}, {1}),
            " ZONE A          NAMES UNDEFINED POLYGON        2"},
        Bad{"zone name", "T\nMAP\n\n\nSEGMENTS\n" + ints({1}) + segment(1, "A", "", {0, 0, 1, 0, 1, 1, 0, 0}) +
                              "ZONES\n" + ints({1}) + a("A", 10) + i10(1) + i10(1) + "\n" + ints({5}) + ints({1}) +
                              "POLYGONS\n" + ints({1}) + polygon(1, "B", 0, {0, 1, 0, 1, 0, 0, 0}, {1}),
            "POLYGON ZONE NAME DOES NOT MATCH ZONES PARTITION"},
        Bad{"segments dont join", "T\nMAP\n\n\n" + squareSegments() + "ZONES\n" + ints({1}) + zone("A", {1}) +
                                       "POLYGONS\n" + ints({1}) + polygon(1, "A", 0, {0, 10, 0, 10, 0, 0, 0}, {1, 3, 2, 4}),
            " SEGMENTS DONT JOIN - POLYGON NO       1"}),
    [](const testing::TestParamInfo<Bad>& i) {
      std::string n = i.param.what;
      // GoogleTest accepts only letters, digits and underscores in these names, so "1 point"
      // becomes 1_point. The cast is needed because isalnum is undefined for negative char values.
      for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });
