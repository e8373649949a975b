// The map state. Its first words are the counts of the display, quantisation
// and temporary lists; later subsystems add their fields after them. The
// saved map moves the first LENMAP bytes of the block word by word.
#pragma once

#include <cstdint>

struct MAPCOM_t {
  int32_t NDISP;   // display items
  int32_t NQLST1;  // quantisation list of variate 1
  int32_t NQLST2;  // quantisation list of variate 2
  int32_t NTEMP;   // temporary item list
  // Map heading of the banner: three 10-character lines.
  char HEADNG[32];
  // Viewports of the legends, palette, descriptions and diagrams
  // (xmin, xmax, ymin, ymax, normalised units; all 0 when unset).
  float VIEWZL[4];
  float VIEWSL[4];
  float VIEWST[4];
  float VIEWGL[4];
  float VIEWP[4];
  float VIEWD[4];
  float VIEWH[4];
  // File-name slots of the 30 file types (type k at index k - 1): input base
  // and full names, output base and full names; blank-padded.
  char FINBAS[30][40];
  char FINFUL[30][50];
  char FOTBAS[30][40];
  char FOTFUL[30][50];
  // Zone building: the joining tolerances (x, y) of the BLDZON run that last
  // wrote TARVO4.TMP; BLDTOK is 1 until ENTGEO option 2 has read that text.
  float BLDTOL[2];
  int32_t BLDTOK;
};

extern MAPCOM_t MAPCOM;
