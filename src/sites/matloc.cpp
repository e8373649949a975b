// MATLOC: the minimum aggregate travel point of every unfixed site for the
// demand allocated to it (Weiszfeld iteration from the weighted centroid).
// A site that has no demand keeps its position and raises status 1.
#include <cmath>
#include <cstdio>
#include <vector>

#include "common/prompts.h"
#include "sites/loccom.h"

// Works in three passes: it sets each unfixed site with demand to its weighted mean, moves those
// sites in rounds until no step exceeds CRIDST, then writes them to X and Y. ALLOC has one row of
// NSITE entries per demand point. STATUS ends as 0, as 1 when an unfixed site has no demand, or as
// 2 when MATMAX rounds were not enough; 2 wins over 1, and the positions reached are still
// written.
void MATLOC(int32_t NSITE, int32_t NDEM, const float* DEMX, const float* DEMY, const int32_t* ALLOC, float* X,
            float* Y, int32_t& STATUS, const int32_t* SITSTA, int32_t MATMAX, float CRIDST) {
  STATUS = 0;
  std::vector<double> W(NSITE, 0.0), cx(NSITE), cy(NSITE);
  std::vector<char> moving(NSITE, 0);
  for (int32_t j = 0; j < NSITE; ++j) {
    if (SITSTA[j] != 0) continue;
    double w = 0, sx = 0, sy = 0;
    for (int32_t i = 0; i < NDEM; ++i) {
      double a = ALLOC[size_t(i) * NSITE + j];
      if (a == 0) continue;
      w += a;
      sx += a * DEMX[i];
      sy += a * DEMY[i];
    }
    W[j] = w;
    if (w > 0) {
      moving[j] = 1;
      cx[j] = sx / w;
      cy[j] = sy / w;
    }
  }
  for (int32_t iter = 1;; ++iter) {
    char title[40];
    std::snprintf(title, sizeof title, "DONE MAT ITERATION%5d", iter);
    SHWTTL(1, title);
    if (iter > MATMAX) {
      STATUS = 2;
      break;
    }
    bool changed = false;
    for (int32_t j = 0; j < NSITE; ++j) {
      if (!moving[j]) continue;
      double x = cx[j], y = cy[j], D = 0, gx = 0, gy = 0, w0 = 0;
      for (int32_t i = 0; i < NDEM; ++i) {
        double a = ALLOC[size_t(i) * NSITE + j];
        if (a == 0) continue;
        double dx = x - DEMX[i], dy = y - DEMY[i], d = std::sqrt(dx * dx + dy * dy);
        if (d > 0) {
          D += a / d;
          gx += a * dx / d;
          gy += a * dy / d;
        } else {
          w0 += a;
        }
      }
      if (D == 0) continue;
      double R = std::sqrt(gx * gx + gy * gy);
      // The site stands on demand of weight w0. It stays there if the pull R of the other points
      // is at most w0; otherwise the pull is cut by w0. With gx = 3, gy = 4, R = 5 and w0 = 2, gx
      // becomes 1.8 and gy 2.4.
      if (w0 > 0) {
        if (R <= w0) continue;
        gx -= w0 * gx / R;
        gy -= w0 * gy / R;
      }
      double nx = x - gx / D, ny = y - gy / D;
      if (std::fabs(nx - x) > CRIDST || std::fabs(ny - y) > CRIDST) changed = true;
      cx[j] = nx;
      cy[j] = ny;
    }
    if (!changed) break;
  }
  for (int32_t j = 0; j < NSITE; ++j) {
    if (moving[j]) {
      X[j] = float(cx[j]);
      Y[j] = float(cy[j]);
    } else if (SITSTA[j] == 0 && STATUS != 2) {
      STATUS = 1;
    }
  }
}
