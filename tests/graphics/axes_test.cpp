// The graph package and the axes: tick and format choice against goldens
// from a REAL*4 transcription (tools/axes-goldens), pen and text rules, and
// golden pictures of whole frames.
#include <cmath>
#include <fstream>
#include <sstream>

#include "golden.h"
#include "graphics/graph.h"

namespace {

using namespace gtest_graphics;

// One golden pair. input keeps the argument line as read, so that a failing check can name its
// case; expected stays unparsed because its last part, the labels, runs to the end of the line.
struct Case {
  std::string input;
  float axmin, axmax, alen, cwid;
  int first;
  std::string expected;
};

// Cases come as two lines: arguments, then results. Blank lines and lines starting with # are
// skipped only before an argument line; one placed between the two would be taken as the results.
// A file that cannot be opened gives an empty vector, which the caller's size check turns into a
// failure.
std::vector<Case> linax4Goldens() {
  std::ifstream in(TARVO_SOURCE_DIR "/tests/graphics/linax4_goldens.txt");
  std::vector<Case> cases;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    Case c;
    c.input = line;
    std::istringstream(line) >> c.axmin >> c.axmax >> c.first >> c.alen >> c.cwid;
    std::getline(in, c.expected);
    cases.push_back(c);
  }
  return cases;
}

// The numbered ticks of an increasing axis, as the axis draws them.
std::string labels(const Linax4& a, float lo, float hi) {
  std::string out;
  int64_t it = a.ISTART;
  // Ticks are whole multiples of STEP, NINC apart, and one in NLAB gets a number. The starting
  // phase makes 0 a numbered tick even from a negative start: ISTART -6, NINC 2, NLAB 5 gives -3,
  // which counts up to 0 just as the tick reaches 0.
  int64_t icnt = (it / a.NINC) % a.NLAB;
  // The bound ends the loop if STEP is 0 and p never reaches hi.
  for (int guard = 0; guard < 100000; ++guard) {
    float p = static_cast<float>(it) * a.STEP;
    if (p >= hi) break;
    if (p > lo && icnt == 0) {
      if (std::fabs(p / a.SCALE) < 1.0E-10f) out += "|0";
      else out.append("|").append(graphics::axisNumber(a, p).substr(0, static_cast<size_t>(a.NUMCH)));
    }
    it += a.NINC;
    icnt = (icnt + 1) % a.NLAB;
  }
  return out;
}

TEST(Linax4, ChoosesAsTheTranscriptionDoes) {
  auto cases = linax4Goldens();
  ASSERT_GT(cases.size(), 10u);
  for (const Case& c : cases) {
    Linax4 a;
    LINAX4(c.axmin, c.axmax, c.first == 1, c.alen, c.cwid, a);
    std::istringstream want(c.expected);
    double step, scale;
    int ninc, nlab, nexp, numch, nblk, nmed;
    long long istart;
    std::string fmt, lab;
    want >> step >> ninc >> nlab >> istart >> nexp >> fmt >> scale >> numch >> nblk >> nmed;
    std::getline(want, lab);
    // With no labels the search returns npos and the erase empties the string, matching the empty
    // result of labels().
    lab.erase(0, lab.find_first_not_of(' '));
    EXPECT_NEAR(a.STEP, step, std::fabs(step) * 1e-7) << c.input;
    EXPECT_EQ(a.NINC, ninc) << c.input;
    EXPECT_EQ(a.NLAB, nlab) << c.input;
    EXPECT_EQ(a.ISTART, istart) << c.input;
    EXPECT_EQ(a.NEXP, nexp) << c.input;
    EXPECT_EQ(std::string(a.LABFMT, 10).substr(0, fmt.size()), fmt) << c.input;
    EXPECT_NEAR(a.SCALE, scale, scale * 1e-7) << c.input;
    EXPECT_EQ(a.NUMCH, numch) << c.input;
    EXPECT_EQ(a.NBLK, nblk) << c.input;
    EXPECT_EQ(a.NMED, nmed) << c.input;
    if (c.first == 1) {
      EXPECT_EQ(labels(a, std::min(c.axmin, c.axmax), std::max(c.axmin, c.axmax)), lab) << c.input;
    }
  }
}

// The first choice of the number spacing is R's pretty() step where the
// leading digits of the range lie in 1.0-1.4, 2.0-3.4, 4.0-7.0 or 8.0-10.
TEST(Linax4, FirstChoiceSpacingAgreesWithPretty) {
  struct Row {
    float lo, hi, pretty;
  };
  const Row rows[] = {{0, 100, 20}, {0, 1.2f, 0.2f}, {0, 25, 5}, {0, 3.0f, 0.5f}, {0, 50, 10},
                      {0, 6.5f, 1}, {0, 800, 200}, {0, 0.09f, 0.02f}, {10, 30, 5}, {-2, 2, 1}};
  for (const Row& r : rows) {
    Linax4 a;
    LINAX4(r.lo, r.hi, true, r.hi - r.lo, 0.0f, a);
    // NINC * NLAB steps lie between two numbers. The row 10 to 30 shows that the range counts, not
    // the upper end: 20 gives a spacing of 5.
    EXPECT_NEAR(static_cast<float>(a.NINC * a.NLAB) * a.STEP, r.pretty, r.pretty * 1e-5) << r.lo << ".." << r.hi;
  }
}

