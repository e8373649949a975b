// WK1OUT: a worksheet of an attribute file (options 1 and 2, with and
// without a units row), of the temporary item list (11), of a geographic
// file's sites (21) or of an areas file (31). A worksheet is kept only when
// it is written whole, its end-of-file record included.
#include <cstring>
#include <string>
#include <vector>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/itemlists.h"
#include "common/tskban.h"
#include "exchange/wk1lib.h"
#include "files/attfile.h"
#include "files/cmbfile.h"
#include "files/dumps.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/textutil.h"
#include "files/wafile.h"

namespace {

std::string slot(const char* p, size_t n) { return std::string(p, n); }

class Export {
 public:
  explicit Export(int32_t op) : op_(op) {}

  // Only a body that returned true reaches close(true), and a failed close turns the outcome
  // false. The close(false) after it drops what a failed body or a caught WaError left open. TSKOK
  // is set last, so it counts that close as well.
  void run() {
    bool ok = false;
    try {
      ok = body();
    } catch (const WaError& e) {
      SHWMSG(e.what());
    }
    if (ok && !wk1::close(true)) {
      SHWMSG("IO ERROR WRITING LOTUS 1-2-3 FILE");
      ok = false;
    }
    wk1::close(false);
    WACLOS(unit_);
    EXECOM.TSKOK = ok ? 1 : 0;
  }

 private:
  bool fail(const std::string& message) {
    SHWMSG(message);
    return false;
  }

  // Fills the shared record and writes it. NCH123 counts the apostrophe too, so a text of 3
  // characters gives 4; no terminator is stored. B123 holds 256 characters, which limits the text
  // to 255.
  bool label(int32_t col, int32_t row, const char* text, int32_t n) {
    WK1COM_t& w = WK1COM;
    const int32_t len = LENTRM(text, n);
    w.COD123 = wk1::Label;
    w.COL123 = col;
    w.ROW123 = row;
    w.B123[0] = '\'';
    std::memcpy(w.B123 + 1, text, static_cast<size_t>(len));
    w.NCH123 = len + 1;
    WK1WRT();
    return !w.WKERR;
  }
  bool label(int32_t col, int32_t row, const std::string& text) {
    return label(col, row, text.data(), static_cast<int32_t>(text.size()));
  }

  // WKERR is not cleared here, so after a failed write the next cell reports false too; callers
  // stop at the first.
  bool number(int32_t col, int32_t row, float v) {
    WK1COM_t& w = WK1COM;
    w.COD123 = wk1::Number;
    w.COL123 = col;
    w.ROW123 = row;
    w.R123 = v;
    WK1WRT();
    return !w.WKERR;
  }

  bool open() {
    WK1OPN(EXECOM.LUNDAT[2], slot(filnam::outputFull(27), filnam::kFull), "UNKNOWN");
    return !WK1COM.WKERR;
  }

  // Takes the row before the column, the reverse of label and number. Both are last indices
  // counted from 0.
  bool dims(int32_t lastRow, int32_t lastCol) {
    WK1DIM(lastRow, lastCol);
    return !WK1COM.WKERR;
  }

  // The option is checked before anything is opened. Options 1 and 2 read the attribute header
  // before creating the worksheet, so a bad status there leaves none to drop; in options 21 and 31
  // it is already open and run drops it.
  bool body() {
    if (op_ != 1 && op_ != 2 && op_ != 11 && op_ != 21 && op_ != 31) return fail("PARAM WK1OUT");
    unit_ = EXECOM.LUNDAT[0];
    int32_t status = 0;
    switch (op_) {
      case 1:
      case 2: {
        ATTRHD(unit_, slot(filnam::inputFull(3), filnam::kFull), status);
        if (status != 0) return false;
        DMPAHD();
        SHWTTL(1, prompts::trimmed(std::string(ATTCOM.ATTTTL, 80)));
        return open() && attributes();
      }
      case 11:
        return open() && itemList();
      case 21:
        if (!open()) return false;
        GEORHD(unit_, -1, slot(filnam::inputFull(5), filnam::kFull), status);
        if (status != 0) return false;
        DMPGHD();
        return sites();
      default:
        if (!open()) return false;
        return areas();
    }
  }

  bool end() {
    WK1COM.COD123 = wk1::Eof;
    WK1WRT();
    return !WK1COM.WKERR;
  }

