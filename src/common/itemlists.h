// The per-item arrays of the map, indexed by display-list position: the
// display list with its item types and display flags, the quantisation
// lists, the temporary item list with its types, and the classes of the
// display items per variate. Entry i (from 1) of a list lies at [i - 1];
// every array has one entry more than the item capacity (30,000).
#pragma once

#include <cstdint>

namespace itm {
constexpr int32_t kSlots = 30001;
// Item types.
constexpr int16_t kZone = 1, kLine = 2, kSite = 3;
// Classes that are no class: missing data and outside the attribute data.
constexpr int16_t kMissing = -1, kExcluded = -2;
}  // namespace itm

// Item names, 16 characters (a 10-character name and 6 blanks).
extern char MAPLST[itm::kSlots][16];  // the map display list, NDISP entries
extern char QNTLS1[itm::kSlots][16];  // quantisation list 1, NQLST1 entries
extern char QNTLS2[itm::kSlots][16];  // quantisation list 2, NQLST2 entries
extern char TMPLST[itm::kSlots][16];  // the temporary item list, NTEMP entries

extern int16_t ITMTYP[itm::kSlots];  // type of each display item
extern int16_t DSPFLG[itm::kSlots];  // display flag (1 shown, 0 not); site analysis keeps positions here
// ITMCLS(i, v), the class of display item i for variate v, is ITMCLS[v-1][i-1].
extern int16_t ITMCLS[2][itm::kSlots];

// Work block of the item selections: the types of the temporary items.
struct SPCWRK_t {
  int16_t TMPTYP[itm::kSlots];
};
extern SPCWRK_t SPCWRK;

// Scratch arrays shared by the drawing and selection commands.
struct SCRWRK_t {
  float SCRA[itm::kSlots];
  float SCRB[itm::kSlots];
  int32_t SCRC[itm::kSlots];
};
extern SCRWRK_t SCRWRK;
