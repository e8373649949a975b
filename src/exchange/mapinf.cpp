// MAPINF: a MapInfo interchange file (MIF), with its data file (MID) for
// option 71 or alone for option 72. Points and CENTER clauses become sites,
// REGION polygons fast polygons and LINE and PLINE objects segments, in
// three passes over the MIF; every object keyword (the first token of a
// line) takes one MID row in every pass, so that objects and rows stay in
// step. Multipoint and Collection objects take their row and are passed
// over.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "exchange/entgeo.h"
#include "exchange/exchout.h"
#include "exchange/getval.h"
#include "exchange/importrun.h"
#include "exchange/real32.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/stamps.h"
#include "files/textutil.h"

namespace exchange::mapinf {

namespace {

namespace out = exchange::out;

// MIF tokens: runs of bytes between blanks and control bytes, of any
// length; a token that opens with a double quote runs to the closing one,
// blanks and tabs included, and keeps its quotes.
class Tokens {
 public:
  explicit Tokens(std::string_view text) : t_(text) {}
  void rewind() { p_ = 0; }
  bool next(std::string_view& tok) {
    const size_t n = t_.size();
    lineStart_ = p_ == 0;
    for (; p_ < n && sep(t_[p_]); ++p_)
      if (t_[p_] == '\n' || t_[p_] == '\r') lineStart_ = true;
    if (p_ >= n) return false;
    const size_t b = p_;
    if (t_[p_] == '"') {
      ++p_;
      while (p_ < n && t_[p_] != '"' && t_[p_] != '\n' && t_[p_] != '\r') ++p_;
      if (p_ < n && t_[p_] == '"') ++p_;
    } else {
      while (p_ < n && !sep(t_[p_])) ++p_;
    }
    tok = t_.substr(b, p_ - b);
    return true;
  }

  // The token last read is the first of its line.
  bool lineStart() const { return lineStart_; }

 private:
  static bool sep(char c) { return c == ' ' || static_cast<unsigned char>(c) < 20; }
  std::string_view t_;
  size_t p_ = 0;
  bool lineStart_ = false;
};

bool is(std::string_view tok, std::string_view key) {
  if (tok.size() != key.size()) return false;
  for (size_t i = 0; i < key.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(tok[i])) != key[i]) return false;
  return true;
}

bool startsWith(std::string_view tok, std::string_view key) {
  return tok.size() >= key.size() && is(tok.substr(0, key.size()), key);
}

// The identifier column of every MID row: one row a line, fields split at
// the delimiter outside double quotes, quotes dropped (a doubled quote
// inside a quoted field stands for one).
std::vector<std::string> midNames(std::string_view text, char d, int32_t column) {
  std::vector<std::string> rows;
  size_t p = 0;
  const size_t n = text.size();
  while (p < n) {
    std::string field, name;
    bool quoted = false, have = false;
    int32_t col = 1;
    for (; p < n; ++p) {
      char c = text[p];
      if (quoted) {
        if (c == '"') {
          if (p + 1 < n && text[p + 1] == '"') {
            field.push_back('"');
            ++p;
          } else {
            quoted = false;
          }
        } else {
          field.push_back(c);
        }
        continue;
      }
      if (c == '\n' || c == '\r') break;
      if (c == '"') quoted = true;
      else if (c == d) {
        if (col == column) {
          name = field;
          have = true;
        }
        field.clear();
        ++col;
      } else {
        field.push_back(c);
      }
    }
    if (col == column) {
      name = field;
      have = true;
    }
    if (p < n && text[p] == '\r' && p + 1 < n && text[p + 1] == '\n') ++p;
    if (p < n) ++p;
    // A column outside the row leaves the name as it was: marked here.
    rows.push_back(have ? name : std::string(1, '\0'));
  }
  return rows;
}

class Reader {
 public:
  Reader(std::string_view mif, int32_t option, out::Writer& w) : tok_(mif), mid_(option == 71), w_(w) {}

