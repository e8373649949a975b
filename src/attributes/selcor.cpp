// Picks the correlations of chosen independent variables out of a packed
// correlation matrix.
#include "attributes/statnum.h"

void SELCOR(int32_t /*m*/, const float* r, int32_t ndep, int32_t k, int32_t* isave, float* rx, float* ry) {
  int32_t next = 0;
  for (int32_t j = 0; j < k; ++j) {
    int32_t l2 = isave[j];
    ry[j] = r[stats::packed(ndep, l2)];
    for (int32_t i = 0; i < k; ++i) rx[next++] = r[stats::packed(isave[i], l2)];
  }
  isave[k] = ndep;
}
