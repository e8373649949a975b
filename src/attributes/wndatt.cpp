// WNDATT: "WINDOW ATTRIBUTES". Keeps, of each variate's sorted values, those
// with a value that are to be classified (NTOCLS); refuses a variate with
// none, or with fewer than its classes unless it is shaded continuously.
#include <algorithm>

#include "attributes/attributes.h"
#include "common/attarr.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/tskban.h"
#include "files/dumps.h"

namespace attributes {

int32_t packValues(float* val, int16_t* ptr, int32_t n) {
  int32_t k = 0;
  for (int32_t i = 1; i <= n; ++i) {
    if (val[i] == EXECOM.RMISS || ptr[i] < 0) continue;
    ++k;
    val[k] = val[i];
    ptr[k] = ptr[i];
  }
  return k;
}

}  // namespace attributes

void WNDATT(int32_t&) {
  TSKBAN("WNDATT");
  SHWTTL(0, "WINDOW ATTRIBUTES");
  for (int32_t v = 1; v <= state(st::NATTS) && v <= 2; ++v) {
    SHWTTL(1, (v == 1 ? " WINDOW PRIMARY ATTRIBUTE NO" : " WINDOW SECONDARY ATTRIBUTE NO") +
                  fortran::formatI(MAPCOM.ATTNUM[v - 1], 5));
    // A second run must not pack what the first left: start again from the
    // record's values in sorted order.
    const int32_t n = std::min<int32_t>(MAPCOM.NATREC[v - 1], 30001);
    for (int32_t j = 1; j <= n; ++j) {
      ATTARR.ATTVAL[v - 1][j] = ATTARR.ATTCOL[v - 1][j];
      ATTARR.ATTPTR[v - 1][j] = ATTARR.ITMREF[v - 1][j];
    }
    SRTVAL(&ATTARR.ATTVAL[v - 1][1], &ATTARR.ATTPTR[v - 1][1], n);
    int32_t k = attributes::packValues(ATTARR.ATTVAL[v - 1], ATTARR.ATTPTR[v - 1], n);
    if (k == 0) {
      SHWMSG("NO ATTRIBUTE VALUES - NAMES DONT MATCH");
      EXECOM.TSKOK = 0;
      return;
    }
    const int32_t qmeth = state(v == 1 ? st::QMETH1 : st::QMETH2);
    if (k < MAPCOM.NCLASS[v - 1] && qmeth != 6) {
      SHWMSG(" NO ZONES LESS THAN NO CLASSES" + fortran::formatI(k, 8));
      EXECOM.TSKOK = 0;
      return;
    }
    MAPCOM.NTOCLS[v - 1] = k;
  }
  DMPMAP();
  DMPSEL();
  EXECOM.TSKOK = 1;
}