  // The header up to DATA; false with MESSAGE.
  bool header(std::string& message) {
    std::string_view t;
    tok_.rewind();
    if (!tok_.next(t)) return fail(message, "NO DATA HEADER TERMINATOR");
    if (!startsWith(t, "VERSION")) SHWMSG("START OF FILE NOT VERSION " + std::string(t));
    for (;;) {
      if (is(t, "DATA")) break;
      if (startsWith(t, "COLUMNS")) {
        if (!tok_.next(t)) return fail(message, "NO DATA HEADER TERMINATOR");
        int32_t c = 0;
        if (fortran::readInt(t.substr(0, 5), c) != fortran::kOk) return fail(message, "INVALID NUMBER OF COLUMNS");
        columns = c;
      } else if (startsWith(t, "DELIM")) {
        if (!tok_.next(t)) return fail(message, "NO DATA HEADER TERMINATOR");
        if (t.size() < 2 || t[0] != '"') return fail(message, "ILLEGAL DELIMITER DEFINITION");
        delimiter = t[1];
      }
      if (!tok_.next(t)) return fail(message, "NO DATA HEADER TERMINATOR");
    }
    if (columns < 1) return fail(message, "INVALID NUMBER OF COLUMNS");
    return true;
  }

  // One pass: 1 points, 2 polygons, 3 segments.
  bool pass(int kind, std::string& message) {
    std::string_view t;
    tok_.rewind();
    while (tok_.next(t) && !is(t, "DATA")) {
    }
    row_ = 0;
    name_ = mid_ ? std::string(20, ' ') : out::fixed("NOT-DEFINED", 20);
    while (tok_.next(t)) {
      // An object keyword counts only as the first token of its line, so
      // that clauses such as a label's "Line Arrow" are never objects.
      if (!tok_.lineStart() && !is(t, "CENTER")) continue;
      if (is(t, "POINT")) {
        if (!object(message)) return false;
        if (kind == 1) {
          if (!readPoints(1, t, message)) return false;
          w_.point(out::fixed(name_, 40), x_[0], y_[0]);
        }
      } else if (is(t, "CENTER")) {
        if (kind == 1) {
          if (!readPoints(1, t, message)) return false;
          w_.point(out::fixed(name_, 40), x_[0], y_[0]);
        }
      } else if (is(t, "LINE")) {
        if (!object(message)) return false;
        if (kind == 3) {
          if (!readPoints(2, t, message)) return false;
          w_.line(name_, x_.data(), y_.data(), 2);
        }
      } else if (is(t, "PLINE")) {
        if (!object(message)) return false;
        if (kind == 3) {
          std::string_view c;
          int32_t n = 0;
          if (!tok_.next(c) || fortran::readInt(c.substr(0, 10), n) != fortran::kOk || n < 2)
            return fail(message, "ILLEGAL NUMBER OF VERTICES " + std::string(c));
          if (!readPoints(n, c, message)) return false;
          w_.line(name_, x_.data(), y_.data(), n);
        }
      } else if (is(t, "REGION")) {
        if (!object(message)) return false;
        if (kind == 2 && !region(message)) return false;
      } else if (is(t, "MULTIPOINT") || is(t, "COLLECTION")) {
        // Taken as one object each and passed over.
        const bool multi = is(t, "MULTIPOINT");
        if (!object(message) || !(multi ? skipPart(t, message) : skipCollection(message))) return false;
        if (kind == 1) ++(multi ? multipoints : collections);
      } else if (is(t, "NONE") || is(t, "ARC") || is(t, "TEXT") || is(t, "RECT") || is(t, "ROUNDRECT") ||
                 is(t, "ELLIPSE")) {
        if (!object(message)) return false;
      }
    }
    return true;
  }

  // The warning that explains objects left out; empty when there were none.
  std::string passedOver() const {
    std::string w;
    if (multipoints > 0) w += " " + std::to_string(multipoints) + " MULTIPOINT";
    if (collections > 0) w += std::string(w.empty() ? "" : ",") + " " + std::to_string(collections) + " COLLECTION";
    return w.empty() ? w : "WARNING - MIF OBJECTS PASSED OVER:" + w;
  }

