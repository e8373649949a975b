// SRTATT: "SORT ATTRIBUTES". Copies the current record of one variate with
// its display links into ATTVAL and ATTPTR and sorts them by value; refuses
// an option other than 1 or 2 and a variate the map does not have.
#include <algorithm>
#include <string>

#include "attributes/attributes.h"
#include "common/attarr.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/tskban.h"
#include "files/dumps.h"
#include "files/namlst.h"

namespace {
struct ValueColumn {
  struct Value {
    float x;
    int16_t p;
  };
  float* val;
  int16_t* ptr;
  Value get(int32_t i) const { return {val[i - 1], ptr[i - 1]}; }
  void put(int32_t i, const Value& v) {
    val[i - 1] = v.x;
    ptr[i - 1] = v.p;
  }
  bool less(const Value& a, const Value& b) const { return a.x < b.x; }
};
}  // namespace

void SRTVAL(float* values, int16_t* pointers, int32_t n) {
  ValueColumn column{values, pointers};
  names::partitionSort(n, column);
}

void SRTATT(int32_t& option) {
  TSKBAN("SRTATT");
  DMPMAP();
  DMPSEL();
  SHWTTL(0, "SORT ATTRIBUTES");
  if (option != 1 && option != 2) {
    SHWMSG("PARAM SRTATT");
    EXECOM.TSKOK = 0;
    return;
  }
  const int32_t v = option;
  SHWTTL(1, (v == 1 ? " SORT PRIMARY ATTRIBUTE NO" : " SORT SECOND ATTRIBUTE NO") +
                fortran::formatI(MAPCOM.ATTNUM[v - 1], 5));
  if (v > state(st::NOVAR) && v > state(st::NATTS)) {
    SHWMSG("SYSTEM ERROR SRTATT");
    EXECOM.TSKOK = 0;
    return;
  }
  const int32_t n = std::min<int32_t>(MAPCOM.NATREC[v - 1], 30001);
  for (int32_t j = 1; j <= n; ++j) {
    ATTARR.ATTVAL[v - 1][j] = ATTARR.ATTCOL[v - 1][j];
    ATTARR.ATTPTR[v - 1][j] = ATTARR.ITMREF[v - 1][j];
  }
  SRTVAL(&ATTARR.ATTVAL[v - 1][1], &ATTARR.ATTPTR[v - 1][1], n);
  DMPVAL(&ATTARR.ATTVAL[v - 1][1]);
  DMPPTR(&ATTARR.ATTPTR[v - 1][1]);
  DMPMAP();
  DMPSEL();
  EXECOM.TSKOK = 1;
}
