// ATLAS: an ATLAS export of records, each a quoted name, quoted identifiers,
// a point count and its coordinate pairs. The count's sign gives the kind:
// 1 a point, above 2 a polygon of one or more rings, below -1 a line. Three
// passes: points, polygons, line segments.
#include <cstdlib>
#include <string>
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
#include "files/geofile.h"
#include "files/pathres.h"
#include "files/stamps.h"
#include "files/textutil.h"

namespace exchange::atlas {

namespace {

namespace out = exchange::out;

struct Record {
  std::string name;                // 80 characters
  std::vector<std::string> names;  // ring names: the record's, then the identifiers
  int32_t count = 0;
  uint32_t first = 0;
};

// A count or coordinate read whole.
bool integer(const std::string& v, bool overlong, int32_t& n) {
  return !overlong && fortran::readInt(v, n) == fortran::kOk;
}
bool real(const std::string& v, bool overlong, float& r) {
  double d = 0.0;
  return !overlong && delim::toReal(v, d) && real32(d, r);
}

// Every record of the file; false with MESSAGE.
bool readAll(int32_t unit, std::vector<Record>& recs, std::vector<float>& x, std::vector<float>& y,
             std::string& message) {
  for (;;) {
    Record r;
    std::string text, v;
    bool eof = false, eor = false, overlong = false;
    if (!delim::readString(unit, ',', text, eof, eor)) return true;
    r.name = out::fixed(text, 80);
    r.names.push_back(out::fixed(r.name, 16));
    const std::string label = out::fixed(r.name, 20);
    // Identifiers, then the count.
    for (;;) {
      if (eof || !delim::readValue(unit, ',', v, eof, eor, overlong)) {
        // A name with nothing after it ends the file.
        return true;
      }
      if (!v.empty() && v[0] == '"') {
        std::string id = out::fixed(v.substr(1), 10);
        for (char& c : id)
          if (c == '"' || c == ',') c = ' ';
        r.names.push_back(id);
        continue;
      }
      if (!integer(v, overlong, r.count)) return (message = "INVALID DATA " + label, false);
      break;
    }
    const int32_t n = std::abs(r.count);
    if (n >= out::kImportPoints) return (message = "TOO MANY DATA POINTS " + label, false);
    r.first = static_cast<uint32_t>(x.size());
    for (int32_t i = 0; i < 2 * n; ++i) {
      float c = 0.0f;
      // A record cut short by the end of the file does not read.
      if (eof || !delim::readValue(unit, ',', v, eof, eor, overlong) || !real(v, overlong, c))
        return (message = "INVALID DATA " + label, false);
      (i % 2 == 0 ? x : y).push_back(c);
    }
    if (EXECOM.DBGLEV > 3) {
      logLine(" " + out::fixed(r.name, 30) + fortran::formatI(r.count, 8));
      for (int32_t i = 0; i < n; ++i)
        logLine(fortran::formatF(x[r.first + i], 10, 3) + fortran::formatF(y[r.first + i], 10, 3));
    }
    recs.push_back(std::move(r));
  }
}

}  // namespace

}  // namespace exchange::atlas

void ATLAS(int32_t& status, int32_t /*option*/, int32_t& wa) {
  using namespace exchange::atlas;
  namespace out = exchange::out;
  status = 99;
  TSKBAN("ATLAS ");
  SHWTTL(0, "ENTER ATLAS EXPORT FORMAT GEOGRAPHIC DATA");
  const std::string& name = exchange::geoInputName();
  const int32_t unit = EXECOM.LUNDAT[0];
  files::ResolvedPath path = files::resolvePath(name);
  if (!path.ok() || !delim::openStream(unit, path.path)) {
    SHWMSG("CANNOT OPEN INPUT FILE " + textutil::trimmed(name));
    return;
  }
  GETTTL("GEOGRAPHIC", GEOTXT.FTITLE, "");
  out::Writer w(EXECOM.LUNGEO, wa);
  std::vector<Record> recs;
  std::vector<float> x, y;
  std::string message;
  SHWTTL(1, "PROCESS POINTS");
  bool ok = readAll(unit, recs, x, y, message);
  delim::closeStream(unit);
  if (!ok) {
    SHWMSG(message);
    return;
  }
  if (recs.empty()) {
    SHWMSG("NO ATLAS DATA FOUND IN " + textutil::trimmed(name));
    return;
  }
  for (const Record& r : recs)
    if (r.count == 1) w.point(out::fixed(r.name, 30), x[r.first], y[r.first]);
  SHWTTL(1, "PROCESS POLYGONS");
  for (const Record& r : recs) {
    if (r.count <= 2) continue;
    out::rings(w, &x[r.first], &y[r.first], r.count, r.name, [&](int32_t k) {
      return k <= static_cast<int32_t>(r.names.size()) ? r.names[static_cast<size_t>(k - 1)] : r.name;
    });
  }
  SHWTTL(1, "PROCESS LINE SEGMENTS");
  for (const Record& r : recs)
    if (r.count < -1) w.line(r.name, &x[r.first], &y[r.first], -r.count);
  if (!w.zoneNames() || !w.siteNames(10)) return;
  w.windows();
  w.setWindow();
  status = 0;
}
