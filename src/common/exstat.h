// The executive state flags that the menu conditions test, and the trace
// switch. Saved word by word as the first block of a saved map.
#pragma once

#include <cstdint>

struct EXSTAT_t {
  int32_t STATES[100];  // word n of the Parts is STATES[n - 1]; use state()
  int32_t EXTRAC;       // executive trace switch
};

extern EXSTAT_t EXSTAT;

// 1-based access to STATES, as the menus and the commands number the words.
inline int32_t& state(int n) { return EXSTAT.STATES[n - 1]; }

// State words used by more than one subsystem.
namespace st {
constexpr int MAPSTARTED = 1, MTYPE = 2, NOVLAY = 9, GRIDSW = 10, NREG = 11, SITVAR = 20, NOVAR = 21,
              LINVAR = 22, KNDLEG = 26, NATTS = 30, QMETH1 = 31, QMETH2 = 32, QPARM1 = 33, QPARM2 = 34,
              DIAGTY = 40, STATTY = 41, COLMOD = 51, ENTERED = 60, MENU = 61, DEVICE = 70, FAST = 71,
              FILTYP = 72, RASTER = 73, LOCDEV = 74, SAMODE = 90, MAPMOD = 92, MTPROG = 100;
// Layout counts of the map (NREG above is word 11).
constexpr int NZQNT = 12, NSQNT = 13, NLQNT = 14, NTXOVL = 15, NMKOVL = 16, NLNOVL = 17, NSTRNG = 18,
              NPLOVL = 19;
}
