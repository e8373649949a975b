// ENT123: a worksheet into an attribute file (options 1 and 2, with and
// without a units row), a points text for the geographic import (11), a
// names text for the names import (21) or an address list (31). The cells
// of a row are gathered by row, wherever they stand in the file.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "exchange/importrun.h"
#include "exchange/wk1lib.h"
#include "files/attfile.h"
#include "files/filnam.h"
#include "files/pathres.h"
#include "files/stamps.h"
#include "files/textutil.h"
#include "files/wafile.h"

namespace {

constexpr int32_t kMaxColumns = 255;

std::string slot(const char* p, size_t n) { return std::string(p, n); }
bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }
std::string pad(const std::string& s, size_t n) { return textutil::padded(s, n); }

// The label's text after its prefix. Control characters become blanks, so
// that a label cannot end or add a line of the texts written from it.
std::string textProper() {
  // Character positions count from 1: BEG123 = 2 and NCH123 = 5 give four characters from index 1.
  // An end before the start is an empty label.
  const WK1COM_t& w = WK1COM;
  if (w.NCH123 < w.BEG123) return std::string();
  std::string t(w.B123 + w.BEG123 - 1, static_cast<size_t>(w.NCH123 - w.BEG123 + 1));
  for (char& c : t)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return t;
}

bool isNumber() { return WK1COM.COD123 == wk1::Integer || WK1COM.COD123 == wk1::Number; }
// Only meaningful when isNumber() holds; any other cell would give whatever R123 has.
float numberValue() { return WK1COM.COD123 == wk1::Integer ? static_cast<float>(WK1COM.I123) : WK1COM.R123; }
// A number cell that holds no finite 32-bit real (1e39, inf, nan).
bool badNumber() { return isNumber() && !std::isfinite(numberValue()); }

// The current cell as the sheet names it: column letters, then row from 1.
std::string cellName() {
  // Column 0 is A, 25 is Z, and 26 gives 26 / 26 - 1 = 0 and 26 % 26 = 0, so AA. Column 255 is IV.
  const int32_t c = WK1COM.COL123;
  std::string name = c >= 26 ? std::string(1, static_cast<char>('A' + c / 26 - 1)) : std::string();
  name += static_cast<char>('A' + c % 26);
  return name + std::to_string(WK1COM.ROW123 + 1);
}

// A number in column 0 becomes the label of its value rounded up from .5.
void numberToName() {
  WK1COM_t& w = WK1COM;
  if (!isNumber() || w.COL123 != 0) return;
  // 12.4 becomes 12 and 12.5 becomes 13. next() has turned away values that are not finite before
  // this point, which the cast below relies on.
  double v = std::trunc(static_cast<double>(numberValue()) + 0.5);
  // The limits keep the cast within 32 bits and the text within ten characters, sign included.
  v = std::clamp(v, -999999999.0, 2147483647.0);
  std::memset(w.B123, ' ', sizeof w.B123);
  INTCHR(static_cast<int32_t>(v), w.B123);
  w.COD123 = wk1::Label;
  w.NCH123 = 10;
  w.BEG123 = 1;
}

// What one sheet row gives. The flags tell a cell that was found from one that is absent, since 0
// is a valid coordinate and code.
struct Row {
  std::string name, address;
  float x = 0, y = 0;
  bool hasX = false, hasY = false, hasCode = false;
  int32_t code = 0;
};

// Runs one import in two passes over the worksheet: body() first finds the heading columns, then
// rewinds and hands over to the method for the option. Methods return false to stop, with the
// reason in message_, and run() alone reports and cleans up.
class Import {
 public:
  // u_ is the number of units rows, 1 for option 1 only; it shifts the rows of the items.
  explicit Import(int32_t op) : op_(op), u_(op == 1 ? 1 : 0) {}

