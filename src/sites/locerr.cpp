// LOCERR: the message of a failed transportation problem.
#include "common/prompts.h"
#include "sites/loccom.h"

// Shows one fixed message through SHWMSG for each code from 1 to 5; another value, 0 included,
// falls to the default and shows nothing.
void LOCERR(int32_t STATUS) {
  switch (STATUS) {
    case 1: SHWMSG("Total capacity below total demand - increase capacities"); break;
    case 2: SHWMSG("Northwest corner degeneracy - alter capacity constraints"); break;
    case 3: SHWMSG("Iteraction degeneracy - alter capacity constraints"); break;
    case 4: SHWMSG("Illegal capacity - ensure all > 0"); break;
    case 5: SHWMSG("Shadow assignment system error"); break;
    default: break;
  }
}
