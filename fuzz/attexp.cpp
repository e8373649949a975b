// Random and mutated expressions through the evaluator over a small
// attribute file: refused or evaluated, never a crash, hang or overrun.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "attributes/attexp.h"
#include "common/dialogs.h"
#include "common/execom.h"
#include "files/attfile.h"
#include "files/filnam.h"
#include "files/wafile.h"

namespace {

struct Quiet : ui::Dialogs {
  void showMessage(const std::string&, int32_t) override {}
  void setTitle(const std::string&) override {}
};

void pad(char* to, const std::string& from, size_t n) {
  std::memset(to, ' ', n);
  std::memcpy(to, from.data(), std::min(n, from.size()));
}

// Three items, three attributes with a zero, a negative and a missing value.
std::string fixture() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "tarvo-fuzz-attexp-XXXXXX").string();
  std::string dir = mkdtemp(tmpl.data());
  std::string name = dir + "/F.ATT";
  const float rows[3][3] = {{1, -2, 0}, {3, 0, 1.7e38f}, {0.5f, 4, 9}};
  ATTCOM.HDR = ATTHDR{att::kVersion, 0, 14, 45, 33, 3, 3};
  pad(ATTCOM.ATTTTL, "FUZZ", 80);
  int32_t unit = EXECOM.LUNDAT[5], wa = 1;
  WAOPEN(unit, name, 2);
  ATTWHD(unit, wa);
  char items[48];
  pad(items, "A               B               C", 48);
  WAPUTC(unit, items, 48, wa);
  for (int k = 0; k < 3; ++k) ATTWRC(unit, k + 1, rows[k]);
  WACLOS(unit);
  return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Quiet quiet;
  static std::string name = [] {
    common::resetExecom();
    ui::setDialogs(&quiet);
    return fixture();
  }();
  if (size > attexp::kLength) return 0;
  pad(filnam::inputFull(3), name, filnam::kFull);
  float result[3];
  bool error = false;
  int32_t code = 0;
  ATTEXP(std::string(reinterpret_cast<const char*>(data), size), result, error, code);
  return 0;
}
