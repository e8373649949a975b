// The catchment record layer against the independent writer's fixtures
// (tools/catcheck), its refusals, a round trip of a full record, and the
// INTCAT listing.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "catfix.h"
#include "files/catfile.h"

// Checks the catchment file layer from three sides: fixture files made by a separate writer,
// damaged fixtures it has to refuse, and a full record it writes and reads back itself. Everything
// passes through the global CATCOM: RCATHD opens the file and fills the header fields, RCATRC then
// loads one numbered site into CATCOM.V and the name fields, and WCATHD and WCATRC write from the
// same place. A header has to be read before any record, and each read replaces what CATCOM held,
// so values needed later are copied out first. INTCAT is checked through its listing and
// EXECOM.TSKOK.
void INTCAT(int32_t&);

namespace {

using namespace catfix;

std::string fixture(const std::string& name) { return std::string(TARVO_SOURCE_DIR) + "/tests/sites/fixtures/" + name; }

struct CatLayer : testing::Test, InScratch {
  Replies replies;
  const int32_t unit = EXECOM.LUNDAT[0];
  // Runs even when an ASSERT leaves the test body early, so the shared unit does not stay open for
  // the next test.
  void TearDown() override { WACLOS(unit); }
};

}  // namespace

// Another START and RECSIZE, 100 zones and five contours of 200 points.
TEST_F(CatLayer, ReadsTheIndependentWritersFile) {
  int32_t status = -1;
  RCATHD(unit, fixture("BIG.CAT"), status, -1);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(CATCOM.NOSITES, 2);
  EXPECT_EQ(CATCOM.START, 40);
  EXPECT_EQ(CATCOM.RECSIZE, 2400);
  EXPECT_EQ(rtrim(std::string(CATCOM.FTITLE, 80)), "TWO SITES, LONG RECORDS");
  RCATRC(unit, 1);
  EXPECT_EQ(std::string(CATCOM.SITNAM, 10), "FIRST     ");
  EXPECT_EQ(CATCOM.V.NCPTS[0], 9);
  // Reading site 2 replaces site 1 in CATCOM, which is why the values of the first site are
  // checked before this call.
  RCATRC(unit, 2);
  const CATVAL& v = CATCOM.V;
  EXPECT_EQ(std::string(CATCOM.SITNAM, 10), "BIGSITE   ");
  EXPECT_EQ(v.NCONT, 5);
  EXPECT_EQ(v.NSZONE, 100);
  EXPECT_EQ(cat::zoneName(1), "Z001      ");
  EXPECT_EQ(cat::zoneName(100), "Z100      ");
  EXPECT_FLOAT_EQ(v.SZWT[99], 1.0f);
  // The two ends of the weight table show its scale: zone 1 has 0.01 and zone 100 has 1.0.
  EXPECT_FLOAT_EQ(v.SZWT[0], 0.01f);
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(v.NCPTS[c], 200);
    EXPECT_FLOAT_EQ(v.CWT[c], 1.0f - 0.15f * c);
    // The first x grows by one per contour, 11 for the first up to 15 for the fifth, while the
    // weights above fall from 1.0 to 0.4, so contours read in the wrong order would show.
    EXPECT_FLOAT_EQ(v.CX[c][0], 10.0f + 1.0f + c);
    // Contours are closed: point 200 repeats point 1. The comparison is exact because both should
    // be the same stored number.
    EXPECT_EQ(v.CX[c][199], v.CX[c][0]);
    EXPECT_EQ(v.CY[c][199], v.CY[c][0]);
  }
  EXPECT_FLOAT_EQ(v.CY[4][0], 20.0f);
  EXPECT_FLOAT_EQ(v.WINDOW[1], 15.0f);
  EXPECT_FLOAT_EQ(v.SYMB[0], 10.5f);
}

