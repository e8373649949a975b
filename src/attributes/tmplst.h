// The temporary item list kept sorted and free of duplicates with its item
// types: the types move with their names.
#pragma once

#include <cstdint>

namespace tmplst {
// Sorts entries 1..NTEMP of TMPLST with their TMPTYP and drops duplicates
// (the first keeps its type) and the names "INTERNAL" and "OUTSIDE".
void sortAndCompact();
// The type of the display item named NAME (10 characters), else 0.
int16_t typeOf(const char* name);
}  // namespace tmplst
