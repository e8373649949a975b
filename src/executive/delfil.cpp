// DELFIL: "DELETE FILES". Deletes the input file named for type k, after
// asking; a missing file or a system file is refused, not reported done.
#include <filesystem>
#include <string>

#include "common/execom.h"
#include "common/prompts.h"
#include "common/tskban.h"
#include "files/filnam.h"
#include "files/pathres.h"

void DELFIL(int32_t& option) {
  TSKBAN("DELFIL");
  SHWTTL(0, "DELETE FILES");
  int32_t k = option;
  if (k < 1 || k > filnam::kTypes) {
    SHWMSG("PARAM DELFIL");
    EXECOM.TSKOK = 0;
    return;
  }
  std::string full = prompts::trimmed(std::string(filnam::inputFull(k), filnam::kFull), filnam::kFull);
  std::string base = prompts::trimmed(std::string(filnam::inputBase(k), filnam::kBase), filnam::kBase);
  if (base.rfind('*', 0) == 0 || files::isSystemFile(full)) {
    SHWMSG("SYSTEM FILES CANNOT BE DELETED");
    EXECOM.TSKOK = 0;
    return;
  }
  files::ResolvedPath where = files::resolvePath(full);
  std::error_code ec;
  if (full == "NOT-SET" || !where.ok() || !std::filesystem::is_regular_file(where.path, ec)) {
    SHWMSG(" FILE " + full + " NOT FOUND - NOTHING DELETED");
    EXECOM.TSKOK = 0;
    return;
  }
  int32_t yes;
  if (ASKYN("DELETE " + full + " [Y/N]: ", yes) != 1) return;  // kept by the user's choice
  if (!std::filesystem::remove(where.path, ec) || ec) {
    SHWMSG(" FILE " + full + " COULD NOT BE DELETED");
    EXECOM.TSKOK = 0;
  }
}
