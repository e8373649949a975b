/*
 * Defines the one shared layout block, all zero at start.
 */
#include "common/reglst.h"

REGLST_t REGLST;
