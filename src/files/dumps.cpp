#include "files/dumps.h"

#include <string>

#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/mapcom.h"
#include "common/seqfile.h"
#include "files/attfile.h"
#include "files/cmbfile.h"
#include "files/filnam.h"
#include "files/geofile.h"

namespace {
using fortran::formatA;
using fortran::formatG;
using fortran::formatI;

std::string ints(std::initializer_list<int32_t> v, int w) {
  std::string s;
  for (int32_t x : v) s += formatI(x, w);
  return s;
}
}  // namespace

void DMPFIL() {
  if (EXECOM.DBGLEV < 3) return;
  logLine(" SYSTEM FILES");
  for (int32_t k = 1; k <= filnam::kTypes; ++k)
    logLine(' ' + formatI(k, 3) + " INPUT=" + std::string(filnam::inputFull(k), 50) + " OUTPUT=" +
            std::string(filnam::outputFull(k), 50));
}

void DMPMAP() {
  if (EXECOM.DBGLEV < 2) return;
  logLine(" NO DISPLAY & QUANT & TEMP ITEMS" + ints({MAPCOM.NDISP, MAPCOM.NQLST1, MAPCOM.NQLST2, MAPCOM.NTEMP}, 5));
  logLine(" MTPROG,MTYPE,NOVAR,MAPMOD " + ints({state(st::MTPROG), state(st::MTYPE), state(st::NOVAR),
                                               state(st::MAPMOD), state(st::NATTS), state(st::NREG),
                                               state(st::SAMODE)},
                                              4));
}

void DMPGHD() {
  if (EXECOM.DBGLEV < 2) return;
  const GEOHDR& h = GEOCUR.HDR;
  logLine(" XXXX GEOG FILE HEADERX XXXXX" + std::string(GEOTXT.FTITLE, 80) + " VERSION NO:" + formatI(h.VERSNO, 3));
  logLine(" NO ZONES & WA " + formatI(h.NZONE, 5) + formatI(h.WAZONE, 9) + " NO POLYGONS & WA" +
          formatI(h.NPOLY, 6) + formatI(h.WAPOLY, 9));
  logLine(" NO SEGS & WA" + formatI(h.NSEG, 6) + formatI(h.WASEG, 9) + " NO POINTS & WA" + formatI(h.NPNT, 6) +
          formatI(h.WAPNT, 9));
  logLine(" NO LINE NETWORKS & WA" + formatI(h.NNET, 6) + formatI(h.WANET, 9));
  logLine(" NO FAST & WA" + ints({h.NFAST, h.WAFAST}, 9));
  logLine(" POLYGON WINDOW WA" + formatI(h.WAPWND, 9));
  logLine(" NO ZONE NAMES & WA" + ints({h.NZNAM, h.WAZNAM}, 9));
  logLine(" NO LINE NAMES & WA" + ints({h.NLNAM, h.WALNAM}, 9));
  logLine(" NO SITE NAMES & WA" + ints({h.NSNAM, h.WASNAM}, 9));
  std::string w = " WINDOW";
  for (float v : {h.WXMIN, h.WXMAX, h.WYMIN, h.WYMAX}) w += formatG(v, 12, 5);
  logLine(w);
  logLine(" PROJ ZONE-TYPE MAX-LEVEL" + ints({h.PROJ, h.ZTYPE, h.MAXLEV}, 6));
  logLine(" STATS PZ SP SL XS XF" + ints({h.PZ, h.SP, h.SL, h.XS, h.XF}, 8));
  logLine(" ZONE SEG POINT FAST FEATURE CODES");
  for (int i = 0; i < 4; ++i) logLine(' ' + ints({h.FCMIN[i], h.FCMAX[i]}, 12));
  logLine(" PROJECTION" + ints({h.PRJUNT, h.PRJZON, h.PRJSPH}, 4));
  for (double p : h.PRJPAR) logLine(' ' + formatG(p, 20, 12));
}

