#include <algorithm>
#include <cstring>

#include "common/attarr.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/mapcom.h"

EXECOM_t EXECOM;
EXSTAT_t EXSTAT;
MAPCOM_t MAPCOM;
ATTARR_t ATTARR;

namespace common {

namespace {
void setText(char* field, int n, const char* text) {
  std::memset(field, ' ', n);
  std::memcpy(field, text, std::min<size_t>(n, std::strlen(text)));
}

struct StartUp {
  StartUp() { resetExecom(); }
} startUp;
}  // namespace

void resetExecom() {
  EXECOM = EXECOM_t{};
  EXECOM.TSKOK = 1;
  EXECOM.GATEOK = 1;
  EXECOM.LUNTRM = 0;
  EXECOM.LUNLOG = 116;
  EXECOM.LUNMEN = 117;
  EXECOM.LUNSAV = 119;
  EXECOM.LUNLST = 120;
  EXECOM.LUNTUT = 124;
  for (int i = 0; i < 8; ++i) EXECOM.LUNDAT[i] = 121 + i;
  EXECOM.LUNGEO = 121;
  EXECOM.RMISS = 1.7e38f;
  EXECOM.XYMISS = 1.7e38f;
  EXECOM.RLARGE = 1.7e38f;
  EXECOM.LENMAP = 7554;
  EXECOM.LENLUT = 13480;
  EXECOM.LENDEV = 10652;
  EXECOM.LENREG = 78360;
  EXECOM.LENSTA = 404;
  EXECOM.LENHDG = 30;
  EXECOM.LENKCL = 52;
  EXECOM.NFTYPE = 30;
  EXECOM.LENBAS = 40;
  EXECOM.LENFUL = 50;
  EXECOM.MAXITM = 30000;
  EXECOM.MXZPOL = 500;
  EXECOM.MXSPTS = 5000;
  EXECOM.MXPSEG = 5000;
  EXECOM.MXNSEG = 100;
  EXECOM.MXFPTS = 20000;
  EXECOM.MXFAST = 60000;
  EXECOM.MXOPTS = 10000;
  EXECOM.MXIPTS = 50000;
  EXECOM.MXFCOD = 10;
  EXECOM.MXAZON = 1000;
  EXECOM.MXSZON = 100;
  EXECOM.MXCPTS = 200;
  EXECOM.MXCONT = 5;
  EXECOM.NWPR = 1;
  EXECOM.LENNAM = 16;
  EXECOM.MXFEAT = 2147483647;
  EXECOM.MXLAYR = 100;
  EXECOM.MXSTRG = 20;
  setText(EXECOM.VERTTL, 60, "Tarvo Spatial Data Display & Analysis System");
  setText(EXECOM.FMTBUF, 80, "");
  setText(EXECOM.PRMBUF, 80, "");
}

}  // namespace common
