// SETNAM: "SET FILE NAMES". Option source x 100 + destination: below 50 the
// input pair of that type, from 50 the output pair of type - 50.
#include <cstring>
#include <string>

#include "common/execom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/filnam.h"

namespace {

struct Pair {
  char* base;
  char* full;
  int32_t type;
};

// Turns a code into pointers to one name pair: 1 to kTypes picks an input pair, 51 to 50 + kTypes
// an output pair. Codes 0 and 50 both give type 0 and are refused.
bool pairOf(int32_t code, Pair& p) {
  bool input = code < 50;
  p.type = input ? code : code - 50;
  if (p.type < 1 || p.type > filnam::kTypes) return false;
  p.base = input ? filnam::inputBase(p.type) : filnam::outputBase(p.type);
  p.full = input ? filnam::inputFull(p.type) : filnam::outputFull(p.type);
  return true;
}

}  // namespace

void SETNAM(int32_t& option) {
  TSKBAN("SETNAM");
  SHWTTL(0, "SET FILE NAMES");
  // Option 1161 gives s = 11 and d = 61, so input pair 11 is copied to output pair 11.
  int32_t s = option / 100, d = option - 100 * s;
  Pair src, dst;
  if (!pairOf(s, src) || !pairOf(d, dst)) {
    SHWMSG("PARAM SETNAM");
    EXECOM.TSKOK = 0;
    return;
  }
  // memmove, since both codes may name the same pair, as in option 101.
  std::memmove(dst.base, src.base, filnam::kBase);
  STPEXT(dst.base);
  std::memmove(dst.full, src.full, filnam::kFull);
  // The extension follows the destination's type, not the source's.
  SETEXT(dst.full, filnam::extension(dst.type).c_str());
  if (EXECOM.DBGLEV > 2) {
    logLine(" SOURCE " + std::string(src.full, filnam::kFull));
    logLine("  " + std::string(src.base, filnam::kBase));
    logLine(" DESTN " + std::string(dst.full, filnam::kFull));
    logLine("  " + std::string(dst.base, filnam::kBase));
  }
  EXECOM.TSKOK = 1;
}
