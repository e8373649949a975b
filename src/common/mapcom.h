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
};

extern MAPCOM_t MAPCOM;
