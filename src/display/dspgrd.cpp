// DSPGRD: "DISPLAY GRIDS". A frame of ticks round the display area, the map
// window or every map region, numbered in map units on the map windows.
#include <algorithm>
#include <cstring>
#include <string>

#include "attributes/diagrams.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/graphics_blocks.h"
#include "common/prompts.h"
#include "common/reglst.h"
#include "common/tskban.h"
#include "graphics/graph.h"
#include "graphics/hilayer.h"
#include "shell/gks.h"

namespace {

// The command's own titles: blank.
const std::string kBlank(50, ' ');

bool empty(const float* b) { return !(b[1] > b[0] && b[3] > b[2]); }

// One frame over the map window in VIEWM; a region with an empty window or
// viewport has none.
void frame(bool labels) {
  const float* w = CURDEV.MAPWIN;
  if (empty(w) || empty(CURDEV.VIEWM)) return;
  GRVPRT(CURDEV.VIEWM, labels, labels);
  GRWIND(w[0], w[1], w[2], w[3]);
  GSELNT(0);
  GRLTYP(1);
  GRCOLR(KCOLOR[9] + 9);
  AXES(true, true, w[0], w[1], w[2], w[3], kBlank, kBlank, kBlank, 0);
}

void setMap(const float* window, const float* viewport) {
  std::memmove(CURDEV.MAPWIN, window, sizeof CURDEV.MAPWIN);
  std::memmove(CURDEV.VIEWM, viewport, sizeof CURDEV.VIEWM);
  HIWIND(CURDEV.MAPWIN);
  HIVPRT(CURDEV.VIEWM);
}

}  // namespace

void DSPGRD(int32_t& option) {
  TSKBAN("DSPGRD");
  DMPDIA();
  SHWTTL(0, "DISPLAY GRIDS");
  switch (option) {
    case 1: {
      // The display area in normalised units; the map window and viewport
      // are put back afterwards.
      float window[4], viewport[4];
      std::memcpy(window, CURDEV.MAPWIN, sizeof window);
      std::memcpy(viewport, CURDEV.VIEWM, sizeof viewport);
      setMap(CURDEV.DSPRCT, CURDEV.DSPRCT);
      frame(false);
      setMap(window, viewport);
      break;
    }
    case 2: frame(true); break;
    case 10:
      for (int32_t r = 1; r <= std::clamp(state(st::NREG), 0, layout::kRegions); ++r) {
        setMap(REGLST.RGWIN[r - 1], REGLST.RGVP[r - 1]);
        frame(true);
      }
      break;
    default:
      SHWMSG("PARAM DSPGRD INVALID");
      EXECOM.TSKOK = 0;
      return;
  }
  GUWK(CURDEV.WKID, 1);
  EXECOM.TSKOK = 1;
}