  void run() {
    const bool ok = exchange::attemptImport([this] { return body(); }, message_);
    wk1::close(false);
    if (ok) {
      EXECOM.TSKOK = 1;
      return;
    }
    // The message can be empty: body() returns false without one when the worksheet does not open.
    if (!message_.empty()) SHWMSG(message_);
    // created_ still set means that the attribute file was opened but not finished. Its header is
    // put back to no attributes and no items, so that half-written contents are not taken for
    // data.
    if (created_) {
      SHWMSG("FAULTY ATTRIBUTE FILE  NOT USABLE");
      ATTHDR& h = ATTCOM.HDR;
      h.NATTR = 0;
      h.NITEMS = 0;
      h.ATWREC = 33;
      h.ATWNAM = 33;
      h.ATSIZE = 11;
      try {
        int32_t wa = 1;
        ATTWHD(unit_, wa);
        WACLOS(unit_);
      } catch (const WaError& e) {
        // An error while writing that header is only logged, and the file is closed on this path
        // too.
        logLine(std::string(" ") + e.what());
        WACLOS(unit_);
      }
    }
    EXECOM.TSKOK = 0;
  }

 private:
  bool fail(const std::string& message) {
    message_ = message;
    return false;
  }

  // The next record; numbers in column 0 come as labels.
  bool next() {
    WK1REC();
    if (WK1COM.WKERR) return fail(" ERROR READING WK1 FILE");
    // This test must come before numberToName(), which would turn the cell into a label and hide
    // the bad value. In other columns a bad number is left to the caller, which knows whether the
    // column matters.
    if (badNumber() && WK1COM.COL123 == 0) return fail("INVALID NUMBER IN CELL " + cellName());
    numberToName();
    return true;
  }

  // The heading scan leaves the end flag set, and the loops that follow stop on it, so the flags
  // are cleared along with the rewind.
  void restart() {
    wk1::rewind();
    WK1COM.WKEOF = 0;
    WK1COM.WKERR = 0;
  }

  bool body() {
    if (op_ != 1 && op_ != 2 && op_ != 11 && op_ != 21 && op_ != 31) return fail("PARAM ENT123");
    WK1OPN(EXECOM.LUNDAT[2], slot(filnam::inputFull(27), filnam::kFull), "OLD");
    if (WK1COM.WKERR || WK1COM.WKEOF) return false;
    base_ = pad(prompts::trimmed(slot(filnam::inputBase(27), filnam::kBase)), 40);

    // Heading scan.
    restart();
    // The scan goes through the whole file, because a heading cell may stand after cells of later
    // rows. If a heading occurs twice, the one read last counts.
    while (!WK1COM.WKEOF) {
      if (!next()) return false;
      if (WK1COM.COD123 != wk1::Label || WK1COM.ROW123 != 0) continue;
      // Headings are compared on ten characters, so "Feature Code" is matched as "Feature Co".
      const std::string h = pad(textProper(), 10);
      if (h == "Address   " || h == "ADDRESS   ") laddr_ = WK1COM.COL123;
      if (h == "X         ") lx_ = WK1COM.COL123;
      if (h == "Y         ") ly_ = WK1COM.COL123;
      if (h == "Feature Co" || h == "FEATURE CO") lfeat_ = WK1COM.COL123;
    }
    if (EXECOM.DBGLEV > 2)
      logLine(fortran::line("(' HEADING COLUMNS LADDR LX LY LFEAT',4I6)", {laddr_, lx_, ly_, lfeat_}));
    restart();
    switch (op_) {
      case 11: return points();
      case 21: return names();
      case 31: return addresses();
      default: return attributes();
    }
  }

  // Rows from 1 on, gathered by row.
  bool gather(std::vector<Row>& rows, bool point) {
    // Cells may come in any order, so each is put into the entry of its own row. With point set,
    // numbers fill x, y and the code; otherwise only labels count, and an address held as a number
    // is not taken.
    while (!WK1COM.WKEOF) {
      if (!next()) return false;
      const WK1COM_t& w = WK1COM;
      if (w.WKEOF || w.ROW123 < 1 || w.COL123 < 0) continue;
      if (w.COD123 != wk1::Label && !isNumber()) continue;
      // The index is the sheet row itself. Entry 0 and rows without cells stay blank, and the
      // callers skip them for their blank name.
      if (static_cast<size_t>(w.ROW123) >= rows.size()) rows.resize(static_cast<size_t>(w.ROW123) + 1);
      Row& r = rows[static_cast<size_t>(w.ROW123)];
      if (w.COD123 == wk1::Label) {
        if (w.COL123 == 0) r.name = textProper();
        else if (!point && w.COL123 == laddr_) r.address = textProper();
        continue;
      }
      if (!point) continue;
      // A bad number matters only in a column that is used; elsewhere it is ignored.
      if (badNumber() && (w.COL123 == lx_ || w.COL123 == ly_ || w.COL123 == lfeat_))
        return fail("INVALID NUMBER IN CELL " + cellName());
      const float v = numberValue();
      // A cell holding the missing-value mark counts as no coordinate, so points() leaves its row
      // out.
      if (w.COL123 == lx_) r.x = v, r.hasX = v != EXECOM.XYMISS;
      if (w.COL123 == ly_) r.y = v, r.hasY = v != EXECOM.XYMISS;
      if (w.COL123 == lfeat_) {
        // The fraction is cut off, 12.9 giving 12, and the value is capped so that the cast stays
        // within 32 bits.
        const double c = std::trunc(static_cast<double>(v));
        if (c < 0) return fail("NEGATIVE FEATURE CODE");
        r.code = static_cast<int32_t>(std::min(c, 2147483647.0));
        r.hasCode = true;
      }
    }
    return true;
  }

