// Nice class intervals and number formats of the classification and the
// legends.
#pragma once

#include <cstdint>

// STEP := 1, 2 or 5 times a power of ten near (HIGH - LOW) / N; START and
// TOP := LOW and HIGH rounded outwards to multiples of it. Equal limits or
// no classes still give a positive step and TOP above START.
void NICINT(float low, float high, int32_t n, float& start, float& top, float& step);
// The shortest print format showing X1..X3 with enough significant digits:
// KIND 1 integer (Iw), 2 fixed point (Fw.d), 3 exponent (Ew.d).
void NICFMT(float x1, float x2, float x3, int32_t& kind, int32_t& width, int32_t& decimals);
