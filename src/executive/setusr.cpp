// SETUSR: "USER INTERFACE". 1 trace level, 2 help level, 3 bell, 4 map
// regeneration.
#include <string>

#include "common/execom.h"
#include "common/prompts.h"
#include "common/tskban.h"

namespace {

// Repeats the question until the answer lies in 0 to top, showing the help after each one outside
// it. The help array must hold five lines, as all five are passed on.
void askLevel(const char* question, int32_t& level, int32_t top, const char* const* help) {
  // The question starts from 0, whatever the level was before.
  level = 0;
  for (;;) {
    ASKINT(question, true, level);
    if (level >= 0 && level <= top) return;
    HLP5LN(help[0], help[1], help[2], help[3], help[4]);
  }
}

int32_t askSwitch(const char* question, const char* help) {
  for (;;) {
    // Cleared on each pass, because the test below relies on HLPFLG and a help request from the
    // last pass must not linger.
    EXECOM.ESCFLG = EXECOM.HLPFLG = EXECOM.LSTFLG = 0;
    int32_t yes;
    int32_t r = ASKYN(question, yes);
    // Only a result of 1 turns the switch on; without a help request, every other result turns it
    // off.
    if (!EXECOM.HLPFLG) return r == 1 ? 1 : 0;
    HLPLIN(help);
  }
}

}  // namespace

// Each answer is stored straight into its EXECOM setting. An option outside 1 to 4 asks nothing
// and clears TSKOK.
void SETUSR(int32_t& option) {
  TSKBAN("SETUSR");
  SHWTTL(0, "USER INTERFACE");
  static const char* const traceHelp[5] = {" The trace level controls the amount of trace",
                                           " information that is printed:-", " 0 = no printout",
                                           " 1 = task level information", " 2 = operation level messages"};
  static const char* const helpHelp[5] = {" The help level controls the amount of help",
                                          " information that is printed:-", " 0 = executive level help only",
                                          " 1 = task question level help information", " "};
  switch (option) {
    case 1: askLevel("TRACE PRINT LEVEL [0-2]: ", EXECOM.TRCLEV, 2, traceHelp); break;
    case 2: askLevel("HELP PRINT LEVEL [0,1]: ", EXECOM.HLPLEV, 1, helpHelp); break;
    case 3:
      EXECOM.BELLON = askSwitch("TURN THE BELL ON [Y,N] ? ", "The bell indicates when some action is required");
      break;
    case 4:
      EXECOM.REGENR = askSwitch("TURN MAP REGENERATION ON [Y,N] ? ", "The map can be redrawn only when requested");
      break;
    default:
      SHWMSG("PARAM PASSED TO SETUSR INVALID");
      EXECOM.TSKOK = 0;
      return;
  }
  EXECOM.TSKOK = 1;
}
