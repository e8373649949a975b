// The areas (combine) file (.CMB): areas, each a named group of zones with
// one weight per zone.
#pragma once

#include <cstdint>
#include <string>

struct CMBHDR {
  int32_t VERSNO;
  int32_t CMBSPR;  // 0
  int32_t NAREAS;
};
static_assert(sizeof(CMBHDR) == 3 * 4);

namespace cmb {
constexpr int32_t kVersion = 3;
constexpr int32_t kMaxZones = 1000;
}  // namespace cmb

struct CMBCOM_t {
  char CMBTTL[80];
  char CMBIDT[20];
  CMBHDR HDR;
  char ARNAME[10];
  int32_t NZONES;
  int32_t ARZTYP;
  float WEIGHT[cmb::kMaxZones];
  char ZONES[cmb::kMaxZones][16];
};
extern CMBCOM_t CMBCOM;

// Opens NAME read-only; title, stamp and header into CMBCOM; WA ends at 29.
// STATUS 0, or 99 after the three supersession lines (version not 3) or a
// message (areas that cannot fit the file).
void CMBRHD(int32_t unit, const std::string& name, int32_t& wa, int32_t& status);
void CMBRAR(int32_t unit, int32_t& wa);
// Version 3, word 2 := 0, a new stamp; from word 1. WA ends at 29.
void CMBWHD(int32_t unit, int32_t& wa);
void CMBWAR(int32_t unit, int32_t& wa);
