// Fixed-column fields of the system's own texts: a line shorter than its
// layout reads as if padded with blanks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "exchange/textlines.h"

namespace exchange {

// Columns COL (0-based) to COL+WIDTH-1 of LINE, blank-padded to WIDTH.
std::string fieldText(std::string_view line, size_t col, size_t width);
// An Iw field; false when it does not read as an integer.
bool fieldInt(std::string_view line, size_t col, size_t width, int32_t& value);
// A Gw.d field (D implied decimals when no point is written); false when it
// does not read as a number.
bool fieldReal(std::string_view line, size_t col, size_t width, int decimals, float& value);

// Lists that continue over further lines with the same layout: 8 fields of
// 10 columns each. False at the end of the text or on a field that does not
// read.
bool readInts(TextLines& lines, int32_t* out, int32_t n);
bool readReals(TextLines& lines, float* out, int32_t n, int decimals);

}  // namespace exchange