  void setMid(std::vector<std::string> names) { rows_ = std::move(names); }

  int32_t columns = -1;
  char delimiter = '\t';
  bool dropped = false;
  int32_t multipoints = 0, collections = 0;

 private:
  static bool fail(std::string& message, std::string m) {
    message = std::move(m);
    return false;
  }

  // An object keyword: its MID row names it.
  bool object(std::string& message) {
    if (!mid_) return true;
    if (row_ >= rows_.size()) return fail(message, "MID FILE ENDS BEFORE THE MIF OBJECTS");
    const std::string& r = rows_[row_++];
    if (r.size() == 1 && r[0] == '\0') return true;
    std::string n = out::fixed(r, 20);
    for (size_t i = 0; i < 16; ++i)
      if (n[i] == ',') n[i] = ' ';
    name_ = n;
    return true;
  }

  // N coordinate pairs into x_, y_; COUNT is the token that gave N.
  bool readPoints(int32_t n, std::string_view count, std::string& message) {
    if (n >= out::kImportPoints) return fail(message, "TOO MANY DATA POINTS " + std::string(count));
    x_.resize(static_cast<size_t>(n) + 1);
    y_.resize(static_cast<size_t>(n) + 1);
    std::string_view t;
    for (int32_t i = 0; i < n; ++i) {
      for (int k = 0; k < 2; ++k) {
        double v = 0.0;
        if (!tok_.next(t)) return fail(message, "INVALID DATA EOF");
        if (!delim::toReal(t, v) || !real32(v, (k == 0 ? x_ : y_)[static_cast<size_t>(i)]))
          return fail(message, "INVALID DATA " + std::string(t));
      }
    }
    if (EXECOM.DBGLEV > 3) {
      logLine(" " + out::fixed(name_, 30) + fortran::formatI(n, 8));
      for (int32_t i = 0; i < n; ++i) logLine(fortran::formatF(x_[i], 10, 3) + fortran::formatF(y_[i], 10, 3));
    }
    return true;
  }

  // The K parts of a collection (regions, polylines, multipoints), read
  // and dropped.
  bool skipCollection(std::string& message) {
    std::string_view t;
    int32_t k = 0;
    if (!tok_.next(t) || fortran::readInt(t.substr(0, 10), k) != fortran::kOk || k < 0)
      return fail(message, "ILLEGAL NUMBER OF OBJECTS IN COLLECTION " + std::string(t));
    for (int32_t p = 0; p < k;) {
      if (!tok_.next(t)) return true;
      if (!tok_.lineStart() || !(is(t, "REGION") || is(t, "PLINE") || is(t, "MULTIPOINT"))) continue;
      if (!skipPart(t, message)) return false;
      ++p;
    }
    return true;
  }

  // One part of KIND read and dropped: a region's polygons, a polyline's
  // sections or a multipoint's pairs.
  bool skipPart(std::string_view kind, std::string& message) {
    if (is(kind, "REGION")) return region(message, false);
    std::string_view t;
    int32_t sections = 1, n = 0;
    if (!tok_.next(t)) return fail(message, "ILLEGAL NUMBER OF VERTICES EOF");
    if (is(kind, "PLINE") && is(t, "MULTIPLE")) {
      if (fortran::readInt(tok_.next(t) ? t.substr(0, 10) : std::string_view(), sections) != fortran::kOk ||
          sections < 1 || !tok_.next(t))
        return fail(message, "ILLEGAL NUMBER OF VERTICES " + std::string(t));
    }
    for (int32_t s = 0; s < sections; ++s) {
      if (s > 0 && !tok_.next(t)) return fail(message, "ILLEGAL NUMBER OF VERTICES EOF");
      if (fortran::readInt(t.substr(0, 10), n) != fortran::kOk || n < 1)
        return fail(message, "ILLEGAL NUMBER OF VERTICES " + std::string(t));
      if (!readPoints(n, t, message)) return false;
    }
    return true;
  }

