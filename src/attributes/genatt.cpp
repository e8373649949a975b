// GENATT: "GENERATE ATTRIBUTE TEMPLATE". Writes a template of attribute
// values for the names of the temporary item list (sorted and compacted with
// their types) in the simple attributes text form, each value a random
// number in tenths from 0.0 to 999.9. Refuses an empty list.
#include <chrono>
#include <cstring>
#include <random>
#include <string>

#include "attributes/genatt.h"
#include "common/execom.h"
#include "common/fortran.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/stamps.h"

namespace gennam {
bool prepareNames();
bool openText(int32_t unit);
}  // namespace gennam

namespace genatt {

std::string templateLine(const char* entry, int32_t tenths, int32_t attribute) {
  std::string line(entry, 10);
  line += fortran::formatF(tenths / 10.0, 6, 1);
  line += "    DESCRIPTION" + fortran::formatI(attribute, 4);
  line.resize(50, ' ');
  line += "UNITS" + fortran::formatI(attribute, 4);
  line.resize(60, ' ');
  return line;
}

// Values are whole tenths 0-9999, so F6.1 never rounds one up to 1000.0.
template <class Put>
void lines(int32_t n, const char (*names)[16], int32_t count, std::mt19937& random, Put put) {
  std::uniform_int_distribution<int32_t> tenths(0, 9999);
  for (int32_t i = 1; i <= n; ++i)
    for (int32_t j = 0; j < count; ++j) put(templateLine(names[j], tenths(random), i));
}

}  // namespace genatt

void GENATT(int32_t&) {
  TSKBAN("GENATT");
  SHWTTL(0, "GENERATE ATTRIBUTE TEMPLATE");
  if (!gennam::prepareNames()) return;
  int32_t n = 10;
  for (;;) {
    n = 10;
    ASKINT("NUMBER OF ATTRIBUTES [1-100]: ", true, n);
    // An escape ends the command with nothing written.
    if (EXECOM.ESCFLG != 0) return;
    if (n >= 1 && n <= 100) break;
  }
  char title[80];
  GETTTL("TEMPLATE", title, " ");
  const int32_t unit = EXECOM.LUNDAT[0];
  if (!gennam::openText(unit)) return;
  std::mt19937 random(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  // Written a block at a time: the lines are many and none is read meanwhile.
  std::string block(title, 80);
  block += '\n';
  genatt::lines(n, TMPLST, MAPCOM.NTEMP, random, [&](const std::string& l) {
    block += l;
    block += '\n';
    if (block.size() >= 1 << 16) {
      block.pop_back();
      seq::write(unit, block);
      block.clear();
    }
  });
  if (!block.empty()) {
    block.pop_back();
    seq::write(unit, block);
  }
  seq::close(unit);
  EXECOM.TSKOK = 1;
}
