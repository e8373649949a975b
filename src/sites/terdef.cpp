// TERDEF: territories of the displayed zones. Choice 1 starts (base list
// from the temporary list, zone centres from the geographic file's points),
// 2 loads an areas file, 30/31/40/50 make, extend, thin and delete
// territories from the selected zones, 10 sums the secondary attribute
// over each (missing values left out) as the primary, 15 writes the names
// at the centres, 70 and 80 write an areas file and a file of points.
// Territory t is entry t of QNTLS1; a zone's territory name is its entry of
// QNTLS2 and its number its display flag.
#include <algorithm>
#include <array>
#include <filesystem>
#include <cstring>
#include <string>
#include <vector>

#include "common/attarr.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/graphics_blocks.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/cmbfile.h"
#include "files/dumps.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/namlst.h"
#include "files/pathres.h"
#include "files/stamps.h"
#include "files/wafile.h"
#include "graphics/hilayer.h"

namespace {

// Keeps territories as two linked name lists: QNTLS1 has the territory names, QNTLS2 the name
// given to each display item, with its index in DSPFLG. TERDEF runs one choice per call, and S
// carries the centres, base list and sums between calls, so choice 1 has to come first. Later
// choices that change territories end in sortTerritories, which renumbers the zones and marks the
// sums as old. Choice 10 makes new sums, which choices 15 and 80 need. Failures pass through fail,
// and TERDEF sets TSKOK from the outcome.
constexpr int NTERR = 45;
constexpr int32_t kMaxTerr = 120;

// What lasts from one choice to the next besides the names lists and flags.
struct TerState {
  int32_t limit = 10;
  std::vector<std::array<char, 16>> base;  // the temporary list at choice 1, sorted
  std::vector<float> cx, cy;               // centre of each display item
  // Territories count from 1 here and entry 0 stays unused, so 120 territories need 121 entries.
  float sumx[kMaxTerr + 1] = {}, sumy[kMaxTerr + 1] = {};
  int32_t count[kMaxTerr + 1] = {};
  bool sumsCurrent = false;  // the sums were made since the last change
};
TerState S;

int32_t unit() { return EXECOM.LUNDAT[1]; }

// Returns false so that a choice can end in one statement. An empty message shows nothing, as
// after an escape from the name prompt.
bool fail(const std::string& message) {
  if (!message.empty()) SHWMSG(message);
  EXECOM.TSKOK = 0;
  return false;
}

// Gives a reference into the state block, so assigning to nterr() changes the stored count.
int32_t& nterr() { return state(NTERR); }
int32_t ndisp() { return std::clamp(MAPCOM.NDISP, 0, itm::kSlots - 1); }

bool blank16(const char* s) {
  for (int i = 0; i < 16; ++i)
    if (s[i] != ' ') return false;
  return true;
}

// Sorting can give any name a new index, so the flags of all zones are made again from their names
// in QNTLS2. A zone whose name is not in the list loses it and gets flag 0; takeOut and
// deleteTerritory rely on this.
void sortTerritories() {
  int32_t n = nterr();
  SRTNAM(QNTLS1, n);
  UNQNAM(QNTLS1, n);
  nterr() = n;
  S.sumsCurrent = false;
  if (EXECOM.DBGLEV >= 3) {
    logLine(" TERRITORIES LIST");
    for (int32_t t = 0; t < n; ++t) logLine(" " + std::string(QNTLS1[t], 16));
  }
  for (int32_t i = 0; i < ndisp(); ++i) {
    const int32_t t = NAMIDX(QNTLS2[i], QNTLS1, n);
    if (t >= 1) {
      DSPFLG[i] = static_cast<int16_t>(t);
    } else {
      DSPFLG[i] = 0;
      std::memset(QNTLS2[i], ' ', 16);
    }
  }
  if (EXECOM.DBGLEV >= 3) {
    logLine(" ZONE     TERR    TERR.NO");
    for (int32_t i = 0; i < ndisp(); ++i)
      logLine(" " + std::string(MAPLST[i], 10) + std::string(QNTLS2[i], 10) + fortran::formatI(DSPFLG[i], 6));
  }
}

// False after an escape. Two characters or more are a name; E escapes, L
// lists, H helps; a blank answer is asked again (it would name no territory).
bool askTerritory(std::string& name) {
  for (;;) {
    std::string answer(10, ' ');
    ASKTXT("TERRITORY NAME [L=List]: ", answer);
    answer.resize(10, ' ');
    const std::string trimmed = prompts::trimmed(answer, 10);
    if (EXECOM.ESCFLG != 0) return false;
    if (trimmed.size() < 2 && EXECOM.LSTFLG != 0) {
      LSTOPN(0, 57);
      std::string line;
      for (int32_t t = 0; t < nterr(); ++t) {
        line += " " + std::string(QNTLS1[t], 10);
        // Five names go on a line and the rest after the loop: 12 names give lines of 5, 5 and 2.
        if ((t + 1) % 5 == 0) {
          LSTLIN(line);
          line.clear();
        }
      }
      if (!line.empty()) LSTLIN(line);
      LSTSHW();
      continue;
    }
    if (trimmed.size() < 2 && EXECOM.HLPFLG != 0) {
      HLPLIN("Type a 10 character territory name");
      continue;
    }
    if (trimmed.empty()) continue;
    // The caller gets the answer padded to 10 characters, not the trimmed one, because it passes
    // the bare data pointer on to NAM16 and NAMIDX.
    name = answer;
    return true;
  }
}

bool checkSelection() { return MAPCOM.NTEMP >= 1 || fail("NO ZONES SELECTED"); }

// Overwrites the territory name of each selected zone found on display and passes over the others.
// DSPFLG is not touched, so the caller must run sortTerritories afterwards.
void assign(const std::string& name) {
  char entry[16];
  NAM16(name.data(), entry);
  for (int32_t j = 0; j < MAPCOM.NTEMP; ++j) {
    const int32_t k = NAMIDX(TMPLST[j], MAPLST, ndisp());
    if (k >= 1) std::memcpy(QNTLS2[k - 1], entry, 16);
  }
}

// The display list must be in place before this runs, since the centres are stored by display
// index. A point in the geographic file that names no displayed zone ends the choice.
bool start() {
  state(st::SAMODE) = 1;
  nterr() = 0;
  S.sumsCurrent = false;
  MAPCOM.SHOCNT = 0;
  MAPCOM.SHOEXC = 0;
  // The diagrams' viewport: a band at the top of the map viewport.
  const float h = 10.0f * CURDEV.TXHGT[4];
  MAPCOM.VIEWD[0] = MAPCOM.VIEWZL[0];
  MAPCOM.VIEWD[1] = MAPCOM.VIEWZL[1];
  MAPCOM.VIEWD[3] = CURDEV.VIEWM[3];
  MAPCOM.VIEWD[2] = CURDEV.VIEWM[3] - h;
  // No zone keeps a territory of an earlier assignment: its name could come back.
  for (int32_t i = 0; i < ndisp(); ++i) {
    std::memset(QNTLS2[i], ' ', 16);
    DSPFLG[i] = 0;
  }
  // The higher limit equals kMaxTerr, the size of the sum arrays, so the two have to be raised
  // together.
  S.limit = EXECOM.MNOLUT > 16 ? 120 : 10;
  const int32_t ntemp = std::clamp(MAPCOM.NTEMP, 0, itm::kSlots - 1);
  S.base.assign(static_cast<size_t>(ntemp), {});
  // The list is copied because later choices use TMPLST for the selected zones, while sumAttribute
  // still needs it as it stands now.
  for (int32_t j = 0; j < ntemp; ++j) NAM16(TMPLST[j], S.base[static_cast<size_t>(j)].data());

  int32_t status = 0;
  GEORHD(unit(), -1, std::string(filnam::inputFull(5), filnam::kFull), status);
  if (status != 0) return fail("");
  DMPGHD();
  const GEOHDR h0 = GEOCUR.HDR;
  if (h0.NZONE < 1) return fail("NO ZONES IN GEOG FILE");
  S.cx.assign(static_cast<size_t>(ndisp()), 0.0f);
  S.cy.assign(static_cast<size_t>(ndisp()), 0.0f);
  int32_t wa = h0.WAPNT;
  for (int32_t p = 0; p < h0.NPNT; ++p) {
    GEORPT(unit(), wa);
    const int32_t k = NAMIDX(GEOTXT.PNTNAM, MAPLST, ndisp());
    if (k < 1) return fail(" ZONES DONT MATCH " + std::string(GEOTXT.PNTNAM, 40));
    S.cx[static_cast<size_t>(k - 1)] = GEOCUR.PX;
    S.cy[static_cast<size_t>(k - 1)] = GEOCUR.PY;
  }
  WACLOS(unit());
  if (EXECOM.DBGLEV >= 4)
    for (int32_t i = 0; i < ndisp(); ++i)
      logLine(" " + std::string(MAPLST[i], 16) +
              fortran::line("(2F10.3)", {S.cx[static_cast<size_t>(i)], S.cy[static_cast<size_t>(i)]}));
  return true;
}

// Replaces the present territories with the areas of the file. The limit set by choice 1 applies
// to the file's area count before any area is read.
bool loadAreas() {
  int32_t wa = 1, status = 0;
  CMBRHD(unit(), std::string(filnam::inputFull(24), filnam::kFull), wa, status);
  if (status != 0) return fail("");
  DMPCHD();
  std::vector<float> weight(static_cast<size_t>(ndisp()), 0.0f);
  nterr() = 0;
  if (CMBCOM.HDR.NAREAS > S.limit) return fail("TOO MANY TERRITORIES IN COMBINE FILE");
  for (int32_t i = 0; i < ndisp(); ++i) std::memset(QNTLS2[i], ' ', 16);
  for (int32_t a = 0; a < CMBCOM.HDR.NAREAS; ++a) {
    CMBRAR(unit(), wa);
    NAM16(CMBCOM.ARNAME, QNTLS1[nterr()]);
    ++nterr();
    for (int32_t z = 0; z < CMBCOM.NZONES; ++z) {
      const int32_t k = NAMIDX(CMBCOM.ZONES[z], MAPLST, ndisp());
      if (k < 1) return fail(" ZONE NOT IN MAP " + std::string(CMBCOM.ZONES[z], 10));
      // A zone listed in several areas goes to the one with the greatest weight: 0.3 and then 0.7
      // gives the second. On a tie the first stays, and a weight of 0 assigns nothing.
      if (CMBCOM.WEIGHT[z] > weight[static_cast<size_t>(k - 1)]) {
        weight[static_cast<size_t>(k - 1)] = CMBCOM.WEIGHT[z];
        NAM16(CMBCOM.ARNAME, QNTLS2[k - 1]);
      }
    }
  }
  WACLOS(unit());
  // The areas were added in file order, so the zones can get their final numbers only here.
  sortTerritories();
  return true;
}

bool sumAttribute() {
  const int32_t n = nterr();
  if (n < 2) return fail("AT LEAST 2 TERRITORIES MUST BE DEFINED");
  const float rmiss = EXECOM.RMISS;
  for (int32_t t = 1; t <= n; ++t) {
    // The sum starts as missing, not 0, so a territory whose zones are all missing stays missing.
    // The first real value sets it to 0 before adding: missing, 4 and 6 give 10.
    ATTARR.ATTCOL[0][t] = rmiss;
    ATTARR.ITMREF[0][t] = static_cast<int16_t>(t);
    S.sumx[t] = S.sumy[t] = 0.0f;
    S.count[t] = 0;
  }
  // The entries of S.base are arrays of 16 characters laid end to end, so NAMIDX can take them as
  // rows of a name list.
  const auto* base = reinterpret_cast<const char(*)[16]>(S.base.data());
  const int32_t nbase = static_cast<int32_t>(S.base.size());
  // Holds the record count of the secondary attribute; a zone whose base index lies above it
  // counts as missing.
  const int32_t nrec = std::clamp(MAPCOM.NATREC[1], 0, itm::kSlots);
  for (int32_t i = 0; i < ndisp(); ++i) {
    const int32_t t = NAMIDX(QNTLS2[i], QNTLS1, n);
    // Zones without a territory are skipped before the data lookup, so they need no entry in the
    // base list.
    if (t < 1) continue;
    const int32_t k = NAMIDX(MAPLST[i], base, nbase);
    if (k < 1) {
      if (EXECOM.DBGLEV >= 1) {
        logLine(" MBASE=" + fortran::formatI(nbase, 6));
        for (int32_t j = 0; j < nbase; ++j) logLine(" " + std::string(base[j], 16));
      }
      return fail(" NO ATTRIBUTE DATA FOR ZONE " + std::string(MAPLST[i], 10));
    }
    // A missing value stays out of the sum; the centre takes every zone.
    const float v = k <= nrec ? ATTARR.ATTCOL[1][k] : rmiss;
    if (v != rmiss) {
      if (ATTARR.ATTCOL[0][t] == rmiss) ATTARR.ATTCOL[0][t] = 0.0f;
      ATTARR.ATTCOL[0][t] += v;
    }
    S.sumx[t] += S.cx[static_cast<size_t>(i)];
    S.sumy[t] += S.cy[static_cast<size_t>(i)];
    ++S.count[t];
    if (EXECOM.DBGLEV >= 4) logLine(" IZ IPTR KRAW" + fortran::line("(3I7)", {i + 1, t, k}));
  }
  if (EXECOM.DBGLEV >= 3) {
    logLine(" ACCUMULATED TERR ATTR");
    for (int32_t t = 1; t <= n; ++t)
      logLine(" " + std::string(QNTLS1[t - 1], 10) +
              fortran::line("(3G12.5,I6)", {ATTARR.ATTCOL[0][t], S.sumx[t], S.sumy[t], S.count[t]}));
  }
  // Column 0 now holds the sums, so the primary attribute takes over the secondary's description
  // and unit, with one record and one class per territory.
  std::memcpy(MAPCOM.ATDESC[0], MAPCOM.ATDESC[1], sizeof MAPCOM.ATDESC[0]);
  std::memcpy(MAPCOM.ATUNIT[0], MAPCOM.ATUNIT[1], sizeof MAPCOM.ATUNIT[0]);
  MAPCOM.NATREC[0] = n;
  MAPCOM.NTOCLS[0] = n;
  S.sumsCurrent = true;
  return true;
}

// The centres need sums made since the last change.
bool sumsReady() { return S.sumsCurrent || fail("TERRITORIES CHANGED - SUM THE ATTRIBUTE AGAIN"); }

// Names stand at centres made since the last change, or not at all: the
// display's regeneration replays this choice.
bool writeNames() {
  if (!S.sumsCurrent) {
    if (EXECOM.DBGLEV > 0) logLine(" TERRITORY NAMES NOT DRAWN - SUMS OLDER THAN THE TERRITORIES");
    return true;
  }
  HIWIND(CURDEV.MAPWIN);
  HIVPRT(CURDEV.VIEWM);
  const int32_t style = std::clamp(MAPCOM.OVLCUR.TXTNUM, 1, 6);
  for (int32_t t = 1; t <= nterr(); ++t) {
    // A territory without zones has no centre, and its count would be a zero divisor.
    if (S.count[t] == 0) continue;
    // The centre is the plain mean of the zone centres, whatever their size: x values of 2, 4 and
    // 9 give 5.
    const float x = S.sumx[t] / S.count[t], y = S.sumy[t] / S.count[t];
    const std::string name = prompts::trimmed(std::string(QNTLS1[t - 1], 10), 10);
    HITXC(x, y, name, static_cast<int32_t>(name.size()), style);
    if (EXECOM.DBGLEV >= 4)
      logLine(" ITERR XY" + fortran::line("(I5,4G12.5,I6)", {t, x, y, S.sumx[t], S.sumy[t], S.count[t]}));
  }
  return true;
}

// All tests come before the first write to the lists, so a refused or escaped choice leaves the
// territories as they were.
bool newTerritory() {
  if (!checkSelection()) return false;
  std::string name;
  if (!askTerritory(name)) return fail("");
  if (NAMIDX(name.data(), QNTLS1, nterr()) >= 1) return fail("TERRITORY ALREADY DEFINED");
  // nterr() is also the index of the next free entry, so the limit must be tested before the name
  // is stored there.
  if (nterr() >= S.limit) return fail("TOO MANY TERRITORIES");
  NAM16(name.data(), QNTLS1[nterr()]);
  ++nterr();
  sortTerritories();
  assign(name);
  // The second pass gives the zones their new number, because assign changes names only.
  sortTerritories();
  return true;
}

// A selected zone that belongs to another territory moves, since assign overwrites its name. A
// territory left without zones stays in the list.
bool addToTerritory() {
  if (!checkSelection()) return false;
  std::string name;
  if (!askTerritory(name)) return fail("");
  if (NAMIDX(name.data(), QNTLS1, nterr()) < 1) return fail("TERRITORY NOT DEFINED");
  assign(name);
  sortTerritories();
  return true;
}

bool takeOut() {
  if (!checkSelection()) return false;
  std::string name;
  if (!askTerritory(name)) return fail("");
  // If the list has an entry OUTSIDE, as deleteTerritory makes, the zones join it; otherwise
  // sortTerritories finds no such name and blanks them.
  assign("OUTSIDE   ");
  sortTerritories();
  return true;
}

bool deleteTerritory() {
  std::string name;
  if (!askTerritory(name)) return fail("");
  if (nterr() < 3) return fail("NOT ENOUGH TERRITORIES TO DELETE");
  const int32_t t = NAMIDX(name.data(), QNTLS1, nterr());
  if (t < 1) return fail("TERRITORY NOT DEFINED");
  // The entry is renamed, not removed. Its zones still carry the old name, which sortTerritories
  // no longer finds, so they end up without a territory.
  NAM16("OUTSIDE   ", QNTLS1[t - 1]);
  sortTerritories();
  return true;
}

bool writeAreas() {
  DMPGHD();
  WAOPEN(unit(), std::string(filnam::outputFull(24), filnam::kFull), 2);
  CMBCOM.HDR.NAREAS = 0;
  int32_t wa = 1;
  GETTTL("COMBINE", CMBCOM.CMBTTL, "");
  // Written with a count of 0 to hold the header's place and move wa to the first area; the final
  // header goes over it once the count is known.
  CMBWHD(unit(), wa);
  for (int32_t t = 0; t < nterr(); ++t) {
    if (std::memcmp(QNTLS1[t], "OUTSIDE   ", 10) == 0) continue;
    std::memcpy(CMBCOM.ARNAME, QNTLS1[t], 10);
    int32_t nz = 0;
    for (int32_t i = 0; i < ndisp(); ++i) {
      if (std::memcmp(QNTLS2[i], QNTLS1[t], 10) != 0 || blank16(QNTLS2[i])) continue;
      // Tested before the arrays are filled at nz, so the index stays below kMaxZones. The open
      // file is left to the WACLOS in TERDEF.
      if (nz >= cmb::kMaxZones) return fail(" TOO MANY ZONES IN TERRITORY " + std::string(QNTLS1[t], 10));
      std::memcpy(CMBCOM.ZONES[nz], MAPLST[i], 16);
      // Only the first 10 characters of the zone name are kept; the other 6 are made blank.
      std::memset(CMBCOM.ZONES[nz] + 10, ' ', 6);
      CMBCOM.WEIGHT[nz] = 1.0f;
      ++nz;
    }
    // A territory without zones is not written, so NAREAS counts only the areas that are in the
    // file.
    if (nz == 0) continue;
    CMBCOM.NZONES = nz;
    CMBCOM.ARZTYP = GEOCUR.HDR.ZTYPE;
    ++CMBCOM.HDR.NAREAS;
    CMBWAR(unit(), wa);
  }
  if (CMBCOM.HDR.NAREAS < 1) return fail("NO TERRITORIES GENERATED");
  wa = 1;
  CMBWHD(unit(), wa);
  DMPCHD();
  WACLOS(unit());
  return true;
}

// The new file would be created over the one it is made from.
bool sameFile(const std::string& a, const std::string& b) {
  const files::ResolvedPath pa = files::resolvePath(a), pb = files::resolvePath(b);
  if (!pa.ok() || !pb.ok()) return false;
  // With an error code weakly_canonical does not throw, and it also accepts an output path that
  // does not exist yet.
  std::error_code ec;
  return std::filesystem::weakly_canonical(pa.path, ec) == std::filesystem::weakly_canonical(pb.path, ec);
}

bool writePoints() {
  if (!sumsReady()) return false;
  // A point is a mean over zones, so each territory needs at least one. Testing this before WAOPEN
  // means a refusal touches no output file.
  for (int32_t t = 1; t <= nterr(); ++t)
    if (S.count[t] == 0) return fail(" TERRITORY HAS NO ZONES " + std::string(QNTLS1[t - 1], 10));
  const std::string out(filnam::outputFull(5), filnam::kFull);
  if (sameFile(out, std::string(filnam::inputFull(5), filnam::kFull)))
    return fail("OUTPUT GEOGRAPHIC FILE IS THE INPUT FILE");
  // GEOCUR.HDR also describes the input file, and h below is a reference to it, so it is saved
  // here and put back at the end.
  const GEOHDR keep = GEOCUR.HDR;
  WAOPEN(unit(), out, 2);
  int32_t wa = 1;
  GEOHDR& h = GEOCUR.HDR;
  h.NZONE = h.NPOLY = h.NSEG = h.NPNT = h.NNET = h.NFAST = h.NZNAM = h.NLNAM = h.NSNAM = 0;
  h.MAXLEV = 0;
  GEOWHD(unit(), wa);
  // The order is x minimum, x maximum, y minimum, y maximum. The starting values are reversed so
  // that the first point replaces all four.
  float w[4] = {EXECOM.RLARGE, -EXECOM.RLARGE, EXECOM.RLARGE, -EXECOM.RLARGE};
  h.NPNT = nterr();
  // After the first header is written, wa is the address where the points begin.
  h.WAPNT = wa;
  for (int32_t t = 1; t <= nterr(); ++t) {
    std::memset(GEOTXT.PNTNAM, ' ', 40);
    std::memcpy(GEOTXT.PNTNAM, QNTLS1[t - 1], 16);
    GEOCUR.PX = S.sumx[t] / S.count[t];
    GEOCUR.PY = S.sumy[t] / S.count[t];
    GEOCUR.NFCP = 0;
    w[0] = std::min(w[0], GEOCUR.PX);
    w[1] = std::max(w[1], GEOCUR.PX);
    w[2] = std::min(w[2], GEOCUR.PY);
    w[3] = std::max(w[3], GEOCUR.PY);
    GEOWPT(unit(), wa);
    DMPPNT();
  }
  h.WASNAM = wa;
  h.NSNAM = nterr();
  // The rows of QNTLS1 lie end to end, so the names go out as one block: 5 territories make 80
  // characters.
  WAPUTC(unit(), QNTLS1[0], 16 * nterr(), wa);
  if (EXECOM.DBGLEV >= 4) {
    logLine(" SITES NAMES");
    std::string line;
    for (int32_t t = 0; t < nterr(); ++t) {
      line += std::string(QNTLS1[t], 16);
      if ((t + 1) % 10 == 0 || t + 1 == nterr()) {
        logLine(line);
        line.clear();
      }
    }
  }
  GETTTL("GEOGRAPHIC TERRITORY", GEOTXT.FTITLE, "");
  h.WXMIN = w[0];
  h.WXMAX = w[1];
  h.WYMIN = w[2];
  h.WYMAX = w[3];
  // The counts, addresses and window are known only now, so the header is written again at address
  // 1.
  wa = 1;
  GEOWHD(unit(), wa);
  DMPGHD();
  WACLOS(unit());
  GEOCUR.HDR = keep;
  return true;
}

bool choice(int32_t op) {
  switch (op) {
    case 1: return start();
    case 2: return loadAreas();
    case 10: return sumAttribute();
    case 15: return writeNames();
    // There is nothing to do, but without this case the choice would reach the default and fail.
    case 20: return true;
    case 30: return newTerritory();
    case 31: return addToTerritory();
    case 40: return takeOut();
    case 50: return deleteTerritory();
    case 70: return writeAreas();
    case 80: return writePoints();
    default: return fail("PARAMETER TERDEF");
  }
}

}  // namespace

void TERDEF(int32_t& option) {
  TSKBAN("TERDEF");
  SHWTTL(0, "TERRITORY ASSIGNMENT");
  state(st::FAST) = 2;
  bool ok = false;
  try {
    ok = choice(option);
  } catch (const WaError& e) {
    SHWMSG(e.what());
    ok = false;
  }
  // Runs after every outcome, because a choice may return early or be left by a WaError with the
  // file still open.
  WACLOS(unit());
  EXECOM.TSKOK = ok ? 1 : 0;
}
