/*
 * Reads and writes attribute files: a header, then records of equal length, each with a
 * description, a unit and one real per item. The header in ATTCOM is shared state: the record
 * calls take their addresses and item count from it, so it must be filled before them, by ATTRHD
 * or by the caller.
 */
#include "files/attfile.h"

#include <cstring>

#include "common/prompts.h"
#include "files/recchk.h"
#include "files/stamps.h"
#include "files/wafile.h"

ATTCOM_t ATTCOM;

namespace {

constexpr const char* kKind = "ATTRIBUTE";

// Names take four words an item: 10 items from word 29 end at word 68, which the file must reach.
// A record needs 11 words of text (8 for 30 characters, 3 for 10) plus one per item.
bool headerFits(int32_t unit, const ATTHDR& h) {
  if (h.NITEMS < 0 || h.NITEMS > att::kMaxItems || h.NATTR < 0) return false;
  int64_t size = recchk::fileWords(unit);
  if (h.NITEMS > 0 && (h.ATWNAM < 1 || h.ATWNAM + 4LL * h.NITEMS - 1 > size)) return false;
  if (h.NATTR > 0) {
    if (h.ATSIZE < 11 + h.NITEMS || h.ATWREC < 1) return false;
    if (h.ATWREC + static_cast<int64_t>(h.NATTR) * h.ATSIZE - 1 > size) return false;
  }
  return true;
}

int32_t recordAddress(int32_t n) {
  const ATTHDR& h = ATTCOM.HDR;
  recchk::count(kKind, "RECORD NUMBER", n, 1, INT32_MAX);
  recchk::count(kKind, "ITEM COUNT", h.NITEMS, 0, att::kMaxItems);
  // Worked out in 64 bits, as the product can pass 32: ATWREC 100, ATSIZE 21 and n = 3 give word
  // 142.
  int64_t wa = h.ATWREC + static_cast<int64_t>(n - 1) * h.ATSIZE;
  recchk::count(kKind, "RECORD ADDRESS", wa, 1, INT32_MAX - 11 - h.NITEMS);
  return static_cast<int32_t>(wa);
}

}  // namespace

void ATTRHD(int32_t unit, const std::string& name, int32_t& status, int32_t mode) {
  WAOPEN(unit, name, mode);
  int32_t wa = 1;
  status = stamps::readHeader(unit, FileKind::Attribute, ATTCOM.ATTTTL, ATTCOM.ATTIDT, ATTCOM.HDR, wa);
  if (status == 0 && !headerFits(unit, ATTCOM.HDR)) {
    SHWMSG("ATTRIBUTE FILE DAMAGED - HEADER DOES NOT FIT THE FILE");
    status = 99;
  }
}

void ATTRRC(int32_t unit, int32_t n, float* values) {
  int32_t wa = recordAddress(n);
  int32_t nitems = ATTCOM.HDR.NITEMS;
  recchk::within(kKind, unit, wa, 11 + static_cast<int64_t>(nitems));
  WAGETC(unit, ATTCOM.ATDESC, 30, wa);
  WAGETC(unit, ATTCOM.ATUNIT, 10, wa);
  WAGETR(unit, values, nitems, wa);
}

void ATTWHD(int32_t unit, int32_t& wa) {
  ATTCOM.HDR.VERSNO = fileVersion(FileKind::Attribute);
  wa = 1;
  stamps::writeHead(unit, ATTCOM.ATTTTL, ATTCOM.ATTIDT, wa);
  int32_t w[7];
  std::memcpy(w, &ATTCOM.HDR, sizeof w);
  WAPUTI(unit, w, 7, wa);
}

void ATTWRC(int32_t unit, int32_t n, const float* values) {
  int32_t wa = recordAddress(n);
  WAPUTC(unit, ATTCOM.ATDESC, 30, wa);
  WAPUTC(unit, ATTCOM.ATUNIT, 10, wa);
  WAPUTR(unit, values, ATTCOM.HDR.NITEMS, wa);
}
