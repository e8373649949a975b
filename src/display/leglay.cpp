/*
 * Turns a viewport width into a whole number of columns and fails the task when there is none.
 */
#include "display/leglay.h"

#include <cmath>

#include "common/execom.h"
#include "common/prompts.h"

namespace display {

int32_t legendColumns(const float* vp, float colw) {
  // Adding 0.5 before floor rounds to the nearest: 2.6 columns give 3, and 0.4 gives 0.
  const int32_t ncol = colw > 0.0f ? static_cast<int32_t>(std::floor((vp[1] - vp[0]) / colw + 0.5f)) : 0;
  if (ncol < 1) {
    SHWMSG("LEGEND VIEWPORT TOO NARROW");
    EXECOM.TSKOK = 0;
  }
  return ncol;
}

}  // namespace display
