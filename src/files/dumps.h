// Debug dumps of the data-file blocks to the output file; each writes only
// when the debug print level reaches its own level, and changes nothing.
#pragma once

#include <cstdint>

void DMPFIL();  // 3: the file-name slots
void DMPMAP();  // 2: the map state's counts and state words
void DMPGHD();  // 2: the geographic header with its title
void DMPAHD();  // 2: the attribute header
void DMPCHD();  // 3: the areas header
void DMPSEL();  // 2: the attribute selection
void DMPQNT();  // 2: the quantisation
// 3: the first 40 entries of a column, from its entry 1.
void DMPVAL(const float* values);
void DMPPTR(const int16_t* pointers);

// The current geographic records and the map layout.
void DMPZON();  // 3: the current zone
void DMPPOL();  // 2: the current polygon
void DMPSEG();  // 3: the current segment
void DMPFST();  // 2: the current fast polygon
void DMPPWN();  // 2: the current polygon-window entry
void DMPNET();  // 2: the current line network
void DMPPNT();  // 2: the current point
void DMPREG();  // 3: the map layout
