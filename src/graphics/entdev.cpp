// ENTDEV: makes a device file from its description text. The whole file is
// built and checked in memory and replaces the output only when every check
// has passed, so a failed run never destroys an existing device file.
#include <string>
#include <vector>

#include "common/execom.h"
#include "common/prompts.h"
#include "common/tskban.h"
#include "files/pathres.h"
#include "files/stamps.h"
#include "graphics/devfile.h"
#include "graphics/wholefile.h"

namespace {

void fail(const std::string& message, bool faulty) {
  SHWMSG(message);
  if (faulty) SHWMSG("FAULTY DEVICE FILE  NOT USABLE");
  EXECOM.TSKOK = 0;
}

}  // namespace

void ENTDEV(int32_t&) {
  TSKBAN("ENTDEV");
  SHWTTL(0, "ENTER DEVICES");
  files::ResolvedPath in = files::resolvePath(graphics::inputName(8));
  graphics::dev::Description d = graphics::dev::readDescription(in.ok() ? in.path : std::string());
  if (!d.titleRead) return fail(d.message, false);
  SHWTTL(0, prompts::trimmed(d.title, 80));
  if (!d.ok()) return fail(d.message, true);
  char stamp[20];
  FIDSTP(stamp);
  graphics::dev::putText(d.words, graphics::dev::kStamp, std::string(stamp, 20), 20);
  std::vector<int32_t> words(d.words.begin(), d.words.end());
  if (!graphics::writeWholeFile(EXECOM.LUNDAT[1], graphics::outputName(1), words))
    return fail("CANNOT WRITE DEVICE FILE " + prompts::trimmed(graphics::outputName(1), 50), false);
  EXECOM.TSKOK = 1;
}
