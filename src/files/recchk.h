// Checks of the data-file readers: a count read from a file must lie within
// the capacity of the block it fills, and a record must lie within the file,
// before a word of it is moved.
#pragma once

#include <cstdint>
#include <string>

#include "files/wafile.h"

namespace recchk {

// Data words that UNIT holds (records 2 to H).
int64_t fileWords(int32_t unit);

// Refuses the file: WaError with status 99 carrying the message.
[[noreturn]] void refuse(const std::string& message);

// LOW <= VALUE <= HIGH, else refuse with "<KIND> FILE DAMAGED - <WHAT> OUT OF RANGE".
void count(const char* kind, const char* what, int64_t value, int64_t low, int64_t high);
// The WORDS words from WA lie in the file, else refuse.
void within(const char* kind, int32_t unit, int64_t wa, int64_t words);

// Four characters to a word, the first in the high byte.
inline void unpack(const int32_t* w, char* text, int32_t n) {
  for (int32_t i = 0; i < n; ++i)
    text[i] = static_cast<char>((static_cast<uint32_t>(w[i / 4]) >> (24 - 8 * (i % 4))) & 0xFFu);
}
inline void pack(const char* text, int32_t n, int32_t* w) {
  int32_t nw = (n + 3) / 4;
  for (int32_t k = 0; k < nw; ++k) {
    uint32_t v = 0;
    for (int32_t b = 0; b < 4; ++b) {
      int32_t i = 4 * k + b;
      v = (v << 8) | static_cast<uint8_t>(i < n ? text[i] : ' ');
    }
    w[k] = static_cast<int32_t>(v);
  }
}

}  // namespace recchk
