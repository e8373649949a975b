// Mutated input through the six topology readers behind ENTGEO (TIGER/Line,
// GINA, AUSLIG, DLG-3, Digital Chart of the World, DIME): each import
// succeeds or fails with its message, never a crash or a hang. The first
// byte picks the reader, the second its option; the rest is the input, cut
// into the reader's files at lines "@@@@".
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/dialogs.h"
#include "common/execom.h"
#include "exchange/entgeo.h"
#include "files/filnam.h"
#include "files/wafile.h"

namespace {

struct Replies : ui::Dialogs {
  int codes = 0;
  void showMessage(const std::string&, int32_t) override {}
  void setTitle(const std::string&) override {}
  void waitResponse() override {}
  void askString(const std::string& prompt, std::string& text, int32_t& len) override {
    static const char* kCodes[] = {"100", "141", "1", "0"};
    if (prompt.find("NEXT FEATURE CODE") != std::string::npos) text = kCodes[codes++ % 4];
    else if (prompt.find("FIRST FEATURE CODE") != std::string::npos) text = "0";
    else if (prompt.find("LAST FEATURE CODE") != std::string::npos) text = "999999";
    else text = "FUZZ";
    len = static_cast<int32_t>(text.size());
  }
};

void put(const std::string& name, const std::string& bytes) {
  FILE* f = std::fopen(name.c_str(), "wb");
  if (!f) return;
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

std::vector<std::string> parts(const std::string& text) {
  std::vector<std::string> out;
  size_t p = 0;
  while (true) {
    size_t q = text.find("@@@@\n", p);
    if (q == std::string::npos) {
      out.push_back(text.substr(p));
      break;
    }
    out.push_back(text.substr(p, q - p));
    p = q + 5;
  }
  out.resize(std::max<size_t>(out.size(), 4));
  return out;
}

std::string dir;

bool setUp() {
  std::string tmpl = "/tmp/tarvo-fuzz-topology-XXXXXX";
  if (!mkdtemp(tmpl.data())) return false;
  dir = tmpl;
  common::resetExecom();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = setUp();
  if (!ready || size < 2 || size > (1u << 20)) return 0;
  // Each input runs in the scratch directory and comes back to where it
  // started, so that relative corpus and artefact paths keep working.
  const std::filesystem::path start = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  static Replies replies;
  ui::setDialogs(&replies);
  replies.codes = 0;
  const std::vector<std::string> files = parts(std::string(reinterpret_cast<const char*>(data) + 2, size - 2));
  static const int32_t kTiger[] = {2010, 2011, 2012, 2013, 2051, 2071, 2091, 2092, 2095, 2020};
  int32_t option = 0;
  std::string input = "IN.DAT";
  switch (data[0] % 6) {
    case 0:
      option = kTiger[data[1] % 10];
      input = "TGR00001.F41";
      put("TGR00001.F41", files[0]);
      put("TGR00001.F42", files[1]);
      put("TGR00001.F43", files[2]);
      put("TGR00001.F47", files[3]);
      break;
    case 1: option = 40; put(input, files[0]); break;
    case 2: option = 21; put(input, files[0]); break;
    case 3: option = 30; put(input, files[0]); break;
    case 4: {
      option = 91 + data[1] % 3;
      put(input, files[0]);
      put("FEAT.PRM", files[1]);
      std::string name = "FEAT.PRM";
      name.resize(filnam::kFull, ' ');
      std::memcpy(filnam::inputFull(17), name.data(), filnam::kFull);
      break;
    }
    default: option = 1001 + data[1] % 16; put(input, files[0]); break;
  }
  exchange::importGeographic(option, input, "OUT.GEO", exchange::geoReaderFor(option));
  WACLOS(EXECOM.LUNGEO);
  ui::setDialogs(nullptr);
  std::filesystem::current_path(start);
  return 0;
}
