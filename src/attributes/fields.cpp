// Text fields of the map state as the attribute commands read and write them.
#include <algorithm>
#include <cstring>

#include "attributes/attributes.h"

namespace attributes {

std::string field(const char* p, size_t n) {
  std::string s(p, n);
  std::replace(s.begin(), s.end(), '\0', ' ');
  return s;
}

void setField(char* p, size_t n, const std::string& text) {
  std::memset(p, ' ', n);
  std::memcpy(p, text.data(), std::min(n, text.size()));
}

}  // namespace attributes
