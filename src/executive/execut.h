// The menu executive behind the core entry.
#pragma once

#include <cstdint>

// MENUOP 0 starts the program; otherwise the pick handed in: 1-99 a popup
// item, 101 help, 103 quit, 105 regenerate, 200 previous, 300 top; MENUWA
// above 0 marks a pull-down item and is the node it leads to.
void EXECUT(int32_t menuop, int32_t menuwa);

namespace executive {
// Forgets the walk and the end of a run, so one process can start many runs.
void resetForTest();
}  // namespace executive
