// SEGPOL on small fixtures: one segment against a few polygons per case,
// the pieces it gives, the codes of each piece, the selection by ranges and
// the failures.
#include <gtest/gtest.h>

#include "ovlfix.h"

namespace {

using namespace ovlfix;

// Runs SEGPOL on tiny polygon and segment files written for the case, then reads the output file
// back and compares its pieces, codes and messages. Each run gets a fresh scratch directory and a
// script of answers that must be queued before the command starts. The answers follow the order of
// the prompts: code ranges where the option asks for them, then the output code, then the title. A
// run that fails ends with the message kept here.
const std::string kFaulty = "FAULTY GRAPHIC FILE NOT USABLE";

using Pts = std::vector<std::pair<float, float>>;

// An empty list of pieces means that the command is expected to fail. Otherwise pieces are listed
// in output order, polygon by polygon.
struct Case {
  const char* what;
  std::vector<Ring> polys;
  Line line;
  std::vector<Pts> pieces;
};

// A block with a notch from x = 3 to 7 above y = 3. A line at y = 5 from 1 to 9 is therefore
// inside twice, from 1 to 3 and from 7 to 9.
const Ring kU{"U", {5}, {0, 10, 10, 7, 7, 3, 3, 0, 0}, {0, 0, 10, 10, 3, 3, 10, 10, 0}};

// Crossings stay in the line for later polygons. In the two-polygon case S adds (10,7), so the
// piece in T runs 5, 10, 12, whereas the piece in S lacks (5,7) because T is cut afterwards.
std::vector<Case> cases() {
  return {
      {"inside, written whole", {box("S", 0, 0, 10, 10)}, {{2, 5, 8}, {2, 4, 2}}, {{{2, 2}, {5, 4}, {8, 2}}}},
      {"vertical, window of width 0", {box("S", 0, 0, 10, 10)}, {{5, 5}, {2, 8}}, {{{5, 2}, {5, 8}}}},
      {"crossing once", {box("S", 0, 0, 10, 10)}, {{5, 15}, {5, 5}}, {{{5, 5}, {10, 5}}}},
      {"touching a vertex", {box("S", 0, 0, 10, 10)}, {{10, 15}, {10, 15}}, {}},
      {"across a notch", {kU}, {{1, 9}, {5, 5}}, {{{1, 5}, {3, 5}}, {{7, 5}, {9, 5}}}},
      {"in two polygons", {box("S", 0, 0, 10, 10), box("T", 5, 5, 15, 15)}, {{6, 8}, {6, 8}},
       {{{6, 6}, {8, 8}}, {{6, 6}, {8, 8}}}},
      {"crossing two polygons keeps the first's crossings",
       {box("S", 0, 0, 10, 10), box("T", 5, 5, 15, 15)},
       {{2, 12}, {7, 7}},
       {{{2, 7}, {10, 7}}, {{5, 7}, {10, 7}, {12, 7}}}},
      {"along a window edge, not tested", {box("S", 0, 0, 10, 10)}, {{10, 10}, {2, 8}}, {}},
      {"unused names", {box("OUTSIDE", 0, 0, 10, 10), box("INSIDE", 0, 0, 10, 10)}, {{2, 8}, {2, 2}}, {}},
  };
}

TEST(Segpol, Pieces) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    Scratch s;
    writeGeo("POLYS.GEO", c.polys);
    writeGeo("SEGS.GEO", {}, {}, {c.line});
    Script d;
    // The code given to the output segments, then the title.
    d.replies = {"3", "T"};
    int32_t ok = run("SEGPOL", 1, "SEGS.GEO", "POLYS.GEO", "OUT.GEO");
    Output o = read("OUT.GEO");
    // With no piece the output file still exists and can be read, but holds no segments.
    if (c.pieces.empty()) {
      EXPECT_EQ(ok, 0);
      EXPECT_EQ(d.messages, (std::vector<std::string>{"NO SEGMENTS GENERATED", kFaulty}));
      EXPECT_EQ(o.h.NSEG, 0);
      continue;
    }
    ASSERT_EQ(ok, 1) << (d.messages.empty() ? "" : d.messages[0]);
    ASSERT_EQ(o.segs.size(), c.pieces.size());
    for (size_t i = 0; i < c.pieces.size(); ++i) {
      const OutSeg& g = o.segs[i];
      // Numbers run on from 1 across polygons, and the zone name is the same whichever polygon
      // made the piece.
      EXPECT_EQ(g.id, static_cast<int32_t>(i + 1));
      EXPECT_EQ(g.zone, "OUTSIDE");
      EXPECT_EQ(g.codes, (std::vector<int32_t>{3}));
      ASSERT_EQ(g.x.size(), c.pieces[i].size()) << i;
      for (size_t k = 0; k < g.x.size(); ++k) {
        EXPECT_FLOAT_EQ(g.x[k], c.pieces[i][k].first) << i << " " << k;
        EXPECT_FLOAT_EQ(g.y[k], c.pieces[i][k].second) << i << " " << k;
      }
    }
  }
}

