// The map layout: up to 5 regions, each a window shown in a viewport with a
// projection code, the layer lists of each kind (100 entries each: the
// geographic file's base and full names, the region and the drawing numbers,
// legends and feature-code ranges of the overlays) and 20 typed strings.
// The saved map moves the block as one byte image, so every field stands at
// its fixed byte position. Entry j (from 1) of a list lies at [j - 1].
#pragma once

#include <cstddef>
#include <cstdint>

struct REGLST_t {
  // zone quantisations: geographic file base name
  char ZQBAS[100][40];
  // zone quantisations: full file name
  char ZQFUL[100][50];
  // line quantisations
  char LQBAS[100][40];
  char LQFUL[100][50];
  // site quantisations
  char SQBAS[100][40];
  char SQFUL[100][50];
  // line-segment overlays
  char LOBAS[100][40];
  char LOFUL[100][50];
  // marker overlays
  char MOBAS[100][40];
  char MOFUL[100][50];
  // names overlays
  char TOBAS[100][40];
  char TOFUL[100][50];
  // polygon underlays
  char POBAS[100][40];
  char POFUL[100][50];
  // typed strings: text
  char STRTXT[20][80];
  // regions: window, world units
  float RGWIN[5][4];
  // regions: viewport, normalised units
  float RGVP[5][4];
  // regions: projection code (entries 1 to 5 used)
  int32_t RGPRJ[100];
  // region of each entry
  int32_t POREG[100];
  int32_t ZQREG[100];
  int32_t LQREG[100];
  int32_t SQREG[100];
  int32_t LOREG[100];
  int32_t MOREG[100];
  int32_t TOREG[100];
  // typed strings: box, normalised units
  float STBOX[20][4];
  // line quantisations: line number
  int32_t LQLIN[100];
  // site quantisations: marker number
  int32_t SQMRK[100];
  // line-segment overlays: line number
  int32_t LOLIN[100];
  // marker overlays: marker number
  int32_t MOMRK[100];
  // names overlays: text number
  int32_t TOTXT[100];
  // typed strings: text number
  int32_t STTXT[20];
  // polygon underlays: polygon number
  int32_t POPOL[100];
  // legend texts
  char LOLEG[100][10];
  char POLEG[100][10];
  char MOLEG[100][10];
  char TOLEG[100][10];
  // first feature codes
  int32_t LOFC1[100];
  int32_t POFC1[100];
  int32_t MOFC1[100];
  int32_t TOFC1[100];
  // last feature codes
  int32_t LOFC2[100];
  int32_t POFC2[100];
  int32_t MOFC2[100];
  int32_t TOFC2[100];
  // polygon underlays: outline switch (first byte 1 true, 0 false)
  int32_t POOUT[100];
};
static_assert(sizeof(REGLST_t) == 78360);
static_assert(offsetof(REGLST_t, ZQBAS) == 0);
static_assert(offsetof(REGLST_t, ZQFUL) == 4000);
static_assert(offsetof(REGLST_t, LQBAS) == 9000);
static_assert(offsetof(REGLST_t, LQFUL) == 13000);
static_assert(offsetof(REGLST_t, SQBAS) == 18000);
static_assert(offsetof(REGLST_t, SQFUL) == 22000);
static_assert(offsetof(REGLST_t, LOBAS) == 27000);
static_assert(offsetof(REGLST_t, LOFUL) == 31000);
static_assert(offsetof(REGLST_t, MOBAS) == 36000);
static_assert(offsetof(REGLST_t, MOFUL) == 40000);
static_assert(offsetof(REGLST_t, TOBAS) == 45000);
static_assert(offsetof(REGLST_t, TOFUL) == 49000);
static_assert(offsetof(REGLST_t, POBAS) == 54000);
static_assert(offsetof(REGLST_t, POFUL) == 58000);
static_assert(offsetof(REGLST_t, STRTXT) == 63000);
static_assert(offsetof(REGLST_t, RGWIN) == 64600);
static_assert(offsetof(REGLST_t, RGVP) == 64680);
static_assert(offsetof(REGLST_t, RGPRJ) == 64760);
static_assert(offsetof(REGLST_t, POREG) == 65160);
static_assert(offsetof(REGLST_t, ZQREG) == 65560);
static_assert(offsetof(REGLST_t, LQREG) == 65960);
static_assert(offsetof(REGLST_t, SQREG) == 66360);
static_assert(offsetof(REGLST_t, LOREG) == 66760);
static_assert(offsetof(REGLST_t, MOREG) == 67160);
static_assert(offsetof(REGLST_t, TOREG) == 67560);
static_assert(offsetof(REGLST_t, STBOX) == 67960);
static_assert(offsetof(REGLST_t, LQLIN) == 68280);
static_assert(offsetof(REGLST_t, SQMRK) == 68680);
static_assert(offsetof(REGLST_t, LOLIN) == 69080);
static_assert(offsetof(REGLST_t, MOMRK) == 69480);
static_assert(offsetof(REGLST_t, TOTXT) == 69880);
static_assert(offsetof(REGLST_t, STTXT) == 70280);
static_assert(offsetof(REGLST_t, POPOL) == 70360);
static_assert(offsetof(REGLST_t, LOLEG) == 70760);
static_assert(offsetof(REGLST_t, POLEG) == 71760);
static_assert(offsetof(REGLST_t, MOLEG) == 72760);
static_assert(offsetof(REGLST_t, TOLEG) == 73760);
static_assert(offsetof(REGLST_t, LOFC1) == 74760);
static_assert(offsetof(REGLST_t, POFC1) == 75160);
static_assert(offsetof(REGLST_t, MOFC1) == 75560);
static_assert(offsetof(REGLST_t, TOFC1) == 75960);
static_assert(offsetof(REGLST_t, LOFC2) == 76360);
static_assert(offsetof(REGLST_t, POFC2) == 76760);
static_assert(offsetof(REGLST_t, MOFC2) == 77160);
static_assert(offsetof(REGLST_t, TOFC2) == 77560);
static_assert(offsetof(REGLST_t, POOUT) == 77960);

extern REGLST_t REGLST;

namespace layout {
constexpr int32_t kRegions = 5;
// All feature codes.
constexpr int32_t kFirstCode = -2147483647, kLastCode = 2147483647;
}  // namespace layout
