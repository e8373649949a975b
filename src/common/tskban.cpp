#include "common/tskban.h"

#include <algorithm>
#include <cstdio>

#include "common/execom.h"
#include "common/seqfile.h"

void TSKBAN(const std::string& code) {
  if (EXECOM.DBGLEV <= 0) return;
  std::string c = code.substr(0, std::min<size_t>(6, code.size()));
  c.resize(6, ' ');
  char op[32];
  std::snprintf(op, sizeof op, "%6d", EXECOM.TSKOPT);
  std::string o = op;
  if (o.size() > 6) o = "******";
  logLine("");
  logLine("=============== TASK " + c + " OP CODE=" + o + " ===================");
}
