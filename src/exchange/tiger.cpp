// TIGER: the 1990 TIGER/Line record files of one county as zone boundaries,
// lines of a feature-code range, line midpoints or landmarks. The lines
// kept and their shape points live in memory; every record file is read
// once.
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/execom.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "exchange/entgeo.h"
#include "exchange/topology.h"
#include "files/stamps.h"

namespace {

using namespace exchange::topo;

// With the two end points that outputLines adds, a line reaches at most 49992 points.
constexpr int32_t kMaxShape = 49990;

// One kept record. The tlid is the ten-character key that ties the record types together; from and
// to hold longitude in [0] and latitude in [1], and sx and sy grow in step.
struct Line {
  std::string tlid, left, right, feature;  // 10, 10, 10, 30 characters
  float from[2] = {0.0f, 0.0f}, to[2] = {0.0f, 0.0f};
  int32_t code = 0;
  std::vector<float> sx, sy;  // shape points
};

struct Failed {
  std::string message;
};

// The names of the files of record types 1, 2, 3 and 7: the character after
// the last ".F4" (else "TGR"), either case, that begins within the first 45
// characters is the record type.
bool recordFileNames(const std::string& full, std::string names[4]) {
  auto upper = [](char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); };
  auto lastOf = [&](const char* pat) {
    int32_t at = -1;
    // Asking for i + 3 < size keeps one character after the pattern, so at + 3 is a valid index
    // below. For TGR06037.F41 the match is at 8 and the names differ only at 11: .F41, .F42, .F43
    // and .F47.
    for (size_t i = 0; i < 45 && i + 3 < full.size(); ++i)
      if (upper(full[i]) == pat[0] && upper(full[i + 1]) == pat[1] && upper(full[i + 2]) == pat[2])
        at = static_cast<int32_t>(i);
    return at;
  };
  int32_t at = lastOf(".F4");
  if (at < 0) at = lastOf("TGR");
  if (at < 0) return false;
  const char digits[4] = {'1', '2', '3', '7'};
  for (int i = 0; i < 4; ++i) {
    names[i] = full;
    names[i][at + 3] = digits[i];
  }
  return true;
}

// CFCC: (letter - 64) x 100 + the two digits.
bool featureCode(std::string_view cfcc, int32_t& code) {
  std::string_view digits = field(cfcc, 2, 2);
  int32_t n = 0;
  if (!readInt(digits, n)) return false;
  const unsigned char letter = cfcc.empty() ? ' ' : static_cast<unsigned char>(cfcc[0]);
  // A41 gives (65 - 64) x 100 + 41 = 141. The letter's case is not folded, so a lower-case letter
  // gives a different code.
  code = (static_cast<int32_t>(letter) - 64) * 100 + n;
  return true;
}

// A zone name: a leading blank gives OUTSIDE.
std::string zoneName(const std::string& joined) {
  std::string s = padded(joined, 10);
  return s[0] == ' ' ? padded("OUTSIDE", 10) : s;
}

// Works in two phases: the extracting stages fill lines_, and index_ where a later stage must find
// a line by its tlid; then an output stage writes lines_ through the shared GEOCUR record. An
// object serves one run, since lines_ and index_ are not cleared.
class Reader {
 public:
  Reader(int32_t option, int32_t& wa) : sub_(option - 2000), wa_(wa), window_(EXECOM.XYMISS) {}

  void run() {
    TSKBAN("TIGER ");
    SHWTTL(0, "ENTER TIGER FORMAT GEOGRAPHIC DATA");
    if (!recordFileNames(exchange::geoInputName(), names_)) throw Failed{"FILE NAME NOT OF FORM ???TGR??.DAT"};
    GETTTL("GEOGRAPHIC", GEOTXT.FTITLE, "");
    // The order inside a case matters: endPoints and shapePoints only add to lines already in
    // index_, and the output needs them done.
    switch (sub_) {
      case 10: case 11: case 12: case 13:
        boundaries();
        shapePoints();
        outputLines();
        break;
      case 51:
        typeThreeBoundaries();
        endPoints();
        shapePoints();
        outputLines();
        break;
      case 71: case 91:
        featureRange();
        shapePoints();
        outputLines();
        break;
      case 92:
        featureRange();
        outputPoints();
        break;
      case 95:
        landmarks();
        outputPoints();
        break;
      default:
        throw Failed{"PARAM TIGER"};
    }
    // Reached only when no stage has thrown, so a failed run leaves the header's window as it was.
    window_.store();
    GEOCUR.HDR.PROJ = 0;
    GEOCUR.HDR.PRJUNT = 4;
  }

