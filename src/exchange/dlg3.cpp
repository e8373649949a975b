// DLG3: a USGS digital line graph of level 3 in the optional format. Areas
// give zone records with their codes, lines segments between their areas,
// degenerate lines points; every coordinate goes through the header's
// plane transformation.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "common/execom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "exchange/entgeo.h"
#include "exchange/real32.h"
#include "exchange/topology.h"
#include "files/stamps.h"

namespace exchange::dlg3 {

// The 80-character records of a byte stream: bytes below 20 before a
// record are skipped; a record runs to the next such byte or its 80th
// character. A record the file ends in is a record all the same.
std::vector<std::string> records(std::string_view text) {
  std::vector<std::string> out;
  size_t p = 0;
  const size_t n = text.size();
  while (true) {
    while (p < n && static_cast<unsigned char>(text[p]) < 20) ++p;
    if (p >= n) break;
    // A line of 100 characters makes two records, of 80 and 20 characters, the second filled with
    // blanks. An empty line makes none, since its end is skipped with the other low bytes.
    std::string r;
    while (p < n && r.size() < 80 && static_cast<unsigned char>(text[p]) >= 20) r += text[p++];
    r.resize(80, ' ');
    out.push_back(std::move(r));
  }
  return out;
}

// Ground coordinates of the file point (x, y): a rotation with scale A1,
// A2 and the shift A3, A4.
void transform(double& x, double& y, const double a[4]) {
  // Both results are worked out before x is overwritten, because gy needs the old x. With a = {1,
  // 2, 10, 20} the point (3, 4) goes to (3 + 8 + 10, 4 - 6 + 20) = (21, 18).
  const double gx = a[0] * x + a[1] * y + a[2];
  const double gy = a[0] * y - a[1] * x + a[3];
  x = gx;
  y = gy;
}

}  // namespace exchange::dlg3

namespace {

using namespace exchange::topo;

using Failed = ReadFailed;

// One shape serves areas, lines and points; an area fills only its number and codes.
struct Element {
  int32_t number = 0, start = 0, end = 0, left = 0, right = 0;
  std::vector<int32_t> codes;
  std::vector<float> x, y;
};

// Works in two stages: elements() reads the whole file into zones_, segs_ and pnts_, then run()
// writes them in that order. A file that fails while being read has therefore had no zone, segment
// or point written.
class Reader {
 public:
  explicit Reader(int32_t& wa) : wa_(wa), window_(EXECOM.RMISS) {}

  void run() {
    TSKBAN("DLG-3");
    SHWTTL(0, "ENTER DLG-3 OPTIONAL FORMAT DATA");
    std::string text;
    if (!loadFile(exchange::geoInputName(), text)) throw Failed{"ERROR OPENING DLG FILE"};
    rec_ = exchange::dlg3::records(text);
    GEOCUR.HDR.WASEG = wa_;
    // The tenth record is read below, so fewer than ten cannot do. An empty list has no last
    // record to quote, hence the blanks.
    if (rec_.size() < 10) fail(rec_.empty() ? std::string(80, ' ') : rec_.back());
    int32_t level = 0;
    if (!readInt(field(rec_[3], 1, 6), level)) fail(rec_[3]);
    if (level != 3) throw Failed{"NOT A DLG-3 OPTIONAL FORMAT FILE"};
    // The tenth record holds the four transformation terms in fields of 18 columns.
    for (int k = 0; k < 4; ++k)
      if (!readReal(field(rec_[9], 1 + 18 * k, 18), 11, a_[k])) fail(rec_[9]);
    if (EXECOM.DBGLEV > 2) {
      char t[80];
      std::snprintf(t, sizeof t, " TRANSF%10.4f%10.4f%10.4f%10.4f", a_[0], a_[1], a_[2], a_[3]);
      logLine(t);
    }
    // The header's remaining records are passed over up to the first element.
    at_ = 10;
    while (at_ < rec_.size() && !isElement(rec_[at_])) ++at_;
    GETTTL("GEOGRAPHIC", GEOTXT.FTITLE, "");
    elements();
    for (const Element& z : zones_) {
      setText(GEOTXT.ZONNAM, intText(z.number), 10);
      setCodes(z, GEOCUR.NFCZ, GEOLST.FCZON);
      writeZone(wa_);
    }
    for (const Element& s : segs_) {
      setText(GEOTXT.LZONE, area(s.left), 10);
      setText(GEOTXT.RZONE, area(s.right), 10);
      setText(GEOTXT.LINNAM, intText(s.number), 10);
      GEOCUR.SEGID = s.number;
      setCodes(s, GEOCUR.NFCS, GEOLST.FCSEG);
      writeLine(s.x.data(), s.y.data(), static_cast<int32_t>(s.x.size()), wa_, window_);
    }
    for (const Element& p : pnts_) {
      setText(GEOTXT.PNTNAM, std::to_string(p.number), 40);
      // elements() keeps a point only when it has at least one coordinate pair, so index 0 exists.
      GEOCUR.PX = p.x[0];
      GEOCUR.PY = p.y[0];
      setCodes(p, GEOCUR.NFCP, GEOLST.FCPNT);
      writePoint(wa_, window_);
    }
    window_.store();
  }

 private:
  // The blank in the second column tells an element from header text that merely starts with N, A
  // or L, such as a word.
  static bool isElement(const std::string& r) { return r[1] == ' ' && (r[0] == 'N' || r[0] == 'A' || r[0] == 'L'); }
  // Area numbers below 2 count as outside the mapped zones.
  static std::string area(int32_t n) { return n < 2 ? padded("OUTSIDE", 10) : intText(n); }
  // The copy checks no bound of its own; codes() keeps the list to ten at most.
  static void setCodes(const Element& e, int32_t& n, int32_t* codes) {
    n = static_cast<int32_t>(e.codes.size());
    std::copy(e.codes.begin(), e.codes.end(), codes);
  }

