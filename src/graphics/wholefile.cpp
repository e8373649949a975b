/*
 * Copies names out of the naming layer's slots and writes or closes word-addressed files. A
 * WaError raised by these calls is caught here and its text goes to the output file, so callers of
 * the write test a result instead.
 */
#include "graphics/wholefile.h"

#include "common/execom.h"
#include "common/seqfile.h"
#include "files/filnam.h"
#include "files/pathres.h"
#include "files/textutil.h"
#include "files/wafile.h"


namespace graphics {

std::string inputName(int32_t k) {
  // A type out of range gives an empty string, a blank slot kFull blanks.
  return k >= 1 && k <= filnam::kTypes ? std::string(filnam::inputFull(k), filnam::kFull) : std::string();
}
std::string outputName(int32_t k) {
  return k >= 1 && k <= filnam::kTypes ? std::string(filnam::outputFull(k), filnam::kFull) : std::string();
}

void closeAfterFault(int32_t unit, const WaError& e) {
  try {
    WACLOS(unit);
  } catch (const WaError&) {
  }
  logLine(std::string(" ") + e.what());
}

bool writeWholeFile(int32_t unit, const std::string& name, const std::vector<int32_t>& words) {
  // Resolved only to refuse a bad name with its reason; the open below takes the program name
  // itself.
  files::ResolvedPath out = files::resolvePath(name);
  if (!out.ok()) {
    logLine(" CANNOT WRITE " + out.reason);
    return false;
  }
  // The layer builds the new file beside the old one; a fault drops it.
  try {
    WAOPEN(unit, name, 2);
    int32_t wa = 1;
    WAPUTI(unit, words.data(), static_cast<int32_t>(words.size()), wa);
    WACLOS(unit);
  } catch (const WaError& e) {
    wafile::abandon(unit);
    logLine(std::string(" ") + e.what());
    return false;
  }
  return true;
}

}  // namespace graphics
