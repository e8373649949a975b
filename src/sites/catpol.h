// The catchment overlay's piece store and ring joining, and the
// intersection area of one contour with one fast polygon.
#pragma once

#include <cstdint>
#include <vector>

namespace catpol {

constexpr int32_t kMaxPieces = 30000;
constexpr int32_t kMaxRings = 30000;
// Line room of the pass that lays the fast polygon over the contour.
constexpr int32_t kSecondPassRoom = 30000;

// Pieces of one contour-polygon pair, and the links and rings CATGON makes.
struct Store {
  struct Piece {
    float area, x1, y1, xn, yn;
  };
  std::vector<Piece> pieces;
  // link[2 * p + e] (p from 0, e 0 or 1): 2 * q + k + 1 of the end linked, 0 none.
  std::vector<int32_t> link;
  struct Ring {
    int32_t first, end, count;
  };
  std::vector<Ring> rings;
  int32_t extra = 0;  // chains abandoned for want of a partner
  double x0 = 0.0;    // the x from which the pieces' trapezoid sums are taken
};

// Piece N + 1 of the store; N grows by one.
void CATSEG(Store& s, int32_t& n, float area, float x1, float y1, float xn, float yn);
// Joins pieces 1..N into rings; AREA the sum of their signed areas, each
// ring closed by the edges between ends that match without coinciding.
// STATUS 0, or 99 beyond the ring capacity (AREA 0).
void CATGON(Store& s, int32_t n, float& area, int32_t& status, double tolx, double toly);

// The area of the contour (N points, closed) inside the polygon (NP
// points, closed), ends matching within the tolerances. STATUS 0, or 99
// when the command must fail (its message shown); a pass or a joining that
// overflows adds 0 after its message.
struct Work;
float intersect(Work& w, const float* cx, const float* cy, int32_t nc, const float* px, const float* py, int32_t np,
                double tolx, double toly, int32_t& status);

struct Work {
  std::vector<float> xpol, ypol, xlin, ylin;
  std::vector<int32_t> sta, cls, cand;
  std::vector<char> kind;     // how each stretch of the line is cut
  std::vector<float> shared;  // the contour's shared stretches, x1 y1 x2 y2
  std::vector<float> bx, by;  // the piece being cut
  Store store;
  int32_t unclosed = 0;  // pairs with a chain left open
  Work();
};

}  // namespace catpol
