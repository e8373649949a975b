// GENNAM: "GENERATE NAMES FILE". Writes the temporary item list, sorted and
// compacted with its item types, as a names file or as a text list of one
// name a line. Refuses an empty list and an unknown option.
#include <cstring>
#include <string>

#include "attributes/tmplst.h"
#include "common/execom.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/filnam.h"
#include "files/namfile.h"
#include "files/pathres.h"
#include "files/stamps.h"
#include "files/wafile.h"

namespace gennam {

// Sorts and compacts the temporary list and writes its names to the output
// file at debug level 3; false (after the message) when none is left.
bool prepareNames() {
  tmplst::sortAndCompact();
  if (MAPCOM.NTEMP < 1) {
    SHWMSG("NO NAMES DEFINED");
    EXECOM.TSKOK = 0;
    return false;
  }
  if (EXECOM.DBGLEV >= 3) {
    logLine(" SORTED NAMES");
    for (int32_t i = 0; i < MAPCOM.NTEMP; i += 10) {
      std::string row = " ";
      for (int32_t k = i; k < MAPCOM.NTEMP && k < i + 10; ++k) row.append(TMPLST[k], 10);
      logLine(row);
    }
  }
  return true;
}

// The external data file (type 8) opened for writing on UNIT.
bool openText(int32_t unit) {
  const files::ResolvedPath p = files::resolvePath(std::string(filnam::outputFull(8), filnam::kFull));
  if (!p.ok() || !seq::open(unit, p.path, seq::Mode::Write)) {
    SHWMSG("ERROR OPENING OUTPUT FILE");
    EXECOM.TSKOK = 0;
    return false;
  }
  return true;
}

}  // namespace gennam

void GENNAM(int32_t& option) {
  TSKBAN("GENNAM");
  SHWTTL(0, "GENERATE NAMES FILE");
  if (!gennam::prepareNames()) return;
  GETTTL("NAMES", NAMCOM.NAMTTL, " ");
  FIDSTP(NAMCOM.NAMIDT);
  const int32_t unit = EXECOM.LUNDAT[0];
  if (option == 1) {
    WAOPEN(unit, std::string(filnam::outputFull(14), filnam::kFull), 2);
    NAMCOM.HDR.NAMSPR = 0;
    NAMCOM.HDR.NNAMES = MAPCOM.NTEMP;
    int32_t wa = 1;
    NAMWHD(unit, wa);
    NAMWLS(unit, TMPLST, wa);
    WACLOS(unit);
  } else if (option == 2) {
    if (!gennam::openText(unit)) return;
    seq::write(unit, std::string(NAMCOM.NAMTTL, 80));
    for (int32_t j = 0; j < MAPCOM.NTEMP; ++j) seq::write(unit, std::string(TMPLST[j], 10));
    seq::close(unit);
  } else {
    SHWMSG("SYSTEM ERROR - PARAMETER PASSED TO GENNAM INVALID");
    EXECOM.TSKOK = 0;
    return;
  }
  EXECOM.TSKOK = 1;
}
