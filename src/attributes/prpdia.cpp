// PRPDIA: "PREPARE DIAGRAMS". Turns the classified values of the map into
// diagram data: class counts, a value histogram, the sorted values, or the
// value pairs of a two-variate map.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "attributes/diagrams.h"
#include "common/attarr.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"

// Fills one list per variate in DIALST, with its length in DIANO and its axis limits in MAPCOM,
// according to the diagram type. PRPDIA checks the option and type, then prepare reads the
// classified values, their display pointers and the class limits in RANGES, so classification has
// to come first. Value and pointer arrays are read from index 1, while the lists are filled from
// index 0.
float DIALST[2][kDiaList];

int32_t diagrams::binCount(int32_t n) {
  if (n < 1) return 2;
  const float l = std::log2(static_cast<float>(n)) + 0.5f;
  int32_t no = static_cast<int32_t>(std::trunc(l * l + 0.5f));
  return std::max(std::min(no, n), 2);
}

// Gives a range of one value some width: 50 to 50 becomes 45 to 55, and 0 to 0 becomes -1 to 1.
void diagrams::widenEmpty(float& lo, float& hi) {
  if (hi != lo) return;
  const float d = lo == 0.0f ? 1.0f : std::fabs(lo) / 10.0f;
  lo -= d;
  hi += d;
}

void DMPDIA() {
  if (EXECOM.DBGLEV < 3) return;
  using fortran::formatF;
  using fortran::formatI;
  logLine(" DIAGRAM TYPE & STATS TYPE" + formatI(state(st::DIAGTY), 5) + formatI(state(st::STATTY), 5));
  std::string l = " HISTOGRAM VIEWPORT=";
  for (const float* b : {MAPCOM.VIEWH, MAPCOM.DIADVP[0], MAPCOM.DIADVP[1]})
    for (int k = 0; k < 4; ++k) l += formatF(b[k], 8, 2);
  logLine(l);
  logLine(" NO VMIN&MAX OMIN&MAX" + formatI(MAPCOM.DIANO[0], 10) + formatI(MAPCOM.DIANO[1], 10));
  for (const float* p : {MAPCOM.DIAVMN, MAPCOM.DIAVMX, MAPCOM.DIAOMN, MAPCOM.DIAOMX})
    logLine(formatF(p[0], 10, 2) + formatF(p[1], 10, 2));
}

