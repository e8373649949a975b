// Layouts shared by the two text outputs of zone building.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bld::text {

// 1 (five decimals) when the window lies strictly inside -998 .. 9998, else 2.
int32_t coordinateMode(const float* window);
// An area in 10 columns with as many digits as fit, always with a point.
std::string area10(float v);
void ints8(std::vector<std::string>& out, const std::vector<int32_t>& v);
// Fw.d of V in 10 columns (d 5 or 1), as the formatted writer gives it.
std::string fixed10(float v, int d);
// The current segment's points, x and y, four points a line.
void points(std::vector<std::string>& out, int32_t mode);
std::string reals(const float* v, int n, int mode);
// Title, "MAP" and the window line.
void header(std::vector<std::string>& out, const float* window, int32_t mode);

}  // namespace bld::text
