// PNTPOL on small fixtures: copies per containing polygon with the point's
// own codes, the window-edge rule, unused names, the 10-code cap, ranges
// and their re-asks, the names list, and every failure's file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>

#include "common/hostio.h"
#include "ovlfix.h"

namespace {

using namespace ovlfix;

// Runs PNTPOL on small files and checks the questions, the messages and the output file read back.
// Most tests share the shapes of polygons() and sites(), so their expected points follow from
// those coordinates. A test sets up its Scratch first, then writes the inputs, queues the answers
// in a Script and runs the command, as each step needs the one before.
const std::string kFaulty = "FAULTY GRAPHIC FILE NOT USABLE";

// P1 and P2 overlap between 5 and 10, so a point there is copied twice. The boxes named OUTSIDE
// and INSIDE also hold such a point, and would show up as extra copies if their names were not
// passed over.
std::vector<Ring> polygons() {
  return {box("P1", 0, 0, 10, 10, {5, 6}), box("P2", 5, 5, 15, 15, {7}), box("OUTSIDE", -50, -50, 50, 50, {5}),
          box("INSIDE", 1, 1, 9, 9, {5})};
}
// BOTH lies in P1 and P2, FIRST in P1 only. ONEDGE is on the left edge of P1 and NOWHERE is beyond
// P1 and P2, and neither is expected in an output.
std::vector<Site> sites() {
  return {{"BOTH", 7, 7, {100}}, {"FIRST", 2, 2, {200, 201}}, {"ONEDGE", 0, 5, {300}}, {"NOWHERE", 20, 20, {1}}};
}

// Read as binary for comparing byte for byte. A file that cannot be opened gives an empty string.
std::string slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

TEST(Pntpol, CopiesPerPolygonWithThePointsOwnCodes) {
  Scratch s;
  writeGeo("POLYS.GEO", polygons());
  writeGeo("PTS.GEO", {}, sites(), {}, true);
  // Set after Scratch, whose reset of the block would undo it.
  EXECOM.TRCLEV = 2;
  Script d;
  d.replies = {"9", "POINTS IN POLYGONS"};
  d.yesno = {1};
  ASSERT_EQ(run("PNTPOL", 1, "PTS.GEO", "POLYS.GEO", "OUT.GEO"), 1) << d.messages.size();
  EXPECT_EQ(d.asked, (std::vector<std::string>{"FEATURE CODE OF OUTPUT POINTS",
                                                "TRANSFER EXISTING FEATURE CODES TO OUTPUT [Y/N]:",
                                                "TITLE FOR POINTS GEOGRAPHIC FILE:"}));
  EXPECT_TRUE(d.messages.empty());
  EXPECT_EQ(d.titles.front(), "INTERSECT POINTS & SIMPLE POLYGONS");
  EXPECT_NE(std::find(d.titles.begin(), d.titles.end(), "PROCESS POINT BOTH"), d.titles.end());
  EXPECT_NE(std::find(d.titles.begin(), d.titles.end(), "SET UP SITE NAMES LIST"), d.titles.end());
  Output o = read("OUT.GEO");
  ASSERT_EQ(o.sites.size(), 3u);
  EXPECT_EQ(o.sites[0].name, "BOTH");
  // The order is the output code 9, then the codes 5 and 6 of P1, then the point's own 100.
  EXPECT_EQ(o.sites[0].codes, (std::vector<int32_t>{9, 5, 6, 100}));
  // The second copy takes the point's own code, not the first copy's list.
  EXPECT_EQ(o.sites[1].name, "BOTH");
  EXPECT_EQ(o.sites[1].codes, (std::vector<int32_t>{9, 7, 100}));
  EXPECT_EQ(o.sites[2].name, "FIRST");
  EXPECT_EQ(o.sites[2].codes, (std::vector<int32_t>{9, 5, 6, 200, 201}));
  EXPECT_EQ(o.title, "POINTS IN POLYGONS");
  EXPECT_EQ(o.h.NPNT, 3);
  EXPECT_EQ(o.h.NFAST, 0);
  EXPECT_EQ(o.h.NSEG, 0);
  EXPECT_EQ(o.h.FCMIN[2], 0);  // widened from the point file's, not reset
  EXPECT_EQ(o.h.FCMAX[2], 201);
  // The window covers the copied points only, (7,7) and (2,2), not the 0 to 20 of the point file.
  EXPECT_EQ(o.h.WXMIN, 2);
  EXPECT_EQ(o.h.WXMAX, 7);
  // BOTH is written twice but listed once.
  EXPECT_EQ(o.siteNames, (std::vector<std::string>{"BOTH", "FIRST"}));
}

TEST(Pntpol, NoTransferNoNamesListAndOption10) {
  Scratch s;
  writeGeo("POLYS.GEO", polygons());
  writeGeo("PTS.GEO", {}, sites(), {}, false);
  Script d;
  // Answers for two runs in a row: each takes a code, a title and one yes or no.
  d.replies = {"4", "T1", "4", "T1"};
  d.yesno = {-1, -1};
  ASSERT_EQ(run("PNTPOL", 1, "PTS.GEO", "POLYS.GEO", "ONE.GEO"), 1);
  ASSERT_EQ(run("PNTPOL", 10, "PTS.GEO", "POLYS.GEO", "TEN.GEO"), 1);
  Output one = read("ONE.GEO"), ten = read("TEN.GEO");
  ASSERT_EQ(one.sites.size(), 3u);
  // Without the transfer the polygon's codes are left out as well as the point's own.
  for (const Site& p : one.sites) EXPECT_EQ(p.codes, (std::vector<int32_t>{4}));
  EXPECT_EQ(one.h.WASNAM, 0);
  EXPECT_EQ(one.h.NSNAM, 0);
  ASSERT_EQ(ten.sites.size(), one.sites.size());
  // Option 10 must give the same points as option 1.
  for (size_t i = 0; i < one.sites.size(); ++i) EXPECT_EQ(ten.sites[i].codes, one.sites[i].codes);
}

TEST(Pntpol, TenCodesAtMost) {
  Scratch s;
  // The output code, ten polygon codes and the point's 77 would make twelve. The list stops at
  // ten, so the polygon's 10 and the 77 are dropped.
  writeGeo("POLYS.GEO", {box("MANY", 0, 0, 10, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})});
  writeGeo("PTS.GEO", {}, {{"P", 5, 5, {77}}});
  Script d;
  d.replies = {"50", "T"};
  d.yesno = {1};
  ASSERT_EQ(run("PNTPOL", 1, "PTS.GEO", "POLYS.GEO", "OUT.GEO"), 1);
  EXPECT_EQ(read("OUT.GEO").sites[0].codes, (std::vector<int32_t>{50, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(Pntpol, RangesAreAskedAgainAndSelect) {
  Scratch s;
  writeGeo("POLYS.GEO", polygons());
  writeGeo("PTS.GEO", {}, sites());
  Script d;
  // Polygon range 7-7 (after a pair with the last below the first), point
  // range 100-250, the output code after a 0.
  d.replies = {"9", "3", "7", "7", "100", "250", "0", "8", "T"};
  d.yesno = {1};
  ASSERT_EQ(run("PNTPOL", 11, "PTS.GEO", "POLYS.GEO", "OUT.GEO"), 1);
  // After the pair 9, 3 both ends of the range are asked for again, while the 0 repeats only its
  // own question.
  EXPECT_EQ(d.asked, (std::vector<std::string>{
                         "FIRST POLYGON FEATURE CODE", "LAST POLYGON FEATURE CODE", "FIRST POLYGON FEATURE CODE",
                         "LAST POLYGON FEATURE CODE", "FIRST POINTS FEATURE CODE", "LAST POINTS FEATURE CODE",
                         "FEATURE CODE OF OUTPUT POINTS", "FEATURE CODE OF OUTPUT POINTS",
                         "TRANSFER EXISTING FEATURE CODES TO OUTPUT [Y/N]:", "TITLE FOR POINTS GEOGRAPHIC FILE:"}));
  Output o = read("OUT.GEO");
  // The point range would let FIRST through too, with its 200 and 201, but the polygon range
  // leaves only P2, which does not hold (2,2).
  ASSERT_EQ(o.sites.size(), 1u);  // only BOTH lies in P2
  EXPECT_EQ(o.sites[0].codes, (std::vector<int32_t>{8, 7, 100}));
}

// messages is the full list expected, in order. outputLeft tells whether OUT.GEO must remain as a
// readable file with no records.
struct Failure {
  const char* what;
  int32_t option;
  std::string points, polys, out;
  std::vector<std::string> messages;
  bool outputLeft;
};

TEST(Pntpol, FailuresLeaveAValidEmptyFileOnceTheOutputIsOpen) {
  // The name ./POLYS.GEO spells an input differently, so comparing the names as text would miss
  // it. PTS.GEO has no polygons and POLYS.GEO no points, so each serves as both inputs where one
  // kind must be lacking.
  const Failure cases[] = {
      {"unknown option", 2, "PTS.GEO", "POLYS.GEO", "OUT.GEO", {"PARAM PNTPOL", kFaulty}, false},
      {"output is the point file", 1, "PTS.GEO", "POLYS.GEO", "PTS.GEO",
       {"OUTPUT FILE IS ALSO AN INPUT FILE", kFaulty}, false},
      {"output is the polygon file", 1, "PTS.GEO", "POLYS.GEO", "./POLYS.GEO",
       {"OUTPUT FILE IS ALSO AN INPUT FILE", kFaulty}, false},
      {"no polygons", 1, "PTS.GEO", "PTS.GEO", "OUT.GEO", {"NO POLYGONS IN GEOGRAPHIC FILE", kFaulty}, true},
      {"no points", 1, "POLYS.GEO", "POLYS.GEO", "OUT.GEO", {"NO POINTS IN GEOGRAPHIC FILE", kFaulty}, true},
      {"option 101 takes no point", 101, "PTS.GEO", "POLYS.GEO", "OUT.GEO", {"NO POINTS GENERATED", kFaulty}, true},
      {"nothing inside", 1, "FAR.GEO", "POLYS.GEO", "OUT.GEO", {"NO POINTS GENERATED", kFaulty}, true},
  };
  for (const Failure& c : cases) {
    SCOPED_TRACE(c.what);
    // A new directory for each case, so that an OUT.GEO left by one cannot affect the next.
    Scratch s;
    writeGeo("POLYS.GEO", polygons());
    writeGeo("PTS.GEO", {}, sites());
    // (99,99) is beyond every box, even the one that reaches 50.
    writeGeo("FAR.GEO", {}, {{"FAR", 99, 99, {}}});
    const std::string before = slurp("PTS.GEO");
    Script d;
    // With option 1 the zeros are refused as output codes and the 1 is taken. No title is queued.
    d.replies = {"0", "0", "0", "0", "1"};
    EXPECT_EQ(run("PNTPOL", c.option, c.points, c.polys, c.out), 0);
    EXPECT_EQ(d.messages, c.messages);
    // The point file must stay the same to the byte, also where it was named as the output.
    EXPECT_EQ(slurp("PTS.GEO"), before);
    if (c.outputLeft) {
      // read throws if the header cannot be read, so this also checks that the empty file is
      // valid.
      Output o = read("OUT.GEO");
      EXPECT_EQ(o.h.NPNT, 0);
      EXPECT_EQ(o.h.NSEG + o.h.NZONE + o.h.NFAST + o.h.NSNAM, 0);
    } else if (c.out == "OUT.GEO") {
      EXPECT_FALSE(std::filesystem::exists("OUT.GEO"));
    }
  }
}

TEST(Pntpol, ReadOnlyInputsAreOpenedReadOnly) {
  Scratch s;
  writeGeo("POLYS.GEO", polygons());
  writeGeo("PTS.GEO", {}, sites());
  chmod("POLYS.GEO", 0444);
  chmod("PTS.GEO", 0444);
  // File modes do not stop a process running as root, so the contents are compared as well.
  const std::string before = slurp("POLYS.GEO");
  Script d;
  // No yes or no is queued, so the transfer question gets -1.
  d.replies = {"9", "T"};
  EXPECT_EQ(run("PNTPOL", 1, "PTS.GEO", "POLYS.GEO", "OUT.GEO"), 1);
  EXPECT_EQ(slurp("POLYS.GEO"), before);
  EXPECT_EQ(read("OUT.GEO").h.NPNT, 3);
}

// With the disk full the message adds the file and the reason, and the
// old output stays as it was.
TEST(Pntpol, AFullDiskKeepsTheOldOutput) {
  Scratch s;
  writeGeo("POLYS.GEO", polygons());
  writeGeo("PTS.GEO", {}, sites(), {}, true);
  // The temporary stream closes at the end of the statement, so the text is in the file before the
  // run.
  std::ofstream("OUT.GEO") << "THE OLD OUTPUT";
  Script d;
  d.replies = {"9", "POINTS IN POLYGONS"};
  d.yesno = {1};
  hostio::failWrites("OUT.GEO", 1, ENOSPC);
  EXPECT_EQ(run("PNTPOL", 1, "PTS.GEO", "POLYS.GEO", "OUT.GEO"), 0);
  // Switched off before the other checks, so that the failure does not carry over into later
  // tests.
  hostio::failWrites("", 0, 0);
  EXPECT_NE(std::find(d.messages.begin(), d.messages.end(), kFaulty + " OUT.GEO: No space left on device"),
            d.messages.end());
  EXPECT_EQ(slurp("OUT.GEO"), "THE OLD OUTPUT");
}

TEST(Pntpol, MissingPolygonFileAfterTheOutputIsOpen) {
  Scratch s;
  writeGeo("PTS.GEO", {}, sites());
  Script d;
  // Nothing is queued, so a question that needs a typed reply would throw: the missing file has to
  // be found before that.
  EXPECT_EQ(run("PNTPOL", 1, "PTS.GEO", "NONE.GEO", "OUT.GEO"), 0);
  // Stops here if there is no message, since back() on an empty vector is undefined.
  ASSERT_FALSE(d.messages.empty());
  EXPECT_EQ(d.messages.back(), kFaulty + " NONE.GEO: No such file or directory");
  EXPECT_EQ(read("OUT.GEO").h.NPNT, 0);
}

}  // namespace
