// DIGOBJ: "DIGITISE OBJECT". A location with a radius (kept as a circle of
// 181 points), a polygon or a set of points, digitised on the map for the
// selections that follow, and its place on the display for a text.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/graphics_blocks.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/geofile.h"
#include "files/geompred.h"
#include "files/textutil.h"
#include "graphics/hilayer.h"
#include "shell/gks.h"

namespace {

constexpr int32_t kMaxPoints = geo::kMaxPointsInFast;
const double kPi = 4.0 * std::atan(1.0);

bool fail(const std::string& message) {
  SHWMSG(message);
  EXECOM.TSKOK = 0;
  return false;
}

const float* W() { return CURDEV.MAPWIN; }
bool geographic() { return MAPCOM.MAPPRJ == 0; }

void tracePoint(float x, float y) {
  if (EXECOM.DBGLEV > 1) logLine(fortran::line("(' POINT',2F10.3)", {x, y}));
}
void traceRadius(float r) {
  if (EXECOM.DBGLEV > 1) logLine(fortran::line("(' RADIUS',F10.4)", {r}));
}

void request(float& x, float& y) {
  int32_t stat = 0, tnr = 0;
  GRQLC(CURDEV.WKID, 0, stat, tnr, x, y);
}

// The circle of radius R (kilometres on a geographic map) about the location.
void circle(float r) {
  float x0 = GEOCUR.PX, y0 = GEOCUR.PY;
  double big = r, c = 1.0;
  if (geographic()) {
    big = KMTODG(r);
    c = std::cos(std::fabs(y0) * kPi / 180.0);
  }
  if (x0 - big < W()[0] || x0 + big > W()[1] || y0 - big * c < W()[2] || y0 + big * c > W()[3])
    SHWMSG("WARNING - EXTENDS OUTSIDE MAP");
  GEOCUR.NPTF = 181;
  double t = 0.0;
  for (int32_t i = 0; i < 181; ++i) {
    FSTXY.FX[i] = static_cast<float>(x0 + big * std::cos(t));
    FSTXY.FY[i] = static_cast<float>(y0 + big * std::sin(t) * c);
    t += kPi / 90.0;
  }
}

bool byCursor() {
  RNGBEL();
  if (EXECOM.HLPLEV >= 1) HLPLIN("SELECT THE CENTRE FIRST");
  float x = 0, y = 0, ex = 0, ey = 0, r = 0;
  do {
    int32_t stat = 0, tnr = 0;
    WRQCIRC(CURDEV.WKID, 0, stat, tnr, x, y, ex, ey);
    r = std::sqrt((x - ex) * (x - ex) + (y - ey) * (y - ey));
  } while (r == 0.0f);
  GEOCUR.PX = x;
  GEOCUR.PY = y;
  tracePoint(x, y);
  traceRadius(r);
  // Measured in degrees of arc on a geographic map; kept in kilometres.
  if (geographic()) r = static_cast<float>(6378.2 * std::tan(r * kPi / 180.0));
  MAPCOM.DIGRAD = r;
  circle(r);
  return true;
}

bool byRadius() {
  RNGBEL();
  if (EXECOM.HLPLEV >= 1) HLPLIN("SELECT THE LOCATION");
  float x = 0, y = 0;
  request(x, y);
  GEOCUR.PX = x;
  GEOCUR.PY = y;
  tracePoint(x, y);
  float r = 0.0f;
  if (geographic()) {
    do ASKREA("RADIUS [KM]: ", false, r);
    while (!(r >= 0.01f && r <= 1000.0f));
  } else {
    do ASKREA("RADIUS [MAP UNITS]: ", false, r);
    while (!(r > 0.0f));
  }
  traceRadius(r);
  MAPCOM.DIGRAD = r;
  circle(r);
  return true;
}

// The polyline through the points so far, in pieces the primitive takes.
void drawSoFar(int32_t n) {
  constexpr int32_t kPiece = 3617;
  for (int32_t i = 0; i < n - 1; i += kPiece - 1) GPL(std::min(kPiece, n - i), FSTXY.FX + i, FSTXY.FY + i);
}

bool polygon() {
  float step = (W()[1] - W()[0]) / 100.0f;
  GSPLCI(WSLUT.COLIDX[std::clamp(KCOLOR[7], 1, 256) - 1] - 1);
  GSLN(1);
  if (EXECOM.HLPLEV >= 1) HLPLIN("DIGITISE POLYGON, CLOSE POLY TO EXIT");
  int32_t n = 0;
  for (;;) {
    float px = 0, py = 0;
    request(px, py);
    if (n >= 4 && std::hypot(px - FSTXY.FX[0], py - FSTXY.FY[0]) < step) break;
    if (n >= kMaxPoints) break;
    FSTXY.FX[n] = px;
    FSTXY.FY[n] = py;
    ++n;
    if (n > 1) drawSoFar(n);
  }
  FSTXY.FX[n] = FSTXY.FX[0];
  FSTXY.FY[n] = FSTXY.FY[0];
  ++n;
  drawSoFar(n);
  GEOCUR.NPTF = n;
  return true;
}

bool points() {
  if (EXECOM.HLPLEV >= 1) HLPLIN("SELECT POINTS, BACKGROUND TO EXIT");
  int32_t n = 0;
  while (n < kMaxPoints) {
    float px = 0, py = 0;
    request(px, py);
    int32_t err = 0, col = 0;
    WQPIXEL(CURDEV.WKID, px, py, err, col);
    if (EXECOM.DBGLEV > 1) logLine(fortran::line("(' PX PX PIX',2F10.2,I7)", {px, py, col}));
    if (col == 0) break;
    FSTXY.FX[n] = px;
    FSTXY.FY[n] = py;
    ++n;
  }
  // Without points there is no object: the earlier one stays.
  if (n == 0) return fail("NO POINTS DIGITISED");
  GEOCUR.NPTF = n;
  return true;
}

void objectWindow() {
  PTSWND(MAPCOM.FSTWND, GEOCUR.NPTF, FSTXY.FX, FSTXY.FY);
  if (EXECOM.DBGLEV > 2) {
    const float* b = MAPCOM.FSTWND;
    logLine(fortran::line("(' FSTWND',4F10.2)", {b[0], b[1], b[2], b[3]}));
    logLine(" FAST");
    for (int32_t i = 0; i < GEOCUR.NPTF; ++i) logLine(fortran::line("(2F10.2)", {FSTXY.FX[i], FSTXY.FY[i]}));
  }
}

// The object's place on the display, for a text placed there next (GIVOVL
// 12): its location or first point in normalised units, in SCRB.
void leavePlace(int32_t op) {
  const bool located = op == 10 || op == 11;
  const float x = located ? GEOCUR.PX : FSTXY.FX[0], y = located ? GEOCUR.PY : FSTXY.FY[0];
  const float* v = CURDEV.VIEWM;
  const float dx = W()[1] - W()[0], dy = W()[3] - W()[2];
  SCRWRK.SCRB[0] = dx != 0 ? v[0] + (x - W()[0]) / dx * (v[1] - v[0]) : v[0];
  SCRWRK.SCRB[1] = dy != 0 ? v[2] + (y - W()[2]) / dy * (v[3] - v[2]) : v[2];
}

}  // namespace

void DIGOBJ(int32_t& op) {
  TSKBAN("DIGOBJ");
  SHWTTL(0, "DIGITISE OBJECT");
  EXECOM.TSKOK = 1;
  HIVPRT(CURDEV.VIEWM);
  HIWIND(CURDEV.MAPWIN);
  GSELNT(1);
  char record[80];
  std::memset(record, ' ', 80);
  const float* v = CURDEV.WSVIEW;
  GINLC(CURDEV.WKID, 0, 0, (W()[0] + W()[1]) * 0.5f, (W()[2] + W()[3]) * 0.5f, 1, v[0], v[1], v[2], v[3], 80,
        record);
  GSLCM(CURDEV.WKID, 0, 0, 1);
  bool ok;
  switch (op) {
    case 10: ok = byCursor(); break;
    case 11: ok = byRadius(); break;
    case 20: ok = polygon(); break;
    case 30: ok = points(); break;
    default: ok = fail("DIGOBJ PARAM");
  }
  if (!ok) {
    EXECOM.TSKOK = 0;
    return;
  }
  objectWindow();
  leavePlace(op);
  EXECOM.TSKOK = 1;
}
