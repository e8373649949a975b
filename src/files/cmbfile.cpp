/*
 * Reads and writes the areas file in sequence, with the global CMBCOM holding the header and one
 * current area. Areas vary in length, so none can be addressed by number: the header routine sets
 * wa to the first area and each area call moves it on to the next.
 */
#include "files/cmbfile.h"

#include <cstring>

#include "common/prompts.h"
#include "files/recchk.h"
#include "files/stamps.h"
#include "files/wafile.h"

CMBCOM_t CMBCOM;

namespace {
constexpr const char* kKind = "AREAS";
}

void CMBRHD(int32_t unit, const std::string& name, int32_t& wa, int32_t& status) {
  WAOPEN(unit, name, -1);
  wa = 1;
  status = stamps::readHeader(unit, FileKind::Areas, CMBCOM.CMBTTL, CMBCOM.CMBIDT, CMBCOM.HDR, wa);
  int32_t n = CMBCOM.HDR.NAREAS;
  // An area takes at least 5 words, so 10 areas from word 29 need 78. The 5LL keeps a huge count
  // from overflowing.
  if (status == 0 && (n < 0 || wa + 5LL * n - 1 > recchk::fileWords(unit))) {
    SHWMSG("AREAS FILE DAMAGED - AREAS DO NOT FIT THE FILE");
    status = 99;
  }
}

void CMBRAR(int32_t unit, int32_t& wa) {
  recchk::within(kKind, unit, wa, 5);
  int32_t w[5];
  WAGETI(unit, w, 5, wa);
  int32_t nz = w[3];
  recchk::count(kKind, "AREA ZONE COUNT", nz, 0, cmb::kMaxZones);
  // Each zone takes 5 words, one for its weight and four for its 16 characters, so 3 zones add 15
  // to the fixed five. CMBCOM is changed only after both checks.
  recchk::within(kKind, unit, wa, 5LL * nz);
  recchk::unpack(w, CMBCOM.ARNAME, 10);
  CMBCOM.NZONES = nz;
  CMBCOM.ARZTYP = w[4];
  WAGETR(unit, CMBCOM.WEIGHT, nz, wa);
  WAGETC(unit, CMBCOM.ZONES[0], 16 * nz, wa);
}

// NAREAS goes out as the caller left it in HDR.
void CMBWHD(int32_t unit, int32_t& wa) {
  CMBCOM.HDR.VERSNO = fileVersion(FileKind::Areas);
  CMBCOM.HDR.CMBSPR = 0;
  wa = 1;
  stamps::writeHead(unit, CMBCOM.CMBTTL, CMBCOM.CMBIDT, wa);
  int32_t w[3];
  std::memcpy(w, &CMBCOM.HDR, sizeof w);
  WAPUTI(unit, w, 3, wa);
}

// Lays the area out as CMBRAR reads it: the name in w[0] to w[2], zone count, type, all weights,
// then all zone names.
void CMBWAR(int32_t unit, int32_t& wa) {
  int32_t nz = CMBCOM.NZONES;
  recchk::count(kKind, "AREA ZONE COUNT", nz, 0, cmb::kMaxZones);
  int32_t w[5];
  recchk::pack(CMBCOM.ARNAME, 10, w);
  w[3] = nz;
  w[4] = CMBCOM.ARZTYP;
  WAPUTI(unit, w, 5, wa);
  WAPUTR(unit, CMBCOM.WEIGHT, nz, wa);
  WAPUTC(unit, CMBCOM.ZONES[0], 16 * nz, wa);
}
