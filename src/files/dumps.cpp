/*
 * Prints the program's global data blocks as labelled text through logLine. Each dump first
 * compares EXECOM.DBGLEV with its own threshold and returns at once below it, so calls can stay in
 * place in normal runs. The values come from the blocks as last filled, not from the files, so a
 * dump belongs straight after the read or change it is meant to show. Text fields carry no
 * terminator and are taken by their fixed length, and list counts are clamped before they are used
 * as loop limits.
 */
#include "files/dumps.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/mapcom.h"
#include "common/reglst.h"
#include "common/seqfile.h"
#include "files/attfile.h"
#include "files/cmbfile.h"
#include "files/filnam.h"
#include "files/geofile.h"

namespace {
using fortran::formatA;
using fortran::formatF;
using fortran::formatG;
using fortran::formatI;

// Gives each value a column of w characters, so {3, 12} with w = 4 becomes "   3  12".
std::string ints(std::initializer_list<int32_t> v, int w) {
  std::string s;
  for (int32_t x : v) s += formatI(x, w);
  return s;
}
}  // namespace

// Slots are listed by type number from 1, the number the filnam functions take. A slot nobody has
// filled shows as NOT-SET.
void DMPFIL() {
  if (EXECOM.DBGLEV < 3) return;
  logLine(" SYSTEM FILES");
  for (int32_t k = 1; k <= filnam::kTypes; ++k)
    logLine(' ' + formatI(k, 3) + " INPUT=" + std::string(filnam::inputFull(k), 50) + " OUTPUT=" +
            std::string(filnam::outputFull(k), 50));
}

// The second heading names four state words but seven values follow: NATTS, NREG and SAMODE come
// after MAPMOD.
void DMPMAP() {
  if (EXECOM.DBGLEV < 2) return;
  logLine(" NO DISPLAY & QUANT & TEMP ITEMS" + ints({MAPCOM.NDISP, MAPCOM.NQLST1, MAPCOM.NQLST2, MAPCOM.NTEMP}, 5));
  logLine(" MTPROG,MTYPE,NOVAR,MAPMOD " + ints({state(st::MTPROG), state(st::MTYPE), state(st::NOVAR),
                                               state(st::MAPMOD), state(st::NATTS), state(st::NREG),
                                               state(st::SAMODE)},
                                              4));
}

// Pairs each count with the word address where its records begin. The polygon windows have an
// address but no count of their own, because the header check in GEORHD sizes them by NFAST.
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
  // These are doubles, hence a line each with 12 significant digits where the window reals get 5.
  for (double p : h.PRJPAR) logLine(' ' + formatG(p, 20, 12));
}

// The figure after NO ZONES= is NITEMS. The last line repeats the whole header in file order, so
// VERSNO, NATTR and NITEMS appear twice.
void DMPAHD() {
  if (EXECOM.DBGLEV < 2) return;
  const ATTHDR& h = ATTCOM.HDR;
  logLine(" XX ATTRIBUTES FILE HEADER XX NO ATTRIB.=" + formatI(h.NATTR, 5) + " NO ZONES=" + formatI(h.NITEMS, 6));
  logLine(" " + std::string(ATTCOM.ATTTTL, 80) + " VERSION NO:" + formatI(h.VERSNO, 3));
  logLine(" SIZE WORD-ADDRESSES NO-ATTR NO-ITEMS" +
          ints({h.VERSNO, h.ATSPAR, h.ATSIZE, h.ATWREC, h.ATWNAM, h.NATTR, h.NITEMS}, 8));
}

// Prints the header alone; the area last read by CMBRAR is not shown.
void DMPCHD() {
  if (EXECOM.DBGLEV < 3) return;
  logLine(" XXXXX AREAS FILE XXXXXX" + std::string(CMBCOM.CMBTTL, 80));
  logLine(" VERSION & DATE" + formatI(CMBCOM.HDR.VERSNO, 4) + " " + formatA(std::string(CMBCOM.CMBIDT, 20), 20));
  logLine(" NO AREAS" + formatI(CMBCOM.HDR.NAREAS, 5));
}

