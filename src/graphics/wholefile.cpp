#include "graphics/wholefile.h"

#include "common/execom.h"
#include "common/seqfile.h"
#include "files/filnam.h"
#include "files/pathres.h"
#include "files/textutil.h"
#include "files/wafile.h"

#include <cstdio>
#include <filesystem>

namespace graphics {

std::string inputName(int32_t k) {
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
    closeAfterFault(unit, e);
    std::remove(temp.c_str());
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

}  // namespace graphics
