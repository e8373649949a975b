// Golden index-plane pictures on the shipped screen device: a fixture that
// sets the device up on a 320 x 240 surface and compares the plane with a
// committed PNG. TARVO_UPDATE_GOLDENS=1 rewrites them.
#pragma once

#include <QImage>
#include <cstdlib>
#include <filesystem>

#include "common/mapcom.h"
#include "graphics/hilayer.h"
#include "shell/index_plane.h"
#include "support.h"

void RUNGKS(int32_t&);
void CLRDSP(int32_t&);

namespace gtest_graphics {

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
  void compare(const std::string& name) { compareIn("tests/graphics/goldens", name); }
  // The plane against FOLDER/NAME.png of the source tree.
  void compareIn(const std::string& folder, const std::string& name) {
    QImage got(kW, kH, QImage::Format_Grayscale8);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        int32_t c = 0;
        WGETPIXEL(x, y, c);
        got.scanLine(y)[x] = static_cast<uchar>(c);
      }
    std::string path = source(folder + "/" + name + ".png");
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
};

}  // namespace gtest_graphics