 private:
  // Lines of the file of record type index K (0: type 1 ... 3: type 7);
  // CHECK: every line must begin with the type's digit.
  std::vector<std::string_view> records(int k, bool check) {
    // The returned views point into text_[k], so they hold until the same index is loaded again.
    text_[k].clear();
    if (!loadFile(names_[k], text_[k])) throw Failed{"ERROR OPENING TIGER FILE"};
    std::vector<std::string_view> lines = splitLines(text_[k]);
    const char digit = "1237"[k];
    if (check)
      for (std::string_view l : lines)
        if (l.empty() || l[0] != digit) throw Failed{"WRONG RECORD TYPE, CHECK FILE NAMES"};
    return lines;
  }

  static std::string tlidOf(std::string_view r) { return padded(field(r, 6, 10), 10); }

  // The message of a record at fault, with its number N (from 1).
  static Failed inRecord(const char* message, size_t n) {
    return Failed{std::string(message) + " IN RECORD " + std::to_string(n)};
  }

  static void ends(std::string_view r, size_t n, Line& l) {
    if (!present(r, 220)) throw inRecord("INVALID ENDPOINTS", n);
    if (!readReal(field(r, 191, 10), 6, l.from[0]) || !readReal(field(r, 201, 9), 6, l.from[1]) ||
        !readReal(field(r, 210, 10), 6, l.to[0]) || !readReal(field(r, 220, 9), 6, l.to[1]))
      throw Failed{"INVALID ENDPOINTS"};
  }

  static Line fromTypeOne(std::string_view r, size_t n) {
    Line l;
    l.tlid = tlidOf(r);
    l.feature = padded(field(r, 20, 30), 30);
    if (!featureCode(padded(field(r, 56, 3), 3), l.code)) throw Failed{"INVALID FEATURE CODE"};
    ends(r, n, l);
    return l;
  }

  void keep(Line&& l) {
    // The size before push_back is the new line's position; positions stay good when lines_
    // reallocates, where pointers would not. If a tlid comes twice, both lines are kept and the
    // index names the later one.
    index_[l.tlid] = lines_.size();
    lines_.push_back(std::move(l));
  }

  void boundaries() {
    SHWTTL(1, "EXTRACT LEFT & RIGHT NAMES & ENDPOINTS");
    size_t n = 0;
    for (std::string_view r : records(0, true)) {
      ++n;
      auto f = [&](size_t c, size_t w) { return padded(field(r, c, w), w); };
      std::string left, right;
      switch (sub_) {
        // No variant joins more than ten columns, so zoneName only pads: 3 + 6 = 9 for option
        // 2010, 10 for 2011 and 2012, 5 for the rest.
        case 10: left = f(135, 3) + f(171, 6); right = f(138, 3) + f(177, 6); break;
        case 11: left = f(135, 3) + f(171, 6) + f(183, 1); right = f(138, 3) + f(177, 6) + f(187, 1); break;
        case 12: left = f(171, 6) + f(183, 4); right = f(177, 6) + f(187, 4); break;
        default: left = f(107, 5); right = f(112, 5); break;
      }
      // Parsed before the names are compared, so a bad feature code or end point stops the run
      // even in a record that would be dropped.
      Line l = fromTypeOne(r, n);
      l.left = zoneName(left);
      l.right = zoneName(right);
      // The same name on both sides means no boundary here. The tlid stays out of index_, so
      // shapePoints passes its shape records over.
      if (l.left == l.right) continue;
      SHWTTL(1, l.left + l.feature);
      keep(std::move(l));
    }
  }

