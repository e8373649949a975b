// The drawing kernel's state as the rest of the platform layer sees it.
#pragma once

#include <string>

#include "shell/index_plane.h"

namespace shell::gks {

const Palette& palette();
bool dcHeld();
bool printing();
// The plane drawn on now: the printer page while printing, else the screen.
IndexPlane& device();
// Device width and height of the last metrics refresh.
int deviceWidth();
int deviceHeight();
// Back to the state at start, for tests and the shell's reset.
void reset();
// Face name of font 1..9.
std::string faceName(int font);
// Number of entries in the font cache.
int fontCacheSize();

}  // namespace shell::gks
