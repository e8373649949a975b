/*
 * Loads a text whole and cuts fixed-column fields out of its lines. The field readers share slice,
 * which tolerates short lines, and the list readers build on them, taking lines from the caller's
 * TextLines and so leaving it after the last line used.
 */
#include "exchange/stdfields.h"

#include <fstream>
#include <iterator>

#include "common/fortran.h"

namespace exchange {

namespace {

std::string_view slice(std::string_view line, size_t col, size_t width) {
  // substr throws when the start lies beyond the end, so a column past a short line gives an empty
  // field.
  if (col >= line.size()) return {};
  return line.substr(col, width);
}

}  // namespace

bool readWholeFile(const std::string& hostPath, std::string& text) {
  std::ifstream in(hostPath, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) return false;
  // A byte order mark would shift the columns of the first line, so it is removed.
  text.erase(0, byteOrderMark(text));
  return true;
}

std::string fieldText(std::string_view line, size_t col, size_t width) {
  std::string s(slice(line, col, width));
  s.resize(width, ' ');
  return s;
}

bool fieldInt(std::string_view line, size_t col, size_t width, int32_t& value) {
  return fortran::readInt(slice(line, col, width), value) == fortran::kOk;
}

bool fieldReal(std::string_view line, size_t col, size_t width, int decimals, float& value) {
  return fortran::readReal(slice(line, col, width), decimals, value) == fortran::kOk;
}

bool readInts(TextLines& lines, int32_t* out, int32_t n) {
  std::string_view line;
  // A list of 19 takes three lines of 8, 8 and 3 fields; a list of 0 takes no line and succeeds.
  for (int32_t i = 0; i < n; i += 8) {
    if (!lines.next(line)) return false;
    int32_t m = n - i < 8 ? n - i : 8;
    for (int32_t k = 0; k < m; ++k)
      if (!fieldInt(line, static_cast<size_t>(k) * 10, 10, out[i + k])) return false;
  }
  return true;
}

// On failure the values read before the bad field are already in OUT.
bool readReals(TextLines& lines, float* out, int32_t n, int decimals) {
  std::string_view line;
  for (int32_t i = 0; i < n; i += 8) {
    if (!lines.next(line)) return false;
    int32_t m = n - i < 8 ? n - i : 8;
    for (int32_t k = 0; k < m; ++k)
      if (!fieldReal(line, static_cast<size_t>(k) * 10, 10, decimals, out[i + k])) return false;
  }
  return true;
}

}  // namespace exchange