TEST(Segpol, CodesRangesAndHeader) {
  Scratch s;
  writeGeo("POLYS.GEO", {box("S", 0, 0, 10, 10, {5, 6}), box("T", 5, 5, 15, 15, {50})});
  // Both segments lie inside both polygons, so code ranges alone decide which pieces appear.
  writeGeo("SEGS.GEO", {}, {}, {{{6, 8}, {6, 8}, {70}}, {{6, 8}, {7, 9}, {80}}});
  Script d;
  // Polygons 1-10, segments 60-75 (after a pair with the last below the
  // first), output code 2.
  d.replies = {"1", "10", "75", "60", "60", "75", "2", "CLIPPED"};
  d.yesno = {1};
  EXECOM.TRCLEV = 2;
  ASSERT_EQ(run("SEGPOL", 11, "SEGS.GEO", "POLYS.GEO", "OUT.GEO"), 1);
  EXPECT_EQ(d.asked, (std::vector<std::string>{
                         "FIRST POLYGON FEATURE CODE", "LAST POLYGON FEATURE CODE", "FIRST SEGMENTS FEATURE CODE",
                         "LAST SEGMENTS FEATURE CODE", "FIRST SEGMENTS FEATURE CODE", "LAST SEGMENTS FEATURE CODE",
                         "FEATURE CODE OF OUTPUT LINE SEGMENTS", "TRANSFER EXISTING FEATURE CODES TO OUTPUT [Y/N]:",
                         "TITLE FOR SEGMENTS GEOGRAPHIC FILE:"}));
  EXPECT_NE(std::find(d.titles.begin(), d.titles.end(), "PROCESS SEGMENT NO     1"), d.titles.end());
  Output o = read("OUT.GEO");
  ASSERT_EQ(o.segs.size(), 1u);  // segment 2 and polygon T are out of range
  // The order is output code first, then the polygon's 5 and 6, then the segment's own 70.
  EXPECT_EQ(o.segs[0].codes, (std::vector<int32_t>{2, 5, 6, 70}));
  EXPECT_EQ(o.h.NSEG, 1);
  EXPECT_EQ(o.h.XS, 2);
  // The greatest line code counts transferred codes as well: 70, not the output code 2.
  EXPECT_EQ(o.h.FCMAX[1], 70);
  EXPECT_EQ(o.h.WXMIN, 6);
  EXPECT_EQ(o.h.WYMAX, 8);
  EXPECT_EQ(o.title, "CLIPPED");
}

