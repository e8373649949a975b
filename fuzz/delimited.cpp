// Arbitrary bytes through the delimited field readers, call by call, and
// through ENTCOM (both options) as its data file: every field ends inside
// the bytes, every refusal is a message, never a crash or a hang.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "common/dialogs.h"
#include "common/execom.h"
#include "exchange/entcom.h"
#include "exchange/getval.h"
#include "files/wafile.h"

namespace {

struct Quiet : ui::Dialogs {
  void showMessage(const std::string&, int32_t) override {}
  void setTitle(const std::string&) override {}
  void askString(const std::string&, std::string& text, int32_t& len) override {
    text.assign(80, ' ');
    len = 0;
  }
};

constexpr int32_t kUnit = 99;

void fields(const uint8_t* data, size_t size) {
  delim::openBytes(kUnit, std::string_view(reinterpret_cast<const char*>(data), size));
  // Each call consumes a byte at least, so SIZE + 1 calls reach the end.
  const char delimiter = size > 0 && (data[0] & 1) ? ';' : ',';
  for (size_t k = 0; k <= size + 1; ++k) {
    bool eof = false, eor = false, overlong = false;
    char v[20], s[80];
    std::string text;
    switch (k % 3) {
      case 0: GETVAL(kUnit, v, eof, delimiter, eor); break;
      case 1: GETSTR(kUnit, s, eof, delimiter, eor); break;
      default: {
        if (delim::readValue(kUnit, delimiter, text, eof, eor, overlong)) {
          double d = 0;
          delim::toReal(text, d);
        }
      }
    }
    if (eof) break;
  }
  delim::closeStream(kUnit);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 16)) return 0;
  static Quiet quiet;
  static bool once = [] {
    ui::setDialogs(&quiet);
    common::resetExecom();
    return true;
  }();
  (void)once;
  fields(data, size);

  const std::string dir = "/tmp/tarvo-fuzz-delimited-" + std::to_string(getpid());
  std::filesystem::create_directories(dir);
  const std::string in = dir + "/IN.DAT", out = dir + "/OUT.ATT";
  if (FILE* f = std::fopen(in.c_str(), "wb")) {
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  for (bool skip : {false, true}) {
    std::filesystem::remove(out);
    exchange::DelimitedImport job;
    job.code = "ENTCOM";
    job.data = in;
    job.output = out;
    job.skipColumn = skip;
    exchange::importDelimited(job);
    wafile::closeAll();
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return 0;
}
