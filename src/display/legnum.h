// Class-limit numbers of the legends: the format, typed in the legend
// definition or chosen from the limits, as kind, width and decimals.
#pragma once

#include <cstdint>
#include <string>

namespace display {

struct NumberFormat {
  int32_t kind = 1;  // 1 integer, 2 fixed point, 3 exponent
  int32_t width = 8;
  int32_t decimals = 0;
};

// Reads "(Iw)", "(Fw.d)" or "(Ew.d)" (one digit each); false for any other
// text, blank included.
bool parseFormat(const std::string& text, NumberFormat& format);
// The text kept in the legend definition for FORMAT.
std::string formatText(const NumberFormat& format);
// X in the format: integers rounded, halves away from zero.
std::string formatNumber(float x, const NumberFormat& format);
// The format NICFMT chooses for the limits of N classes, narrowed to 8
// columns; WARN is set when the numbers may not fit.
NumberFormat chooseFormat(const float* ranges, int32_t n, bool& warn);
// The limit X as a legend shows it: written in FORMAT, without the field's
// leading blanks, whole. WIDE is set when it is longer than the 8 columns
// of a range line.
std::string rangeText(float x, const NumberFormat& format, bool& wide);
// The warning of range texts that may not fit, shown once for a legend.
void warnWideRanges();
// Narrows a chosen format wider than 8 columns: fixed and exponent formats
// give up decimals for the excess while one stays, then take width 8. True
// when the format was wider than 8.
bool narrow(NumberFormat& format);

}  // namespace display
