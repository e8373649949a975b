// Random and mutated bytes as a worksheet through WK1REC, and as a census
// table through the STF1A header reader and its field positions: refused or
// read, never a crash or a read past the bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/dialogs.h"
#include "exchange/entusa.h"
#include "exchange/wk1lib.h"

namespace {
struct Quiet : ui::Dialogs {
  void showMessage(const std::string&, int32_t) override {}
  void setTitle(const std::string&) override {}
  void waitResponse() override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 20) || size == 0) return 0;
  static Quiet quiet;
  ui::setDialogs(&quiet);
  std::vector<uint8_t> copy(data, data + size);
  std::FILE* f = fmemopen(copy.data(), copy.size(), "rb");
  if (f != nullptr) {
    wk1::openStream(1, f);
    // Every record takes at least four bytes.
    for (size_t n = 0; n <= size / 4 && !WK1COM.WKERR && !WK1COM.WKEOF; ++n) {
      WK1REC();
      if (WK1COM.NCH123 < 0 || WK1COM.NCH123 > 256) __builtin_trap();
    }
    wk1::close(false);
    std::fclose(f);
  }
  stf1a::Header h;
  std::string error;
  if (stf1a::readHeader(data, size, h, error)) {
    unsigned sum = 0;
    for (int64_t at = h.headerLength; at + h.recordLength <= static_cast<int64_t>(size); at += h.recordLength)
      for (const stf1a::Field& fd : h.fields)
        for (int32_t k = 0; k < fd.length; ++k) sum += data[at + fd.offset + k];
    if (sum == 0xFFFFFFFFu) return 1;
  }
  ui::setDialogs(nullptr);
  return 0;
}
