/*
 * Keeps the file names of each type in one table that lasts for the whole run, and writes
 * word-addressed files so that a failed write leaves the old file in place. Names for types
 * outside 1..30 are dropped on setting and read back as empty. A write goes to a temporary file
 * first; failures are logged and returned as false.
 */
#include "graphics/sysfiles.h"

#include <array>

#include "common/execom.h"
#include "common/seqfile.h"
#include "files/pathres.h"
#include "files/stamps.h"
#include "files/textutil.h"
#include "files/wafile.h"
#include "graphics/trace.h"

#include <cstdio>
#include <filesystem>

namespace graphics {

namespace {
// Types 1 to 30 index the arrays directly, so entry 0 stays empty.
struct Slots {
  std::array<std::string, 31> inFull, outFull, inBase, outBase;
};
Slots& slots() {
  static Slots s;
  return s;
}
bool valid(int type) { return type >= 1 && type <= 30; }
}  // namespace

std::string inputFullName(int type) { return valid(type) ? slots().inFull[type] : std::string(); }
std::string outputFullName(int type) { return valid(type) ? slots().outFull[type] : std::string(); }
void setInputFullName(int type, const std::string& name) {
  if (valid(type)) slots().inFull[type] = name;
}
void setOutputFullName(int type, const std::string& name) {
  if (valid(type)) slots().outFull[type] = name;
}
void setInputBaseName(int type, const std::string& name) {
  if (valid(type)) slots().inBase[type] = name;
}
void setOutputBaseName(int type, const std::string& name) {
  if (valid(type)) slots().outBase[type] = name;
}

std::string stampNow() {
  char stamp[20];
  FIDSTP(stamp);
  // The length is given, so the stamp needs no terminating null.
  return std::string(stamp, 20);
}

bool writeWholeFile(int32_t unit, const std::string& name, const std::vector<int32_t>& words) {
  files::ResolvedPath out = files::resolvePath(name);
  if (!out.ok()) {
    logLine(" CANNOT WRITE " + out.reason);
    return false;
  }
  std::string temp = out.path + ".new";
  try {
    WAOPEN(unit, temp, 2);
    int32_t wa = 1;
    WAPUTI(unit, words.data(), static_cast<int32_t>(words.size()), wa);
    WACLOS(unit);
  } catch (const WaError& e) {
    // The unit is closed before its temporary file is removed; a second fault is swallowed so that
    // the first one's reason is still logged.
    try {
      WACLOS(unit);
    } catch (const WaError&) {
    }
    std::remove(temp.c_str());
    logLine(std::string(" ") + e.what());
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, out.path, ec);
  if (ec) {
    std::remove(temp.c_str());
    logLine(" CANNOT REPLACE " + out.path);
    return false;
  }
  return true;
}

void ringBell() { RNGBEL(); }

}  // namespace graphics
