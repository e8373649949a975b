// GENRAS: "GENERATE DEMO RASTER". The top left 640 x 480 pixels of the
// screen as a run-length coded byte stream (.HRD) after a table of 16
// colours. The picture is read in one pass and the file written at once;
// a file that cannot be made or written leaves nothing and fails.
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/graphics_blocks.h"
#include "common/hostio.h"
#include "common/outfile.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/pathres.h"
#include "graphics/wholefile.h"
#include "shell/gks.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;
constexpr int kTable[16] = {0, 12, 4, 14, 6, 10, 2, 11, 3, 9, 1, 13, 5, 15, 7, 8};

void putFloat(std::string& out, float v) {
  unsigned char b[4];
  std::memcpy(b, &v, 4);  // the host is little-endian, as the file is
  out.append(reinterpret_cast<const char*>(b), 4);
}

void fail(const std::string& message) {
  SHWMSG(message);
  EXECOM.TSKOK = 0;
}

}  // namespace

void GENRAS(int32_t&) {
  TSKBAN("GENRAS");
  SHWTTL(0, "GENERATE DEMO RASTER");
  if (EXECOM.DBGLEV > 2)
    logLine(fortran::line("(' MPIXELS,MLINES,MNOLUT',3I6)", {EXECOM.MPIXELS, EXECOM.MLINES, EXECOM.MNOLUT}));
  if (EXECOM.MPIXELS > kWidth || EXECOM.MLINES > kHeight) SHWMSG("WARNING - NOT STANDARD VGA");

  std::string out;
  out.reserve(192 + 2 * kWidth * kHeight);
  if (EXECOM.DBGLEV > 2)
    for (int i = 0; i < 16; ++i)
      logLine(fortran::line("(' LUT',3F10.4)", {WSLUT.LUTRED[i], WSLUT.LUTGRN[i], WSLUT.LUTBLU[i]}));
  for (const float* c : {WSLUT.LUTRED, WSLUT.LUTGRN, WSLUT.LUTBLU})
    for (int i = 0; i < 16; ++i) putFloat(out, c[kTable[i]]);
  if (EXECOM.DBGLEV > 2)
    for (int i = 0; i < 16; ++i)
      logLine(fortran::line("(' LUT',3F10.4)",
                            {WSLUT.LUTRED[kTable[i]], WSLUT.LUTGRN[kTable[i]], WSLUT.LUTBLU[kTable[i]]}));

  // Pixels beyond a smaller surface are the background.
  const int w = std::min(kWidth, static_cast<int>(EXECOM.MPIXELS));
  const int h = std::min(kHeight, static_cast<int>(EXECOM.MLINES));
  std::vector<unsigned char> line(kWidth);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      int32_t p = 0;
      if (x < w && y < h) WGETPIXEL(x, y, p);
      line[x] = static_cast<unsigned char>(p & 0xFF);
    }
    unsigned char value = line[0];
    int count = 1;
    for (int x = 1; x < kWidth; ++x) {
      if (line[x] == value && count <= 254) {
        ++count;
      } else {
        out.push_back(static_cast<char>(count));
        out.push_back(static_cast<char>(value));
        value = line[x];
        count = 1;
      }
    }
    out.push_back(static_cast<char>(count));
    out.push_back(static_cast<char>(value));
  }

  const std::string name = graphics::outputName(25);
  files::ResolvedPath where = files::resolvePath(name);
  if (!where.ok()) return fail("RASTER FILE CANNOT BE WRITTEN " + prompts::trimmed(name, 50));
  std::string temp = outfile::start(where.path);
  int32_t st = hostio::writeFile(temp, out);
  if (st != 0) outfile::abandon(temp);
  else st = outfile::closed(temp);
  if (st != 0) fail(wafile::message("RASTER FILE CANNOT BE WRITTEN", hostio::detail(where.path, st)));
}
