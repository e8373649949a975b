// Golden index-plane pictures of the high-level layer on the shipped
// devices: fills of types 1, 4 and 5, text styles and alignments, marker
// symbols, viewports and clearing. TARVO_UPDATE_GOLDENS=1 rewrites them.
#include <QImage>
#include <cstdlib>
#include <filesystem>

#include "common/mapcom.h"
#include "graphics/hilayer.h"
#include "shell/index_plane.h"
#include "support.h"

void RUNGKS(int32_t&);
void CLRDSP(int32_t&);
void VIEW(int32_t&);

namespace {

using namespace gtest_graphics;

constexpr int kW = 320, kH = 240;

class Golden : public Scratch {
 protected:
  void SetUp() override {
    Scratch::SetUp();
    idleSurface(kW, kH);
    for (const auto& e : std::filesystem::directory_iterator(TARVO_SYSDIR_BUILD))
      std::filesystem::copy_file(e.path(), dir_ / e.path().filename());
    setInput(1, "\\TARVO\\DEFAULT.DEV");
    setInput(2, "\\TARVO\\DEFHARD.DEV");
    state(st::MTPROG) = 12;
    run(1);
    run(11);
    ASSERT_EQ(EXECOM.TSKOK, 1) << (dialogs.messages.empty() ? "" : dialogs.messages.back());
    int32_t op = 1;
    CLRDSP(op);
  }
  void run(int32_t op) {
    EXECOM.TSKOK = 1;
    RUNGKS(op);
  }
  // World units 0..100 over the whole map area.
  void world() {
    float w[4] = {0, 133.403f, 0, 100};
    HIWIND(w);
    HIVPRT(CURDEV.DSPRCT);
    GSELNT(1);
  }
  void compare(const std::string& name) {
    QImage got(kW, kH, QImage::Format_Grayscale8);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        int32_t c = 0;
        WGETPIXEL(x, y, c);
        got.scanLine(y)[x] = static_cast<uchar>(c);
      }
    std::string path = source("tests/graphics/goldens/" + name + ".png");
    if (std::getenv("TARVO_UPDATE_GOLDENS")) {
      got.save(QString::fromStdString(path));
      shell::gks::device().resolved(shell::gks::palette()).scaled(2 * kW, 2 * kH).save(
          QString::fromStdString(std::string(TARVO_BINARY_DIR) + "/golden_" + name + ".png"));
      return;
    }
    QImage want(QString::fromStdString(path));
    ASSERT_FALSE(want.isNull()) << path;
    want = want.convertToFormat(QImage::Format_Grayscale8);
    int differ = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) differ += got.scanLine(y)[x] != want.scanLine(y)[x];
    EXPECT_EQ(differ, 0) << name << ": pixels differ";
  }
  void shapes(int first, int step) {
    float tri[4][2] = {{10, 10}, {60, 90}, {110, 10}, {10, 10}};
    float x[4], y[4];
    for (int k = 0; k < 4; ++k) x[k] = tri[k][0], y[k] = tri[k][1];
    HIPOLY(x, y, 4, first);
    float box[4] = {70, 125, 50, 95};
    HIFBOX(box, first + step);
    HIRECT(80, 40, first + 2 * step, 40, -30);
    float edge[4] = {5, 128, 5, 97};
    HIBOX(edge, 2);
  }
};

TEST_F(Golden, FillType1Solid) {
  world();
  shapes(LEGPIX(2, 0), 40);
  compare("fill1");
}

TEST_F(Golden, FillType4HatchTable) {
  run(12);
  ASSERT_EQ(state(st::FILTYP), 4);
  world();
  shapes(3, 12);
  compare("fill4");
}

TEST_F(Golden, FillType5ColourSimulation) {
  state(st::FILTYP) = 5;
  world();
  shapes(7, 40);  // orange, a ramp colour and a bivariate cell
  compare("fill5");
}

TEST_F(Golden, TextStylesAndAlignments) {
  world();
  for (int s = 1; s <= 6; ++s) HITXT(4, 100 - 14 * s, "STYLE " + std::to_string(s), 7, s);
  HITXC(100, 50, "CENTRED", 7, 5);
  HITXV(125, 95, "DOWN", 4);
  HITXTD(70, 10, "DESCRIPTION", 11);
  compare("text");
}

TEST_F(Golden, MarkerSymbols) {
  world();
  for (int k = 1; k <= 9; ++k) HISYMB(k, 12.0f, 15.0f + ((k - 1) % 3) * 40, 80.0f - ((k - 1) / 3) * 30, 6 + k % 8);
  compare("symbols");
}

TEST_F(Golden, ViewportsAndClearing) {
  state(st::MTYPE) = 2, state(st::NOVAR) = 1, state(st::NATTS) = 1;
  float w[4] = {0, 200, 0, 100};
  std::copy(w, w + 4, CURDEV.MAPWIN);
  int32_t op = 11;
  VIEW(op);
  const float* views[] = {CURDEV.VIEWM, MAPCOM.VIEWZL, MAPCOM.VIEWSL, MAPCOM.VIEWD, MAPCOM.VIEWH, MAPCOM.VIEWGL};
  HIWIND(CURDEV.DSPRCT);
  HIVPRT(CURDEV.DSPRCT);
  GSELNT(1);
  int colour = 6;
  for (const float* v : views) {
    HIFBOX(v, 14 + colour % 7);
    HIBOX(v, colour++);
  }
  // Clearing fills with the background only for device code 4.
  state(st::MTPROG) = 4;
  op = 2;
  CLRDSP(op);
  compare("viewports");
}

}  // namespace
