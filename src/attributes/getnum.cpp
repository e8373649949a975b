// GETNUM: "GET ITEM NUMBERS". Links every item of each variate's attribute
// file to its display position and its quantisation list (ITMREF). The
// file's names go to a work area of its own, so the temporary list stays.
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
#include "files/attfile.h"
#include "files/filnam.h"
#include "files/namlst.h"
#include "files/wafile.h"

namespace attributes {

int16_t itemRef(int32_t k, int32_t q) {
  if (k > 0) return static_cast<int16_t>(q > 0 ? k : -k);
  return static_cast<int16_t>(q > 0 ? 0 : -30001);
}

}  // namespace attributes

namespace {

char fileNames[att::kMaxItems + 1][16];

void listNames(const char* head, const char (*names)[16], int32_t n) {
  logLine(head);
  for (int32_t i = 0; i < n; i += 5) {
    std::string s;
    for (int32_t j = i; j < std::min(n, i + 5); ++j) s += ' ' + std::string(names[j], 16);
    logLine(s);
  }
}

}  // namespace

void GETNUM(int32_t&) {
  TSKBAN("GETNUM");
  SHWTTL(0, "GET ITEM NUMBERS");
  for (int32_t v = 1; v <= std::min(state(st::NATTS), 2); ++v) {
    const int32_t unit = EXECOM.LUNDAT[0];
    int32_t status = 0;
    ATTRHD(unit, std::string(filnam::inputFull(2 + v), filnam::kFull), status, -1);
    if (status != 0) {
      WACLOS(unit);
      EXECOM.TSKOK = 0;
      return;
    }
    const int32_t nitems = ATTCOM.HDR.NITEMS;
    if (EXECOM.DBGLEV > 2) logLine(" MITEMS,NAZONE " + fortran::formatI(MAPCOM.NDISP, 8) + fortran::formatI(nitems, 8));
    int32_t wa = ATTCOM.HDR.ATWNAM;
    if (nitems > 0) WAGETC(unit, &fileNames[0][0], 16 * nitems, wa);
    const char(*qlist)[16] = v == 1 ? QNTLS1 : QNTLS2;
    const int32_t nq = v == 1 ? MAPCOM.NQLST1 : MAPCOM.NQLST2;
    for (int32_t j = 1; j <= nitems; ++j) {
      const char* name = fileNames[j - 1];
      const int32_t k = NAMIDX(name, MAPLST, MAPCOM.NDISP);
      // An item left out of the display is shown, but classified as
      // excluded, like one not in the quantisation list.
      const int32_t q = k > 0 && DSPFLG[k - 1] == 0 ? 0 : NAMIDX(name, qlist, nq);
      ATTARR.ITMREF[v - 1][j] = attributes::itemRef(k, q);
    }
    if (EXECOM.DBGLEV > 3) {
      listNames(" ITEM LIST", MAPLST, MAPCOM.NDISP);
      listNames(" QUANT LIST", qlist, nq);
      logLine(" ATTR NAME & NUMBER");
      for (int32_t j = 1; j <= nitems; ++j)
        logLine(' ' + std::string(fileNames[j - 1], 16) + fortran::formatI(ATTARR.ITMREF[v - 1][j], 7));
    }
    WACLOS(unit);
  }
  EXECOM.TSKOK = 1;
}
