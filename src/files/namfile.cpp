/*
 * Moves the names file between disk and memory in two steps that share NAMCOM and the word address
 * WA. The header call comes first and leaves WA at the first name; the list call takes its count
 * from NAMCOM.HDR.NNAMES, so a writer sets that count before either step.
 */
#include "files/namfile.h"

#include <cstring>

#include "common/prompts.h"
#include "files/recchk.h"
#include "files/stamps.h"
#include "files/wafile.h"

NAMCOM_t NAMCOM;

namespace {
constexpr const char* kKind = "NAMES";
}

void NAMRHD(int32_t unit, const std::string& name, int32_t& wa, int32_t& status) {
  WAOPEN(unit, name, -1);
  wa = 1;
  status = stamps::readHeader(unit, FileKind::Names, NAMCOM.NAMTTL, NAMCOM.NAMIDT, NAMCOM.HDR, wa);
  int32_t n = NAMCOM.HDR.NNAMES;
  // A name takes 4 words: with WA at 29 and 3 names the last word needed is 29 + 12 - 1 = 40.
  if (status == 0 && (n < 0 || n > nam::kMaxNames || wa + 4LL * n - 1 > recchk::fileWords(unit))) {
    SHWMSG("NAMES FILE DAMAGED - NAMES DO NOT FIT THE FILE");
    status = 99;
  }
}

void NAMRLS(int32_t unit, char (*names)[16], int32_t& wa) {
  int32_t n = NAMCOM.HDR.NNAMES;
  recchk::count(kKind, "NAME COUNT", n, 0, nam::kMaxNames);
  recchk::within(kKind, unit, wa, 4LL * n);
  WAGETC(unit, names[0], 16 * n, wa);
}

void NAMWHD(int32_t unit, int32_t& wa) {
  NAMCOM.HDR.VERSNO = fileVersion(FileKind::Names);
  wa = 1;
  stamps::writeHead(unit, NAMCOM.NAMTTL, NAMCOM.NAMIDT, wa);
  int32_t w[3];
  std::memcpy(w, &NAMCOM.HDR, sizeof w);
  WAPUTI(unit, w, 3, wa);
}

void NAMWLS(int32_t unit, const char (*names)[16], int32_t& wa) {
  int32_t n = NAMCOM.HDR.NNAMES;
  recchk::count(kKind, "NAME COUNT", n, 0, nam::kMaxNames);
  WAPUTC(unit, names[0], 16 * n, wa);
}
