// ALTERN: alternating locate-allocate; allocate, move every unfixed site to
// the MAT point of its demand, repeat until no site moves.
#include <cmath>
#include <cstdio>
#include <vector>

#include "common/prompts.h"
#include "sites/loccom.h"

// Works on solution t from the positions in s; statuses and capacities are read from s only. True
// means converged or stopped at the limit, false that TRNSPT gave a nonzero status.
bool ALTERN(loc::LocCom& L, int32_t s, int32_t t) {
  const int32_t n = L.NSITE;
  auto& src = L.sol[s].site;
  auto& tgt = L.sol[t].site;
  std::vector<int32_t> sta(n), cap(n);
  for (int32_t j = 0; j < n; ++j) {
    tgt[j].x = src[j].x;
    tgt[j].y = src[j].y;
    sta[j] = src[j].sta;
    cap[j] = src[j].cap;
  }
  std::vector<float> nx(n), ny(n);
  for (int32_t iter = 1;; ++iter) {
    // The sites moved in the last pass, so the distances must be renewed before allocating.
    loc::distances(L, t, 0);
    if (L.par.LAMODE != 2) {
      double total, share;
      L.ALLOC.assign(size_t(L.NDEM) * n, 0);
      NEARST(n, L.NDEM, L.DISTAB.data(), L.ALLOC.data(), L.DEMW.data(), sta.data(), total, share);
    } else {
      int32_t status;
      TRNSPT(n, L.NDEM, L.DISTAB, L.ALLOC, cap.data(), L.DEMW.data(), status);
      if (status != 0) {
        LOCERR(status);
        return false;
      }
    }
    for (int32_t j = 0; j < n; ++j) {
      nx[j] = tgt[j].x;
      ny[j] = tgt[j].y;
    }
    int32_t mstat;
    MATLOC(n, L.NDEM, L.DEMX.data(), L.DEMY.data(), L.ALLOC.data(), nx.data(), ny.data(), mstat, sta.data(),
           L.par.MATMAX, L.par.CRIDST);
    if (mstat == 1) LOCWRN(1, false);
    char title[40];
    std::snprintf(title, sizeof title, "ALTENATING ITERATION%5d", iter);
    SHWTTL(1, title);
    // Tested before the move, so t keeps the positions its allocation was made for; with ALTMAX 1
    // no site moves at all.
    if (iter >= L.par.ALTMAX) {
      SHWMSG("Max iterations exceeded, results suboptimal");
      return true;
    }
    bool moved = false;
    for (int32_t j = 0; j < n; ++j) {
      if (sta[j] != 0) continue;
      // A shift within CRIDST is still applied below but does not call for another pass.
      if (std::fabs(nx[j] - tgt[j].x) > L.par.CRIDST || std::fabs(ny[j] - tgt[j].y) > L.par.CRIDST) moved = true;
      tgt[j].x = nx[j];
      tgt[j].y = ny[j];
    }
    if (!moved) return true;
  }
}
