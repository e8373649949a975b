// The catchment file (.CAT): sites, each with its location, label and
// symbol positions, up to five contours with a weight each, and the zones
// its catchment covers with a weight per zone. Record n (from 1) begins at
// word (n - 1) x RECSIZE + START; readers take both from the header.
#pragma once

#include <cstdint>
#include <string>

namespace cat {
constexpr int32_t kVersion = 4;
constexpr int32_t kMaxZones = 100;   // MXSZON
constexpr int32_t kMaxPoints = 200;  // MXCPTS
constexpr int32_t kMaxContours = 5;  // MXCONT
constexpr int32_t kStart = 33;
constexpr int32_t kRecordWords = 3 + 10 * kMaxZones / 4 + 2124;  // 2,377
}  // namespace cat

// The value block of a site record, word by word as it stands in the file.
// CX/CY(i, c) is CX[c - 1][i - 1].
struct CATVAL {
  float LOCN[2];
  float LABEL[2];
  float SYMB[2];
  float WINDOW[4];
  int32_t NCONT;
  int32_t NCPTS[cat::kMaxContours];
  float CWT[cat::kMaxContours];
  float CX[cat::kMaxContours][cat::kMaxPoints];
  float CY[cat::kMaxContours][cat::kMaxPoints];
  int32_t NSZONE;
  int32_t CZTYPE;
  int32_t CVSPR;  // reserved, 0
  float SZWT[cat::kMaxZones];
};
static_assert(sizeof(CATVAL) == 2124 * 4);

struct CATCOM_t {
  char FTITLE[80];
  char FIDENT[20];
  int32_t VERSNO;
  int32_t CHSPR;  // reserved, 0
  int32_t NOSITES;
  int32_t PROJ;
  int32_t RECSIZE;
  int32_t START;
  int32_t CHRES;  // reserved word 32
  char SITNAM[12];     // 10 characters and 2 blanks
  char SZNAME[1000];   // zone j at characters 10(j - 1) + 1 to 10j
  CATVAL V;
  int32_t LENNAM;  // characters of the zone names block
  int32_t LENVAL;  // words of the value block
};
extern CATCOM_t CATCOM;

// Opens NAME (WAOPEN mode MODE, update by default) and reads title, stamp
// and the seven header words. STATUS 0, or 99 after its message: another
// version ("CATCHMENT FILE VERSION SUPERCEDED"), or counts a sound file
// cannot hold (NOSITES < 0, START < 33, RECSIZE < 2377, the records past
// the end of the file). The file stays open.
void RCATHD(int32_t unit, const std::string& name, int32_t& status, int32_t mode = 1);
// Reads site record N. A record past the end of the file, NCONT not 1-5, a
// contour of more than 200 points or NSZONE not 0-100 refuse it (WaError
// with status 99 and the message).
void RCATRC(int32_t unit, int32_t n);
// Version 4, a new stamp; title, stamp and header words from word 1; START
// becomes 33.
void WCATHD(int32_t unit);
// Writes the current record as record N; RECSIZE becomes 2377.
void WCATRC(int32_t unit, int32_t n);
void CATSIZ();
void DCATHD();
void DCATRC();

namespace cat {
// Zone J's name (1-based), 10 characters.
inline std::string zoneName(int32_t j) { return std::string(CATCOM.SZNAME + 10 * (j - 1), 10); }
void setZoneName(int32_t j, const char* name10);
}  // namespace cat
