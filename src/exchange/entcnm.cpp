// ENTCNM: makes a colour-names file from text: sorted names, each with its
// blue, green and red intensities.
#include <fstream>
#include <string>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "exchange/titledtext.h"
#include "files/stamps.h"
#include "files/wafile.h"
#include "graphics/wholefile.h"

void ENTCNM(int32_t&) {
  std::ifstream text;
  std::string title;
  if (!exchange::startTitledText("ENTCNM", "ENTER COLOUR NAMES", text, title)) return;
  fortran::StreamSource lines(text, 1);
  const int32_t unit = EXECOM.LUNDAT[1];
  std::string message;
  int32_t count = 0;
  try {
    WAOPEN(unit, graphics::outputName(18), 2);
    int32_t wa = 1;
    stamps::writeHead(unit, title.data(), nullptr, wa);
    // The third word is the record count. It stays 0 until the whole text has passed, so a run
    // that stops early leaves a header that announces no colours.
    int32_t head[3] = {1, 0, 0};
    WAPUTI(unit, head, 3, wa);
    std::string previous;
    std::string record;
    while (lines.next(record)) {
      std::string name(40, ' ');
      float bgr[3];
      // count has not yet been raised for this record, so the message adds 1: a fault after two
      // good records reports number 3.
      if (fortran::read("(A40,3F10.5)", record, {&name, &bgr[0], &bgr[1], &bgr[2]}) != fortran::kOk) {
        message = fortran::line("(' I/O ERROR READING COLOUR NAME NO',I8)", {count + 1});
        break;
      }
      ++count;
      // The record is written before its order and range are tested. A refused colour may thus be
      // in the file, but the count of 0 keeps it out of use.
      WAPUTC(unit, name.data(), 40, wa);
      WAPUTR(unit, bgr, 3, wa);
      if (EXECOM.DBGLEV > 3) logLine(fortran::line("(1X,A40,3F10.3)", {name, bgr[0], bgr[1], bgr[2]}));
      // The name must be strictly greater than the one before, so a repeated name is refused as
      // well.
      if (count > 1 && !(name > previous)) {
        message = " NAMES MUST BE SORTED: " + name;
        break;
      }
      // The negated test also refuses NaN intensities.
      if (!(bgr[0] >= 0.0f && bgr[0] <= 1.0f && bgr[1] >= 0.0f && bgr[1] <= 1.0f && bgr[2] >= 0.0f && bgr[2] <= 1.0f)) {
        message = fortran::line("(' COLOURS MUST BE IN RANGE 0 TO 1',3F10.5)", {bgr[0], bgr[1], bgr[2]});
        break;
      }
      previous = name;
    }
    if (message.empty()) {
      // The final count; a failed run keeps the header's count of 0.
      head[2] = count;
      // Goes back to write the three header words again. This works only while writeHead leaves wa
      // at 26, where they were first put.
      wa = 26;
      WAPUTI(unit, head, 3, wa);
    }
    WACLOS(unit);
  } catch (const WaError& e) {
    graphics::closeAfterFault(unit, e);
    message = "CANNOT WRITE COLOUR NAMES FILE";
  } catch (const fortran::TextFault& e) {
    // The file keeps its count of 0.
    message = e.what();
    try {
      WACLOS(unit);
    } catch (const WaError& w) {
      logLine(std::string(" ") + w.what());
    }
  }
  if (!message.empty()) {
    SHWMSG(message);
    EXECOM.TSKOK = 0;
    return;
  }
  EXECOM.TSKOK = 1;
}
