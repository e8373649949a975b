#include "attributes/tmplst.h"

#include <algorithm>
#include <cstring>

#include "common/itemlists.h"
#include "common/mapcom.h"
#include "files/namlst.h"

namespace tmplst {

namespace {
bool reserved(const char* e) {
  static const char kOut[] = "OUTSIDE         ", kInt[] = "INTERNAL        ";
  return std::memcmp(e, kOut, 16) == 0 || std::memcmp(e, kInt, 16) == 0;
}
}  // namespace

void sortAndCompact() {
  int32_t n = std::clamp(MAPCOM.NTEMP, 0, itm::kSlots - 1);
  SRTNMP(n, TMPLST, SPCWRK.TMPTYP);
  int32_t kept = 0;
  for (int32_t i = 0; i < n; ++i) {
    if (reserved(TMPLST[i])) continue;
    if (kept > 0 && std::memcmp(TMPLST[kept - 1], TMPLST[i], 16) == 0) continue;
    if (kept != i) {
      std::memcpy(TMPLST[kept], TMPLST[i], 16);
      SPCWRK.TMPTYP[kept] = SPCWRK.TMPTYP[i];
    }
    ++kept;
  }
  MAPCOM.NTEMP = kept;
}

int16_t typeOf(const char* name) {
  const int32_t k = NAMIDX(name, MAPLST, MAPCOM.NDISP);
  return k >= 1 ? ITMTYP[k - 1] : 0;
}

}  // namespace tmplst
