// SETLAY: "MAP LAYOUT". Adds and deletes regions and layer entries, chooses
// the current region, copies windows and viewports between the current
// device and the regions, switches grids and applies the preset overlays.
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/graphics_blocks.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/reglst.h"
#include "common/tskban.h"
#include "files/dumps.h"
#include "files/filnam.h"
#include "files/textutil.h"
#include "graphics/hilayer.h"

namespace {

REGLST_t& R() { return REGLST; }

// Returns false so that an option can end with "return fail(...)"; SETLAY then skips its closing
// steps.
bool fail(const std::string& message) {
  SHWMSG(message);
  EXECOM.TSKOK = 0;
  return false;
}

// Fields have a fixed length, are padded with blanks and carry no terminating null. A longer text
// is cut to N characters.
void setText(char* field, int n, const std::string& text) {
  std::memset(field, ' ', n);
  std::memcpy(field, text.data(), std::min<size_t>(n, text.size()));
}

std::string field(const char* p, int n) { return std::string(p, static_cast<size_t>(n)); }

// The kinds of layer list, in the order of their fields.
enum Kind { Zones, Lines, Sites, LineOvl, MarkOvl, TextOvl, PolyOvl, Strings };

// Describes one layer list so that the same code can add, delete and choose in all of them. Entry
// J is element J of each array, and a null pointer means that this kind of list has no such array.
struct List {
  int word;
  const char* full;   // add beyond the capacity
  const char* empty;  // delete from an empty list
  const char* none;   // nothing chosen
  char (*bas)[40];
  char (*ful)[50];
  int32_t* reg;
  int32_t* num;
  char (*leg)[10];
  int32_t *fc1, *fc2;
};

// The List is a copy, but its pointers lead into REGLST, so writing through them changes the
// layout itself. Strings have no regions or files, and their REG and BAS are null; code that takes
// any kind must test for that.
List list(Kind k) {
  REGLST_t& r = R();
  switch (k) {
    case Zones:
      return {st::NZQNT, "EXCEEDS MAX NO ZONE QUANTISATIONS", "NO ZONE QUANTISATIONS", "NO ZONE QUANTISATION SELECTED",
              r.ZQBAS, r.ZQFUL, r.ZQREG, nullptr, nullptr, nullptr, nullptr};
    case Lines:
      return {st::NLQNT, "EXCEEDS MAX NO LINE QUANTISATIONS", "NO LINE QUANTISATIONS", "NO LINE QUANTISATION SELECTED",
              r.LQBAS, r.LQFUL, r.LQREG, r.LQLIN, nullptr, nullptr, nullptr};
    case Sites:
      return {st::NSQNT, "EXCEEDS MAX NO OF SITE QUANTISATIONS", "NO SITE QUANTISATIONS",
              "NO SITE QUANTISATION SELECTED", r.SQBAS, r.SQFUL, r.SQREG, r.SQMRK, nullptr, nullptr, nullptr};
    case LineOvl:
      return {st::NLNOVL, "EXCEEDS MAX NO OF LINE OVERLAYS", "NO LINE OVERLAY", "NO LINE OVERLAY SELECTED",
              r.LOBAS, r.LOFUL, r.LOREG, r.LOLIN, r.LOLEG, r.LOFC1, r.LOFC2};
    case MarkOvl:
      return {st::NMKOVL, "EXCEEDS MAX NO OF MARKER OVERLAYS", "NO MARKER OVERLAY", "NO MARKER OVERLAY SELECTED",
              r.MOBAS, r.MOFUL, r.MOREG, r.MOMRK, r.MOLEG, r.MOFC1, r.MOFC2};
    case TextOvl:
      return {st::NTXOVL, "EXCEEDS MAX NO OF TEXT OVERLAYS", "NO TEXT OVERLAY", "NO TEXT OVERLAY SELECTED",
              r.TOBAS, r.TOFUL, r.TOREG, r.TOTXT, r.TOLEG, r.TOFC1, r.TOFC2};
    case PolyOvl:
      return {st::NPLOVL, "EXCEEDS MAX NO OF POLY OVERLAYS", "NO POLY OVERLAY", "NO POLY OVERLAY SELECTED",
              r.POBAS, r.POFUL, r.POREG, r.POPOL, r.POLEG, r.POFC1, r.POFC2};
    default:
      return {st::NSTRNG, "EXCEEDS MAX TEXT STRINGS", "NO STRING OVERLAY", "NO STRING OVERLAY OVERLAY SELECTED",
              nullptr, nullptr, nullptr, r.STTXT, nullptr, nullptr, nullptr};
  }
}

int32_t capacity(Kind k) { return k == Strings ? EXECOM.MXSTRG : EXECOM.MXLAYR; }

// The entry's question when entries are chosen one by one.
std::string question(Kind k, int32_t j) {
  List l = list(k);
  // Strings are asked about by their own text, so neither region nor file name is read for them.
  std::string r = k == Strings ? std::string() : fortran::formatI(l.reg[j], 2);
  std::string name = l.bas ? field(l.bas[j], 40) : std::string();
  switch (k) {
    case Zones: return " ZONES IN REGION NO" + r + " FOR GEOG FILE " + name + " : ";
    case Lines: return " LINES IN REGION NO" + r + " FOR GEOG FILE " + name + " : ";
    case Sites: return " SITES IN REGION NO" + r + " FOR GEOG FILE " + name + " :";
    case PolyOvl: return " POLYGONS IN REGION" + r + " FOR FILE " + name + " :";
    case LineOvl: return " LINE OVERLAYS ON REGION" + r + " FOR FILE " + name + " :";
    case MarkOvl: return "MARKERS IN REGION NO" + r + " FOR GEOG FILE " + name + " :";
    case TextOvl: return " TEXT ON REGION NO" + r + " FOR GEOG FILE " + name + " : ";
    default: return field(R().STRTXT[j], 40) + " : ";
  }
}

void toFmtbuf(const std::string& text) { setText(EXECOM.FMTBUF, 80, text); }

// Asks entry by entry; the chosen index from 0, or -1.
int32_t choose(int32_t n, const std::function<std::string(int32_t)>& ask) {
  // The first entry answered with yes is taken and the rest are not asked about. Each question is
  // also left in FMTBUF.
  for (int32_t j = 0; j < n; ++j) {
    std::string q = ask(j);
    toFmtbuf(q);
    int32_t yes = 0;
    if (ASKYN(q, yes) == 1) return j;
  }
  return -1;
}

// The clamp applies to the value returned and leaves the stored count as it is; growing() is the
// one that writes the clamped count back.
int32_t count(Kind k) { return std::clamp(state(list(k).word), 0, capacity(k)); }

// The count of a list about to grow, within 0 and the capacity whatever a
// restored map left in it.
int32_t& growing(int word, int32_t cap) {
  // Returned by reference, so that a caller's increment changes the stored count directly.
  int32_t& n = state(word);
  n = std::clamp(n, 0, cap);
  return n;
}

// Opens the current feature code range to all codes, for overlays that are added without asking
// for a range.
void ovlcurAll() {
  MAPCOM.OVLCUR.FCFRST = layout::kFirstCode;
  MAPCOM.OVLCUR.FCLAST = layout::kLastCode;
}

void askRange() {
  int32_t first = 0, last = 0;
  do {
    ASKI10("FIRST FEATURE CODE: ", false, first);
    // The first code is offered as the default for the last, which makes a single code quick to
    // give. A last code below the first, such as 5 then 3, asks for both again, and the current
    // range is set only when the pair is in order.
    last = first;
    ASKI10("LAST FEATURE CODE: ", true, last);
  } while (last < first);
  MAPCOM.OVLCUR.FCFRST = first;
  MAPCOM.OVLCUR.FCLAST = last;
}

// A blank reply is asked again, so the text returned has at least one character and is padded to
// 10.
std::string legendText() {
  std::string t;
  for (;;) {
    t.assign(10, ' ');
    ASKTXT("LEGEND TEXT: ", t);
    t.resize(10, ' ');
    if (LENTRM(t.data(), 10) > 0) return t;
  }
}

// Adds an entry of kind K from the current file, region and overlay numbers.
// RANGE asks the feature codes; ASK asks the legend (and the outline).
bool add(Kind k, bool range, bool ask, int32_t geoType = 5, bool output = false) {
  List l = list(k);
  int32_t& n = growing(l.word, capacity(k));
  if (n + 1 > capacity(k)) return fail(l.full);
  // The new entry is filled in just past the end of the list and starts to count only with the
  // increment at the end, after all questions have been answered.
  int32_t j = n;
  const OVLCUR_t& o = MAPCOM.OVLCUR;
  l.reg[j] = MAPCOM.CURREG;
  std::memcpy(l.bas[j], output ? filnam::outputBase(geoType) : filnam::inputBase(geoType), 40);
  std::memcpy(l.ful[j], output ? filnam::outputFull(geoType) : filnam::inputFull(geoType), 50);
  switch (k) {
    // Quantised lines and sites are stored as number plus 4, so number 2 becomes 6. The legends
    // look for 5 to 8 in these two lists. Overlays keep the plain number 1 to 8.
    case Lines: l.num[j] = o.LINNUM + 4; break;
    case Sites: l.num[j] = o.MRKNUM + 4; break;
    case LineOvl: l.num[j] = o.LINNUM; break;
    case MarkOvl: l.num[j] = o.MRKNUM; break;
    case TextOvl: l.num[j] = o.TXTNUM; break;
    case PolyOvl: l.num[j] = o.POLNUM; break;
    default: break;
  }
  // Only overlays have a legend array; quantisations skip the feature codes and the legend.
  if (l.leg) {
    if (range)
      askRange();
    else
      ovlcurAll();
    l.fc1[j] = MAPCOM.OVLCUR.FCFRST;
    l.fc2[j] = MAPCOM.OVLCUR.FCLAST;
    // The legend defaults to the first 10 characters of STRTXT, so callers that do not ask must
    // put their text there first.
    std::memcpy(l.leg[j], MAPCOM.STRTXT, 10);
    if (ask) std::memcpy(l.leg[j], legendText().data(), 10);
    if (k == PolyOvl) {
      // Without a question the boundaries are drawn, as the answer starts at yes.
      int32_t yes = 1;
      if (ask) ASKYN("DRAW POLY BOUNDARIES [Y/N]: ", yes);
      R().POOUT[j] = yes == 1 ? 1 : 0;
    }
  }
  ++n;
  return true;
}

// Moves every entry with a positive region down over the gaps.
void closeGap(Kind k) {
  REGLST_t& r = R();
  List l = list(k);
  // J reads and M writes, so the order of the entries is kept: regions 1, -1, 2 become 1, 2 and
  // the count becomes 2.
  int32_t n = count(k), m = 0;
  for (int32_t j = 0; j < n; ++j) {
    if (l.reg[j] <= 0) continue;
    // Until the first gap both indexes are equal and there is nothing to move; memcpy must not be
    // given the same field as source and target.
    if (m != j) {
      if (l.bas) std::memcpy(l.bas[m], l.bas[j], 40), std::memcpy(l.ful[m], l.ful[j], 50);
      if (l.reg) l.reg[m] = l.reg[j];
      if (l.num) l.num[m] = l.num[j];
      if (l.leg) {
        std::memcpy(l.leg[m], l.leg[j], 10);
        l.fc1[m] = l.fc1[j];
        l.fc2[m] = l.fc2[j];
      }
      // The outline switch belongs to polygon overlays alone and lies outside List, so it has to
      // be moved separately or it would stay with the wrong entry.
      if (k == PolyOvl) r.POOUT[m] = r.POOUT[j];
    }
    ++m;
  }
  state(l.word) = m;
}

bool remove(Kind k) {
  List l = list(k);
  int32_t n = count(k);
  if (n < 1) return fail(l.empty);
  // A layout keeps at least one entry in a quantisation list once it has one. The test and the
  // index into the messages both rely on Zones, Lines and Sites being the first three kinds.
  if (n == 1 && k <= Sites) {
    static const char* const only[] = {"CANNOT DELETE ONLY ZONE QUANTISATION", "CANT DELETE ONLY LINE QUANTISATION",
                                       "CANT DELETE ONLY SITE QUANTISATION"};
    return fail(only[k]);
  }
  // A sole entry is deleted without a question; with more, the user picks one, and choosing none
  // fails the task and changes nothing.
  int32_t j = 0;
  if (n > 1) {
    j = choose(n, [k](int32_t i) { return question(k, i); });
    if (j < 0) return fail(l.none);
  }
  if (k == Strings) {
    // The current viewport becomes the box of the string deleted.
    REGLST_t& r = R();
    std::memcpy(CURDEV.VIEWM, r.STBOX[j], sizeof CURDEV.VIEWM);
    // Strings have no region to mark as deleted, so closeGap cannot serve them. The later entries
    // move down one place here, text, box and text number together.
    for (int32_t i = j + 1; i < n; ++i) {
      std::memcpy(r.STRTXT[i - 1], r.STRTXT[i], 80);
      std::memcpy(r.STBOX[i - 1], r.STBOX[i], sizeof r.STBOX[i]);
      r.STTXT[i - 1] = r.STTXT[i];
    }
    state(l.word) = n - 1;
    return true;
  }
  // A region of -1 marks the entry, and closeGap then drops it.
  l.reg[j] = -1;
  closeGap(k);
  return true;
}

bool addRegion() {
  int32_t& n = growing(st::NREG, layout::kRegions);
  if (n + 1 > layout::kRegions) return fail("EXCEEDED NO AVAILABLE REGIONS");
  ++n;
  // The new region becomes the current one and takes over the device's window, viewport and map
  // projection. Layers added next are assigned to it through CURREG.
  MAPCOM.CURREG = n;
  std::memcpy(R().RGWIN[n - 1], CURDEV.MAPWIN, sizeof CURDEV.MAPWIN);
  std::memcpy(R().RGVP[n - 1], CURDEV.VIEWM, sizeof CURDEV.VIEWM);
  R().RGPRJ[n - 1] = MAPCOM.MAPPRJ;
  return true;
}

// Gives an index from 0, clamped so that a CURREG out of range still falls inside the region
// arrays.
int32_t currentRegion() { return std::clamp(MAPCOM.CURREG, 1, layout::kRegions) - 1; }

bool chooseRegion() {
  int32_t n = std::clamp(state(st::NREG), 0, layout::kRegions);
  if (n < 1) return fail("NO REGIONS DEFINED");
  int32_t g = 0;
  // A single region is taken without a question.
  if (n > 1) {
    g = choose(n, [](int32_t i) { return " REGION NUMBER" + fortran::formatI(i + 1, 2) + " : "; });
    if (g < 0) return fail("NO REGION SELECTED");
  }
  MAPCOM.CURREG = g + 1;
  // Copies from the region to the device, the opposite direction to addRegion and options 92 and
  // 93.
  std::memcpy(CURDEV.MAPWIN, R().RGWIN[g], sizeof CURDEV.MAPWIN);
  std::memcpy(CURDEV.VIEWM, R().RGVP[g], sizeof CURDEV.VIEWM);
  return true;
}

bool chooseFile(Kind k) {
  List l = list(k);
  int32_t n = count(k);
  if (n < 1) return fail(l.empty);
  int32_t j = 0;
  if (n > 1) {
    j = choose(n, [k](int32_t i) { return question(k, i); });
    if (j < 0) return fail(l.none);
  }
  // The names go into input slot 5, the one add() reads by default, so the chosen file becomes the
  // source of the next layers.
  std::memcpy(filnam::inputBase(5), l.bas[j], 40);
  std::memcpy(filnam::inputFull(5), l.ful[j], 50);
  return true;
}

void margins() {
  // Leaves room around the map of 8 character widths at the sides and 2 character heights above
  // and below. A viewport already inside these margins keeps its edges; the others are pulled in,
  // and each is then passed to VPFIT with its region's window.
  float w = CURDEV.TXWID[4], h = CURDEV.TXHGT[4];
  float X = CURDEV.WSWIN[1], Y = CURDEV.WSWIN[3];
  for (int32_t g = 0; g < std::clamp(state(st::NREG), 0, layout::kRegions); ++g) {
    float* v = R().RGVP[g];
    v[0] = std::max(v[0], 8 * w);
    v[1] = std::min(v[1], X - 8 * w);
    v[2] = std::max(v[2], 2 * h);
    v[3] = std::min(v[3], Y - 2 * h);
    VPFIT(R().RGWIN[g], v);
  }
}

// Option 500 starts the overlays afresh with one marker and one line entry from the current input
// file. Option 501 keeps the first marker and the first line entry, drops the text overlays and
// appends five entries from the output file.
void presets(int32_t op) {
  ovlcurAll();
  if (op == 500) {
    state(st::NMKOVL) = 0;
    state(st::NLNOVL) = 0;
    state(st::NTXOVL) = 0;
    // STRTXT and the overlay number are set before each add(), which copies its legend and number
    // from there.
    setText(MAPCOM.STRTXT, 80, "Demand pts");
    MAPCOM.OVLCUR.MRKNUM = 1;
    add(MarkOvl, false, false);
    setText(MAPCOM.STRTXT, 80, "Zones");
    MAPCOM.OVLCUR.LINNUM = 1;
    add(LineOvl, false, false);
    return;
  }
  // A count of 0 stays 0: no empty entry becomes valid.
  state(st::NMKOVL) = std::min(count(MarkOvl), 1);
  state(st::NLNOVL) = std::min(count(LineOvl), 1);
  state(st::NTXOVL) = 0;
  struct Preset {
    Kind k;
    const char* legend;
    int32_t number, fc1, fc2;
  };
  const int32_t all1 = layout::kFirstCode, all2 = layout::kLastCode;
  const Preset sets[] = {{MarkOvl, "Sites", 2, all1, all2},  {TextOvl, "Sites", 1, all1, all2},
                         {LineOvl, "Allocation", 2, 1, 1},  {LineOvl, "Barriers", 3, 2, 2},
                         {LineOvl, "Freeways", 4, 3, 3}};
  for (const Preset& p : sets) {
    setText(MAPCOM.STRTXT, 80, p.legend);
    List l = list(p.k);
    int32_t& n = growing(l.word, capacity(p.k));
    // Capacity as always: a full list takes no more.
    if (n + 1 > capacity(p.k)) continue;
    // The entry is written out here, not through add(), which would open the range to all codes.
    int32_t j = n++;
    l.reg[j] = MAPCOM.CURREG;
    std::memcpy(l.bas[j], filnam::outputBase(5), 40);
    std::memcpy(l.ful[j], filnam::outputFull(5), 50);
    l.num[j] = p.number;
    l.fc1[j] = p.fc1;
    l.fc2[j] = p.fc2;
    std::memcpy(l.leg[j], MAPCOM.STRTXT, 10);
  }
}

bool run(int32_t op) {
  switch (op) {
    case 1:
      // Clears the counts by running through the state words from NREG to NPLOVL, so a word placed
      // between these two is cleared as well. The entries themselves stay in the arrays but no
      // longer count.
      for (int w = st::NREG; w <= st::NPLOVL; ++w) state(w) = 0;
      MAPCOM.CURREG = 1;
      return true;
    case 2: return addRegion();
    case 5: margins(); return true;
    case 10: return add(Zones, false, false);
    case 11: return remove(Zones);
    // Map type 23 takes its lines from geography slot 6 instead of 5; option 30 does the same for
    // sites with map type 24.
    case 20: return add(Lines, false, false, state(st::MTYPE) == 23 ? 6 : 5);
    case 21: return remove(Lines);
    case 30: return add(Sites, false, false, state(st::MTYPE) == 24 ? 6 : 5);
    case 31: return remove(Sites);
    case 40: return add(LineOvl, false, true);
    case 140: return add(LineOvl, false, false);
    case 42: return add(LineOvl, true, true);
    case 41: return remove(LineOvl);
    case 46: return add(PolyOvl, false, true);
    case 146:
      // This option does not ask for a legend, so the text is placed in STRTXT for add() to copy.
      setText(MAPCOM.STRTXT, 80, "BASE ZONES");
      return add(PolyOvl, false, false);
    case 48: return add(PolyOvl, true, true);
    case 47: return remove(PolyOvl);
    case 50: return add(MarkOvl, false, true);
    case 150: return add(MarkOvl, false, false);
    case 52: return add(MarkOvl, true, true);
    case 51: return remove(MarkOvl);
    case 60: return add(TextOvl, false, true);
    case 62: return add(TextOvl, true, true);
    case 61: return remove(TextOvl);
    case 70: {
      int32_t& n = growing(st::NSTRNG, EXECOM.MXSTRG);
      if (n + 1 > EXECOM.MXSTRG) return fail("EXCEEDS MAX TEXT STRINGS");
      // Text, box and text number come from what GIVOVL left in STRTXT, VIEWM and OVLCUR, so the
      // string must have been placed before this option runs.
      std::memcpy(R().STRTXT[n], MAPCOM.STRTXT, 80);
      std::memcpy(R().STBOX[n], CURDEV.VIEWM, sizeof CURDEV.VIEWM);
      R().STTXT[n] = MAPCOM.OVLCUR.TXTNUM;
      ++n;
      return true;
    }
    case 71: return remove(Strings);
    case 81: {
      int32_t yes = 0;
      state(st::GRIDSW) = ASKYN("DRAW GRIDS [Y/N]: ", yes) == 1 ? 1 : 0;
      return true;
    }
    case 92:
      // Option 92 stores the window and then falls through to store the viewport too; option 93
      // stores the viewport alone.
      std::memcpy(R().RGWIN[currentRegion()], CURDEV.MAPWIN, sizeof CURDEV.MAPWIN);
      [[fallthrough]];
    case 93:
      std::memcpy(R().RGVP[currentRegion()], CURDEV.VIEWM, sizeof CURDEV.VIEWM);
      return true;
    case 100: return chooseRegion();
    case 201: return chooseFile(PolyOvl);
    case 202: return chooseFile(MarkOvl);
    case 203: return chooseFile(TextOvl);
    case 204: return chooseFile(LineOvl);
    case 500:
    case 501: presets(op); return true;
    default: return fail("PARAM INVALID");
  }
}

}  // namespace

void SETLAY(int32_t& op) {
  TSKBAN("SETLAY");
  SHWTTL(0, "MAP LAYOUT");
  EXECOM.TSKOK = 1;
  // A failed option leaves before the overlay total and the dump, with TSKOK at 0.
  if (!run(op)) {
    EXECOM.TSKOK = 0;
    return;
  }
  // The total is worked out again after each successful option, since many of them change one of
  // the four counts. Text strings are not part of it.
  state(st::NOVLAY) = state(st::NTXOVL) + state(st::NMKOVL) + state(st::NLNOVL) + state(st::NPLOVL);
  DMPREG();
  EXECOM.TSKOK = 1;
}
