// FCRING: joins the segments bordering one zone into closed rings, end to
// end: exact coincidence first, then within the joining tolerance; a chain
// that touches itself has its loop split off as a ring.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "files/geompred.h"
#include "processing/bldcom.h"

namespace bld {

namespace {

struct Joiner {
  ZoneWork& w;
  float tolx, toly;
  int32_t S = 1, T = 1, E = 2, len = 0;

  void endOf(int32_t seg, int32_t end, float& x, float& y) const {
    x = end == 1 ? w.x1[seg - 1] : w.x2[seg - 1];
    y = end == 1 ? w.y1[seg - 1] : w.y2[seg - 1];
  }
  void join(int32_t a, int32_t ea, int32_t b, int32_t eb) {
    w.at(a, ea) = {b, eb};
    w.at(b, eb) = {a, ea};
  }
  bool addRing(const Ring& r, int32_t& status) {
    if (static_cast<int32_t>(w.rings.size()) >= kMaxRings) {
      SHWMSG("TOO MANY POLYGONS IN ZONE");
      status = 1234;
      return false;
    }
    w.rings.push_back(r);
    return true;
  }

  enum class Try { No, Next, Closed, Fail };

  Try attempt(int32_t J, int32_t K, int32_t& status) {
    if (w.at(J, K).seg == 0) {
      join(T, E, J, K);
      if (J == S && K == 1) {
        if (!addRing({S, 1, len}, status)) return Try::Fail;
        len = 0;
        return Try::Closed;
      }
      T = J;
      ++len;
      E = 3 - K;
      return Try::Next;
    }
    // Joined already: is J one of the open chain's segments after S?
    int32_t cur = S, exit = 2, W = 0, n = 0, viaEnd = 0;
    for (int32_t m = 1; m <= len - 1; ++m) {
      const Link l = w.at(cur, exit);
      if (l.seg == 0) break;
      if (l.seg == J) {
        W = cur;
        n = m;
        viaEnd = l.end;
        break;
      }
      cur = l.seg;
      exit = 3 - l.end;
    }
    if (W == 0) return Try::No;
    int32_t touched = exit;  // W's end that leads to J
    if (K != viaEnd) {
      // The touch is at J's far end: the loop starts one segment on.
      W = J;
      ++n;
      touched = K;
      const Link next = w.at(J, K);
      J = next.seg;
      K = next.end;
    }
    w.at(T, E) = {J, K};
    w.at(J, K) = {T, E};
    if (!addRing({T, 1, len - n}, status)) return Try::Fail;
    len = n;
    T = W;
    E = touched;
    return Try::Next;
  }
};

}  // namespace

void FCRING(ZoneWork& w, int32_t& status) {
  Joiner j{w, BLDCOM.TOLX, BLDCOM.TOLY};
  status = 0;
  w.rings.clear();
  w.link.assign(static_cast<size_t>(w.n), {});
  const int32_t n = w.n;
  for (;;) {
    // A start: the first segment from S on whose end 1 is free.
    while (j.S <= n && w.at(j.S, 1).seg != 0) ++j.S;
    if (j.S > n) return;
    j.T = j.S;
    j.E = 2;
    j.len = 1;
    for (;;) {
      float px, py;
      j.endOf(j.T, j.E, px, py);
      Joiner::Try got = Joiner::Try::No;
      for (int32_t K = 1; K <= 2 && got == Joiner::Try::No; ++K) {
        for (int pass = 0; pass < 2 && got == Joiner::Try::No; ++pass) {
          for (int32_t J = 1; J <= n && got == Joiner::Try::No; ++J) {
            if (J == j.T && K == j.E) continue;
            float cx, cy;
            j.endOf(J, K, cx, cy);
            const bool hit = pass == 0 ? (cx == px && cy == py) : NEARPT(cx, cy, px, py, j.tolx, j.toly);
            if (hit) got = j.attempt(J, K, status);
          }
        }
      }
      if (got == Joiner::Try::Fail) return;
      if (got == Joiner::Try::Closed) break;
      if (got == Joiner::Try::No) {
        logLine(fortran::line("(' EXTRA SEGMENT',I6)", {j.T}));
        ++BLDCOM.extraSegments;
        ++j.S;
        j.len = 0;
        break;
      }
    }
  }
}

}  // namespace bld
