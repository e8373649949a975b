// Feeds arbitrary bytes to the catchment file reader (with version 4 in word
// 26, so that the bytes reach the records) and, as a simple attributes text,
// to ENTSAT. Every refusal must come as a status, a message or a WaError.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/dialogs.h"
#include "common/execom.h"
#include "files/catfile.h"
#include "files/filnam.h"
#include "files/wafile.h"

void ENTSAT(int32_t&);

namespace {

struct Quiet : ui::Dialogs {
  void showMessage(const std::string&, int32_t) override {}
};

constexpr int32_t kUnit = 125;

std::string dir() { return "/tmp/tarvo-fuzz-sites-" + std::to_string(getpid()); }

void put(const std::string& path, std::vector<uint8_t> bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

void slot(char* to, const std::string& name) {
  std::memset(to, ' ', filnam::kFull);
  std::memcpy(to, name.data(), std::min<size_t>(name.size(), filnam::kFull));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Quiet quiet;
  ui::setDialogs(&quiet);
  const std::string d = dir();
  std::filesystem::create_directories(d);
  std::vector<uint8_t> bytes(data, data + size);
  const std::string cat = d + "/F.CAT";
  std::vector<uint8_t> versioned = bytes;
  if (versioned.size() >= 1024 + 26 * 4) {
    const int32_t v = 4;
    std::memcpy(&versioned[1024 + 25 * 4], &v, 4);
  }
  put(cat, versioned);
  try {
    int32_t status = 0;
    RCATHD(kUnit, cat, status, -1);
    for (int32_t n = 1; status == 0 && n <= CATCOM.NOSITES && n <= 200; ++n) RCATRC(kUnit, n);
  } catch (const WaError&) {
  }
  wafile::closeAll();

  const std::string text = d + "/IN.DAT";
  put(text, bytes);
  slot(filnam::inputFull(8), text);
  slot(filnam::outputFull(3), d + "/OUT.ATT");
  int32_t op = 1;
  ENTSAT(op);
  wafile::closeAll();
  std::error_code ec;
  std::filesystem::remove_all(d, ec);
  ui::setDialogs(nullptr);
  return 0;
}
