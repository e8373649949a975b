// ENTMRK: makes a marker file (one symbol outline) from its text. The file
// is built in memory and replaces the output only when it is whole, so a
// failed run leaves no unusable symbol behind.
#include <cstring>
#include <string>
#include <vector>

#include "common/execom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/pathres.h"
#include "graphics/coltext.h"
#include "graphics/devfile.h"
#include "graphics/wholefile.h"
#include "graphics/trace.h"

namespace {

struct Fail {
  const char* message;
};

}  // namespace

void ENTMRK(int32_t&) {
  TSKBAN("ENTMRK");
  SHWTTL(0, "ENTER MARKERS");
  files::ResolvedPath inPath = files::resolvePath(graphics::inputName(8));
  graphics::ColumnReader in(inPath.ok() ? inPath.path : std::string());
  std::string title;
  try {
    in.record();
    title = in.A(80);
  } catch (const graphics::ColumnError&) {
    SHWMSG("ERROR READING START OF DATA FILE");
    EXECOM.TSKOK = 0;
    return;
  }
  SHWTTL(0, prompts::trimmed(title, 80));
  // Words 1-228: title, stamp, version, reserved, NPTS, 100 x, 100 y.
  std::vector<int32_t> words(228, 0);
  graphics::dev::packText(&words[0], title, 80);
  graphics::dev::packText(&words[20], graphics::stampNow(), 20);
  words[25] = 1;
  words[26] = 0;
  try {
    int32_t npts;
    try {
      in.record();
      npts = in.I(10);
    } catch (const graphics::ColumnError&) {
      throw Fail{"I/O ERROR READING DATA FOR MARKER"};
    }
    if (npts < 3 || npts > 100) throw Fail{"ILLEGAL NO POINTS IN MARKER POLYGON"};
    float xy[200];
    try {
      in.reals(xy, 2 * npts, 8, 10, 5);
    } catch (const graphics::ColumnError&) {
      throw Fail{"I/O ERROR READING DATA FOR MARKER"};
    }
    for (int32_t i = 0; i < npts; ++i) {
      float x = xy[2 * i], y = xy[2 * i + 1];
      if (!(x >= -0.5f && x <= 0.5f && y >= -0.5f && y <= 0.5f)) throw Fail{"ILLEGAL MARKER POINT"};
    }
    if (xy[0] != xy[2 * npts - 2] || xy[1] != xy[2 * npts - 1]) throw Fail{"FIRST AND LAST POINT NOT SAME"};
    words[27] = npts;
    for (int32_t i = 0; i < npts; ++i) {
      std::memcpy(&words[28 + i], &xy[2 * i], 4);
      std::memcpy(&words[128 + i], &xy[2 * i + 1], 4);
    }
    if (EXECOM.DBGLEV > 3) {
      logLine(" MARKER POINTS");
      std::string line;
      for (int32_t i = 0; i < npts; ++i) {
        line += graphics::fmt("%8.3f%8.3f", xy[2 * i], xy[2 * i + 1]);
        if (i % 5 == 4 || i == npts - 1) {
          logLine(line);
          line.clear();
        }
      }
    }
  } catch (const Fail& f) {
    SHWMSG(f.message);
    SHWMSG("FAULTY MARKER FILE  NOT USABLE");
    EXECOM.TSKOK = 0;
    return;
  }
  if (!graphics::writeWholeFile(EXECOM.LUNDAT[1], graphics::outputName(12), words)) {
    SHWMSG("FAULTY MARKER FILE  NOT USABLE");
    EXECOM.TSKOK = 0;
    return;
  }
  EXECOM.TSKOK = 1;
}
