// KIMBAR: "Kimbarol OR Tarvo". Takes the device type code that the sibling
// census product left in the hand-over file.
#include <string>

#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/pathres.h"

void KIMBAR(int32_t&) {
  TSKBAN("KIMBAR");
  SHWTTL(0, "Kimbarol OR Tarvo");
  const int32_t unit = 121;
  files::ResolvedPath where = files::resolvePath("\\TARVO\\TARVO.TMP");
  std::string line;
  int32_t code = 0;
  bool read = where.ok() && seq::open(unit, where.path, seq::Mode::Read) && seq::read(unit, line) &&
              fortran::readInt(line.substr(0, std::min<size_t>(2, line.size())), code) == fortran::kOk;
  seq::close(unit);
  // The code becomes the device type only once it is known to be one.
  if (!read || (code != 1 && code != 7 && code != 12 && code != 15)) {
    SHWMSG("INVALID \\TARVO\\TARVO.TMP FILE");
    EXECOM.TSKOK = 0;
    return;
  }
  state(st::MTPROG) = code;
  EXECOM.TSKOK = 1;
}
