// DEBUG: the executive trace, the file-name and block dumps and the debug
// print level. No banner and no title.
#include <string>

#include "common/execom.h"
#include "common/exstat.h"
#include "common/prompts.h"
#include "files/dumps.h"

namespace {
const char* const kLevels[7] = {" The debug level controls the amount of debugging",
                                " information that is printed:-",
                                " 0 = no printout",
                                " 1 = task level information",
                                " 2 = short messages, file headers",
                                " 3 = file records",
                                " 4 = desperation level, long printouts"};
}

void DEBUG(int32_t&) {
  int32_t yes;
  EXSTAT.EXTRAC = ASKYN("EXECUTIVE TRACE REQD: ", yes) == 1 ? 1 : 0;
  if (ASKYN("PRINT FILE NAMES: ", yes) == 1) {
    // The level stays at 4 after the dump, so the prompt below then offers 0.
    EXECOM.DBGLEV = 4;
    DMPFIL();
  }
  if (ASKYN("PRINT COMMON BLOCKS: ", yes) == 1) {
    EXECOM.DBGLEV = 4;
    DMPMAP();
  }
  for (;;) {
    // The default switches printing over: 0 when a level is set, 4 when there is none.
    int32_t level = EXECOM.DBGLEV != 0 ? 0 : 4;
    ASKINT("DEBUG PRINT LEVEL [0-4]: ", true, level);
    // Stored before it is checked. An answer of 7 shows the help, and being nonzero makes the next
    // default 0; the loop ends only with a level from 0 to 4.
    EXECOM.DBGLEV = level;
    if (level >= 0 && level <= 4) break;
    LSTOPN(7, 40);
    for (const char* l : kLevels) LSTLIN(l);
    LSTSHW();
  }
  EXECOM.LUNLOG = 116;
  EXECOM.TSKOK = 1;
}