  bool writeText(const std::string& name, const std::vector<std::string>& lines) {
    files::ResolvedPath p = files::resolvePath(name);
    const int32_t unit = EXECOM.LUNDAT[1];
    // A name that does not resolve, a system file and a failed open all end in the same message,
    // before anything is written.
    if (!p.ok() || files::isSystemFile(name) || !seq::open(unit, p.path, seq::Mode::Write))
      return fail("CANNOT OPEN OUTPUT FILE " + prompts::trimmed(name));
    for (const std::string& l : lines) seq::write(unit, l);
    seq::close(unit);
    return true;
  }

  bool points() {
    // Column 0 holds the names, so a coordinate column must be 1 or more; -1 means that the
    // heading was not found.
    if (lx_ < 1 || ly_ < 1) return fail("X AND Y COLUMN LABELS NOT FOUND");
    std::vector<Row> rows;
    if (!gather(rows, true)) return false;
    std::vector<std::string> body;
    int32_t count = 0;
    for (const Row& r : rows) {
      const std::string name = pad(r.name, 40);
      if (blank(name) || !r.hasX || !r.hasY) continue;
      // Once there is a feature code column, a row without a number in it is left out.
      if (!(lfeat_ < 0 || (lfeat_ > 0 && r.hasCode))) continue;
      // Code 0 means no code: the point line then carries a count of 0 and no code line follows.
      // Code 12 gives a count of 1 and a line of its own.
      const int32_t ncodes = lfeat_ > 0 && r.code > 0 ? 1 : 0;
      // Five decimals fit ten columns only within this range: 9997.12345 and -997.12345 both fill
      // the field. A point with either coordinate outside it is written with one decimal.
      const bool fine = -998 < r.x && r.x < 9998 && -998 < r.y && r.y < 9998;
      body.push_back(fortran::line(fine ? "(2F10.5,A40,I10)" : "(2F10.1,A40,I10)",
                                   {r.x, r.y, std::string_view(name), ncodes}));
      if (ncodes == 1) body.push_back(fortran::formatI(r.code, 10));
      ++count;
    }
    if (count == 0) return fail("NO POINTS EXTRACTED");
    // Projection code -1: the geographic import decides it from the window.
    std::vector<std::string> lines = {"POINTS FILE FROM WK1 FORMAT FILE " + base_, "MAP", "",
                                      fortran::line("(3I10)", {-1, 0, 0}), "POINTS", fortran::formatI(count, 10)};
    // The point count stands ahead of the points, so these are gathered first and added after the
    // heading.
    lines.insert(lines.end(), body.begin(), body.end());
    return writeText("TARVO4.TMP", lines);
  }

  bool names() {
    std::vector<std::string> lines = {"NAMES FILE FROM WK1 FORMAT FILE " + base_};
    // Only one column is needed, so names go out in the order of their cells in the file, without
    // gathering by row.
    while (!WK1COM.WKEOF) {
      if (!next()) return false;
      const WK1COM_t& w = WK1COM;
      if (!w.WKEOF && w.COD123 == wk1::Label && w.COL123 == 0 && w.ROW123 >= 1) lines.push_back(pad(textProper(), 10));
    }
    return writeText("TARVO4.TMP", lines);
  }