// Index 0 of the MAPCOM pairs is printed as variable 1 and index 1 as variable 2. VIEWD is not
// kept per variable, so both blocks end with the same viewport figures.
void DMPSEL() {
  if (EXECOM.DBGLEV < 2) return;
  logLine(" NO ATTR IN RECORD" + ints({MAPCOM.NATREC[0], MAPCOM.NATREC[1]}, 5) + " NO TO BE CLASSIFIED=" +
          ints({MAPCOM.NTOCLS[0], MAPCOM.NTOCLS[1]}, 5));
  for (int v = 0; v < 2; ++v) {
    // Fields never written since start-up hold NULs: shown as blanks.
    std::string text = std::string(MAPCOM.ATDESC[v], 30) + std::string(MAPCOM.ATUNIT[v], 10);
    for (char& c : text)
      if (c == '\0') c = ' ';
    logLine(" VAR NO" + formatI(v + 1, 2) + text);
    std::string s = "       CURRENT ATTR." + formatI(MAPCOM.ATTNUM[v], 4) + " DESC SCREEN VP ";
    for (float x : MAPCOM.VIEWD) s += fortran::formatF(x, 6, 1);
    logLine(s);
  }
}

// The tables are printed at full length whatever NCLASS holds, so rows beyond the classes in use
// may be left from earlier work. The left column belongs to the first variable, the right to the
// second.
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

// No length is passed, so values must point to at least 40 readable reals even when fewer items
// are in use. They come out as 8 lines of 5.
void DMPVAL(const float* values) {
  if (EXECOM.DBGLEV < 3) return;
  logLine(" XX ATTR VALS XX");
  for (int i = 0; i < 40; i += 5) {
    std::string s = " ";
    for (int k = i; k < i + 5; ++k) s += formatG(values[k], 12, 6);
    logLine(s);
  }
}

// Needs 40 readable entries, like DMPVAL, and prints 4 lines of 10. Seven columns hold the widest
// 16-bit value, -32768, and still leave a blank before it.
void DMPPTR(const int16_t* pointers) {
  if (EXECOM.DBGLEV < 3) return;
  logLine(" FIRST 40 POINTERS");
  for (int i = 0; i < 40; i += 10) {
    std::string s = " ";
    for (int k = i; k < i + 10; ++k) s += formatI(pointers[k], 7);
    logLine(s);
  }
}

namespace {

// Lines of VALUES written by FORMAT, a repeated group.
void logAll(const char* format, const std::vector<fortran::Item>& values) {
  // An empty list leaves out its line altogether, so a record without codes goes straight on to
  // its next list.
  if (values.empty()) return;
  for (const std::string& l : fortran::write(format, values)) logLine(l);
}

// Reads n entries unchecked, so callers clamp n to the room in their list first; zero gives an
// empty result.
std::vector<fortran::Item> intItems(const int32_t* v, int32_t n) {
  std::vector<fortran::Item> items;
  for (int32_t i = 0; i < n; ++i) items.emplace_back(v[i]);
  return items;
}

// Takes n characters as they are, since a C-string copy would run on into the next field.
std::string text(const char* p, int n) { return std::string(p, static_cast<size_t>(n)); }

}  // namespace

// A polygon count of -1 prints no list and one of 9999 prints 504 entries, so the dump can be used
// on a record whose counts are in doubt.
void DMPZON() {
  if (EXECOM.DBGLEV < 3) return;
  logLine(" XX ZONE RECORD XXX NAME=" + text(GEOTXT.ZONNAM, 10));
  logAll("(10I8)", intItems(GEOLST.FCZON, std::clamp(GEOCUR.NFCZ, 0, 10)));
  logAll("(10I8)", intItems(GEOLST.POLLST, std::clamp(GEOCUR.NPOLZ, 0, 504)));
}

// The figures after the two names are the four window values, PAREA, PCX, PCY and PLEVEL, and the
// segment list follows ten to a line.
void DMPPOL() {
  if (EXECOM.DBGLEV < 2) return;
  logLine(" XXX POLYGON RECORD XXX " + text(GEOTXT.PZONE, 10) + text(GEOTXT.PINZON, 10));
  std::string l = " ";
  for (float v : {GEOCUR.PWIND[0], GEOCUR.PWIND[1], GEOCUR.PWIND[2], GEOCUR.PWIND[3], GEOCUR.PAREA, GEOCUR.PCX,
                  GEOCUR.PCY})
    l += formatG(v, 12, 6);
  logLine(l + formatI(GEOCUR.PLEVEL, 5));
  logAll("(10I8)", intItems(GEOLST.SEGLST, std::clamp(GEOCUR.NSEGP, 0, 5004)));
}

