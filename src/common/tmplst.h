// The temporary item list: 16-character item names, NTEMP of MAPCOM of them,
// left by the commands that list items for the next (a worksheet export
// of the item list finds them here).
#pragma once

extern char TMPLST[30001][16];
