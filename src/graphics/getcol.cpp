// GETCOL: one colour from the user, by pointing, by components or by name.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/graphics_blocks.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "files/wafile.h"
#include "graphics/hilayer.h"
#include "graphics/wholefile.h"
#include "shell/gks.h"

namespace {

constexpr int32_t kCnmVersion = 1;

// The pixel under the locator gives a palette index, and the WSLUT tables give its colour. An
// index outside 0 to 255 leaves the caller's colour alone.
void byPointing(float& b, float& g, float& r) {
  if (EXECOM.HLPLEV != 0) HLPLIN("SELECT COLOUR FROM PALETTE");
  int32_t stat = 0, tnr = 0, err = 0, col = 0;
  float x = 0, y = 0;
  GRQLC(CURDEV.WKID, state(st::LOCDEV), stat, tnr, x, y);
  WQPIXEL(CURDEV.WKID, x, y, err, col);
  if (col < 0 || col > 255) return;
  b = WSLUT.LUTBLU[col];
  g = WSLUT.LUTGRN[col];
  r = WSLUT.LUTRED[col];
}

// A component outside 0.0 to 1.0 is asked again after the help lines.
void byComponents(float& b, float& g, float& r) {
  const char* prompts[3] = {"BLUE COMPONENT [0.0-1.0]: ", "GREEN COMPONENT [0.0-1.0]: ", "RED COMPONENT [0.0-1.0]: "};
  float* out[3] = {&b, &g, &r};
  for (int k = 0; k < 3; ++k) {
    for (;;) {
      float v = 0.0f;
      ASKREA(prompts[k], false, v);
      // Escape keeps the components already entered and leaves the others at the caller's values.
      if (EXECOM.ESCFLG != 0) return;
      if (v >= 0.0f && v <= 1.0f) {
        *out[k] = v;
        break;
      }
      HLP3LN("COLOURS MAY BE SPECIFIED AS A COMBINATION OF THE", "PRIMARY COLOURS -BLUE, GREEN, RED E.G. 1.0,0.5,0.0",
             "COLOUR COMPONENTS HAVE VALUES IN THE RANGE 0.0 TO 1.0");
    }
  }
}

struct NamedColour {
  std::string name;
  float bgr[3];
};

void listColours(const std::vector<NamedColour>& all) {
  LSTOPN(static_cast<int32_t>(all.size()) + 2, 60);
  LSTLIN("COLOUR NAMES AND THEIR VALUES ARE:-");
  for (const auto& c : all) LSTLIN(fortran::line("(5X,A40,3F5.2)", {c.name, c.bgr[0], c.bgr[1], c.bgr[2]}));
  LSTSHW();
}

void byName(float& b, float& g, float& r) {
  const int32_t unit = EXECOM.LUNDAT[0];
  std::vector<NamedColour> all;
  try {
    WAOPEN(unit, graphics::inputName(18), -1);
    char text[100];
    int32_t wa = 1, head[3];
    WAGETC(unit, text, 80, wa);
    // Title and stamp are read into the same buffer just to move WA past them. Of the three words
    // that follow, the first is the version and the third the count.
    WAGETC(unit, text, 20, wa);
    WAGETI(unit, head, 3, wa);
    if (head[0] != kCnmVersion) {
      WACLOS(unit);
      SHWMSG("COLOUR NAMES FILE FORMAT SUPERSEDED");
      EXECOM.TSKOK = 0;
      return;
    }
    // Entries are read as they come; a count beyond the file's end stops
    // at the layer's error.
    for (int32_t k = 0; k < head[2]; ++k) {
      NamedColour c;
      char name[40];
      WAGETC(unit, name, 40, wa);
      WAGETR(unit, c.bgr, 3, wa);
      c.name.assign(name, 40);
      all.push_back(c);
    }
    WACLOS(unit);
  } catch (const WaError& e) {
    // Closing may fail as well; that error is dropped so that the message below is still shown and
    // the command fails in the normal way.
    try {
      WACLOS(unit);
    } catch (const WaError&) {
    }
    SHWMSG("COLOUR NAMES FILE NOT USABLE");
    EXECOM.TSKOK = 0;
    return;
  }
  for (;;) {
    std::string answer(40, ' ');
    ASKTXT("COLOUR NAME [L=list, E=exit]: ", answer);
    if (EXECOM.ESCFLG != 0) return;
    if (EXECOM.LSTFLG != 0) {
      listColours(all);
      continue;
    }
    // Padded to the 40 characters of the stored names, so the comparison does not run past the
    // answer.
    answer.resize(40, ' ');
    for (const auto& c : all) {
      // Only the first 38 characters count, and case matters. Of names alike that far, the first
      // in the file is taken.
      if (std::memcmp(c.name.data(), answer.data(), 38) == 0) {
        b = c.bgr[0], g = c.bgr[1], r = c.bgr[2];
        return;
      }
    }
    SHWMSG("NAME NOT FOUND");
    listColours(all);
  }
}

}  // namespace

