// Blank-padded text fields held as std::string: the one place that cuts,
// trims and pads them, for every layer from the prompts up.
#pragma once

#include <string>

namespace textutil {

// The first N characters of TEXT without trailing blanks (N beyond the
// text's end means the whole text).
std::string trimmed(const std::string& text, size_t n = std::string::npos);
// TEXT cut or blank-padded to exactly N characters.
std::string padded(const std::string& text, size_t n);

}  // namespace textutil