TEST(Segpol, FailuresBeforeTheOutputLeaveNone) {
  // The last field tells whether an output file is expected to remain; if so it must be empty of
  // segments.
  struct F {
    const char* what;
    int32_t option;
    std::string segs, polys, out;
    std::string message;
    bool left;
  };
  const F cases[] = {
      {"unknown option", 12, "SEGS.GEO", "POLYS.GEO", "OUT.GEO", "PARAM SEGPOL", false},
      {"same file", 1, "SEGS.GEO", "POLYS.GEO", "SEGS.GEO", "OUTPUT FILE IS ALSO AN INPUT FILE", false},
      {"no polygons", 1, "SEGS.GEO", "SEGS.GEO", "OUT.GEO", "NO POLYGONS IN GEOGRAPHIC FILE", false},
      {"no segments", 1, "POLYS.GEO", "POLYS.GEO", "OUT.GEO", "NO SEGMENTS IN GEOGRAPHIC FILE", false},
      {"option 111 takes no segment", 111, "SEGS.GEO", "POLYS.GEO", "OUT.GEO", "NO SEGMENTS GENERATED", true},
  };
  for (const F& c : cases) {
    SCOPED_TRACE(c.what);
    Scratch s;
    writeGeo("POLYS.GEO", {box("S", 0, 0, 10, 10)});
    writeGeo("SEGS.GEO", {}, {}, {{{2, 8}, {2, 2}}});
    Script d;
    // The zeros answer the range prompts of option 111. Cases that fail before any prompt leave
    // the answers unused.
    d.replies = {"0", "0", "0", "0", "3", "T"};
    EXPECT_EQ(run("SEGPOL", c.option, c.segs, c.polys, c.out), 0);
    EXPECT_EQ(d.messages, (std::vector<std::string>{c.message, kFaulty}));
    // The input must survive, which matters most where it is also named as the output.
    EXPECT_EQ(read("SEGS.GEO").h.NSEG, 1);
    if (c.left) EXPECT_EQ(read("OUT.GEO").h.NSEG, 0);
    else EXPECT_FALSE(std::filesystem::exists("OUT.GEO"));
  }
}

// Each tooth has two upright edges. The last one, at x = 2600, lies beyond the line's end at
// 2599.99, so there are 2 * 2600 - 1 = 5199 crossings, and 5000 + 5199 = 10199 points pass the
// limit.
TEST(Segpol, TooManySegmentsSkipsThePolygon) {
  // A comb of 2,600 teeth crossed by a line of 5,000 points: the crossings
  // would take the line past 10,000, so that polygon is ignored and the
  // next one still clips.
  Ring comb{"COMB", {}, {}, {}};
  for (int t = 0; t < 2600; ++t) {
    comb.x.insert(comb.x.end(), {t * 1.0f, t + 0.5f, t + 0.5f, t + 1.0f});
    comb.y.insert(comb.y.end(), {0, 0, 10, 10});
  }
  comb.x.insert(comb.x.end(), {2600, 2600, 0, 0});
  comb.y.insert(comb.y.end(), {10, -1, -1, 0});
  Line l;
  for (int i = 0; i < 5000; ++i) {
    // Spreads the points evenly from 0.01 to 2599.99, which keeps both ends inside the comb.
    l.x.push_back(0.01f + i * (2599.98f / 4999));
    l.y.push_back(5.0f);
  }
  Scratch s;
  writeGeo("POLYS.GEO", {comb, box("S", 50, 0, 60, 10)});
  writeGeo("SEGS.GEO", {}, {}, {l});
  Script d;
  d.replies = {"3", "T"};
  // The run still counts as a success: skipping a polygon gives a message but does not fail the
  // command.
  ASSERT_EQ(run("SEGPOL", 1, "SEGS.GEO", "POLYS.GEO", "OUT.GEO"), 1);
  EXPECT_EQ(d.messages, (std::vector<std::string>{"TOO MANY SEGMENTS GENERATED - IGNORED"}));
  Output o = read("OUT.GEO");
  ASSERT_EQ(o.segs.size(), 1u);
  // Ends at exactly 50 and 60 show that the box was applied to the line after the comb was given
  // up.
  EXPECT_FLOAT_EQ(o.segs[0].x.front(), 50.0f);
  EXPECT_FLOAT_EQ(o.segs[0].x.back(), 60.0f);
}

}  // namespace
