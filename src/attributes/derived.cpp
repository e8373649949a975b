/*
 * Serves the commands that form new attributes from those on file. The lists are built line by
 * line between LSTOPN and LSTSHW, listAttributes reading header and records through ATTCOM on the
 * first data unit. keepNames then leaves the new item names in TMPLST, with their count in MAPCOM.
 */
#include "attributes/derived.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "files/attfile.h"
#include "files/filnam.h"
#include "files/wafile.h"

namespace derived {

namespace {

const char* const kHelp[15] = {
    " Derived attributes are formed from arithmetic combinations",
    " of attributes on the input file. Attributes are identified by",
    " the character - # - followed by a number, indicating the",
    " sequential position of the attribute on the input file e.g.",
    " #10 represents the tenth attribute. An example of an",
    " expression to form a composite attribute is :",
    "        (#1+#2)/2 >100 <5000",
    " This creates a new attribute which is half the sum of the",
    " first and second attributes on the input file. Any valid",
    " arithmetic expression is acceptable.",
    " Only values in the given range are accepted.",
    " Functions available are -     SQRT : square root",
    " ABS  : absolute value         EXP  : exponential",
    " SIN  : sine                   COS  : cosine",
    " LOG10: common logarithm       Pi is referred to as PI.",
};

}  // namespace

void showHelp(bool arith) {
  LSTOPN(15, 79);
  for (int i = 0; i < 15; ++i) {
    std::string line = kHelp[i];
    // Trims the copy, so the shared text keeps its full stop for the other caller.
    if (i == 14 && !arith) line.pop_back();
    LSTLIN(line);
  }
  LSTSHW();
}

bool listAttributes(int32_t type, const int32_t* current) {
  const int32_t unit = EXECOM.LUNDAT[0];
  std::string name = prompts::trimmed(std::string(filnam::inputFull(type), filnam::kFull), filnam::kFull);
  bool ok = true;
  try {
    int32_t status = 0;
    ATTRHD(unit, name, status);
    if (status != 0) {
      // This return bypasses the shared close below, so it closes the unit itself.
      WACLOS(unit);
      return false;
    }
    const int32_t nattr = ATTCOM.HDR.NATTR;
    // At least one element, so data() points to storage even if the header gives no items.
    std::vector<float> values(std::max(ATTCOM.HDR.NITEMS, 1));
    LSTOPN(nattr + 1, 40);
    std::string first = fortran::formatI(nattr, 6) + " on file.";
    if (current) first += " Current no:" + fortran::formatI(*current, 5);
    LSTLIN(first);
    for (int32_t i = 1; i <= nattr; ++i) {
      ATTRRC(unit, i, values.data());
      LSTLIN(fortran::formatI(i, 6) + " = " + std::string(ATTCOM.ATDESC, 30));
      // An escape stops further reading, but the lines gathered so far are still shown.
      if (EXECOM.ESCFLG == 1) break;
    }
    LSTSHW();
  } catch (const WaError& e) {
    // A read error is reported, not passed on, so control still reaches the close below.
    logLine(e.what());
    SHWMSG(e.what());
    ok = false;
  }
  WACLOS(unit);
  return ok;
}

void keepNames(const char* names, int32_t count) {
  // Surplus names are dropped and a negative count becomes 0, which keeps the byte count below
  // valid.
  count = std::clamp(count, 0, itm::kSlots - 1);
  std::memcpy(TMPLST, names, static_cast<size_t>(count) * 16);
  MAPCOM.NTEMP = count;
}

}  // namespace derived
