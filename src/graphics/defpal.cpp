// DEFPAL: "DEFINE PALLETTE". Builds a palette of up to 64 colours: from
// the computed colour sets by pointing, by the colour mode, from a palette
// file; deletes colours by pointing; writes the palette file. The palette
// lives in palette entries 1-64, the shown colour set in 65-128.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/graphics_blocks.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/recchk.h"
#include "files/stamps.h"
#include "files/textutil.h"
#include "files/wafile.h"
#include "graphics/devfile.h"
#include "graphics/hilayer.h"
#include "graphics/wholefile.h"
#include "shell/gks.h"

namespace {

constexpr int32_t kMax = 64;
// 28 heading words and three columns of 64 reals: 28 + 3 * 64 = 220.
constexpr int32_t kWords = 220;

// The palette being defined, kept from one run to the next.
float palBlue[kMax], palGreen[kMax], palRed[kMax];
// The colour last added or drawn: what GETCOL leaves when nothing is chosen.
float lastB = 0, lastG = 0, lastR = 0;

// Each box is held as low x, high x, low y, high y.
struct Layout {
  float palette[4];  // viewports, normalised units
  float sets[4];
  float window[4];   // drawing and colour-set window
};

Layout layout() {
  Layout l;
  const float* d = CURDEV.DSPRCT;
  // The shorter side of the display sets the scale. Both viewports come out 0.3 by 1.0 of it and
  // the window is the palette viewport times 1024, so one window serves both areas with cells of
  // the same shape.
  const float s = std::min(d[1] - d[0], d[3] - d[2]);
  const float p[4] = {0, 0.3f * s, 0, s};
  const float v[4] = {0.5f * s, 0.8f * s, 0, s};
  for (int i = 0; i < 4; ++i) {
    l.palette[i] = p[i];
    l.sets[i] = v[i];
    l.window[i] = 1024.0f * p[i];
  }
  return l;
}

// Cell N (1-64) of an area in window W: 4 columns, 16 rows from the bottom.
void cell(const float w[4], int32_t n, float box[4]) {
  const float cw = (w[1] - w[0]) / 4, ch = (w[3] - w[2]) / 16;
  // N = 6 gives column 1, row 1, counted from 0: the second cell of the second row up.
  const int32_t col = (n - 1) % 4, row = (n - 1) / 4;
  box[0] = w[0] + static_cast<float>(col) * cw;
  box[1] = box[0] + cw;
  box[2] = w[2] + static_cast<float>(row) * ch;
  box[3] = box[2] + ch;
}

// Expects window W to be set already; the viewport it selects itself. HIFBOX is given a number one
// above the palette entry, here and in showSet.
void paletteBox(const Layout& l, const float w[4], int32_t n) {
  HIVPRT(l.palette);
  graphics::setPaletteEntry(n, palBlue[n - 1], palGreen[n - 1], palRed[n - 1]);
  float box[4];
  cell(w, n, box);
  HIFBOX(box, n + 1);
}

// The palette area afresh: the background first, so a deleted colour's
// cell does not stay behind.
void redraw(const Layout& l, const float w[4]) {
  HICLR(l.palette);
  HIWIND(w);
  HIVPRT(l.palette);
  GSFAIS(1);
  GSFACI(0);
  WFILLRECT(w[0], w[1], w[2], w[3]);
  for (int32_t n = 1; n <= MAPCOM.NOCOL; ++n) paletteBox(l, w, n);
}

// A full palette is reported without failing the command. The colour added also becomes the one
// byColourMode hands to GETCOL next.
void add(const Layout& l, const float w[4], float b, float g, float r) {
  if (MAPCOM.NOCOL >= kMax) {
    SHWMSG("PALETTE FULL");
    return;
  }
  int32_t n = ++MAPCOM.NOCOL;
  palBlue[n - 1] = b, palGreen[n - 1] = g, palRed[n - 1] = r;
  lastB = b, lastG = g, lastR = r;
  if (EXECOM.DBGLEV > 1) logLine(fortran::line("(' ADD COLOUR NO',I6,' = ')", {n}));
  paletteBox(l, w, n);
}

// Returns false so that a bool function can report and leave in one statement.
bool fail(const std::string& message) {
  SHWMSG(message);
  EXECOM.TSKOK = 0;
  return false;
}

// One point of an area whose pixel is not the background; false (the
// command fails) without a locator.
bool pick(const float vp[4], const float w[4], float& x, float& y, int32_t& col) {
  for (;;) {
    RNGBEL();
    if (state(st::LOCDEV) == 0) return fail("NO LOCATOR DEVICE");
    const float* e = CURDEV.WSVIEW;
    GINLC(CURDEV.WKID, state(st::LOCDEV), 0, 0, 0, 1, e[0], e[1], e[2], e[3], 0, nullptr);
    GSLCM(CURDEV.WKID, state(st::LOCDEV), 0, 1);
    // Viewport and window are set before the request so that X and Y come back in units of W; the
    // range test below and the cell arithmetic in remove rely on that.
    HIVPRT(vp);
    HIWIND(w);
    int32_t stat = 0, tnr = 0, err = 0;
    GRQLC(CURDEV.WKID, state(st::LOCDEV), stat, tnr, x, y);
    if (x < w[0] || x > w[1] || y < w[2] || y > w[3]) {
      SHWMSG("OUTSIDE AREA");
      continue;
    }
    WQPIXEL(CURDEV.WKID, x, y, err, col);
    if (col == 0) {
      SHWMSG("BACKGROUND");
      continue;
    }
    return true;
  }
}

bool readFile(const Layout& l) {
  const int32_t unit = EXECOM.LUNDAT[0];
  int32_t words[195];
  try {
    WAOPEN(unit, graphics::inputName(13), -1);
    char head[100];
    // The 100 characters of title and stamp fill 25 words. The 195 that follow are the version, a
    // word not looked at here, the count and three columns of 64, which makes up the 220 that
    // writeFile puts out.
    int32_t wa = 1;
    WAGETC(unit, head, 100, wa);
    recchk::within("PALETTE", unit, wa, 195);
    WAGETI(unit, words, 195, wa);
    WACLOS(unit);
  } catch (const WaError& e) {
    graphics::closeAfterFault(unit, e);
    return fail(e.what());
  }
  // Version and count are checked before the palette is touched, so a refused file leaves it as it
  // was. The count also bounds the loops over the 64-element arrays below.
  if (words[0] != fileVersion(FileKind::Palette)) return fail("FILE FORMAT SUPERSEDED");
  const int32_t n = words[2];
  if (n < 0 || n > kMax) return fail(" PALETTE FILE HOLDS" + fortran::formatI(n, 6) + " COLOURS - NOT 0 TO 64");
  float b[kMax], g[kMax], r[kMax];
  std::memcpy(b, &words[3], sizeof b);
  std::memcpy(g, &words[3 + kMax], sizeof g);
  std::memcpy(r, &words[3 + 2 * kMax], sizeof r);
  if (EXECOM.DBGLEV > 3) {
    logLine(fortran::line("(' PALLETTE READ',I4)", {n}));
    std::vector<fortran::Item> v;
    for (int i = 0; i < n; ++i) v.insert(v.end(), {b[i], g[i], r[i]});
    for (const std::string& s : fortran::write("(15F5.2)", v)) logLine(s);
  }
  // Colours from the file go after those already present. With 10 in the palette and 60 in the
  // file, 54 are taken and the last 6 dropped without a message.
  for (int32_t i = 0; i < n && MAPCOM.NOCOL < kMax; ++i) {
    int32_t k = MAPCOM.NOCOL++;
    palBlue[k] = b[i], palGreen[k] = g[i], palRed[k] = r[i];
  }
  redraw(l, l.window);
  return true;
}

// The 64 colours of set K in entries 65-128 and the colour-set area.
void showSet(const Layout& l, int32_t k) {
  HIVPRT(l.sets);
  HIWIND(l.window);
  int32_t n = 0;
  for (int32_t g = 1; g <= 8; ++g)
    for (int32_t r = 1; r <= 8; ++r) {
      ++n;
      // Steps 1 to 8 give 31/255 up to 255/255 = 1. Blue is fixed by the set, red changes fastest,
      // and with 4 cells to a row each green takes two rows.
      graphics::setPaletteEntry(64 + n, (32.0f * k - 1) / 255, (32.0f * g - 1) / 255, (32.0f * r - 1) / 255);
      float box[4];
      cell(l.window, n, box);
      HIFBOX(box, 65 + n);
    }
}

// The outer loop shows a set, the inner one takes colours from it. Any answer but yes leads to the
// question for the next set, where a number outside 1 to 8 ends the command.
void fromSets(const Layout& l) {
  int32_t k = 1;
  for (;;) {
    showSet(l, k);
    for (;;) {
      SHWTTL(1, "SELECT FROM PALETTE");
      int32_t yes = 0;
      if (ASKYN("SELECT ANOTHER COLOUR FROM DISPLAY [Y,N]: ", yes) != 1) {
        int32_t next = 0;
        ASKINT("NEXT COLOUR SET [1-8, 0=EXIT]: ", false, next);
        if (next < 1 || next > 8) return;
        k = next;
        break;
      }
      float x, y;
      int32_t col = 0;
      // Only the set's own entries are colours of the set.
      do {
        if (!pick(l.sets, l.window, x, y, col)) return;
        if (col < 65 || col > 128) SHWMSG("OUTSIDE AREA");
      } while (col < 65 || col > 128);
      // Undoes the numbering of showSet: entry 75 is N = 11, so green step 2 and red step 3. The
      // components are then computed by the same formula, so the colour stored is the colour
      // shown.
      const int32_t n = col - 64, g = (n - 1) / 8 + 1, r = (n - 1) % 8 + 1;
      add(l, l.window, (32.0f * k - 1) / 255, (32.0f * g - 1) / 255, (32.0f * r - 1) / 255);
      // Stops with the 64th colour, so "PALETTE FULL" appears only when the palette was full on
      // entry.
      if (MAPCOM.NOCOL >= kMax) return;
    }
  }
}

void byColourMode(const Layout& l) {
  for (;;) {
    // GETCOL changes its arguments only when something is chosen; otherwise the previous colour is
    // added again.
    GETCOL(lastB, lastG, lastR);
    add(l, l.window, lastB, lastG, lastR);
    if (MAPCOM.NOCOL >= kMax) return;
    int32_t yes = 0;
    if (ASKYN("SELECT ANOTHER COLOUR [Y,N]: ", yes) != 1) return;
  }
}

void remove(const Layout& l) {
  // Deleting uses its own window, with cells 0.75 wide and 0.9375 high. The cells stay in place on
  // the display because cell divides any window 4 by 16.
  const float w[4] = {0, 3, 0, 15};
  for (;;) {
    HIWIND(w);
    if (MAPCOM.NOCOL < 1) {
      fail("NO COLOURS IN PALETTE");
      return;
    }
    float x, y;
    int32_t col = 0;
    if (!pick(l.palette, w, x, y, col)) return;
    // pick accepts points on the far edges, where x = 3 would give column 5, hence the limits. A
    // point at (1.6, 1.0) is column 3, row 2, colour 7.
    const int32_t column = std::min(4, static_cast<int32_t>(x / (3.0f / 4)) + 1);
    const int32_t row = std::min(16, static_cast<int32_t>(y / (15.0f / 16)) + 1);
    const int32_t n = 4 * (row - 1) + column;
    if (n > MAPCOM.NOCOL) {
      fail("COLOUR NOT IN PALETTE");
      return;
    }
    // Closes the gap so that colours stay numbered 1 to NOCOL: deleting 2 of 4 moves 3 and 4 to 2
    // and 3.
    for (int32_t i = n; i < MAPCOM.NOCOL; ++i) {
      palBlue[i - 1] = palBlue[i], palGreen[i - 1] = palGreen[i], palRed[i - 1] = palRed[i];
    }
    --MAPCOM.NOCOL;
    // The later colours have changed number, so their palette entries must be set again as well as
    // their cells drawn.
    redraw(l, w);
    int32_t yes = 0;
    if (ASKYN("DELETE ANOTHER COLOUR [Y,N]: ", yes) != 1) return;
  }
}

void writeFile() {
  const int32_t n = MAPCOM.NOCOL;
  if (n < 1) {
    fail("NO COLOURS IN PALETTE");
    return;
  }
  char title[80];
  std::memset(title, ' ', sizeof title);
  GETTTL("PALLETTE", title, " ");
  char stamp[20];
  FIDSTP(stamp);
  // Starting from zeros leaves the unused places of each column 0.
  std::vector<int32_t> words(kWords, 0);
  graphics::dev::packText(&words[0], std::string(title, 80), 80);
  graphics::dev::packText(&words[20], std::string(stamp, 20), 20);
  words[25] = fileVersion(FileKind::Palette);
  words[26] = 0;
  words[27] = n;
  // The columns start at fixed places, 28, 92 and 156, however few colours there are; readFile
  // finds them there.
  std::memcpy(&words[28], palBlue, sizeof(float) * n);
  std::memcpy(&words[28 + kMax], palGreen, sizeof(float) * n);
  std::memcpy(&words[28 + 2 * kMax], palRed, sizeof(float) * n);
  if (!graphics::writeWholeFile(EXECOM.LUNDAT[1], graphics::outputName(13), words)) {
    fail("PALETTE FILE NOT WRITTEN");
    return;
  }
  if (EXECOM.DBGLEV > 3) {
    logLine(fortran::line("(' NEW PALLETTE',I7)", {n}));
    std::vector<fortran::Item> v;
    for (int i = 0; i < n; ++i) v.insert(v.end(), {palBlue[i], palGreen[i], palRed[i]});
    for (const std::string& s : fortran::write("(10F6.2)", v)) logLine(s);
  }
}

}  // namespace

void DEFPAL(int32_t& option) {
  TSKBAN("DEFPAL");
  SHWTTL(0, "DEFINE PALLETTE");
  const Layout l = layout();
  for (int i = 0; i < 4; ++i) MAPCOM.VIEWP[i] = l.sets[i];
  HIWIND(l.window);
  switch (option) {
    case 1:
      // Options 2, 3 and 4 add to what the palette holds, so this is how a new one is started. The
      // arrays need no clearing, since nothing beyond NOCOL is read.
      MAPCOM.NOCOL = 0;
      HICLR(CURDEV.DSPRCT);
      return;
    case 2: readFile(l); return;
    case 3: fromSets(l); return;
    case 4: byColourMode(l); return;
    case 6: remove(l); return;
    case 10: writeFile(); return;
    default: fail("PARAM DEFPAL INVALID");
  }
}
