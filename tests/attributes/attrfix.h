// Attribute files written straight from columns, for the attribute tests.
#pragma once

#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../exchange/support.h"
#include "common/execom.h"
#include "files/attfile.h"
#include "files/filnam.h"
#include "files/wafile.h"

namespace attrfix {

using Column = std::vector<std::optional<double>>;

// "1.5 M 2": M is a missing item.
inline Column parse(const std::string& text) {
  // Items are split at white space, so "1.5 M 2" gives three entries, 1.5, nothing and 2. Empty
  // text gives an empty column, and a word that std::stod can't read ends in its exception.
  Column c;
  std::istringstream in(text);
  std::string w;
  while (in >> w) {
    if (w == "M") c.push_back(std::nullopt);
    else c.push_back(std::stod(w));
  }
  return c;
}

// Fixed-length text: blanks first, then at most n characters of the text over them. Longer text is
// cut, and no null byte is added.
inline void pad(char* to, const std::string& from, size_t n) {
  std::memset(to, ' ', n);
  std::memcpy(to, from.data(), std::min(n, from.size()));
}

// Items "I1", "I2", ...; attribute k described "ATTRIBUTE k".
inline void writeFile(const std::string& name, const std::vector<Column>& columns) {
  const int32_t unit = EXECOM.LUNDAT[5];
  // The item count comes from the first column alone. Later columns need the same length, since
  // ATTWRC below gets a pointer and no count. Three items give header values 14, 45 and 33, and 4
  // * nitems keeps step with the 16-character item names.
  const int32_t nitems = columns.empty() ? 0 : static_cast<int32_t>(columns[0].size());
  ATTCOM.HDR = ATTHDR{att::kVersion, 0, 11 + nitems, 33 + 4 * nitems, 33, static_cast<int32_t>(columns.size()), nitems};
  pad(ATTCOM.ATTTTL, "FIXTURE", 80);
  WAOPEN(unit, name, 2);
  int32_t wa = 1;
  ATTWHD(unit, wa);
  for (int32_t i = 0; i < nitems; ++i) {
    char item[16];
    pad(item, std::string("I").append(std::to_string(i + 1)), 16);
    WAPUTC(unit, item, 16, wa);
  }
  for (size_t k = 0; k < columns.size(); ++k) {
    pad(ATTCOM.ATDESC, std::string("ATTRIBUTE ").append(std::to_string(k + 1)), 30);
    pad(ATTCOM.ATUNIT, "UNITS", 10);
    std::vector<float> v;
    // A missing item is written as EXECOM.RMISS, so the column keeps one value per item in item
    // order.
    for (const auto& x : columns[k]) v.push_back(x ? static_cast<float>(*x) : EXECOM.RMISS);
    ATTWRC(unit, static_cast<int32_t>(k + 1), v.data());
  }
  WACLOS(unit);
}

inline void nameInput(int32_t type, const std::string& name) {
  pad(filnam::inputFull(type), name, filnam::kFull);
  pad(filnam::inputBase(type), name, filnam::kBase);
}
inline void nameOutput(int32_t type, const std::string& name) {
  pad(filnam::outputFull(type), name, filnam::kFull);
  pad(filnam::outputBase(type), name, filnam::kBase);
}

// A scratch directory with the messages and titles kept.
struct Scratch : InScratch {
  Shown shown;
};

}  // namespace attrfix