  [[noreturn]] static void fail(const std::string& r) {
    throw Failed{"ERROR READING DLG FILE AROUND " + r.substr(0, 40)};
  }

  // Hands out the record at at_ and steps on; running out of records fails the file. The reference
  // stays good because rec_ does not change once loaded, and back() exists because run() asked for
  // ten records.
  const std::string& next() {
    if (at_ >= rec_.size()) fail(rec_.back());
    const std::string& r = rec_[at_++];
    if (EXECOM.DBGLEV > 3) logLine(" " + r);
    return r;
  }

  int32_t intAt(const std::string& r, size_t col) {
    int32_t v = 0;
    if (!readInt(field(r, col, 6), v)) fail(r);
    return v;
  }

  // COUNT records of twelve I6 fields are passed over.
  void skipRecords(int32_t count) {
    // Going through next() makes a file that ends inside the list fail.
    for (int32_t i = 0; i < count; ++i) next();
  }

  // Appends n codes to the element, six pairs to a record. With n = 7, (7 + 5) / 6 = 2 records are
  // read and the second gives one code; with n = 0 no record is read.
  void codes(int32_t n, Element& e) {
    if (n < 0 || n > 10) {
      char t[16];
      std::snprintf(t, sizeof t, "%5d", n);
      throw Failed{std::string("INVALID NO FEATURE CODES") + t};
    }
    for (int32_t r = 0; r < (n + 5) / 6; ++r) {
      const std::string& rec = next();
      for (int32_t k = 0; k < 6 && static_cast<int32_t>(e.codes.size()) < n; ++k) {
        // Major x 10000 + minor; a code beyond 32 bits does not read.
        const int64_t code = int64_t{intAt(rec, 1 + 12 * k)} * 10000 + intAt(rec, 7 + 12 * k);
        if (code < INT32_MIN || code > INT32_MAX) fail(rec);
        e.codes.push_back(static_cast<int32_t>(code));
      }
    }
  }

  void elements() {
    bool firstArea = true;
    // Records starting with neither A nor L, nodes among them, are passed over one at a time. The
    // branches below must take all the records of their element, or its data would be looked at as
    // new elements.
    while (at_ < rec_.size()) {
      const std::string& r = next();
      if (r[0] == 'A') {
        Element e;
        e.number = intAt(r, 2);
        const int32_t refs = intAt(r, 37), nc = intAt(r, 49);
        if (EXECOM.DBGLEV > 2) logLine(" AREA " + std::to_string(e.number) + " " + std::to_string(refs) + " " +
                                       std::to_string(nc));
        if (refs < 0) fail(r);
        // The list holds twelve numbers to a record: 25 references take (25 + 11) / 12 = 3
        // records.
        skipRecords((refs + 11) / 12);
        codes(nc, e);
        // The first area in the file is dropped by its position, whatever its number. Its lists
        // are read all the same, so that at_ moves past them.
        if (!firstArea) zones_.push_back(std::move(e));
        firstArea = false;
      } else if (r[0] == 'L') {
        Element e;
        e.number = intAt(r, 2);
        e.start = intAt(r, 7);
        e.end = intAt(r, 13);
        e.left = intAt(r, 19);
        e.right = intAt(r, 25);
        const int32_t n = intAt(r, 43), nc = intAt(r, 49);
        if (EXECOM.DBGLEV > 2) logLine(" LINE " + std::to_string(e.number) + " " + std::to_string(n));
        if (n < 0) fail(r);
        if (n > kMaxImportPoints) throw Failed{"TOO MANY POINTS IN LINE"};
        // Three points to a record: n = 7 takes (7 + 2) / 3 = 3 records, the last giving one
        // point.
        for (int32_t k = 0; k < (n + 2) / 3; ++k) {
          const std::string& c = next();
          for (int32_t j = 0; j < 3 && static_cast<int32_t>(e.x.size()) < n; ++j) {
            double x = 0.0, y = 0.0;
            if (!readReal(field(c, 1 + 24 * j, 12), 2, x) || !readReal(field(c, 13 + 24 * j, 12), 2, y)) fail(c);
            // The transformation runs in double and the result is narrowed afterwards, so the
            // range check applies to the ground coordinates that are stored.
            exchange::dlg3::transform(x, y, a_);
            float fx = 0.0f, fy = 0.0f;
            if (!exchange::real32(x, fx) || !exchange::real32(y, fy)) fail(c);
            e.x.push_back(fx);
            e.y.push_back(fy);
          }
        }
        // Codes follow the coordinates and are read even for a line without points, which is then
        // dropped.
        codes(nc, e);
        // Two coordinates with the same start and end node make a point, as does a single one. A
        // line of three or more stays a segment even when it closes on itself.
        const bool point = n < 2 || (n == 2 && e.start == e.end);
        if (!point) segs_.push_back(std::move(e));
        else if (n > 0) pnts_.push_back(std::move(e));
      }
    }
  }

  int32_t& wa_;
  Window window_;
  std::vector<std::string> rec_;
  // Index in rec_ of the next record to read.
  size_t at_ = 0;
  double a_[4] = {};
  std::vector<Element> zones_, segs_, pnts_;
};

}  // namespace

void DLG3(int32_t& status, int32_t, int32_t& wa) {
  runReader(status, [&wa] { Reader(wa).run(); });
}
