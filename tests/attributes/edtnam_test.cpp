// Names-list editing on a two-region map: the display flags and the
// temporary list by typed names and by scripted picks on the item plane;
// the list stays sorted with its types, never grows past its capacity.
#include <cstring>
#include <stdexcept>

#include "../display/support.h"
#include "common/textfield.h"

void EDTNAM(int32_t&);

using namespace gtest_display;

namespace {

class EditNames : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    geo("ZON");
    ASSERT_TRUE(run(WINDOW, 2) && run(VIEW, 11));
    ASSERT_TRUE(run(SPCLST, 1) && run(SPCLST, 101) && run(SPCLST, 202));
    ASSERT_TRUE(run(SETLAY, 1));
    // Region 1: A and B in the left half; region 2: C in the right half.
    float w1[4] = {0, 10, 0, 10}, v1[4] = {0, 0.6f, 0, 0.6f};
    std::memcpy(CURDEV.MAPWIN, w1, sizeof w1);
    std::memcpy(CURDEV.VIEWM, v1, sizeof v1);
    ASSERT_TRUE(run(SETLAY, 2) && run(SETLAY, 10));
    float w2[4] = {10, 20, 0, 10}, v2[4] = {0.7f, 1.3f, 0, 0.6f};
    std::memcpy(CURDEV.MAPWIN, w2, sizeof w2);
    std::memcpy(CURDEV.VIEWM, v2, sizeof v2);
    ASSERT_TRUE(run(SETLAY, 2) && run(SETLAY, 10));
    ASSERT_TRUE(draw()) << last();
    // The map viewport of the whole display, as after the map's layout.
    float vm[4] = {0, 1.3f, 0, 0.6f};
    std::memcpy(CURDEV.VIEWM, vm, sizeof vm);
    state(st::LOCDEV) = 1;
    for (int i = 0; i < MAPCOM.NDISP; ++i) ITMTYP[i] = static_cast<int16_t>(i + 1);
  }
  void TearDown() override {
    shell::setBackend(nullptr);
    MapFixture::TearDown();
  }
  void mouse(const std::string& script) {
    std::string error;
    auto actions = shell::parseScript(script, error);
    ASSERT_TRUE(actions) << error;
    player = std::make_unique<shell::ScriptPlayer>(*actions, sink, 640, 480);
    player->setStop([](int) { throw std::runtime_error("locator script ended"); });
    shell::setBackend(player.get());
    // The picks read the planes of the surface the script plays on.
    ASSERT_TRUE(draw()) << last();
  }
  std::string at(float x, float y, int g) {
    QPoint p = pixel(x, y, g);
    return "point " + std::to_string(p.x()) + " " + std::to_string(p.y()) + "\n";
  }
  std::vector<std::string> temp() const {
    std::vector<std::string> out;
    for (int i = 0; i < MAPCOM.NTEMP; ++i) out.push_back(textutil::trimmed(std::string(TMPLST[i], 16)));
    return out;
  }
  void setTemp(const std::vector<std::string>& names) {
    MAPCOM.NTEMP = static_cast<int32_t>(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
      std::string n = names[i];
      n.resize(10, ' ');
      NAM16(n.c_str(), TMPLST[i]);
      SPCWRK.TMPTYP[i] = 9;
    }
  }
  int16_t typeOf(const std::string& name) const {
    for (int i = 0; i < MAPCOM.NTEMP; ++i)
      if (textutil::trimmed(std::string(TMPLST[i], 16)) == name) return SPCWRK.TMPTYP[i];
    return -1;
  }
  std::ostringstream sink;
  std::unique_ptr<shell::ScriptPlayer> player;
};

TEST_F(EditNames, TypedNamesClearAndSetTheDisplayFlags) {
  const int b = position("B");
  ask.replies = {"B", "X", "L", "EXIT", ""};
  ASSERT_TRUE(run(EDTNAM, 1)) << last();
  EXPECT_EQ(DSPFLG[b - 1], 0);
  EXPECT_TRUE(said("ITEM NOT KNOWN"));
  EXPECT_EQ(std::count(ask.titles.begin(), ask.titles.end(), " Type a zone, line or site name as appropriate"), 1);
  ask.replies = {"B", "E"};
  ASSERT_TRUE(run(EDTNAM, 3));
  EXPECT_EQ(DSPFLG[b - 1], 1);
  EXPECT_EQ(MAPCOM.NDISP, 3);
}

