// The barrier and freeway tables and the route list of the block, handed to
// LOCDST for one solution.
#include <vector>

#include "common/prompts.h"
#include "sites/loccom.h"

namespace loc {

LocCom& LOCCOM() {
  static LocCom block;
  return block;
}

Links linksOf(const LocCom& L) {
  return Links{L.BARR.data(), L.NBARR, L.FWAY.data(), L.NFWAY, L.FWRATE};
}

void distances(LocCom& L, int32_t s, int32_t k) {
  const int32_t n = L.NSITE;
  std::vector<float> x(n), y(n);
  for (int32_t j = 0; j < n; ++j) {
    x[j] = L.sol[s].site[j].x;
    y[j] = L.sol[s].site[j].y;
  }
  if (!LOCDST(n, L.NDEM, L.DISTAB, L.DEMX.data(), L.DEMY.data(), x.data(), y.data(), k, linksOf(L), L.LAPATH) &&
      !L.routeWarned) {
    L.routeWarned = true;
    SHWMSG("ROUTE OF 20 POINTS - REST OF ROUTE STRAIGHT");
  }
}

}  // namespace loc
