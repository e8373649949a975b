#include "executive/exentr.h"

#include "common/execom.h"
#include "common/exstat.h"
#include "executive/dispatch.h"
#include "executive/execut.h"

void EXENTR(int32_t first, int32_t value) {
  if (value == -1) {
    state(st::MTPROG) = first;
    EXECUT(0, 0);
  } else {
    EXECUT(first, value);
  }
}

void EXREGN(int32_t opcode) {
  if (!dispatch::find("REGDSP")) return;
  // Outside any entry: the walk's status and OP CODE are the last task's.
  const int32_t ok = EXECOM.TSKOK, opt = EXECOM.TSKOPT;
  DOTASK("REGDSP", opcode);
  EXECOM.TSKOK = ok;
  EXECOM.TSKOPT = opt;
}
