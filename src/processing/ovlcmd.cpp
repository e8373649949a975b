/*
 * Asks for code ranges, opens and checks files, and ends a failed overlay command in an orderly
 * way. A command opens each input through openInput, which hands back a private copy of the
 * header, and uses outputIsInput to refuse an output that would overwrite an input. On failure,
 * failExit works on the fixed units and on the shared GEOCUR and EXECOM blocks.
 */
#include "processing/ovlcmd.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "common/execom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "files/dumps.h"
#include "files/pathres.h"
#include "files/textutil.h"
#include "files/wafile.h"

namespace overlay {

bool Range::holdsAny(const int32_t* codes, int32_t n) const {
  for (int32_t i = 0; i < n; ++i)
    if (holds(codes[i])) return true;
  return false;
}

void askRange(const std::string& first, const std::string& last, Range& r) {
  do {
    ASKI10(first, true, r.lo);
    ASKI10(last, true, r.hi);
  } while (r.hi < r.lo);
}

void askPositive(const std::string& prompt, int32_t& value) {
  do ASKI10(prompt, true, value);
  while (value <= 0);
}

void addCodes(std::vector<int32_t>& list, const int32_t* codes, int32_t n, const Range& r) {
  for (int32_t i = 0; i < n; ++i)
    if (r.holds(codes[i]) && list.size() < 10) list.push_back(codes[i]);
}

std::string name10(const char* field) { return textutil::trimmed(std::string(field, 10), 10); }

bool unusedName(const char* name) {
  std::string n = name10(name);
  return n == "OUTSIDE" || n == "INSIDE";
}

void openInput(int32_t unit, const char* full, GEOHDR& hdr, int32_t& status) {
  status = 99;
  try {
    GEORHD(unit, -1, std::string(full, 50), status);
  } catch (const WaError& e) {
    logLine(std::string(" ") + e.what());
    SHWMSG(e.what());
    status = 99;
    return;
  }
  // GEOCUR.HDR is shared and the next header read replaces it, hence the copy.
  hdr = GEOCUR.HDR;
  DMPGHD();
}

bool outputIsInput(const char* output, std::initializer_list<const char*> inputs) {
  files::ResolvedPath out = files::resolvePath(std::string(output, 50));
  if (!out.ok()) return false;
  for (const char* in : inputs) {
    files::ResolvedPath p = files::resolvePath(std::string(in, 50));
    std::error_code ec;
    // This compares the files themselves, so two spellings of one path match. An output that does
    // not exist yet gives no match, and ec keeps the call from throwing.
    if (p.ok() && std::filesystem::equivalent(out.path, p.path, ec) && !ec) {
      SHWMSG("OUTPUT FILE IS ALSO AN INPUT FILE");
      return true;
    }
  }
  return false;
}

void zeroCounts(GEOHDR& h) {
  h.NZONE = h.NPOLY = h.NSEG = h.NPNT = h.NNET = h.NFAST = 0;
  h.NZNAM = h.NLNAM = h.NSNAM = 0;
  h.MAXLEV = 0;
  h.PZ = h.SP = h.SL = h.XS = h.XF = 0;
}

// The starting limits are inside out, so the first point sets all four: (5, 7) gives 5, 5, 7, 7.
void Window::add(float x, float y) {
  w[0] = std::min(w[0], x);
  w[1] = std::max(w[1], x);
  w[2] = std::min(w[2], y);
  w[3] = std::max(w[3], y);
}

void failExit(const GEOHDR* hdr) {
  SHWMSG(wafile::withLastFault("FAULTY GRAPHIC FILE NOT USABLE"));
  try {
    if (hdr && wafile::isOpen(kOutUnit)) {
      GEOCUR.HDR = *hdr;
      zeroCounts(GEOCUR.HDR);
      int32_t wa = 1;
      GEOWHD(kOutUnit, wa);
    }
  } catch (const WaError& e) {
    logLine(std::string(" ") + e.what());
  }
  // Each unit has its own try, so a failed close does not leave the others open or skip the task's
  // failure flag.
  for (int32_t u : {kOutUnit, kUnitB, kUnitC}) {
    try {
      WACLOS(u);
    } catch (const WaError& e) {
      logLine(std::string(" ") + e.what());
    }
  }
  EXECOM.TSKOK = 0;
}

}  // namespace overlay
