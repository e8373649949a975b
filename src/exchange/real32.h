// A number read from a file is kept only where a 32-bit real holds it.
#pragma once

#include <cmath>
#include <limits>

namespace exchange {

// F := V when V is finite and within the range of a 32-bit real.
inline bool real32(double v, float& f) {
  if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) return false;
  f = static_cast<float>(v);
  return true;
}

}  // namespace exchange
