// RUNGKS: opens and closes the drawing layer, loads a device file into the
// device tables and sets up the workstation.
#include "graphics/rungks.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/graphics_blocks.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/wafile.h"
#include "graphics/hilayer.h"
#include "graphics/wholefile.h"
#include "shell/gks.h"

namespace graphics {

namespace {

using dev::Image;
using dev::realAt;

constexpr int32_t kMarkerVersion = 1;

std::string trimmedName(const std::string& s) { return prompts::trimmed(s, s.size()); }

// Reads one marker file into symbol K (1-based).
std::string readMarker(const std::string& name, int k) {
  // An empty result means success. Symbol K is not touched until the version and point count have
  // passed, so a refused file leaves the old symbol in place.
  const int32_t unit = EXECOM.LUNDAT[2];
  std::string shown = name.substr(0, 40);
  shown.resize(40, ' ');
  // The layout is the version, a word not used here, the point count, then 100 x and 100 y values:
  // 3 + 100 + 100 words.
  int32_t block[203];
  try {
    WAOPEN(unit, name, -1);
  } catch (const WaError&) {
    return "MARKER FILE NOT FOUND " + shown;
  }
  try {
    char text[100];
    int32_t wa = 1;
    // The two texts, 80 and 20 characters, are read only to bring wa to the numbers; the second
    // overwrites the first.
    WAGETC(unit, text, 80, wa);
    WAGETC(unit, text, 20, wa);
    WAGETI(unit, block, 203, wa);
    WACLOS(unit);
  } catch (const WaError&) {
    // The unit has to be released after a failed read, and a second error from closing must not
    // replace the message returned below.
    try {
      WACLOS(unit);
    } catch (const WaError&) {
    }
    return "FAULTY MARKER FILE  NOT USABLE";
  }
  if (block[0] != kMarkerVersion) return "MARKER FILE FORMAT SUPERSEDED";
  int32_t n = block[2];
  // 100 points is the room in SYMX and SYMY, and the limit HISYMB draws to.
  if (n < 0 || n > 100) return "FAULTY MARKER FILE  NOT USABLE";
  CURDEV.SYMN[k - 1] = n;
  // The words are the bit patterns of reals, so they are copied, not converted; 400 bytes are 100
  // values of four bytes, whatever the count.
  std::memcpy(CURDEV.SYMX[k - 1], &block[3], 400);
  std::memcpy(CURDEV.SYMY[k - 1], &block[103], 400);
  if (EXECOM.DBGLEV > 3) {
    logLine(fortran::line("(' MARKER FILE NO',I4,1X)", {k}) + trimmedName(name));
    for (int32_t i = 0; i < n; ++i) logLine(fortran::line("(' MARKER',2F10.4)", {CURDEV.SYMX[k - 1][i], CURDEV.SYMY[k - 1][i]}));
  }
  return "";
}

void setEntry(int32_t entry, int32_t colour, int32_t style) {
  // Entries are computed from KCOLOR words, so one that falls outside the 256-entry tables is
  // dropped here instead of being written past their end.
  if (entry < 1 || entry > 256) return;
  WSLUT.COLIDX[entry - 1] = colour;
  WSLUT.STYIDX[entry - 1] = style;
}

void traceTables() {
  if (EXECOM.DBGLEV > 2) {
    auto rect = [](const char* what, const float* r) {
      logLine(std::string(what) + fortran::line("(4F12.5)", {r[0], r[1], r[2], r[3]}));
    };
    rect(" MAP VIEWPORT", CURDEV.VIEWM);
    rect(" WORKSTATION WINDOW", CURDEV.WSWIN);
    rect(" WORKSTATION VIEWPORT", CURDEV.WSVIEW);
    logLine(fortran::line("(' DEV DATA',5I8)", {CURDEV.WKID, CURDEV.DEVWSS, CURDEV.LUTLEN, CURDEV.NPIXEL, CURDEV.NLINES}));
  }
}

}  // namespace

// Word numbers in the dev constants count from 1, hence the -1 at each direct index into the
// image. On false, MESSAGE holds the text for the user; a version mismatch also logs the file's
// title.
bool readDeviceFile(const std::string& name, Image& image, std::string& message) {
  const int32_t unit = EXECOM.LUNDAT[1];
  image.fill(0);
  try {
    WAOPEN(unit, name, -1);
    int32_t wa = 1;
    WAGETI(unit, image.data(), dev::kWords, wa);
    WACLOS(unit);
  } catch (const WaError& e) {
    closeAfterFault(unit, e);
    message = "DEVICE FILE NOT READABLE " + trimmedName(name);
    return false;
  }
  if (image[dev::kVersionWord - 1] != dev::kVersion) {
    message = "DEVICE FILE FORMAT SUPERSEDED";
    std::string line(1, ' ');
    line += dev::textAt(image, dev::kTitle, 80);
    logLine(line);
    logLine(fortran::line("(' VERSION FOUND',I6,'  VERSION EXPECTED',I6,1X)", {image[dev::kVersionWord - 1], dev::kVersion}) +
            trimmedName(name));
    return false;
  }
  return true;
}

// Spreads the image over the device tables and returns an empty string, or a message at the first
// thing it refuses. The tables are filled on the way, so they are complete only after an empty
// result.
std::string applyDevice(const Image& im) {
  // The raw words are kept because activate later takes the workstation type and the colour count
  // from them.
  std::memcpy(DEVCOM.WORDS, im.data(), sizeof DEVCOM.WORDS);
  const int32_t wsnum = im[dev::kWorkstation - 1];
  const int32_t devwss = im[dev::kWorkstation];
  const int32_t fill = im[dev::kWorkstation + 2];
  const int32_t locator = im[dev::kWorkstation + 3];
  const int32_t planes = im[dev::kPlanes - 1];
  const int32_t devcol = im[dev::kColourCount - 1];
  const int32_t nhatch = im[dev::kHatchCount - 1];

  // More colours than the display's table are accepted only for program 12 or fill type 5, which
  // simulates colours by hatching.
  if (devcol > EXECOM.MNOLUT && state(st::MTPROG) != 12 && fill != 5) return "TOO MANY COLOURS IN DEVICE FILE";

  const int32_t ppl = EXECOM.MPIXELS, lines = EXECOM.MLINES, devlut = EXECOM.MNOLUT;
  // Lengths are steps between pixels, one less than their number, and the shorter side becomes 1.
  // For 1024 by 768, 1023 / 767 gives a window about 1.334 wide and 1 high.
  const float xs = static_cast<float>(ppl - 1), ys = static_cast<float>(lines - 1);
  float nx = 1.0f, ny = 1.0f;
  if (xs > ys) nx = xs / ys;
  else ny = ys / xs;
  const float wswin[4] = {0, nx, 0, ny};
  std::copy(wswin, wswin + 4, CURDEV.WSWIN);
  const float dsp[4] = {0, nx > ny ? nx / ny : 1.0f, 0, nx > ny ? 1.0f : ny / nx};
  std::copy(dsp, dsp + 4, CURDEV.DSPRCT);
  const float wsvp[4] = {0, xs, 0, ys};
  std::copy(wsvp, wsvp + 4, CURDEV.WSVIEW);
  CURDEV.WKID = wsnum;
  CURDEV.DEVWSS = devwss;
  CURDEV.LUTLEN = devlut;
  CURDEV.NPIXEL = ppl;
  CURDEV.NLINES = lines;

  // With DEVWSS 3 and a 256-colour table, a file of 16 colours gives DEVICE 1 and RASTER 1, and a
  // file of 256 gives 2 and 2.
  int32_t device = (devwss == 9 || (devwss == 3 && devcol < devlut)) ? 1 : 2;
  state(st::DEVICE) = device;
  state(st::FILTYP) = fill;
  state(st::RASTER) = (devcol < devlut && device == 1) ? 1 : 2;
  state(st::FAST) = 2;
  state(st::LOCDEV) = locator;
  state(75) = 0;
  state(76) = devcol > 100 ? 1 : 2;

  for (int i = 1; i <= 256; ++i) {
    for (int j = 0; j < 2; ++j) {
      WSLUT.HATLIN[j][i - 1] = 0;
      WSLUT.HATANG[j][i - 1] = 0.0f;
      WSLUT.HATSEP[j][i - 1] = 0.0f;
    }
    // Defaults for entries the file does not reach: blue rises from 1/256 to 1 while green falls
    // from 255.5/256 to 0.5/256. COLIDX goes up by one every 16 entries, from 1 to 16. This must
    // precede the file's own values, which overwrite it.
    WSLUT.DEVBLU[i - 1] = i / 256.0f;
    WSLUT.DEVGRN[i - 1] = (256.5f - i) / 256.0f;
    WSLUT.DEVRED[i - 1] = 1.0f;
    WSLUT.STYIDX[i - 1] = 1;
    WSLUT.COLIDX[i - 1] = (i - 1) / 16 + 1;
    WSLUT.HATLAY[i - 1] = 0;
  }
  std::copy(WSLUT.DEVBLU, WSLUT.DEVBLU + 256, WSLUT.LUTBLU);
  std::copy(WSLUT.DEVGRN, WSLUT.DEVGRN + 256, WSLUT.LUTGRN);
  std::copy(WSLUT.DEVRED, WSLUT.DEVRED + 256, WSLUT.LUTRED);

  if (planes > 16) return "ILLEGAL NO BIT PLANES";
  // Above 8 planes the masks are the four highest plane bits, highest first: 12 planes give 2048,
  // 1024, 512 and 256.
  for (int k = 0; k < 4; ++k) CURDEV.PLMASK[k] = planes <= 8 ? 0 : 1 << (planes - 1 - k);

  // Element records: 1-4 at KCOLOR words 1, 3, 4, 5; 5 at word 7; 6-13 the underlays.
  for (int r = 1; r <= 13; ++r) {
    // KCOLOR is indexed one below the word numbers above, so records 2 to 4 use their own number
    // as index. Record 8 goes to the third underlay entry, KCOLOR[5] + 2.
    int32_t entry = r <= 4 ? KCOLOR[r == 1 ? 0 : r] : r == 5 ? KCOLOR[6] : KCOLOR[5] + r - 6;
    setEntry(entry, im[dev::kElements - 1 + 2 * (r - 1)], im[dev::kElements + 2 * (r - 1)]);
  }
  for (int i = 1; i <= 6; ++i) {
    // Each text record is five words: colour, font, precision, height and width. Both sizes are in
    // pixels and are divided by the pixels across, so a height of 16 at 1024 pixels becomes
    // 0.015625.
    int w = dev::kTexts + 5 * (i - 1);
    int32_t entry = KCOLOR[7] + i - 1;
    if (entry >= 1 && entry <= 256) WSLUT.COLIDX[entry - 1] = im[w - 1];
    CURDEV.TXFONT[i - 1] = im[w];
    CURDEV.TXPREC[i - 1] = im[w + 1];
    CURDEV.TXHGT[i - 1] = realAt(im, w + 3) / static_cast<float>(ppl);
    CURDEV.TXWID[i - 1] = realAt(im, w + 4) / static_cast<float>(ppl);
  }
  for (int i = 1; i <= 11; ++i) {
    int32_t entry = KCOLOR[9] + i - 1;
    if (entry >= 1 && entry <= 256) WSLUT.COLIDX[entry - 1] = im[dev::kLines - 1 + 2 * (i - 1)];
    CURDEV.LINTYP[i - 1] = im[dev::kLines + 2 * (i - 1)];
  }
  // Symbols 10 and 11 have no record in the file and keep this name.
  for (auto& name : CURDEV.MRKFIL) {
    std::memset(name, ' ', sizeof name);
    std::memcpy(name, "NOT-SET", 7);
  }
  for (int r = 1; r <= 10; ++r) {
    int w = dev::kMarkers + 13 * (r - 1);
    // The tenth record belongs to symbol 12. Its colour, size and name are stored, but the marker
    // file is read for symbols 1 to 9 only.
    int symbol = r <= 9 ? r : 12;
    setEntry(KCOLOR[8] + symbol - 1, im[w - 1], im[w]);
    CURDEV.MRKSIZ[symbol - 1] = realAt(im, w + 2);
    std::string name = dev::textAt(im, w + 3, 40);
    std::memset(CURDEV.MRKFIL[symbol - 1], ' ', 52);
    std::memcpy(CURDEV.MRKFIL[symbol - 1], name.data(), 40);
    if (symbol <= 9) {
      std::string message = readMarker(name, symbol);
      if (!message.empty()) return message;
    }
  }

  for (int i = 0; i < 121; ++i) {
    WSLUT.SCLCOL[i] = im[dev::kClassColours - 1 + i];
    WSLUT.SCLSTY[i] = im[dev::kClassStyles - 1 + i];
  }
  for (int i = 0; i < 49; ++i) {
    WSLUT.BCLCOL[i] = im[dev::kCellColours - 1 + i];
    WSLUT.BCLSTY[i] = im[dev::kCellStyles - 1 + i];
  }
  // KCITEM is the first colour number past the device's own (257 for a full
  // table): a number kept for the map items, not an entry of COLIDX, so
  // nothing here indexes with it and a reader must bound it.
  KCOLOR[11] = devcol + 1;
  for (int i = 1; i <= 121; ++i) setEntry(KCOLOR[10] + i - 1, WSLUT.SCLCOL[i - 1], WSLUT.SCLSTY[i - 1]);

  // Menu colours: the second block over the first; nothing displays them.
  std::memcpy(EXECOM.MSGCOL, &im[dev::kMenu1 - 1], sizeof EXECOM.MSGCOL);
  std::memcpy(EXECOM.MSGCOL, &im[dev::kMenu2 - 1], sizeof EXECOM.MSGCOL);
  WSETSYSCOL(&im[dev::kSystemColours - 1]);

  // The clamp keeps the copy inside the 256-entry tables. With 16 colours, entries 17 to 256 keep
  // the ramp set above.
  for (int i = 0; i < std::clamp(devcol, 0, 256); ++i) {
    WSLUT.DEVBLU[i] = realAt(im, dev::kBlue + i);
    WSLUT.DEVGRN[i] = realAt(im, dev::kGreen + i);
    WSLUT.DEVRED[i] = realAt(im, dev::kRed + i);
  }
  if (nhatch < 0 || nhatch > dev::kMaxHatches) return "ILLEGAL NUMBER OF HATCHES";
  for (int i = 0; i < nhatch; ++i) {
    for (int j = 0; j < 2; ++j) {
      // The second layer's words lie 256 after the first's, whatever the number of hatches. A
      // second line number above 0 makes HATLAY 2, and HIHATCH then draws both layers.
      WSLUT.HATLIN[j][i] = im[dev::kHatchLine - 1 + i + 256 * j];
      WSLUT.HATANG[j][i] = realAt(im, dev::kHatchAngle + i + 256 * j);
      WSLUT.HATSEP[j][i] = realAt(im, dev::kHatchSep + i + 256 * j);
    }
    WSLUT.HATLAY[i] = WSLUT.HATLIN[1][i] > 0 ? 2 : 1;
  }
  traceTables();
  return "";
}

}  // namespace graphics

