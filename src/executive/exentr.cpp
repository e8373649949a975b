#include "executive/exentr.h"

#include "common/exstat.h"
#include "executive/execut.h"

void EXENTR(int32_t first, int32_t value) {
  if (value == -1) {
    state(st::MTPROG) = first;
    EXECUT(0, 0);
  } else {
    EXECUT(first, value);
  }
}
