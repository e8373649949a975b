// The attribute file (.ATT): for the items of an item names list, any
// number of attributes, each a 30-character description, 10-character units
// and one real per item (RMISS where an item has no data).
#pragma once

#include <cstdint>
#include <string>

struct ATTHDR {
  int32_t VERSNO;
  int32_t ATSPAR;  // reserved, 0
  int32_t ATSIZE;  // words per attribute record, 11 + NITEMS as written
  int32_t ATWREC;  // word address of record 1
  int32_t ATWNAM;  // word address of the item names list
  int32_t NATTR;
  int32_t NITEMS;
};
static_assert(sizeof(ATTHDR) == 7 * 4);

struct ATTCOM_t {
  char ATTTTL[80];
  char ATTIDT[20];
  char ATDESC[30];
  char ATUNIT[10];
  ATTHDR HDR;
};
extern ATTCOM_t ATTCOM;

namespace att {
constexpr int32_t kVersion = 2;
// The per-item arrays hold this many values.
constexpr int32_t kMaxItems = 30000;
}  // namespace att

// Opens NAME for update and reads title, stamp and header. STATUS 0, or 99
// after its message when the version is not 2 or the header does not fit;
// the file stays open. MODE is WAOPEN's: -1 for a file that is only read.
void ATTRHD(int32_t unit, const std::string& name, int32_t& status, int32_t mode = 1);
// Reads record N: description and units into ATTCOM, NITEMS values. A
// record outside the file refuses it (WaError, status 99).
void ATTRRC(int32_t unit, int32_t n, float* values);
// Version 2, a new stamp; title, stamp and header from word 1. WA ends at 33.
void ATTWHD(int32_t unit, int32_t& wa);
void ATTWRC(int32_t unit, int32_t n, const float* values);