class Frames : public Golden {
 protected:
  void frame(float x0, float x1, float y0, float y1, bool wantx = true, bool wanty = true) {
    const float vp[4] = {0.34f, 1.2f, 0.2f, 0.78f};
    GRVPRT(vp, wantx, wanty);
    GRWIND(x0, x1, y0, y1);
    GRCOLR(2);
    AXES(true, true, x0, x1, y0, y1, "X TITLE", "Y TITLE", "GRAPH TITLE", 0);
  }
};

TEST_F(Frames, Hundred) {
  frame(0, 100, 0, 100);
  compare("axes100");
}

TEST_F(Frames, UnitAndMantissas) {
  frame(0, 1, 0, 1.0e8f);
  compare("axes1e8");
}

TEST_F(Frames, Degrees) {
  frame(-180, 180, -90, 90);
  compare("axesdeg");
}

TEST_F(Frames, Logarithmic) {
  const float vp[4] = {0.34f, 1.2f, 0.2f, 0.78f};
  GRVPRT(vp, true, true);
  // Decades are powers of ten, the window natural logarithms: x runs from 1 to 1000 as 0 to 3 ln
  // 10, y from 0.1 to 100. Both must describe the same range, as AXES gets only zeros for its
  // limits.
  GRFCOM.XDEC[0] = 0, GRFCOM.XDEC[1] = 3;
  GRFCOM.YDEC[0] = -1, GRFCOM.YDEC[1] = 2;
  const float ln10 = std::log(10.0f);
  GRWIND(0, 3 * ln10, -ln10, 2 * ln10);
  AXES(false, false, 0, 0, 0, 0, "VALUES", "COUNTS", "LOG FRAME", 0);
  compare("axeslog");
}

TEST_F(Frames, PenTextBarsAndMarkers) {
  const float vp[4] = {0.1f, 1.2f, 0.1f, 0.9f};
  GRVPRT(vp, false, false);
  GRWIND(0, 100, 0, 50);
  GRCOLR(3);
  GRPLOT(10, 10, 3);
  GRPLOT(90, 40, 4);
  GRPLOT(90, 10, 2);  // only moves
  GRPLOT(10, 40, 4);
  const float box[4] = {40, 60, 5, 20};
  GRBAR(box, 8);
  // GRBAR leaves the pen on the corner (box[1], box[3]); GRMARK takes no position of its own and
  // relies on the pen.
  EXPECT_EQ(GRFCOM.PENX, 60);
  EXPECT_EQ(GRFCOM.PENY, 20);
  GRMARK(5);
  GRPLOT(5, 45, 3);
  GRTEXT("RIGHT", 5);
  GRPLOT(95, 45, 3);
  GRTEXT("DOWN", -4);
  EXPECT_EQ(GRFCOM.PENX, 95);
  compare("grtext");
}

TEST_F(Frames, ScalesAndCharacterSizes) {
  const float vp[4] = {0.2f, 0.4f, 0.3f, 0.4f};
  GRVPRT(vp, true, true);
  GRWIND(0, 100, 0, 50);
  // Window units per viewport unit: 100 / 0.2 and 50 / 0.1.
  EXPECT_NEAR(GRFCOM.XSCALE, 500, 1e-3);
  EXPECT_NEAR(GRFCOM.YSCALE, 500, 1e-3);
  EXPECT_FLOAT_EQ(GRFCOM.CW, CURDEV.TXWID[4] * GRFCOM.XSCALE);
  EXPECT_FLOAT_EQ(GRFCOM.CH, CURDEV.TXHGT[4] * GRFCOM.YSCALE);
  EXPECT_FLOAT_EQ(GRFCOM.YTICK, GRFCOM.CW * 0.25f);
}

TEST_F(Frames, LineTypesOutsideOneToFourFallBackToOne) {
  for (int n : {0, 5, -2}) {
    GRLTYP(n);
    EXPECT_EQ(GRFCOM.GRLIN, 1) << n;
  }
  GRLTYP(4);
  EXPECT_EQ(GRFCOM.GRLIN, 4);
}

TEST_F(Frames, AnEmptyRangeDrawsNoAxis) {
  const float vp[4] = {0.34f, 1.2f, 0.2f, 0.78f};
  GRVPRT(vp, true, true);
  GRWIND(5, 5, 0, 0);
  AXES(true, true, 5, 5, 0, 0, "X", "Y", "T", 0);
  compare("axesempty");
}

TEST(Grtlen, BlankTitlesCountTen) {
  EXPECT_EQ(GRTLEN(std::string(50, ' ')), 10);
  // Trailing blanks are not counted: 10 letters and 40 blanks give 10. The 10 for a blank title is
  // a substitute, not a minimum, as "AB" gives 2.
  EXPECT_EQ(GRTLEN(std::string("POPULATION").append(40, ' ')), 10);
  EXPECT_EQ(GRTLEN("AB"), 2);
}

}  // namespace
