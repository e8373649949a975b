// Random and mutated standard geographic text through the reader and the
// derivation of the file's records: refused or built, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "exchange/stdgeo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 20)) return 0;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  using namespace exchange::stdgeo;
  Data d;
  std::string message;
  // The option decides only whether the projection code is taken.
  int32_t option = size > 0 && (data[0] & 1) ? 2 : 1;
  if (!read(text, option, d, message)) return 0;
  Layout layout;
  Report report;
  build(d, 102, layout, report, message);
  return 0;
}
