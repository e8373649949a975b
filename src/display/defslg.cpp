// DEFSLG: "DEFINE SITE LEGEND". Sets what the lines and sites legend and the
// kind legends show, kept in SLGDEF of the map state. Refuses an unknown
// option, and a class annotation when there are no classes to annotate.
#include <algorithm>
#include <cstring>
#include <string>

#include "attributes/attributes.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/tskban.h"
#include "display/legask.h"

namespace {

using attributes::setField;
using display::askYesNo;
using fortran::formatI;

// SLGANN keeps 8 classes: the annotations reach min(NCLASS(1), 8). False
// after an escape.
int32_t annotated() { return std::min(MAPCOM.NCLASS[0], 8); }

// K counts from 1 and must stay within annotated(), because it indexes SLGANN at K - 1 with no
// check here. The answer goes straight into that slot. The result tells everyClass whether to go
// on; oneClass ignores it.
bool annotate(int32_t k) {
  const std::string prompt = "TYPE ANNOTATION FOR CLASS" + formatI(k, 2);
  return display::askAnnotation(prompt, MAPCOM.SLGANN[k - 1]);
}

// Asks for the classes in order and stops at the first escape, so answers already given stay. With
// no classes the loop makes no pass and option 13 still succeeds, unlike option 14.
void everyClass() {
  for (int32_t k = 1; k <= annotated(); ++k)
    if (!annotate(k)) return;
}

// False means only that there is no class to annotate, which DEFSLG turns into a failed task.
// Giving up at the number prompt returns true, so an escape counts as success.
bool oneClass() {
  // The upper bound of the prompt and of the range check: 12 classes give 8, and 5 give 5.
  const int32_t n = annotated();
  // No number could ever be in range.
  if (n < 1) {
    SHWMSG("NO CLASSES DEFINED");
    return false;
  }
  int32_t k = 1;
  const std::string prompt = "TYPE CLASS NUMBER (1 - " + formatI(n, 2) + "): ";
  if (!display::askClassNumber(prompt, n, "Class no out of range", k)) return true;
  annotate(k);
  return true;
}

// Two-digit fields: "(Iww)" or "(Fww.dd)". A width of 0 or less, or above
// 99, leaves the format as it was.
void rangeFormat() {
  // Nothing is stored until both answers are in, so an escape at either prompt keeps the old
  // format.
  int32_t width = 0;
  ASKINT("SITES ATTRIBUTE - TOTAL NO CHARS FOR RANGE FIELD: ", false, width);
  if (EXECOM.ESCFLG != 0 || width <= 0 || width > 99) return;
  int32_t decimals = 0;
  ASKINT("NO DEC. PLACES: ", false, decimals);
  if (EXECOM.ESCFLG != 0) return;
  // Negative decimals count as 0 and so choose the integer form. Width 6 with 2 decimals gives
  // "(F06.02)", and width 6 with 0 gives "(I06)".
  decimals = std::clamp(decimals, 0, 99);
  const std::string text = decimals == 0 ? "(I" + formatI(width, 2, 2) + ")"
                                         : "(F" + formatI(width, 2, 2) + "." + formatI(decimals, 2, 2) + ")";
  setField(MAPCOM.SLGFMT, 10, text);
}

void title() {
  std::memset(MAPCOM.SLGTTL, ' ', sizeof MAPCOM.SLGTTL);
  for (int32_t l = 1; l <= 3; ++l) {
    std::string reply(16, ' ');
    ASKTXT("LEGEND TITLE LINE [UP TO 3 LINES]: ", reply);
    if (EXECOM.ESCFLG != 0) return;
    setField(MAPCOM.SLGTTL[l - 1], 16, reply);
  }
}

}  // namespace

void DEFSLG(int32_t& option) {
  TSKBAN("DEFSLG");
  SHWTTL(0, "DEFINE SITE LEGEND");
  switch (option) {
    case 1:
      // The defaults touch the switches and KNDDSC only; the range format, annotations, header and
      // title texts stay as they are.
      MAPCOM.SLGFRM = 1;
      MAPCOM.SLSHDR = MAPCOM.SLSCNT = MAPCOM.SLSMIS = MAPCOM.SLSEXC = MAPCOM.SLSUNT = 1;
      MAPCOM.SLSTTL = MAPCOM.KNSTTL = 0;
      std::memset(MAPCOM.KNDDSC, ' ', sizeof MAPCOM.KNDDSC);
      break;
    case 11:
      MAPCOM.SLGFRM = 1;
      if (!askYesNo("DISPLAY CLASS RANGES [Y/N]?")) MAPCOM.SLGFRM = 0;
      break;
    case 12:
      MAPCOM.SLGFRM = 2;
      break;
    case 13:
      MAPCOM.SLGFRM = 3;
      everyClass();
      break;
    case 14:
      MAPCOM.SLGFRM = 3;
      if (!oneClass()) {
        EXECOM.TSKOK = 0;
        return;
      }
      break;
    case 15:
      MAPCOM.SLSHDR = askYesNo("DISPLAY CLASS HEADERS [Y/N] ?");
      break;
    case 16: {
      MAPCOM.SLSHDR = 1;
      std::string r(9, ' ');
      ASKTXT("SITES ATTRIBUTE - TYPE CLASS ANNOTATION HEADER (MAX. 8 CHAR): ", r);
      // The reply buffer has 9 characters, but only the first 8 are kept, as the prompt promises.
      if (EXECOM.ESCFLG == 0) setField(MAPCOM.SLGHDR, 9, r.substr(0, 8));
      break;
    }
    case 17:
      rangeFormat();
      break;
    case 21:
      MAPCOM.SLSCNT = askYesNo("DISPLAY NO ZONES IN CLASSES [Y/N] ?");
      break;
    case 31:
      MAPCOM.SLSMIS = askYesNo("DISPLAY MISSING DATA BOX [Y/N]? ");
      break;
    case 32:
      MAPCOM.SLSEXC = askYesNo("DISPLAY EXCLUDED ZONES BOX [Y/N]? ");
      break;
    case 41:
      MAPCOM.SLSUNT = askYesNo("DISPLAY UNITS DESCRIPTION [Y/N] ? ");
      break;
    case 51:
      MAPCOM.SLSTTL = askYesNo("DISPLAY LEGEND TITLE [Y/N] ? ");
      break;
    case 52:
      MAPCOM.SLSTTL = 1;
      title();
      break;
    case 101:
    case 102:
    case 105:
      // Options 101 and 102 store 1 and 2, and 105 stores 0.
      state(st::KNDLEG) = option == 105 ? 0 : option - 100;
      break;
    case 151:
      MAPCOM.KNSTTL = askYesNo("DISPLAY LEGEND TITLE [Y/N] ? ");
      break;
    case 152: {
      MAPCOM.KNSTTL = 1;
      std::string r(16, ' ');
      ASKTXT("TYPE LEGEND TITLE [1-16 CHARS]: ", r);
      if (EXECOM.ESCFLG == 0) setField(MAPCOM.KNDTTL, 16, r);
      break;
    }
    default:
      SHWMSG("PARAM PASSED DEFSLG INVALID");
      EXECOM.TSKOK = 0;
      return;
  }
  EXECOM.TSKOK = 1;
}
