// Feeds arbitrary bytes to the saved-map reader (SAVMAP 202). Its format
// word is made 0 so that the bytes reach the state blocks; every refusal must
// come as a failed command, never as an overrun.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/dialogs.h"
#include "common/execom.h"
#include "files/filnam.h"
#include "files/wafile.h"

void SAVMAP(int32_t& op);

namespace {
struct Quiet : ui::Dialogs {
  void showMessage(const std::string&, int32_t) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Quiet quiet;
  ui::setDialogs(&quiet);
  std::vector<uint8_t> bytes(data, data + size);
  if (bytes.size() >= 1024 + 26 * 4) std::memset(&bytes[1024 + 25 * 4], 0, 4);
  const std::string path = "/tmp/tarvo-fuzz-savmap-" + std::to_string(getpid()) + ".SAV";
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  std::memset(filnam::inputFull(11), ' ', filnam::kFull);
  std::memcpy(filnam::inputFull(11), path.data(), std::min<size_t>(path.size(), filnam::kFull));
  try {
    int32_t op = 202;
    SAVMAP(op);
  } catch (const WaError&) {
  }
  wafile::closeAll();
  std::remove(path.c_str());
  ui::setDialogs(nullptr);
  return 0;
}
