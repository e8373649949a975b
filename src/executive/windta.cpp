// WINDTA: "CALL WINDOWS FUNCTION". Hands its OP CODE to the platform's
// printing: 1 printer set-up, 2 set-up and print; 3 to 9 do nothing.
#include "common/execom.h"
#include "common/exstat.h"
#include "common/prompts.h"
#include "common/tskban.h"
#include "files/wafile.h"
#include "shell/print.h"

void WINDTA(int32_t& option) {
  TSKBAN("WINDTA");
  SHWTTL(0, "CALL WINDOWS FUNCTION");
  const int32_t op = option;
  if (op < 1 || op > 9) {
    SHWMSG("PARAM WINDTA");
    EXECOM.TSKOK = 0;
    if (wafile::isOpen(EXECOM.LUNDAT[0])) WACLOS(EXECOM.LUNDAT[0]);
    return;
  }
  if (op == 2 && state(st::MTYPE) == 0) {
    SHWMSG("NO MAP TO PRINT");
    EXECOM.TSKOK = 0;
    return;
  }
  // A cancelled print dialog is an escape; a job that could not be started
  // or drawn is a failure.
  const int32_t r = PRINTOPT(op);
  EXECOM.TSKOK = r == kPrintFailed ? 0 : 1;
}