TEST_F(CatLayer, RefusesCountsASoundFileCannotHold) {
  struct Case {
    const char* file;
    const char* message;
    // Tells which call must refuse the file. When true, RCATHD returns status 99 and gives the
    // message itself; when false, the header reads with status 0 and RCATRC throws a WaError
    // carrying the message and status 99.
    bool atHeader;
  };
  const Case cases[] = {
      {"V3.CAT", "CATCHMENT FILE VERSION SUPERCEDED", true},
      {"NOSITES.CAT", "CATCHMENT FILE DAMAGED - SITE COUNT OUT OF RANGE", true},
      {"START.CAT", "CATCHMENT FILE DAMAGED - RECORD START OUT OF RANGE", true},
      {"RECSIZE.CAT", "CATCHMENT FILE DAMAGED - RECORD SIZE OUT OF RANGE", true},
      {"PASTEND.CAT", "CATCHMENT FILE DAMAGED - SITES DO NOT FIT THE FILE", true},
      {"NCONT.CAT", "CATCHMENT FILE DAMAGED - CONTOUR COUNT OUT OF RANGE", false},
      {"NCONT0.CAT", "CATCHMENT FILE DAMAGED - CONTOUR COUNT OUT OF RANGE", false},
      {"NCPTS.CAT", "CATCHMENT FILE DAMAGED - CONTOUR POINT COUNT OUT OF RANGE", false},
      {"NSZONE.CAT", "CATCHMENT FILE DAMAGED - ZONE COUNT OUT OF RANGE", false},
      {"NSZONEN.CAT", "CATCHMENT FILE DAMAGED - ZONE COUNT OUT OF RANGE", false},
  };
  for (const Case& c : cases) {
    replies.messages.clear();
    int32_t status = -1;
    RCATHD(unit, fixture(c.file), status, -1);
    if (c.atHeader) {
      EXPECT_EQ(status, 99) << c.file;
      EXPECT_EQ(replies.messages, (std::vector<std::string>{c.message})) << c.file;
    } else {
      ASSERT_EQ(status, 0) << c.file;
      try {
        RCATRC(unit, 1);
        // Reached only if RCATRC accepts the damaged record. It records a failure without leaving
        // the loop, so the remaining files are still tried.
        ADD_FAILURE() << c.file;
      } catch (const WaError& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
        EXPECT_EQ(e.status, 99);
      }
    }
    // Every case opens its file on the same unit, so it is closed before the next one.
    WACLOS(unit);
  }
  // A record beyond the end of a sound file.
  int32_t status = -1;
  RCATHD(unit, fixture("STD.CAT"), status, -1);
  ASSERT_EQ(status, 0);
  EXPECT_THROW(RCATRC(unit, 9), WaError);
}

