// DEFATT: "DEFINE ATTRIBUTE PROCESSING". Sets the current attribute of a
// variate to none (11, 12) or to the first (13, 14); reads no file.
#include "common/execom.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/tskban.h"
#include "files/dumps.h"

void DEFATT(int32_t& option) {
  TSKBAN("DEFATT");
  SHWTTL(0, "DEFINE ATTRIBUTE PROCESSING");
  switch (option) {
    case 11:
    case 12:
      MAPCOM.ATTNUM[option - 11] = 0;
      break;
    case 13:
    case 14:
      MAPCOM.ATTNUM[option - 13] = 1;
      break;
    default:
      SHWMSG("PARAM TO DEFATT INVALID");
      EXECOM.TSKOK = 0;
      return;
  }
  DMPMAP();
  EXECOM.TSKOK = 1;
}