TEST_F(EditNames, TypedNamesEditTheTemporaryListWithItsTypes) {
  setTemp({"C", "A"});
  // B is a map item and brings its type; NEW is on no map item.
  ask.replies = {"B", "NEW", "B", ""};
  ASSERT_TRUE(run(EDTNAM, 53));
  EXPECT_EQ(temp(), (std::vector<std::string>{"A", "B", "C", "NEW"}));
  EXPECT_EQ(typeOf("B"), ITMTYP[position("B") - 1]);
  EXPECT_EQ(typeOf("NEW"), 0);
  EXPECT_EQ(typeOf("A"), 9);  // the types move with their names
  EXPECT_EQ(typeOf("C"), 9);
  ask.replies = {"B", "ZZZ", "E"};
  ASSERT_TRUE(run(EDTNAM, 51));
  EXPECT_EQ(temp(), (std::vector<std::string>{"A", "C", "NEW"}));
  EXPECT_TRUE(said("ITEM NOT KNOWN"));
  EXPECT_EQ(typeOf("NEW"), 0);
  // The last entry goes too.
  setTemp({"A"});
  ask.replies = {"A", ""};
  ASSERT_TRUE(run(EDTNAM, 51));
  EXPECT_EQ(MAPCOM.NTEMP, 0);
}

TEST_F(EditNames, AFullListTakesNothingMore) {
  MAPCOM.NTEMP = EXECOM.MAXITM;
  for (int i = 0; i < EXECOM.MAXITM; ++i) {
    char n[11];
    std::snprintf(n, sizeof n, "N%09d", i);
    NAM16(n, TMPLST[i]);
  }
  ask.replies = {"B", ""};
  ASSERT_TRUE(run(EDTNAM, 53));
  EXPECT_TRUE(said("TOO MANY MAP ITEMS"));
  EXPECT_EQ(MAPCOM.NTEMP, EXECOM.MAXITM);
  EXPECT_EQ(NAMIDX("B         ", TMPLST, MAPCOM.NTEMP), 0);
}

TEST_F(EditNames, PicksReadTheItemPlaneInEitherRegion) {
  const int a = position("A"), b = position("B"), c = position("C");
  // B inside A's hole, C in region 2 near its far edge, the gap between the
  // regions (background) ends.
  mouse(at(5, 5, 1) + at(19.9f, 9.9f, 2) + at(11, 5, 1));
  ASSERT_TRUE(run(EDTNAM, 2)) << last();
  EXPECT_EQ(DSPFLG[b - 1], 0);
  EXPECT_EQ(DSPFLG[c - 1], 0);
  EXPECT_EQ(DSPFLG[a - 1], 1);
  mouse(at(5, 5, 1) + at(11, 5, 1));
  ASSERT_TRUE(run(EDTNAM, 4));
  EXPECT_EQ(DSPFLG[b - 1], 1);
  // The temporary list: a picked item brings its type; a pick of an item
  // not in the list changes nothing.
  setTemp({"C"});
  mouse(at(1, 5, 1) + at(5, 5, 1) + at(11, 5, 1));
  ASSERT_TRUE(run(EDTNAM, 54));
  EXPECT_EQ(temp(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(typeOf("A"), ITMTYP[a - 1]);
  mouse(at(5, 5, 1) + at(5, 5, 1) + at(11, 5, 1));
  ASSERT_TRUE(run(EDTNAM, 52));
  EXPECT_EQ(temp(), (std::vector<std::string>{"A", "C"}));
}

TEST_F(EditNames, APickOnNoItemAsksAgain) {
  // Something drawn that is no item (the banner's text), on the surface the
  // picks play on.
  mouse(at(11, 5, 1));
  DSPBAN();
  int fx = -1, fy = -1;
  for (int y = 479; y >= 0 && fx < 0; --y)
    for (int x = 0; x < 640 && fx < 0; ++x) {
      int32_t c = 0, it = 0;
      WGETPIXEL(x, y, c);
      WGETITM(x, y, it);
      if (c != 0 && it == 0) fx = x, fy = y;
    }
  ASSERT_GE(fx, 0);
  const int b = position("B");
  std::string error;
  auto actions = shell::parseScript("point " + std::to_string(fx) + " " + std::to_string(fy) + "\n" + at(5, 5, 1) +
                                        at(11, 5, 1),
                                    error);
  ASSERT_TRUE(actions) << error;
  auto picks = std::make_unique<shell::ScriptPlayer>(*actions, sink, 640, 480);
  picks->setStop([](int) { throw std::runtime_error("locator script ended"); });
  // The same planes: the drawing is made again on the new surface.
  shell::setBackend(picks.get());
  ASSERT_TRUE(draw());
  DSPBAN();
  player = std::move(picks);
  ASSERT_TRUE(run(EDTNAM, 2)) << last();
  EXPECT_EQ(std::count(ask.titles.begin(), ask.titles.end(), " Select a displayed map item or background to exit"), 1);
  EXPECT_EQ(DSPFLG[b - 1], 0);  // the next pick was taken
}

TEST_F(EditNames, Refusals) {
  for (int32_t op : {0, -1, 5, 50, 55}) {
    ask.messages.clear();
    EXPECT_FALSE(run(EDTNAM, op)) << op;
    EXPECT_TRUE(said("SYSTEM ERROR - PARAMETER PASSED TO EDTNAM INVALID")) << op;
  }
  state(st::LOCDEV) = 0;
  EXPECT_FALSE(run(EDTNAM, 2));
  EXPECT_TRUE(said("NO WORKSTATION LOCATOR DEVICE"));
}

}  // namespace
