// TUTOR: "TUTORIAL". Shows one page of the tutorial from the system
// directory in the list dialog.
#include <cstring>
#include <string>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/pathres.h"

void TUTOR(int32_t& option) {
  TSKBAN("TUTOR");
  SHWTTL(0, "TUTORIAL");
  std::string name = "\\TARVO\\TARVO" + fortran::formatI(option, 2) + ".TUT";
  std::string msg = name + "     READ ERROR";
  msg.resize(80, ' ');
  std::memcpy(EXECOM.FMTBUF, msg.data(), 80);
  const int32_t unit = EXECOM.LUNTUT;
  // Only the host path's last part may hold the blank of a one-digit page.
  files::ResolvedPath where = files::resolvePath(name);
  if (!where.ok() || !seq::open(unit, where.path, seq::Mode::Read)) {
    SHWMSG(msg);
    logLine(' ' + msg.substr(0, 50));
    EXECOM.TSKOK = 0;
    return;
  }
  LSTOPN(0, 78);
  std::string line;
  while (seq::read(unit, line)) {
    line.resize(80, ' ');
    if (EXECOM.DBGLEV > 2) logLine(line);
    LSTLIN(line.substr(0, 78));
  }
  seq::close(unit);
  LSTSHW();
  EXECOM.TSKOK = 1;
}
