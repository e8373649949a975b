// The LOC file: bytes as the gfortran reader reads them, round trip, and
// refused files that leave the register as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "sites/locfil.h"

namespace {

// Given both when the bytes are written and when they are parsed; a parse under a different name
// is refused as a different geographic file.
const std::string kAtt = "D:\\MAPS\\WORLD.ATT";

// Fills solutions 1 and 3 and leaves the others empty, so a reader that mixes up empty and filled
// solutions gets the counts 0 3 0 2 0 wrong. Names count from one: index 3 is "SOLUTION 4".
loc::LocCom sample() {
  loc::LocCom L;
  L.NSITE = 3;
  L.par.UNITKM = 0.0125f;
  L.par.DXMIN = -180;
  L.par.DXMAX = 180;
  for (int s : {1, 3}) {
    L.sol[s].NSITES = s == 1 ? 3 : 2;
    L.sol[s].SOLNAM = "SOLUTION " + std::to_string(s + 1);
    for (int j = 0; j < L.sol[s].NSITES; ++j)
      L.sol[s].site[j] = loc::Site{10.5f * (j + 1), -2.25f * s, 100 * j, j % 3, "SITE00" + std::to_string(j + 1)};
  }
  L.NBARR = 1;
  L.BARR[0] = {1, 2, 3, 4};
  L.NFWAY = 0;
  L.FWRATE = 0.5f;
  return L;
}

// Binary mode keeps line-end bytes untouched. A file that cannot be opened yields an empty string,
// so the comparisons that use it fail.
std::string slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST(LocfilTest, BytesMatchTheCommittedFileAndItsFortranReading) {
  const std::string dir = std::string(TARVO_SOURCE_DIR) + "/tests/sites/data/";
  std::string bytes = loc::locBytes(sample(), "SAMPLE REGISTER", kAtt);
  EXPECT_EQ(bytes, slurp(dir + "sample.loc"));
  // What gfortran read from that file.
  std::string text = slurp(dir + "sample.loc.txt");
  EXPECT_NE(text.find("NSITES 0 3 0 2 0"), std::string::npos);
  // Solution index 1, site index 2: x is 10.5 * 3 = 31.5, y is -2.25 * 1, then 100 * 2 = 200 and 2
  // % 3 = 2.
  EXPECT_NE(text.find("SITE 2 3 31.5000000 -2.25000000 200 2 SITE003"), std::string::npos);
  EXPECT_NE(text.find("SOLNAM 4 SOLUTION 4"), std::string::npos);
  EXPECT_NE(text.find("LINKS 1 0 0.500000000"), std::string::npos);
  EXPECT_NE(text.find("BARRIER 1.00000000 2.00000000 3.00000000 4.00000000"), std::string::npos);
}

TEST(LocfilTest, RoundTripKeepsEmptySolutionsAndTheObjective) {
  loc::LocCom L;
  L.LAOBJ = 2;
  // Solution 0 has no sites in the sample either, so this marker must outlive the parse: slots of
  // an empty solution are not cleared.
  L.sol[0].site[0].own = "KEEP";
  L.sol[0].NSITES = 0;
  std::string msg = loc::locParse(L, loc::locBytes(sample(), "T", kAtt), kAtt, 200);
  ASSERT_EQ(msg, "");
  EXPECT_EQ(L.LAOBJ, 2);
  EXPECT_EQ(L.NSITE, 3);
  EXPECT_EQ(L.sol[1].NSITES, 3);
  EXPECT_EQ(L.sol[3].site[1].own, "SITE002");
  EXPECT_FLOAT_EQ(L.sol[3].site[1].x, 21.0f);
  EXPECT_EQ(L.sol[0].site[0].own, "KEEP");
  EXPECT_EQ(L.NBARR, 1);
  EXPECT_FLOAT_EQ(L.par.UNITKM, 0.0125f);
}

TEST(LocfilTest, RefusedFilesLeaveTheRegister) {
  const std::string good = loc::locBytes(sample(), "T", kAtt);
  std::string badVersion = good;
  // Steps over the first record (4-byte length, 80 bytes, 4-byte length) and the second record's
  // opening length, so byte 92 is the first data byte of the second record.
  badVersion[4 + 80 + 4 + 4] = 1;
  std::string manyBarriers = loc::locBytes([] {
    auto L = sample();
    L.NBARR = 11;
    return L;
  }(), "T", kAtt);
  struct Case {
    const char* what;
    std::string bytes, att;
    int32_t maxSites;
    std::string message;
  } cases[] = {
      {"version", badVersion, kAtt, 200, "LOCATION ALLOCATION FILE VERSION SUPERCEDED"},
      {"other attribute file", good, "OTHER.ATT", 200, "DIFFERENT GEOGRAPHIC FILE"},
      {"cut short", good.substr(0, good.size() - 9), kAtt, 200, "LOCATION ALLOCATION FILE DAMAGED"},
      {"trailing bytes", good + "x", kAtt, 200, "LOCATION ALLOCATION FILE DAMAGED"},
      {"more sites than the demand allows", good, kAtt, 2, "TOO MANY SITES IN LOCATION ALLOCATION FILE"},
      {"eleven barriers", manyBarriers, kAtt, 200, "TOO MANY BARRIERS OR FREEWAYS IN LOCATION ALLOCATION FILE"},
      {"empty", "", kAtt, 200, "LOCATION ALLOCATION FILE DAMAGED"},
  };
  for (const auto& c : cases) {
    loc::LocCom L;
    // Seven differs from the 3 in the file, and solution 1 starts empty where the file has 3
    // sites, so a partial load before the refusal would show.
    L.NSITE = 7;
    std::string msg = loc::locParse(L, c.bytes, c.att, c.maxSites);
    EXPECT_EQ(msg, c.message) << c.what;
    EXPECT_EQ(L.NSITE, 7) << c.what;
    EXPECT_EQ(L.sol[1].NSITES, 0) << c.what;
  }
}

}  // namespace
