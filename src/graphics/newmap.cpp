// NEWMAP: starts a new map. Option 1000 also reads the initialisation file
// and sets the default device and system file names.
#include <cstring>
#include <fstream>
#include <string>

#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/graphics_blocks.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/filnam.h"
#include "files/pathres.h"
#include "shell/gks.h"

namespace {

constexpr const char* kIniName = "\\TARVO\\TARVO.INI";

bool fail(const std::string& message) {
  SHWMSG(message);
  EXECOM.TSKOK = 0;
  return false;
}

// Reads in file order seven settings, 25 trace levels, one line that is dropped and nine font
// names. Everything goes into locals first, so a missing or short file leaves EXECOM's settings
// and the fonts as they were.
bool readIni() {
  files::ResolvedPath p = files::resolvePath(kIniName);
  std::ifstream text;
  if (p.ok()) text.open(p.path);
  fortran::StreamSource in(text);
  auto get = [&](fortran::Target t, const char* format) { return fortran::read(format, in, {t}) == fortran::kOk; };
  int32_t v[7] = {};
  std::string fonts[9];
  int32_t trace = 0;
  // Every read below hangs on ok, so an unopened stream is not read and the first failure stops
  // the rest.
  bool ok = text.is_open();
  for (auto& x : v) ok = ok && get(&x, "(I10)");
  for (int k = 1; k <= 25 && ok; ++k) {
    int32_t level = 0;
    ok = get(&level, "(I10)");
    // All 25 levels must be read to reach the fonts, but only the one at this program's number is
    // kept; a number outside 1 to 25 leaves the level 0.
    if (k == state(st::MTPROG)) trace = level;
  }
  std::string unused;
  ok = ok && get(&unused, "(A)");
  for (auto& f : fonts) {
    f.assign(80, ' ');
    ok = ok && get(&f, "(A80)");
  }
  if (!ok) return fail("INVALID \\TARVO\\Tarvo.INI FILE");
  EXECOM.MPIXELS = v[0], EXECOM.MLINES = v[1], EXECOM.MNOLUT = v[2];
  EXECOM.HLPLEV = v[3], EXECOM.BELLON = v[4], EXECOM.REGENR = v[5], EXECOM.DBGLEV = v[6];
  EXECOM.TRCLEV = trace;
  for (int k = 0; k < 9; ++k) {
    // A face field holds 31 characters.
    std::string face = prompts::trimmed(fonts[k], 31);
    WSETFONT(face, k + 1);
    if (EXECOM.DBGLEV > 3) logLine(fortran::line("(' WINDOWS FONT',2I4,1X)", {k + 1, static_cast<int32_t>(face.size())}) + face);
  }
  if (EXECOM.DBGLEV > 2)
    logLine(fortran::line("(8I6)", {EXECOM.MPIXELS, EXECOM.MLINES, EXECOM.MNOLUT, EXECOM.HLPLEV, EXECOM.BELLON,
                                  EXECOM.DBGLEV, EXECOM.TRCLEV}));
  // The limits are tested after the values are stored and the fonts set, so a refusal does not
  // restore the old ones. 800 by 600 with 256 colours passes; 1280 by 1024 does not.
  if (EXECOM.MPIXELS < 640 || EXECOM.MPIXELS > 1024 || EXECOM.MLINES < 350 || EXECOM.MLINES > 768 ||
      (EXECOM.MNOLUT != 16 && EXECOM.MNOLUT != 256))
    return fail(fortran::line("('ILLEGAL VIDEO BOARD PARAMETERS',3I8)", {EXECOM.MPIXELS, EXECOM.MLINES, EXECOM.MNOLUT}));
  return true;
}

// Slots are blank-padded and carry no terminating zero. TEXT must not be longer than N, which is
// not tested here.
void put(char* slot, int32_t n, const char* text) {
  std::memset(slot, ' ', static_cast<size_t>(n));
  std::memcpy(slot, text, std::strlen(text));
}

// Full names "NOT-SET"; base names blank, or "NOT-SET" under menu control.
void resetNames(int32_t first) {
  filnam::resetSlots(first);
  if (state(st::MENU) == 0) return;
  for (int32_t k = first; k <= filnam::kTypes; ++k) {
    put(filnam::inputBase(k), filnam::kBase, "NOT-SET");
    put(filnam::outputBase(k), filnam::kBase, "NOT-SET");
  }
}

// Map type and state words of each map-type option; false when not one.
bool mapType(int32_t op) {
  struct Row {
    int32_t op, mtype, novar, linvar, sitvar, natts;
  };
  // Option 102 is map type 2 with state word 6 set as well, which tells it from option 2.
  static const Row rows[] = {{1, 1, 0, 0, 0, 0},    {2, 2, 1, 0, 0, 1},    {3, 3, 0, 1, 0, 1},
                             {4, 4, 0, 0, 1, 1},    {5, 5, 1, 0, 0, 1},    {22, 22, 2, 0, 0, 2},
                             {23, 23, 1, 2, 0, 2},  {24, 24, 1, 0, 2, 2},  {33, 33, 2, 0, 0, 2},
                             {44, 44, 2, 0, 0, 2},  {55, 55, 2, 0, 0, 2},  {102, 2, 1, 0, 0, 1}};
  for (const Row& r : rows) {
    if (r.op != op) continue;
    state(st::MTYPE) = r.mtype;
    // A zero in the row leaves the state word alone. Option 23 thus writes NOVAR 1, LINVAR 2 and
    // NATTS 2 and does not touch SITVAR.
    if (r.novar) state(st::NOVAR) = r.novar;
    if (r.linvar) state(st::LINVAR) = r.linvar;
    if (r.sitvar) state(st::SITVAR) = r.sitvar;
    state(st::NATTS) = r.natts;
    if (op == 102) state(6) = 1;
    return true;
  }
  // Options 500 to 549 become MAPMOD 0 to 49 and set neither a map type nor an attribute count.
  if (op >= 500 && op <= 549) {
    state(st::MAPMOD) = op - 500;
    return true;
  }
  return false;
}

}  // namespace

