// Line-by-line access to a whole text held in memory. A line ends at LF,
// CR LF or a lone CR, so that a CR never ends up inside a field.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/fortran.h"

namespace exchange {

class TextLines {
 public:
  explicit TextLines(std::string_view text) : text_(text) {}

  // The next line without its end; false at the end of the text. A DOS
  // end-of-file mark (0x1A) on the last line ends the text there; any other
  // control character but a tab throws fortran::TextFault with the line's
  // number.
  bool next(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    const char* begin = text_.data() + pos_;
    size_t rest = text_.size() - pos_;
    size_t n = 0;
    while (n < rest && begin[n] != '\n' && begin[n] != '\r') ++n;
    line = std::string_view(begin, n);
    pos_ += n;
    if (pos_ < text_.size()) {
      if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
      ++pos_;
    }
    ++number_;
    if (fortran::controlAt(line) != std::string_view::npos) {
      size_t eof = line.find('\x1A');
      if (eof == std::string_view::npos || !onlyLineEnds(pos_)) throw fortran::TextFault(number_);
      line = line.substr(0, eof);
      pos_ = text_.size();
      if (line.empty()) return false;
      if (fortran::controlAt(line) != std::string_view::npos) throw fortran::TextFault(number_);
    }
    return true;
  }

  bool atEnd() const { return pos_ >= text_.size(); }
  // 1-based number of the line last returned.
  size_t lineNumber() const { return number_; }

 private:
  bool onlyLineEnds(size_t from) const {
    for (size_t i = from; i < text_.size(); ++i)
      if (text_[i] != '\n' && text_[i] != '\r' && text_[i] != '\x1A') return false;
    return true;
  }
  std::string_view text_;
  size_t pos_ = 0;
  size_t number_ = 0;
};

// The length of the UTF-8 byte-order mark that TEXT starts with: 3 or 0.
inline size_t byteOrderMark(std::string_view text) { return text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0; }

// Reads a whole host file into TEXT, a byte-order mark at its start passed
// over; false when it cannot be read.
bool readWholeFile(const std::string& hostPath, std::string& text);

}  // namespace exchange
