// The text attribute file (.TXT): lines of notes per item, found by name.
// Words: 1-20 title, 21-25 stamp, 26 version, 27 NTXT, the NTXT sorted
// 16-character names, NTXT index words (the word address of each name's
// block), then the blocks: a line count L and L counted texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace txt {
constexpr int32_t kVersion = 1;
constexpr int32_t kMaxItems = 30000;
constexpr int32_t kLineLength = 80;
}  // namespace txt

struct TxtFile {
  char title[80];
  char stamp[20];
  int32_t ntxt = 0;
  std::vector<std::array<char, 16>> names;
  std::vector<int32_t> index;
};

// Opens NAME read-only on UNIT and reads title, stamp, version, names and
// index. STATUS 0, or 99 after its message: "TEXT ATTRIBUTE FILE FORMAT
// SUPERSEDED" for another version, a damage message when NTXT is above
// 30,000 or the names, the index or an address lie outside the file. The
// file stays open.
void TXTRHD(int32_t unit, const std::string& name, TxtFile& file, int32_t& status);
// The lines of the item at list position POS (from 1), trailing blanks
// removed. STATUS 0, or 99 after its message when the block does not fit the
// file or a line is longer than 80 characters.
void TXTRIT(int32_t unit, const TxtFile& file, int32_t pos, std::vector<std::string>& lines, int32_t& status);
