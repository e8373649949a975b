// The value field of the simple attributes text as AMLATT writes it.
#pragma once

#include <string>

namespace sites {
// V in 10 columns with a decimal point, in the F or E form that keeps the
// most significant digits (F on a tie); the missing value reads back as missing.
std::string simpleValue(float v);
}  // namespace sites
