/*
 * Records that the run is ending, then passes the code to the hook if one is set, otherwise to
 * ENDRUN.
 */
#include "common/runctl.h"

#include "shell/wrappers.h"

namespace runctl {
namespace {
bool endingFlag = false;
void (*endHook)(int32_t) = nullptr;
}  // namespace
void endRun(int32_t code) {
  endingFlag = true;
  if (endHook) endHook(code);
  else ENDRUN(code);
}
void onEnd(void (*hook)(int32_t)) { endHook = hook; }
bool ending() { return endingFlag; }
void reset() { endingFlag = false; }
}  // namespace runctl
