/*
 * Logs a blank line and a banner holding the task name, cut or padded to six characters, when
 * debugging is on.
 */
#include "common/tskban.h"

#include <algorithm>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/seqfile.h"

void TSKBAN(const std::string& code) {
  if (EXECOM.DBGLEV <= 0) return;
  std::string c = code.substr(0, std::min<size_t>(6, code.size()));
  c.resize(6, ' ');
  logLine("");
  logLine("=============== TASK " + c + " OP CODE=" + fortran::formatI(EXECOM.TSKOPT, 6) + " ===================");
}
