// Readers of other systems' exchange formats under ENTGEO's reader contract.
#pragma once

#include <cstdint>

void DXF(int32_t& status, int32_t option, int32_t& wa);     // 50
void MAPINF(int32_t& status, int32_t option, int32_t& wa);  // 71 MIF with MID, 72 MIF alone
void ATLAS(int32_t& status, int32_t option, int32_t& wa);   // 60
void IDRISI(int32_t& status, int32_t option, int32_t& wa);  // 81 points, 82 lines, 83 polygons
void GEOSAS(int32_t& status, int32_t option, int32_t& wa);  // 5 fixed columns, 6 free format
