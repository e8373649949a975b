// Mutated DXF drawings and MIF/MID pairs (and ATLAS, IDRISI and SAS texts)
// through ENTGEO: each import succeeds or fails with its message, never a
// crash or a hang. The first byte chooses the format; for MIF with MID the
// rest is split at its first NUL byte, the MIF before and the MID after.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/dialogs.h"
#include "common/execom.h"
#include "exchange/entgeo.h"
#include "files/filnam.h"
#include "files/wafile.h"

namespace {

struct Quiet : ui::Dialogs {
  void showMessage(const std::string&, int32_t) override {}
  void setTitle(const std::string&) override {}
  void waitResponse() override {}
  void askString(const std::string&, std::string& text, int32_t& len) override {
    text = "1";
    text.resize(80, ' ');
    len = 1;
  }
};

const std::string& dir() {
  static const std::string d = [] {
    std::string p = "/tmp/tarvo-fuzz-exchange-" + std::to_string(getpid());
    std::filesystem::create_directories(p);
    return p;
  }();
  return d;
}

void put(const std::string& path, const uint8_t* data, size_t n) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  if (n) std::fwrite(data, 1, n, f);
  std::fclose(f);
}

constexpr int32_t kOptions[] = {50, 71, 72, 60, 81, 82, 83, 5, 6};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > (1u << 20)) return 0;
  static Quiet quiet;
  static bool once = [] {
    common::resetExecom();
    ui::setDialogs(&quiet);
    // The directory's name is made first, so that it outlives the handler.
    (void)dir();
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(dir(), ec);
    });
    return true;
  }();
  (void)once;
  // Each input runs in the scratch directory and comes back to where it
  // started, so that relative corpus and artefact paths keep working.
  const std::filesystem::path start = std::filesystem::current_path();
  std::filesystem::current_path(dir());
  const int32_t option = kOptions[data[0] % std::size(kOptions)];
  const uint8_t* body = data + 1;
  size_t n = size - 1;
  const std::string in = "IN.DAT", mid = "IN.PRM", out = "OUT.GEO";
  if (option == 71) {
    const void* nul = std::memchr(body, 0, n);
    const size_t cut = nul ? static_cast<size_t>(static_cast<const uint8_t*>(nul) - body) : n;
    put(mid, nul ? body + cut + 1 : body, nul ? n - cut - 1 : 0);
    n = cut;
  }
  put(in, body, n);
  std::string full = mid;
  full.resize(filnam::kFull, ' ');
  std::memcpy(filnam::inputFull(17), full.data(), filnam::kFull);
  try {
    exchange::importGeographic(option, in, out, exchange::geoReaderFor(option));
  } catch (const WaError&) {
  }
  try {
    wafile::closeAll();
  } catch (const WaError&) {
  }
  std::filesystem::current_path(start);
  return 0;
}
