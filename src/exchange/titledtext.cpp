/*
 * Opens the external data text and reads its 80-character title line; where this fails, a message
 * is shown and TSKOK is set to 0.
 */
#include "exchange/titledtext.h"

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/tskban.h"
#include "exchange/importrun.h"
#include "exchange/textlines.h"
#include "files/pathres.h"
#include "graphics/wholefile.h"

namespace exchange {

bool startTitledText(const std::string& code, const std::string& stepTitle, std::ifstream& in, std::string& title) {
  TSKBAN(code);
  SHWTTL(0, stepTitle);
  const std::string name = graphics::inputName(8);
  std::string empty;
  if (emptyInput(name, empty)) {
    SHWMSG(empty);
    EXECOM.TSKOK = 0;
    return false;
  }
  files::ResolvedPath path = files::resolvePath(name);
  if (path.ok()) in.open(path.path, std::ios::binary);
  char mark[3] = {};
  // A byte-order mark stays consumed; anything else is read again from the start. clear() must
  // come first, since a text under 3 bytes leaves the fail state, in which seekg does nothing.
  if (in.is_open() && !(in.read(mark, 3) && byteOrderMark(std::string_view(mark, 3)) == 3)) {
    in.clear();
    in.seekg(0);
  }
  fortran::StreamSource source(in);
  title.assign(80, ' ');
  // Starting from kEnd lets an unopened file and a TextFault end in the same failure below.
  int status = fortran::kEnd;
  try {
    if (in.is_open()) status = fortran::read("(A80)", source, {&title});
  } catch (const fortran::TextFault& e) {
    SHWMSG(e.what());
  }
  if (status != fortran::kOk) {
    SHWMSG("ERROR READING START OF DATA FILE");
    EXECOM.TSKOK = 0;
    return false;
  }
  SHWTTL(0, prompts::trimmed(title, 80));
  return true;
}

}  // namespace exchange
