/*
 * Steps shared by the overlay commands, which keep one order: check the option, open the output
 * and inputs, write records, finish. The header goes out twice, first to reserve its place and
 * last with the final counts.
 */
#include "processing/ovlrun.h"

#include <algorithm>
#include <string>

#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/filnam.h"
#include "files/stamps.h"
#include "files/wafile.h"

namespace overlay {

bool startOverlay(const std::string& code, const std::string& title, int32_t option) {
  TSKBAN(code);
  SHWTTL(0, title);
  if (option == 1 || option == 10 || option == 11 || option == 101 || option == 111) return true;
  SHWMSG("PARAM " + code);
  return false;
}

bool openHolding(int32_t unit, const char* full, GEOHDR& hdr, int32_t GEOHDR::*count, const char* none) {
  int32_t status;
  openInput(unit, full, hdr, status);
  if (status != 0) return false;
  if (hdr.*count < 1) {
    SHWMSG(none);
    return false;
  }
  return true;
}

void openOutput(const char* full, const GEOHDR& out, int32_t& wa) {
  WAOPEN(kOutUnit, std::string(full, filnam::kFull), 2);
  GEOCUR.HDR = out;
  GEOWHD(kOutUnit, wa);
}

void finishOutput(const char* kind, const Window& window, GEOHDR& out) {
  GETTTL(kind, GEOTXT.FTITLE, "");
  // Fills four consecutive floats from WXMIN on, so those header fields must stay adjacent and in
  // the window's order.
  std::copy(window.w, window.w + 4, &out.WXMIN);
  GEOCUR.HDR = out;
  // Address 1 again, over the header written at opening.
  int32_t hwa = 1;
  GEOWHD(kOutUnit, hwa);
  WACLOS(kOutUnit);
  WACLOS(kUnitB);
  WACLOS(kUnitC);
}

// OUT is a reference, so a fault hands failExit the header as RUN had left it, counts so far
// included.
void runCommand(void (*run)(int32_t), int32_t option, const GEOHDR& out, void (*cleanup)()) {
  try {
    run(option);
  } catch (const WaError& e) {
    logLine(std::string(" ") + e.what());
    SHWMSG(e.what());
    if (cleanup) cleanup();
    failExit(&out);
  }
}

}  // namespace overlay
