// The lines and sites legend and the kind legends: the sample of each map
// mode on the index plane, the columns and heights, and the descriptions
// asked only by a menu task.
#include <algorithm>
#include <cstring>
#include <functional>

#include "attributes/attributes.h"
#include "common/textfield.h"
#include "common/outfile.h"
#include "executive/dispatch.h"
#include "support.h"

void DEFSLG(int32_t&);
void DSPSLG(int32_t&);

using namespace gtest_display;

namespace {

class SiteLegend : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    ASSERT_TRUE(run(NEWMAP, 2));
    ASSERT_TRUE(run(VIEW, 11));
    w = CURDEV.TXWID[4];
    h = CURDEV.TXHGT[4];
    MAPCOM.NCLASS[0] = 5;
    const float r[6] = {0, 10, 20, 30, 40, 50};
    std::copy(r, r + 6, MAPCOM.RANGES[0]);
    for (int k = 0; k < 5; ++k) MAPCOM.NINCLS[0][k] = k + 1;
    attributes::setField(MAPCOM.ATUNIT[0], 12, "PERSONS");
    state(st::SITVAR) = 1;
    state(st::NSQNT) = 2;
    REGLST.SQMRK[0] = 5;
    REGLST.SQMRK[1] = 7;
    ASSERT_TRUE(run(DEFSLG, 1));
    viewport(32, 40);
    // Class colours of their own, as the map's colour table gives them.
    for (int k = 1; k <= 10; ++k) WSLUT.COLIDX[41 + k - 1] = WSLUT.STYIDX[41 + k - 1] = 60 + 3 * k;
  }
  // VIEWSL of COLS x ROWS standard characters at (0.05, 0.05).
  void viewport(float cols, float rows) {
    const float v[4] = {0.05f, 0.05f + cols * w, 0.05f, 0.05f + rows * h};
    std::memcpy(MAPCOM.VIEWSL, v, sizeof v);
  }
  // Palette indices within a pixel of the legend point (x, y) of viewport VP.
  std::vector<int> near(const float* vp, float x, float y) {
    const float* d = CURDEV.DSPRCT;
    GSWN(1, d[0], d[1], d[2], d[3]);
    GSVP(1, d[0], d[1], d[2], d[3]);
    GSELNT(1);
    const int px = WCTODCX(vp[0] + x), py = WCTODCY(vp[2] + y);
    GSELNT(0);
    std::vector<int> out;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        int32_t c = -1;
        WGETPIXEL(px + dx, py + dy, c);
        out.push_back(c);
      }
    return out;
  }
  bool shows(const float* vp, float x, float y, int index) {
    auto v = near(vp, x, y);
    return std::find(v.begin(), v.end(), index) != v.end();
  }
  bool centre(const float* vp, float x, float y, int index) { return near(vp, x, y)[4] == index; }
  static int fill(int32_t entry) {
    return (state(st::FILTYP) == 1 || state(st::FILTYP) == 5 ? WSLUT.COLIDX[entry - 1] : WSLUT.STYIDX[entry - 1]) - 1;
  }
  float w = 0, h = 0;
};

// Each row: the legend, the map mode, the class whose sample is looked at,
// the point of the entry (in w and h from its origin) and the index wanted.
struct SampleCase {
  const char* name;
  int32_t option;
  int32_t mapmod;
  int32_t k;
  float x, y;
  std::function<int()> index;
  bool exact;  // a filled symbol's centre, else a line within a pixel
};

