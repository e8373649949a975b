// DIMGEO: a DIME geographic base file of 300-column records, one two-point
// segment per record whose areas differ at the chosen zone level.
#include <string>
#include <string_view>
#include <vector>

#include "common/execom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "exchange/entgeo.h"
#include "exchange/topology.h"
#include "files/textutil.h"

namespace {

using namespace exchange::topo;

struct Failed {
  std::string message;
};

// Columns of the left and right codes of zone levels 1 to 5.
struct Columns {
  // First columns of the left and right code, and the width both share.
  size_t left, right, width;
};
constexpr Columns kLevel[5] = {{92, 98, 4}, {104, 109, 5}, {139, 158, 2}, {141, 160, 3}, {144, 163, 3}};

void dimeSegments(int32_t option, int32_t& wa) {
  TSKBAN("DIMGEO");
  SHWTTL(0, "ENTER DIME FORMAT GEOGRAPHIC DATA");
  std::string text;
  if (!loadFile(exchange::geoInputName(), text)) throw Failed{"ERROR READING DIME DATA"};
  GEOHDR& h = GEOCUR.HDR;
  h.WASEG = wa;
  Window window(EXECOM.RMISS);
  SHWTTL(1, "ENTER DIME PARTITION");
  // Options 1001 to 1005 and 1011 to 1015 pass: 1013 gives r = 13, tens = 1 and level = 3. The
  // tens digit is only checked; the level alone picks the columns.
  const int32_t r = option % 100, tens = r / 10, level = r % 10;
  if (option / 100 != 10 || (tens != 0 && tens != 1) || level < 1 || level > 5) throw Failed{"PARAM DIMGEO"};
  h.ZTYPE = level;
  // None of these differ from record to record, so they are set once before the loop.
  setText(GEOTXT.LINNAM, "NO LINES", 10);
  GEOCUR.SEGMRK = 0;
  GEOCUR.LPOLWA = 0;
  GEOCUR.RPOLWA = 0;
  const Columns& c = kLevel[level - 1];
  const std::string outside = padded("OUTSIDE", 10);
  size_t number = 0;
  for (std::string_view rec : splitLines(text)) {
    ++number;
    // The limit counts segments written, not records read, so records skipped for equal codes do
    // not use it up.
    if (EXECOM.DBGLEV > 3 && h.NSEG < 5) {
      logLine(" DIME RECORD");
      std::string p = padded(rec, 300);
      for (size_t k = 0; k < 6; ++k) {
        std::string line(1, ' ');
        line.append(p, 50 * k, 50);
        logLine(line);
      }
    }
    std::string left = padded(field(rec, c.left, c.width), 10);
    std::string right = padded(field(rec, c.right, c.width), 10);
    float y1 = 0.0f, x1 = 0.0f, y2 = 0.0f, x2 = 0.0f;
    // Coordinates are read before the codes are compared, so an unreadable number fails the file
    // even in a record that would be skipped.
    if (!readReal(field(rec, 205, 6), 4, y1) || !readReal(field(rec, 211, 7), 4, x1) ||
        !readReal(field(rec, 218, 6), 4, y2) || !readReal(field(rec, 224, 7), 4, x2))
      throw Failed{"ERROR READING DIME DATA"};
    // Equal codes mean that the segment bounds nothing at this level. Two blank codes are equal as
    // well, so OUTSIDE below is given only where one side has a code.
    if (left == right) continue;
    // A segment cut before its last coordinate does not read it as 0.
    if (!present(rec, 224)) throw Failed{"ERROR READING DIME DATA IN RECORD " + std::to_string(number)};
    if (left.find_first_not_of(' ') == std::string::npos) left = outside;
    if (right.find_first_not_of(' ') == std::string::npos) right = outside;
    setText(GEOTXT.LZONE, left, 10);
    setText(GEOTXT.RZONE, right, 10);
    const float x[2] = {x1, x2}, y[2] = {y1, y2};
    writeLine(x, y, 2, wa, window);
  }
  // A file that yields no segment is a warning, not a failure: the title and window are still set
  // and the status becomes 0.
  if (h.NSEG == 0) SHWMSG("WARNING - NOTHING TAKEN FROM " + textutil::trimmed(exchange::geoInputName()));
  setText(GEOTXT.FTITLE, "DIME FORMAT DATA", 80);
  window.store();
}

}  // namespace

void DIMGEO(int32_t& status, int32_t option, int32_t& wa) {
  status = 99;
  try {
    dimeSegments(option, wa);
    status = 0;
  } catch (const Failed& f) {
    SHWMSG(f.message);
  }
}