  bool addresses() {
    if (laddr_ < 1) return fail("Address COLUMN LABEL NOT FOUND");
    std::vector<Row> rows;
    if (!gather(rows, false)) return false;
    std::vector<std::string> lines = {"ADDRESSES FROM WK1 FORMAT FILE " + base_};
    for (const Row& r : rows) {
      const std::string name = pad(r.name, 10), address = pad(r.address, 80);
      if (blank(name) || blank(address)) continue;
      // The line is the name in 10 columns, then the first 50 characters of the address.
      lines.push_back(name + address.substr(0, 50));
    }
    return writeText(slot(filnam::outputFull(8), filnam::kFull), lines);
  }

  // The dimensions give the file's shape: the file is made then, empty.
  bool create() {
    const WK1COM_t& w = WK1COM;
    // The first column holds names and the first row descriptions, so neither counts. Columns 0 to
    // 4 and rows 0 to 20 give 4 attributes and 20 items, or 19 with a units row.
    natt_ = w.WKCOL2 - w.WKCOL1;
    nitems_ = w.WKROW2 - w.WKROW1 - u_;
    if (natt_ < 1 || nitems_ < 1) return fail("WK1 FILE HAS NO ATTRIBUTE OR NO ITEM");
    if (natt_ > kMaxColumns) return fail("TOO MANY ATTRIBUTE COLUMNS IN WK1 FILE");
    if (nitems_ > EXECOM.MAXITM) return fail("TOO MANY ITEMS IN WK1 FILE - AT MOST 30000");
    // Filled with the missing value, so a cell absent from the sheet comes out as missing data.
    values_.assign(static_cast<size_t>(natt_) * static_cast<size_t>(nitems_), EXECOM.RMISS);
    descs_.assign(static_cast<size_t>(natt_), std::string(30, ' '));
    units_.assign(static_cast<size_t>(natt_), std::string(10, ' '));
    names_.assign(static_cast<size_t>(nitems_), std::string(16, ' '));
    unit_ = EXECOM.LUNDAT[0];
    WAOPEN(unit_, slot(filnam::outputFull(3), filnam::kFull), 2);
    // Set as soon as the file is open, so that a failure from here on makes run() reset its
    // header.
    created_ = true;
    std::memset(ATTCOM.ATTTTL, ' ', 80);
    ATTHDR& h = ATTCOM.HDR;
    h = ATTHDR{};
    h.ATWNAM = 33;
    h.ATWREC = 33;
    h.ATSIZE = 11;
    int32_t wa = 1;
    ATTWHD(unit_, wa);
    GETTTL("ATTRIBUTE", ATTCOM.ATTTTL, "");
    // The address is set back to 1 so that the header, now with its title, goes over the first
    // one.
    wa = 1;
    ATTWHD(unit_, wa);
    return true;
  }

