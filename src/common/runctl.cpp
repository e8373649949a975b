#include "common/runctl.h"

#include "shell/wrappers.h"

namespace runctl {
namespace {
bool endingFlag = false;
}
void endRun(int32_t code) {
  endingFlag = true;
  ENDRUN(code);
}
bool ending() { return endingFlag; }
void reset() { endingFlag = false; }
}  // namespace runctl
