// REGDSP: "REGENERATE DISPLAY". Replays the display commands through the
// dispatcher in a fixed order, each step guarded by the state words its
// command set; the drawings beside the map also by the record of what the
// user drew (executive/drawn.h). A step whose command is not built is
// passed over.
#include <cstring>
#include <string>

#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/textfield.h"
#include "common/tskban.h"
#include "executive/dispatch.h"
#include "executive/drawn.h"
#include "graphics/hilayer.h"

namespace {

// One replayed command; false when it failed and the replay must end.
bool step(const char* code, int32_t opcode) {
  if (!dispatch::find(code)) return true;
  DOTASK(code, opcode);
  if (EXECOM.TSKOK != 0) return true;
  std::string msg = std::string(" ERROR IN TASK ") + code + " REGENERATING MAP DISPLAY";
  std::memcpy(EXECOM.FMTBUF, textutil::padded(msg, 80).data(), 80);
  SHWMSG(msg);
  EXECOM.GATEOK = 0;
  return false;
}

bool wantedBy(int32_t op) {
  const int32_t mtprog = state(st::MTPROG);
  switch (op) {
    case 1:
    case 4: return state(st::MTYPE) != 0;
    case 2: {
      int32_t yes = 0;
      return ASKYN("REGENERATE DISPLAY [Y/N]: ", yes) == 1;
    }
    case 3: return !(mtprog == 6 || mtprog == 13 || state(st::FAST) == 1 || EXECOM.REGENR == 0);
    default: return false;
  }
}

// Each drawing beside the map is replayed only when the user drew it.
bool replay(int32_t op) {
  using drawn::replayed;
  drawn::Replaying span;
  const int32_t mtprog = state(st::MTPROG);
  const bool plotter = mtprog == 6 || mtprog == 13;
  const int32_t natts = state(st::NATTS);
  if (!step("CLRDSP", 1)) return false;
  if (plotter && !(step("RUNGKS", 12) && step("DEFQNT", 150))) return false;
  if (natts > 0 && state(st::SAMODE) == 0 && op != 3) {
    // Both variates are sorted afresh before one packing of the values.
    if (!(step("GETNUM", 1) && step("SRTATT", 1))) return false;
    if (natts == 2 && !step("SRTATT", 2)) return false;
    if (!(step("WNDATT", 0) && step("PRPQNT", 1) && step("QNTATT", 0))) return false;
  }
  if (!step("DSPMAP", 1)) return false;
  if (state(st::GRIDSW) != 0 && replayed(drawn::kGrid) && !step("DSPGRD", 10)) return false;
  if (natts > 0) {
    // The descriptions take whatever OP CODE was set last.
    if (replayed(drawn::kDescriptions) && !step("DSPDSC", EXECOM.TSKOPT)) return false;
    if (state(st::NOVAR) > 0 && replayed(drawn::kZoneLegend) && !step("DSPLEG", 2)) return false;
    if (state(st::SITVAR) > 0 && replayed(drawn::kSitesLegend) && !step("DSPSLG", 1)) return false;
    if (state(st::KNDLEG) == 1 && replayed(drawn::kSymbolKinds) && !step("DSPSLG", 2)) return false;
    if (state(st::LINVAR) > 0 && replayed(drawn::kLinesLegend) && !step("DSPSLG", 11)) return false;
    if (state(st::KNDLEG) == 2 && replayed(drawn::kLineKinds) && !step("DSPSLG", 12)) return false;
    if (state(st::DIAGTY) != 0 && replayed(drawn::kDiagrams)) {
      if (state(st::MENU) == 0 && !step("VIEW", 81)) return false;
      if (state(st::STATTY) > 0 && !step("SHWSTA", 1)) return false;
      if (!(step("PRPDIA", 1) && step("DSPDIA", 301))) return false;
    }
  }
  if (state(st::SAMODE) == 2 && replayed(drawn::kCatchments) && !step("CATDEF", 50)) return false;
  if (state(st::SAMODE) == 1 && state(45) > 0 && replayed(drawn::kTerritories) && !step("TERDEF", 15)) return false;
  if (state(st::NOVLAY) > 0 && state(st::SAMODE) != 1 && mtprog != 11 && replayed(drawn::kGisLegend) &&
      !step("DSPGLG", 0))
    return false;
  if (state(st::MTYPE) == 1) DSPBAN();
  if (plotter && !step("RUNGKS", 21)) return false;
  return true;
}

}  // namespace

void REGDSP(int32_t& option) {
  TSKBAN("REGDSP");
  SHWTTL(0, "REGENERATE DISPLAY");
  if (EXECOM.DBGLEV > 3) {
    logLine("0EXECUTIVE STATE FLAGS");
    for (int row = 0; row < 10; ++row) {
      std::string line;
      for (int k = 1; k <= 10; ++k) line += fortran::formatI(state(row * 10 + k), 5);
      logLine(line);
    }
  }
  const int32_t op = option;
  EXECOM.TSKOK = 1;
  if (!wantedBy(op)) {
    if (op == 4) {
      drawn::Replaying span;
      step("CLRDSP", 1);
    }
    EXECOM.TSKOK = 1;
    EXECOM.GATEOK = 1;
    return;
  }
  if (!replay(op)) return;  // TSKOK stays 0: the executive restores the checkpoint
  EXECOM.TSKOK = 1;
  EXECOM.GATEOK = 1;
}
