// Checks of the data-file readers: a count read from a file must lie within
// the capacity of the block it fills, and a record must lie within the file,
// before a word of it is moved.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "files/wafile.h"

namespace recchk {

// Data words that UNIT holds (records 2 to H).
int64_t fileWords(int32_t unit);

// Refuses the file: WaError with status 99 carrying the message.
[[noreturn]] void refuse(const std::string& message);
// Refuses with "<KIND> FILE DAMAGED - <WHAT> OUT OF RANGE".
[[noreturn]] void outOfRange(const char* kind, const char* what);

// LOW <= VALUE <= HIGH, else refuse with "<KIND> FILE DAMAGED - <WHAT> OUT OF RANGE".
inline void count(const char* kind, const char* what, int64_t value, int64_t low, int64_t high) {
  if (value < low || value > high) [[unlikely]]
    outOfRange(kind, what);
}
// The WORDS words from WA lie in the file, else refuse.
void within(const char* kind, int32_t unit, int64_t wa, int64_t words);

// Takes a record from WA piece by piece. Each piece is first checked to
// lie in the file, before a word of it is moved; taken, it is used in
// place when it lies in the layer's cache, or read into the caller's room.
// A piece stays valid until the next is taken; between a check and its
// take nothing may call the layer.
class Record {
 public:
  Record(const char* kind, int32_t unit, int32_t& wa)
      : kind_(kind), unit_(unit), wa_(wa), cached_(wafile::view(unit, wa)) {}
  // Refuses unless the N words from the current address lie in the file.
  void check(int32_t n) {
    n_ = n;
    inPlace_ = n > 0 && n <= cached_.n;
    if (!inPlace_) within(kind_, unit_, wa_, n);
  }
  // The words last checked.
  const int32_t* take(int32_t* room) {
    if (inPlace_) {
      const int32_t* p = cached_.words;
      cached_.words += n_;
      cached_.n -= n_;
      wa_ += n_;
      return p;
    }
    // The transfer may bring another run into the cache.
    cached_.n = 0;
    WAGETI(unit_, room, n_, wa_);
    return room;
  }
  // The words last checked, into DEST.
  void takeInto(int32_t* dest) {
    const int32_t* p = take(dest);
    if (p != dest) std::memcpy(dest, p, 4 * static_cast<size_t>(n_));
  }
  const int32_t* take(int32_t n, int32_t* room) {
    check(n);
    return take(room);
  }

 private:
  const char* kind_;
  int32_t unit_;
  int32_t& wa_;
  wafile::Cached cached_;
  int32_t n_ = 0;
  bool inPlace_ = false;
};

// Four characters to a word, the first in the high byte. Whole words go
// four bytes at a time (the compiler makes each a byte swap and a store).
inline void unpack(const int32_t* w, char* text, int32_t n) {
  int32_t whole = n / 4;
  for (int32_t k = 0; k < whole; ++k) {
    uint32_t v = static_cast<uint32_t>(w[k]);
    unsigned char b[4] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                          static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
    std::memcpy(text + 4 * k, b, 4);
  }
  for (int32_t b = 0; b < n % 4; ++b)
    text[4 * whole + b] = static_cast<char>((static_cast<uint32_t>(w[whole]) >> (24 - 8 * b)) & 0xFFu);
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
