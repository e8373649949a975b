/*
 * Turns class limits into the short texts that stand beside the legend samples. A format comes
 * from parseFormat or, through NICFMT, from chooseFormat, which passes it to narrow() to bring it
 * down to 8 columns. rangeText then writes each limit with it and reports texts that are too long,
 * so a caller can gather both causes and warn once.
 */
#include "display/legnum.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "files/nicint.h"

namespace display {

bool parseFormat(const std::string& text, NumberFormat& f) {
  if (text.size() < 4 || text[0] != '(') return false;
  const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(text[1])));
  if (!std::isdigit(static_cast<unsigned char>(text[2])) || text[2] == '0') return false;
  // Filled apart from F, which keeps its values when the text turns out to be invalid.
  NumberFormat g;
  g.width = text[2] - '0';
  if (kind == 'I') {
    if (text[3] != ')') return false;
    g.kind = 1;
  } else if (kind == 'F' || kind == 'E') {
    if (text.size() < 6 || text[3] != '.' || !std::isdigit(static_cast<unsigned char>(text[4])) || text[5] != ')')
      return false;
    g.kind = kind == 'F' ? 2 : 3;
    g.decimals = text[4] - '0';
  } else {
    return false;
  }
  f = g;
  return true;
}

std::string formatText(const NumberFormat& f) {
  const std::string w = std::to_string(f.width), d = std::to_string(f.decimals);
  if (f.kind == 1) return "(I" + w + ")";
  return (f.kind == 2 ? "(F" : "(E") + w + "." + d + ")";
}

std::string formatNumber(float x, const NumberFormat& f) {
  // Rounded in double and written as a 64-bit integer, so limits beyond the 32-bit range still
  // convert.
  if (f.kind == 1) return fortran::formatI(static_cast<int64_t>(std::llround(static_cast<double>(x))), f.width);
  if (f.kind == 2) return fortran::formatF(x, f.width, f.decimals);
  return fortran::formatE(x, f.width, f.decimals);
}

std::string rangeText(float x, const NumberFormat& f, bool& wide) {
  const std::string s = formatNumber(x, f);
  const size_t first = s.find_first_not_of(' ');
  std::string t = first == std::string::npos ? std::string() : s.substr(first);
  // WIDE is only ever set here, never cleared, so one flag can serve a whole row of limits.
  if (t.size() > 8) wide = true;
  return t;
}

void warnWideRanges() { SHWMSG("WARNING: LEGEND RANGES MAY BE TRUNCATED"); }

bool narrow(NumberFormat& f) {
  if (f.width <= 8) return false;
  if (f.kind != 1) {
    // F12.6 is 4 too wide and becomes F8.2. For F12.3 no decimal would remain, so it keeps its 3
    // and becomes F8.3. Integers keep their width and are merely reported.
    if (f.decimals - (f.width - 8) > 0) f.decimals -= f.width - 8;
    f.width = 8;
  }
  return true;
}

NumberFormat chooseFormat(const float* r, int32_t n, bool& warn) {
  float maxw = -99.9f;
  // The widest class sets the step handed to NICFMT.
  for (int32_t k = 1; k <= n; ++k) maxw = std::max(maxw, r[k] - r[k - 1]);
  const float low = r[0] - 0.1f * maxw, high = r[n - 1] + 0.1f * maxw;
  NumberFormat f;
  NICFMT(low, high, maxw, f.kind, f.width, f.decimals);
  if (EXECOM.DBGLEV >= 3)
    logLine(fortran::line("(' NICFMT',3F8.2,3I6)", {r[0], r[n - 1], maxw, f.kind, f.width, f.decimals}));
  // Any other kind is treated as exponent, the form that formatText and formatNumber fall back on.
  if (f.kind != 1 && f.kind != 2) f.kind = 3;
  warn = narrow(f);
  if (EXECOM.DBGLEV > 3) logLine(" LEGEND FORMAT " + formatText(f));
  return f;
}

}  // namespace display