// Written by the layer, read back by it and by the independent reader.
TEST_F(CatLayer, RoundTripOfAFullRecord) {
  WAOPEN(unit, "RT.CAT", 2);
  // The comparison at the end covers every byte of CATVAL, including fields this test never sets,
  // so they all start from a known zero.
  std::memset(&CATCOM, 0, sizeof CATCOM);
  std::memset(CATCOM.FTITLE, ' ', 80);
  std::memcpy(CATCOM.FTITLE, "ROUND TRIP", 10);
  CATCOM.NOSITES = 1;
  CATCOM.PROJ = 0;
  WCATHD(unit);
  EXPECT_EQ(CATCOM.START, 33);
  std::memcpy(CATCOM.SITNAM, "ROUNDTRIP   ", 12);
  CATVAL& v = CATCOM.V;
  v.NCONT = 5;
  for (int c = 0; c < 5; ++c) {
    v.NCPTS[c] = 200;
    v.CWT[c] = 0.2f * (5 - c);
    for (int i = 0; i < 200; ++i) {
      // Each contour has its own range: x runs from 0 to 0.199 in the first and from 1 to 1.199 in
      // the second, and y goes downwards, so mixed up contours or axes cannot compare equal.
      v.CX[c][i] = 0.001f * i + c;
      v.CY[c][i] = -0.003f * i - c;
    }
  }
  v.NSZONE = 100;
  for (int j = 1; j <= 100; ++j) {
    char n[11];
    // Two letters and a left-justified number padded to eight make exactly ten characters, such as
    // ZN100 with five blanks. The eleventh byte of the buffer holds the terminator.
    std::snprintf(n, sizeof n, "ZN%-8d", j);
    cat::setZoneName(j, n);
    v.SZWT[j - 1] = 1.0f / j;
  }
  v.LOCN[0] = 2.5f;
  // Copied before the write because the later RCATHD and RCATRC load into CATCOM again, and the
  // comparison needs the values as they were set here.
  const CATCOM_t written = CATCOM;
  WCATRC(unit, 1);
  EXPECT_EQ(CATCOM.RECSIZE, 2377);
  // The header is written a second time, after the record, so that the one on disk carries the
  // RECSIZE of 2377 that stands in CATCOM once WCATRC has run.
  WCATHD(unit);
  WACLOS(unit);

  int32_t status = -1;
  RCATHD(unit, "RT.CAT", status, -1);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(CATCOM.NOSITES, 1);
  EXPECT_EQ(CATCOM.RECSIZE, 2377);
  RCATRC(unit, 1);
  WACLOS(unit);
  // Compares bits, not values within a tolerance: a float that changed in its last place on the
  // way through the file would fail.
  EXPECT_EQ(std::memcmp(&CATCOM.V, &written.V, sizeof(CATVAL)), 0);
  EXPECT_EQ(std::memcmp(CATCOM.SZNAME, written.SZNAME, 1000), 0);
  EXPECT_EQ(std::string(CATCOM.SITNAM, 12), "ROUNDTRIP   ");

  // The skip comes after the layer's own read-back, so that part is still checked on a machine
  // without Python.
  if (!std::filesystem::exists("/usr/bin/python3")) GTEST_SKIP() << "no python3 for the independent reader";
  const std::string cmd = "/usr/bin/python3 " + std::string(TARVO_SOURCE_DIR) + "/tools/catcheck/catcheck.py json RT.CAT > rt.json";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::ifstream in("rt.json");
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string json = ss.str();
  EXPECT_NE(json.find("\"name\": \"ROUNDTRIP\""), std::string::npos);
  // Zone 100 has weight 1/100. The long decimal is the 32-bit float nearest to 0.01 widened to
  // double, so the match also shows that the stored bits are right.
  EXPECT_NE(json.find("[\"ZN100\", 0.009999999776482582]"), std::string::npos);
  EXPECT_NE(json.find("\"recsize\": 2377, \"start\": 33"), std::string::npos);
}

TEST_F(CatLayer, IntcatListing) {
  // INTCAT takes no file name as an argument; it finds it in input slot 30, which has to be filled
  // before the call.
  slot(filnam::inputFull(30), fixture("STD.CAT"));
  int32_t op = 1;
  INTCAT(op);
  ASSERT_EQ(EXECOM.TSKOK, 1) << testing::PrintToString(replies.messages);
  ASSERT_EQ(replies.lists.size(), 1u);
  EXPECT_EQ(replies.lists[0],
            "STANDARD LAYOUT\n"
            " 1 FEB 99  9: 5: 3\n"
            " File projection is  0 File contains   2 sites.\n"
            "Site   1 is ALPHA      at (   1.00000   0.00000) composed of   0 zones\n"
            "  Contour 1 has weight 1.00 and contains    9 points\n"
            "Site   2 is BETA       at (   2.00000   0.00000) composed of   0 zones\n"
            "  Contour 1 has weight 1.00 and contains    9 points\n");
  op = 2;
  INTCAT(op);
  EXPECT_EQ(EXECOM.TSKOK, 0);
  EXPECT_EQ(replies.messages.back(), "PARAM INTCAT");
  // A refusal met while reading the header also reaches the caller of INTCAT, as TSKOK 0 with the
  // layer's own message last.
  slot(filnam::inputFull(30), fixture("V3.CAT"));
  op = 1;
  INTCAT(op);
  EXPECT_EQ(EXECOM.TSKOK, 0);
  EXPECT_EQ(replies.messages.back(), "CATCHMENT FILE VERSION SUPERCEDED");
}
