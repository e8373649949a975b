/*
 * Maps file type numbers 1 to 30 to extensions, question words and the name slots in MAPCOM, and
 * edits the blank-padded names kept there. FULNAM builds a full name from a typed one, SETEXT and
 * STPEXT change or remove an extension, and FNMCLS picks a class word from the program state.
 * Names have fixed lengths and no terminator.
 */
#include "files/filnam.h"

#include <cstring>

#include "common/exstat.h"
#include "common/mapcom.h"

// Type k starts at offset 4(k - 1): type 5 at 16, ".GEO". Inserting an entry renumbers all later
// types, here and in kKinds.
const char FILTAB[121] =
    ".DEV.DEV.ATT.ATT.GEO.GEO.XXX.DAT.PRS.TIM.SAV.MRK.PAL.NAM.XXX.SCR.PRM.CNM.TMP.TMP.TMP.TMP.TMP.CMB.HRD.TXT.WK1."
    "DIG.LOC.CAT";

namespace filnam {

namespace {
const char* const kKinds[kTypes] = {
    " DEVICE",       " HARD-COPY DEVICE", " ATTRIBUTE", " ATTRIBUTE", " GEOGRAPHIC", " GEOGRAPHIC",
    "",              " EXTERNAL DATA",    " PRESENTATION", " TIME LAPSE", " SAVED DISPLAY", " MARKER",
    " PALLETTE",     " NAMES",            "",           "",           " PARAMETER", " COLOUR NAMES",
    "",              "",                  "",           "",           "",           " COMBINE",
    " HARD COPY",    " TEXT ATTRIBUTE",   " WK1 SPREADSHEET", " DIGITISER", " LOCATION ALLOCATION",
    " SITE CATCHMENT"};

bool valid(int32_t k) { return k >= 1 && k <= kTypes; }
}  // namespace

std::string extension(int32_t k) { return valid(k) ? std::string(FILTAB + 4 * (k - 1), 4) : std::string(); }
std::string kindWord(int32_t k) { return valid(k) ? kKinds[k - 1] : ""; }

// These four do not test k, which must be 1 to 30.
char* inputBase(int32_t k) { return MAPCOM.FINBAS[k - 1]; }
char* inputFull(int32_t k) { return MAPCOM.FINFUL[k - 1]; }
char* outputBase(int32_t k) { return MAPCOM.FOTBAS[k - 1]; }
char* outputFull(int32_t k) { return MAPCOM.FOTFUL[k - 1]; }

void resetSlots(int32_t first) {
  for (int32_t k = first; k <= kTypes; ++k) {
    std::memset(inputBase(k), ' ', kBase);
    std::memset(outputBase(k), ' ', kBase);
    for (char* f : {inputFull(k), outputFull(k)}) {
      std::memset(f, ' ', kFull);
      std::memcpy(f, "NOT-SET", 7);
    }
  }
}

// Scanning backwards lets a separator end the search before a dot in a directory name is met:
// "MAPS\UK.GEO" gives 7, "A.B\UK" gives -1.
int32_t lastDot(const char* text, int32_t n) {
  for (int32_t i = n - 1; i >= 0; --i) {
    if (text[i] == '.') return i;
    if (text[i] == '\\' || text[i] == '/' || text[i] == ':') return -1;
  }
  return -1;
}

}  // namespace filnam

void FULNAM(const char* name, char* full, int32_t k, bool append) {
  std::memset(full, ' ', filnam::kFull);
  if (name[0] == '*') {
    std::memcpy(full, "\\TARVO\\", 7);
    std::memcpy(full + 7, name + 1, 13);
  } else {
    std::memcpy(full, name, filnam::kBase);
  }
  // Finds the end by the last non-blank, so blanks inside a name survive. Stopping at 45 leaves
  // room for the extension.
  int32_t l = 0;
  for (int32_t i = 0; i < 45; ++i)
    if (full[i] != ' ') l = i + 1;
  // An extension already in the name is not noticed, so append must be false for such names.
  if (append) std::memcpy(full + l, FILTAB + 4 * (k - 1), 4);
}

void SETEXT(char* full, const char* ext) {
  int32_t p = filnam::lastDot(full, filnam::kFull);
  if (p < 0) return;
  // The limit matters for a dot near the end: at offset 48 only two characters are written.
  for (int32_t i = 0; i < 4 && p + i < filnam::kFull; ++i) full[p + i] = ext[i];
}

void STPEXT(char* base) {
  // Positions 2 to 38: a "." in position 1 or after 38 is no extension.
  int32_t p = filnam::lastDot(base, 38);
  if (p < 1) return;
  std::memset(base + p, ' ', static_cast<size_t>(filnam::kBase - p));
}

void FNMCLS(char* text, int32_t& length, int32_t select) {
  std::memset(text, ' ', 20);
  length = 0;
  const char* word = "";
  // MTPROG 10 takes precedence over MTYPE. A type without a word gives length 0 and blank text.
  if (state(st::MTPROG) == 10) {
    word = select == 1 ? " PRIMARY" : " SECONDARY";
  } else {
    switch (state(st::MTYPE)) {
      case 2: word = " ZONES"; break;
      case 3: word = " LINES"; break;
      case 4: word = " SITES"; break;
      case 22: word = select == 1 ? " PRIMARY" : " SECONDARY"; break;
      case 23: word = select == 1 ? " ZONES" : " LINES"; break;
      case 24: word = select == 1 ? " ZONES" : " SITES"; break;
      default: break;
    }
  }
  length = static_cast<int32_t>(std::strlen(word));
  std::memcpy(text, word, static_cast<size_t>(length));
}

namespace {
// The slots hold "NOT-SET" and blanks from the start of the run.
const bool kSlotsReady = (filnam::resetSlots(), true);
}  // namespace
