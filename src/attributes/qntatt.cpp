// QNTATT: "QUANTISE". Classifies the display items of each attribute in use
// by its method and counts the zones shown as missing and as excluded.
// Refuses an unknown method, a range without values, limits that decrease
// and counts that pass the values in range.
#include <algorithm>
#include <string>

#include "attributes/attributes.h"
#include "common/attarr.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/dumps.h"

namespace {

// The counts start from 0 each time, so a second run does not add again.
void countMissing(int32_t v) {
  const int32_t ndisp = MAPCOM.NDISP;
  if (state(st::MTYPE) == 22) {
    if (v != 2) return;
    MAPCOM.NMISS = MAPCOM.NEXCL = 0;
    for (int32_t i = 0; i < ndisp; ++i) {
      if (ITMCLS[0][i] == -1 || ITMCLS[1][i] == -1) ++MAPCOM.NMISS;
      if (ITMCLS[0][i] == -2 || ITMCLS[1][i] == -2) ++MAPCOM.NEXCL;
    }
  } else {
    if (v != 1) return;
    MAPCOM.NMISS = MAPCOM.NEXCL = 0;
    for (int32_t i = 0; i < ndisp; ++i) {
      if (ITMTYP[i] != itm::kZone) continue;
      if (ITMCLS[0][i] == -1) ++MAPCOM.NMISS;
      if (ITMCLS[0][i] == -2) ++MAPCOM.NEXCL;
    }
  }
}

}  // namespace

void QNTATT(int32_t&) {
  TSKBAN("QNTATT");
  DMPSEL();
  SHWTTL(0, "QUANTISE");
  for (int32_t v = 1; v <= std::min(state(st::NATTS), 2); ++v) {
    SHWTTL(1, (v == 1 ? "QUANTISE PRIMARY ATTRIBUTE NO" : "QUANTISE SECONDARY ATTRIBUTE NO") +
                  fortran::formatI(MAPCOM.ATTNUM[v - 1], 5));
    attributes::Variate q;
    q.v = v;
    q.method = state(v == 1 ? st::QMETH1 : st::QMETH2);
    q.nclass = MAPCOM.NCLASS[v - 1];
    q.ranges = MAPCOM.RANGES[v - 1];
    q.nincls = MAPCOM.NINCLS[v - 1];
    q.qpct = MAPCOM.QPCT[v - 1];
    q.qinfo = MAPCOM.QINFO[v - 1];
    q.val = ATTARR.ATTVAL[v - 1];
    q.ptr = ATTARR.ATTPTR[v - 1];
    q.ntocls = std::clamp(MAPCOM.NTOCLS[v - 1], 0, 30001);
    q.itmref = ATTARR.ITMREF[v - 1];
    q.natrec = std::clamp(MAPCOM.NATREC[v - 1], 0, 30001);
    q.cls = ITMCLS[v - 1];
    q.ndisp = std::clamp(MAPCOM.NDISP, 0, 30001);
    if (!attributes::classify(q)) return;
    countMissing(v);
    if (EXECOM.DBGLEV > 3) {
      logLine(" ASSIGNED CLASSES");
      for (int32_t i = 0; i < q.ndisp; i += 20) {
        std::string s;
        for (int32_t j = i; j < std::min(q.ndisp, i + 20); ++j) s += fortran::formatI(ITMCLS[v - 1][j], 3);
        logLine(s);
      }
    }
  }
  DMPMAP();
  DMPSEL();
  EXECOM.TSKOK = 1;
}
