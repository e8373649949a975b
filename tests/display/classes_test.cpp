// The classed world map and its zone legend read back from the drawing: each
// drawn country shows the legend box colour of its class, its value lies
// within that class's limits, and the legend's counts are the countries of
// each class.
#include <cmath>
#include <map>
#include <set>

#include "../support/scratch.h"
#include "common/attarr.h"
#include "support.h"

void GETATT(int32_t&);
void GETNUM(int32_t&);
void SRTATT(int32_t&);
void WNDATT(int32_t&);
void DEFQNT(int32_t&);
void PRPQNT(int32_t&);
void QNTATT(int32_t&);
void DEFLEG(int32_t&);
void DSPLEG(int32_t&);

using namespace gtest_display;

namespace {

class ClassedWorld : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    ASSERT_TRUE(run(NEWMAP, 2));
    putSlot(filnam::inputBase(5), filnam::kBase, "*WORLD");
    putSlot(filnam::inputFull(5), filnam::kFull, "\\TARVO\\WORLD.GEO");
    putSlot(filnam::inputFull(3), filnam::kFull, "\\TARVO\\WORLD.ATT");
  }
};

// The palette index that covers most of the item's pixels, its boundary
// lines (colour BORDER) left out.
std::map<int, int> itemColours(int border) {
  std::map<int, std::map<int, int>> seen;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      int32_t i = 0, c = -1;
      WGETITM(x, y, i);
      if (i <= 0 || i > MAPCOM.NDISP) continue;
      WGETPIXEL(x, y, c);
      if (c != border) ++seen[i][c];
    }
  std::map<int, int> colour;
  for (auto& [i, counts] : seen) {
    int best = -1, most = 0;
    for (auto [c, n] : counts)
      if (n > most) best = c, most = n;
    colour[i] = best;
  }
  return colour;
}

}  // namespace

TEST_F(ClassedWorld, LegendAgreesWithTheDrawnCountries) {
  ASSERT_TRUE(run(WINDOW, 2) && run(VIEW, 11)) << last();
  ASSERT_TRUE(run(SPCLST, 1) && run(SPCLST, 101) && run(SPCLST, 102) && run(SPCLST, 202)) << last();
  ask.replies = {"2", "5"};  // population; five classes
  ASSERT_TRUE(run(GETATT, 3) && run(GETNUM, 0) && run(SRTATT, 1) && run(WNDATT, 0)) << last();
  ASSERT_TRUE(run(DEFLEG, 1) && run(DEFQNT, 1) && run(PRPQNT, 1) && run(QNTATT, 0)) << last();
  ASSERT_TRUE(run(SETLAY, 1) && run(SETLAY, 2) && run(SETLAY, 10)) << last();
  ASSERT_TRUE(draw()) << last();
  const std::map<int, int> drawn = itemColours(lineIndex(KCOLOR[9] + 8));
  ASSERT_TRUE(run(DSPLEG, 0)) << last();

  // Legend boxes, one column from the bottom: missing, then classes 1 to 5
  // (every country has an attribute record, so no excluded box).
  ASSERT_GT(MAPCOM.NMISS, 0);
  ASSERT_EQ(MAPCOM.NEXCL, 0);
  const float w = CURDEV.TXWID[4], h = CURDEV.TXHGT[4];
  const float* vz = MAPCOM.VIEWZL;
  const int ncol = static_cast<int>(std::floor((vz[1] - vz[0]) / (16 * w) + 0.5f));
  ASSERT_GE(ncol, 1);
  const int rows = (6 + ncol - 1) / ncol;
  const float h0 = 4 * h + (3 * rows + 2) * h;
  const float view[4] = {vz[0], vz[0] + ncol * 16 * w, vz[2], vz[2] + h0}, win[4] = {0, ncol * 16 * w, 0, h0};
  HIWIND(win);
  HIVPRT(view);
  std::map<int, int> legend;  // class -> palette index of its box
  GSELNT(1);
  for (int k = 1; k <= 5; ++k) {
    const int e = k;  // entry 0 is the missing box
    const float x = (e / rows) * 16 * w + 6 * w, y = (e % rows) * 3 * h + 2 * h;
    int32_t c = -1;
    WGETPIXEL(WCTODCX(x), WCTODCY(y), c);
    legend[k] = c;
  }
  GSELNT(0);
  std::set<int> distinct;
  for (auto [k, c] : legend) distinct.insert(c);
  EXPECT_EQ(distinct.size(), 5u);

  std::map<int, int> perClass;
  int checked = 0;
  for (int i = 1; i <= MAPCOM.NDISP; ++i) {
    const int k = ITMCLS[0][i - 1];
    if (k >= 1) ++perClass[k];
    auto at = drawn.find(i);
    if (k < 1 || at == drawn.end()) continue;
    EXPECT_EQ(at->second, legend[k]) << "item " << i << " class " << k;
    ++checked;
  }
  EXPECT_GT(checked, 130);  // small islands may own no pixel
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(perClass[k], MAPCOM.NINCLS[0][k - 1]) << "class " << k;
  // Each classified value lies within its class's limits, the last closed.
  const float* r = MAPCOM.RANGES[0];
  for (int j = 1; j <= MAPCOM.NATREC[0]; ++j) {
    const int p = ATTARR.ITMREF[0][j];
    if (p <= 0) continue;
    const int k = ITMCLS[0][p - 1];
    if (k < 1) continue;
    const float x = ATTARR.ATTCOL[0][j];
    EXPECT_GE(x, r[k - 1] * 0.999f) << j;
    if (k < 5)
      EXPECT_LT(x, r[k]) << j;
    else
      EXPECT_LE(x, r[k]) << j;
  }
}

TEST(ClassesExamples, DrawClassedMapsThroughTheShippedMenus) {
  for (const char* name : {"world-classes", "world-bivariate"}) {
    testsupport::ScratchDir scratch{"tarvo-classes-example"};
    std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/examples/" + name + ".tbs");
    std::string script((std::istreambuf_iterator<char>(in)), {});
    std::string transcript;
    EXPECT_EQ(testsupport::runBatch(scratch.path, script, transcript), 0) << transcript;
    EXPECT_EQ(transcript.find("MESSAGE"), std::string::npos) << transcript;
    EXPECT_TRUE(testsupport::inOrder(transcript, {"TITLE QUANTISE", "TITLE DISPLAY MAP", "TITLE DISPLAY ZONE LEGEND",
                                                  "END 0"}))
        << transcript;
    QImage png(QString::fromStdString((scratch.path / (std::string(name) + ".png")).string()));
    ASSERT_FALSE(png.isNull()) << name;
    std::set<QRgb> colours;
    for (int y = 0; y < png.height(); y += 2)
      for (int x = 0; x < png.width(); x += 2) colours.insert(png.pixel(x, y));
    EXPECT_GE(colours.size(), 7u) << name;  // classes, missing, boundaries and background
  }
}
