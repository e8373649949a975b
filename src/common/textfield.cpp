/*
 * Cuts text to a character count, then strips or adds trailing blanks; tabs are not padding, and
 * an all-blank text trims to empty.
 */
#include "common/textfield.h"

#include <algorithm>

namespace textutil {

std::string trimmed(const std::string& text, size_t n) {
  std::string s = text.substr(0, std::min(n, text.size()));
  size_t last = s.find_last_not_of(' ');
  s.resize(last == std::string::npos ? 0 : last + 1);
  return s;
}

std::string padded(const std::string& text, size_t n) {
  std::string s = text.substr(0, std::min(n, text.size()));
  s.resize(n, ' ');
  return s;
}

}  // namespace textutil
