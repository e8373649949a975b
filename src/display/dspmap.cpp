// DSPMAP: "DISPLAY MAP". Draws the map layout region by region, each layer
// in its fixed order, then the typed strings; or one layer entry, or a few
// features of the current geographic file on request.
#include "display/dspmap.h"

#include <algorithm>
#include <cstring>

#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/graphics_blocks.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/reglst.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/dumps.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/wafile.h"
#include "graphics/hilayer.h"
#include "shell/gks.h"

namespace dspmap {

// The layers take their file, scale and outline choice from this block, so a caller must fill it
// before it calls a layer. Values survive from one command to the next, which is why DSPMAP sets
// option, underlay and outline again at its start.
Call call;

// Copies a fixed 40 and 50 characters whatever the names hold, so both sources must be at least
// that long. No terminator is added; a reader has to know the lengths, as openLayer does.
void setFile(const char* base, const char* full) {
  std::memcpy(call.base, base, 40);
  std::memcpy(call.full, full, 50);
}

// Returns false so that a layer can end with "return fail(...)". The void overlays cannot pass
// that result on, so region and lastEntry look at TSKOK instead.
bool fail(const std::string& message) {
  SHWMSG(message);
  EXECOM.TSKOK = 0;
  return false;
}

// The header stays in GEOCUR.HDR, where the layers find their counts and start addresses. A
// failure closes nothing here; DSPMAP closes the unit when the command fails.
bool openLayer() {
  int32_t status = 0;
  GEORHD(EXECOM.LUNGEO, -1, prompts::trimmed(std::string(call.full, 50), 50), status);
  if (status != 0) {
    EXECOM.TSKOK = 0;
    return false;
  }
  DMPGHD();
  if (GEOCUR.HDR.PROJ != MAPCOM.MAPPRJ) {
    // The name without its padding, so that the message keeps its end
    // within the 70 characters a message shows.
    std::string m = "GEOG FILE PROJECTION " + prompts::trimmed(std::string(call.base, 40), 40) + " NOT SAME AS REGION";
    // The fixed wording takes 21 characters before the name and 19 after it, so a full
    // 40-character name fills the 80 exactly. The limit on the copy matters only if the wording
    // grows.
    std::memset(EXECOM.FMTBUF, ' ', 80);
    std::memcpy(EXECOM.FMTBUF, m.data(), std::min<size_t>(80, m.size()));
    return fail(m);
  }
  return true;
}

// Entries count from 1. An index outside 1 to 256 gives 0 instead of reading past the table, and
// zoneColour treats 0 as no colour found.
int32_t colourEntry(int32_t k) { return k >= 1 && k <= 256 ? WSLUT.COLIDX[k - 1] : 0; }
int32_t styleEntry(int32_t k) { return k >= 1 && k <= 256 ? WSLUT.STYIDX[k - 1] : 0; }

int32_t mapped(int32_t k) {
  int32_t f = state(st::FILTYP);
  int32_t r = (f == 1 || f == 5) ? colourEntry(k) : styleEntry(k);
  if (EXECOM.DBGLEV > 3) logLine(fortran::line("(' FILL-INDEX',6I6)", {k, r, f}));
  return r;
}

void lineColour(int32_t k) {
  // Table values count from 1 and the polyline colour index from 0, so a table value of 5 selects
  // colour 4.
  int32_t c = colourEntry(k) - 1;
  GSPLCI(c);
  if (EXECOM.DBGLEV > 2) logLine(fortran::line("(' LINE INDEX ICIND',4I6)", {k, c}));
}

}  // namespace dspmap

