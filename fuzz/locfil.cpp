// LOC file bytes through the register reader: refused or read, never an
// overrun of the register.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sites/locfil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static loc::LocCom L;
  std::string bytes(reinterpret_cast<const char*>(data), size);
  loc::locParse(L, bytes, "WORLD.ATT", 200);
  return 0;
}
