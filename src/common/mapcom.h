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
};

extern MAPCOM_t MAPCOM;
