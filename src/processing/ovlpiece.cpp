// The pieces a caller cuts from a classed line: each stretch between two
// consecutive points is kept or not. A stretch between two boundary points
// (a chord between crossings, say) is judged by its midpoint: on the other
// boundary it counts as on it, elsewhere PNTINP decides.
#include "processing/overlay.h"

namespace overlay {

void stretchKept(const float* xpola, const float* ypola, int32_t npola, const float* xlinb, const float* ylinb,
                 const int32_t* lincls, int32_t nlinb, double tolx, double toly, bool inside,
                 std::vector<char>& keep) {
  keep.assign(nlinb > 1 ? static_cast<size_t>(nlinb - 1) : 0, 0);
  const EdgeIndex* index = nullptr;
  for (int32_t i = 0; i + 1 < nlinb; ++i) {
    int32_t a = lincls[i], b = lincls[i + 1];
    bool ba = onBoundaryClass(a), bb = onBoundaryClass(b);
    bool positive;
    if (ba && bb) {
      if (!index) index = &indexFor(xpola, ypola, npola);
      double mx = 0.5 * (static_cast<double>(xlinb[i]) + xlinb[i + 1]);
      double my = 0.5 * (static_cast<double>(ylinb[i]) + ylinb[i + 1]);
      positive = index->onBoundary(mx, my, tolx, toly) ||
                 index->inside(static_cast<float>(mx), static_cast<float>(my));
    } else if (ba) {
      positive = b > 0;
    } else if (bb) {
      positive = a > 0;
    } else {
      // Neither end on the boundary: inside pieces need both ends inside,
      // outside pieces take every stretch that touches an outside point.
      positive = inside ? (a > 0 && b > 0) : !(a < 0 || b < 0);
    }
    keep[i] = inside ? positive : !positive;
  }
}

}  // namespace overlay