namespace {

bool fail(const std::string& message) {
  SHWMSG(message);
  EXECOM.TSKOK = 0;
  return false;
}

// Classes of variate V as the diagrams count them; RANGES holds 17 limits.
int32_t classes(int32_t v, int32_t type) {
  // A count above 16 falls back to 8, so indexing RANGES by the class count stays inside the
  // array.
  int32_t nc = MAPCOM.NCLASS[v - 1];
  if (nc > 64 || (type == 1 && nc == 64)) nc = 8;
  if (nc > 16) nc = 8;
  return std::max(nc, 1);
}

void prepare(int32_t v, int32_t type) {
  const int32_t i = v - 1;
  const int32_t nc = classes(v, type);
  const float lo = MAPCOM.RANGES[i][0], hi = MAPCOM.RANGES[i][nc];
  const int32_t n = std::clamp(MAPCOM.NTOCLS[i], 0, kDiaList);
  const float* val = ATTARR.ATTVAL[i];
  const int16_t* ptr = ATTARR.ATTPTR[i];
  float* list = DIALST[i];
  int32_t& no = MAPCOM.DIANO[i];
  switch (type) {
    case 1: {
      no = 2 * nc;
      float top = -1.0E-31f;
      for (int32_t k = 1; k <= nc; ++k) {
        const float c = static_cast<float>(MAPCOM.NINCLS[i][k - 1]);
        list[2 * k - 2] = c;
        list[2 * k - 1] = MAPCOM.RANGES[i][k];
        top = std::max(top, c);
      }
      // Here the DIAVMN and DIAVMX limits hold counts and the DIAOMN and DIAOMX limits hold
      // values; type 2 has them the other way round.
      MAPCOM.DIAVMN[i] = 0.0f;
      MAPCOM.DIAVMX[i] = top;
      MAPCOM.DIAOMN[i] = lo;
      MAPCOM.DIAOMX[i] = hi;
      break;
    }
    case 2: {
      no = diagrams::binCount(n);
      std::fill(list, list + no, 0.0f);
      const float f = hi == lo ? 1.0f : static_cast<float>(no - 1) / (hi - lo);
      for (int32_t j = 1; j <= n; ++j) {
        // Values outside the class range have no bin.
        if (ptr[j] <= 0 || !(val[j] >= lo && val[j] <= hi)) continue;
        // The no - 1 steps span lo to hi, with the end bins centred on the ends. With lo 0, hi 10
        // and 6 bins, f is 0.5: 0.9 gives 1.95, bin 1, while 1.0 gives 2.0, bin 2, and 10 gives
        // bin 6.
        const float b = std::trunc((val[j] - lo) * f + 1.5f);
        if (!(b >= 1.0f && b <= static_cast<float>(no))) continue;
        list[static_cast<int32_t>(b) - 1] += 1.0f;
      }
      MAPCOM.DIAVMN[i] = lo;
      MAPCOM.DIAVMX[i] = hi;
      MAPCOM.DIAOMN[i] = 0.0f;
      MAPCOM.DIAOMX[i] = *std::max_element(list, list + no);
      break;
    }
    case 3: {
      // Every value inside the class range, ties at either end included.
      no = 0;
      for (int32_t j = 1; j <= n; ++j)
        if (ptr[j] > 0 && val[j] >= lo && val[j] <= hi) list[no++] = val[j];
      MAPCOM.DIAVMN[i] = lo;
      MAPCOM.DIAVMX[i] = hi;
      break;
    }
    default: {
      no = std::clamp(MAPCOM.NDISP, 0, kDiaList);
      std::fill(list, list + no, EXECOM.RMISS);
      for (int32_t j = 1; j <= n; ++j) {
        // Negative pointers count here too, unlike in types 2 and 3. The list is indexed by
        // display position, so equal indices in both lists form a pair, and unfilled positions
        // keep RMISS.
        const int32_t p = std::abs(static_cast<int32_t>(ptr[j]));
        if (p >= 1 && p <= no && val[j] >= lo && val[j] <= hi) list[p - 1] = val[j];
      }
      MAPCOM.DIAVMN[i] = lo;
      MAPCOM.DIAVMX[i] = hi;
      break;
    }
  }
  if (EXECOM.DBGLEV > 3) {
    logLine(" DIAGRAM DATA FOR VARIATE" + fortran::formatI(v, 4));
    logLine(" NO VALS" + fortran::formatI(no, 5));
    for (int32_t k = 0; k < no; k += 10) {
      std::string l;
      for (int32_t m = k; m < std::min(no, k + 10); ++m) l += fortran::formatF(list[m], 8, 2);
      logLine(l);
    }
  }
}

}  // namespace

void PRPDIA(int32_t& option) {
  TSKBAN("PRPDIA");
  SHWTTL(0, "PREPARE DIAGRAMS");
  if (option != 1 && option != 2) {
    fail("PARAM PRPDIA");
    return;
  }
  const int32_t type = option == 2 ? 2 : state(st::DIAGTY);
  if (type < 1 || type > 4) {
    fail("ILLEGAL DIAGRAM TYPE");
    return;
  }
  // Type 4 prepares both variates whatever NATTS holds, since it needs pairs.
  const int32_t nv = type == 4 ? 2 : std::clamp(state(st::NATTS), 0, 2);
  for (int32_t v = 1; v <= nv; ++v) prepare(v, type);
  EXECOM.TSKOK = 1;
}
