#include "executive/exentr.h"

void EXENTR(int32_t, int32_t) {}
