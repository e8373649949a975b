// The diagrams: the value lists PRPDIA prepares and DSPDIA draws, the dump
// of the diagram settings, and the bin count of a value histogram.
#pragma once

#include <cstdint>

// DIALST(k, v) is DIALST[v - 1][k - 1]: one column of values per variate,
// in storage of their own.
constexpr int32_t kDiaList = 30001;
extern float DIALST[2][kDiaList];

// The diagram settings to the output file (debug level 3).
void DMPDIA();

namespace diagrams {
// Bins of a value histogram of N values: trunc((log2 N + 0.5)^2 + 0.5),
// at most N and at least 2.
int32_t binCount(int32_t n);
// Widens an empty range [v, v]: to [v - 1, v + 1] at 0, else by |v| / 10.
void widenEmpty(float& lo, float& hi);
}  // namespace diagrams
