// AUDFIL: "AUDIT FILES". Lists the user files and the system files with the
// extension of type k.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/execom.h"
#include "common/prompts.h"
#include "common/tskban.h"
#include "files/filnam.h"
#include "files/pathres.h"

namespace {

// The names are compared in capitals, so ext must be in capitals to match. A directory that cannot
// be opened gives an empty list, not an exception.
std::vector<std::string> matching(const std::filesystem::path& dir, const std::string& ext) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
    if (!e.is_regular_file(ec)) continue;
    std::string n = e.path().filename().string(), up = n;
    std::transform(up.begin(), up.end(), up.begin(), [](unsigned char c) { return std::toupper(c); });
    // The name must be longer than ext, so a file called just by the extension is left out. The
    // name is kept in its own case.
    if (up.size() > ext.size() && up.compare(up.size() - ext.size(), ext.size(), ext) == 0) names.push_back(n);
  }
  // Directory order is unspecified; sorting keeps the listing stable, with capitals before small
  // letters.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

// Both listings in one list dialog, each under its heading.
void LSTFIL(const std::string& ext) {
  LSTOPN(20, 79);
  LSTLIN(" User files of the required type are:");
  for (const auto& n : matching(std::filesystem::current_path(), ext)) LSTLIN("  " + n);
  LSTLIN(" System files of the required type are:");
  std::string sys = files::systemDirectory();
  // Without a system directory the second heading stands alone.
  if (!sys.empty())
    for (const auto& n : matching(sys, ext)) LSTLIN("  " + n);
  LSTSHW();
}

void AUDFIL(int32_t& option) {
  TSKBAN("AUDFIL");
  SHWTTL(0, "AUDIT FILES");
  if (option < 1 || option > filnam::kTypes)
    SHWMSG("PARAM AUDFIL");
  else
    LSTFIL(filnam::extension(option));
}
