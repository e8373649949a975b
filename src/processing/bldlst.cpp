// BLDLST: builds the building names list from the segments of the input GEO
// file: the zone names on their two sides (option 1) or their line names
// (option 2), sorted, without repeats, "OUTSIDE" or "INTERNAL".
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_set>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/dumps.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/namlst.h"
#include "files/wafile.h"
#include "processing/bldcom.h"

namespace {

using bld::BLDCOM;

void append(const char* name) {
  bld::Name16 e;
  NAM16(name, e.data());
  BLDCOM.names[static_cast<size_t>(BLDCOM.NNAMES)] = e;
  ++BLDCOM.NNAMES;
}

auto* listOf() { return reinterpret_cast<char(*)[16]>(BLDCOM.names.data()); }

void compact() {
  SRTNAM(listOf(), BLDCOM.NNAMES);
  UNQNAM(listOf(), BLDCOM.NNAMES);
}

void fail(const std::string& message, int32_t unit) {
  if (!message.empty()) SHWMSG(message);
  WACLOS(unit);
  EXECOM.TSKOK = 0;
}

}  // namespace

void BLDLST(int32_t& option) {
  TSKBAN("BLDLST");
  const int32_t unit = bld::geoUnit();
  if (option != 1 && option != 2) return fail("PARAM BLDLST", unit);
  SHWTTL(1, option == 1 ? "LEFT & RIGHTS" : "LINE NAMES");
  BLDCOM.NNAMES = 0;
  BLDCOM.MXNAMS = bld::kNameCapacity;
  // Room for the two names a segment may add past the compaction point.
  BLDCOM.names.assign(static_cast<size_t>(BLDCOM.MXNAMS) + 2, bld::Name16{});
  try {
    int32_t status = 0;
    GEORHD(unit, -1, std::string(filnam::inputFull(5), filnam::kFull), status);
    if (status != 0) return fail("", unit);
    DMPGHD();
    const GEOHDR h = GEOCUR.HDR;
    // Repeats, "OUTSIDE" and "INTERNAL" are left out as they come, so the
    // list is what sorting and compacting whenever it neared its capacity
    // would keep, and it is refused when the same would be.
    std::unordered_set<std::string> seen;
    bool extracted = false;
    auto add = [&](const char* name) {
      std::string n(name, 10);
      if (n == "OUTSIDE   " || n == "INTERNAL  " || !seen.insert(n).second) return true;
      if (BLDCOM.NNAMES >= BLDCOM.MXNAMS - 2) return false;
      append(name);
      return true;
    };
    int32_t wa = h.WASEG;
    for (int32_t s = 0; s < h.NSEG; ++s) {
      GEORSG(unit, wa);
      bool room = true;
      if (option == 2 || std::memcmp(GEOTXT.LZONE, GEOTXT.RZONE, 10) != 0) extracted = true;
      if (option == 1) {
        if (std::memcmp(GEOTXT.LZONE, GEOTXT.RZONE, 10) != 0) room = add(GEOTXT.LZONE) && add(GEOTXT.RZONE);
      } else {
        room = add(GEOTXT.LINNAM);
      }
      if (!room) {
        BLDCOM.NNAMES = 0;
        return fail("TOO MANY ZONE NAMES", unit);
      }
    }
    if (BLDCOM.NNAMES < 1 && !extracted) return fail("NO ZONE NAMES EXTRACTED FROM SEGMENTS", unit);
    compact();
    if (EXECOM.DBGLEV > 2) {
      logLine(" TEMP ITEMS LIST");
      for (int32_t i = 0; i < BLDCOM.NNAMES; i += 4) {
        std::string line;
        for (int32_t k = i; k < i + 4 && k < BLDCOM.NNAMES; ++k)
        {
          line += ' ';
          line.append(BLDCOM.names[static_cast<size_t>(k)].data(), 16);
        }
        logLine(line);
      }
    }
    WACLOS(unit);
  } catch (const WaError& e) {
    BLDCOM.NNAMES = 0;
    return fail(e.what(), unit);
  }
  EXECOM.TSKOK = 1;
}
