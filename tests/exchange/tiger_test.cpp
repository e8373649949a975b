// TIGER: county record files to boundaries, feature lines, midpoints and
// landmarks.
#include "topofix.h"

using namespace topofix;

namespace {

// One line with its from and to ends and the codes on both sides. The defaults share a county but
// differ in tract, block and zip, so an unchanged chain counts as a boundary in the zone options
// run here.
struct Chain {
  std::string tlid, name, cfcc;
  double fx, fy, tx, ty;
  std::string countyL = "001", countyR = "001", tractL = "000100", tractR = "000200";
  std::string blkL = "101", blkR = "201", zipL = "12345", zipR = "12346";
};

// Columns are 1-based. Coordinates have six implied decimals: -86.5 becomes -86500000 in ten
// columns and 32.5 becomes +32500000 in nine. The last field starts at 220 and ends at 228, the
// record width.
std::string rt1(const Chain& c) {
  return rec({{1, "1"}, {6, c.tlid}, {20, c.name}, {56, c.cfcc}, {107, c.zipL}, {112, c.zipR}, {135, c.countyL},
              {138, c.countyR}, {171, c.tractL}, {177, c.tractR}, {183, c.blkL}, {187, c.blkR},
              {191, implied(c.fx, 10, 6)}, {201, implied(c.fy, 9, 6)}, {210, implied(c.tx, 10, 6)},
              {220, implied(c.ty, 9, 6)}},
             228) + "\n";
}

// Point K starts at column 19 + 19K, ten columns of longitude and then nine of latitude, so the
// tenth ends at column 208. Callers pass at most ten points and write further ones as another
// record with the same tlid.
std::string rt2(const std::string& tlid, const std::vector<std::pair<double, double>>& pts) {
  std::string r = rec({{1, "2"}, {6, tlid}}, 208);
  for (size_t k = 0; k < pts.size(); ++k)
    r.replace(19 + 19 * k - 1, 19, implied(pts[k].first, 10, 6) + implied(pts[k].second, 9, 6));
  // Slots without a point get a pair of +0 values, so a record made with no points is all zero
  // pairs.
  for (size_t k = pts.size(); k < 10; ++k) r.replace(19 + 19 * k - 1, 19, implied(0, 10, 6) + implied(0, 9, 6));
  return r + "\n";
}

// SetUp queues only the title; tests that are asked more replace the queue. The files are
// rewritten on each call, and those not given become empty, so no records remain from an earlier
// call.
struct Tiger : Topo {
  void SetUp() override { ui.replies = {"COUNTY"}; }
  bool run(int32_t option) { return import(option, "TGR01001.F41"); }
  void files(const std::string& one, const std::string& two, const std::string& three = "",
             const std::string& seven = "") {
    put("TGR01001.F41", one);
    put("TGR01001.F42", two);
    put("TGR01001.F43", three);
    put("TGR01001.F47", seven);
  }
};

// kB starts where kA ends. Their feature codes differ, so a code range can pick one without the
// other.
const Chain kA{"0000000001", "MAIN ST", "A41", -86.5, 32.5, -86.4, 32.6};
const Chain kB{"0000000002", "RIVER", "H11", -86.4, 32.6, -86.3, 32.7};

}  // namespace

// Whichever of the two files is named, the reader must find both: the record type is the last
// digit of the extension in one form and the digit after TGR in the other. The A.F4 directory
// shows that a similar text in the path is left alone.
TEST_F(Tiger, RecordFileNames) {
  struct Names {
    std::string given, one, two;
  };
  for (const Names& n : std::vector<Names>{{"TGR01001.F41", "TGR01001.F41", "TGR01001.F42"},
                                           {"TGR01001.F42", "TGR01001.F41", "TGR01001.F42"},
                                           {"CTYTGR2A.DAT", "CTYTGR1A.DAT", "CTYTGR2A.DAT"},
                                           {"ctytgr2a.dat", "ctytgr1a.dat", "ctytgr2a.dat"},
                                           {"A.F4/TGR01001.F41", "A.F4/TGR01001.F41", "A.F4/TGR01001.F42"}}) {
    std::filesystem::create_directories("A.F4");
    put(n.one, rt1(kA));
    put(n.two, rt2(kA.tlid, {{-86.45, 32.55}}));
    ui.replies = {"T"};
    ASSERT_TRUE(import(2010, n.given)) << n.given << " " << message();
    // Three points are the two ends and the one shape point, which proves that the type 2 file was
    // found too.
    EXPECT_EQ(segs.size(), 1u);
    EXPECT_EQ(segs[0].x.size(), 3u);
  }
  // message() returns the first message kept, so older ones must go before the next failure is
  // checked.
  ui.messages.clear();
  EXPECT_FALSE(import(2010, "COUNTY.DAT"));
  EXPECT_EQ(message(), "FILE NAME NOT OF FORM ???TGR??.DAT");
}

