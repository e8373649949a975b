#include "common/graphics_blocks.h"

#include <cstring>

CurdevBlock CURDEV;
WslutBlock WSLUT;
int32_t KCOLOR[13];
HicomBlock HICOM;
DevcomBlock DEVCOM;

namespace graphics {

namespace {
// Underlays sit above the class ramp (entries 50..170) so that they never
// share entries with the class colours at 41 + class.
constexpr int32_t kInitialKcolor[13] = {1, 0, 2, 3, 4, 171, 5, 6, 18, 30, 50, 0, 0};

struct Init {
  Init() { resetDeviceBlocks(); }
} init;
}  // namespace

void resetDeviceBlocks() {
  std::memset(&CURDEV, 0, sizeof CURDEV);
  std::memset(&WSLUT, 0, sizeof WSLUT);
  std::memset(&DEVCOM, 0, sizeof DEVCOM);
  CURDEV.WKID = -1;
  for (auto& name : CURDEV.MRKFIL) {
    std::memset(name, ' ', sizeof name);
    std::memcpy(name, "NOT-SET", 7);
  }
  std::memcpy(KCOLOR, kInitialKcolor, sizeof KCOLOR);
  HICOM = HicomBlock{1.0f, {0, 1, 0, 1}, {0, 1, 0, 1}, 1.0f};
}

}  // namespace graphics
