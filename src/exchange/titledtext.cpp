#include "exchange/titledtext.h"

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/tskban.h"
#include "files/pathres.h"
#include "graphics/wholefile.h"

namespace exchange {

bool startTitledText(const std::string& code, const std::string& stepTitle, std::ifstream& in, std::string& title) {
  TSKBAN(code);
  SHWTTL(0, stepTitle);
  files::ResolvedPath path = files::resolvePath(graphics::inputName(8));
  if (path.ok()) in.open(path.path);
  fortran::StreamSource source(in);
  title.assign(80, ' ');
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