// Three chains: kA divides two tracts, inside has the same tract on both sides, and edge has a
// blank left county. Option 2010 therefore keeps two segments, and edge gets OUTSIDE on its left.
TEST_F(Tiger, BoundariesBetweenDifferingZones) {
  Chain inside = kB;
  inside.tractR = inside.tractL;
  Chain edge = kA;
  edge.countyL = "   ";
  edge.tlid = "0000000003";
  files(rt1(kA) + rt1(inside) + rt1(edge),
        rt2(kA.tlid, {{-86.49, 32.51}, {-86.48, 32.52}, {-86.47, 32.53}, {-86.46, 32.54}, {-86.45, 32.55},
                      {-86.44, 32.56}, {-86.43, 32.57}, {-86.42, 32.58}, {-86.41, 32.59}, {-86.405, 32.595}}) +
            rt2(edge.tlid, {{-86.45, 32.55}}) + rt2(kA.tlid, {{-86.404, 32.596}, {-86.403, 32.597}}));
  ASSERT_TRUE(run(2010)) << message();
  ASSERT_EQ(segs.size(), 2u);
  EXPECT_EQ(segs[0].left, "001000100");
  EXPECT_EQ(segs[0].right, "001000200");
  EXPECT_EQ(segs[0].line, "1");
  EXPECT_EQ(segs[0].id, 1);
  // The letter's place in the alphabet leads the two digits: A41 gives 141, as D43 gives 443 for
  // the landmarks.
  EXPECT_EQ(segs[0].codes, std::vector<int32_t>{141});
  // 12 shape points in two records that another line's record parts.
  ASSERT_EQ(segs[0].x.size(), 14u);
  EXPECT_FLOAT_EQ(segs[0].x[0], -86.5f);
  // Point 0 is the from end and points 1 to 10 come from the first record, so 11 is the first
  // point of the record after edge's.
  EXPECT_FLOAT_EQ(segs[0].x[11], -86.404f);
  EXPECT_FLOAT_EQ(segs[0].y[13], 32.6f);
  EXPECT_EQ(segs[1].left, "OUTSIDE");
  EXPECT_EQ(segs[1].x.size(), 3u);
  EXPECT_EQ(h.PROJ, 0);
  EXPECT_EQ(h.PRJUNT, 4);
  EXPECT_EQ(title, "COUNTY");
  EXPECT_EQ(h.FCMIN[1], 141);

  // The same files under other zone levels: 2011 adds the first digit of the block to county and
  // tract, and 2012 joins tract and block without the county.
  ASSERT_TRUE(run(2011));
  EXPECT_EQ(segs[0].left, "0010001001");
  ASSERT_TRUE(run(2012));
  EXPECT_EQ(segs[0].left, "000100101");
  ASSERT_TRUE(run(2013));
  // The inside chain returns here, because its zips still differ although its tracts are equal.
  EXPECT_EQ(segs.size(), 3u);
  EXPECT_EQ(segs[0].right, "12346");
}

// Names come from the type 3 record, left from columns 16, 20 and 104, right from 18, 23 and 108,
// while the points come from types 1 and 2. kA has no type 3 record and gives no segment.
TEST_F(Tiger, TypeThreeBoundaries) {
  std::string three = rec({{1, "3"}, {6, kB.tlid}, {16, "AA"}, {18, "BB"}, {20, "111"}, {23, "222"}, {104, "1234"},
                           {108, "5678"}}, 111) + "\n";
  files(rt1(kA) + rt1(kB), rt2(kB.tlid, {{-86.35, 32.65}}), three);
  ASSERT_TRUE(run(2051)) << message();
  ASSERT_EQ(segs.size(), 1u);
  EXPECT_EQ(segs[0].left, "AA1111234");
  EXPECT_EQ(segs[0].right, "BB2225678");
  EXPECT_EQ(segs[0].x.size(), 3u);
  EXPECT_FLOAT_EQ(segs[0].x[0], -86.4f);
  EXPECT_EQ(segs[0].codes, std::vector<int32_t>{0});  // type 3 lines carry no code
}

