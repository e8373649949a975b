// ENTCNM: makes a colour-names file from text: sorted names, each with its
// blue, green and red intensities.
#include <cstring>
#include <string>

#include "common/execom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/pathres.h"
#include "files/wafile.h"
#include "graphics/coltext.h"
#include "graphics/wholefile.h"
#include "graphics/trace.h"

void ENTCNM(int32_t&) {
  TSKBAN("ENTCNM");
  SHWTTL(0, "ENTER COLOUR NAMES");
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
  const int32_t unit = EXECOM.LUNDAT[1];
  std::string message;
  int32_t count = 0;
  try {
    WAOPEN(unit, graphics::outputName(18), 2);
    int32_t wa = 1;
    std::string stamp = graphics::stampNow();
    WAPUTC(unit, title.data(), 80, wa);
    WAPUTC(unit, stamp.data(), 20, wa);
    int32_t head[3] = {1, 0, 0};
    WAPUTI(unit, head, 3, wa);
    std::string previous;
    for (;;) {
      std::string name;
      float bgr[3];
      try {
        in.record();
      } catch (const graphics::ColumnError&) {
        break;  // the end of the file
      }
      try {
        name = in.A(40);
        for (float& c : bgr) c = in.F(10, 5);
      } catch (const graphics::ColumnError&) {
        message = graphics::fmt(" I/O ERROR READING COLOUR NAME NO%8d", count + 1);
        break;
      }
      ++count;
      WAPUTC(unit, name.data(), 40, wa);
      WAPUTR(unit, bgr, 3, wa);
      if (EXECOM.DBGLEV > 3) logLine(graphics::fmt(" %-40.40s%10.3f%10.3f%10.3f", name.c_str(), bgr[0], bgr[1], bgr[2]));
      if (count > 1 && !(name > previous)) {
        message = " NAMES MUST BE SORTED: " + name;
        break;
      }
      if (!(bgr[0] >= 0.0f && bgr[0] <= 1.0f && bgr[1] >= 0.0f && bgr[1] <= 1.0f && bgr[2] >= 0.0f && bgr[2] <= 1.0f)) {
        message = graphics::fmt(" COLOURS MUST BE IN RANGE 0 TO 1%10.5f%10.5f%10.5f", bgr[0], bgr[1], bgr[2]);
        break;
      }
      previous = name;
    }
    if (message.empty()) {
      // The final count; a failed run keeps the header's count of 0.
      head[2] = count;
      wa = 26;
      WAPUTI(unit, head, 3, wa);
    }
    WACLOS(unit);
  } catch (const WaError& e) {
    try {
      WACLOS(unit);
    } catch (const WaError&) {
    }
    logLine(std::string(" ") + e.what());
    message = "CANNOT WRITE COLOUR NAMES FILE";
  }
  if (!message.empty()) {
    SHWMSG(message);
    EXECOM.TSKOK = 0;
    return;
  }
  EXECOM.TSKOK = 1;
}
