// PRPQNT: "PREPARE FOR QUANTISATION". Fixes each variate's assignment range
// by its choice of extremes and clears the missing and excluded counts and
// the legends. Refuses an unknown option and a range holding no value.
#include <algorithm>
#include <string>

#include "attributes/diagrams.h"
#include "common/attarr.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/dumps.h"
#include "files/nicint.h"
#include "graphics/hilayer.h"
#include "shell/gks.h"
#include "files/textutil.h"
#include "common/graphics_blocks.h"

namespace {

using fortran::formatG;
using fortran::formatI;

// The inner class limits of variate V picked with the cross-hairs on its
// diagram, through the graph window and viewport of the value or class
// histogram drawn for it, else over its class range on the diagram viewport.
bool pickLimits(int32_t v, int32_t nc) {
  // Runs after prepare has stored the outer limits in r[0] and r[nc], which are read here but not
  // written back. It takes nc - 1 picks, and returns false with TSKOK 0 if there is no locator.
  SHWTTL(1, "GRAPHIC CLASS INTERVAL SELECTION");
  SHWTTL(1, "GET RANGES");
  float* r = MAPCOM.RANGES[v - 1];
  float t[17] = {};
  t[0] = r[0];
  t[nc] = r[nc];
  if (EXECOM.HLPLEV == 1)
    HLPLIN(state(st::NATTS) < 2 ? "SELECT CLASS INTERVALS"
           : v == 1             ? "SELECT PRIMARY CLASS INTERVALS"
                                : "SELECT SECONDARY CLASS INTERVALS");
  SHWMSG("SELECT" + formatI(nc - 1, 3) + " INTERVALS FOR" + formatI(nc, 3) + " CLASSES");
  const int32_t locator = state(st::LOCDEV);
  if (locator == 0) {
    SHWMSG("NO LOCATOR DEVICE");
    EXECOM.TSKOK = 0;
    return false;
  }
  const int32_t kind = MAPCOM.DIAKND[v - 1];
  // The fallback window is the class range by a unit height. The drawn diagram's window replaces
  // it only if that window and its viewport both have a positive extent.
  float w[4] = {r[0], r[nc], 0.0f, 1.0f};
  float vp[4];
  std::copy(MAPCOM.VIEWH, MAPCOM.VIEWH + 4, vp);
  const float* sw = MAPCOM.DIAWIN[v - 1];
  const float* sv = MAPCOM.DIAGVP[v - 1];
  if ((kind == 1 || kind == 2) && sw[1] > sw[0] && sw[3] > sw[2] && sv[1] > sv[0] && sv[3] > sv[2]) {
    std::copy(MAPCOM.DIAWIN[v - 1], MAPCOM.DIAWIN[v - 1] + 4, w);
    std::copy(MAPCOM.DIAGVP[v - 1], MAPCOM.DIAGVP[v - 1] + 4, vp);
  }
  // Neither extent may be empty: a range of one value is widened about it,
  // and without a diagram viewport the whole display is used.
  diagrams::widenEmpty(w[0], w[1]);
  if (!(vp[1] > vp[0] && vp[3] > vp[2])) std::copy(CURDEV.DSPRCT, CURDEV.DSPRCT + 4, vp);
  // Transformation 1 maps the window to the viewport, so a pick inside the viewport comes back in
  // window units and x needs no conversion.
  GSWN(1, w[0], w[1], w[2], w[3]);
  GSVP(1, vp[0], vp[1], vp[2], vp[3]);
  GSELNT(1);
  const float* e = CURDEV.WSVIEW;
  GINLC(CURDEV.WKID, locator, 1, (w[0] + w[1]) * 0.5f, (w[2] + w[3]) * 0.5f, 1, e[0], e[1], e[2], e[3], 0, nullptr);
  // Mode 0 is GKS request mode, in which GRQLC waits for the operator's pick.
  GSLCM(CURDEV.WKID, locator, 0, 1);
  const int32_t entry = KCOLOR[7] + 4;
  // An entry outside 1 to 256 ends up as colour index 0.
  const int32_t colour = (entry >= 1 && entry <= 256 ? WSLUT.COLIDX[entry - 1] : 1) - 1;
  for (int32_t k = 1; k <= nc - 1; ++k) {
    RNGBEL();
    int32_t stat = 0, tnr = 0;
    float x = 0.0f, y = 0.0f;
    GRQLC(CURDEV.WKID, locator, stat, tnr, x, y);
    if (EXECOM.DBGLEV > 3) logLine(fortran::line("(' X-HAIR: X Y ',4F10.4)", {x, y}));
    t[k] = x;
    GSPLCI(colour);
    float px[2] = {x, x}, py[2] = {w[2], w[3]};
    GPL(2, px, py);
  }
  // Picks may come in any order. With four classes from 0 to 100 and picks at 70, 20 and 50, t
  // holds 0, 70, 20, 50, 100 and becomes 0, 20, 50, 70, 100.
  std::sort(t, t + nc);
  if (EXECOM.DBGLEV >= 2) {
    logLine(" NO. CLASSES=" + formatI(nc, 3));
    std::string l = " INTERVALS=";
    for (float f : t) l += fortran::formatF(f, 7, 2);
    logLine(l);
  }
  for (int32_t k = 2; k <= nc; ++k) r[k - 1] = t[k - 1];
  return true;
}

// Finds the low and high ends by the choice in l, checks that a value lies between them and only
// then rewrites RANGES. It relies on ATTVAL ascending from index 1, since the first and last
// values other than RMISS are taken as the extremes.
bool prepare(int32_t v, int32_t option) {
  const int32_t m = state(v == 1 ? st::QMETH1 : st::QMETH2);
  // Method 6 has eight classes; the others have at most 16, which need 17 limits.
  const int32_t nc = m == 6 ? 8 : std::clamp(MAPCOM.NCLASS[v - 1], 1, 16);
  const int32_t l = state(v == 1 ? st::QPARM1 : st::QPARM2);
  float* r = MAPCOM.RANGES[v - 1];
  if (EXECOM.DBGLEV > 1) {
    logLine(" VARIATE METHOD NO CLASS & LIMIT" + formatI(v, 5) + formatI(m, 5) + formatI(nc, 5) + formatI(l, 5));
    logLine(fortran::line("(' QNTCLS',/,(8F10.3))", {r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9],
                                                      r[10], r[11], r[12], r[13], r[14], r[15], r[16]}));
  }
  const float* x = ATTARR.ATTVAL[v - 1];
  const int32_t n = std::clamp(MAPCOM.NTOCLS[v - 1], 0, 30001);
  const float miss = EXECOM.RMISS;
  float vmin = 0.0f, vmax = 0.0f;
  for (int32_t k = 1; k <= n; ++k)
    if (x[k] != miss) {
      vmin = x[k];
      break;
    }
  for (int32_t k = n; k >= 1; --k)
    if (x[k] != miss) {
      vmax = x[k];
      break;
    }
  if (EXECOM.DBGLEV > 2) logLine(" MIN & MAX ATTR VALUES" + formatG(vmin, 12, 3) + formatG(vmax, 12, 3));
  float low = vmin, high = vmax;
  if (l == 2) {
    const std::string prompt = "RANGE IS" + formatG(vmin, 9, 3) + " TO" + formatG(vmax, 12, 3) +
                               " LOW END OF ASSIGNMENT RANGE: ";
    for (;;) {
      // Reset on each round, so a refused pair does not carry over to the next question.
      low = vmin;
      high = vmax;
      ASKREA(prompt, true, low);
      ASKREA("HIGH END OF  ASSIGNMENT RANGE: ", true, high);
      if (high > low) break;
      HLPLIN("ASSIGNMENT COULD BE ON DATA RANGE OR SOME STANDARD E.G. PERCENTAGES  0.0 TO 100.0");
    }
  } else if (l == 3) {
    // These must be read before RANGES is cleared further down.
    low = r[0];
    high = r[nc];
  } else if (l == 4) {
    float step = 0.0f;
    NICINT(vmin, vmax, nc, low, high, step);
  }
  int32_t kfirst = 0, klast = 0;
  // For values 1, 2, 9, 10 and a range of 3 to 8, kfirst is 3, the value 9, and the search back
  // from the end finds no klast, so the range is refused although values lie on both sides of it.
  for (int32_t k = 1; k <= n; ++k)
    if (x[k] >= low && x[k] != miss) {
      kfirst = k;
      break;
    }
  if (kfirst > 0)
    for (int32_t k = n; k >= kfirst; --k)
      if (x[k] <= high && x[k] != miss) {
        klast = k;
        break;
      }
  if (EXECOM.DBGLEV > 2)
    logLine(" EXTREMES" + formatI(kfirst, 5) + formatI(klast, 5) + formatG(low, 20, 10) + formatG(high, 20, 10));
  if (kfirst < 1 || klast < kfirst) {
    SHWMSG("NO ATTRIBUTE VALUES WITHIN RANGE");
    EXECOM.TSKOK = 0;
    return false;
  }
  float kept[17];
  // The old inner limits are saved because the fill wipes all 17 entries.
  std::copy(r, r + 17, kept);
  std::fill(r, r + 17, 0.0f);
  r[0] = low;
  r[nc] = high;
  // Option 2 asks for new picks; option 1 puts back kept[1] to kept[nc - 1].
  if (m == 5 && option == 2) return pickLimits(v, nc);
  // Limits picked on the diagram outlive the replay of a regeneration.
  if (m == 5) std::copy(kept + 1, kept + nc, r + 1);
  return true;
}

}  // namespace

void PRPQNT(int32_t& option) {
  TSKBAN("PRPQNT");
  DMPSEL();
  SHWTTL(0, "PREPARE FOR QUANTISATION");
  if (option != 1 && option != 2) {
    SHWMSG("PARAM PRPQNT");
    EXECOM.TSKOK = 0;
    return;
  }
  for (int32_t v = 1; v <= std::min(state(st::NATTS), 2); ++v)
    if (!prepare(v, option)) return;
  // Reached only once each variate in use has passed, so a refusal leaves the counts and legends
  // as they were; prepare has then cleared TSKOK itself.
  MAPCOM.NMISS = 0;
  MAPCOM.NEXCL = 0;
  if (state(st::MENU) == 0) {
    if (state(st::NOVAR) > 0) HICLR(MAPCOM.VIEWZL);
    if (state(st::NATTS) > 1 && state(st::NOVAR) < 2) HICLR(MAPCOM.VIEWSL);
  }
  EXECOM.TSKOK = 1;
}