void DMPAHD() {
  if (EXECOM.DBGLEV < 2) return;
  const ATTHDR& h = ATTCOM.HDR;
  logLine(" XX ATTRIBUTES FILE HEADER XX NO ATTRIB.=" + formatI(h.NATTR, 5) + " NO ZONES=" + formatI(h.NITEMS, 6));
  logLine(" " + std::string(ATTCOM.ATTTTL, 80) + " VERSION NO:" + formatI(h.VERSNO, 3));
  logLine(" SIZE WORD-ADDRESSES NO-ATTR NO-ITEMS" +
          ints({h.VERSNO, h.ATSPAR, h.ATSIZE, h.ATWREC, h.ATWNAM, h.NATTR, h.NITEMS}, 8));
}

void DMPCHD() {
  if (EXECOM.DBGLEV < 3) return;
  logLine(" XXXXX AREAS FILE XXXXXX" + std::string(CMBCOM.CMBTTL, 80));
  logLine(" VERSION & DATE" + formatI(CMBCOM.HDR.VERSNO, 4) + " " + formatA(std::string(CMBCOM.CMBIDT, 20), 20));
  logLine(" NO AREAS" + formatI(CMBCOM.HDR.NAREAS, 5));
}

void DMPSEL() {
  if (EXECOM.DBGLEV < 2) return;
  logLine(" NO ATTR IN RECORD" + ints({MAPCOM.NATREC[0], MAPCOM.NATREC[1]}, 5) + " NO TO BE CLASSIFIED=" +
          ints({MAPCOM.NTOCLS[0], MAPCOM.NTOCLS[1]}, 5));
  for (int v = 0; v < 2; ++v) {
    logLine(" VAR NO" + formatI(v + 1, 2) + formatA(std::string_view(MAPCOM.ATDESC[v], 30), 30) +
            formatA(std::string_view(MAPCOM.ATUNIT[v], 10), 10));
    std::string s = "       CURRENT ATTR." + formatI(MAPCOM.ATTNUM[v], 4) + " DESC SCREEN VP ";
    for (float x : MAPCOM.VIEWD) s += fortran::formatF(x, 6, 1);
    logLine(s);
  }
}

void DMPQNT() {
  if (EXECOM.DBGLEV < 2) return;
  logLine(" XXX QUANT XX NO CLASSES=" + ints({MAPCOM.NCLASS[0], MAPCOM.NCLASS[1]}, 3) + " NO COLOURS=" +
          formatI(MAPCOM.NCOLRS, 5));
  logLine(" RANGES");
  for (int k = 0; k < 17; ++k)
    logLine(' ' + fortran::formatF(MAPCOM.RANGES[0][k], 10, 2) + fortran::formatF(MAPCOM.RANGES[1][k], 10, 2));
  logLine(" NO ZONES IN CLASSES");
  for (int k = 0; k < 16; ++k) logLine(' ' + ints({MAPCOM.NINCLS[0][k], MAPCOM.NINCLS[1][k]}, 4));
  logLine(" QUANT INFO");
  for (int v = 0; v < 2; ++v) {
    std::string s = " ";
    for (float x : MAPCOM.QINFO[v]) s += formatG(x, 10, 2);
    logLine(s);
  }
}

void DMPVAL(const float* values) {
  if (EXECOM.DBGLEV < 3) return;
  logLine(" XX ATTR VALS XX");
  for (int i = 0; i < 40; i += 5) {
    std::string s = " ";
    for (int k = i; k < i + 5; ++k) s += formatG(values[k], 12, 6);
    logLine(s);
  }
}

void DMPPTR(const int16_t* pointers) {
  if (EXECOM.DBGLEV < 3) return;
  logLine(" FIRST 40 POINTERS");
  for (int i = 0; i < 40; i += 10) {
    std::string s = " ";
    for (int k = i; k < i + 10; ++k) s += formatI(pointers[k], 7);
    logLine(s);
  }
}