  // Every record is read once; the values are held for the rows.
  bool attributes() {
    const ATTHDR h = ATTCOM.HDR;
    // u is the extra row for units: with 5 items and 3 attributes, option 1 gives last row 6 and
    // last column 3, option 2 last row 5.
    const int32_t natt = h.NATTR, nitems = h.NITEMS, u = op_ == 1 ? 1 : 0;
    if (!dims(nitems + u, natt)) return false;
    if (!label(0, 0, "Map ID")) return false;
    // One block per attribute: with 5 items, item 3 of attribute 2 is at 1 * 5 + 2 = 7. Reading
    // goes by attribute, writing by item.
    std::vector<float> values(static_cast<size_t>(natt) * static_cast<size_t>(nitems));
    std::vector<std::string> units(static_cast<size_t>(natt));
    for (int32_t j = 1; j <= natt; ++j) {
      ATTRRC(unit_, j, values.data() + static_cast<size_t>(j - 1) * static_cast<size_t>(nitems));
      // The next ATTRRC refills ATTCOM, so the unit is copied now for the row written after the
      // loop.
      units[static_cast<size_t>(j - 1)] = std::string(ATTCOM.ATUNIT, 10);
      if (!label(j, 0, ATTCOM.ATDESC, 30)) return false;
    }
    if (u == 1)
      for (int32_t j = 1; j <= natt; ++j)
        if (!label(j, 1, units[static_cast<size_t>(j - 1)])) return false;
    int32_t wa = h.ATWNAM;
    // The item names, 16 characters each, overwrite the temporary item list, so NTEMP is set to
    // match.
    if (nitems > 0) WAGETC(unit_, &TMPLST[0][0], nitems * 16, wa);
    MAPCOM.NTEMP = nitems;
    for (int32_t i = 1; i <= nitems; ++i) {
      const int32_t row = i + u;
      if (!label(0, row, TMPLST[i - 1], 10)) return false;
      for (int32_t j = 1; j <= natt; ++j) {
        const float v = values[static_cast<size_t>(j - 1) * static_cast<size_t>(nitems) + static_cast<size_t>(i - 1)];
        // A missing value gets no record and its cell stays blank; only a failed write ends the
        // export.
        if (v != EXECOM.RMISS && !number(j, row, v)) return false;
      }
    }
    return end();
  }

  bool itemList() {
    const int32_t n = MAPCOM.NTEMP;
    if (n < 0 || n > EXECOM.MAXITM) return fail("PARAM WK1OUT");
    if (!dims(n, 0) || !label(0, 0, "Map ID")) return false;
    for (int32_t i = 1; i <= n; ++i)
      if (!label(0, i, TMPLST[i - 1], 10)) return false;
    return end();
  }

  bool sites() {
    const int32_t n = GEOCUR.HDR.NPNT;
    // Rows are 16-bit.
    if (n > 32767) return fail("TOO MANY SITES FOR A WK1 FILE");
    if (!dims(n < 0 ? 0 : n, 2) || !label(0, 0, "Map ID") || !label(1, 0, "X") || !label(2, 0, "Y")) return false;
    if (n < 1) return fail("NO SITES ON FILE");
    int32_t wa = GEOCUR.HDR.WAPNT;
    for (int32_t k = 1; k <= n; ++k) {
      GEORPT(unit_, wa);
      if (!label(0, k, GEOTXT.PNTNAM, 10) || !number(1, k, GEOCUR.PX) || !number(2, k, GEOCUR.PY)) return false;
    }
    return end();
  }

  bool areas() {
    int32_t status = 0, wa = 0;
    CMBRHD(unit_, slot(filnam::inputFull(24), filnam::kFull), wa, status);
    if (status != 0) return false;
    DMPCHD();
    // The dimensions go out before the cells and need the zone total, so the areas are read twice,
    // the second time from this saved address.
    const int32_t first = wa;
    // Held in 64 bits so that the sum is compared with 32767 before it is narrowed.
    int64_t zones = 0;
    for (int32_t a = 0; a < CMBCOM.HDR.NAREAS; ++a) {
      CMBRAR(unit_, wa);
      zones += CMBCOM.NZONES;
    }
    if (zones > 32767) return fail("TOO MANY ZONES FOR A WK1 FILE");
    if (!dims(static_cast<int32_t>(zones), 2) || !label(0, 0, "Map ID") || !label(1, 0, "Territory") ||
        !label(2, 0, "Weight"))
      return false;
    wa = first;
    // Runs on across areas: areas of 3 and 2 zones fill rows 1 to 3 and 4 to 5.
    int32_t row = 0;
    for (int32_t a = 0; a < CMBCOM.HDR.NAREAS; ++a) {
      CMBRAR(unit_, wa);
      for (int32_t z = 0; z < CMBCOM.NZONES; ++z) {
        ++row;
        if (!label(0, row, CMBCOM.ZONES[z], 10) || !label(1, row, CMBCOM.ARNAME, 10) ||
            !number(2, row, CMBCOM.WEIGHT[z]))
          return false;
      }
    }
    return end();
  }

  int32_t op_;
  int32_t unit_ = 0;
};

}  // namespace

void WK1OUT(int32_t& op) {
  TSKBAN("WK1OUT");
  SHWTTL(0, "EXPORT WK1 FILE");
  Export(op).run();
}
