// Small helpers of the graphics commands: printf-style lines for the output file.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

namespace graphics {

inline std::string fmt(const char* f, ...) {
  char buf[512];
  va_list ap;
  va_start(ap, f);
  std::vsnprintf(buf, sizeof buf, f, ap);
  va_end(ap);
  return buf;
}

}  // namespace graphics
