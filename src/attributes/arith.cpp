// ARITH: "ARITHMETIC ON ATTRIBUTES". Replaces the current attribute of one
// variate by the value of an expression over its attribute file, with a new
// descriptor and units. The expression is evaluated into a column of its
// own and takes the variate's place only once the dialogue is complete, so
// an escape leaves the map as it was.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "attributes/attexp.h"
#include "attributes/colsrc.h"
#include "attributes/derived.h"
#include "common/attarr.h"
#include "common/execom.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/tskban.h"
#include "files/attfile.h"
#include "files/dumps.h"
#include "files/textutil.h"
#include "files/wafile.h"

namespace {

// The derived column, in the attribute file's item order.
std::vector<float> work;

int32_t length(const std::string& text) { return LENTRM(text.data(), static_cast<int32_t>(text.size())); }

void blank(char* text, size_t n) { std::memset(text, ' ', n); }

}  // namespace

void ARITH(int32_t& option) {
  TSKBAN("ARITH");
  SHWTTL(0, "ARITHMETIC ON ATTRIBUTES");
  if (option != 1 && option != 2) {
    SHWMSG("ERROR ARITH");
    EXECOM.TSKOK = 0;
    return;
  }
  const int32_t v = option;
  DMPMAP();
  DMPSEL();
  for (;;) {
    std::string reply(70, ' ');
    prompts::askWhole("ARITHMETIC EXPRESSION [H=HELP, E=EXIT, L=LIST]: ", reply);
    if (EXECOM.ESCFLG == 1) {
      WACLOS(EXECOM.LUNDAT[0]);
      EXECOM.TSKOK = 0;
      return;
    }
    if (EXECOM.HLPFLG == 1) {
      derived::showHelp(true);
      continue;
    }
    if (EXECOM.LSTFLG == 1) {
      derived::listAttributes(2 + v, &MAPCOM.ATTNUM[v - 1]);
      continue;
    }
    work.assign(att::kMaxItems + 1, EXECOM.RMISS);
    bool error = false;
    int32_t code = 0;
    // The secondary variate's expressions refer to its own file, whose item
    // order its column keeps.
    ATTEXP(reply, work.data(), error, code, 2 + v);
    if (error || code != 0) {
      SHWMSG("INVALID EXPRESSION");
      continue;
    }
    break;
  }
  const int32_t nitems = std::clamp(ATTCOM.HDR.NITEMS, 0, att::kMaxItems);
  std::string desc(30, ' '), units(10, ' ');
  do {
    desc.assign(30, ' ');
    ASKTXT("DESCRIPTOR FOR NEW ATTRIBUTE: ", desc);
  } while (length(desc) < 8);
  do {
    units.assign(10, ' ');
    ASKTXT("UNITS FOR NEW ATTRIBUTE: ", units);
  } while (length(units) < 3);

  attributes::noteColumnDerived(v, false);
  std::copy(work.begin(), work.begin() + nitems, &ATTARR.ATTCOL[v - 1][1]);
  attributes::noteColumnDerived(v, true);
  blank(MAPCOM.ATDESC[v - 1], sizeof MAPCOM.ATDESC[v - 1]);
  blank(MAPCOM.ATUNIT[v - 1], sizeof MAPCOM.ATUNIT[v - 1]);
  std::memcpy(MAPCOM.ATDESC[v - 1], desc.data(), 30);
  std::memcpy(MAPCOM.ATUNIT[v - 1], units.data(), 10);
  if (v == 2) {
    // Both legends choose their formats for the new values.
    blank(MAPCOM.LEGFMT[1], sizeof MAPCOM.LEGFMT[1]);
    blank(MAPCOM.SLGFMT, 10);
  }
  DMPMAP();
  DMPSEL();
}
