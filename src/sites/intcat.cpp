// INTCAT: lists a catchment file in the list dialog: title, stamp, the map
// projection and the site count, then a line per site and one per contour.
// The file is only read.
#include <string>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/tskban.h"
#include "files/catfile.h"
#include "files/filnam.h"
#include "files/wafile.h"

void INTCAT(int32_t& option) {
  TSKBAN("INTCAT");
  SHWTTL(1, "INTERROGATE CATCHMENT FILE");
  EXECOM.TSKOK = 0;
  if (option != 1) {
    SHWMSG("PARAM INTCAT");
    return;
  }
  const int32_t unit = EXECOM.LUNDAT[0];
  try {
    int32_t status = 0;
    RCATHD(unit, std::string(filnam::inputFull(30), filnam::kFull), status, -1);
    if (status != 0) {
      WACLOS(unit);
      return;
    }
    LSTOPN(0, 78);
    LSTLIN(std::string(CATCOM.FTITLE, 80));
    LSTLIN(std::string(CATCOM.FIDENT, 20));
    LSTLIN(fortran::line("(' File projection is ',I2,' File contains ',I3,' sites.')",
                         {CATCOM.PROJ, CATCOM.NOSITES}));
    for (int32_t n = 1; n <= CATCOM.NOSITES; ++n) {
      RCATRC(unit, n);
      const CATVAL& v = CATCOM.V;
      LSTLIN(fortran::line("('Site',I4,' is ',A10,' at (',2F10.5,')',' composed of',I4,' zones')",
                           {n, std::string_view(CATCOM.SITNAM, 10), v.LOCN[0], v.LOCN[1], v.NSZONE}));
      for (int32_t c = 1; c <= v.NCONT; ++c)
        LSTLIN(fortran::line("('  Contour ',I1,' has weight ',F4.2,' and contains',I5,' points')",
                             {c, v.CWT[c - 1], v.NCPTS[c - 1]}));
    }
    WACLOS(unit);
  } catch (const WaError& e) {
    WACLOS(unit);
    SHWMSG(e.what());
    return;
  }
  LSTSHW();
  EXECOM.TSKOK = 1;
}
