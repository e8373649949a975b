// ENTMRK: makes a marker file (one symbol outline) from its text. The file
// is built in memory and replaces the output only when it is whole, so a
// failed run leaves no unusable symbol behind.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "exchange/titledtext.h"
#include "files/stamps.h"
#include "graphics/devfile.h"
#include "graphics/wholefile.h"

namespace {

struct Fail {
  const char* message;
};

// COUNT values of 8G10.5 records: a record gives only the fields it holds
// and the rest come from the records that follow. False at a field that
// does not convert or at the end of the text.
bool readPoints(fortran::RecordSource& lines, float* out, int count) {
  constexpr size_t kWidth = 10;
  constexpr size_t kPerLine = 8;
  std::string record;
  int k = 0;
  while (k < count) {
    if (!lines.next(record)) return false;
    size_t used = record.find_last_not_of(" \t");
    size_t fields = used == std::string::npos ? 0 : std::min(used / kWidth + 1, kPerLine);
    for (size_t f = 0; f < fields && k < count; ++f) {
      std::string_view field = std::string_view(record).substr(std::min(f * kWidth, record.size()), kWidth);
      if (fortran::readReal(field, 5, out[k++]) != fortran::kOk) return false;
    }
  }
  return true;
}

}  // namespace

void ENTMRK(int32_t&) {
  std::ifstream text;
  std::string title;
  if (!exchange::startTitledText("ENTMRK", "ENTER MARKERS", text, title)) return;
  fortran::StreamSource lines(text, 1);
  // Words 1-228: title, stamp, version, reserved, NPTS, 100 x, 100 y.
  std::vector<int32_t> words(228, 0);
  char stamp[20];
  FIDSTP(stamp);
  graphics::dev::packText(&words[0], title, 80);
  graphics::dev::packText(&words[20], std::string(stamp, 20), 20);
  words[25] = 1;
  words[26] = 0;
  try {
    int32_t npts = 0;
    if (fortran::read("(I10)", lines, {&npts}) != fortran::kOk) throw Fail{"I/O ERROR READING DATA FOR MARKER"};
    if (npts < 3 || npts > 100) throw Fail{"ILLEGAL NO POINTS IN MARKER POLYGON"};
    float xy[200];
    if (!readPoints(lines, xy, 2 * npts)) throw Fail{"I/O ERROR READING DATA FOR MARKER"};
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
      std::vector<fortran::Item> values(xy, xy + 2 * npts);
      for (const std::string& line : fortran::write("(10F8.3)", values)) logLine(line);
    }
  } catch (const fortran::TextFault& f) {
    SHWMSG(f.what());
    SHWMSG("FAULTY MARKER FILE  NOT USABLE");
    EXECOM.TSKOK = 0;
    return;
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
