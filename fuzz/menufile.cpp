// Menu files as the executive meets them: any bytes as TARVO.MEN, walked
// by a run of picks, and dumped back to source. Neither may crash or hang;
// a broken file ends the run with its message.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/dialogs.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/runctl.h"
#include "executive/commands.h"
#include "executive/exentr.h"
#include "executive/execut.h"
#include "executive/menusrc.h"
#include "files/wafile.h"

namespace {

// Menus are taken, questions escape, lists pick nothing.
struct Quiet : ui::Dialogs {
  void showMenuNode(const char*, int32_t, const std::string&, int32_t) override {}
  // Remembers the first value of the pulldown added last, or 0 when it comes without values. The
  // entry function reads it to make its next pick.
  void addPulldown(const char*, int32_t, const std::string&, const int32_t* values) override { last = values ? values[0] : 0; }
  void dropPulldowns() override {}
  void askString(const std::string&, std::string& text, int32_t& len) override {
    text.assign(1, 'E');
    len = 1;
  }
  void askYesNo(const std::string&, int32_t& a) override { a = -1; }
  void showMessage(const std::string&, int32_t) override {}
  void waitResponse() override {}
  void setTitle(const std::string&) override {}
  void showList() override {}
  // Answers with -1, so no row of the list is chosen.
  void pickFromList(int32_t& sel) override { sel = -1; }
  void showHelp5(const std::string&, const std::string&, const std::string&, const std::string&,
                 const std::string&) override {}
  int32_t last = 0;
};

void STEP(int32_t&) {}
void FAILIT(int32_t&) { EXECOM.TSKOK = 0; }
// Unpacks a state number and a value from op: 1207 sets state 12 to 7. The range check drops
// number 0 and the negative numbers that a negative op would give, so state is not indexed outside
// 1 to 99.
void SETST(int32_t& op) {
  int n = (op / 100) % 100;
  if (n >= 1 && n <= 99) state(n) = op % 100;
}

}  // namespace

void ENDMAP(int32_t&);

namespace {
const Command kCommands[] = {{"ENDMAP", ENDMAP}, {"FAILIT", FAILIT}, {"REGDSP", STEP}, {"SETST", SETST}, {"STEP", STEP}};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace fs = std::filesystem;
  static const fs::path dir = fs::temp_directory_path() / ("tarvo-fuzz-menu-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path old = fs::current_path();
  fs::current_path(dir);
  {
    // The inner block ends the stream's life, which flushes and closes the file before the
    // executive opens it by its relative name.
    std::ofstream f("TARVO.MEN", std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  // Local and not static, so that last starts at 0 for each input. The dialogs pointer must
  // therefore be cleared before the function returns.
  Quiet quiet;
  ui::setDialogs(&quiet);
  dispatch::useTable(kCommands, std::size(kCommands));
  executive::resetForTest();
  runctl::onEnd([](int32_t) {});
  const int32_t picks[] = {1, 2, 200, 3, 101, 300, 1, 105, 200, 2};
  EXENTR(12, -1);
  for (int32_t p : picks) {
    // A broken menu may end the run during any pick, and no further call may follow that, so the
    // flag is tested before each EXENTR inside the loop and again before the closing one.
    if (runctl::ending()) break;
    EXENTR(p, 0);
    // A value left by an earlier pick stays in last until another pulldown replaces it, so the
    // same choice can be repeated on later rounds.
    if (!runctl::ending() && quiet.last > 0) EXENTR(1, quiet.last);
  }
  if (!runctl::ending()) EXENTR(103, 0);
  try {
    menu::dump("TARVO.MEN");
  } catch (const std::exception&) {
  }
  wafile::closeAll();
  runctl::onEnd(nullptr);
  runctl::reset();
  dispatch::useTable(nullptr, 0);
  ui::setDialogs(nullptr);
  // Goes back to the starting folder so that relative corpus paths still work for the next input.
  fs::current_path(old);
  return 0;
}
