// The map state. Its first words are the counts of the display, quantisation
// and temporary lists; later subsystems add their fields after them. The
// saved map moves the first LENMAP bytes of the block word by word.
#pragma once

#include <cstdint>

// Current overlay numbers: the drawing styles and the feature-code range of
// the layer being laid out or drawn.
struct OVLCUR_t {
  int32_t LINNUM;  // line number
  int32_t MRKNUM;  // marker number
  int32_t TXTNUM;  // text number
  int32_t POLNUM;  // polygon number
  int32_t FCFRST;  // first feature code
  int32_t FCLAST;  // last feature code
};

struct MAPCOM_t {
  int32_t NDISP;   // display items
  int32_t NQLST1;  // quantisation list of variate 1
  int32_t NQLST2;  // quantisation list of variate 2
  int32_t NTEMP;   // temporary item list
  // Map heading of the banner: three 10-character lines.
  char HEADNG[32];
  // Viewports of the legends, palette, descriptions and diagrams
  // (xmin, xmax, ymin, ymax, normalised units; all 0 when unset).
  float VIEWZL[4];
  float VIEWSL[4];
  float VIEWST[4];
  float VIEWGL[4];
  float VIEWP[4];
  float VIEWD[4];
  float VIEWH[4];
  // File-name slots of the 30 file types (type k at index k - 1): input base
  // and full names, output base and full names; blank-padded.
  char FINBAS[30][40];
  char FINFUL[30][50];
  char FOTBAS[30][40];
  char FOTFUL[30][50];
  // Map display: the current projection code and region, the typed-string
  // buffer, the overlay numbers, the digitised radius (kilometres on a
  // geographic map, else map units) and the digitised object's window.
  int32_t MAPPRJ;
  int32_t CURREG;
  char STRTXT[80];
  OVLCUR_t OVLCUR;
  float DIGRAD;
  float FSTWND[4];
  // Attribute selection ATTSEL, per variate (index v - 1); texts padded to
  // whole words. STRTXT above keeps the text last typed to find an attribute.
  char ATUNIT[2][12];  // 10 characters
  char ATDESC[2][32];  // 30 characters
  int32_t NATREC[2];
  int32_t NTOCLS[2];
  int32_t ATTNUM[2];
  // Quantisation QNTDEF, per variate; limit k is RANGES[v - 1][k - 1].
  int32_t NCLASS[2];
  float RANGES[2][17];
  int32_t NINCLS[2][16];
  float QPCT[2][16];
  float QINFO[2][8];
  int32_t NCOLRS;
  int32_t NMISS;
  int32_t NEXCL;
  // Zone legend LEGDEF; LEGANN(l, k, v) is LEGANN[v - 1][k - 1][l - 1].
  char LEGANN[2][16][2][6];
  char LEGTTL[3][16];
  char LEGFMT[2][10];
  char LEGHDR[2][9];
  char LEGPAD[2];
  char LEGBUF[80];
  int32_t LEGFRM;
  int32_t SHOHDR, SHOCNT, SHOMIS, SHOEXC, SHOUNT, SHOTTL;
  // Number format of the lines and sites legend (blank: automatic).
  char SLGFMT[12];
  // Statistics of the displayed items (SHWSTA), drawn by the diagrams: per
  // statistics variable the mean, median and deviation; the highest
  // regression order (3 from the start); per order d (RCOEFF[d - 1]) the
  // intercept and the coefficients of x, x squared, ...
  float STMEAN[2];
  float STMED[2];
  float STSDEV[2];
  int32_t MAXORD;
  float RCOEFF[6][7];
  // The palette being defined: its number of colours (0 to 64).
  int32_t NOCOL;
  // Zone building: the joining tolerances (x, y) of the BLDZON run that last
  // wrote TARVO4.TMP; BLDTOK is 1 until ENTGEO option 2 has read that text.
  float BLDTOL[2];
  int32_t BLDTOK;
  // Diagrams DIADAT, per variate: the entries of its value list, its diagram
  // viewport, the extremes of its values and of the other axis; the axes
  // flag (1 drawn); per diagram the graph window and the viewport DSPDIA
  // drew in, and the diagram type drawn there (0 none).
  int32_t DIANO[2];
  float DIADVP[2][4];
  float DIAVMN[2];
  float DIAVMX[2];
  float DIAOMN[2];
  float DIAOMX[2];
  int32_t DIAAXS;
  float DIAWIN[2][4];
  float DIAGVP[2][4];
  int32_t DIAKND[2];
  // Lines and sites legend SLGDEF (its number format is SLGFMT above):
  // SLGANN(l, k) is SLGANN[k - 1][l - 1]; the kind legends' title and the
  // descriptions of kinds 5 to 8; the form of the class texts and what shows.
  char SLGANN[8][2][6];
  char SLGTTL[3][16];
  char SLGHDR[12];  // 9 characters
  char KNDTTL[16];
  char KNDDSC[4][10];
  int32_t SLGFRM;
  int32_t SLSHDR, SLSCNT, SLSMIS, SLSEXC, SLSUNT, SLSTTL;
  int32_t KNSTTL;
};

// The saved map moves the block's first 7552 bytes: every field must lie there.
static_assert(sizeof(MAPCOM_t) <= 7552, "MAPCOM outgrows the saved map");

extern MAPCOM_t MAPCOM;
