// IDRISI: an IDRISI vector export of records, each a name, a point count and
// its coordinate pairs, up to a count of 0. The option gives the kind: 81
// points, 82 lines, 83 polygons; records of another kind are passed over.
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

namespace exchange::idrisi {

namespace {

namespace out = exchange::out;

// The signed count picks the kind, so one record can serve two options: a count of 4 is a line
// under 82 and a polygon under 83. A negative count matches no kind.
bool wanted(int32_t kind, int32_t count) {
  if (kind == 1) return count == 1;
  if (kind == 2) return count > 1;
  return count > 2;
}

}  // namespace

}  // namespace exchange::idrisi

void IDRISI(int32_t& status, int32_t option, int32_t& wa) {
  using namespace exchange::idrisi;
  namespace out = exchange::out;
  // The failure status stands from the start, so every early return reports 99; only the last
  // statement clears it.
  status = 99;
  TSKBAN("IDRISI");
  SHWTTL(0, "ENTER IDRISI EXPORT FORMAT GEOGRAPHIC DATA");
  // Options 81 to 83 become kinds 1 to 3, and kind - 1 later indexes the title and message tables,
  // so the range check has to come before them.
  const int32_t kind = option - 80;
  if (kind < 1 || kind > 3) {
    SHWMSG("PARAM IDRISI");
    return;
  }
  const std::string& name = exchange::geoInputName();
  const int32_t unit = EXECOM.LUNDAT[0];
  files::ResolvedPath path = files::resolvePath(name);
  if (!path.ok() || !delim::openStream(unit, path.path)) {
    SHWMSG("CANNOT OPEN INPUT FILE " + textutil::trimmed(name));
    return;
  }
  GETTTL("GEOGRAPHIC", GEOTXT.FTITLE, "");
  out::Writer w(EXECOM.LUNGEO, wa);
  static const char* const titles[] = {"PROCESS POINTS", "PROCESS LINE SEGMENTS", "PROCESS POLYGONS"};
  SHWTTL(1, titles[kind - 1]);
  std::vector<float> x, y;
  std::string v, message;
  bool eof = false, eor = false, overlong = false, found = false;
  for (;;) {
    // The end of the file at a name or at a count ends the loop without a message, and the records
    // already taken stay.
    if (eof || !delim::readValue(unit, ',', v, eof, eor, overlong)) break;
    const std::string rname = out::fixed(v, 80);
    const std::string label = out::fixed(rname, 20);
    int32_t count = 0;
    if (eof || !delim::readValue(unit, ',', v, eof, eor, overlong)) break;
    if (overlong || fortran::readInt(v, count) != fortran::kOk) {
      message = "INVALID DATA " + label;
      break;
    }
    if (count == 0) break;
    // The sign does not change how many pairs follow: a count of -5 still has five pairs to read
    // before the next name.
    const int32_t n = std::abs(count);
    if (n >= out::kImportPoints) {
      message = "TOO MANY DATA POINTS " + label;
      break;
    }
    x.resize(static_cast<size_t>(n));
    y.resize(static_cast<size_t>(n));
    // Values alternate x and y: i = 4 fills x[2] and i = 5 fills y[2]. The first bad value sets
    // the message, which also stops this loop.
    for (int32_t i = 0; i < 2 * n && message.empty(); ++i) {
      double d = 0.0;
      // A record cut short by the end of the file does not read.
      if (eof || !delim::readValue(unit, ',', v, eof, eor, overlong) || overlong || !delim::toReal(v, d) ||
          !exchange::real32(d, (i % 2 == 0 ? x : y)[static_cast<size_t>(i / 2)]))
        message = "INVALID DATA " + label;
    }
    // Leaving by break and not by return lets the stream be closed below before the message is
    // shown.
    if (!message.empty()) break;
    if (EXECOM.DBGLEV > 3) {
      logLine(" " + out::fixed(rname, 30) + fortran::formatI(count, 8));
      for (int32_t i = 0; i < n; ++i) logLine(fortran::formatF(x[i], 10, 3) + fortran::formatF(y[i], 10, 3));
    }
    // The kind is tested only after the pairs are read, so that the stream stands at the next
    // record's name when one is passed over.
    if (!wanted(kind, count)) continue;
    found = true;
    if (kind == 1) w.point(out::fixed(rname, 30), x[0], y[0]);
    else if (kind == 2) w.line(rname, x.data(), y.data(), n);
    else out::rings(w, x.data(), y.data(), n, rname, [&](int32_t) { return rname; });
  }
  delim::closeStream(unit);
  if (!message.empty()) {
    SHWMSG(message);
    return;
  }
  // A file that reads well but holds nothing of the kind asked for still ends with status 99.
  if (!found) {
    static const char* const none[] = {"NO POINTS FOUND", "NO LINES FOUND", "NO POLYGONS FOUND"};
    SHWMSG(none[kind - 1]);
    return;
  }
  if (!w.zoneNames() || !w.siteNames(10)) return;
  w.windows();
  w.setWindow();
  status = 0;
}