void NEWMAP(int32_t& op) {
  TSKBAN("NEWMAP");
  SHWTTL(0, "PARAMETERS FOR NEW MAP");
  EXECOM.TSKOK = 1;
  // Words from 50 up outlive a new map unless cleared by name, among them words 75 and 76 that
  // applyDevice fills. The loop must run before mapType, which writes its choices into state
  // words.
  for (int k = 1; k <= 49; ++k) state(k) = 0;
  state(st::SAMODE) = 0;
  const bool start = op == 1000 || op == 1001;
  if (op == 1000) {
    // A negative WKID means no device is loaded; the test at the end relies on it until
    // applyDevice stores the workstation number.
    CURDEV.WKID = -1;
    // A polygon underlay laid out before any is chosen takes polygon 1.
    MAPCOM.OVLCUR.POLNUM = 1;
    if (!readIni()) return;
  } else if (op != 1001) {
    if (!mapType(op)) {
      fail("PARAM NEWMAP");
      return;
    }
    state(st::MAPSTARTED) = 1;
  }
  if (start || state(st::MENU) == 0) {
    // Slot 1, the device file, is reset by option 1000 only, so later maps keep their device. The
    // defaults below must follow the reset, which would wipe them.
    resetNames(op == 1000 ? 1 : 2);
    if (op == 1000) {
      put(filnam::inputBase(1), filnam::kBase, "*DEFAULT");
      put(filnam::inputFull(1), filnam::kFull, "\\TARVO\\DEFAULT.DEV");
    }
    put(filnam::inputBase(2), filnam::kBase, "*DEFHARD");
    for (int32_t k : {12, 13, 18}) put(filnam::inputBase(k), filnam::kBase, "*DEFAULT");
  }
  for (int32_t i = 0; i < EXECOM.MAXITM; ++i) ITMCLS[0][i] = itm::kExcluded;
  MAPCOM.NDISP = 0;
  MAPCOM.NQLST1 = 0;
  MAPCOM.NQLST2 = 0;
  // No attribute chosen yet; class annotations and legend texts blank.
  MAPCOM.ATTNUM[0] = MAPCOM.ATTNUM[1] = 0;
  std::memset(MAPCOM.LEGANN, ' ', sizeof MAPCOM.LEGANN);
  std::memset(MAPCOM.SLGANN, ' ', sizeof MAPCOM.SLGANN);
  // Units, titles and formats are blanked at a start only, so the next map of a session still has
  // them, unlike the annotations above.
  if (start) {
    std::memset(MAPCOM.ATUNIT, ' ', sizeof MAPCOM.ATUNIT);
    std::memset(MAPCOM.ATDESC, ' ', sizeof MAPCOM.ATDESC);
    std::memset(MAPCOM.STRTXT, ' ', sizeof MAPCOM.STRTXT);
    std::memset(MAPCOM.LEGTTL, ' ', sizeof MAPCOM.LEGTTL);
    std::memset(MAPCOM.LEGFMT, ' ', sizeof MAPCOM.LEGFMT);
    std::memset(MAPCOM.LEGHDR, ' ', sizeof MAPCOM.LEGHDR);
    std::memset(MAPCOM.LEGBUF, ' ', sizeof MAPCOM.LEGBUF);
    std::memset(MAPCOM.SLGFMT, ' ', sizeof MAPCOM.SLGFMT);
    std::memset(MAPCOM.SLGTTL, ' ', sizeof MAPCOM.SLGTTL);
    std::memset(MAPCOM.SLGHDR, ' ', sizeof MAPCOM.SLGHDR);
    std::memset(MAPCOM.KNDTTL, ' ', sizeof MAPCOM.KNDTTL);
    std::memset(MAPCOM.KNDDSC, ' ', sizeof MAPCOM.KNDDSC);
  }
  MAPCOM.OVLCUR.LINNUM = 1;
  MAPCOM.OVLCUR.MRKNUM = 1;
  MAPCOM.OVLCUR.TXTNUM = 1;
  // The starting options are let through because option 1000 has itself just set WKID to -1.
  if (!start && CURDEV.WKID < 0) fail("DEVICE FILE NOT DEFINED");
}