  void typeThreeBoundaries() {
    SHWTTL(1, "EXTRACT LEFT & RIGHT NAMES");
    for (std::string_view r : records(2, true)) {
      auto f = [&](size_t c, size_t w) { return padded(field(r, c, w), w); };
      Line l;
      l.tlid = tlidOf(r);
      l.left = zoneName(f(16, 2) + f(20, 3) + f(104, 4));
      l.right = zoneName(f(18, 2) + f(23, 3) + f(108, 4));
      // A type 3 record gives only names here; endPoints replaces this text and the zero
      // coordinates from the type 1 record, while code stays 0.
      l.feature = padded("NOT SET", 30);
      if (l.left == l.right) continue;
      SHWTTL(1, l.left);
      keep(std::move(l));
    }
  }

  void askRange() {
    int32_t first = 0, last = 0;
    do {
      ASKI10("FIRST FEATURE CODE: ", false, first);
      // The last code starts as the first, so leaving it unchanged selects a single code. A range
      // that runs backwards asks both questions again.
      last = first;
      ASKI10("LAST FEATURE CODE: ", true, last);
    } while (last < first);
    MAPCOM.OVLCUR.FCFRST = first;
    MAPCOM.OVLCUR.FCLAST = last;
  }

  void featureRange() {
    SHWTTL(1, "EXTRACT FOR FEATURE CODE RANGE");
    askRange();
    const int32_t first = MAPCOM.OVLCUR.FCFRST, last = MAPCOM.OVLCUR.FCLAST;
    size_t n = 0;
    for (std::string_view r : records(0, false)) {
      ++n;
      int32_t code = 0;
      if (!featureCode(padded(field(r, 56, 3), 3), code)) throw Failed{"INVALID FEATURE CODE"};
      if (code < first || code > last) continue;
      Line l = fromTypeOne(r, n);
      l.left = l.right = padded("OUTSIDE", 10);
      keep(std::move(l));
    }
    if (lines_.empty()) throw Failed{"NOTHING IN FEATURE CODE RANGE"};
  }

  void landmarks() {
    SHWTTL(1, "EXTRACT LANDMARKS FROM RECORD TYPE 7");
    askRange();
    const int32_t first = MAPCOM.OVLCUR.FCFRST, last = MAPCOM.OVLCUR.FCLAST;
    size_t n = 0;
    for (std::string_view r : records(3, true)) {
      ++n;
      Line l;
      if (!featureCode(padded(field(r, 22, 3), 3), l.code)) throw Failed{"INVALID FEATURE CODE"};
      if (l.code < first || l.code > last) continue;
      if (!present(r, 65)) throw inRecord("INVALID ENDPOINTS", n);
      if (!readReal(field(r, 55, 10), 6, l.from[0]) || !readReal(field(r, 65, 9), 6, l.from[1]))
        throw Failed{"INVALID ENDPOINTS"};
      // A zero coordinate counts as no position given, and the landmark is left out.
      if (l.from[0] == 0.0f || l.from[1] == 0.0f) continue;
      // Equal ends make the midpoint taken in outputPoints the landmark itself.
      l.to[0] = l.from[0];
      l.to[1] = l.from[1];
      l.tlid = tlidOf(r);
      l.feature = padded(field(r, 25, 30), 30);
      l.left = l.right = padded("OUTSIDE", 10);
      lines_.push_back(std::move(l));
    }
    if (lines_.empty()) throw Failed{"NOTHING IN FEATURE CODE RANGE WITH GIVEN LAT/LONG"};
  }

  void endPoints() {
    SHWTTL(1, "EXTRACT END POINTS");
    size_t n = 0;
    for (std::string_view r : records(0, false)) {
      ++n;
      auto it = index_.find(tlidOf(r));
      if (it == index_.end()) continue;
      Line& l = lines_[it->second];
      ends(r, n, l);
      l.feature = padded(field(r, 20, 30), 30);
    }
  }

