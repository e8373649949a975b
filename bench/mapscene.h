// What the benchmarks that draw a map through the commands share: the
// offscreen application in a scratch folder of their own, the headless
// display at 640 x 480 with a new map, and the grid's file shown whole.
#pragma once

#include <unistd.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/execom.h"
#include "common/exstat.h"
#include "files/filnam.h"
#include "files/pathres.h"
#include "shell/gks.h"
#include "shell/headless/player.h"
#include "shell/shell.h"

void RUNGKS(int32_t&);
void NEWMAP(int32_t&);
void WINDOW(int32_t&);
void VIEW(int32_t&);
void SPCLST(int32_t&);
void SETLAY(int32_t&);
void DSPMAP(int32_t&);

namespace mapscene {

inline std::string sysdir() {
  if (const char* e = std::getenv("TARVO_SYSDIR")) return e;
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "sysdir").string();
}

// A name slot of N characters filled with S, blank padded.
inline void put(char* slot, int n, const std::string& s) {
  std::memset(slot, ' ', n);
  std::memcpy(slot, s.data(), std::min<size_t>(n, s.size()));
}

// True when CMD with option OP leaves the task done.
inline bool run(void (*cmd)(int32_t&), int32_t op) {
  EXECOM.TSKOK = 1;
  cmd(op);
  return EXECOM.TSKOK == 1;
}

// The offscreen application, and the folder "tarvo-bench-NAME-PID" under
// the temporary one made the current folder; the system directory set.
inline std::filesystem::path start(const std::string& name) {
  static int argc = 1;
  static char argv0[] = "bench";
  static char* argv[] = {argv0, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tarvo-bench-" + name + "-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  files::setSystemDirectory(sysdir());
  return dir;
}

// The headless display of 640 x 480 on PLAYER (its transcript into SINK),
// the default device opened and NEWMAP with option NEW_MAP; false where
// one of the commands fails.
inline bool openDisplay(std::unique_ptr<shell::ScriptPlayer>& player, std::ostringstream& sink,
                        int32_t newMap) {
  player = std::make_unique<shell::ScriptPlayer>(std::vector<shell::Action>{}, sink, 640, 480);
  shell::setBackend(player.get());
  INITGRAPHICS();
  put(filnam::inputFull(1), 50, "\\TARVO\\DEFAULT.DEV");
  state(st::MTPROG) = 12;
  EXECOM.MPIXELS = 640, EXECOM.MLINES = 480, EXECOM.MNOLUT = 256;
  return run(RUNGKS, 1) && run(RUNGKS, 11) && run(NEWMAP, newMap);
}

// GRID.GEO as the map's file, its whole window in the view, the lists of
// SPCLST with options LISTS, and SETLAY with options 1, 2 and 10.
inline void showGrid(std::initializer_list<int32_t> lists) {
  put(filnam::inputBase(5), 40, "GRID");
  put(filnam::inputFull(5), 50, "GRID.GEO");
  run(WINDOW, 2);
  run(VIEW, 11);
  for (int32_t op : lists) run(SPCLST, op);
  for (int32_t op : {1, 2, 10}) run(SETLAY, op);
}

// DSPMAP 1 on the drawing surface, taken and given back; true when it succeeds.
inline bool drawMap() {
  GETDRAWDC();
  const bool ok = run(DSPMAP, 1);
  RELDRAWDC();
  return ok;
}

}  // namespace mapscene
