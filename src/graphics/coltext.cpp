/*
 * Reads numbers and texts from fixed columns of a text file, one line at a time. A line is loaded
 * by record(), and each I, F or A then cuts the next WIDTH characters from it and moves the shared
 * column position on. The number readers work on the cut field alone, take a blank one as zero and
 * throw ColumnError on anything they cannot read. For runs of reals, reals() loads its own lines.
 */
#include "graphics/coltext.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace graphics {

namespace {
// The field with its blanks dropped; an all-blank field is "".
std::string squeeze(const std::string& field) {
  // Blanks inside a field go too, so "1 2" reads as 12.
  std::string s;
  for (char c : field)
    if (c != ' ' && c != '\t' && c != '\r') s += c;
  return s;
}
}  // namespace

int32_t readIntField(const std::string& field) {
  std::string s = squeeze(field);
  if (s.empty()) return 0;
  size_t i = 0;
  bool neg = false;
  if (s[0] == '+' || s[0] == '-') {
    neg = s[0] == '-';
    i = 1;
  }
  if (i == s.size()) throw ColumnError("bad integer");
  int64_t v = 0;
  for (; i < s.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) throw ColumnError("bad integer");
    v = v * 10 + (s[i] - '0');
    // The limit is one above INT32_MAX so that -2147483648 can pass; the check after the sign
    // refuses the positive value. Testing at each digit keeps V far inside 64 bits.
    if (v > 2147483648LL) throw ColumnError("integer overflow");
  }
  if (neg) v = -v;
  if (v > INT32_MAX || v < INT32_MIN) throw ColumnError("integer overflow");
  return static_cast<int32_t>(v);
}

float readRealField(const std::string& field, int decimals) {
  std::string s = squeeze(field);
  if (s.empty()) return 0.0f;
  size_t i = 0;
  bool neg = false;
  if (s[i] == '+' || s[i] == '-') neg = s[i++] == '-';
  std::string mant;
  bool point = false;
  int fracDigits = 0;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      mant += c;
      if (point) ++fracDigits;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (mant.empty()) throw ColumnError("bad real");
  int exponent = 0;
  if (i < s.size()) {
    char c = s[i];
    size_t j = i;
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') ++j;
    else if (c != '+' && c != '-') throw ColumnError("bad real");
    std::string e = s.substr(j);
    if (e.empty()) throw ColumnError("bad real");
    exponent = readIntField(e);
  }
  // Without a point the last DECIMALS digits are the fraction: "1234" with 2 becomes 1234e-2, or
  // 12.34, the same text that "12.34" gives.
  if (!point) fracDigits = decimals;
  // Exact decimal to binary through strtod of the rebuilt text.
  std::string text = (neg ? "-" : "") + mant + "e" + std::to_string(exponent - fracDigits);
  double v = std::strtod(text.c_str(), nullptr);
  if (!std::isfinite(v) || std::fabs(v) > 3.4e38) throw ColumnError("real overflow");
  return static_cast<float>(v);
}

ColumnReader::ColumnReader(const std::string& path) : in_(path) {}

void ColumnReader::record() {
  // A file that did not open shows up here, at the first record, as an end of file.
  if (!in_.is_open() || !std::getline(in_, line_)) throw ColumnError("end of file");
  if (!line_.empty() && line_.back() == '\r') line_.pop_back();
  pos_ = 0;
  ++lines_;
}

std::string ColumnReader::take(int width) {
  std::string f;
  if (pos_ < line_.size()) f = line_.substr(pos_, width);
  // The position moves on even past the end of the line, so missing fields come out blank and read
  // as zero.
  pos_ += width;
  f.resize(width, ' ');
  return f;
}

int32_t ColumnReader::I(int width) { return readIntField(take(width)); }
float ColumnReader::F(int width, int decimals) { return readRealField(take(width), decimals); }
std::string ColumnReader::A(int width) { return take(width); }

void ColumnReader::reals(float* out, int count, int perLine, int width, int decimals) {
  int k = 0;
  while (k < count) {
    record();
    // Only the fields the line holds: a short line leaves the rest of the
    // values to the lines that follow.
    size_t used = line_.find_last_not_of(" \t");
    // With WIDTH 10 and the last character at index 24 this gives 3 fields; a blank line gives
    // none and is passed over.
    int fields = used == std::string::npos ? 0 : static_cast<int>(used / width) + 1;
    if (fields > perLine) fields = perLine;
    for (int f = 0; f < fields && k < count; ++f) out[k++] = F(width, decimals);
  }
}

}  // namespace graphics
