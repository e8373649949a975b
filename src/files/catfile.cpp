/*
 * Keeps one catchment header and one current site in the global CATCOM and moves them to and from
 * the file. RCATHD opens the file and fills the header part; RCATRC and WCATRC then work out where
 * site n lies from START and RECSIZE, so the header values must be in place before a site is read.
 * Sites have a fixed size and can therefore be read in any order. The dump routines print CATCOM
 * as it stands and read nothing from the file.
 */
#include "files/catfile.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "files/recchk.h"
#include "files/stamps.h"
#include "files/wafile.h"

CATCOM_t CATCOM;

namespace {

constexpr const char* kKind = "CATCHMENT";

// Sites and file words both count from 1: with START 33 and RECSIZE 2377, n = 3 gives 2 x 2377 +
// 33 = 4787. The product is formed in 64 bits.
int32_t recordAddress(int32_t n) {
  return static_cast<int32_t>(static_cast<int64_t>(n - 1) * CATCOM.RECSIZE + CATCOM.START);
}

// The result is judged by message staying empty, so the caller must pass an empty string. The size
// test comes last, when the other values are known to be in range: two sites from word 33 need 32
// + 2 x 2377 = 4786 words.
bool headerSound(int32_t unit, std::string& message) {
  const CATCOM_t& c = CATCOM;
  if (c.NOSITES < 0) message = "CATCHMENT FILE DAMAGED - SITE COUNT OUT OF RANGE";
  else if (c.START < cat::kStart) message = "CATCHMENT FILE DAMAGED - RECORD START OUT OF RANGE";
  else if (c.RECSIZE < cat::kRecordWords) message = "CATCHMENT FILE DAMAGED - RECORD SIZE OUT OF RANGE";
  else if (c.START - 1 + static_cast<int64_t>(c.NOSITES) * c.RECSIZE > recchk::fileWords(unit))
    message = "CATCHMENT FILE DAMAGED - SITES DO NOT FIT THE FILE";
  return message.empty();
}

}  // namespace

// Copies exactly 10 characters without a terminator, so name10 must be blank-padded; j = 3 fills
// bytes 20 to 29.
void cat::setZoneName(int32_t j, const char* name10) { std::memcpy(CATCOM.SZNAME + 10 * (j - 1), name10, 10); }

// LENVAL counts the words of CATVAL: CX, CY, SZWT, CWT and ten position and window reals, scaled
// by NWPR, then NCPTS and four single integers. With NWPR 1, 200 points, 5 contours and 100 zones
// that is 2115 + 9 = 2124.
void CATSIZ() {
  const EXECOM_t& e = EXECOM;
  CATCOM.LENNAM = 10 * e.MXSZON;
  CATCOM.LENVAL = e.NWPR * (2 * e.MXCPTS * e.MXCONT + e.MXSZON + e.MXCONT + 10) + e.MXCONT + 4;
}

void RCATHD(int32_t unit, const std::string& name, int32_t& status, int32_t mode) {
  WAOPEN(unit, name, mode);
  int32_t wa = 1;
  // Title and stamp fill 25 words and the header seven more.
  recchk::within(kKind, unit, 1, 32);
  stamps::readHead(unit, CATCOM.FTITLE, CATCOM.FIDENT, wa);
  int32_t w[7];
  WAGETI(unit, w, 7, wa);
  CATCOM.VERSNO = w[0];
  CATCOM.CHSPR = w[1];
  CATCOM.NOSITES = w[2];
  CATCOM.PROJ = w[3];
  CATCOM.RECSIZE = w[4];
  CATCOM.START = w[5];
  CATCOM.CHRES = w[6];
  status = stamps::checkVersion(FileKind::Catchment, CATCOM.VERSNO);
  if (status != 0) return;
  std::string message;
  if (!headerSound(unit, message)) {
    SHWMSG(message);
    status = 99;
    return;
  }
  CATSIZ();
}

