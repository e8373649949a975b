// Debug dumps of the data-file blocks to the output file; each writes only
// when the debug print level reaches its own level, and changes nothing.
#pragma once

void DMPFIL();  // 3: the file-name slots
void DMPMAP();  // 2: the map state's counts and state words
void DMPGHD();  // 2: the geographic header with its title
void DMPAHD();  // 2: the attribute header
void DMPCHD();  // 3: the areas header
