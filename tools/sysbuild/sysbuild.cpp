// tarvo-sysbuild SYSDIR CODE TEXT TYPE NAME [OP]: runs the command CODE
// (ENTDEV, ENTMRK, ENTCNM ...) through the dispatcher with OP CODE OP (0 when
// not given), the text file TEXT as its input and NAME as the output slot of
// file type TYPE, with SYSDIR as the system directory. Messages go to standard error; the exit status is 0
// when the command succeeded.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/dialogs.h"
#include "common/execom.h"
#include "executive/dispatch.h"
#include "files/pathres.h"
#include "files/wafile.h"
#include "graphics/sysfiles.h"

namespace {
struct Quiet : ui::Dialogs {
  void showMessage(const std::string& text, int32_t) override { std::fprintf(stderr, "%s\n", text.c_str()); }
  void setTitle(const std::string&) override {}
  void askString(const std::string&, std::string& text, int32_t& len) override {
    text = "E";
    len = 1;
  }
};
}  // namespace

int main(int argc, char** argv) {
  if (argc != 6 && argc != 7) {
    std::fprintf(stderr, "usage: tarvo-sysbuild SYSDIR CODE TEXT TYPE NAME [OP]\n");
    return 2;
  }
  Quiet quiet;
  ui::setDialogs(&quiet);
  files::setSystemDirectory(argv[1]);
  graphics::setInputFullName(8, argv[3]);
  graphics::setOutputFullName(std::atoi(argv[4]), argv[5]);
  DOTASK(argv[2], argc == 7 ? std::atoi(argv[6]) : 0);
  wafile::closeAll();
  if (EXECOM.TSKOK != 1) {
    std::fprintf(stderr, "tarvo-sysbuild: %s failed for %s\n", argv[2], argv[3]);
    return 1;
  }
  return 0;
}
