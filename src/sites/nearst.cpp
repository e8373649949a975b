// NEARST: unconstrained allocation; each demand point's whole demand goes to
// its nearest site, the last of equally near ones.
#include "sites/loccom.h"

void NEARST(int32_t NSITE, int32_t NDEM, const float* DISTAB, int32_t* ALLOC, const int32_t* DEMW,
            const int32_t* SITSTA, double& TOTAL, double& SHARE) {
  TOTAL = 0.0;
  SHARE = 0.0;
  for (int32_t i = 0; i < NDEM; ++i) {
    const float* row = DISTAB + size_t(i) * NSITE;
    int32_t* arow = ALLOC + size_t(i) * NSITE;
    float dmin = 9.999E21f;
    int32_t b = 0;
    for (int32_t j = 0; j < NSITE; ++j) {
      arow[j] = 0;
      if (row[j] <= dmin) {
        dmin = row[j];
        b = j;
      }
    }
    if (NSITE == 0) continue;
    TOTAL += double(dmin) * DEMW[i];
    if (SITSTA[b] != 2) SHARE += DEMW[i];
    arow[b] = DEMW[i];
  }
}
