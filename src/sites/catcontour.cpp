// The site catchment editor's contours (circles of a radius in kilometres,
// digitised rings, weights kept in order), its drawing of sites on the map
// and the display-window choices.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/graphics_blocks.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "files/catfile.h"
#include "files/filnam.h"
#include "files/geompred.h"
#include "files/textutil.h"
#include "files/wafile.h"
#include "graphics/hilayer.h"
#include "shell/gks.h"
#include "shell/wrappers.h"
#include "sites/catdef.h"

namespace catdef {

namespace {

// Order: x minimum, x maximum, y minimum, y maximum. Read afresh at each call, so a changed window
// counts at once.
const float* W() { return CURDEV.MAPWIN; }

bool inside(float x, float y) { return x >= W()[0] && x <= W()[1] && y >= W()[2] && y <= W()[3]; }

void locate(float& x, float& y) {
  int32_t stat = 0, tnr = 0;
  GRQLC(CURDEV.WKID, 0, stat, tnr, x, y);
}

}  // namespace

bool pickContour(Editor& e) {
  const int32_t n = CATCOM.V.NCONT;
  // A lone contour is taken without asking.
  if (n < 2) {
    e.contour = 1;
    return true;
  }
  const std::string q = "CONTOUR NUMBER [1-" + fortran::formatI(n, 1) + ", 1=INSIDE]: ";
  int32_t c = 0;
  do {
    c = 0;
    ASKINT(q, false, c);
    if (EXECOM.ESCFLG != 0) return fail("");
  } while (c < 1 || c > n);
  e.contour = c;
  return true;
}

bool askRadius(float& r) {
  // The radius is turned into degrees later, which makes sense only on a latitude/longitude map.
  if (MAPCOM.MAPPRJ != 0) return fail("MAP NOT LAT. LONG.");
  do {
    // Reset before each prompt, so that a reply which sets nothing falls below 0.01 and is asked
    // again.
    r = 0.0f;
    ASKREA("CONTOUR RADIUS [KM]: ", false, r);
    if (EXECOM.ESCFLG != 0) return fail("");
  } while (r < 0.01f || r > 500.0f);
  MAPCOM.DIGRAD = r;
  return true;
}

// A ring of 2-degree steps from (c - 1) x 90 degrees: d / cos(latitude) in
// x and d in y, so that it lies d of arc from the site on the sphere.
bool makeCircle(Editor& e, float r) {
  const double pi = 4.0 * std::atan(1.0);
  const double d = KMTODG(r);
  const double lat = CATCOM.V.LOCN[1];
  const double k = std::cos(pi / 180.0 * std::fabs(lat));
  // At latitude 60 the cosine is 0.5, so the ring is twice as wide in x as in y. At the poles the
  // division would blow up, and the plain d is used.
  const double dx = k > 1.0e-6 ? d / k : d;
  const double x0 = CATCOM.V.LOCN[0], y0 = lat;
  // Contour 1 starts east of the site, contour 2 north of it, and so on. drawWeights writes at a
  // ring's first point, so the weights of concentric rings do not pile up.
  double t = (e.contour - 1) * pi / 2.0;
  Buffer& b = e.ring;
  b.x.clear();
  b.y.clear();
  for (int i = 1; i <= 181; ++i) {
    const float x = static_cast<float>(x0 + dx * std::cos(t)), y = static_cast<float>(y0 + d * std::sin(t));
    t += pi / 90.0;
    // Points within 0.001 of the last kept one in both x and y are dropped, which thins small
    // rings.
    if (i > 1 && !(std::fabs(x - b.x.back()) > 0.001f || std::fabs(y - b.y.back()) > 0.001f)) continue;
    b.x.push_back(x);
    b.y.push_back(y);
  }
  // Rounding can leave the last point slightly off the first; the ring has to close exactly.
  if (b.x.back() != b.x[0] || b.y.back() != b.y[0]) {
    b.x.push_back(b.x[0]);
    b.y.push_back(b.y[0]);
  }
  // Three distinct corners and the closing point are the least that encloses an area.
  if (b.x.size() < 4) return fail("RADIUS TOO SMALL");
  return true;
}

bool digitise(Editor& e) {
  // A fiftieth of the window's width: 2 units on a window 100 wide.
  const float closing = (W()[1] - W()[0]) / 50.0f;
  GSPLCI(editorColour());
  GSLN(1);
  if (EXECOM.HLPLEV >= 1) HLPLIN(" DIGITISE WITH CURSOR");
  Buffer& b = e.ring;
  b.x.clear();
  b.y.clear();
  for (;;) {
    float x = 0.0f, y = 0.0f;
    locate(x, y);
    const int32_t n = static_cast<int32_t>(b.x.size());
    // Early points may lie close to the start without ending the ring. The click that closes it is
    // not stored; the first point is repeated instead.
    if (n >= 8 && std::hypot(x - b.x[0], y - b.y[0]) < closing) break;
    // Leaves the last place of the contour arrays for the closing point.
    if (n + 1 >= cat::kMaxPoints) break;
    b.x.push_back(x);
    b.y.push_back(y);
    if (b.x.size() >= 2) GPL(static_cast<int32_t>(b.x.size()), b.x.data(), b.y.data());
  }
  b.x.push_back(b.x[0]);
  b.y.push_back(b.y[0]);
  return true;
}

void moveContour(Editor& e) {
  const int32_t c = e.contour - 1;
  // Clipped to the arrays of the catchment record. The weight is not touched here; callers set it
  // themselves.
  const int32_t n = std::min<int32_t>(static_cast<int32_t>(e.ring.x.size()), cat::kMaxPoints);
  CATCOM.V.NCPTS[c] = n;
  std::copy_n(e.ring.x.begin(), n, CATCOM.V.CX[c]);
  std::copy_n(e.ring.y.begin(), n, CATCOM.V.CY[c]);
  if (EXECOM.DBGLEV >= 3) logLine(" MOVE-CONTOUR" + fortran::formatI(e.contour, 6));
}

bool askWeight(float& w) {
  do {
    w = 0.0f;
    ASKREA("CONTOUR WEIGHT [0.01-1.0]: ", false, w);
    if (EXECOM.ESCFLG != 0) return fail("");
  } while (w < 0.01f || w > 1.0f);
  return true;
}

// The exchange sort: equal weights keep no order of their own.
void orderContours() {
  CATVAL& v = CATCOM.V;
  // Puts the largest weight first: 0.2, 0.9, 0.5 becomes 0.9, 0.2, 0.5 and then 0.9, 0.5, 0.2.
  // Count and points travel with their weight. A contour number taken before the sort may name
  // another ring after it.
  for (int32_t i = 0; i < v.NCONT; ++i)
    for (int32_t j = i + 1; j < v.NCONT; ++j) {
      if (!(v.CWT[i] < v.CWT[j])) continue;
      std::swap(v.CWT[i], v.CWT[j]);
      std::swap(v.NCPTS[i], v.NCPTS[j]);
      std::swap_ranges(v.CX[i], v.CX[i] + cat::kMaxPoints, v.CX[j]);
      std::swap_ranges(v.CY[i], v.CY[i] + cat::kMaxPoints, v.CY[j]);
    }
}

bool addCircleContour(Editor& e) {
  if (CATCOM.V.NCONT + 1 > cat::kMaxContours) return fail("TOO MANY CONTOURS");
  ++CATCOM.V.NCONT;
  e.contour = CATCOM.V.NCONT;
  float r = 0.0f;
  if (!askRadius(r) || !makeCircle(e, r)) return false;
  moveContour(e);
  if (!askWeight(e.weight)) return false;
  // Must be stored before the sort, which compares the weights of all NCONT contours.
  CATCOM.V.CWT[e.contour - 1] = e.weight;
  orderContours();
  return true;
}

bool addDigitisedContour(Editor& e) {
  if (CATCOM.V.NCONT + 1 > cat::kMaxContours) return fail("TOO MANY CONTOURS");
  ++CATCOM.V.NCONT;
  e.contour = CATCOM.V.NCONT;
  if (!digitise(e)) return false;
  moveContour(e);
  if (!askWeight(e.weight)) return false;
  CATCOM.V.CWT[e.contour - 1] = e.weight;
  orderContours();
  return true;
}

bool deleteContour(Editor& e) {
  if (CATCOM.V.NCONT < 2) return fail("CANT DELETE ONLY CONTOUR");
  // Lower than any weight askWeight accepts, so the sort carries the contour to the last place,
  // where lowering the count cuts it off. The count must drop after the sort, not before.
  CATCOM.V.CWT[e.contour - 1] = -99.99f;
  orderContours();
  --CATCOM.V.NCONT;
  return true;
}

bool circleAll(Editor& e) {
  float r = 0.0f, w = 0.0f;
  // Both answers are taken before a site is read, so an escape here changes none.
  if (!askRadius(r) || !askWeight(w)) return false;
  for (int32_t j = 1; j <= ncsite(); ++j) {
    readWork(j);
    e.site = j;
    // makeCircle and moveContour work on this number, and the single ring replaces all contours
    // the site had.
    e.contour = 1;
    if (!makeCircle(e, r)) return false;
    moveContour(e);
    CATCOM.V.CWT[0] = w;
    CATCOM.V.NCONT = 1;
    CATCOM.V.NSZONE = 0;
    // Written site by site: if a later circle fails, the earlier sites keep their new ring.
    writeWork(j);
  }
  return true;
}

// KCOLOR counts from 1, and so does the value found in COLIDX, hence both subtractions. The clamp
// keeps the index in the table: 300 reads entry 256.
int32_t editorColour() { return WSLUT.COLIDX[std::clamp(KCOLOR[7], 1, 256) - 1] - 1; }

void drawContours() {
  const CATVAL& v = CATCOM.V;
  GSPLCI(editorColour());
  GSLN(1);
  for (int32_t c = 0; c < v.NCONT; ++c) {
    const int32_t n = v.NCPTS[c];
    // An empty ring has no extremes for minmax_element to point at.
    if (n < 1) continue;
    const auto [x0, x1] = std::minmax_element(v.CX[c], v.CX[c] + n);
    const auto [y0, y1] = std::minmax_element(v.CY[c], v.CY[c] + n);
    // Skips only rings whose bounding box lies wholly outside the window; a partly visible one is
    // drawn whole.
    if (*x0 > W()[1] || *x1 < W()[0] || *y0 > W()[3] || *y1 < W()[2]) continue;
    GPL(n, v.CX[c], v.CY[c]);
  }
}

void drawSymbol(const Editor& e) {
  const CATVAL& v = CATCOM.V;
  if (!inside(v.SYMB[0], v.SYMB[1])) return;
  HISYMB(1, e.symbol, v.SYMB[0], v.SYMB[1], editorColour());
  // A symbol moved off its site gets a line back to the true location. With the symbol outside the
  // window neither is drawn.
  if (v.SYMB[0] != v.LOCN[0] || v.SYMB[1] != v.LOCN[1]) {
    const float x[2] = {v.LOCN[0], v.SYMB[0]}, y[2] = {v.LOCN[1], v.SYMB[1]};
    GSPLCI(editorColour());
    GPL(2, x, y);
  }
}

namespace {

// Set anew for each label or set of weights, since other drawing may have changed the text
// attributes.
void textStyle() {
  GSTXFP(CURDEV.TXFONT[4], CURDEV.TXPREC[4]);
  GSTXCI(editorColour());
  GSCHH(CURDEV.TXHGT[4] * HICOM.HISCAL);
  GSTXP(0);
  GSTXAL(2, 4);
}

}  // namespace

void drawLabel(const Editor& e) {
  const CATVAL& v = CATCOM.V;
  // Lowered by half of e.h to centre the text on the point; the window test uses the lowered
  // position.
  const float x = v.LABEL[0], y = v.LABEL[1] - e.h / 2.0f;
  if (!inside(x, y)) return;
  textStyle();
  TXTPUT(x, y, textutil::trimmed(std::string(CATCOM.SITNAM, 10), 10));
}

void drawWeights(const Editor& e) {
  const CATVAL& v = CATCOM.V;
  textStyle();
  for (int32_t c = 0; c < v.NCONT; ++c) {
    const float x = v.CX[c][0], y = v.CY[c][0] - e.h / 2.0f;
    if (inside(x, y)) TXTPUT(x, y, fortran::formatF(v.CWT[c], 4, 2));
  }
}

void drawSite(const Editor& e) {
  drawContours();
  drawSymbol(e);
  drawLabel(e);
  drawWeights(e);
}

// Each site is read into the shared record the drawing functions use, so the last site is left
// there, not the one current before.
bool redrawAll(Editor& e) {
  for (int32_t j = 1; j <= ncsite(); ++j) {
    readWork(j);
    drawContours();
    drawWeights(e);
    drawSymbol(e);
    drawLabel(e);
  }
  return true;
}

bool drawEvery(Editor& e, int32_t what) {
  for (int32_t j = 1; j <= ncsite(); ++j) {
    readWork(j);
    switch (what) {
      case 51: drawContours(); break;
      case 52: drawSymbol(e); break;
      case 53: drawLabel(e); break;
      default: drawWeights(e); break;
    }
  }
  return true;
}

bool overlayFile(int32_t what) {
  int32_t status = 0;
  // Reading the overlay file overwrites the record of the site being edited; this copy is put back
  // after the last overlay record is drawn.
  const CATCOM_t keep = CATCOM;
  RCATHD(catUnit(), std::string(filnam::inputFull(30), filnam::kFull), status, -1);
  if (status != 0) return fail("");
  DCATHD();
  const OVLCUR_t& o = MAPCOM.OVLCUR;
  // Kept within 1 to 12 because both index tables below.
  const int32_t line = std::clamp(o.LINNUM, 1, 12), marker = std::clamp(o.MRKNUM, 1, 12);
  for (int32_t n = 1; n <= CATCOM.NOSITES; ++n) {
    RCATRC(catUnit(), n);
    const CATVAL& v = CATCOM.V;
    if (what == 57) {
      GSLN(CURDEV.LINTYP[line - 1]);
      // Line number 3 with KCOLOR[9] at 20 uses entry 22 of the colour table.
      GSPLCI(WSLUT.COLIDX[std::clamp(KCOLOR[9] + line - 1, 1, 256) - 1] - 1);
      for (int32_t c = 0; c < v.NCONT; ++c) GPL(v.NCPTS[c], v.CX[c], v.CY[c]);
    } else if (what == 58) {
      HISYMB(marker, CURDEV.MRKSIZ[marker - 1], v.SYMB[0], v.SYMB[1],
             WSLUT.COLIDX[std::clamp(KCOLOR[10] + marker - 1, 1, 256) - 1] - 1);
    } else {
      const std::string name = textutil::trimmed(std::string(CATCOM.SITNAM, 10), 10);
      HITXC(v.LABEL[0], v.LABEL[1], name, static_cast<int32_t>(name.size()), std::clamp(o.TXTNUM, 1, 6));
    }
  }
  WACLOS(catUnit());
  std::memcpy(&CATCOM, &keep, sizeof CATCOM);
  return true;
}

namespace {

bool unionOf(bool onlyInWindow, float* w) {
  // Starts inside out, so the first site taken sets all four edges. With none taken it stays so,
  // and the result is false.
  w[0] = w[2] = EXECOM.RLARGE;
  w[1] = w[3] = -EXECOM.RLARGE;
  bool any = false;
  for (int32_t j = 1; j <= ncsite(); ++j) {
    readWork(j);
    const CATVAL& v = CATCOM.V;
    // Judged by the site's location against the present map window, which is why callers collect
    // into an array of their own and replace MAPWIN only afterwards.
    if (onlyInWindow && !inside(v.LOCN[0], v.LOCN[1])) continue;
    any = true;
    w[0] = std::min(w[0], v.WINDOW[0]);
    w[1] = std::max(w[1], v.WINDOW[1]);
    w[2] = std::min(w[2], v.WINDOW[2]);
    w[3] = std::max(w[3], v.WINDOW[3]);
  }
  return any;
}

void widen(float* w) {
  // Adds 5 percent on each side: 0 to 100 becomes -5 to 105.
  const float dx = 0.05f * (w[1] - w[0]), dy = 0.05f * (w[3] - w[2]);
  w[0] -= dx;
  w[1] += dx;
  w[2] -= dy;
  w[3] += dy;
}

}  // namespace

bool windowOnAll() {
  float w[4];
  unionOf(false, w);
  widen(w);
  std::copy_n(w, 4, CURDEV.MAPWIN);
  return true;
}

bool windowOnSitesInWindow() {
  float w[4];
  // With no site found the map window is left as it was.
  if (!unionOf(true, w)) return fail("NO SITES INSIDE WINDOW");
  std::copy_n(w, 4, CURDEV.MAPWIN);
  return true;
}

bool windowOnSite() {
  float w[4];
  // Works on a copy, so the window stored with the site is not widened.
  std::copy_n(CATCOM.V.WINDOW, 4, w);
  widen(w);
  std::copy_n(w, 4, CURDEV.MAPWIN);
  return true;
}

void fitWindow() {
  const float* vp = CURDEV.VIEWM;
  HIVPRT(vp);
  // Points at the map window itself, so the growth below is kept there.
  float* w = CURDEV.MAPWIN;
  const float vw = vp[1] - vp[0], vh = vp[3] - vp[2];
  const float ww = w[1] - w[0], wh = w[3] - w[2];
  // Without a positive size there is no ratio to match, and the window is not set.
  if (vw <= 0 || ww <= 0 || wh <= 0) return;
  const float rv = vh / vw, rw = wh / ww;
  if (rv > rw) {
    // Only the short side grows, equally at both ends, so the centre stays and nothing visible is
    // lost. A square viewport with a window 200 by 100 gives rv 1, rw 0.5 and g 50, making the
    // window 200 by 200.
    const float g = (rv / rw - 1.0f) * wh / 2.0f;
    w[2] -= g;
    w[3] += g;
  } else if (rv < rw) {
    const float g = (rw / rv - 1.0f) * ww / 2.0f;
    w[0] -= g;
    w[1] += g;
  }
  HIWIND(w);
}

}  // namespace catdef
