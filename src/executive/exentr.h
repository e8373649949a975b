// The one door into the core: the platform layer calls it at start-up with
// (device type code, -1) and then once for every menu pick.
#pragma once

#include <cstdint>

void EXENTR(int32_t first, int32_t value);
// The regeneration the window asks for (repaint, maximise, restore): REGDSP
// with OPCODE through the dispatcher, outside the menu walk.
void EXREGN(int32_t opcode);