namespace {

void fail(const std::string& message) {
  SHWMSG(message);
  EXECOM.TSKOK = 0;
}

bool load(int type) {
  graphics::dev::Image image;
  std::string message;
  // The device is applied only if the file was read, and MESSAGE serves both steps, so fail shows
  // whichever went wrong.
  if (!graphics::readDeviceFile(graphics::inputName(type), image, message) ||
      !(message = graphics::applyDevice(image)).empty()) {
    fail(message);
    return false;
  }
  return true;
}

// Needs a successful load, for it works from DEVCOM and CURDEV. The workstation is opened and
// activated first, because the calls that name it need it open.
void activate() {
  const int32_t* im = DEVCOM.WORDS;
  const int32_t wk = CURDEV.WKID;
  GOPWK(wk, 0, im[graphics::dev::kWorkstation + 1]);
  GACWK(wk);
  GSVP(0, 0, 1, 0, 1);
  GSWN(0, 0, 1, 0, 1);
  const float* w = CURDEV.WSWIN;
  const float* v = CURDEV.WSVIEW;
  GSWKWN(wk, w[0], w[1], w[2], w[3]);
  GSWKVP(wk, v[0], v[1], v[2], v[3]);
  GSCLIP(1);
  GSDS(wk, 0, 0);
  GSELNT(0);
  int32_t asf[13];
  // Flag 1 takes an attribute from its own call, such as GSPLCI or GSTXCI, and 0 takes it from a
  // bundle.
  for (auto& f : asf) f = 1;
  if (state(st::FILTYP) == 2) asf[11] = 0;
  GSASF(asf);
  GSCR(wk, 0, 0.0f, 0.0f, 0.0f);
  const int32_t devcol = im[graphics::dev::kColourCount - 1];
  // applyDevice can let a larger count through, with fill type 5 for instance, but the colour
  // tables copied below hold 256.
  if (devcol > 256) return fail("NOT ENOUGH SPACE FOR LUT");
  for (int i = 0; i < std::max(devcol, 0); ++i) {
    WSLUT.LUTBLU[i] = WSLUT.DEVBLU[i];
    WSLUT.LUTGRN[i] = WSLUT.DEVGRN[i];
    WSLUT.LUTRED[i] = WSLUT.DEVRED[i];
  }
  LODLUT(WSLUT.DEVBLU, WSLUT.DEVGRN, WSLUT.DEVRED, devcol);
  // Lines, markers and fills all start in the colour of text style 5, the standard text.
  const int32_t ci = WSLUT.COLIDX[KCOLOR[7] + 3] - 1;
  GSTXCI(ci);
  GSPLCI(ci);
  GSPMCI(ci);
  GSFACI(ci);
}

}  // namespace