TEST_F(SiteLegend, SampleOfEachModeOnTheIndexPlane) {
  const SampleCase cases[] = {
      {"graduated, kind 5", 1, 1, 1, 6, 2, [] { return fill(KCOLOR[8] + 1 + 3); }, true},
      {"graduated, kind 7 1.5w right", 1, 1, 1, 7.5f, 2, [] { return fill(KCOLOR[8] + 3 + 3); }, true},
      {"sites mode 5", 1, 5, 2, 6, 2, [] { return fill(KCOLOR[8] + 2 + 3); }, true},
      {"sites by class", 1, 2, 2, 6, 2, [] { return LEGPIX(2, 0) - 1; }, true},
      {"sites by class, kind 7", 1, 2, 2, 7.5f, 2, [] { return LEGPIX(2, 0) - 1; }, true},
      {"symbols and contours, the outline", 1, 4, 2, 10, 3, [] { return LEGPIX(2, 0) - 1; }, false},
      {"contours alone, the outline", 1, 3, 2, 12.5f, 2, [] { return LEGPIX(2, 0) - 1; }, false},
      {"lines mode 1, the legend's colour", 11, 1, 1, 4.5f, 2, [] { return WSLUT.COLIDX[KCOLOR[6] - 1] - 1; }, false},
      {"lines mode 5", 11, 5, 2, 4.5f, 2, [] { return WSLUT.COLIDX[KCOLOR[9] + 2 + 3 - 1] - 1; }, false},
      {"lines by class", 11, 2, 3, 4.5f, 2, [] { return LEGPIX(3, 0) - 1; }, false},
  };
  state(st::LINVAR) = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    state(st::MAPMOD) = c.mapmod;
    ASSERT_TRUE(run(DSPSLG, c.option)) << last();
    // Two columns of three: class k sits in column (k - 1) / 3, row (k - 1) % 3.
    const int rows = c.mapmod == 3 ? 2 : 3;
    const float x0 = ((c.k - 1) / rows) * 16 * w, y0 = ((c.k - 1) % rows) * 3 * h;
    const int want = c.index();
    if (c.exact) EXPECT_TRUE(centre(MAPCOM.VIEWSL, x0 + c.x * w, y0 + c.y * h, want)) << want;
    else EXPECT_TRUE(shows(MAPCOM.VIEWSL, x0 + c.x * w, y0 + c.y * h, want)) << want;
  }
}

TEST_F(SiteLegend, GraduatedSymbolsGrowWithTheClass) {
  state(st::MAPMOD) = 1;
  REGLST.SQMRK[1] = 9;  // marks no kind: only the cross of kind 5
  ASSERT_TRUE(run(DSPSLG, 1));
  const int colour = fill(KCOLOR[8] + 4);
  // The cross of class 3 (size 3h) reaches 1.2h above its centre; class 1's does not.
  EXPECT_TRUE(centre(MAPCOM.VIEWSL, 6 * w, 2 * 3 * h + 3.2f * h, colour));
  EXPECT_FALSE(centre(MAPCOM.VIEWSL, 6 * w, 3.2f * h, colour));
  // Class 4 opens the second column.
  EXPECT_TRUE(centre(MAPCOM.VIEWSL, 16 * w + 6 * w, 2 * h, colour));
}

TEST_F(SiteLegend, HeightAndWidthOfTheViewport) {
  state(st::MAPMOD) = 2;
  // Three rows: (3 x 3 + 2)h, headers 2h, units 2h: 15h.
  viewport(32, 15.05f);
  ASSERT_TRUE(run(DSPSLG, 1));
  EXPECT_FALSE(said("LEGEND VIEWPORT IS NOT HIGH ENOUGH"));
  viewport(32, 14.9f);
  ASSERT_TRUE(run(DSPSLG, 1));
  EXPECT_TRUE(said("LEGEND VIEWPORT IS NOT HIGH ENOUGH"));
  // A title of two lines adds 3h.
  ask.messages.clear();
  viewport(32, 17.9f);
  MAPCOM.SLSTTL = 1;
  attributes::setField(MAPCOM.SLGTTL[0], 16, "SITES");
  attributes::setField(MAPCOM.SLGTTL[1], 16, "2026");
  ASSERT_TRUE(run(DSPSLG, 1));
  EXPECT_TRUE(said("LEGEND VIEWPORT IS NOT HIGH ENOUGH"));
  viewport(7.9f, 40);
  EXPECT_FALSE(run(DSPSLG, 1));
  EXPECT_TRUE(said("LEGEND VIEWPORT TOO NARROW"));
  EXPECT_FALSE(run(DSPSLG, 3));
  EXPECT_TRUE(said("PARAM DSPSLG"));
}

