// CHGCOL: "CHANGE COLOURS". Gives one map element a new colour in the device
// colour table, the look-up table and, when shown, the palette, so the screen
// changes at once without a redraw; sets the colour mode; reverses the class
// colour ramp. Refuses an unknown option, a class change without classes,
// and stores nothing after an escape or a colour out of range.
#include <algorithm>
#include <string>
#include <vector>

#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/graphics_blocks.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "graphics/hilayer.h"
#include "shell/gks.h"

namespace {

using fortran::formatI;

int32_t askInRange(const std::string& prompt, int32_t low, int32_t high) {
  int32_t n = 0;
  for (;;) {
    ASKINT(prompt, false, n);
    if (EXECOM.ESCFLG != 0) return 0;
    if (n >= low && n <= high) return n;
  }
}

bool fail(const std::string& message) {
  SHWMSG(message);
  EXECOM.TSKOK = 0;
  return false;
}

// The ramp's own colour numbers, each once, in ramp order, reversed among
// themselves in the device colour table.
void invertRamp() {
  SHWTTL(1, "INVERT COLOUR SEQUENCE");
  std::vector<int32_t> js;
  for (int32_t i = 0; i < 121; ++i) {
    const int32_t j = WSLUT.SCLCOL[i];
    if (j >= 1 && j <= 256 && std::find(js.begin(), js.end(), j) == js.end()) js.push_back(j);
  }
  for (size_t a = 0, b = js.size(); a + 1 < b; ++a, --b) {
    const int32_t p = js[a] - 1, q = js[b - 1] - 1;
    std::swap(WSLUT.DEVBLU[p], WSLUT.DEVBLU[q]);
    std::swap(WSLUT.DEVGRN[p], WSLUT.DEVGRN[q]);
    std::swap(WSLUT.DEVRED[p], WSLUT.DEVRED[q]);
  }
}

// The colour number J := the new colour, in every table that holds it.
void store(int32_t j, float b, float g, float r) {
  if (j < 1 || j > 256) return;
  WSLUT.DEVBLU[j - 1] = b;
  WSLUT.DEVGRN[j - 1] = g;
  WSLUT.DEVRED[j - 1] = r;
  if (j <= CURDEV.LUTLEN && j - 1 <= 235) {
    graphics::setPaletteEntry(j - 1, b, g, r);
  } else {
    WSLUT.LUTBLU[j - 1] = b;
    WSLUT.LUTGRN[j - 1] = g;
    WSLUT.LUTRED[j - 1] = r;
    if (j <= CURDEV.LUTLEN) GSCR(CURDEV.WKID, j - 1, r, g, b);
  }
}

// Entry K of the option; SWITCH when K is a colour number already. False
// when the option has none or failed.
bool entryOf(int32_t option, int32_t& k, bool& isColour) {
  isColour = false;
  switch (option) {
    case 15: k = KCOLOR[2]; return true;
    case 16: k = KCOLOR[3]; return true;
    case 17: k = KCOLOR[0]; return true;
    case 20: k = KCOLOR[4]; return true;
    case 31: {
      const int32_t n = MAPCOM.NCLASS[0];
      if (n < 1) return fail("NO CLASSES DEFINED");
      if (EXECOM.HLPLEV == 1) HLPLIN("TYPE A CLASS NUMBER (1=LOWEST)");
      const std::string prompt = " TYPE CLASS [1-" + formatI(n, 2) + "]: ";
      std::copy(prompt.begin(), prompt.end(), EXECOM.FMTBUF);
      std::fill(EXECOM.FMTBUF + prompt.size(), EXECOM.FMTBUF + 80, ' ');
      const int32_t c = askInRange(prompt, 1, n);
      if (c == 0) return false;
      // Lines and sites in the colours of the quantisation kinds, or sized by
      // class, take the kind's colour; in the class colours they take the
      // class's own, as zones do.
      const int32_t mode = state(st::MAPMOD);
      const bool kindColours = mode == 1 || mode == 5;
      if (state(st::LINVAR) == 1 && kindColours) {
        k = KCOLOR[9] + c + 3;
      } else if (state(st::SITVAR) == 1 && kindColours) {
        k = KCOLOR[8] + c + 3;
      } else {
        k = LEGPIX(c, 0);
        isColour = true;
      }
      return true;
    }
    case 33: {
      const int32_t n1 = MAPCOM.NCLASS[0], n2 = MAPCOM.NCLASS[1];
      if (n1 < 1 || n2 < 1) return fail("NO CLASSES DEFINED");
      int32_t c1 = 0, c2 = 0;
      for (;;) {
        ASKINT("CLASS [PRIMARY]: ", false, c1);
        if (EXECOM.ESCFLG != 0) return false;
        ASKINT("CLASS [SECONDARY]: ", false, c2);
        if (EXECOM.ESCFLG != 0) return false;
        if (c1 >= 1 && c1 <= n1 && c2 >= 1 && c2 <= n2) break;
      }
      k = LEGPIX(c1, c2);
      isColour = true;
      return true;
    }
    case 61:
    case 62:
    case 63: {
      const int32_t n = option == 61 ? askInRange("TEXT NUMBER [1-4]: ", 1, 4) : option == 62 ? 5 : 6;
      if (n == 0) return false;
      k = KCOLOR[7] + n - 1;
      return true;
    }
    case 71: {
      const int32_t n = askInRange("LINE NUMBER [1-4]: ", 1, 4);
      if (n == 0) return false;
      k = KCOLOR[9] + n - 1;
      return true;
    }
    case 72: {
      const int32_t n = askInRange("QUANTISATION LINE [1-4]: ", 1, 4);
      if (n == 0) return false;
      k = KCOLOR[9] + n + 3;
      return true;
    }
    case 73: k = KCOLOR[9] + 8; return true;
    case 74: k = KCOLOR[9] + 9; return true;
    case 75: k = KCOLOR[9] + 10; return true;
    case 81: {
      const int32_t n = askInRange("MARKER NUMBER [1-4]: ", 1, 4);
      if (n == 0) return false;
      k = KCOLOR[8] + n - 1;
      return true;
    }
    case 82: {
      const int32_t n = askInRange("QUANTISATION SITE MARKER [1-4]: ", 1, 4);
      if (n == 0) return false;
      k = KCOLOR[8] + n + 3;
      return true;
    }
    case 91: {
      const int32_t n = askInRange("POLYGON NUMBER [1-8]: ", 1, 8);
      if (n == 0) return false;
      k = KCOLOR[5] + n - 1;
      return true;
    }
    case 101: k = KCOLOR[6]; return true;
    default: return false;
  }
}

}  // namespace

