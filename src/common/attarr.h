// The per-item arrays of the attribute selection, one column per variate,
// indexed from 1 as the commands count (entry 0 unused): the current record's
// values ATTCOL and links ITMREF in the attribute file's item order, and the
// sorted copy ATTVAL with ATTPTR.
#pragma once

#include <cstdint>

struct ATTARR_t {
  float ATTCOL[2][30002];
  int16_t ITMREF[2][30002];
  float ATTVAL[2][30002];
  int16_t ATTPTR[2][30002];
};

extern ATTARR_t ATTARR;
