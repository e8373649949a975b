// What the map display tests share: the shipped screen set up in a scratch
// directory, small geographic files made by the standard-text import, the
// commands run as the menus run them, and the planes read at world points.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "../exchange/stdtext.h"
#include "../graphics/support.h"
#include "common/itemlists.h"
#include "common/seqfile.h"
#include "common/mapcom.h"
#include "common/reglst.h"
#include "exchange/entgeo.h"
#include "files/geofile.h"
#include "files/geompred.h"
#include "files/namlst.h"
#include "graphics/hilayer.h"

void RUNGKS(int32_t&);
void CLRDSP(int32_t&);
void VIEW(int32_t&);
void NEWMAP(int32_t&);
void WINDOW(int32_t&);
void SPCLST(int32_t&);
void SETLAY(int32_t&);
void DSPMAP(int32_t&);
void GIVOVL(int32_t&);
void DIGOBJ(int32_t&);

namespace gtest_display {

using namespace gtest_graphics;
using namespace stdtext;

struct Dialogs : ScriptedDialogs {
  std::deque<int32_t> answers;  // yes/no questions: 1 yes, else no
  std::vector<std::string> questions;
  void askYesNo(const std::string& text, int32_t& answer) override {
    questions.push_back(text);
    answer = answers.empty() ? -1 : answers.front();
    if (!answers.empty()) answers.pop_front();
  }
};

// Three zones on a degrees-sized window: A (0..10 square) with a hole that
// is zone B (4..6 square), C (10..20) beside A.
inline std::string zonesText(const std::string& title = "ZONES") {
  return title + "\n" + map({0, 30, 0, 10}) + "SEGMENTS\n" + ints({4}) +
         segment(1, "A", "OUTSIDE", {10, 0, 0, 0, 0, 10, 10, 10}) + segment(2, "A", "C", {10, 10, 10, 0}) +
         segment(3, "C", "OUTSIDE", {10, 0, 20, 0, 20, 10, 10, 10}) +
         segment(4, "B", "A", {4, 4, 6, 4, 6, 6, 4, 6, 4, 4}) + "ZONES\n" + ints({3}) + zone("A", {1, 3}) +
         zone("B", {3}) + zone("C", {2}) + "POLYGONS\n" + ints({3}) + polygon(1, "A", 0, {0, 10, 0, 10, 0, 0, 0}, {1, 2}) +
         polygon(2, "C", 0, {10, 20, 0, 10, 0, 0, 0}, {3, 2}) + polygon(3, "B", 1, {4, 6, 4, 6, 0, 0, 0}, {4});
}

// Sites S1 (2, 2) code 1, S2 (15, 5) code 2 and S3 (5, 5) code 1.
inline std::string sitesText() {
  return "SITES\n" + map({0, 30, 0, 10}) + "POINTS\n" + ints({3}) + r10(2) + r10(2) + a("S1", 40) + i10(1) + "\n" +
         ints({1}) + r10(15) + r10(5) + a("S2", 40) + i10(1) + "\n" + ints({2}) + r10(5) + r10(5) + a("S3", 40) +
         i10(1) + "\n" + ints({1});
}

// Two line networks: R1 along y = 1 from x 1 to 9, R2 along y = 8 from 1 to 29.
inline std::string linesText() {
  return "LINES\n" + map({0, 30, 0, 10}) + "SEGMENTS\n" + ints({2}) + segment(1, "", "", {1, 1, 9, 1}) +
         segment(2, "", "", {1, 8, 29, 8}) + "LINE\n" + ints({2}) + a("R1", 10) + i10(1) + "\n" +
         reals({1, 9, 1, 1}) + ints({1}) + a("R2", 10) + i10(1) + "\n" + reals({1, 29, 8, 8}) + ints({2});
}

// A zone covering the whole window, for underlays.
inline std::string baseText(std::vector<double> window = {0, 30, 0, 10}) {
  double x0 = window[0], x1 = window[1], y0 = window[2], y1 = window[3];
  return "BASE\n" + map(window) + "SEGMENTS\n" + ints({1}) +
         segment(1, "ALL", "OUTSIDE", {x0, y0, x1, y0, x1, y1, x0, y1, x0, y0}) + "ZONES\n" + ints({1}) +
         zone("ALL", {1}) + "POLYGONS\n" + ints({1}) + polygon(1, "ALL", 0, {x0, x1, y0, y1, 0, 0, 0}, {1});
}

class MapFixture : public Scratch {
 protected:
  void SetUp() override {
    Scratch::SetUp();
    ui::setDialogs(&ask);
    for (const auto& e : std::filesystem::directory_iterator(TARVO_SYSDIR_BUILD))
      std::filesystem::copy_file(e.path(), dir_ / e.path().filename());
    setInput(1, "\\TARVO\\DEFAULT.DEV");
    setInput(2, "\\TARVO\\DEFHARD.DEV");
    state(st::MTPROG) = 12;
    ASSERT_TRUE(run(RUNGKS, 1) && run(RUNGKS, 11)) << last();
    makeGeo("ZON", zonesText());
    makeGeo("LIN", linesText());
    makeGeo("BAS", baseText());
    makeGeo("SIT", sitesText());
    ASSERT_TRUE(run(NEWMAP, 1));
  }
  void TearDown() override {
    ui::setDialogs(nullptr);
    Scratch::TearDown();
  }
  // Imports the standard text as NAME.GEO.
  void makeGeo(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / "IN.DAT") << text;
    exchange::importGeographic(1, "IN.DAT", name + ".GEO", exchange::geoReaderFor(1));
    ASSERT_EQ(EXECOM.TSKOK, 1) << name << ": " << last();
  }
  // The geographic file of type K (5 or 6) is NAME.GEO.
  void geo(const std::string& name, int32_t k = 5) {
    putSlot(filnam::inputBase(k), filnam::kBase, name);
    putSlot(filnam::inputFull(k), filnam::kFull, name + ".GEO");
  }
  template <class F>
  bool run(F cmd, int32_t op) {
    EXECOM.TSKOK = 1;
    cmd(op);
    return EXECOM.TSKOK == 1;
  }
  // Whole file window, default layout, every item of kind K listed and
  // flagged, one region of its quantisation (SETLAY option LAYER).
  void simpleMap(const std::string& name, int32_t select = 1, int32_t layer = 10) {
    geo(name);
    ASSERT_TRUE(run(WINDOW, 2) && run(VIEW, 11)) << last();
    ASSERT_TRUE(run(SPCLST, select) && run(SPCLST, 101) && run(SPCLST, 202)) << last();
    ASSERT_TRUE(run(SETLAY, 1) && run(SETLAY, 2) && run(SETLAY, layer)) << last();
  }
  bool draw(int32_t op = 1) {
    int32_t clear = 1;
    CLRDSP(clear);
    return run(DSPMAP, op);
  }
  // The texts DRAW writes, as the drawing layer's text trace names them.
  std::vector<std::string> textsDrawn(const std::function<void()>& draw) {
    seq::close(EXECOM.LUNLOG);
    EXPECT_TRUE(seq::open(EXECOM.LUNLOG, "TEXTS.OUT", seq::Mode::Write));
    EXECOM.DBGLEV = 4;
    draw();
    EXECOM.DBGLEV = 0;
    seq::close(EXECOM.LUNLOG);
    const std::string head = " HITXT - IDTXT KCTEXT ICOL TEXT";
    std::vector<std::string> texts;
    for (const std::string& l : lines("TEXTS.OUT"))
      if (l.rfind(head, 0) == 0) texts.push_back(l.substr(head.size() + 18));
    return texts;
  }
  // A legend drawn in a range format: the limits it is given, the texts
  // it must draw for them, whether it warns of texts that may not fit.
  struct RangeCase {
    const char* format;
    std::vector<float> limits;
    std::vector<std::string> texts;
    bool warned;
  };
  // Draws with C's limits of variate 1 (DRAW sets the format) and checks
  // that every text is drawn whole and the warning shown once or not at all.
  void expectRanges(const RangeCase& c, const std::function<void()>& draw) {
    std::copy(c.limits.begin(), c.limits.end(), MAPCOM.RANGES[0]);
    ask.messages.clear();
    const std::vector<std::string> drawn = textsDrawn(draw);
    for (const std::string& t : c.texts)
      EXPECT_TRUE(std::find(drawn.begin(), drawn.end(), t) != drawn.end())
          << c.format << " " << t << " in " << testing::PrintToString(drawn);
    EXPECT_EQ(std::count(ask.messages.begin(), ask.messages.end(), "WARNING: LEGEND RANGES MAY BE TRUNCATED"),
              c.warned ? 1 : 0)
        << c.format;
  }
  std::string last() const { return dialogs.messages.empty() && ask.messages.empty() ? "" : (ask.messages.empty() ? dialogs.messages.back() : ask.messages.back()); }
  bool said(const std::string& m) const {
    for (const auto& s : ask.messages)
      if (s.find(m) != std::string::npos) return true;
    return false;
  }
  // Device pixel of a world point of region G's window and viewport.
  QPoint pixel(float x, float y, int g = 1) {
    HIWIND(REGLST.RGWIN[g - 1]);
    HIVPRT(REGLST.RGVP[g - 1]);
    GSELNT(1);
    QPoint p(WCTODCX(x), WCTODCY(y));
    GSELNT(0);
    return p;
  }
  int index(float x, float y, int g = 1) {
    QPoint p = pixel(x, y, g);
    int32_t c = -1;
    WGETPIXEL(p.x(), p.y(), c);
    return c;
  }
  int item(float x, float y, int g = 1) {
    QPoint p = pixel(x, y, g);
    int32_t i = -1;
    WGETITM(p.x(), p.y(), i);
    return i;
  }
  // Position of NAME in the display list.
  int position(const std::string& name) const {
    char key[16];
    std::memset(key, ' ', 16);
    std::memcpy(key, name.data(), name.size());
    for (int i = 0; i < MAPCOM.NDISP; ++i)
      if (std::memcmp(MAPLST[i], key, 16) == 0) return i + 1;
    return 0;
  }
  // Palette index drawn for colour entry K taken through the fill mapping.
  static int mappedIndex(int32_t k) { return WSLUT.COLIDX[k - 1] - 1; }
  // Palette index of polyline colour entry K.
  static int lineIndex(int32_t k) { return WSLUT.COLIDX[k - 1] - 1; }
  static int excluded() { return mappedIndex(KCOLOR[3]); }

  Dialogs ask;
};

}  // namespace gtest_display