  bool attributes() {
    while (!WK1COM.WKEOF) {
      if (!next()) return false;
      const WK1COM_t& w = WK1COM;
      if (w.WKEOF) break;
      // The tables are sized from this record, so it must come before the first label or number. A
      // later one is ignored.
      if (w.COD123 == wk1::Dimensions) {
        if (!created_ && !create()) return false;
        continue;
      }
      const bool label = w.COD123 == wk1::Label;
      if (!label && !isNumber()) continue;
      if (!created_) return fail("CELLS BEFORE THE DIMENSIONS RECORD OF THE WK1 FILE");
      // j is the attribute and i the item, both from 1. With a units row sheet row 2 is item 1;
      // without one it is row 1.
      const int32_t j = w.COL123, i = w.ROW123 - u_;
      if (!label) {
        if (w.ROW123 == 0) return fail("VALUE IN TOP ROW - SHOULD BE DESCRIPTIONS");
        if (op_ == 1 && w.ROW123 == 1) return fail("VALUE IN SECOND ROW - SHOULD BE UNITS");
        if (j >= 1 && j <= natt_ && i >= 1 && i <= nitems_) {
          float v = numberValue();
          // A value that is not finite is kept as missing and counted for the closing warning. In
          // column 0 it has already failed in next().
          if (!std::isfinite(v)) {
            v = EXECOM.RMISS;
            ++invalid_;
          }
          // Values lie attribute by attribute: with 19 items, j = 2 and i = 3 go to 19 + 2 = 21.
          // ATTWRC below is handed each attribute as one unbroken run.
          values_[static_cast<size_t>(j - 1) * static_cast<size_t>(nitems_) + static_cast<size_t>(i - 1)] = v;
          if (EXECOM.DBGLEV > 3) logLine(fortran::line("(' ATTR ZONE VAL',2I6,F12.3)", {j, i, v}));
        }
        continue;
      }
      const std::string text = textProper();
      // In the heading and units rows i is below 1, so a label in their first column is not taken
      // as a name.
      if (j == 0 && i >= 1 && i <= nitems_) names_[static_cast<size_t>(i - 1)] = pad(text, 16);
      else if (w.ROW123 == 0 && j >= 1 && j <= natt_) descs_[static_cast<size_t>(j - 1)] = pad(text, 30);
      else if (op_ == 1 && w.ROW123 == 1 && j >= 1 && j <= natt_) units_[static_cast<size_t>(j - 1)] = pad(text, 10);
    }
    if (!created_) return fail("CELLS BEFORE THE DIMENSIONS RECORD OF THE WK1 FILE");
    for (int32_t j = 0; j < natt_; ++j) {
      if (blank(descs_[static_cast<size_t>(j)])) return fail("ATTRIBUTE DESCRIPTION NOT GIVEN IN TOP ROW");
      if (op_ == 1 && blank(units_[static_cast<size_t>(j)])) return fail("ATTRIBUTE UNITS NOT GIVEN IN SECOND ROW");
    }
    for (int32_t i = 1; i <= nitems_; ++i) {
      std::string& n = names_[static_cast<size_t>(i - 1)];
      if (!blank(n)) continue;
      // A blank name is accepted only in the last four places; with 20 items these are 17 to 20.
      // The filler of Zs sorts after ordinary names in capitals.
      if (i < nitems_ - 3) return fail("NAMES NOT GIVEN IN FIRST COLUMN");
      n = pad("ZZZZZZZZZZ", 16);
    }
    // The order must be strictly rising over the 16 padded characters, so equal names fail too.
    for (int32_t i = 1; i < nitems_; ++i)
      if (!(names_[static_cast<size_t>(i - 1)] < names_[static_cast<size_t>(i)])) return fail("NAMES NOT SORTED");
    if (EXECOM.DBGLEV > 2)
      for (const std::string& n : names_) logLine(" ZONE NAME " + n);

    ATTHDR& h = ATTCOM.HDR;
    std::string flat;
    flat.reserve(names_.size() * 16);
    for (const std::string& n : names_) flat += n;
    // Names start at 33, and the address after them becomes ATWREC, the start of the attribute
    // records.
    int32_t wa = 33;
    WAPUTC(unit_, flat.data(), static_cast<int32_t>(flat.size()), wa);
    h.NITEMS = nitems_;
    h.ATWNAM = 33;
    h.ATWREC = wa;
    h.ATSIZE = 11 + nitems_;
    for (int32_t j = 0; j < natt_; ++j) {
      // The description and units go to ATTWRC through ATTCOM, so they are set anew before each
      // call.
      std::memcpy(ATTCOM.ATDESC, descs_[static_cast<size_t>(j)].data(), 30);
      std::memcpy(ATTCOM.ATUNIT, units_[static_cast<size_t>(j)].data(), 10);
      ATTWRC(unit_, j + 1, values_.data() + static_cast<size_t>(j) * static_cast<size_t>(nitems_));
    }
    // The attribute count is set and the header written again only after the records are in the
    // file.
    h.NATTR = natt_;
    wa = 1;
    ATTWHD(unit_, wa);
    WACLOS(unit_);
    // Cleared only once the file is complete and closed; until then a failure has run() mark it as
    // unusable.
    created_ = false;
    if (invalid_ > 0) SHWMSG("WARNING - " + std::to_string(invalid_) + " INVALID NUMBER CELLS SET TO MISSING DATA");
    return true;
  }

  int32_t op_, u_;
  std::string message_, base_;
  // Heading columns, -1 while not found.
  int32_t laddr_ = -1, lx_ = -1, ly_ = -1, lfeat_ = -1;
  int32_t unit_ = 0, natt_ = 0, nitems_ = 0, invalid_ = 0;
  bool created_ = false;
  std::vector<float> values_;
  std::vector<std::string> descs_, units_, names_;
};

}  // namespace

void ENT123(int32_t& op) {
  TSKBAN("ENT123");
  SHWTTL(0, "ENTER LOTUS WK1 FILE");
  Import(op).run();
}
