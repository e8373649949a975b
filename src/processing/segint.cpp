// SEGINT: two straight segments by the signs of their ends against each
// other's line; a zero denominator after both sign tests is the collinear
// case, overlapping or not.
#include "processing/overlay.h"

void SEGINT(int32_t& result, double x1, double y1, double x2, double y2, double x3, double y3, double x4,
            double y4, double& xi, double& yi) {
  const double a1 = y2 - y1, b1 = x1 - x2, c1 = x2 * y1 - x1 * y2;
  const double r3 = a1 * x3 + b1 * y3 + c1, r4 = a1 * x4 + b1 * y4 + c1;
  if (r3 != 0.0 && r4 != 0.0 && r3 * r4 >= 0.0) {
    result = 0;
    return;
  }
  const double a2 = y4 - y3, b2 = x3 - x4, c2 = x4 * y3 - x3 * y4;
  const double r1 = a2 * x1 + b2 * y1 + c2, r2 = a2 * x2 + b2 * y2 + c2;
  if (r1 != 0.0 && r2 != 0.0 && r1 * r2 >= 0.0) {
    result = 0;
    return;
  }
  const double denom = a1 * b2 - a2 * b1;
  if (denom == 0.0) {
    result = 2;
    return;
  }
  xi = (b1 * c2 - b2 * c1) / denom;
  yi = (a2 * c1 - a1 * c2) / denom;
  result = 1;
}
