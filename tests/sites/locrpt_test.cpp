// The report of 10 demand points and 3 sites with a barrier and a freeway:
// the distance rings recomputed from the routes (4.99 km in the last ring,
// 5.0 km in none, 750 m in the second), and the whole report against the
// committed golden (the date masked). TARVO_REGOLD=1 rewrites the golden.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/execom.h"
#include "common/mapcom.h"
#include "common/seqfile.h"
#include "scripted_dialogs.h"
#include "sites/locate.h"
#include "../support/scratch.h"

namespace {

struct LocrptTest : ::testing::Test {
  testsupport::ScratchDir dir{"tarvo-rpt"};
  Scripted d;
  loc::LocCom& L = loc::LOCCOM();
  void SetUp() override {
    ui::setDialogs(&d);
    L = loc::LocCom{};
    int32_t op = 1000;
    LOCATE(op);
    std::memset(MAPCOM.ATDESC[0], ' ', 30);
    std::memcpy(MAPCOM.ATDESC[0], "POPULATION", 10);
  }
  void TearDown() override { ui::setDialogs(&quietDialogs()); }
  std::string report() {
    const std::string path = (dir.path / "TARVO.OUT").string();
    seq::close(EXECOM.LUNLOG);
    EXPECT_TRUE(seq::open(EXECOM.LUNLOG, path, seq::Mode::InPlace));
    int32_t op = 22;
    LOCATE(op);
    seq::close(EXECOM.LUNLOG);
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // The ring demands of SITE's box in the report.
  std::vector<int64_t> rings(const std::string& text, int32_t site) {
    std::istringstream in(text.substr(text.find("MARKET DEMAND BREAKDOWN")));
    std::string line;
    char label[8];
    std::snprintf(label, sizeof label, "%6d", site);
    while (std::getline(in, line))
      if (line.rfind(std::string(label) + "     I", 0) == 0) break;
    std::getline(in, line);
    std::vector<int64_t> v;
    std::istringstream ls(line);
    std::string cell;
    while (std::getline(ls, cell, 'I')) {
      size_t b = cell.find_first_not_of(' ');
      if (b != std::string::npos) v.push_back(std::stoll(cell.substr(b)));
    }
    return v;
  }
};

TEST_F(LocrptTest, RingsAndTheGoldenReport) {
  // Site 1 at the origin; points on rays at the ring edges.
  const float px[10] = {0.2f, 0.75f, 4.99f, 5.0f, 0, 2.2f, 30, 31, 29, 30};
  const float py[10] = {0, 0, 0, 0, -3.4f, 1.1f, 0.5f, 1, -1, 40};
  L.NDEM = 10;
  for (int i = 0; i < 10; ++i) {
    L.DEMX.push_back(px[i]);
    L.DEMY.push_back(py[i]);
    L.DEMW.push_back(10 * (i + 1));
    L.DEMNAM.push_back("P               ");
    L.TOTDEM += 10 * (i + 1);
  }
  L.MAXSIT = 10;
  L.NSITE = 3;
  L.sol[0].NSITES = 3;
  const float sx[3] = {0, 30, 30}, sy[3] = {0, 0, 41};
  for (int j = 0; j < 3; ++j) L.sol[0].site[j] = loc::Site{sx[j], sy[j], 0, j == 2 ? 2 : 0, loc::siteName(j + 1)};
  L.NBARR = 1;
  L.BARR[0] = {-1, -1, 1, -5};  // across the way of point 5
  L.NFWAY = 1;
  L.FWAY[0] = {28, 20, 32, 20};  // crossed by point 10's way to site 2 if it went there
  int32_t op = 33;
  LOCATE(op);
  ASSERT_EQ(EXECOM.TSKOK, 1);
  std::string text = report();
  for (int32_t j = 0; j < 3; ++j) {
    std::vector<int64_t> want(10, 0);
    for (int32_t i = 0; i < 10; ++i) {
      int32_t a = L.ALLOC[size_t(i) * 3 + j];
      double km = L.DISTAB[size_t(i) * 3 + j] / L.par.UNITKM;
      int k = int(std::floor(2 * km)) + 1;
      if (a != 0 && k <= 10) want[k - 1] += a;
    }
    EXPECT_EQ(rings(text, j + 1), want) << "site " << j + 1;
  }
  // 4.99 km is in the last ring, 5.0 km in none.
  EXPECT_EQ(rings(text, 1)[9], 30);
  // The golden, with the date masked.
  std::string masked = text;
  size_t at = masked.find("PREPARED ON ");
  ASSERT_NE(at, std::string::npos);
  masked.replace(at + 12, 10, "DD MMM YY ");
  const std::string golden = std::string(TARVO_SOURCE_DIR) + "/tests/sites/data/report.txt";
  if (std::getenv("TARVO_REGOLD")) std::ofstream(golden) << masked;
  std::ifstream in(golden);
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_EQ(masked, ss.str());
}

TEST_F(LocrptTest, MetresPutSevenHundredFiftyInTheSecondRing) {
  L.NDEM = 2;
  L.DEMX = {750, 0};
  L.DEMY = {0, 100};
  L.DEMW = {7, 0};
  L.TOTDEM = 7;
  L.MAXSIT = 2;
  L.NSITE = 1;
  L.sol[0].NSITES = 1;
  L.sol[0].site[0] = loc::Site{0, 0, 0, 0, "SITE001"};
  L.par.UNITKM = 1000;
  int32_t op = 33;
  LOCATE(op);
  std::string text = report();
  EXPECT_EQ(rings(text, 1), (std::vector<int64_t>{0, 7, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(LocrptTest, NoDemandGivesZeroMeans) {
  L.NDEM = 2;
  L.DEMX = {1, 2};
  L.DEMY = {0, 0};
  L.DEMW = {0, 0};
  L.MAXSIT = 2;
  L.NSITE = 1;
  L.sol[0].NSITES = 1;
  L.sol[0].site[0] = loc::Site{0, 0, 0, 0, "SITE001"};
  int32_t op = 33;
  LOCATE(op);
  std::string text = report();
  EXPECT_NE(text.find("MEAN DISTANCE TRAVELLED TO SITE   0.000"), std::string::npos) << text;
  EXPECT_EQ(text.find("NaN"), std::string::npos);
  EXPECT_EQ(text.find("nan"), std::string::npos);
}

}  // namespace