void CHGCOL(int32_t& option) {
  TSKBAN("CHGCOL");
  SHWTTL(0, "CHANGE COLOURS");
  if (option >= 1 && option <= 3) {
    state(st::COLMOD) = option - 1;
    EXECOM.TSKOK = 1;
    return;
  }
  if (option == 50) {
    invertRamp();
    EXECOM.TSKOK = 1;
    return;
  }
  static const int32_t known[] = {15, 16, 17, 20, 31, 33, 61, 62, 63, 71, 72, 73, 74, 75, 81, 82, 91, 101};
  if (std::find(std::begin(known), std::end(known), option) == std::end(known)) {
    SHWMSG("PARAM CHGCOL");
    EXECOM.TSKOK = 0;
    return;
  }
  int32_t k = 0;
  bool isColour = false;
  EXECOM.TSKOK = 1;
  if (!entryOf(option, k, isColour)) {
    // An escape from a number ends the command with success.
    if (EXECOM.ESCFLG != 0 && EXECOM.TSKOK != 0) return;
    EXECOM.TSKOK = 0;
    return;
  }
  // Components GETCOL leaves untouched stay out of range: nothing is stored.
  float b = -1.0f, g = -1.0f, r = -1.0f;
  EXECOM.ESCFLG = 0;
  GETCOL(b, g, r);
  if (EXECOM.TSKOK == 0) return;
  const auto inRange = [](float c) { return c >= 0.0f && c <= 1.0f; };
  if (EXECOM.ESCFLG != 0 || !inRange(b) || !inRange(g) || !inRange(r)) {
    EXECOM.TSKOK = 1;
    return;
  }
  const int32_t j = isColour ? k : (k >= 1 && k <= 256 ? WSLUT.COLIDX[k - 1] : 0);
  if (EXECOM.DBGLEV > 2) logLine(fortran::line("(' INDEX BGR',2I6)", {k, j}));
  store(j, b, g, r);
  EXECOM.TSKOK = 1;
}
