// Planar geometry in 32-bit reals shared by the display list, digitising,
// zone building, overlays and the geographic text reader.
#pragma once

#include <cstdint>

// Strictly inside: a point on an edge is outside. Boxes come corner by
// corner (xmin, ymin, xmax, ymax), not in stored-window order.
bool INBOX(float x, float y, float xmin, float ymin, float xmax, float ymax);
// Boxes that only touch do not overlap.
bool BOXOVL(float x1min, float y1min, float x1max, float y1max, float x2min, float y2min, float x2max,
            float y2max);
// Crossing parity of a ray towards +x over the closed ring of N vertices
// (the last repeating the first).
bool PNTINP(float x, float y, int32_t n, const float* xs, const float* ys);
// Kilometres to degrees of arc on a sphere of radius 6378.2 km.
float KMTODG(float r);
// Trapezoid sum over the ring without a closing term, made positive.
float PARABS(int32_t n, const float* xs, const float* ys);
// The same sum with its sign: positive counter-clockwise with y upwards.
float PARSGN(int32_t n, const float* xs, const float* ys);
bool NEARPT(float x1, float y1, float x2, float y2, float tolx, float toly);
// Coincidence tolerances from the window of the open geographic file: a
// millionth of the sum of the limits' magnitudes, so that a window across 0
// keeps a tolerance of the size of its coordinates.
void TOLSET(float& tolx, float& toly);
// The same from a window given as xmin, xmax, ymin, ymax.
void TOLSET(float& tolx, float& toly, const float* window);
