// The projection command on the shipped world and small fixtures: the round
// trip at the same word addresses, windows from the points, the header-only
// label, the listing, the prompts and every refusal.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "processing/doproj.h"
#include "../files/geo_fixture.h"
#include "newgeo_prjgeo_support.h"

// Drives PRJGEO by option number and judges it by the files it writes, the messages it gives and
// the words left in PRJCOM. A test first chooses a target system with options such as 101 or 119,
// then names the files of slot 5, queues the answers to the prompts and runs 1 to label, 2 to go
// back to degrees, 3 to project or 20 to list. The chosen target lives in the global PRJCOM and
// lasts from one run to the next, so the order of calls matters. Results are read back with
// readGeo, or word by word when addresses must match.
void PRJGEO(int32_t& op);

namespace {

using ngtest::Geo;

// Relative names such as W.GEO land in the scratch directory; the dialogs member supplies queued
// answers and records what was asked and shown.
struct PrjgeoTest : ::testing::Test {
  ngtest::Scratch scratch;
  ngtest::Dialogs ui;
  void SetUp() override {
    // PRJCOM is global, so without this reset a target, spheroid or offset chosen in one test
    // would reach the next.
    processing::resetTarget();
    PRJCOM.TGSPH = -1;
    PRJCOM.LSTXOF = PRJCOM.LSTYOF = 0.0f;
    GETSPH(8);
  }
  int32_t run(int32_t option) {
    // TSKOK is the command's verdict. It is set to 1 first, because a 0 left by an earlier refusal
    // would otherwise be read as the result of this run.
    EXECOM.TSKOK = 1;
    PRJGEO(option);
    return EXECOM.TSKOK;
  }
  // A copy of the world in the scratch directory.
  std::string ownWorld(const std::string& name = "W.GEO") {
    // copy_file throws when the target exists, so a test can make one copy under a given name.
    std::filesystem::copy_file(ngtest::world(), name);
    return name;
  }
  // Names the files and queues the title the command asks for. It chooses no target: for option 3
  // an earlier run must have done that.
  int32_t transform(int32_t option, const std::string& in, const std::string& out, const char* title = "T") {
    ngtest::input(5, in);
    ngtest::output(5, out);
    ui.say({title});
    return run(option);
  }
};

// The file must still parse as a geographic file. One sum stands for seven zero counts, which
// holds as long as no count is negative.
void expectEmptyValid(const std::string& path) {
  Geo g = ngtest::readGeo(path);
  EXPECT_EQ(g.h.NZONE + g.h.NPOLY + g.h.NSEG + g.h.NPNT + g.h.NFAST + g.h.NZNAM + g.h.NSNAM, 0);
  EXPECT_EQ(g.h.MAXLEV, 0);
}

// Word addresses of coordinates and windows, which a transformation changes.
std::set<int32_t> coordinateWords(const Geo& g) {
  // Addresses count from 1, so a caller with a zero-based index has to add 1 before looking here.
  // Vertices are not included; the caller adds those.
  std::set<int32_t> m;
  // The title's 80 characters take words 1 to 20, the stamp words 21 to 25.
  for (int32_t w = 1; w <= 25; ++w) m.insert(w);  // title and stamp
  for (int32_t w = 47; w <= 50; ++w) m.insert(w);  // header window
  for (int32_t w = 66; w <= 101; ++w) m.insert(w);  // the system words
  for (const auto& s : g.segs) {
    // The four window words lie directly before the points, which begin at word 20 of the segment
    // record.
    for (int k = 16; k < 20; ++k) m.insert(s.wa + k);
  }
  for (const auto& p : g.polys) {
    for (int k = 6; k < 10; ++k) m.insert(p.wa + k);
    m.insert(p.wa + 11);
    m.insert(p.wa + 12);
  }
  // A site takes 13 words with its coordinates at offsets 10 and 11. The fixed step would drift
  // off the records as soon as one site had feature codes.
  for (int32_t i = 0, wa = g.h.WAPNT; i < g.h.NPNT; ++i) {
    m.insert(wa + 10);
    m.insert(wa + 11);
    wa += 13;  // the world's sites carry no feature codes
  }
  // Fast polygon entries are 5 words apart and the first 4 are the window. For i = 1 the words
  // WAPWND+5 to WAPWND+8 are exempt, while WAPWND+9 must still match.
  for (int32_t i = 0; i < g.h.NFAST; ++i)
    for (int k = 0; k < 4; ++k) m.insert(g.h.WAPWND + 5 * i + k);
  return m;
}

// Projects the shipped world with option 3, brings it back with option 2 and compares three files:
// the world, the projected file and the restored one.
TEST_F(PrjgeoTest, WorldToVanDerGrintenAndBackRestoresEveryPointInPlace) {
  const std::string before = ngtest::slurp(ngtest::world());
  ui.say({"0", "0", "0"});
  ASSERT_EQ(run(119), 1);
  // The leading asterisk names the shipped system file instead of one in the scratch directory.
  ngtest::input(5, "*WORLD.GEO");
  ngtest::output(5, "VG.GEO");
  ui.say({"VAN DER GRINTEN"});
  ASSERT_EQ(run(3), 1) << (ui.messages.empty() ? "" : ui.messages.back());
  ASSERT_EQ(transform(2, "VG.GEO", "LL.GEO", "BACK"), 1) << (ui.messages.empty() ? "" : ui.messages.back());
  // The shipped input is only read.
  EXPECT_EQ(ngtest::slurp(ngtest::world()), before);

  const Geo w = ngtest::readGeo(ngtest::world()), vg = ngtest::readGeo("VG.GEO"), ll = ngtest::readGeo("LL.GEO");
  // The projection code is the option less 100, so 119 gives 19. Unit 2 is metres and 4 is
  // degrees.
  EXPECT_EQ(vg.h.PROJ, 19);
  EXPECT_EQ(vg.h.PRJUNT, 2);
  EXPECT_EQ(vg.h.PRJSPH, 23);
  EXPECT_EQ(ll.h.PROJ, 0);
  EXPECT_EQ(ll.h.PRJUNT, 4);
  EXPECT_EQ(vg.title.substr(0, 15), "VAN DER GRINTEN");
  // Every word but coordinates and windows as it was, at the same address.
  const std::vector<int32_t> a = ngtest::words(ngtest::world()), b = ngtest::words("VG.GEO"),
                             c = ngtest::words("LL.GEO");
  // Equal sizes are asserted first, since the loop below indexes all three lists with one counter.
  ASSERT_EQ(a.size(), b.size());
  ASSERT_EQ(a.size(), c.size());
  // Vertices of segments and fast polygons join the exempt words here, as they change value but
  // must keep their places.
  std::set<int32_t> moved = coordinateWords(w);
  for (const auto& s : w.segs)
    for (int32_t k = 0; k < 2 * s.npts; ++k) moved.insert(s.wa + 20 + k);
  for (const auto& f : w.fasts)
    for (size_t k = 0; k < 2 * f.x.size(); ++k) moved.insert(f.wa + 6 + static_cast<int32_t>(k));
  // Differences are counted and checked once, so a shifted file gives one failure instead of
  // thousands.
  int32_t differ = 0;
  for (size_t i = 0; i < a.size(); ++i)
    if (!moved.count(static_cast<int32_t>(i) + 1) && (a[i] != b[i] || a[i] != c[i])) ++differ;
  EXPECT_EQ(differ, 0);
  // Points come back within a 32-bit step of degrees, on their own side;
  // towards the poles the projected 32-bit step is worth more of a degree,
  // so there the restored point is one the stored projected point is.
  double worst = 0.0;
  int32_t far = 0;
  for (size_t i = 0; i < w.segs.size(); ++i)
    for (size_t k = 0; k < w.segs[i].x.size(); ++k) {
      const double d = std::max(std::fabs(double(w.segs[i].x[k]) - ll.segs[i].x[k]),
                                std::fabs(double(w.segs[i].y[k]) - ll.segs[i].y[k]));
      // Below 70 degrees of latitude the error goes into one strict bound. Beyond that, a point
      // off by more than 2e-5 is projected again and must land on the stored projected point.
      if (std::fabs(w.segs[i].y[k]) < 70.0f) {
        worst = std::max(worst, d);
      } else if (d > 2e-5) {
        ++far;
        // The three words are system, zone and unit: here lat/long in degrees, and on the next
        // line system 19 in metres.
        PRJCOM.INDEF[0] = 0, PRJCOM.INDEF[1] = 0, PRJCOM.INDEF[2] = 4;
        PRJCOM.IODEF[0] = 19, PRJCOM.IODEF[1] = 12345, PRJCOM.IODEF[2] = 2;
        // Zero parameters repeat the three answers of 0 given to option 119; other values would
        // project onto a different map.
        std::memset(PRJCOM.TPARIO, 0, sizeof PRJCOM.TPARIO);
        PRJCOM.XOFIN = PRJCOM.YOFIN = PRJCOM.XOFOUT = PRJCOM.YOFOUT = 0.0f;
        float x = ll.segs[i].x[k], y = ll.segs[i].y[k];
        // Starts off zero so that a DOPROJ which leaves it unset fails the check.
        int32_t ierr = -1;
        // x and y are replaced in place, so from here on they hold projected metres.
        DOPROJ(x, y, ierr);
        EXPECT_EQ(ierr, 0);
        EXPECT_NEAR(x, vg.segs[i].x[k], 4.0);
        EXPECT_NEAR(y, vg.segs[i].y[k], 4.0);
      }
      // A point flipped from 180 to -180 would give a product near -32400. Points beside the zero
      // meridian may change sign, as their product stays close to 0.
      EXPECT_GT(double(w.segs[i].x[k]) * ll.segs[i].x[k], -1.0);  // no edge crossed
    }
  EXPECT_LT(worst, 2e-5);
  // Caps how many polar points may use the looser test, so a general loss of accuracy cannot hide
  // there.
  EXPECT_LT(far, 200);
  for (size_t i = 0; i < w.px.size(); ++i) EXPECT_NEAR(w.px[i], ll.px[i], 2e-5);
  // Areas are copied; windows bound the records they stand for.
  for (const Geo* g : {&vg, &ll}) {
    // Minimum and maximum start reversed, so the first point sets all four. The order is x least,
    // x greatest, y least, y greatest, as in the file.
    float all[4] = {1e30f, -1e30f, 1e30f, -1e30f};
    auto widen = [](float* win, float x, float y) {
      win[0] = std::min(win[0], x), win[1] = std::max(win[1], x), win[2] = std::min(win[2], y),
      win[3] = std::max(win[3], y);
    };
    std::map<int32_t, const ngtest::Segment*> byWa;
    for (const auto& s : g->segs) {
      float sw[4] = {1e30f, -1e30f, 1e30f, -1e30f};
      for (size_t k = 0; k < s.x.size(); ++k) widen(sw, s.x[k], s.y[k]), widen(all, s.x[k], s.y[k]);
      // Exact equality is right here: a window must be made from the stored 32-bit values, not
      // from the wider ones before rounding.
      for (int k = 0; k < 4; ++k) EXPECT_EQ(s.window[k], sw[k]);
      byWa[s.wa] = &s;
    }
    for (size_t i = 0; i < g->polys.size(); ++i) {
      const auto& p = g->polys[i];
      EXPECT_EQ(p.area, w.polys[i].area);
      float pw[4] = {1e30f, -1e30f, 1e30f, -1e30f};
      // References are word addresses of segments, negative when the segment runs backwards, hence
      // the abs. Two opposite corners of a segment's window are enough to widen by all of it. The
      // map must be complete before this loop.
      for (int32_t r : p.refs) widen(pw, byWa[std::abs(r)]->window[0], byWa[std::abs(r)]->window[2]),
                               widen(pw, byWa[std::abs(r)]->window[1], byWa[std::abs(r)]->window[3]);
      for (int k = 0; k < 4; ++k) EXPECT_EQ(p.window[k], pw[k]);
    }
    for (size_t i = 0; i < g->fasts.size(); ++i) {
      float fw[4] = {1e30f, -1e30f, 1e30f, -1e30f};
      for (size_t k = 0; k < g->fasts[i].x.size(); ++k) widen(fw, g->fasts[i].x[k], g->fasts[i].y[k]);
      for (int k = 0; k < 4; ++k) EXPECT_EQ(g->pwWindows[i][k], fw[k]);
    }
    // Sites widen the header window along with the segments gathered above.
    for (size_t i = 0; i < g->px.size(); ++i) widen(all, g->px[i], g->py[i]);
    EXPECT_EQ(g->h.WXMIN, all[0]);
    EXPECT_EQ(g->h.WXMAX, all[1]);
    EXPECT_EQ(g->h.WYMIN, all[2]);
    EXPECT_EQ(g->h.WYMAX, all[3]);
  }
  EXPECT_EQ(ll.znames, w.znames);
  EXPECT_EQ(ll.snames, w.snames);
}

// Chooses system, unit and spheroid with three options, then lets option 1 write them into the
// header in place.
TEST_F(PrjgeoTest, LabelChangesHeaderWordsOnlyAndRefusesSystemFiles) {
  const std::string file = ownWorld();
  ui.say({"33"});
  ASSERT_EQ(run(101), 1);
  ASSERT_EQ(run(204), 1);
  ASSERT_EQ(run(302), 1);
  ngtest::input(5, file);
  const std::vector<int32_t> before = ngtest::words(file);
  ASSERT_EQ(run(1), 1);
  const std::vector<int32_t> after = ngtest::words(file);
  ASSERT_EQ(before.size(), after.size());
  // Index 101 is word 102, the first one after the system words that end at 101.
  for (size_t i = 101; i < before.size(); ++i) ASSERT_EQ(before[i], after[i]) << "word " << i + 1;
  const Geo g = ngtest::readGeo(file);
  EXPECT_EQ(g.h.PROJ, 1);
  EXPECT_EQ(g.h.PRJZON, 33);
  EXPECT_EQ(g.h.PRJUNT, 4);
  EXPECT_EQ(g.h.PRJSPH, 2);
  // The sign goes with the option: 101 gives 45, while 150 gives -45 in the spheroid test below.
  EXPECT_EQ(g.h.PRJPAR[3], 45.0);
  EXPECT_EQ(PRJCOM.AZ, 6378137.0);

  const std::string shipped = ngtest::slurp(ngtest::world());
  ngtest::input(5, "*WORLD.GEO");
  EXPECT_EQ(run(1), 0);
  EXPECT_EQ(ui.messages.back(), "SYSTEM FILES CANNOT BE CHANGED");
  // The message alone would not show that nothing was written, so the bytes are compared too.
  EXPECT_EQ(ngtest::slurp(ngtest::world()), shipped);
}

TEST_F(PrjgeoTest, ListingShowsTheFileAndItsSystem) {
  const std::string file = ownWorld();
  ui.say({"33"});
  run(101);
  // Offsets are set after option 101, because choosing a projection clears them.
  PRJCOM.USRXOF = 10.5f;
  PRJCOM.USRYOF = -2.0f;
  ngtest::input(5, file);
  ASSERT_EQ(run(1), 1);
  ASSERT_EQ(run(20), 1);
  EXPECT_EQ(ui.lists, 1);
  // The listing is matched line by line, spacing included, so a change of any field width shows up
  // here.
  const std::vector<std::string> expected = {
      " GEOGRAPHIC FILE WINDOW",
      "-180.00000     179.99998    -89.900002     83.645126",
      " NUMBER OF ITEMS IN FILE",
      " ZONES         =    177",
      " POLYGONS      =    289",
      " SEGMENTS      =    289",
      " SITES         =    289",
      " FAST POLYGONS =    289",
      " MAXIMUM NUMBERS OF -",
      " POLYGONS IN ZONES              30",
      " SEGMENTS IN POLYGONS            1",
      " SEGMENTS IN LINES               0",
      " (X,Y)    IN SEGMENTS          556",
      " (X,Y)    IN FAST POLYGONS     556",
      " U T M",
      " METERS.",
      "ELLIPSE:  clrk66",
      " ZONE  33",
      " OFFSETS       10.50       -2.00",
  };
  EXPECT_EQ(ngtest::listLines(), expected);
  // A zone not given prints as asterisks; no spheroid, no name.
  run(10);
  PRJCOM.TGSPH = -1;
  ASSERT_EQ(run(1), 1);
  ASSERT_EQ(run(20), 1);
  const std::vector<std::string> lines = ngtest::listLines();
  ASSERT_GE(lines.size(), 4u);
  // The empty string is the line where the ellipse name would stand. The zone field is four
  // characters wide, which is why its asterisks touch the label.
  EXPECT_EQ(std::vector<std::string>(lines.end() - 5, lines.end()),
            (std::vector<std::string>{" PLANAR", " METERS.", "", " ZONE****", " OFFSETS        0.00        0.00"}));
  // Feature-code ranges only where codes were given.
  geofix::writeSample(150, "SAMPLE.GEO");
  // The sample's unit must be closed before PRJGEO opens the same file by name.
  WACLOS(150);
  ngtest::input(5, "SAMPLE.GEO");
  ASSERT_EQ(run(20), 1);
  const std::vector<std::string> sample = ngtest::listLines();
  ASSERT_GE(sample.size(), 17u);
  // Fourteen lines of window, counts and maxima take indexes 0 to 13, so the code ranges push the
  // system name from 14 to 16.
  EXPECT_EQ(sample[14], " LINES    FEATURE CODES          1 TO      12");
  EXPECT_EQ(sample[15], " POINTS   FEATURE CODES         40 TO      40");
  EXPECT_EQ(sample[16], " PLANAR");
}

TEST_F(PrjgeoTest, RefusalsLeaveAnEmptyValidFile) {
  const std::string file = ownWorld();
  // A projected file for the "not lat/long" case.
  ui.say({"0", "0", "0"});
  run(116);
  ASSERT_EQ(transform(3, file, "SIN.GEO"), 1);
  // The message is the first one expected; the same closing message follows it in each case.
  struct Case {
    const char* what;
    int32_t projection;  // option chosen first, 0 none
    const char* input;
    const char* message;
  } cases[] = {
      {"already lat/long", 100, "W.GEO", "FILE ALREADY LAT/LONG"},
      {"projected input", 116, "SIN.GEO", "FILE IS NOT LAT/LONG"},
      {"no target", 0, "W.GEO", "ILLEGAL TARGET REF SYSTEM CODE"},
      {"far side", 114, "W.GEO", "POINT CANNOT BE PROJECTED"},
  };
  for (const Case& c : cases) {
    // Clears the target of the case before, which the "no target" case depends on.
    run(10);
    if (c.projection == 116 || c.projection == 114) ui.say({"0", "0", "0", "0"});
    if (c.projection) run(c.projection);
    // Four answers are queued whatever the option takes, so leftovers are dropped before they can
    // answer a prompt of option 3.
    ui.replies.clear();
    ngtest::input(5, c.input);
    ngtest::output(5, "OUT.GEO");
    ui.messages.clear();
    EXPECT_EQ(run(3), 0) << c.what;
    ASSERT_GE(ui.messages.size(), 2u) << c.what;
    EXPECT_EQ(ui.messages[0], c.message) << c.what;
    EXPECT_EQ(ui.messages[1], "FAULTY GRAPHIC FILE NOT USABLE") << c.what;
    expectEmptyValid("OUT.GEO");
  }
  // A file without a system.
  {
    // Builds the smallest header by hand: all counts zero, a blank title and PROJ at -1 to mark a
    // system that was not given.
    GEOHDR& h = GEOCUR.HDR;
    std::memset(&h, 0, sizeof h);
    std::memset(GEOTXT.FTITLE, ' ', 80);
    h.PROJ = -1;
    int32_t wa = 1;
    WAOPEN(150, "NONE.GEO", 2);
    GEOWHD(150, wa);
    WACLOS(150);
    ui.say({"0", "0", "0", "0"});
    run(105);
    ngtest::input(5, "NONE.GEO");
    ui.messages.clear();
    EXPECT_EQ(run(3), 0);
    EXPECT_EQ(ui.messages.front(), "PROJECTION OF FILE NOT DEFINED");
    expectEmptyValid("OUT.GEO");
  }
  // An output naming the input: nothing is made, the input stays.
  const std::string kept = ngtest::slurp(file);
  ui.messages.clear();
  ngtest::input(5, file);
  // The same file under another spelling, so comparing the two names as plain text would miss it.
  ngtest::output(5, "./W.GEO");
  EXPECT_EQ(run(3), 0);
  EXPECT_EQ(ui.messages.front(), "OUTPUT FILE MUST NOT BE THE INPUT FILE");
  EXPECT_EQ(ngtest::slurp(file), kept);
  ui.messages.clear();
  EXPECT_EQ(run(7), 0);
  EXPECT_EQ(ui.messages.front(), "PARAM PRJGEO");
}

// The inverse has to take its spheroid from the file's header and not from the current choice.
TEST_F(PrjgeoTest, BackToDegreesWithTheFilesOwnSpheroid) {
  const std::string file = ownWorld();
  ui.say({"55"});
  ASSERT_EQ(run(150), 1);
  EXPECT_EQ(PRJCOM.TGSPH, 5);
  EXPECT_EQ(PRJCOM.TGPAR[3], -45.0);
  ASSERT_EQ(transform(3, file, "UTM.GEO"), 1);
  // Another spheroid chosen since: the file's own still inverts it.
  ASSERT_EQ(run(323), 1);
  GETSPH(23);
  ASSERT_EQ(transform(2, "UTM.GEO", "BACK.GEO"), 1);
  const Geo w = ngtest::readGeo(file), back = ngtest::readGeo("BACK.GEO");
  // Australia's sites, near the zone.
  int checked = 0;
  // Zone 55 has its central meridian at 6 * 55 - 183 = 147 degrees. Sites within 6 degrees of it
  // and south of the equator are held to the tolerance; the others lie too far out to judge by.
  for (size_t i = 0; i < w.px.size(); ++i)
    if (std::fabs(w.px[i] - 147.0f) < 6.0f && w.py[i] < 0.0f) {
      EXPECT_NEAR(back.px[i], w.px[i], 2e-5);
      EXPECT_NEAR(back.py[i], w.py[i], 2e-5);
      ++checked;
    }
  // Without this the test would pass if the filter matched no site.
  EXPECT_GT(checked, 0);
}

TEST_F(PrjgeoTest, PromptsAskAgainOutsideTheirRanges) {
  // 180.5 and -90.5 are refused and asked again while the limits 180 and -90 are taken, so four
  // parameters use up six answers.
  ui.say({"180.5", "180", "-90.5", "-90", "12", "-3"});
  ASSERT_EQ(run(111), 1);
  EXPECT_EQ(PRJCOM.TGPAR[4], 180.0);
  EXPECT_EQ(PRJCOM.TGPAR[5], -90.0);
  EXPECT_EQ(PRJCOM.TGPAR[6], 12.0);
  EXPECT_EQ(PRJCOM.TGPAR[7], -3.0);
  EXPECT_EQ(PRJCOM.TGSPH, 23);
  EXPECT_EQ(ui.asked.size(), 6u);
  ui.asked.clear();
  // The limit itself is refused: 10000 fails and 10001 passes. It is given in kilometres and
  // stored in metres, as 10001000.
  ui.say({"10000", "10001", "0", "0", "0", "0"});
  ASSERT_EQ(run(115), 1);
  EXPECT_EQ(ui.asked[0], "HEIGHT [>10000 KM]:");
  EXPECT_EQ(ui.asked[1], "HEIGHT [>10000 KM]:");
  EXPECT_EQ(PRJCOM.TGPAR[2], 10001000.0);
  // Offsets, then a projection: the offsets go.
  ui.say({"5", "6"});
  ASSERT_EQ(run(30), 1);
  EXPECT_EQ(PRJCOM.USRXOF, 5.0f);
  // 0 and 61 fall just outside the zone range on either side, so 7 is the first answer taken.
  ui.say({"0", "61", "7"});
  ASSERT_EQ(run(101), 1);
  EXPECT_EQ(PRJCOM.TGZONE, 7);
  EXPECT_EQ(PRJCOM.USRXOF, 0.0f);
  EXPECT_EQ(PRJCOM.USRYOF, 0.0f);
  EXPECT_EQ(PRJCOM.TGUNIT, 2);
  ui.say({"1.5", "0", "0", "0", "0"});
  ASSERT_EQ(run(109), 1);
  // Kept as typed, unlike the height of option 115, which is multiplied by 1000.
  EXPECT_EQ(PRJCOM.TGPAR[2], 1.5);
  // Takes no answers, and drops the spheroid left by the projection before it.
  EXPECT_EQ(run(100), 1);
  EXPECT_EQ(PRJCOM.TGUNIT, 4);
  EXPECT_EQ(PRJCOM.TGSPH, -1);
}

}  // namespace
