// ENDMAP: the last command of a run. Closes every word-addressed file (the
// menu file's buffered record is written back; the checkpoint, a scratch
// file, is deleted), closes the output file and ends the program.
#include <cstdio>
#include <string>

#include "common/execom.h"
#include "common/runctl.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "common/graphics_blocks.h"
#include "files/wafile.h"
#include "shell/gks.h"

namespace {
// Text units are small numbers chosen by the callers; none lies above this.
constexpr int32_t kHighestUnit = 1000;
}

void ENDMAP(int32_t&) {
  TSKBAN("ENDMAP");
  if (CURDEV.WKID >= 0) {
    GUWK(CURDEV.WKID, 1);
    GDAWK(CURDEV.WKID);
    GCLWK(CURDEV.WKID);
    GCLKS();
  }
  try {
    wafile::closeAll();
  } catch (const WaError& e) {
    // The run ends all the same; the failure goes to the output file.
    logLine(std::string(" ") + e.what());
  }
  std::remove("SAVE.TMP");
  logLine(" Stop - Program terminated.");
  for (int32_t unit = 1; unit < kHighestUnit; ++unit) seq::close(unit);
  EXECOM.TSKOK = 1;
  runctl::endRun(0);
}
