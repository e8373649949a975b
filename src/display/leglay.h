// Layout the legends share.
#pragma once

#include <cstdint>

namespace display {

// The columns of width COLW that the legend viewport VP holds, to the
// nearest, none for a width of 0 or less. Where there is none, "LEGEND
// VIEWPORT TOO NARROW" is shown and the task failed.
int32_t legendColumns(const float* vp, float colw);

}  // namespace display
