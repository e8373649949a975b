// Feeds arbitrary geographic files to the commands that make one geographic
// file from another: generalisation and segment joining, and projection both
// ways. Every fault of the input must end as the failure exit, never as an
// overrun, a hang or a throw past the command.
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
#include "processing/doproj.h"

void NEWGEO(int32_t& op);
void PRJGEO(int32_t& op);

namespace {

struct Quiet : ui::Dialogs {
  void askString(const std::string&, std::string& text, int32_t& len) override {
    text = "512";
    len = 3;
  }
  void showMessage(const std::string&, int32_t) override {}
  void setTitle(const std::string&) override {}
  void showList() override {}
};

std::string scratch(const char* what) {
  return "/tmp/tarvo-fuzz-newgeo-" + std::to_string(getpid()) + "-" + what + ".GEO";
}

void slot(char* s, const std::string& name) {
  std::memset(s, ' ', filnam::kFull);
  std::memcpy(s, name.data(), std::min<size_t>(name.size(), filnam::kFull));
}

void put(const std::string& path, std::vector<uint8_t> bytes) {
  const int32_t version = 10;
  if (bytes.size() >= 1024 + 26 * 4) std::memcpy(&bytes[1024 + 25 * 4], &version, 4);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

void command(void (*cmd)(int32_t&), int32_t op, const std::string& in, const std::string& out) {
  slot(filnam::inputFull(5), in);
  slot(filnam::outputFull(5), out);
  EXECOM.TSKOK = 1;
  cmd(op);
  wafile::closeAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Quiet quiet;
  static bool once = [] {
    common::resetExecom();
    ui::setDialogs(&quiet);
    return true;
  }();
  (void)once;
  const std::vector<uint8_t> bytes(data, data + size);
  const std::string in = scratch("in"), out = scratch("out");
  put(in, bytes);
  command(NEWGEO, 2, in, out);
  command(NEWGEO, 31, in, out);
  // Sinusoidal on the sphere, as its menu choice leaves the target.
  processing::resetTarget();
  PRJCOM.TGPROJ = 16;
  PRJCOM.TGSPH = 23;
  command(PRJGEO, 3, in, out);
  command(PRJGEO, 2, out, in);
  put(in, bytes);
  command(PRJGEO, 20, in, out);
  std::remove(in.c_str());
  std::remove(out.c_str());
  return 0;
}
