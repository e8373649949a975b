// GEOSAS: SAS map data, one vertex a record with the area's name and part
// number, in fixed columns (option 5: name, X, Y, part) or free format
// (option 6: name, part, X, Y). Consecutive vertices of one name and part
// form a fast polygon; a vertex at (0, 0) starts an "INTERNAL" hole.
#include <algorithm>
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
#include "exchange/real32.h"
#include "exchange/textlines.h"
#include "files/geofile.h"
#include "files/stamps.h"
#include "files/textutil.h"

namespace exchange::geosas {

namespace {

namespace out = exchange::out;

// The coordinates stay double until the hole test is done; they are narrowed separately for the
// polygon buffers.
struct Vertex {
  std::string name;  // 10 characters
  int32_t part = 0;
  double x = 0.0, y = 0.0;
};

std::string padded(std::string_view s, size_t n) { return out::fixed(s, n); }

// Option 5: (A10,2G10.5,I10).
bool fixedColumns(std::string_view rec, Vertex& v) {
  // Padding to 40 lets a short record be cut at columns 11, 21 and 31 without substr going past
  // the end.
  std::string r = padded(rec, 40);
  v.name = r.substr(0, 10);
  return fortran::readReal(std::string_view(r).substr(10, 10), 5, v.x) == fortran::kOk &&
         fortran::readReal(std::string_view(r).substr(20, 10), 5, v.y) == fortran::kOk &&
         fortran::readInt(std::string_view(r).substr(30, 10), v.part) == fortran::kOk;
}

// Option 6: name, part, X, Y separated by blanks within 80 columns; the
// numbers as written.
bool freeFormat(std::string_view rec, Vertex& v) {
  rec = rec.substr(0, std::min<size_t>(rec.size(), 80));
  std::string_view f[4];
  size_t p = 0;
  for (int k = 0; k < 4; ++k) {
    while (p < rec.size() && p < 69 && rec[p] == ' ') ++p;
    // The skip above stops at column 70, so a field that would begin further right comes out empty
    // and the record is refused. For "AREA1 2 10.5 20.25" the fields begin at columns 1, 7, 9 and
    // 14.
    const size_t b = p;
    while (p < rec.size() && rec[p] != ' ') ++p;
    f[k] = rec.substr(b, p - b);
    if (EXECOM.DBGLEV > 3)
      logLine(fortran::formatI(static_cast<int64_t>(b + 1), 4) + fortran::formatI(static_cast<int64_t>(p), 4) + "  " +
              std::string(f[k]));
  }
  v.name = padded(f[0], 10);
  if (f[1].empty() || f[2].empty() || f[3].empty()) return false;
  if (fortran::readInt(f[1], v.part) != fortran::kOk) return false;
  if (!delim::toReal(f[2], v.x) || !delim::toReal(f[3], v.y)) return false;
  if (EXECOM.DBGLEV > 3)
    logLine(fortran::formatI(v.part, 10) + fortran::formatG(v.x, 20, 12) + fortran::formatG(v.y, 20, 12));
  return true;
}

}  // namespace

}  // namespace exchange::geosas

// Reads the whole input, gathers vertices in PX and PY, and lets finish() write a polygon each
// time the name or part changes or a hole begins. The names list and windows follow once all
// polygons are out.
void GEOSAS(int32_t& status, int32_t option, int32_t& wa) {
  using namespace exchange::geosas;
  namespace out = exchange::out;
  // Failure is assumed from the start: every early return leaves 99, even when some polygons are
  // already written, and 0 is set at the very end.
  status = 99;
  TSKBAN("GEOSAS");
  SHWTTL(0, "ENTER SAS GEOGRAPHIC DATA");
  if (option != 5 && option != 6) {
    SHWMSG("PARAM GEOSAS");
    return;
  }
  std::string text;
  const std::string& name = exchange::geoInputName();
  if (!out::readInput(name, text)) {
    SHWMSG("CANNOT OPEN INPUT FILE " + textutil::trimmed(name));
    return;
  }
  GETTTL("GEOGRAPHIC", GEOTXT.FTITLE, "");
  out::Writer w(EXECOM.LUNGEO, wa);
  // Gives the polygon partition an address even when the input has no vertices, since fast() sets
  // it only with a first polygon.
  GEOCUR.HDR.WAFAST = wa;

  std::vector<float> px, py;
  px.reserve(1024);
  py.reserve(1024);
  std::string polyName, keyName;
  int32_t keyPart = 0;
  bool started = false, dropped = false;
  // An empty buffer is no error: it occurs before the first polygon and when one hole marker
  // directly follows another. The closing point is added before the count is tested, so it counts
  // toward the three.
  auto finish = [&]() -> bool {
    if (px.empty()) return true;
    if (px.back() != px.front() || py.back() != py.front()) {
      px.push_back(px.front());
      py.push_back(py.front());
    }
    if (px.size() < 3) {
      SHWMSG(" NOT ENOUGH POINTS IN POLYGON " + polyName);
      return false;
    }
    bool lost = false;
    // A full buffer of 50,000 vertices plus its closing point gives a step of 3 and 16,668 points
    // kept.
    const int32_t n = out::thin(px.data(), py.data(), static_cast<int32_t>(px.size()), lost);
    dropped = dropped || lost;
    w.fast(polyName, px.data(), py.data(), n, 1.0f);
    px.clear();
    py.clear();
    return true;
  };

  exchange::TextLines lines(text);
  std::string_view rec;
  while (lines.next(rec)) {
    if (textutil::trimmed(std::string(rec)).empty()) continue;
    Vertex v;
    float fx = 0.0f, fy = 0.0f;
    if (!(option == 5 ? fixedColumns(rec, v) : freeFormat(rec, v)) || !exchange::real32(v.x, fx) ||
        !exchange::real32(v.y, fy)) {
      SHWMSG(padded(rec, 49) + "INVALID DATA");
      return;
    }
    // Tested on the doubles, so a tiny coordinate that narrows to zero does not start a hole.
    const bool hole = v.x == 0.0 && v.y == 0.0;
    if (!started || v.name != keyName || v.part != keyPart || hole) {
      if (!finish()) return;
      started = true;
      keyName = v.name;
      keyPart = v.part;
      polyName = hole ? std::string("INTERNAL  ") : v.name;
      // The marker itself is not stored. It has set the key, so following vertices of the same
      // name and part belong to the hole until the key changes or another marker comes.
      if (hole) continue;
    }
    if (static_cast<int32_t>(px.size()) >= out::kImportPoints) {
      SHWMSG(" TOO MANY POINTS IN POLYGON NO" + fortran::formatI(GEOCUR.HDR.NFAST + 1, 8));
      return;
    }
    px.push_back(fx);
    py.push_back(fy);
  }
  // No key change follows the last vertex, so the last polygon is written here, before the names
  // and windows that must include it.
  if (!finish()) return;
  if (!w.zoneNames()) return;
  w.windows();
  w.setWindow();
  if (dropped) SHWMSG("WARNING - EXCESSIVE POINTS IN POLYGONS DROPPED");
  status = 0;
}