// Draws on GEOCUR, GEOTXT, GEOLST and the point buffers XBUF and YBUF together, so it must run
// before another segment is read into them.
void DMPSEG() {
  if (EXECOM.DBGLEV < 3) return;
  std::string l = " XXX SEGMENT RECORD ID LEFT & RIGHT" + formatI(GEOCUR.SEGID, 10) + "  " + text(GEOTXT.LZONE, 10) +
                  "  " + text(GEOTXT.RZONE, 10) + formatI(GEOCUR.LPOLWA, 8) + formatI(GEOCUR.RPOLWA, 8) + " LINE " +
                  text(GEOTXT.LINNAM, 10);
  for (float v : GEOCUR.SWIND) l += formatF(v, 10, 3);
  logLine(l);
  logLine(' ' + ints({GEOCUR.SEGMRK, GEOCUR.NFCS, GEOCUR.ADRFLG, GEOCUR.NPTS}, 10));
  // The address block is printed whatever ADRFLG says. When the low byte of ADRFLG is zero, GEORSG
  // leaves these fields alone, and what appears here may belong to an earlier segment.
  std::string a = ' ' + text(GEOLST.ADRTXT, 30);
  // ADRNUM is two groups of three, each printed as a range and a third number: 1, 9, 2 gives "
  // 1 TO    9      2".
  for (int i = 0; i < 6; i += 3)
    a += formatI(GEOLST.ADRNUM[i], 5) + " TO" + formatI(GEOLST.ADRNUM[i + 1], 5) + formatI(GEOLST.ADRNUM[i + 2], 7);
  logLine(a + formatF(GEOLST.ADRVAL, 10, 2));
  std::vector<fortran::Item> pts;
  // The points are stored as separate x and y arrays and are interleaved here, so that each line
  // shows five x, y pairs.
  for (int32_t i = 0; i < std::clamp(GEOCUR.NPTS, 0, 5004); ++i) {
    pts.emplace_back(XBUF[i]);
    pts.emplace_back(YBUF[i]);
  }
  logAll("(10G12.6)", pts);
}

void DMPFST() {
  if (EXECOM.DBGLEV < 2) return;
  logLine(" XXXX FAST POLYGON XXXX " + text(GEOTXT.FSTNAM, 10) + formatF(GEOCUR.FVAL, 8, 3));
  // Two counts and up to ten codes fill at most 12 of the 16 places, and the rest stay 0. Two
  // lines of eight are printed in every case: 120 points and 3 codes give 120, 3, the codes and
  // three zeros, then eight zeros.
  int32_t codes[16] = {GEOCUR.NPTF, GEOCUR.NFCF};
  for (int i = 0; i < std::clamp(GEOCUR.NFCF, 0, 10); ++i) codes[2 + i] = GEOLST.FCFST[i];
  logAll("(8I10)", intItems(codes, 16));
  // Shows the first point alone, and none when the polygon is empty, because FX[0] would then be
  // left from an earlier one.
  if (GEOCUR.NPTF > 0) logLine(' ' + formatG(FSTXY.FX[0], 12, 5) + formatG(FSTXY.FY[0], 12, 5));
}

// Prints the five words that GEORPW reads: the window and FSTWA.
void DMPPWN() {
  if (EXECOM.DBGLEV < 2) return;
  std::string l = " XXXX POLYGON WINDOW XXXX ";
  for (float v : GEOCUR.PWWIND) l += formatG(v, 12, 6);
  logLine(l + formatI(GEOCUR.FSTWA, 10));
}

// The segment list lies in GEOCUR itself, not in GEOLST as for the polygons, and at most 100
// entries are shown.
void DMPNET() {
  if (EXECOM.DBGLEV < 2) return;
  std::string l = " XXX NETWORK NAME & WINDOW " + text(GEOTXT.NETNAM, 10);
  for (float v : GEOCUR.NWIND) l += formatG(v, 12, 5);
  logLine(l);
  logAll("(10I8)", intItems(GEOCUR.NETSEG, std::clamp(GEOCUR.NSEGN, 0, 100)));
}

