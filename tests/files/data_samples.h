// The sample attribute, names and areas files of the tests, as the
// independent writer tools/datacheck/datacheck.py also makes them.
#pragma once

#include <cstring>
#include <string>

#include "files/attfile.h"
#include "files/cmbfile.h"
#include "files/namfile.h"
#include "files/wafile.h"
#include "geo_fixture.h"

namespace samples {

using geofix::text;

// Three items, two attributes, laid out as the system's writers do.
inline void writeAttributes(int32_t unit, const std::string& path) {
  WAOPEN(unit, path, 2);
  text(ATTCOM.ATTTTL, 80, "POPULATION");
  ATTCOM.HDR = ATTHDR{0, 0, 14, 45, 33, 2, 3};
  int32_t wa;
  ATTWHD(unit, wa);
  WAPUTC(unit, "ALPHA           BETA            GAMMA           ", 48, wa);
  const float v1[3] = {1.5f, 1.7e38f, 3.0f}, v2[3] = {10, 20, 30};
  text(ATTCOM.ATDESC, 30, "PERSONS");
  text(ATTCOM.ATUNIT, 10, "COUNT");
  ATTWRC(unit, 1, v1);
  text(ATTCOM.ATDESC, 30, "HOUSEHOLDS");
  text(ATTCOM.ATUNIT, 10, "UNITS");
  ATTWRC(unit, 2, v2);
  WACLOS(unit);
}

inline const char (*sampleNames())[16] {
  static const char names[3][16] = {{'A', 'A', 'A', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '},
                                    {'B', 'B', 'B', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '},
                                    {'C', 'C', 'C', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}};
  return names;
}

// The first N of the names AAA, BBB, CCC.
inline void writeNames(int32_t unit, const std::string& path, int32_t n) {
  WAOPEN(unit, path, 2);
  text(NAMCOM.NAMTTL, 80, "NAMES");
  NAMCOM.HDR = NAMHDR{0, 0, n};
  int32_t wa;
  NAMWHD(unit, wa);
  NAMWLS(unit, sampleNames(), wa);
  WACLOS(unit);
}

// One area NORTH of the zones Z1 and Z2.
inline void writeAreas(int32_t unit, const std::string& path) {
  WAOPEN(unit, path, 2);
  text(CMBCOM.CMBTTL, 80, "AREAS");
  CMBCOM.HDR = CMBHDR{0, 7, 1};
  int32_t wa;
  CMBWHD(unit, wa);
  text(CMBCOM.ARNAME, 10, "NORTH");
  CMBCOM.NZONES = 2;
  CMBCOM.ARZTYP = 4;
  CMBCOM.WEIGHT[0] = 0.25f;
  CMBCOM.WEIGHT[1] = 0.75f;
  text(CMBCOM.ZONES[0], 16, "Z1");
  text(CMBCOM.ZONES[1], 16, "Z2");
  CMBWAR(unit, wa);
  WACLOS(unit);
}

}  // namespace samples
