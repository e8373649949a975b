// Ending the run from inside the core: the platform ends the program once
// the current entry has returned, and the executive stops its cycle at once.
#pragma once

#include <cstdint>

namespace runctl {
void endRun(int32_t code);
bool ending();
// Back to a running state (tests start many runs in one process).
void reset();
// Tests that run the core without the platform take the end here instead
// (null gives it back to the platform).
void onEnd(void (*hook)(int32_t code));
}  // namespace runctl
