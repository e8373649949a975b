// RPTMAP: "PRODUCE REPORT". Reports the displayed items with their types,
// values and classes to the output file or the list dialog, writes the
// temporary item list to "QUERY.OUT", lists the attribute values of one item
// and the texts of the temporary list's items. Work areas are its own, so
// the temporary list survives every report. Refuses an unknown option, an
// item the attribute file lacks and a text attribute file that is damaged.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "attributes/attributes.h"
#include "common/attarr.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/attfile.h"
#include "files/dumps.h"
#include "files/filnam.h"
#include "files/namlst.h"
#include "files/stamps.h"
#include "files/txtfile.h"
#include "files/wafile.h"

namespace {

using attributes::field;
using fortran::formatI;

// Lines gathered and written to UNIT a block at a time, not flushed one by one.
class Block {
 public:
  explicit Block(int32_t unit) : unit_(unit) {}
  ~Block() { flush(); }
  void add(const std::string& line) {
    text_ += line;
    text_ += '\n';
    if (text_.size() >= 1 << 16) flush();
  }
  void flush() {
    if (text_.empty()) return;
    text_.pop_back();
    seq::write(unit_, text_);
    text_.clear();
  }

 private:
  int32_t unit_;
  std::string text_;
};

bool fail(const std::string& message) {
  SHWMSG(message);
  EXECOM.TSKOK = 0;
  return false;
}

std::string pad(const std::string& s, size_t n) {
  std::string t = s.substr(0, n);
  t.resize(n, ' ');
  return t;
}

// F10.3 and 5 blanks strictly inside +-9999, else G15.7.
std::string valueField(float x) {
  if (x == EXECOM.RMISS) return pad("MISSING DATA", 15);
  if (x > -9999.0f && x < 9999.0f) return fortran::formatF(x, 10, 3) + "     ";
  return fortran::formatG(x, 15, 7);
}

std::string classField(int32_t c) {
  if (c == itm::kMissing) return pad("MISSING", 10);
  if (c == itm::kExcluded) return pad("EXCLUDED", 10);
  return formatI(c, 6) + "    ";
}

std::string typeField(int32_t t) {
  switch (t) {
    case itm::kZone: return pad("     ZONE", 15);
    case itm::kLine: return pad("     LINE", 15);
    case itm::kSite: return pad("     SITE", 15);
    default: return std::string(15, ' ');
  }
}

std::string heading(int32_t v) { return " " + field(MAPCOM.ATDESC[v - 1], 30) + field(MAPCOM.ATUNIT[v - 1], 10); }

const char* const kColumns = "   ITEM         TYPE           VALUE        CLASS";

// The report rows of variate V, in value order; ONLY: rows whose item is
// in the temporary list.
template <class Put>
void rows(int32_t v, bool only, Put put) {
  const int32_t n = std::clamp(MAPCOM.NTOCLS[v - 1], 0, 30000);
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t ptr = ATTARR.ATTPTR[v - 1][i];
    const int32_t p = std::abs(ptr);
    if (p == 0 || p > MAPCOM.NDISP) continue;
    const int32_t type = ITMTYP[p - 1], c = ITMCLS[v - 1][p - 1];
    const std::string row = " " + std::string(MAPLST[p - 1], 10) + typeField(type) +
                            valueField(ATTARR.ATTVAL[v - 1][i]) + classField(c);
    if (only) {
      const int32_t at = NAMIDX(MAPLST[p - 1], TMPLST, MAPCOM.NTEMP);
      if (EXECOM.DBGLEV > 2) logLine(row + formatI(at, 4));
      if (at == 0) continue;
    } else if (EXECOM.DBGLEV > 2) {
      logLine(fortran::line("(' IVAL IPTR ITEM ITYPE ICLASS',5I6)", {i, ptr, p, type, c}));
    }
    put(row);
  }
}

void toOutputFile() {
  DATTIM();
  for (int k = 0; k < 4; ++k) logLine("");
  logLine("     Tarvo MAP REPORT          " + std::string(DATTXT, 10) + " " + std::string(TIMTXT, 10));
  logLine("     ===============");
  for (int32_t v = 1; v <= std::min(state(st::NATTS), 2); ++v) {
    logLine("");
    logLine("");
    logLine(heading(v));
    logLine(" " + std::string(40, '-'));
    logLine("");
    logLine("");
    logLine(kColumns);
    // The trace lines of the rows go straight to the file, in between.
    Block block(EXECOM.LUNLOG);
    rows(v, false, [&](const std::string& r) {
      if (EXECOM.DBGLEV > 2) block.flush();
      block.add(r);
    });
  }
}

bool queryFile() {
  const int32_t unit = EXECOM.LUNDAT[0];
  if (!seq::open(unit, "QUERY.OUT", seq::Mode::Write)) return fail("CANNOT OPEN QUERY.OUT");
  FIDSTP(MAPCOM.STRTXT);
  {
    Block block(unit);
    block.add("MAP ITEMS SELECTED BY QUERY " + std::string(MAPCOM.STRTXT, 20));
    for (int32_t i = 0; i < std::clamp(MAPCOM.NTEMP, 0, 30000); ++i) block.add(std::string(TMPLST[i], 16));
  }
  seq::close(unit);
  return true;
}

