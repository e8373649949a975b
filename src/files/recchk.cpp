#include "files/recchk.h"

namespace recchk {

int64_t fileWords(int32_t unit) {
  int64_t h = wafile::highWaterMark(unit);
  return h < 2 ? 0 : (h - 1) * wafile::kWordsPerRecord;
}

void refuse(const std::string& message) { throw WaError(message, 99); }

void outOfRange(const char* kind, const char* what) {
  refuse(std::string(kind) + " FILE DAMAGED - " + what + " OUT OF RANGE");
}

void within(const char* kind, int32_t unit, int64_t wa, int64_t words) {
  if (wa < 1 || wa + words - 1 > fileWords(unit))
    refuse(std::string(kind) + " FILE DAMAGED - RECORD BEYOND END OF FILE");
}

}  // namespace recchk
