/*
 * Defines the zero-initialised storage behind the item lists and work blocks the header declares.
 */
#include "common/itemlists.h"

char MAPLST[itm::kSlots][16];
char QNTLS1[itm::kSlots][16];
char QNTLS2[itm::kSlots][16];
char TMPLST[itm::kSlots][16];
int16_t ITMTYP[itm::kSlots];
int16_t DSPFLG[itm::kSlots];
int16_t ITMCLS[2][itm::kSlots];
SPCWRK_t SPCWRK;
SCRWRK_t SCRWRK;