TEST_F(SiteLegend, ContoursWithOneClassShowNoEntry) {
  state(st::MAPMOD) = 3;
  MAPCOM.NCLASS[0] = 1;
  EXPECT_TRUE(run(DSPSLG, 1)) << last();
}

// Typed formats keep their two-digit fields and are drawn in the width
// typed: every limit whole, without its leading blanks; one longer than 8
// characters shows the warning once.
TEST_F(SiteLegend, TypedFormatsDrawTheWholeNumbers) {
  const RangeCase cases[] = {
      {"(I08)", {0, 248, 4516, 8784, 13052, 17320}, {"0", "248", "4516", "8784", "13052", "17320"}, false},
      {"(I09)", {0, 248, 4516, 8784, 13052, 17320}, {"0", "248", "4516", "8784", "13052", "17320"}, false},
      {"(I10)", {0, 1, 2, 3, 4, 38833300}, {"0", "1", "2", "3", "4", "38833300"}, false},
      {"(I12)", {0, 1, 2, 3, 4, 100000000}, {"0", "1", "2", "3", "4", "100000000"}, true},
      {"(F08.02)", {0, 10, 20, 30, 40, 1516}, {"0.00", "10.00", "20.00", "30.00", "40.00", "1516.00"}, false},
      {"(F11.01)", {0, 10, 20, 30, 40, 38833300}, {"0.0", "10.0", "20.0", "30.0", "40.0", "38833300.0"}, true},
      {"(F12.03)", {0, 10, 20, 30, 40, 50}, {"0.000", "10.000", "20.000", "30.000", "40.000", "50.000"}, false},
  };
  state(st::MAPMOD) = 2;
  for (const RangeCase& c : cases) {
    attributes::setField(MAPCOM.SLGFMT, 10, c.format);
    expectRanges(c, [&] { EXPECT_TRUE(run(DSPSLG, 1)) << c.format; });
  }
}

TEST_F(SiteLegend, KindLegendsAskDescriptionsOnlyAsAMenuTask) {
  const float v[4] = {0.05f, 0.05f + 20 * w, 0.5f, 0.5f + 10 * h};
  std::memcpy(MAPCOM.VIEWST, v, sizeof v);
  ask.replies = {"CROSSES", "TRIANGLES"};
  ASSERT_TRUE(run(DSPSLG, 2));
  EXPECT_EQ(ask.prompts.size(), 2u);
  EXPECT_EQ(textutil::trimmed(attributes::field(MAPCOM.KNDDSC[0], 10)), "CROSSES");
  EXPECT_EQ(textutil::trimmed(attributes::field(MAPCOM.KNDDSC[2], 10)), "TRIANGLES");
  EXPECT_TRUE(centre(MAPCOM.VIEWST, w, h, fill(KCOLOR[8] + 1 + 3)));
  EXPECT_TRUE(centre(MAPCOM.VIEWST, w, 3 * h, fill(KCOLOR[8] + 3 + 3)));
  // A replay inside another command draws without asking.
  std::memset(MAPCOM.KNDDSC, ' ', sizeof MAPCOM.KNDDSC);
  ask.prompts.clear();
  {
    outfile::TaskScope replaying;
    DOTASK("DSPSLG", 12);
    EXPECT_EQ(EXECOM.TSKOK, 1);
  }
  EXPECT_TRUE(ask.prompts.empty());
  // The line kinds: a 2w line of kind 5's colour left of the description.
  const int line5 = WSLUT.COLIDX[KCOLOR[9] + 1 + 3 - 1] - 1;
  bool seen = false;
  for (float x = 0.6f; x < 2.5f; x += 0.2f) seen = seen || shows(MAPCOM.VIEWST, x * w, h, line5);
  EXPECT_TRUE(seen);
  // With MENU set nothing is asked either.
  state(st::MENU) = 1;
  ASSERT_TRUE(run(DSPSLG, 2));
  EXPECT_TRUE(ask.prompts.empty());
}

}  // namespace
