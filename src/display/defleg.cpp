// DEFLEG: "DEFINE LEGEND". Sets what the zone legend shows: the form of the
// class texts, headers, counts, the missing and excluded boxes, units,
// title, annotations and the number format. Refuses an unknown option.
#include <algorithm>
#include <string>

#include "attributes/attributes.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/tskban.h"
#include "display/legask.h"
#include "display/legnum.h"

namespace {

using attributes::setField;
using display::askYesNo;
using fortran::formatI;

// False after an escape.
bool annotate(int32_t v, int32_t k) {
  const std::string prompt = std::string(v == 1 ? "ANNOTATION FOR PRIMARY CLASS" : "ANNOTATION FOR SECONDARY CLASS") +
                             fortran::formatI(k, 2);
  return display::askAnnotation(prompt, MAPCOM.LEGANN[v - 1][k - 1]);
}

// An escape at one class ends the whole round, the secondary classes included. Class counts above
// 16 are cut to 16.
void everyClass() {
  if (EXECOM.HLPLEV == 1) HLPLIN(" TYPE TWO LINES OF ANNOTATION FOR EACH CLASS - SIX CHARACTERS PER LINE");
  for (int32_t k = 1; k <= std::min(MAPCOM.NCLASS[0], 16); ++k)
    if (!annotate(1, k)) return;
  if (state(st::NOVAR) == 2)
    for (int32_t j = 1; j <= std::min(MAPCOM.NCLASS[1], 16); ++j)
      if (!annotate(2, j)) return;
}

// Asks for the variate only when the map has two, and repeats until the reply starts with P or S,
// or an escape.
void oneClass() {
  int32_t v = 1;
  if (state(st::NOVAR) == 2) {
    for (;;) {
      // Each pass starts again from one blank, so an earlier wrong reply is not carried over.
      std::string r(1, ' ');
      ASKTXT(" PRIMARY OR SECONDARY CLASS [P/S]: ", r);
      if (EXECOM.ESCFLG != 0) return;
      if (r[0] == 'P' || r[0] == 'p') break;
      if (r[0] == 'S' || r[0] == 's') {
        v = 2;
        break;
      }
    }
  }
  const int32_t n = std::min(MAPCOM.NCLASS[v - 1], 16);
  // Without classes no number can be in range.
  if (n < 1) {
    SHWMSG(" Class no out of range");
    return;
  }
  int32_t k = 1;
  const std::string prompt = "CLASS NUMBER (1 - " + formatI(n, 2) + "): ";
  if (!display::askClassNumber(prompt, n, " Class no out of range", k)) return;
  annotate(v, k);
}

// A reply outside the ranges the questions show is asked again, as the
// format keeps one digit for each.
void rangeFormat() {
  for (int32_t v = 1; v <= std::min(state(st::NOVAR), 2); ++v) {
    // A width of 0 or less leaves this attribute's format as it was and goes on to the next, while
    // 10 or more asks again.
    int32_t width = 0;
    do {
      ASKINT(v == 1 ? "PRIMARY ATTR. - TOTAL NUMBER OF CHARS FOR RANGE FIELD[1-9]: "
                    : "SECONDARY ATTR. - TOTAL NUMBER OF CHARS FOR RANGE FIELD[1-9]: ",
             false, width);
    } while (width > 9);
    if (width <= 0) continue;
    int32_t decimals = 0;
    do {
      ASKINT("NUMBER OF DECIMAL PLACES[0-7]: ", false, decimals);
    } while (decimals < 0 || decimals > 7);
    display::NumberFormat f;
    f.width = width;
    f.decimals = decimals;
    // Kind 1 goes without decimals and 2 with them: width 6 with 2 decimals gives kind 2, width 4
    // with 0 decimals kind 1.
    f.kind = f.decimals == 0 ? 1 : 2;
    setField(MAPCOM.LEGFMT[v - 1], 10, display::formatText(f));
  }
}

// Each line is stored as soon as it is given. A blank reply or an escape ends the questions, and
// the remaining lines keep their earlier text.
void title() {
  for (int32_t l = 1; l <= 3; ++l) {
    std::string reply(16, ' ');
    ASKTXT("LEGEND TITLE, UP TO 3 LINES, 16 CHARS/LINE [E TO EXIT]", reply);
    if (EXECOM.ESCFLG != 0 || textutil::trimmed(reply).empty()) return;
    setField(MAPCOM.LEGTTL[l - 1], 16, reply);
  }
}

}  // namespace