namespace {

using namespace dspmap;

void regionTrace() {
  if (EXECOM.DBGLEV <= 3) return;
  const float* w = CURDEV.MAPWIN;
  const float* v = CURDEV.VIEWM;
  logLine(" REGION WINDOW VP & SCALE");
  logLine(fortran::line("(4F12.5)", {w[0], w[1], w[2], w[3]}));
  logLine(fortran::line("(4F12.5)", {v[0], v[1], v[2], v[3]}));
  logLine(fortran::line("(4F12.5)", {call.mapscl}));
}

void setScale() {
  // A window 1000 units wide in a viewport from 0.1 to 0.6 gives 1000 / 0.5 = 2000. Symbol sizes
  // held in normalised units are multiplied by this, so the window and viewport must be set first.
  // Only the x direction counts.
  call.mapscl = (CURDEV.MAPWIN[1] - CURDEV.MAPWIN[0]) / (CURDEV.VIEWM[1] - CURDEV.VIEWM[0]);
  regionTrace();
}

// The colour-table set-up of every whole-map display.
void loadColours() {
  int32_t n = std::clamp(CURDEV.LUTLEN, 0, 256);
  LODLUT(WSLUT.DEVBLU, WSLUT.DEVGRN, WSLUT.DEVRED, n);
  if (EXECOM.DBGLEV > 3) {
    logLine(" POLYGON FILL LUT");
    for (int32_t i = 1; i <= n; ++i)
      logLine(fortran::line("(I6,3F8.4)", {i, WSLUT.DEVBLU[i - 1], WSLUT.DEVGRN[i - 1], WSLUT.DEVRED[i - 1]}));
  }
}

// A zero number leaves the current one alone, so a line overlay does not disturb the marker, text
// or polygon number. The feature code range is replaced on every call, zero or not.
void setOverlay(int32_t lin, int32_t mrk, int32_t txt, int32_t pol, int32_t fc1, int32_t fc2) {
  OVLCUR_t& o = MAPCOM.OVLCUR;
  if (lin) o.LINNUM = lin;
  if (mrk) o.MRKNUM = mrk;
  if (txt) o.TXTNUM = txt;
  if (pol) o.POLNUM = pol;
  o.FCFRST = fc1;
  o.FCLAST = fc2;
}

int32_t count(int word) { return std::clamp(state(word), 0, 100); }

bool underlay(int32_t j) {
  const REGLST_t& r = REGLST;
  setFile(r.POBAS[j], r.POFUL[j]);
  setOverlay(0, 0, 0, r.POPOL[j], r.POFC1[j], r.POFC2[j]);
  // Only the low byte decides: a value of 1 asks for outlines, 256 does not.
  call.outline = (r.POOUT[j] & 0xFF) != 0;
  return underlayLayer();
}
void lineOverlay(int32_t j) {
  const REGLST_t& r = REGLST;
  setFile(r.LOBAS[j], r.LOFUL[j]);
  setOverlay(r.LOLIN[j], 0, 0, 0, r.LOFC1[j], r.LOFC2[j]);
  segmentOverlay();
}
void markOverlay(int32_t j) {
  const REGLST_t& r = REGLST;
  setFile(r.MOBAS[j], r.MOFUL[j]);
  setOverlay(0, r.MOMRK[j], 0, 0, r.MOFC1[j], r.MOFC2[j]);
  markerOverlay();
}
void textOverlay(int32_t j) {
  const REGLST_t& r = REGLST;
  setFile(r.TOBAS[j], r.TOFUL[j]);
  setOverlay(0, 0, r.TOTXT[j], 0, r.TOFC1[j], r.TOFC2[j]);
  namesOverlay();
}
void typedString(int32_t s) {
  std::memcpy(MAPCOM.STRTXT, REGLST.STRTXT[s], 80);
  MAPCOM.OVLCUR.TXTNUM = REGLST.STTXT[s];
  textString(REGLST.STBOX[s]);
}

// Layers that fail end the whole map; the overlays cannot fail but for
// their files.
bool region(int32_t g) {
  const REGLST_t& r = REGLST;
  // The order matters: setScale divides the window by the viewport, and openLayer compares each
  // file with MAPPRJ, so all three must belong to region G before its first layer. Regions count
  // from 1, the arrays from 0.
  std::memcpy(CURDEV.MAPWIN, r.RGWIN[g - 1], sizeof CURDEV.MAPWIN);
  std::memcpy(CURDEV.VIEWM, r.RGVP[g - 1], sizeof CURDEV.VIEWM);
  setScale();
  MAPCOM.MAPPRJ = r.RGPRJ[g - 1];
  HIWIND(CURDEV.MAPWIN);
  HIVPRT(CURDEV.VIEWM);
  for (int32_t j = 0; j < count(st::NPLOVL); ++j)
    if (r.POREG[j] == g && !underlay(j)) return false;
  // Each underlay leaves its own outline choice behind; without this line the last one would
  // decide whether the quantised zones get their boundaries.
  call.outline = true;
  for (int32_t j = 0; j < count(st::NZQNT); ++j) {
    if (r.ZQREG[j] != g) continue;
    setFile(r.ZQBAS[j], r.ZQFUL[j]);
    if (!zonesLayer()) return false;
  }
  for (int32_t j = 0; j < count(st::NLQNT); ++j) {
    if (r.LQREG[j] != g) continue;
    // Only the line number is set. The quantised layers choose features through the display list,
    // not by feature code, so the code range can stay as it is.
    MAPCOM.OVLCUR.LINNUM = r.LQLIN[j];
    setFile(r.LQBAS[j], r.LQFUL[j]);
    if (!linesLayer()) return false;
  }
  for (int32_t j = 0; j < count(st::NSQNT); ++j) {
    if (r.SQREG[j] != g) continue;
    MAPCOM.OVLCUR.MRKNUM = r.SQMRK[j];
    setFile(r.SQBAS[j], r.SQFUL[j]);
    if (!sitesLayer()) return false;
  }
  for (int32_t j = 0; j < count(st::NLNOVL); ++j)
    if (r.LOREG[j] == g) {
      // lineOverlay returns nothing, so TSKOK is the one sign that its file failed. The marker and
      // names loops below work the same way.
      lineOverlay(j);
      if (!EXECOM.TSKOK) return false;
    }
  for (int32_t j = 0; j < count(st::NMKOVL); ++j)
    if (r.MOREG[j] == g) {
      markOverlay(j);
      if (!EXECOM.TSKOK) return false;
    }
  for (int32_t j = 0; j < count(st::NTXOVL); ++j)
    if (r.TOREG[j] == g) {
      textOverlay(j);
      if (!EXECOM.TSKOK) return false;
    }
  return true;
}

bool wholeMap() {
  loadColours();
  for (int32_t g = 1; g <= std::clamp(state(st::NREG), 0, layout::kRegions); ++g)
    if (!region(g)) return false;
  // Strings come after the last region because textString switches window and viewport to the
  // whole display area.
  for (int32_t s = 0; s < std::clamp(state(st::NSTRNG), 0, 20); ++s) typedString(s);
  return true;
}

// OP must be one of the five codes in the table, as DSPMAP ensures; for another code K would stay
// null and be dereferenced. The entry is drawn in the window and viewport now in CURDEV, and its
// region number is not looked at.
bool lastEntry(int32_t op) {
  struct Kind {
    int32_t op, word;
    const char* empty;
  };
  static const Kind kinds[] = {{11, st::NLNOVL, "NO LINE SEGMENT OVERLAYS"},
                               {12, st::NMKOVL, "NO MARKER OVERLAYS"},
                               {13, st::NTXOVL, "NO NAME OVERLAYS"},
                               {14, st::NPLOVL, "NO POLYGON UNDERLAYS"},
                               {21, st::NSTRNG, "NO TEXT STRINGS"}};
  const Kind* k = nullptr;
  for (const Kind& c : kinds)
    if (c.op == op) k = &c;
  int32_t n = std::clamp(state(k->word), 0, op == 21 ? 20 : 100);
  if (n < 1) return fail(k->empty);
  // Marker sizes depend on call.mapscl, which region has not set during this command.
  if (op == 12) setScale();
  if (op == 21) {
    HIWIND(CURDEV.DSPRCT);
    HIVPRT(CURDEV.DSPRCT);
  } else {
    HIWIND(CURDEV.MAPWIN);
    HIVPRT(CURDEV.VIEWM);
  }
  bool ok = true;
  switch (op) {
    case 11: lineOverlay(n - 1); break;
    case 12: markOverlay(n - 1); break;
    case 13: textOverlay(n - 1); break;
    case 14: ok = underlay(n - 1); break;
    case 21: typedString(n - 1); break;
  }
  // An overlay whose openLayer failed has returned without closing the unit, so it is closed here
  // for every outcome.
  WACLOS(EXECOM.LUNGEO);
  return ok && EXECOM.TSKOK;
}

// Options 31 to 33 read the file in name slot 5, and their drawing routines expect it to be open.
// They return without closing it, on success or failure, so the close is done once here.
bool onRequest(int32_t op) {
  setFile(filnam::inputBase(5), filnam::inputFull(5));
  if (!openLayer()) return false;
  bool ok = op == 31 ? namedNetwork() : op == 32 ? relevantNetworks() : relevantPolygons();
  WACLOS(EXECOM.LUNGEO);
  return ok;
}

// Whatever happens, later drawing belongs to no item.
struct ItemReset {
  // Runs on every return from DSPMAP, including a layer that fails between setting an item and
  // clearing it.
  ~ItemReset() { WSETITM(0); }
};

}  // namespace

void DSPMAP(int32_t& op) {
  TSKBAN("DSPMAP");
  DMPMAP();
  DMPREG();
  SHWTTL(0, "DISPLAY MAP");
  EXECOM.TSKOK = 1;
  call.option = op;
  call.underlay = false;
  call.outline = true;
  ItemReset reset;
  bool ok;
  switch (op) {
    case 1:
    // Both options take the same path here. The difference lies in fastStrategy, which reads
    // call.option and draws no outline round each zone polygon for option 2.
    case 2: ok = wholeMap(); break;
    case 11:
    case 12:
    case 13:
    case 14:
    case 21: ok = lastEntry(op); break;
    case 31:
    case 32:
    case 33: ok = onRequest(op); break;
    default: ok = fail("PARAM DSPMAP");
  }
  if (!ok) {
    EXECOM.TSKOK = 0;
    WACLOS(EXECOM.LUNGEO);
    return;
  }
  // Transformation 0 is the GKS default, so later output does not inherit the map's window. The
  // workstation update then brings pending output to the display; a failed command returns before
  // it.
  GSELNT(0);
  GUWK(CURDEV.WKID, 1);
  EXECOM.TSKOK = 1;
}