// No result says whether a colour was chosen, so callers should pass in the colour they want kept
// if the user escapes.
void GETCOL(float& b, float& g, float& r) {
  switch (state(st::COLMOD)) {
    case 0:
      return byPointing(b, g, r);
    case 1:
      return byComponents(b, g, r);
    case 2:
      return byName(b, g, r);
    default:
      SHWMSG("ILLEGAL COLOUR MODE");
      EXECOM.TSKOK = 0;
  }
}

void LODLUT(const float* b, const float* g, const float* r, int32_t) {
  // A caller may pass the WSLUT tables themselves to reload them; copying a table onto itself is
  // skipped, as std::copy does not allow it. Each table must hold 256 values.
  if (b != WSLUT.LUTBLU) std::copy(b, b + 256, WSLUT.LUTBLU);
  if (g != WSLUT.LUTGRN) std::copy(g, g + 256, WSLUT.LUTGRN);
  if (r != WSLUT.LUTRED) std::copy(r, r + 256, WSLUT.LUTRED);
  WSETCTAB(CURDEV.WKID, r, g, b);
  GUWK(CURDEV.WKID, 1);
}

void graphics::setPaletteEntry(int32_t index, float b, float g, float r) {
  // Indices above 235 are ignored without a message.
  if (index < 0 || index > 235) return;
  GSCR(CURDEV.WKID, index, r, g, b);
  // The tables must follow the workstation's colours, because byPointing reads colours from them.
  WSLUT.LUTBLU[index] = b;
  WSLUT.LUTGRN[index] = g;
  WSLUT.LUTRED[index] = r;
}

int32_t LEGPIX(int32_t k1, int32_t k2) {
  const bool colours = state(st::FILTYP) == 1 || state(st::FILTYP) == 5;
  const int32_t* table = colours ? WSLUT.COLIDX : WSLUT.STYIDX;
  int32_t entry;
  if (state(st::NOVAR) == 2) {
    // Classes run in rows of four from entry 42: (1,1) is 42, (4,1) is 45, (1,2) is 46.
    entry = 37 + 4 * k2 + k1;
  } else {
    int32_t j = k1;
    // Spreads classes 1 to 8 over positions 1 to 121. The extra 0.00001 matters at the top: 7 *
    // 17.142857 is 119.999999, which with a plain 1 added would be cut to 120.
    if (state(st::QMETH1) == 6) j = static_cast<int32_t>(std::trunc((k1 - 1) * 17.142857 + 1.00001));
    entry = 41 + j;
  }
  // Entries count from 1; one outside the table gives pixel 0.
  int32_t pixel = (entry >= 1 && entry <= 256) ? table[entry - 1] : 0;
  if (EXECOM.DBGLEV > 3) {
    logLine(fortran::line("(' LEGPIX CLASSES',2I5)", {k1, k2}));
    logLine(fortran::line("(' PIXEL=',I8)", {pixel}));
    logLine(fortran::line("(' FILTYP=',I4)", {state(st::FILTYP)}));
  }
  return pixel;
}
