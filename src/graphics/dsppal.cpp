// DSPPAL: "DISPLAY PALETTE". Needs the fast interactive display mode, which
// the device set-up never enters: it always refuses.
#include "common/execom.h"
#include "common/prompts.h"
#include "common/tskban.h"

void DSPPAL(int32_t&) {
  TSKBAN("DSPPAL");
  SHWTTL(0, "DISPLAY PALETTE");
  SHWMSG("NOT FAST INTERACTIVE MODE");
  EXECOM.TSKOK = 0;
}
