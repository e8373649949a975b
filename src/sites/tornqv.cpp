// TORNQV: Tornqvist coordinate search; each unfixed site's x then y is moved
// in shrinking steps while the nearest-site allocation improves.
#include <cstdio>
#include <vector>

#include "common/prompts.h"
#include "sites/loccom.h"

namespace {

// Walks the free sites of solution t, which starts as a copy of solution s, to better positions
// one coordinate at a time. Each trial changes the coordinate in place, refreshes that site's
// distances and is scored by value(); a gain becomes the new best B, anything else is undone.
// Passes repeat until one moves nothing or TORMAX is exceeded, and a closing full evaluation
// rescores the kept positions in either case.
double value(loc::LocCom& L, const std::vector<int32_t>& sta) {
  double total, share;
  NEARST(L.NSITE, L.NDEM, L.DISTAB.data(), L.ALLOC.data(), L.DEMW.data(), sta.data(), total, share);
  return L.LAOBJ == 1 ? total : share;
}

}  // namespace

void TORNQV(int32_t& STATUS, loc::LocCom& L, int32_t s, int32_t t) {
  STATUS = 0;
  if (L.par.LAMODE != 1) {
    STATUS = 1;
    return;
  }
  if (!loc::stepSizesUsable(L.par)) {
    STATUS = 3;
    return;
  }
  const int32_t n = L.NSITE;
  auto& src = L.sol[s].site;
  auto& tgt = L.sol[t].site;
  std::vector<int32_t> sta(n);
  for (int32_t j = 0; j < n; ++j) {
    tgt[j].x = src[j].x;
    tgt[j].y = src[j].y;
    sta[j] = src[j].sta;
  }
  L.ALLOC.assign(size_t(L.NDEM) * n, 0);
  loc::distances(L, t, 0);
  double B = value(L, sta);
  // Strict comparison: a tie counts as a failure, so a flat stretch cannot keep a walk going.
  auto better = [&](double v) { return L.LAOBJ == 1 ? v < B : v > B; };
  for (int32_t iter = 1;; ++iter) {
    char title[40];
    std::snprintf(title, sizeof title, "TORNQVIST ITERATION%5d", iter);
    SHWTTL(1, title);
    if (iter > L.par.TORMAX) {
      STATUS = 2;
      break;
    }
    bool moved = false;
    for (int32_t k = 0; k < n; ++k) {
      if (sta[k] != 0) continue;
      for (int axis = 0; axis < 2; ++axis) {
        float& c = axis == 0 ? tgt[k].x : tgt[k].y;
        float step = L.par.STEP1;
        while (true) {
          c += step;
          loc::distances(L, t, k + 1);
          double v = value(L, sta);
          if (better(v)) {
            B = v;
            moved = true;
            continue;
          }
          // Undoes the failed trial. After a forward failure the same step is tried backward; only
          // a backward failure shrinks it. With STEP1 8 and STEPDF 2: +8, -8, +4, -4.
          step = -step;
          c += step;
          if (step < 0) continue;
          step = step / L.par.STEPDF;
          if (axis == 0 ? step < L.par.STEPLN : step <= L.par.STEPLN) break;
          if (step <= 0 || !(step == step)) break;
        }
        // The last trial left this column at the tried position.
        loc::distances(L, t, k + 1);
      }
    }
    if (!moved) break;
  }
  loc::distances(L, t, 0);
  value(L, sta);
}