bool queryList(int32_t option) {
  std::vector<int32_t> vs;
  if (option == 5 || option == 6) vs.push_back(1);
  if ((option == 6 || option == 15) && state(st::NATTS) == 2) vs.push_back(2);
  LSTOPN(MAPCOM.NTEMP + 2, 60);
  for (int32_t v : vs) {
    LSTLIN(heading(v));
    LSTLIN(kColumns);
    rows(v, true, [](const std::string& r) { LSTLIN(r); });
  }
  LSTSHW();
  return queryFile();
}

bool namesList() {
  const int32_t n = std::clamp(MAPCOM.NTEMP, 0, 30000);
  LSTOPN((n + 4) / 5, 57);
  for (int32_t i = 0; i < n; i += 5) {
    std::string line;
    for (int32_t k = i; k < std::min(i + 5, n); ++k) line += " " + std::string(TMPLST[k], 10);
    LSTLIN(line);
  }
  LSTSHW();
  return queryFile();
}

// Every attribute of the temporary list's first item from the primary or
// secondary attribute file; an empty list looks for a blank name.
bool itemValues(int32_t v) {
  char name[16];
  std::memset(name, ' ', 16);
  if (MAPCOM.NTEMP >= 1) std::memcpy(name, TMPLST[0], 10);
  const int32_t unit = EXECOM.LUNDAT[0];
  int32_t status = 0;
  ATTRHD(unit, std::string(filnam::inputFull(2 + v), filnam::kFull), status);
  if (status != 0) {
    WACLOS(unit);
    EXECOM.TSKOK = 0;
    return false;
  }
  try {
    const int32_t nitems = ATTCOM.HDR.NITEMS, nattr = ATTCOM.HDR.NATTR;
    std::vector<std::array<char, 16>> names(static_cast<size_t>(std::max(nitems, 1)));
    int32_t wa = ATTCOM.HDR.ATWNAM;
    if (nitems > 0) WAGETC(unit, names[0].data(), 16 * nitems, wa);
    const int32_t k = NAMIDX(name, reinterpret_cast<const char(*)[16]>(names.data()), nitems);
    if (k < 1) {
      WACLOS(unit);
      const std::string msg = "ITEM " + std::string(name, 10) + " NOT IN ATTRIBUTE FILE";
      std::memcpy(EXECOM.FMTBUF, pad(msg, 80).data(), 80);
      return fail(msg);
    }
    LSTOPN(nattr + 1, 60);
    LSTLIN(" Name: " + std::string(name, 10));
    std::vector<float> values(static_cast<size_t>(std::max(nitems, 1)));
    for (int32_t a = 1; a <= nattr; ++a) {
      ATTRRC(unit, a, values.data());
      LSTLIN(std::string(ATTCOM.ATDESC, 30) + "     " + valueField(values[k - 1]));
      if (EXECOM.ESCFLG != 0) break;
    }
    LSTSHW();
    WACLOS(unit);
  } catch (const WaError&) {
    WACLOS(unit);
    throw;
  }
  return true;
}

bool itemTexts() {
  const int32_t unit = EXECOM.LUNDAT[0];
  TxtFile file;
  int32_t status = 0;
  TXTRHD(unit, std::string(filnam::inputFull(26), filnam::kFull), file, status);
  if (status != 0) {
    WACLOS(unit);
    EXECOM.TSKOK = 0;
    return false;
  }
  std::memcpy(MAPCOM.STRTXT, file.title, 80);
  std::memcpy(MAPCOM.STRTXT, file.stamp, 20);
  const auto* names = reinterpret_cast<const char(*)[16]>(file.names.data());
  LSTOPN(999, 78);
  std::vector<std::string> lines;
  for (int32_t i = 0; i < std::clamp(MAPCOM.NTEMP, 0, 30000) && EXECOM.ESCFLG == 0; ++i) {
    const int32_t k = file.ntxt > 0 ? NAMIDX(TMPLST[i], names, file.ntxt) : 0;
    if (k < 1) continue;
    TXTRIT(unit, file, k, lines, status);
    if (status != 0) {
      LSTSHW();
      WACLOS(unit);
      EXECOM.TSKOK = 0;
      return false;
    }
    LSTLIN("");
    LSTLIN(std::string(names[k - 1], 16));
    LSTLIN("");
    for (const std::string& l : lines) {
      LSTLIN(l);
      attributes::setField(MAPCOM.STRTXT, 80, l);
    }
  }
  LSTSHW();
  WACLOS(unit);
  return true;
}

}  // namespace

void RPTMAP(int32_t& option) {
  TSKBAN("RPTMAP");
  SHWTTL(0, "PRODUCE REPORT");
  bool ok = true;
  switch (option) {
    case 1: {
      // A report cut short by a failed write is no report.
      const uint32_t faults = seq::faults(EXECOM.LUNLOG);
      toOutputFile();
      if (seq::faults(EXECOM.LUNLOG) != faults) ok = fail("MAP REPORT NOT WRITTEN TO TARVO.OUT");
      break;
    }
    case 5:
    case 6:
    case 15: ok = queryList(option); break;
    case 8: ok = namesList(); break;
    case 21:
    case 22: ok = itemValues(option - 20); break;
    case 30: ok = queryFile(); break;
    case 40: ok = itemTexts(); break;
    default: ok = fail("PARAM RPTMAP");
  }
  EXECOM.TSKOK = ok ? 1 : 0;
}
