// INTFIL: "INTERROGATE FILE". Lists the title and stamp of the input file of
// type k, with a summary of the header for geographic and attribute files.
#include <filesystem>
#include <string>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/attfile.h"
#include "files/dumps.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/pathres.h"
#include "files/wafile.h"

namespace {

// The kinds kept as word-addressed files, each beginning with title and stamp.
bool wordAddressed(int32_t k) {
  // Kinds 8 and 29 are absent because interrogate reads them as text before it asks here; a kind
  // missing from both places is reported as holding no title.
  switch (k) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 11: case 12: case 13: case 14: case 18: case 24:
    case 26: case 30:
      return true;
    default:
      return false;
  }
}

std::string fieldI(int32_t v, int w) { return fortran::formatI(v, w); }

// Prints from the shared header in GEOCUR, so interrogate calls it only after GEORHD has returned
// status 0.
void geographicSummary() {
  const GEOHDR& h = GEOCUR.HDR;
  std::string win = " GEOGRAPHIC FILE WINDOW";
  for (float v : {h.WXMIN, h.WXMAX, h.WYMIN, h.WYMAX}) win += fortran::formatG(v, 14, 8);
  LSTLIN(win);
  LSTLIN(" NUMBER OF ITEMS IN FILE");
  struct Count {
    const char* label;
    int32_t value;
  };
  const Count items[] = {{" ZONES         =", h.NZONE}, {" POLYGONS      =", h.NPOLY},
                         {" SEGMENTS      =", h.NSEG},  {" SITES         =", h.NPNT},
                         {" FAST POLYGONS =", h.NFAST}, {" LINE NETWORKS =", h.NNET}};
  for (const Count& c : items) LSTLIN(c.label + fieldI(c.value, 7));
  LSTLIN(" MAXIMUM NUMBERS OF -");
  const Count most[] = {{" POLYGONS IN ZONES        ", h.PZ}, {" SEGMENTS IN POLYGONS     ", h.SP},
                        {" SEGMENTS IN LINES        ", h.SL}, {" (X,Y)    IN SEGMENTS     ", h.XS},
                        {" (X,Y)    IN FAST POLYGONS", h.XF}};
  for (const Count& c : most) LSTLIN(c.label + fieldI(c.value, 8));
  const struct {
    const char* label;
    int i;
  } codes[] = {{" POLYGONS FEATURE CODES   ", 3}, {" LINES    FEATURE CODES   ", 1}, {" POINTS   FEATURE CODES   ", 2}};
  // A range is left out only when both its ends are zero, so 0 TO 12 is still printed.
  for (auto c : codes)
    if (h.FCMIN[c.i] != 0 || h.FCMAX[c.i] != 0)
      LSTLIN(c.label + fieldI(h.FCMIN[c.i], 8) + " TO" + fieldI(h.FCMAX[c.i], 8));
}

// A false return makes INTFIL clear TSKOK.
bool interrogate(int32_t k) {
  int32_t unit = EXECOM.LUNDAT[0];
  std::string full(filnam::inputFull(k), filnam::kFull);
  std::string shown = prompts::trimmed(full, filnam::kFull);
  files::ResolvedPath where = files::resolvePath(full);
  std::error_code ec;
  // The error-code form of is_regular_file does not throw, and a directory of that name counts as
  // not found.
  if (!where.ok() || !std::filesystem::is_regular_file(where.path, ec)) {
    SHWMSG(" FILE " + shown + " NOT FOUND");
    return false;
  }
  LSTOPN(20, 78);
  // These two kinds are sequential text: the first line stands in for the title, cut to 80
  // characters. An empty file adds no line, yet the task still succeeds.
  if (k == 8 || k == 29) {
    std::string line;
    if (!seq::open(unit, where.path, seq::Mode::Read)) {
      SHWMSG(" FILE " + shown + " CANNOT BE READ");
      return false;
    }
    bool got = seq::read(unit, line);
    seq::close(unit);
    if (got) LSTLIN(line.substr(0, 80));
    LSTSHW();
    return true;
  }
  // Raster pictures, worksheets and the like hold no title to read.
  if (!wordAddressed(k)) {
    // This is a message and not a failure: the return is true, so TSKOK is left alone.
    SHWMSG("THIS KIND OF FILE HOLDS NO TITLE");
    return true;
  }
  char title[80], stamp[20];
  // Both reads share wa, which moves on as they go: 80 characters at four to a word fill words 1
  // to 20, so the stamp is read from word 21.
  int32_t wa = 1;
  WAOPEN(unit, full, -1);
  WAGETC(unit, title, 80, wa);
  WAGETC(unit, stamp, 20, wa);
  WACLOS(unit);
  LSTLIN(std::string(title, 80));
  LSTLIN(std::string(stamp, 20));
  int32_t status = 0;
  if (k == 5) {
    GEORHD(unit, -1, full, status);
    if (status != 0) {
      WACLOS(unit);
      return false;
    }
    DMPGHD();
    geographicSummary();
    WACLOS(unit);
  } else if (k == 3) {
    ATTRHD(unit, full, status);
    if (status != 0) {
      WACLOS(unit);
      return false;
    }
    DMPAHD();
    // The values are not listed; each record is read for the description found in ATTCOM.ATDESC
    // after the call.
    static float values[att::kMaxItems + 1];
    for (int32_t n = 1; n <= ATTCOM.HDR.NATTR; ++n) {
      ATTRRC(unit, n, values);
      LSTLIN(fieldI(n, 6) + " = " + std::string(ATTCOM.ATDESC, 30));
    }
    WACLOS(unit);
  }
  LSTSHW();
  return true;
}

}  // namespace

// The option is the file type and is range-checked before it selects a name. Failure is reported
// through TSKOK = 0, which the menu walk takes as a task error; success leaves TSKOK unchanged.
void INTFIL(int32_t& option) {
  TSKBAN("INTFIL");
  SHWTTL(0, "INTERROGATE FILE");
  if (option < 1 || option > filnam::kTypes) {
    SHWMSG("PARAM INTFIL");
    EXECOM.TSKOK = 0;
    return;
  }
  if (!interrogate(option)) EXECOM.TSKOK = 0;
}
