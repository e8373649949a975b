/*
 * Holds the item list shared between commands, zero-filled at start.
 */
#include "common/tmplst.h"

char TMPLST[30001][16];