// The name has 40 characters, not 10 as in the other geographic records.
void DMPPNT() {
  if (EXECOM.DBGLEV < 2) return;
  logLine(" XX POINT RECORD XXX " + text(GEOTXT.PNTNAM, 40) + formatG(GEOCUR.PX, 14, 6) + formatG(GEOCUR.PY, 14, 6));
  logAll("(10I8)", intItems(GEOLST.FCPNT, std::clamp(GEOCUR.NFCP, 0, 10)));
}

void DMPREG() {
  if (EXECOM.DBGLEV < 3) return;
  const REGLST_t& r = REGLST;
  // Turns a state word into a loop limit: 120 with a cap of 100 gives 100, and a negative count
  // gives 0.
  auto clampCount = [](int word, int cap) { return std::clamp(state(word), 0, cap); };
  for (int32_t g = 1; g <= clampCount(st::NREG, 5); ++g) {
    std::string l = " REGION" + formatI(g, 2);
    for (float v : r.RGWIN[g - 1]) l += formatG(v, 12, 6);
    for (float v : r.RGVP[g - 1]) l += formatF(v, 6, 3);
    logLine(l + formatI(r.RGPRJ[g - 1], 3));
  }
  // Writes two lines per entry: number, region, optional item number and base name, then the full
  // name indented by ten. A null num drops the item number, as for the zones, which have none.
  auto names = [&](const char* head, int word, const int32_t* reg, const int32_t* num, const char (*bas)[40],
                   const char (*ful)[50]) {
    int n = clampCount(word, 100);
    for (int j = 0; j < n; ++j) {
      std::string l = head + formatI(j + 1, 4) + formatI(reg[j], 4);
      if (num) l += formatI(num[j], 4);
      logLine(l + text(bas[j], 40));
      logLine(std::string(10, ' ') + text(ful[j], 50));
    }
  };
  names(" ZONES", st::NZQNT, r.ZQREG, nullptr, r.ZQBAS, r.ZQFUL);
  names(" QUANT LINES", st::NLQNT, r.LQREG, r.LQLIN, r.LQBAS, r.LQFUL);
  names(" QUANT SITES", st::NSQNT, r.SQREG, r.SQMRK, r.SQBAS, r.SQFUL);
  // The names of all entries come first, then a second block with the two codes and the legend of
  // each. The blocks are matched by position: the third code line belongs to entry 3.
  auto overlays = [&](const char* head, int word, const int32_t* reg, const int32_t* num, const char (*bas)[40],
                      const char (*ful)[50], const int32_t* fc1, const int32_t* fc2, const char (*leg)[10]) {
    names(head, word, reg, num, bas, ful);
    int n = clampCount(word, 100);
    for (int j = 0; j < n; ++j) logLine(' ' + ints({fc1[j], fc2[j]}, 10) + ' ' + text(leg[j], 10));
  };
  overlays(" LINE OVERLAY", st::NLNOVL, r.LOREG, r.LOLIN, r.LOBAS, r.LOFUL, r.LOFC1, r.LOFC2, r.LOLEG);
  overlays(" MARKER OLAY", st::NMKOVL, r.MOREG, r.MOMRK, r.MOBAS, r.MOFUL, r.MOFC1, r.MOFC2, r.MOLEG);
  overlays(" TEXT OLAY", st::NTXOVL, r.TOREG, r.TOTXT, r.TOBAS, r.TOFUL, r.TOFC1, r.TOFC2, r.TOLEG);
  overlays(" POLY OLAY", st::NPLOVL, r.POREG, r.POPOL, r.POBAS, r.POFUL, r.POFC1, r.POFC2, r.POLEG);
  // Strings have their own cap of 20, with a line for the text and one for the four box values and
  // STTXT.
  for (int j = 0; j < clampCount(st::NSTRNG, 20); ++j) {
    logLine(" STRINGS" + formatI(j + 1, 4) + ' ' + text(r.STRTXT[j], 80));
    std::string l = " ";
    for (float v : r.STBOX[j]) l += formatF(v, 8, 2);
    logLine(l + formatI(r.STTXT[j], 5));
  }
}
