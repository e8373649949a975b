// The attribute template's lines, as the simple attributes import reads them.
#pragma once

#include <cstdint>
#include <string>

namespace genatt {
// Characters 1-10 of ENTRY, the value TENTHS / 10 in F6.1, 4 blanks,
// "DESCRIPTION" and ATTRIBUTE (I4) in 30, "UNITS" and ATTRIBUTE (I4) in 10.
std::string templateLine(const char* entry, int32_t tenths, int32_t attribute);
}  // namespace genatt
