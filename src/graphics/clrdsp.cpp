// CLRDSP: clears one viewport or the whole display.
#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/graphics_blocks.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "graphics/hilayer.h"
#include "shell/gks.h"

namespace {

void clearAll() {
  GSELNT(0);
  // The size asked for here is used by everything below, so it must come before the viewport is
  // set, and the viewport before the clear.
  WQDISP(EXECOM.MPIXELS, EXECOM.MLINES, EXECOM.MNOLUT);
  if (EXECOM.DBGLEV > 2)
    logLine(fortran::line("(' MPIXELS,MLINES,MNOLUT',6I6)", {EXECOM.MPIXELS, EXECOM.MLINES, EXECOM.MNOLUT}));
  float* v = CURDEV.WSVIEW;
  // The limits are pixel numbers counted from 0, so a width of 1024 gives 0 to 1023.
  v[0] = 0, v[1] = static_cast<float>(EXECOM.MPIXELS - 1), v[2] = 0, v[3] = static_cast<float>(EXECOM.MLINES - 1);
  CURDEV.NPIXEL = EXECOM.MPIXELS;
  CURDEV.NLINES = EXECOM.MLINES;
  GSWKVP(CURDEV.WKID, v[0], v[1], v[2], v[3]);
  GCLRWK(CURDEV.WKID, 1);
}

}  // namespace

void CLRDSP(int32_t& op) {
  TSKBAN("CLRDSP");
  SHWTTL(0, "CLEAR VIEWPORTS");
  // Success is set beforehand because the cases return directly; only an unknown OP turns it back
  // to 0.
  EXECOM.TSKOK = 1;
  const int32_t mtprog = state(st::MTPROG);
  switch (op) {
    case 101:
      // For these values of MTPROG, OP 101 leaves the display alone and still counts as done;
      // otherwise it clears everything like OP 1.
      if (mtprog == 2 || mtprog == 5 || mtprog == 6 || mtprog == 10 || mtprog == 13) return;
      [[fallthrough]];
    case 1: return clearAll();
    case 2: return HICLR(CURDEV.VIEWM);
    case 11: return HICLR(MAPCOM.VIEWZL);
    case 21: return HICLR(MAPCOM.VIEWSL);
    case 22: return HICLR(MAPCOM.VIEWST);
    case 23: return HICLR(MAPCOM.VIEWGL);
    case 30: return HICLR(MAPCOM.VIEWP);
    case 41: return HICLR(MAPCOM.VIEWD);
    case 51: return HICLR(MAPCOM.VIEWH);
    default:
      SHWMSG("PARAM  CLRDSP");
      EXECOM.TSKOK = 0;
  }
}
