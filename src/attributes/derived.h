// What the two commands that form derived attributes share: the help
// list, the attribute list and the item names they leave behind.
#pragma once

#include <cstdint>

namespace derived {

// The 15 help lines in the list dialog; FRMCOM's last line has no full stop.
void showHelp(bool arith);
// The attribute list of the input file of type TYPE (3 or 4): the count,
// with " Current no:" and CURRENT when it is given, then a line per
// attribute. False when the file cannot be used (its message shown).
bool listAttributes(int32_t type, const int32_t* current);
// The item names (16 characters each) of the file formed, as the
// temporary item list.
void keepNames(const char* names, int32_t count);

}  // namespace derived