  bool region(std::string& message, bool take = true) {
    std::string_view t;
    int32_t k = 0;
    if (!tok_.next(t) || fortran::readInt(t.substr(0, 10), k) != fortran::kOk || k < 1)
      return fail(message, "ILLEGAL NUMBER OF POLYGONS IN REGION " + std::string(t));
    for (int32_t p = 0; p < k; ++p) {
      // Style clauses before each count are passed over.
      for (;;) {
        if (!tok_.next(t)) return fail(message, "ILLEGAL NUMBER OF VERTICES EOF");
        if (is(t, "PEN") || is(t, "BRUSH")) {
          while (t.empty() || t.back() != ')')
            if (!tok_.next(t)) return fail(message, "ILLEGAL NUMBER OF VERTICES EOF");
        } else if (is(t, "CENTER")) {
          tok_.next(t);
          tok_.next(t);
        } else {
          break;
        }
      }
      int32_t n = 0;
      if (fortran::readInt(t.substr(0, 10), n) != fortran::kOk || n < 3)
        return fail(message, "ILLEGAL NUMBER OF VERTICES " + std::string(t));
      if (!readPoints(n, t, message)) return false;
      if (x_[n - 1] != x_[0] || y_[n - 1] != y_[0]) {
        x_[n] = x_[0];
        y_[n] = y_[0];
        ++n;
      }
      if (!take) continue;
      bool lost = false;
      n = out::thin(x_.data(), y_.data(), n, lost);
      dropped = dropped || lost;
      w_.fast(name_, x_.data(), y_.data(), n, 1.0f);
    }
    return true;
  }

  Tokens tok_;
  bool mid_;
  out::Writer& w_;
  std::vector<std::string> rows_;
  size_t row_ = 0;
  std::string name_;
  std::vector<float> x_, y_;
};

}  // namespace

}  // namespace exchange::mapinf

void MAPINF(int32_t& status, int32_t option, int32_t& wa) {
  using namespace exchange::mapinf;
  namespace out = exchange::out;
  status = 99;
  TSKBAN("MAPINF");
  SHWTTL(0, "ENTER MAPINFO DATA INTERCHANGE FORMAT DATA");
  if (option != 71 && option != 72) {
    SHWMSG("PARAM MAPINF");
    return;
  }
  GETTTL("GEOGRAPHIC", GEOTXT.FTITLE, "");
  std::string mif;
  const std::string& name = exchange::geoInputName();
  if (!out::readInput(name, mif)) {
    SHWMSG("CANNOT OPEN INPUT FILE " + textutil::trimmed(name));
    return;
  }
  out::Writer w(EXECOM.LUNGEO, wa);
  Reader r(mif, option, w);
  std::string message;
  if (!r.header(message)) {
    SHWMSG(message);
    return;
  }
  if (option == 71) {
    const std::string midName(filnam::inputFull(17), filnam::kFull);
    std::string mid;
    if (exchange::emptyInput(midName, message)) {
      SHWMSG(message);
      return;
    }
    if (!out::readInput(midName, mid)) {
      SHWMSG("CANNOT OPEN INPUT FILE " + textutil::trimmed(midName));
      return;
    }
    int32_t column = 1;
    ASKINT("IDENTIFIER COLUMN NUMBER [1-" + fortran::formatI(r.columns, 3) + "]: ", true, column);
    r.setMid(midNames(mid, r.delimiter, column));
  }
  static const char* const titles[] = {"PROCESS POINTS", "PROCESS POLYGONS", "PROCESS LINE SEGMENTS"};
  for (int kind = 1; kind <= 3; ++kind) {
    SHWTTL(1, titles[kind - 1]);
    if (!r.pass(kind, message)) {
      SHWMSG(message);
      return;
    }
  }
  if (!w.siteNames(16) || !w.zoneNames()) return;
  w.windows();
  w.setWindow();
  if (r.dropped) SHWMSG("WARNING - EXCESSIVE POINTS IN POLYGONS DROPPED");
  if (!r.passedOver().empty()) SHWMSG(r.passedOver());
  status = 0;
}
