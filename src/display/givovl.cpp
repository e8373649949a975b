// GIVOVL: "OVERLAY PARAMETERS". Sets the line, marker, text and polygon
// numbers of the next layers, and places the typed string on the map.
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
#include "files/textutil.h"
#include "graphics/hilayer.h"
#include "shell/gks.h"

namespace {

// Returns false so that a caller can show the message, fail the task and leave in one statement.
bool fail(const std::string& message) {
  SHWMSG(message);
  EXECOM.TSKOK = 0;
  return false;
}

// The number restarts at 1, not at its former value, and the question is repeated until the reply
// lies in 1 to HIGH.
void ask(const std::string& prompt, int32_t high, int32_t& number) {
  number = 1;
  do ASKINT(prompt, true, number);
  while (number < 1 || number > high);
}

// Finishes a prompt whose limit depends on the map type, such as "GRAPHICS LINE NUMBER [1-8]: ",
// and leaves a copy in FMTBUF, padded with blanks to 80.
std::string limited(const char* head, int32_t high) {
  std::string p = head + fortran::formatI(high, 1) + "]: ";
  std::memset(EXECOM.FMTBUF, ' ', 80);
  std::memcpy(EXECOM.FMTBUF, p.data(), std::min<size_t>(80, p.size()));
  return p;
}

// The box of the string from its lower left corner; the map area must hold it.
bool place(float x, float y, int32_t length) {
  int32_t t = std::clamp(MAPCOM.OVLCUR.TXTNUM, 1, 12);
  // V is the current viewport itself, in the order left, right, bottom, top. It is set before the
  // test, so a string that is refused still leaves its box there.
  float* v = CURDEV.VIEWM;
  v[0] = x;
  v[2] = y;
  v[1] = x + length * CURDEV.TXWID[t - 1];
  v[3] = y + CURDEV.TXHGT[t - 1];
  if (v[1] > CURDEV.DSPRCT[1] || v[3] > CURDEV.DSPRCT[3]) return fail("TEXT STRING OFF DISPLAY AREA");
  return true;
}

bool dragString() {
  std::string text;
  do {
    text.assign(80, ' ');
    ASKTXT("TEXT STRING: ", text);
    text.resize(80, ' ');
  } while (LENTRM(text.data(), 80) == 0);
  // The text is kept in STRTXT, where option 12 measures it again and SETLAY option 70 picks it up
  // together with the box.
  std::memcpy(MAPCOM.STRTXT, text.data(), 80);
  int32_t length = LENTRM(text.data(), 80);
  // The same rectangle serves as window and viewport, so positions read from the cursor need no
  // conversion.
  HIWIND(CURDEV.DSPRCT);
  HIVPRT(CURDEV.DSPRCT);
  GSELNT(1);
  SHWTTL(1, "SELECT POSITION WITH BOX CURSORS");
  int32_t t = std::clamp(MAPCOM.OVLCUR.TXTNUM, 1, 12);
  const float* m = CURDEV.DSPRCT;
  // The box starts at the left edge at half height, sized to the trimmed string; place() then
  // works out the final box from the corner alone.
  float x1 = 0.0f, y1 = (m[2] + m[3]) * 0.5f;
  float x2 = x1 + length * CURDEV.TXWID[t - 1], y2 = y1 + CURDEV.TXHGT[t - 1];
  int32_t stat = 0, tnr = 1;
  WRQDRAG(CURDEV.WKID, state(st::LOCDEV), stat, tnr, x1, y1, x2, y2);
  if (EXECOM.DBGLEV > 2) logLine(fortran::line("(' TEXT VP',4F10.4)", {x1, x2, y1, y2}));
  return place(x1, y1, length);
}

}  // namespace

void GIVOVL(int32_t& op) {
  TSKBAN("GIVOVL");
  SHWTTL(0, "OVERLAY PARAMETERS");
  EXECOM.TSKOK = 1;
  OVLCUR_t& o = MAPCOM.OVLCUR;
  // Lines and markers may go up to 8 for map type 1 and up to 4 for the other types.
  int32_t high = state(st::MTYPE) == 1 ? 8 : 4;
  bool ok = true;
  switch (op) {
    case 1: ask(limited("GRAPHICS LINE NUMBER [1-", high), high, o.LINNUM); break;
    case 2: ask(limited("GRAPHICS MARKER NUMBER [1-", high), high, o.MRKNUM); break;
    case 3: ask("GRAPHICS TEXT NUMBER [1-4]: ", 4, o.TXTNUM); break;
    case 4: ask("POLYGON NUMBER [1-8]: ", 8, o.POLNUM); break;
    case 11: ok = dragString(); break;
    case 12: ok = place(SCRWRK.SCRB[0], SCRWRK.SCRB[1], LENTRM(MAPCOM.STRTXT, 80)); break;
    case 100: o.LINNUM = o.MRKNUM = o.TXTNUM = o.POLNUM = 1; break;
    default: ok = fail("PARAM GIVOVL");
  }
  EXECOM.TSKOK = ok ? 1 : 0;
}
