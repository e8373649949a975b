// ENTNAM: a names file from a text of a title and one name a line; option 2
// reads the worksheet import's "TARVO4.TMP". Nothing is made on a failure.
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "exchange/importrun.h"
#include "exchange/stdfields.h"
#include "exchange/textlines.h"
#include "files/filnam.h"
#include "files/namfile.h"
#include "files/namlst.h"
#include "files/pathres.h"
#include "files/wafile.h"

namespace {

// Returns false so that a caller can report, clear TSKOK and leave in one statement.
bool fail(const std::string& message) {
  SHWMSG(message);
  EXECOM.TSKOK = 0;
  return false;
}

bool importNames(int32_t option) {
  if (option != 1 && option != 2) return fail("PARAM ENTNAM");
  const std::string input = option == 2 ? std::string("TARVO4.TMP") : std::string(filnam::inputFull(8), filnam::kFull);
  std::string empty;
  if (exchange::emptyInput(input, empty)) return fail(empty);
  files::ResolvedPath path = files::resolvePath(input);
  std::string content;
  if (!path.ok() || !exchange::readWholeFile(path.path, content)) return fail("ERROR READING START OF DATA FILE");
  exchange::TextLines lines(content);
  std::string_view line;
  if (!lines.next(line)) return fail("ERROR READING START OF DATA FILE");
  // The title must be a full 80 characters, because the memcpy into NAMTTL takes 80 whatever its
  // length.
  const std::string title = exchange::fieldText(line, 0, 80);
  SHWTTL(1, prompts::trimmed(title, 80));

  std::vector<std::array<char, 16>> names;
  while (lines.next(line)) {
    // Tested before adding, so exactly MAXITM lines are accepted and the next one fails. Lines are
    // counted as read, including repeats that would be dropped later.
    if (static_cast<int32_t>(names.size()) == EXECOM.MAXITM)
      return fail(" INPUT FILE EXCEEDS SYSTEM MAXIMUM OF " + fortran::formatI(EXECOM.MAXITM, 6) + " ZONES.");
    std::array<char, 16> e;
    // Only the first 10 columns of a line make the name; the rest is ignored.
    NAM16(exchange::fieldText(line, 0, 10).data(), e.data());
    names.push_back(e);
  }
  int32_t n = static_cast<int32_t>(names.size());
  auto* list = reinterpret_cast<char(*)[16]>(names.data());
  // Sorting brings equal names together for UNQNAM. Both work in place on the vector's storage,
  // and from here n, not names.size(), is the number of names.
  SRTNAM(list, n);
  UNQNAM(list, n);
  // Lists of one are not compacted: a lone reserved name goes too.
  if (n == 1 && NAMIDX(list[0], list, 1) == 0) n = 0;
  // Also reached by a text that holds a title and nothing else.
  if (n == 0) return fail("NO NAMES");
  if (EXECOM.DBGLEV > 3) {
    logLine(" SORTED NAMES");
    for (int32_t i = 0; i < n; i += 10) {
      std::string row = " ";
      for (int32_t k = i; k < n && k < i + 10; ++k) row.append(list[k], 10);
      logLine(row);
    }
  }

  const int32_t unit = EXECOM.LUNDAT[0];
  // The output is opened only after the last check that can call fail().
  WAOPEN(unit, std::string(filnam::outputFull(14), filnam::kFull), 2);
  std::memcpy(NAMCOM.NAMTTL, title.data(), 80);
  // The count must be in the header before NAMWHD writes it. wa then carries the position on from
  // the header to the list.
  NAMCOM.HDR.NNAMES = n;
  int32_t wa = 1;
  NAMWHD(unit, wa);
  NAMWLS(unit, list, wa);
  WACLOS(unit);
  return true;
}

}  // namespace

void ENTNAM(int32_t& op) {
  TSKBAN("ENTNAM");
  SHWTTL(0, "ENTER NAMES FILE");
  // On failure fail() has already set TSKOK to 0.
  if (importNames(op)) EXECOM.TSKOK = 1;
}
