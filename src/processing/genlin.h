// Line generalisation: a forward walk from key point to key point, each
// corridor ended by the area between the line and its chord.
#pragma once

#include <cstdint>

struct GENCOM_t {
  int32_t GNLAST;  // index of the line's last point
  float GNTOL;     // tolerance, map units
  float GNDMAX;    // largest distance of the last GENFAR
  int32_t GNKEY;   // current key point
  int32_t GNKEND;  // where the last GENARE ended the corridor
};

extern GENCOM_t GENCOM;

// Points are numbered from 1 as in GENCOM; X and Y hold them from index 0.
// XOUT, YOUT may be XIN, YIN.
void GENLIN(const float* xin, const float* yin, int32_t nin, float* xout, float* yout, int32_t& nout, float tol);
void GENARE(const float* x, const float* y);
int32_t GENFAR(const float* x, const float* y, int32_t key, int32_t kend);
