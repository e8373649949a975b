// EDTNAM: "EDIT ITEM NAMES LIST". Clears or sets the display flags of items,
// or removes them from or adds them to the temporary item list, one at a
// time, named by typing or by pointing at them on the map. The temporary
// list stays sorted and compact with its item types. Refuses an unknown
// option, picking without a locator, and an addition to a full list.
#include <algorithm>
#include <cstring>
#include <string>

#include "attributes/tmplst.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/graphics_blocks.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/namlst.h"
#include "graphics/hilayer.h"
#include "shell/gks.h"

namespace {

using fortran::formatI;

// Marks entry K (from 1) of the temporary list for removal and compacts.
void removeEntry(int32_t k) {
  NAM16("OUTSIDE   ", TMPLST[k - 1]);
  tmplst::sortAndCompact();
}

// False when the list is full: nothing is added.
bool addEntry(const char* entry16, int16_t type) {
  if (MAPCOM.NTEMP >= EXECOM.MAXITM) {
    SHWMSG("TOO MANY MAP ITEMS");
    return false;
  }
  std::memcpy(TMPLST[MAPCOM.NTEMP], entry16, 16);
  SPCWRK.TMPTYP[MAPCOM.NTEMP] = type;
  ++MAPCOM.NTEMP;
  tmplst::sortAndCompact();
  return true;
}

void typed(bool temporary, int32_t op) {
  SHWTTL(1, op == 1 ? "DELETE NAMED ITEMS" : "ADD NAMED ITEMS");
  for (;;) {
    std::string reply(10, ' ');
    ASKTXT("ITEM NAME [E to exit]: ", reply);
    reply.resize(10, ' ');
    if (EXECOM.ESCFLG != 0 || textutil::trimmed(reply).empty()) return;
    if (EXECOM.LSTFLG != 0) {
      HLPLIN(" Type a zone, line or site name as appropriate");
      continue;
    }
    if (EXECOM.DBGLEV > 2) logLine(" TYPED NAME " + reply);
    if (op == 1) {
      const int32_t k = temporary ? NAMIDX(reply.data(), TMPLST, MAPCOM.NTEMP) : NAMIDX(reply.data(), MAPLST, MAPCOM.NDISP);
      if (k == 0) {
        SHWMSG("ITEM NOT KNOWN");
        continue;
      }
      if (temporary) removeEntry(k);
      else DSPFLG[k - 1] = 0;
    } else if (!temporary) {
      const int32_t k = NAMIDX(reply.data(), MAPLST, MAPCOM.NDISP);
      if (k == 0) {
        SHWMSG("ITEM NOT KNOWN");
        continue;
      }
      DSPFLG[k - 1] = 1;
    } else {
      char entry[16];
      NAM16(reply.data(), entry);
      addEntry(entry, tmplst::typeOf(reply.data()));
    }
  }
}

// The item under a pick: the item plane where an item was drawn; where
// none was, 0 on the background (palette index 0), else -1.
int32_t pickedItem(float px, float py) {
  int32_t item = 0;
  WQITEM(CURDEV.WKID, px, py, item);
  int32_t err = 0, v = 0;
  WQPIXEL(CURDEV.WKID, px, py, err, v);
  if (EXECOM.DBGLEV > 3)
    logLine(fortran::line("(' PX PY ITEM KCITEM',2F10.3,2I7)", {px, py, v, item}));
  if (item > 0) return item;
  return v == 0 ? 0 : -1;
}

void picked(bool temporary, int32_t op) {
  SHWTTL(1, op == 2 ? "DELETE ITEMS SELECTED WITH X-HAIRS" : "ADD ITEMS SELECTED WITH X-HAIRS");
  if (EXECOM.HLPLEV != 0) HLPLIN(" Use cross-hairs to select an item. Position cursor on background to exit.");
  const float* vm = CURDEV.VIEWM;
  for (;;) {
    if (state(st::LOCDEV) == 0) {
      SHWMSG("NO WORKSTATION LOCATOR DEVICE");
      EXECOM.TSKOK = 0;
      return;
    }
    GINLC(CURDEV.WKID, state(st::LOCDEV), 0, 0.0f, 0.0f, 1, CURDEV.WSVIEW[0], CURDEV.WSVIEW[1], CURDEV.WSVIEW[2],
          CURDEV.WSVIEW[3], 80, "");
    GSLCM(CURDEV.WKID, state(st::LOCDEV), 0, 1);
    GSWN(1, vm[0], vm[1], vm[2], vm[3]);
    GSVP(1, vm[0], vm[1], vm[2], vm[3]);
    int32_t stat = 0, tnr = 0;
    float px = 0.0f, py = 0.0f;
    GRQLC(CURDEV.WKID, state(st::LOCDEV), stat, tnr, px, py);
    const int32_t k = pickedItem(px, py);
    if (k == 0) return;
    if (k < 1 || k > MAPCOM.NDISP) {
      HLPLIN(" Select a displayed map item or background to exit");
      continue;
    }
    if (EXECOM.DBGLEV > 2) logLine(" CURSOR SELECTED ITEM" + formatI(k, 7));
    if (op == 2) {
      if (!temporary) {
        DSPFLG[k - 1] = 0;
      } else {
        const int32_t j = NAMIDX(MAPLST[k - 1], TMPLST, MAPCOM.NTEMP);
        if (j >= 1) removeEntry(j);
      }
    } else if (!temporary) {
      DSPFLG[k - 1] = 1;
    } else {
      addEntry(MAPLST[k - 1], ITMTYP[k - 1]);
    }
  }
}

}  // namespace

void EDTNAM(int32_t& option) {
  TSKBAN("EDTNAM");
  SHWTTL(0, "EDIT ITEM NAMES LIST");
  const bool temporary = option > 50;
  const int32_t op = temporary ? option - 50 : option;
  if (op < 1 || op > 4) {
    SHWMSG("SYSTEM ERROR - PARAMETER PASSED TO EDTNAM INVALID");
    EXECOM.TSKOK = 0;
    return;
  }
  HIWIND(CURDEV.VIEWM);
  HIVPRT(CURDEV.VIEWM);
  EXECOM.TSKOK = 1;
  if (op == 1 || op == 3) typed(temporary, op);
  else picked(temporary, op);
}
