// The map banner and the class positions on the colour ramps.
#include <cmath>
#include <cstring>
#include <string>

#include "common/graphics_blocks.h"
#include "common/mapcom.h"
#include "graphics/hilayer.h"
#include "files/stamps.h"

namespace {
struct HeadingAtStart {
  HeadingAtStart() { std::memcpy(MAPCOM.HEADNG, "          Tarvo     DATE        ", 32); }
} headingAtStart;
}  // namespace

void DSPBAN() {
  HIWIND(CURDEV.DSPRCT);
  HIVPRT(CURDEV.DSPRCT);
  float x = 0.0f, y = 0.0f;
  for (int k = 3; k >= 1; --k) {
    char* line = MAPCOM.HEADNG + 10 * (k - 1);
    // The date stands in for "DATE" for good.
    if (std::memcmp(line, "DATE      ", 10) == 0) {
      DATTIM();
      std::memcpy(line, DATTXT, 10);
    }
    std::string text(line, 10);
    if (text.find_first_not_of(' ') != std::string::npos) HITXTS(x, y, text, 10);
    y += CURDEV.TXHGT[4];
  }
}

void BIVCEL(int32_t p, int32_t q, int32_t& cell) {
  const int32_t n1 = MAPCOM.NCLASS[0], n2 = MAPCOM.NCLASS[1];
  auto position = [](int32_t c, int32_t n) {
    static const int32_t table[3][4] = {{1, 7, 7, 7}, {1, 4, 7, 7}, {1, 3, 5, 7}};
    if (n < 2) n = 2;
    if (n > 4) n = 4;
    if (c < 1) c = 1;
    if (c > n) c = n;
    return table[n - 2][c - 1];
  };
  cell = 7 * (position(p, n1) - 1) + position(q, n2);
}

void CLSRMP(int32_t icls, int32_t& ires) {
  const int32_t n1 = MAPCOM.NCLASS[0];
  // One class (or none) takes the start of the ramp.
  float step = n1 > 1 ? 120.0f / static_cast<float>(n1 - 1) : 0.0f;
  ires = static_cast<int32_t>(std::trunc((icls - 1) * step + 1.5f));
}
