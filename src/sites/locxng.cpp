// LOCXNG: whether a route leg crosses a barrier or freeway; touching ranges,
// parallel segments and crossings at an end point do not count.
#include <algorithm>
#include <cmath>

#include "sites/loccom.h"

int32_t LOCXNG(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
  const float tol = 0.001f;
  if (std::max(x1, x2) <= std::min(x3, x4) || std::min(x1, x2) >= std::max(x3, x4) ||
      std::max(y1, y2) <= std::min(y3, y4) || std::min(y1, y2) >= std::max(y3, y4))
    return 0;
  float x, y;
  if (x4 == x3) {
    if (x2 == x1) return 0;
    x = x3;
    y = (x3 - x1) / (x2 - x1) * (y2 - y1) + y1;
  } else if (x2 == x1) {
    x = x1;
    y = (x1 - x3) / (x4 - x3) * (y4 - y3) + y3;
  } else {
    float m2 = (y4 - y3) / (x4 - x3), m1 = (y2 - y1) / (x2 - x1);
    if (m1 == m2) return 0;
    x = (x3 * m2 - x1 * m1 - y3 + y1) / (m2 - m1);
    y = (x - x3) * m2 + y3;
  }
  if ((x4 - x) * (x - x3) < 0 || (x2 - x) * (x - x1) < 0 || (y4 - y) * (y - y3) < 0 || (y2 - y) * (y - y1) < 0)
    return 0;
  const float ex[4] = {x1, x2, x3, x4}, ey[4] = {y1, y2, y3, y4};
  for (int k = 0; k < 4; ++k)
    if (std::fabs(ex[k] - x) + std::fabs(ey[k] - y) < tol) return 0;
  return 1;
}
