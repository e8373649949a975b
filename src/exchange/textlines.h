// Line-by-line access to a whole text held in memory. A line ends at LF,
// CR LF or a lone CR, so that a CR never ends up inside a field.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace exchange {

class TextLines {
 public:
  explicit TextLines(std::string_view text) : text_(text) {}

  // The next line without its end; false at the end of the text.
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
    return true;
  }

  bool atEnd() const { return pos_ >= text_.size(); }
  // 1-based number of the line last returned.
  size_t lineNumber() const { return number_; }

 private:
  std::string_view text_;
  size_t pos_ = 0;
  size_t number_ = 0;
};

// Reads a whole host file into TEXT; false when it cannot be read.
bool readWholeFile(const std::string& hostPath, std::string& text);

}  // namespace exchange
