// WINDOW: "DEFINE WINDOW". Sets the map window: by the box cursors, from the
// geographic file, by moves and zooms, about a point, around the listed
// items, or typed.
#include <algorithm>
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
#include "files/dumps.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/namlst.h"
#include "files/wafile.h"
#include "graphics/hilayer.h"
#include "shell/gks.h"

namespace {

// The live map window as xmin, xmax, ymin, ymax. The operations build their result in a local
// array and copy it here at the end, so a failed one leaves the window as it was.
float* W() { return CURDEV.MAPWIN; }

// Returns false so that a caller can report and leave in one statement.
bool fail(const std::string& message) {
  SHWMSG(message);
  EXECOM.TSKOK = 0;
  return false;
}

// Maps the present window onto the map viewport as transformation 1, so that cursor positions come
// back in map coordinates. Call it before any cursor request.
bool locator() {
  if (state(st::LOCDEV) == 0) return fail("NO LOCATOR DEVICE");
  GSWN(1, W()[0], W()[1], W()[2], W()[3]);
  GSVP(1, CURDEV.VIEWM[0], CURDEV.VIEWM[1], CURDEV.VIEWM[2], CURDEV.VIEWM[3]);
  GSELNT(1);
  return true;
}

void startLocator() {
  const float* v = CURDEV.WSVIEW;
  char record[80];
  std::memset(record, ' ', 80);
  // The cursor starts at the centre of the window.
  GINLC(CURDEV.WKID, state(st::LOCDEV), 1, (W()[0] + W()[1]) * 0.5f, (W()[2] + W()[3]) * 0.5f, 1, v[0], v[1], v[2],
        v[3], 1, record);
  GSLCM(CURDEV.WKID, state(st::LOCDEV), 0, 1);
}

bool box() {
  SHWTTL(1, "SELECT WINDOW WITH BOX CURSORS");
  if (EXECOM.HLPLEV == 1) HLPLIN("SELECT THE WINDOW (MAP REGION)");
  if (!locator()) return false;
  startLocator();
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int32_t stat = 0, tnr = 1;
  do WRQRECT(CURDEV.WKID, state(st::LOCDEV), stat, tnr, x1, y1, x2, y2);
  while (!(x1 < x2 && y1 < y2));
  float w[4] = {x1, x2, y1, y2};
  std::memcpy(W(), w, sizeof w);
  // The map viewport must follow the new window's shape, or the map would be stretched.
  VPFIT(W(), CURDEV.VIEWM);
  return true;
}

// On success the unit stays open and the caller closes it. MAPPRJ is changed here already, even if
// the search that follows finds nothing.
bool openFile() {
  int32_t status = 0;
  GEORHD(EXECOM.LUNGEO, -1, prompts::trimmed(std::string(filnam::inputFull(5), 50), 50), status);
  if (status != 0) {
    EXECOM.TSKOK = 0;
    return false;
  }
  DMPGHD();
  MAPCOM.MAPPRJ = GEOCUR.HDR.PROJ;
  return true;
}

bool wholeFile() {
  if (!openFile()) return false;
  const GEOHDR& h = GEOCUR.HDR;
  float w[4] = {h.WXMIN, h.WXMAX, h.WYMIN, h.WYMAX};
  std::memcpy(W(), w, sizeof w);
  WACLOS(EXECOM.LUNGEO);
  return true;
}

void moves() {
  float w[4];
  // Steps add up in this copy; the map window changes only on exit with X.
  std::memcpy(w, W(), sizeof w);
  for (;;) {
    std::string reply(1, ' ');
    ASKTXT("(U=up,D=down,L=left,R=right,I=Zoom in,O=Zoom out,X=exit:", reply);
    char c = reply.empty() ? ' ' : reply[0];
    const char* letters = "UDLRIO";
    if (c == ' ' || !std::strchr(letters, c)) {
      if (c == 'X') break;
      SHWMSG("Action code not recognised");
      continue;
    }
    int32_t amount = 0;
    do ASKINT("Movement amount as % of orig. window size (0-999):", false, amount);
    while (amount < 0 || amount > 999);
    float p = amount / 100.0f;
    // Taken afresh at each step, so the percentage applies to the window as moved and zoomed so
    // far.
    float width = w[1] - w[0], height = w[3] - w[2];
    switch (c) {
      case 'U': w[2] += p * height, w[3] += p * height; break;
      case 'D': w[2] -= p * height, w[3] -= p * height; break;
      case 'L': w[0] -= p * width, w[1] -= p * width; break;
      case 'R': w[0] += p * width, w[1] += p * width; break;
      case 'I': {
        // Dividing by p + 1 keeps the size positive even at 999%, and makes zooming out by the
        // same amount undo it. At 100%, 0..10 shrinks to 2.5..7.5, and O with 100% widens that by
        // 2.5 each side, back to 0..10.
        float dx = (width - width / (p + 1.0f)) * 0.5f, dy = (height - height / (p + 1.0f)) * 0.5f;
        w[0] += dx, w[1] -= dx, w[2] += dy, w[3] -= dy;
        break;
      }
      case 'O': {
        float dx = p * width * 0.5f, dy = p * height * 0.5f;
        w[0] -= dx, w[1] += dx, w[2] -= dy, w[3] += dy;
        break;
      }
    }
  }
  std::memcpy(W(), w, sizeof w);
}

bool zoom() {
  SHWTTL(1, "ZOOM WINDOW ABOUT CURSOR");
  if (EXECOM.HLPLEV == 1) HLPLIN("SELECT CENTRE OF WINDOW");
  if (!locator()) return false;
  float cx = 0, cy = 0;
  if (!HIXHAR(cx, cy)) return false;
  float z = 1.0f;
  for (;;) {
    ASKREA("ZOOM FACTOR [0.1 to 10.0] ", true, z);
    if (z >= 0.1f && z <= 10.0f) break;
    // A refused factor is put back to 1 before the prompt is repeated.
    z = 1.0f;
  }
  // Both axes are divided by the same factor, so the window keeps its shape. A window 0..100 with
  // factor 2 has a half width of 25; about x = 40 it becomes 15..65.
  float hw = (W()[1] - W()[0]) * 0.5f / z, hh = (W()[3] - W()[2]) * 0.5f / z;
  float w[4] = {cx - hw, cx + hw, cy - hh, cy + hh};
  std::memcpy(W(), w, sizeof w);
  return true;
}

// The clamp keeps the count within the slots of TMPLST.
bool listed(const char* name) { return NAMIDX(name, TMPLST, std::clamp(MAPCOM.NTEMP, 0, itm::kSlots - 1)) > 0; }

void widen(float* e, const float* b) {
  e[0] = std::min(e[0], b[0]);
  e[1] = std::max(e[1], b[1]);
  e[2] = std::min(e[2], b[2]);
  e[3] = std::max(e[3], b[3]);
}

// The extent of the listed zones, lines or sites. A search that finds
// nothing, or items that span no width or no height, leave the window.
bool extent(int32_t op) {
  if (!openFile()) return false;
  const GEOHDR& h = GEOCUR.HDR;
  // Starts inside out, so the first item found sets all four bounds; this relies on RMISS being
  // larger than any coordinate.
  float e[4] = {EXECOM.RMISS, -EXECOM.RMISS, EXECOM.RMISS, -EXECOM.RMISS};
  if (op == 21 && h.NPOLY == 0) return fail("NO ZONE/POLY STRUCTURE IN GEOG. FILE");
  int32_t found = 0;
  const int32_t u = EXECOM.LUNGEO;
  if (op == 21) {
    // Nothing in the loop changes WA itself: it relies on the read to move WA on to the next
    // record.
    int32_t wa = h.WAPOLY;
    for (int32_t i = 0; i < h.NPOLY; ++i) {
      GEORPL(u, wa);
      DMPPOL();
      if (listed(GEOTXT.PZONE)) ++found, widen(e, GEOCUR.PWIND);
    }
  } else if (op == 31) {
    int32_t wa = h.WANET;
    for (int32_t i = 0; i < h.NNET; ++i) {
      GEORNT(u, wa);
      DMPNET();
      if (listed(GEOTXT.NETNAM)) ++found, widen(e, GEOCUR.NWIND);
    }
  } else {
    int32_t wa = h.WAPNT;
    for (int32_t i = 0; i < h.NPNT; ++i) {
      GEORPT(u, wa);
      DMPPNT();
      // A site is a box of no size, so a single listed site is found but fails the span test
      // below.
      float p[4] = {GEOCUR.PX, GEOCUR.PX, GEOCUR.PY, GEOCUR.PY};
      if (listed(GEOTXT.PNTNAM)) ++found, widen(e, p);
    }
  }
  if (found == 0)
    return fail(op == 21 ? "NO ZONES FOUND FOR WINDOW" : op == 31 ? "NO LINES FOUND FOR WINDOW" : "NO SITES FOUND FOR WINDOW");
  // On failure the file is left open here; WINDOW closes it.
  if (!(e[1] > e[0]) || !(e[3] > e[2])) return fail("ITEMS FOUND SPAN NO WINDOW");
  std::memcpy(W(), e, sizeof e);
  WACLOS(u);
  return true;
}

// With CHECKED the present window supplies the defaults and the new one must overlap it; without
// it any window with positive width and height will do. The loop ends only with an accepted
// window.
bool typed(bool checked) {
  for (;;) {
    float w[4] = {0, 0, 0, 0};
    if (checked) std::memcpy(w, W(), sizeof w);
    static const char* const prompts[] = {" Map window Xmin: ", " Map window Xmax: ", " Map window Ymin: ",
                                          " Map window Ymax: "};
    bool again = false;
    for (int i = 0; i < 4 && !again; ++i) {
      ASKREA(prompts[i], checked, w[i]);
      // Escape or a help request skips the remaining prompts, shows the help and starts again at
      // Xmin.
      again = EXECOM.ESCFLG || EXECOM.HLPFLG;
    }
    const float* p = W();
    // Written as negated comparisons so that a NaN is refused too.
    if (!again) again = !(w[0] < w[1]) || !(w[2] < w[3]);
    // Touching edges do not count as overlap: against a present x range of 0..10, a new range of
    // 10..20 is refused.
    if (!again && checked) again = !(w[0] < p[1] && w[1] > p[0] && w[2] < p[3] && w[3] > p[2]);
    if (!again) {
      std::memcpy(W(), w, sizeof w);
      return true;
    }
    if (checked)
      HLP3LN("Type in the window in the order Xmin, Xmax, Ymin, Ymax",
             "The new window must partially cover the default window.", " ");
    else
      HLPLIN("Type in the window in the order Xmin, Xmax, Ymin, Ymax");
  }
}

}  // namespace

void WINDOW(int32_t& op) {
  TSKBAN("WINDOW");
  SHWTTL(0, "DEFINE WINDOW");
  EXECOM.TSKOK = 1;
  bool ok;
  switch (op) {
    case 1: ok = box(); break;
    case 2: ok = wholeFile(); break;
    case 3: moves(), ok = true; break;
    case 10: ok = zoom(); break;
    case 21:
    case 31:
    case 41: ok = extent(op); break;
    case 101: ok = typed(true); break;
    case 102: ok = typed(false); break;
    default: ok = fail("PARAM WINDOW INVALID");
  }
  // The one exit for failures: it clears TSKOK for operations that only returned false, and closes
  // the geographic file for those that left it open.
  if (!ok) {
    EXECOM.TSKOK = 0;
    WACLOS(EXECOM.LUNGEO);
    return;
  }
  if (EXECOM.DBGLEV > 2) logLine(" MAIN WINDOW" + fortran::line("(4G12.5)", {W()[0], W()[1], W()[2], W()[3]}));
  EXECOM.TSKOK = 1;
}