void RCATRC(int32_t unit, int32_t n) {
  // RCATHD leaves the values of a refused header in CATCOM, so they are tested again before they
  // enter the address.
  if (n < 1 || CATCOM.RECSIZE < cat::kRecordWords || CATCOM.START < cat::kStart)
    recchk::refuse("CATCHMENT FILE DAMAGED - RECORD OUT OF RANGE");
  int32_t wa = recordAddress(n);
  recchk::within(kKind, unit, wa, cat::kRecordWords);
  CATSIZ();
  WAGETC(unit, CATCOM.SITNAM, 10, wa);
  CATCOM.SITNAM[10] = CATCOM.SITNAM[11] = ' ';
  WAGETC(unit, CATCOM.SZNAME, 1000, wa);
  // Read into a local copy first, so a refused record leaves CATCOM.V as it was.
  CATVAL v;
  WAGETI(unit, reinterpret_cast<int32_t*>(&v), 2124, wa);
  if (v.NCONT < 1 || v.NCONT > cat::kMaxContours) recchk::outOfRange(kKind, "CONTOUR COUNT");
  for (int32_t c = 0; c < v.NCONT; ++c)
    if (v.NCPTS[c] < 0 || v.NCPTS[c] > cat::kMaxPoints) recchk::outOfRange(kKind, "CONTOUR POINT COUNT");
  if (v.NSZONE < 0 || v.NSZONE > cat::kMaxZones) recchk::outOfRange(kKind, "ZONE COUNT");
  CATCOM.V = v;
}

void WCATHD(int32_t unit) {
  CATCOM.VERSNO = cat::kVersion;
  int32_t wa = 1;
  stamps::writeHead(unit, CATCOM.FTITLE, CATCOM.FIDENT, wa);
  // The order must match the one in which RCATHD unpacks the words.
  const int32_t w[7] = {CATCOM.VERSNO, CATCOM.CHSPR, CATCOM.NOSITES, CATCOM.PROJ,
                        CATCOM.RECSIZE, CATCOM.START, CATCOM.CHRES};
  WAPUTI(unit, w, 7, wa);
  CATCOM.START = wa;
}

void WCATRC(int32_t unit, int32_t n) {
  CATSIZ();
  if (CATCOM.START < cat::kStart) CATCOM.START = cat::kStart;
  // A file of longer records keeps its record size: its other records stay where they are.
  if (CATCOM.RECSIZE < cat::kRecordWords) CATCOM.RECSIZE = cat::kRecordWords;
  int32_t wa = recordAddress(n);
  CATCOM.SITNAM[10] = CATCOM.SITNAM[11] = ' ';
  WAPUTC(unit, CATCOM.SITNAM, 12, wa);
  WAPUTC(unit, CATCOM.SZNAME, 1000, wa);
  WAPUTI(unit, reinterpret_cast<const int32_t*>(&CATCOM.V), 2124, wa);
}

void DCATHD() {
  if (EXECOM.DBGLEV < 3) return;
  logLine(" XXX CATCHMENT FILE HEADER");
  logLine(" NOSITES, PROJ, RECSIZE, START" +
          fortran::line("(4I8)", {CATCOM.NOSITES, CATCOM.PROJ, CATCOM.RECSIZE, CATCOM.START}));
}

void DCATRC() {
  if (EXECOM.DBGLEV < 4) return;
  const CATVAL& v = CATCOM.V;
  logLine(" XX CATCHMENT FILE RECORD XX  " + std::string(CATCOM.SITNAM, 10));
  logLine(" LOCN LABEL SYMB" + fortran::line("(6F10.4)", {v.LOCN[0], v.LOCN[1], v.LABEL[0], v.LABEL[1], v.SYMB[0],
                                                          v.SYMB[1]}));
  logLine(" WINDOW" + fortran::line("(4F10.4)", {v.WINDOW[0], v.WINDOW[1], v.WINDOW[2], v.WINDOW[3]}));
  // Counts are clamped because V may hold values that did not come through RCATRC's checks.
  const int32_t nc = std::min(std::max(v.NCONT, 0), cat::kMaxContours);
  for (int32_t c = 0; c < nc; ++c) {
    logLine(fortran::line("(I4,F10.4)", {c + 1, v.CWT[c]}));
    std::vector<fortran::Item> xy;
    const int32_t np = std::min(std::max(v.NCPTS[c], 0), cat::kMaxPoints);
    for (int32_t i = 0; i < np; ++i) {
      xy.push_back(v.CX[c][i]);
      xy.push_back(v.CY[c][i]);
    }
    if (!xy.empty())
      for (const std::string& l : fortran::write("(10F8.3)", xy)) logLine(l);
  }
  const int32_t nz = std::min(std::max(v.NSZONE, 0), cat::kMaxZones);
  for (int32_t j = 1; j <= nz; ++j)
    logLine(" WT ZONE" + fortran::line("(F10.3)", {v.SZWT[j - 1]}) + " " + cat::zoneName(j));
}