// Changes the legend settings held in MAPCOM. An escape inside an option still ends with TSKOK 1;
// only an unknown option sets it to 0.
void DEFLEG(int32_t& option) {
  TSKBAN("DEFLEG");
  SHWTTL(0, "DEFINE LEGEND");
  const bool one = state(st::NOVAR) == 1;
  switch (option) {
    case 1:
      MAPCOM.LEGFRM = 1;
      setField(MAPCOM.LEGHDR[0], 9, "");
      setField(MAPCOM.LEGHDR[1], 9, "");
      // Headers and counts start shown for a map of one variate, and hidden otherwise.
      MAPCOM.SHOHDR = MAPCOM.SHOCNT = one ? 1 : 0;
      MAPCOM.SHOMIS = MAPCOM.SHOEXC = state(st::MTYPE) <= 22 ? 1 : 0;
      MAPCOM.SHOUNT = 1;
      MAPCOM.SHOTTL = 0;
      break;
    case 2:
      MAPCOM.LEGFRM = 2;
      MAPCOM.SHOMIS = MAPCOM.SHOEXC = 1;
      MAPCOM.SHOHDR = MAPCOM.SHOCNT = MAPCOM.SHOUNT = MAPCOM.SHOTTL = 0;
      break;
    case 11:
      MAPCOM.LEGFRM = 1;
      // The form is already 1 when the question is asked; only a false answer turns it to 0.
      if (!askYesNo("DISPLAY CLASS RANGES [Y/N]: ")) MAPCOM.LEGFRM = 0;
      break;
    case 12:
      MAPCOM.LEGFRM = 2;
      break;
    case 13:
      // Set before the questions, so form 3 stays chosen even when an escape cuts them short.
      MAPCOM.LEGFRM = 3;
      everyClass();
      break;
    case 14:
      MAPCOM.LEGFRM = 3;
      oneClass();
      break;
    case 15:
      MAPCOM.SHOHDR = askYesNo("DISPLAY CLASS HEADERS [Y/N]: ");
      break;
    case 16:
      MAPCOM.SHOHDR = 1;
      if (state(st::NOVAR) == 2) {
        std::string r(8, ' ');
        ASKTXT("PRIMARY CLASS ANNOTATION HEADER (MAX. 8 CHARACTERS): ", r);
        // The flag is tested after each question on its own, so a header given before an escape at
        // the second one is kept.
        if (EXECOM.ESCFLG == 0) setField(MAPCOM.LEGHDR[0], 9, r);
        r.assign(8, ' ');
        ASKTXT("SECONDARY CLASS ANNOTATION HEADER (MAX. 8 CHARACTERS): ", r);
        if (EXECOM.ESCFLG == 0) setField(MAPCOM.LEGHDR[1], 9, r);
      }
      break;
    case 17:
      rangeFormat();
      break;
    case 21:
      MAPCOM.SHOCNT = askYesNo("DISPLAY NO. OF ZONES IN CLASSES [Y/N]: ");
      break;
    case 31:
      MAPCOM.SHOMIS = askYesNo("DISPLAY MISSING DATA BOX [Y/N]: ");
      break;
    case 32:
      MAPCOM.SHOEXC = askYesNo("DISPLAY EXCLUDED ZONES BOX [Y/N]: ");
      break;
    case 41:
      MAPCOM.SHOUNT = askYesNo("DISPLAY UNITS DESCRIPTION [Y/N]: ");
      break;
    case 51:
      MAPCOM.SHOTTL = askYesNo("DISPLAY LEGEND TITLE [Y/N]: ");
      break;
    case 52:
      // Turned on first: the title is shown with the lines already held even when none is typed.
      MAPCOM.SHOTTL = 1;
      title();
      break;
    default:
      SHWMSG("PARAM DEFLEG");
      EXECOM.TSKOK = 0;
      return;
  }
  EXECOM.TSKOK = 1;
}
