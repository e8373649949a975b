/*
 * Guards the commands that write one GEO file from another. Names are resolved to host paths
 * before they are compared, a refusal shows its own message, and a failed command ends with a
 * zeroed header and closed units. Window gathers the extent of the points given to it.
 */
#include "processing/geoout.h"

#include <filesystem>

#include "common/execom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/pathres.h"
#include "files/wafile.h"

namespace processing {

std::string geoInputName() { return prompts::trimmed(std::string(filnam::inputFull(5), filnam::kFull)); }
std::string geoOutputName() { return prompts::trimmed(std::string(filnam::outputFull(5), filnam::kFull)); }

bool sameFile(const std::string& a, const std::string& b) {
  files::ResolvedPath pa = files::resolvePath(a), pb = files::resolvePath(b);
  if (!pa.ok() || !pb.ok()) return false;
  std::error_code ec;
  // equivalent needs files that exist and sees through links; an output not yet made is compared
  // by its normalised path instead.
  if (std::filesystem::exists(pa.path, ec) && std::filesystem::exists(pb.path, ec))
    return std::filesystem::equivalent(pa.path, pb.path, ec);
  return std::filesystem::weakly_canonical(pa.path, ec) == std::filesystem::weakly_canonical(pb.path, ec);
}

bool outputDiffers(const std::string& input, const std::string& output) {
  if (!sameFile(input, output)) return true;
  SHWMSG("OUTPUT FILE MUST NOT BE THE INPUT FILE");
  return false;
}

bool inputWritable(const std::string& input) {
  if (!files::isSystemFile(input)) return true;
  SHWMSG("SYSTEM FILES CANNOT BE CHANGED");
  return false;
}

void geoFailure(int32_t output, std::initializer_list<int32_t> units) {
  SHWMSG(wafile::withLastFault("FAULTY GRAPHIC FILE NOT USABLE"));
  GEOHDR& h = GEOCUR.HDR;
  h.NZONE = h.NPOLY = h.NSEG = h.NPNT = h.NNET = h.NFAST = 0;
  h.NZNAM = h.NLNAM = h.NSNAM = 0;
  h.PZ = h.SP = h.SL = h.XS = h.XF = 0;
  h.MAXLEV = 0;
  if (output != 0 && wafile::isOpen(output)) {
    // A failing write or close is only logged, so that the remaining units are still closed.
    try {
      int32_t wa = 1;
      GEOWHD(output, wa);
    } catch (const WaError& e) {
      logLine(std::string(" ") + e.what());
    }
  }
  for (int32_t u : units) {
    try {
      WACLOS(u);
    } catch (const WaError& e) {
      logLine(std::string(" ") + e.what());
    }
  }
  EXECOM.TSKOK = 0;
}

Window::Window() {
  w[0] = EXECOM.RMISS;
  w[1] = -EXECOM.RMISS;
  w[2] = EXECOM.RMISS;
  w[3] = -EXECOM.RMISS;
}

void Window::add(float x, float y) {
  // Not else-if: the first point must replace both inverted limits.
  if (x < w[0]) w[0] = x;
  if (x > w[1]) w[1] = x;
  if (y < w[2]) w[2] = y;
  if (y > w[3]) w[3] = y;
}

void Window::add(const float* o) {
  // The other window must not be empty, or its inverted corners stretch this one over the whole
  // range.
  add(o[0], o[2]);
  add(o[1], o[3]);
}

bool Window::empty() const { return w[0] > w[1]; }

}  // namespace processing