// Option 1 opens GKS, 11 or 12 loads a device file and starts its workstation, 21 ends the
// workstation and 2 closes GKS. They are meant to come in that order, since GKS wants workstations
// closed before it is closed itself.
void RUNGKS(int32_t& op) {
  TSKBAN("RUNGKS");
  SHWTTL(0, "GRAPHICS INITIALISATION");
  int32_t ncol = 0;
  WQDISP(EXECOM.MPIXELS, EXECOM.MLINES, ncol);
  // The display's own colour count replaces the one from the initialisation file before
  // applyDevice compares the device file with it.
  EXECOM.MNOLUT = ncol;
  EXECOM.TSKOK = 1;
  switch (op) {
    case 1:
      GOPKS(EXECOM.LUNLOG);
      // Any negative number counts as no device, so NEWMAP refuses a map until a device file has
      // been loaded.
      CURDEV.WKID = -99;
      break;
    case 11:
    case 12:
      if (load(op == 11 ? 1 : 2)) activate();
      break;
    case 31:
      GOPKS(EXECOM.LUNLOG);
      // Fills the tables without opening a workstation. The result can be dropped because load has
      // already shown the message and cleared TSKOK.
      load(2);
      break;
    case 2:
      GCLKS();
      break;
    case 21:
      // GKS closes only a workstation that is no longer active, so the order is clear, deactivate,
      // close.
      GCLRWK(CURDEV.WKID, 1);
      GDAWK(CURDEV.WKID);
      GCLWK(CURDEV.WKID);
      break;
    default:
      fail(fortran::line("('PARAM RUNGKS',I6)", {op}));
  }
}
