// A section of the two text outputs of zone building: its heading and its
// count, and the end of the output where the section is empty.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/fortran.h"
#include "common/prompts.h"

namespace bld::text {

// HEADING and COUNT as two lines of OUT; false, after the message NONE and
// with STATUS set to CODE, where COUNT is below 1.
inline bool section(std::vector<std::string>& out, const char* heading, int32_t count, const char* none,
                    int32_t code, int32_t& status) {
  out.push_back(heading);
  out.push_back(fortran::formatI(count, 10));
  if (count >= 1) return true;
  SHWMSG(none);
  status = code;
  return false;
}

}  // namespace bld::text