// The replies are the title, then the first and last feature code. Both limits are inclusive: 141
// and 163 are the codes of kA and of the A63 chain, and kB falls outside.
TEST_F(Tiger, FeatureRangesMidpointsAndLandmarks) {
  Chain c = kB;
  c.cfcc = "A63";
  c.tlid = "0000000009";
  std::string seven = rec({{1, "7"}, {22, "D43"}, {25, "CITY HALL"}, {55, implied(-86.41, 10, 6)},
                           {65, implied(32.61, 9, 6)}}, 73) + "\n" +
                      rec({{1, "7"}, {22, "D43"}, {25, "PARK AREA"}, {55, implied(0, 10, 6)}, {65, implied(0, 9, 6)}},
                          73) + "\n";
  files(rt1(kA) + rt1(kB) + rt1(c), rt2(kA.tlid, {{-86.45, 32.55}}), "", seven);
  ui.replies = {"LINES", "141", "163"};
  ASSERT_TRUE(run(2071)) << message();
  ASSERT_EQ(segs.size(), 2u);
  EXPECT_EQ(segs[0].left, "OUTSIDE");
  EXPECT_EQ(segs[0].x.size(), 3u);
  EXPECT_EQ(segs[1].id, 9);
  EXPECT_EQ(MAPCOM.OVLCUR.FCFRST, 141);
  EXPECT_EQ(MAPCOM.OVLCUR.FCLAST, 163);

  ui.replies = {"MIDS", "141", "163"};
  ASSERT_TRUE(run(2092));
  ASSERT_EQ(pts.size(), 2u);
  EXPECT_EQ(pts[0].name, "MAIN ST");
  // The one shape point of kA lies halfway between its ends, so both ways of finding the middle
  // give -86.45.
  EXPECT_FLOAT_EQ(pts[0].x, -86.45f);
  EXPECT_EQ(h.FCMIN[2], 141);
  EXPECT_EQ(h.FCMAX[2], 163);

  // A last code below the first is asked again.
  ui.replies = {"MARKS", "443", "400", "443", "443"};
  // 443 with 400 is refused and the second pair is used. PARK AREA has the same code but zero
  // coordinates, so only CITY HALL becomes a point.
  ASSERT_TRUE(run(2095)) << message();
  ASSERT_EQ(pts.size(), 1u);
  EXPECT_EQ(pts[0].name, "CITY HALL");
  EXPECT_FLOAT_EQ(pts[0].y, 32.61f);

  ui.replies = {"NONE", "900", "901"};
  ui.messages.clear();
  EXPECT_FALSE(run(2071));
  EXPECT_EQ(message(), "NOTHING IN FEATURE CODE RANGE");
  ui.replies = {"NONE", "900", "901"};
  ui.messages.clear();
  EXPECT_FALSE(run(2095));
  EXPECT_EQ(message(), "NOTHING IN FEATURE CODE RANGE WITH GIVEN LAT/LONG");
}

// 5998 shape points and two ends make 6000 points. The cut comes at 5000, and the second piece
// repeats the last point of the first so that the line stays joined: 1 + 1000 = 1001.
TEST_F(Tiger, LongLinesAreCut) {
  std::vector<std::pair<double, double>> p;
  std::string two;
  for (int k = 0; k < 5998; ++k) {
    p.push_back({-86.0 - k * 1e-5, 32.0});
    if (p.size() == 10) {
      two += rt2(kA.tlid, p);
      p.clear();
    }
  }
  // 5998 is no multiple of ten, so eight points are left over for a last record.
  two += rt2(kA.tlid, p);
  files(rt1(kA), two);
  ASSERT_TRUE(run(2010)) << message();
  ASSERT_EQ(segs.size(), 2u);
  EXPECT_EQ(segs[0].x.size(), 5000u);
  EXPECT_EQ(segs[1].x.size(), 1001u);
  EXPECT_EQ(segs[0].x[4999], segs[1].x[0]);
  EXPECT_EQ(segs[1].line, "1");
}

// Each case breaks one thing and must give its own message first and the general one last.
TEST_F(Tiger, Faults) {
  Chain badCode = kA;
  badCode.cfcc = "H1X";
  Chain badEnd = kA;
  Chain wide = kA;
  wide.tlid = "9999999999";
  std::string badEndRec = rt1(badEnd);
  // Offset 195 is column 196, inside the from longitude that fills columns 191 to 200.
  badEndRec.replace(195, 3, "A.B");
  std::string badShape = rt2(kA.tlid, {{-86.45, 32.55}});
  // Offset 20 is column 21, inside the longitude of the first shape point.
  badShape.replace(20, 2, "XX");
  struct Case {
    std::string one, two, message;
    int32_t option;
  };
  for (const Case& c : std::vector<Case>{
           {rt1(badCode), rt2(kA.tlid, {}), "INVALID FEATURE CODE", 2010},
           {badEndRec, rt2(kA.tlid, {}), "INVALID ENDPOINTS", 2010},
           {rt1(kA), badShape, "INVALID SHAPE RECORD", 2010},
           {rt1(wide), rt2(wide.tlid, {}), "INVALID RECORD NO", 2010},
           {rt1(kA), rt1(kA), "WRONG RECORD TYPE, CHECK FILE NAMES", 2010},
           {rt1(kA), rt2(kA.tlid, {}), "PARAM TIGER", 2020},
       }) {
    files(c.one, c.two);
    ui.replies = {"T"};
    ui.messages.clear();
    ui.prompts.clear();
    EXPECT_FALSE(run(c.option)) << c.message;
    EXPECT_EQ(message(), c.message);
    EXPECT_EQ(ui.messages.back(), "FAULTY GRAPHIC FILE NOT USABLE");
    EXPECT_EQ(ui.prompts.size(), 1u);  // the title is asked first
  }
  // The type 1 file of the last case is still there, so only the second file fails to open.
  std::remove("TGR01001.F42");
  ui.messages.clear();
  ui.replies = {"T"};
  EXPECT_FALSE(run(2010));
  EXPECT_EQ(message(), "ERROR OPENING TIGER FILE");
}
