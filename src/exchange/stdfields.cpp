#include "exchange/stdfields.h"

#include <fstream>
#include <iterator>

#include <cmath>

namespace exchange {

namespace {

std::string_view slice(std::string_view line, size_t col, size_t width) {
  if (col >= line.size()) return {};
  return line.substr(col, width);
}

// Interim field conversion until the shared formatted reader is in.
bool intField(std::string_view f, int32_t& value) {
  int64_t v = 0;
  bool neg = false, sign = false, digits = false;
  for (char c : f) {
    if (c == ' ') continue;
    if ((c == '+' || c == '-') && !sign && !digits) {
      neg = c == '-';
      sign = true;
    } else if (c >= '0' && c <= '9') {
      digits = true;
      v = v * 10 + (c - '0');
      if (v > 2147483648LL) return false;
    } else {
      return false;
    }
  }
  if (neg) v = -v;
  if (v > 2147483647LL || v < -2147483648LL) return false;
  value = static_cast<int32_t>(v);
  return true;
}

bool realField(std::string_view f, int decimals, float& value) {
  double mant = 0.0;
  int scale = 0, exp = 0;
  bool neg = false, point = false, digits = false, inexp = false, expneg = false, expdigits = false,
       signseen = false, expsign = false;
  for (char c : f) {
    if (c == ' ') continue;
    if (!inexp) {
      if ((c == '+' || c == '-') && !signseen && !digits && !point) {
        neg = c == '-';
        signseen = true;
      } else if (c >= '0' && c <= '9') {
        digits = true;
        mant = mant * 10.0 + (c - '0');
        if (point) ++scale;
      } else if (c == '.' && !point) {
        point = true;
      } else if ((c == 'E' || c == 'e' || c == 'D' || c == 'd') && digits) {
        inexp = true;
      } else if ((c == '+' || c == '-') && digits) {
        inexp = true;
        expsign = true;
        expneg = c == '-';
      } else {
        return false;
      }
    } else {
      if ((c == '+' || c == '-') && !expsign && !expdigits) {
        expsign = true;
        expneg = c == '-';
      } else if (c >= '0' && c <= '9') {
        expdigits = true;
        if (exp < 10000) exp = exp * 10 + (c - '0');
      } else {
        return false;
      }
    }
  }
  if (inexp && !expdigits) return false;
  if (!point) scale = decimals;
  int e = (expneg ? -exp : exp) - scale;
  double v = mant * std::pow(10.0, e);
  if (neg) v = -v;
  if (!std::isfinite(v) || std::fabs(v) > 3.4028234e38) return false;
  value = static_cast<float>(v);
  return true;
}

}  // namespace

bool readWholeFile(const std::string& hostPath, std::string& text) {
  std::ifstream in(hostPath, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

std::string fieldText(std::string_view line, size_t col, size_t width) {
  std::string s(slice(line, col, width));
  s.resize(width, ' ');
  return s;
}

bool fieldInt(std::string_view line, size_t col, size_t width, int32_t& value) {
  return intField(slice(line, col, width), value);
}

bool fieldReal(std::string_view line, size_t col, size_t width, int decimals, float& value) {
  return realField(slice(line, col, width), decimals, value);
}

bool readInts(TextLines& lines, int32_t* out, int32_t n) {
  std::string_view line;
  for (int32_t i = 0; i < n; i += 8) {
    if (!lines.next(line)) return false;
    int32_t m = n - i < 8 ? n - i : 8;
    for (int32_t k = 0; k < m; ++k)
      if (!fieldInt(line, static_cast<size_t>(k) * 10, 10, out[i + k])) return false;
  }
  return true;
}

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
