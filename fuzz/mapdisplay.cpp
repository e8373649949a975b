// Feeds arbitrary bytes, as a geographic file, to the map display: the
// window from the file, item selections and list operations, a layout of
// zones, underlay and overlays, and the whole map drawn by fast polygons and
// hatched. Every refusal must come as a failed command or a WaError, never
// as an overrun.
#include <unistd.h>

#include <QGuiApplication>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/dialogs.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/graphics_blocks.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "common/reglst.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/wafile.h"
#include "shell/gks.h"
#include "shell/headless/player.h"
#include "shell/shell.h"

// Runs a fixed series of map commands over one input written as a geographic file. The drawing
// surface is built once per process, while reset puts the shared blocks (EXECOM, EXSTAT, MAPCOM,
// CURDEV and others) back before each input, so one input's settings do not leak into the next.
// The commands hand their results on through those blocks, so their order matters: the window
// comes first, then selections and layout, then drawing, and last the operations that work from a
// point on the map.
void WINDOW(int32_t&);
void SPCLST(int32_t&);
void SETLAY(int32_t&);
void DSPMAP(int32_t&);

namespace {

struct Quiet : ui::Dialogs {
  void showMessage(const std::string&, int32_t) override {}
  void setTitle(const std::string&) override {}
  // Every question is answered with a blank, every yes/no with no.
  void askString(const std::string&, std::string& text, int32_t& len) override {
    // The length is 1 and not 0, so the reply counts as one typed blank.
    text = " ";
    len = 1;
  }
  void askYesNo(const std::string&, int32_t& answer) override { answer = -1; }
};

std::string scratch() { return "/tmp/tarvo-fuzz-map-" + std::to_string(getpid()) + ".GEO"; }

// Fills a fixed-width name slot: blanks pad a short name, and a name longer than n is cut, with no
// closing NUL.
void put(char* slot, int n, const std::string& s) {
  std::memset(slot, ' ', n);
  std::memcpy(slot, s.data(), std::min<size_t>(n, s.size()));
}

void surface() {
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  static std::ostringstream sink;
  static std::unique_ptr<shell::ScriptPlayer> player;
  if (player) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt keeps referring to argc and argv for as long as the application object lives, which is why
  // they are static. The instance check avoids a second application object, which Qt does not
  // allow.
  if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
  player = std::make_unique<shell::ScriptPlayer>(std::vector<shell::Action>{}, sink, 320, 240);
  shell::setBackend(player.get());
  INITGRAPHICS();
}

// Runs one command as a step of its own: the success flag is raised first, and a WaError only
// lowers it, so a refused command does not stop the ones after it. The files are closed after
// either outcome.
void run(void (*cmd)(int32_t&), int32_t op) {
  EXECOM.TSKOK = 1;
  try {
    cmd(op);
  } catch (const WaError&) {
    EXECOM.TSKOK = 0;
  }
  WSETITM(0);
  wafile::closeAll();
}

// The values set by hand follow the common resets, so that those cannot overwrite them.
void reset() {
  common::resetExecom();
  for (auto& w : EXSTAT.STATES) w = 0;
  graphics::resetDeviceBlocks();
  // Gives indices from 1 to 200 and never 0: entry 199 gets 200, entry 200 starts again at 1, and
  // entry 255 gets 56.
  for (int i = 0; i < 256; ++i) WSLUT.COLIDX[i] = WSLUT.STYIDX[i] = 1 + i % 200;
  for (int i = 0; i < 256; ++i) WSLUT.HATLAY[i] = 1, WSLUT.HATLIN[0][i] = 1 + i % 4, WSLUT.HATSEP[0][i] = 0.02f;
  for (int i = 0; i < 12; ++i) CURDEV.LINTYP[i] = 1, CURDEV.TXHGT[i] = 0.02f, CURDEV.TXWID[i] = 0.015f;
  float dsp[4] = {0, 1.333f, 0, 1};
  std::memcpy(CURDEV.DSPRCT, dsp, sizeof dsp);
  std::memcpy(CURDEV.VIEWM, dsp, sizeof dsp);
  state(st::FILTYP) = 1;
  state(st::NOVAR) = 1;
  MAPCOM.NDISP = MAPCOM.NTEMP = MAPCOM.NQLST1 = MAPCOM.NQLST2 = 0;
  MAPCOM.OVLCUR = OVLCUR_t{1, 1, 1, 1, -2147483647, 2147483647};
  MAPCOM.CURREG = 1;
  // Spreads the classes evenly over -2 to 2, so that negative, zero and positive classes all
  // occur: slot 0 gets -2, slot 2 gets 0, slot 4 gets 2.
  for (int i = 0; i < itm::kSlots; ++i) ITMCLS[0][i] = ITMCLS[1][i] = static_cast<int16_t>(i % 5 - 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Quiet quiet;
  ui::setDialogs(&quiet);
  surface();
  reset();
  std::vector<uint8_t> bytes(data, data + size);
  int32_t version = 10;
  if (bytes.size() >= 1024 + 26 * 4) std::memcpy(&bytes[1024 + 25 * 4], &version, 4);
  const std::string path = scratch();
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  // Slots 5 and 6 both name the same scratch file, so whichever of the two a command opens, it
  // meets the fuzzed bytes.
  put(filnam::inputBase(5), 40, "FUZZ");
  put(filnam::inputFull(5), 50, path);
  put(filnam::inputBase(6), 40, "FUZZ");
  put(filnam::inputFull(6), 50, path);
  run(WINDOW, 2);
  for (int32_t op : {1, 101, 202, 2, 111, 3, 111, 61, 141, 131})
    run(SPCLST, op);
  for (int32_t op : {1, 2, 10, 20, 30, 140, 146, 150}) run(SETLAY, op);
  // The map and the five region entries take the projection found in the input's own header,
  // whatever its value, so that they agree with each other when the map is drawn.
  MAPCOM.MAPPRJ = GEOCUR.HDR.PROJ;
  for (int g = 0; g < 5; ++g) REGLST.RGPRJ[g] = MAPCOM.MAPPRJ;
  run(DSPMAP, 1);
  state(st::FILTYP) = 4;
  run(DSPMAP, 1);
  state(st::FILTYP) = 1;
  for (int32_t op : {31, 32, 33}) run(DSPMAP, op);
  // Puts the current point at the middle of the map window, so it must come after the draws; a
  // window of 0 to 4 gives 2. The selections below then have a point that lies on the map.
  GEOCUR.PX = (CURDEV.MAPWIN[0] + CURDEV.MAPWIN[1]) / 2, GEOCUR.PY = (CURDEV.MAPWIN[2] + CURDEV.MAPWIN[3]) / 2;
  MAPCOM.DIGRAD = 100;
  for (int32_t op : {11, 12, 13, 71, 80, 81, 91}) run(SPCLST, op);
  for (int32_t op : {21, 31, 41}) run(WINDOW, op);
  std::remove(path.c_str());
  ui::setDialogs(nullptr);
  return 0;
}