  void shapePoints() {
    SHWTTL(1, "EXTRACT SHAPE VERTICES");
    size_t n = 0;
    for (std::string_view r : records(1, true)) {
      ++n;
      auto it = index_.find(tlidOf(r));
      if (it == index_.end()) continue;
      Line& l = lines_[it->second];
      // Ten pairs of 19 columns: for k = 0 longitude is at 19-28 and latitude at 29-37, for k = 9
      // at 190-199 and 200-208. Further records of the same tlid append, so file order gives the
      // vertex order.
      for (size_t k = 0; k < 10; ++k) {
        float x = 0.0f, y = 0.0f;
        // A pair cut after its longitude has lost its latitude.
        if (present(r, 19 + 19 * k) && !present(r, 29 + 19 * k)) throw inRecord("INVALID SHAPE RECORD", n);
        if (!readReal(field(r, 19 + 19 * k, 10), 6, x) || !readReal(field(r, 29 + 19 * k, 9), 6, y))
          throw Failed{"INVALID SHAPE RECORD"};
        // A zero longitude marks an unused pair; later pairs are still looked at.
        if (x == 0.0f) continue;
        if (l.sx.size() >= static_cast<size_t>(kMaxShape)) throw Failed{"TOO MANY SHAPE VERTICES IN LINE"};
        l.sx.push_back(x);
        l.sy.push_back(y);
      }
    }
  }

  void outputLines() {
    SHWTTL(1, "OUTPUT LINES TO Tarvo FILE");
    GEOCUR.HDR.WASEG = wa_;
    std::vector<float> x, y;
    for (const Line& l : lines_) {
      int32_t ident = 0;
      if (!readInt(l.tlid, ident)) throw Failed{"INVALID RECORD NO"};
      // assign drops the previous line's points; the order is start, shape points, end, so
      // writeLine gets at least two points.
      x.assign(1, l.from[0]);
      y.assign(1, l.from[1]);
      x.insert(x.end(), l.sx.begin(), l.sx.end());
      y.insert(y.end(), l.sy.begin(), l.sy.end());
      x.push_back(l.to[0]);
      y.push_back(l.to[1]);
      setText(GEOTXT.LZONE, l.left, 10);
      setText(GEOTXT.RZONE, l.right, 10);
      setText(GEOTXT.LINNAM, intText(ident), 10);
      GEOCUR.SEGID = ident;
      GEOCUR.NFCS = 1;
      GEOLST.FCSEG[0] = l.code;
      const bool show = EXECOM.TRCLEV > 1;
      // Names, SEGID and codes must be set by now, as each segment is written with what GEOCUR,
      // GEOTXT and GEOLST hold. 12000 points become segments of 5000, 5000 and 2002, neighbours
      // sharing a point.
      writeLine(x.data(), y.data(), static_cast<int32_t>(x.size()), wa_, window_, [&] {
        if (!show) return;
        char t[32];
        std::snprintf(t, sizeof t, "%7d", GEOCUR.HDR.NSEG);
        SHWTTL(1, "LINE SEGMENT" + std::string(t) + " " + l.left + " " + l.right);
      });
    }
  }

  void outputPoints() {
    SHWTTL(1, "OUTPUT POINTS TO Tarvo FILE");
    GEOCUR.HDR.WAPNT = wa_;
    GEOCUR.HDR.NPNT = 0;
    for (const Line& l : lines_) {
      // Halfway between the ends in a straight line; shape points play no part. Longitudes -118
      // and -117 give -117.5.
      GEOCUR.PX = (l.from[0] + l.to[0]) / 2.0f;
      GEOCUR.PY = (l.from[1] + l.to[1]) / 2.0f;
      setText(GEOTXT.PNTNAM, l.feature, 40);
      GEOCUR.NFCP = 1;
      GEOLST.FCPNT[0] = l.code;
      if (EXECOM.TRCLEV > 1) SHWTTL(1, l.feature);
      writePoint(wa_, window_);
    }
  }

  int32_t sub_;
  int32_t& wa_;
  Window window_;
  std::string names_[4];
  std::string text_[4];
  std::vector<Line> lines_;
  std::unordered_map<std::string, size_t> index_;
};

}  // namespace

void TIGER(int32_t& status, int32_t option, int32_t& wa) {
  // Set first, so that whichever stage throws Failed, the caller finds 99; only a completed run
  // gets to 0.
  status = 99;
  try {
    Reader(option, wa).run();
    status = 0;
  } catch (const Failed& f) {
    SHWMSG(f.message);
  }
}
