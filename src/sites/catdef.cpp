// CATDEF: the site catchment editor. Each choice runs whole in one call on
// the working set "TARVO2.TMP" (a catchment file, site n record n, names in
// QNTLS1, the count NCSITE in the state words): sites added by keyboard,
// cursor, points or zones, moved, renamed, deleted (by number), contours
// edited, drawn, saved and loaded, written as areas and geographic files,
// and points searched inside a contour. A choice that needs the working set
// before choice 1 made it fails with "NO SITES DEFINED".
#include "sites/catdef.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/graphics_blocks.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/catfile.h"
#include "files/cmbfile.h"
#include "files/dumps.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/geompred.h"
#include "files/namlst.h"
#include "files/pathres.h"
#include "files/stamps.h"
#include "files/textutil.h"
#include "files/wafile.h"
#include "graphics/hilayer.h"
#include "shell/gks.h"

namespace catdef {

// Each choice is carried out by run, which prepares the locator, opens the working file, hands the
// choice to steps and rewrites the file's header after success. Site records pass through the
// shared block CATCOM, which holds one record at a time, so a step reads a site before changing it
// and stores it before going on to another. A site's number is at once its place in QNTLS1 and its
// record number, and the code keeps the two in step. Failures travel up as false to CATDEF, which
// closes the units and reports the outcome in TSKOK.
constexpr const char* kWorking = "TARVO2.TMP";

int32_t workUnit() { return EXECOM.LUNDAT[0]; }
int32_t cmbUnit() { return EXECOM.LUNDAT[1]; }
int32_t geoUnit() { return EXECOM.LUNDAT[2]; }
int32_t textUnit() { return EXECOM.LUNDAT[3]; }
int32_t catUnit() { return EXECOM.LUNDAT[4]; }
// A reference into the state words, so ++ncsite() changes the stored count itself. The count
// outlives one call of CATDEF, and openWorking relies on it to know how many records to read.
int32_t& ncsite() { return state(46); }

// The result is false in both cases, so a caller can end with return fail(...). An empty message
// ends the step silently, as after an escape.
bool fail(const std::string& message) {
  if (!message.empty()) SHWMSG(message);
  return false;
}

// The working file is always of the standard layout, whatever file was read last.
void readWork(int32_t n) {
  CATCOM.RECSIZE = cat::kRecordWords;
  CATCOM.START = cat::kStart;
  RCATRC(workUnit(), n);
  DCATRC();
}

// Stores whatever CATCOM holds at that moment as record n, so the record must have been read or
// built first.
void writeWork(int32_t n) {
  CATCOM.RECSIZE = cat::kRecordWords;
  CATCOM.START = cat::kStart;
  WCATRC(workUnit(), n);
}

namespace {

// The name last given to a new or renamed site, offered by pickSite as the default answer. Choice
// 1 blanks it.
std::string gDefaultName(10, ' ');

std::string name10(const char* p) { return std::string(p, 10); }

bool checkSites() { return ncsite() >= 1 || fail("NO SITES DEFINED"); }

// Position (from 1) of NAME among the site names, 0 when absent.
int32_t siteNumber(const std::string& name) {
  // Exactly 10 bytes are compared, so name must be padded to that length. Where sites share a name
  // the lowest number is returned.
  for (int32_t n = 1; n <= ncsite(); ++n)
    if (std::memcmp(QNTLS1[n - 1], name.data(), 10) == 0) return n;
  return 0;
}

void listSites() {
  LSTOPN(ncsite(), 10);
  for (int32_t n = 1; n <= ncsite(); ++n) LSTLIN(name10(QNTLS1[n - 1]));
  LSTSHW();
}

// Sets e.site from a typed name, or takes site 1 unasked when it is the only one. An unknown name,
// or a request for the list, shows the names and asks again, so the way out without a site is an
// escape.
bool pickSite(Editor& e) {
  if (ncsite() == 1) {
    e.site = 1;
    return true;
  }
  for (;;) {
    std::string answer = gDefaultName;
    ASKTXT("SITE NAME [L=LIST]: ", answer);
    if (EXECOM.ESCFLG != 0) return fail("");
    answer.resize(10, ' ');
    const int32_t n = EXECOM.LSTFLG != 0 ? 0 : siteNumber(answer);
    if (n >= 1) {
      e.site = n;
      return true;
    }
    listSites();
  }
}

// Rebuilds the record's window from all its contour points and writes the record under e.site.
// Call it after the last change to the contours, or the stored window no longer fits them.
void storeSite(Editor& e) {
  CATVAL& v = CATCOM.V;
  // Order is x low, x high, y low, y high, started inside out so that the first point replaces all
  // four. Points with x of 2, 5 and 3 end with w[0] = 2 and w[1] = 5; a record without points
  // keeps the starting values.
  float w[4] = {1.7E38f, -1.7E38f, 1.7E38f, -1.7E38f};
  for (int32_t c = 0; c < v.NCONT; ++c)
    for (int32_t i = 0; i < v.NCPTS[c]; ++i) {
      w[0] = std::min(w[0], v.CX[c][i]);
      w[1] = std::max(w[1], v.CX[c][i]);
      w[2] = std::min(w[2], v.CY[c][i]);
      w[3] = std::max(w[3], v.CY[c][i]);
    }
  std::copy_n(w, 4, v.WINDOW);
  DCATRC();
  writeWork(e.site);
}

// Prepares the current record for one contour without zones. The zero in NSZONE makes writeAreas
// refuse the site until zones exist for it. Fields not set here keep the values of the record
// handled before, so the caller must fill in the name, position, contour and weight.
void newSite(Editor& e) {
  e.contour = 1;
  CATCOM.V.NCONT = 1;
  CATCOM.V.NSZONE = 0;
  CATCOM.V.CZTYPE = GEOCUR.HDR.ZTYPE;
  std::fill_n(CATCOM.V.WINDOW, 4, 0.0f);
}

// A site name of 10 characters, not blank and of no site yet, into ANSWER;
// false after an escape.
bool askUnusedName(std::string& answer) {
  for (;;) {
    answer.assign(10, ' ');
    ASKTXT("SITE NAME: ", answer);
    if (EXECOM.ESCFLG != 0) return fail("");
    // Padded or cut back to 10 characters, because siteNumber compares that many bytes.
    answer.resize(10, ' ');
    if (answer.find_first_not_of(' ') == std::string::npos) continue;
    if (siteNumber(answer) >= 1) {
      SHWMSG("SITE ALREADY DEFINED");
      continue;
    }
    return true;
  }
}

// Gives the site the next free number but leaves the count alone; addName raises it later. An
// escape from a following question therefore leaves the set as it was.
bool askNewName(Editor& e) {
  std::string answer;
  if (!askUnusedName(answer)) return false;
  std::memcpy(CATCOM.SITNAM, answer.data(), 10);
  gDefaultName = answer;
  e.site = ncsite() + 1;
  return true;
}

bool keyboardLocation(Editor& e) {
  const float* w = CURDEV.MAPWIN;
  for (;;) {
    float x = 0.0f, y = 0.0f;
    ASKREA(" XRANGE" + fortran::formatG(w[0], 12, 5) + fortran::formatG(w[1], 12, 5) + " SITE LOCATION [X]: ", false,
           x);
    if (EXECOM.ESCFLG != 0) return fail("");
    ASKREA(" YRANGE" + fortran::formatG(w[2], 12, 5) + fortran::formatG(w[3], 12, 5) + " SITE LOCATION [Y]: ", false,
           y);
    if (EXECOM.ESCFLG != 0) return fail("");
    // The limits themselves are accepted: with an X range of 0 to 100, 100 passes and 100.5 does
    // not. After a refusal both coordinates are asked for again.
    if (x < w[0] || x > w[1] || y < w[2] || y > w[3]) {
      SHWMSG("NOT ON DISPLAYED MAP");
      continue;
    }
    e.x = x;
    e.y = y;
    return true;
  }
}

void cursorLocation(Editor& e) {
  RNGBEL();
  if (EXECOM.HLPLEV >= 1) HLPLIN(" SELECT LOCATION");
  int32_t stat = 0, tnr = 0;
  // Relies on run having initialised this locator and put it in request mode, so the call waits
  // for the operator.
  GRQLC(CURDEV.WKID, 0, stat, tnr, e.x, e.y);
}

// Location and symbol start at the same point, with the label e.h lower. For e.y = 50 and e.h = 2
// the label goes to 48.
void setPosition(Editor& e) {
  CATVAL& v = CATCOM.V;
  v.LOCN[0] = v.SYMB[0] = v.LABEL[0] = e.x;
  v.LOCN[1] = v.SYMB[1] = e.y;
  v.LABEL[1] = e.y - e.h;
}

// Appends the name to the list and to the current record, and raises the count, which callers then
// use as the new record number. With MAXITM at 500 the 500th site is accepted and the next
// refused, before anything is changed.
bool addName(const std::string& name) {
  if (ncsite() + 1 > EXECOM.MAXITM) return fail("TOO MANY SITES - SYSTEM ERROR");
  ++ncsite();
  NAM16(name.data(), QNTLS1[ncsite() - 1]);
  std::memcpy(CATCOM.SITNAM, name.data(), 10);
  return true;
}

// Compacts by number: sites of the same name (from points or zones) stay.
bool deleteSite(Editor& e) {
  if (ncsite() < 2) return fail("CANT DELETE ALL SITES");
  int32_t k = 0;
  // Here k counts the sites kept and never runs ahead of j, so a record is read before its place
  // is overwritten. Deleting site 2 of 4 copies 3 to 2 and 4 to 3 and leaves a count of 3; the old
  // record 4 stays in the file beyond the count.
  for (int32_t j = 1; j <= ncsite(); ++j) {
    if (j == e.site) continue;
    ++k;
    if (k == j) continue;
    std::memcpy(QNTLS1[k - 1], QNTLS1[j - 1], 16);
    readWork(j);
    writeWork(k);
  }
  ncsite() = k;
  return true;
}

// The header words of the working file, kept across reads of other files.
struct WorkHeader {
  // Projection of the working set, taken when it is made or opened. It is written back by
  // saveSites and closeWorking in place of whatever CATCOM.PROJ then holds.
  int32_t proj = 0;
};
WorkHeader gWork;

bool loadSites(Editor& e) {
  int32_t status = 0;
  RCATHD(catUnit(), std::string(filnam::inputFull(30), filnam::kFull), status, -1);
  if (status != 0) return fail("");
  DCATHD();
  // Kept in locals because writeWork sets RECSIZE and START to the standard layout for each site
  // stored. They are put back before the next record is read from the loaded file, which may have
  // a layout of its own.
  const int32_t nosites = CATCOM.NOSITES, recsize = CATCOM.RECSIZE, start = CATCOM.START;
  for (int32_t n = 1; n <= nosites; ++n) {
    CATCOM.RECSIZE = recsize;
    CATCOM.START = start;
    RCATRC(catUnit(), n);
    const std::string name = name10(CATCOM.SITNAM);
    // Names join the list as they are added, so this also catches a name that occurs twice within
    // the loaded file: the first is kept and the second ignored.
    if (siteNumber(name) >= 1) {
      SHWMSG(textutil::trimmed(name, 10) + " ALREADY DEFINED - IGNORED");
      continue;
    }
    if (!addName(name)) return false;
    e.site = ncsite();
    writeWork(ncsite());
    DCATRC();
    drawSite(e);
  }
  WACLOS(catUnit());
  return true;
}

bool saveSites() {
  if (!checkSites()) return false;
  WAOPEN(catUnit(), std::string(filnam::outputFull(30), filnam::kFull), 2);
  char title[80];
  GETTTL("CATCHMENT", title, "");
  std::memcpy(CATCOM.FTITLE, title, 80);
  CATCOM.NOSITES = ncsite();
  CATCOM.PROJ = gWork.proj;
  CATCOM.RECSIZE = cat::kRecordWords;
  CATCOM.START = cat::kStart;
  WCATHD(catUnit());
  DCATHD();
  for (int32_t j = 1; j <= ncsite(); ++j) {
    // Besides fetching the site, this sets the standard layout that the output header announces,
    // so the record is written in the form a reader will expect.
    readWork(j);
    WCATRC(catUnit(), j);
    DCATRC();
  }
  CATCOM.START = cat::kStart;
  WCATHD(catUnit());
  WACLOS(catUnit());
  return true;
}

// The input geography file opened and its header read.
bool openGeography() {
  int32_t status = 0;
  GEORHD(geoUnit(), -1, std::string(filnam::inputFull(5), filnam::kFull), status);
  if (status != 0) return fail("");
  DMPGHD();
  return true;
}

// The site made from a geography object entered as the last site under NAME
// with weight W, stored and drawn.
bool enterSite(Editor& e, const std::string& name, float w) {
  // The site has the single contour set up by newSite, so its weight is the first one.
  CATCOM.V.CWT[0] = w;
  // Must come before storeSite: it puts the name into the record and raises the count from which
  // e.site is taken.
  if (!addName(name)) return false;
  e.site = ncsite();
  storeSite(e);
  drawSite(e);
  return true;
}

// Makes one site per point of the geography file, all with the same radius and weight. Names are
// not compared with those present, so two points of one name give two sites.
bool sitesFromPoints(Editor& e) {
  if (!openGeography()) return false;
  const GEOHDR h = GEOCUR.HDR;
  float r = 0.0f, w = 0.0f;
  if (!askRadius(r) || !askWeight(w)) return false;
  int32_t wa = h.WAPNT;
  for (int32_t p = 0; p < h.NPNT; ++p) {
    GEORPT(geoUnit(), wa);
    DMPPNT();
    newSite(e);
    e.x = GEOCUR.PX;
    e.y = GEOCUR.PY;
    const std::string name = name10(GEOTXT.PNTNAM);
    setPosition(e);
    if (!makeCircle(e, r)) return false;
    moveContour(e);
    if (!enterSite(e, name, w)) return false;
  }
  WACLOS(geoUnit());
  return true;
}

// Makes one site per fast polygon, using the polygon itself as the contour and one weight for all.
// As with points, equal names are allowed.
bool sitesFromZones(Editor& e) {
  if (!openGeography()) return false;
  const GEOHDR h = GEOCUR.HDR;
  if (h.NFAST < 1) return fail("NO FAST POLYGONS IN GEOG FILE");
  float w = 0.0f;
  if (!askWeight(w)) return false;
  int32_t wa = h.WAPWND;
  for (int32_t p = 0; p < h.NFAST; ++p) {
    GEORPW(geoUnit(), wa);
    DMPPWN();
    // The location is the middle of the polygon's window, not its centroid: a window of 10 to 30
    // by 0 to 8 gives (20, 4). For a bent polygon this may lie outside it.
    e.x = (GEOCUR.PWWIND[0] + GEOCUR.PWWIND[1]) / 2.0f;
    e.y = (GEOCUR.PWWIND[2] + GEOCUR.PWWIND[3]) / 2.0f;
    // A separate address for the polygon's points, so that wa keeps its place among the window
    // records.
    int32_t fa = GEOCUR.FSTWA;
    GEORFP(geoUnit(), fa);
    DMPFST();
    const std::string name = name10(GEOTXT.FSTNAM);
    // Names are compared at their full 10 characters, hence the trailing blanks. Polygons with
    // these names make no site.
    if (name == "OUTSIDE   " || name == "NOT-USED  " || name == "NOT-DEFINE") continue;
    newSite(e);
    setPosition(e);
    // Tested before the ring is filled; a polygon of exactly kMaxPoints still passes.
    if (GEOCUR.NPTF > cat::kMaxPoints) return fail("TOO MANY POINTS IN POLYGON");
    e.ring.x.assign(FSTXY.FX, FSTXY.FX + GEOCUR.NPTF);
    e.ring.y.assign(FSTXY.FY, FSTXY.FY + GEOCUR.NPTF);
    moveContour(e);
    if (!enterSite(e, name, w)) return false;
  }
  WACLOS(geoUnit());
  return true;
}

bool newWorkingSet() {
  ncsite() = 0;
  gDefaultName.assign(10, ' ');
  WAOPEN(workUnit(), kWorking, 2);
  // Zeroes the whole block, so the character fields need blanks afterwards: names are padded with
  // blanks wherever they are compared.
  std::memset(&CATCOM, 0, sizeof CATCOM);
  std::memset(CATCOM.FTITLE, ' ', 80);
  std::memcpy(CATCOM.FTITLE, "WORKING SITES", 13);
  std::memset(CATCOM.SITNAM, ' ', 12);
  std::memset(CATCOM.SZNAME, ' ', 1000);
  CATCOM.V.NCONT = 1;
  CATCOM.NOSITES = 0;
  CATCOM.PROJ = MAPCOM.MAPPRJ;
  gWork.proj = CATCOM.PROJ;
  WCATHD(workUnit());
  // Record 1 is written while the count is still zero. The first site added gets number 1 and is
  // stored over it.
  writeWork(1);
  DCATHD();
  return true;
}

// Opens the working set and takes the site names back from its records:
// the names list is shared with the territories and the item selections.
bool openWorking() {
  files::ResolvedPath p = files::resolvePath(kWorking);
  std::error_code ec;
  // Tested before the header is read, so that a file not yet made gives this message.
  if (!p.ok() || !std::filesystem::exists(p.path, ec)) return fail("NO SITES DEFINED");
  int32_t status = 0;
  RCATHD(workUnit(), kWorking, status, 1);
  if (status != 0) return fail("");
  DCATHD();
  gWork.proj = CATCOM.PROJ;
  // The count comes from the state words, not from the header just read. The list must be complete
  // before a step looks up a name or appends one.
  for (int32_t n = 1; n <= ncsite(); ++n) {
    readWork(n);
    NAM16(CATCOM.SITNAM, QNTLS1[n - 1]);
  }
  return true;
}

// Title, count, projection and layout are all set again, because headers of loaded or saved
// catchment files pass through the same CATCOM. When a step fails, run does not get here and the
// header stays as it was, though records already stored remain changed.
void closeWorking() {
  CATCOM.NOSITES = ncsite();
  CATCOM.PROJ = gWork.proj;
  std::memset(CATCOM.FTITLE, ' ', 80);
  std::memcpy(CATCOM.FTITLE, "WORKING SITES", 13);
  CATCOM.RECSIZE = cat::kRecordWords;
  CATCOM.START = cat::kStart;
  WCATHD(workUnit());
  DCATHD();
  WACLOS(workUnit());
}

// All questions are asked before addName, so an escape at any of them adds no site. The name is
// held in a local meanwhile and put back into the record by addName.
bool addSite(Editor& e, bool keyboard) {
  newSite(e);
  if (!askNewName(e)) return false;
  const std::string name = name10(CATCOM.SITNAM);
  if (keyboard) {
    if (!keyboardLocation(e)) return false;
  } else {
    cursorLocation(e);
  }
  setPosition(e);
  float r = 0.0f;
  if (!askRadius(r) || !makeCircle(e, r)) return false;
  moveContour(e);
  if (!askWeight(e.weight)) return false;
  CATCOM.V.CWT[0] = e.weight;
  if (!addName(name)) return false;
  storeSite(e);
  drawSite(e);
  return true;
}

// Most choices follow one path: pick the site, read its record, change it in CATCOM, then store
// and redraw. A false return from a step skips the store, so the record in the file keeps its
// earlier state.
bool editSite(Editor& e, int32_t choice) {
  if (!checkSites() || !pickSite(e)) return false;
  // A deletion needs no record here, as deleteSite reads those it moves.
  if (choice != 31) readWork(e.site);
  CATVAL& v = CATCOM.V;
  switch (choice) {
    case 25:
      // Moves the location alone; symbol, label and contours stay. The gap between location and
      // symbol is what writeGeographic later turns into a leader line.
      cursorLocation(e);
      v.LOCN[0] = e.x;
      v.LOCN[1] = e.y;
      break;
    case 31:
      // Returns without reaching storeSite. After compaction e.site is the number of another site,
      // or of none, and CATCOM may hold a different record.
      if (!deleteSite(e)) return false;
      return redrawAll(e);
    case 32: {
      float r = 0.0f;
      if (!pickContour(e) || !askRadius(r) || !makeCircle(e, r)) return false;
      moveContour(e);
      break;
    }
    case 33:
      if (!pickContour(e) || !digitise(e)) return false;
      moveContour(e);
      break;
    case 34:
      if (!addCircleContour(e)) return false;
      break;
    case 35:
      if (!pickContour(e) || !deleteContour(e)) return false;
      break;
    case 37:
      if (!pickContour(e) || !askWeight(e.weight)) return false;
      v.CWT[e.contour - 1] = e.weight;
      orderContours();
      break;
    case 38:
      if (!addDigitisedContour(e)) return false;
      break;
    case 41:
      cursorLocation(e);
      v.LABEL[0] = e.x;
      v.LABEL[1] = e.y;
      break;
    case 42:
      cursorLocation(e);
      v.SYMB[0] = e.x;
      v.SYMB[1] = e.y;
      break;
    case 43: {
      std::string answer;
      // The site's present name counts as defined too, so entering it again is refused.
      if (!askUnusedName(answer)) return false;
      gDefaultName = answer;
      std::memcpy(CATCOM.SITNAM, answer.data(), 10);
      // The list must change along with the record, since siteNumber searches the list.
      NAM16(answer.data(), QNTLS1[e.site - 1]);
      break;
    }
  }
  storeSite(e);
  return redrawAll(e);
}

// Puts a contour into CATCOM for findPoints: a stored one for 100, a digitised one for 101, a
// circle for 102. The last two are not written to the working file, so they leave the sites
// unchanged.
bool search(Editor& e, int32_t choice) {
  if (choice == 100) {
    if (!checkSites() || !pickSite(e)) return false;
    readWork(e.site);
    if (!pickContour(e)) return false;
  } else if (choice == 101) {
    if (!digitise(e)) return false;
    e.contour = 1;
    moveContour(e);
  } else {
    cursorLocation(e);
    float r = 0.0f;
    if (!askRadius(r)) return false;
    CATCOM.V.LOCN[0] = e.x;
    CATCOM.V.LOCN[1] = e.y;
    e.contour = 1;
    if (!makeCircle(e, r)) return false;
    moveContour(e);
  }
  if (!findPoints(e)) return false;
  return redrawAll(e);
}

// Choices 1, 91, 93 and 1000 do not arrive here, as run finishes them itself. In the chained cases
// && stops at the first failure, so nothing is redrawn after a step that failed.
bool steps(Editor& e, int32_t choice) {
  switch (choice) {
    case 4: return loadSites(e);
    case 21: return addSite(e, true);
    case 22: return addSite(e, false);
    case 23: return sitesFromPoints(e);
    case 24: return sitesFromZones(e);
    case 25: case 31: case 32: case 33: case 34: case 35: case 37: case 38: case 41: case 42: case 43:
      return editSite(e, choice);
    case 36: return checkSites() && circleAll(e) && redrawAll(e);
    case 50: return redrawAll(e);
    case 51: case 52: case 53: case 54: return checkSites() && drawEvery(e, choice);
    case 57: case 58: case 59: return overlayFile(choice);
    case 71: return checkSites() && writeGeographic(e, false);
    case 72: return checkSites() && writeGeographic(e, true);
    case 92: return writeAreas(e);
    case 95: return saveSites();
    case 100: case 101: case 102: return search(e, choice);
    case 200: return checkSites() && windowOnAll();
    case 201: return checkSites() && windowOnSitesInWindow();
    case 202:
      if (!checkSites() || !pickSite(e)) return false;
      readWork(e.site);
      return windowOnSite();
    case 203: fitWindow(); return true;
    default: return fail("PARAM CATDEF");
  }
}

bool known(int32_t c) {
  switch (c) {
    case 1: case 4: case 21: case 22: case 23: case 24: case 25: case 31: case 32: case 33: case 34: case 35:
    case 36: case 37: case 38: case 41: case 42: case 43: case 50: case 51: case 52: case 53: case 54: case 57:
    case 58: case 59: case 71: case 72: case 91: case 92: case 93: case 95: case 100: case 101: case 102:
    case 200: case 201: case 202: case 203: case 1000:
      return true;
    default: return false;
  }
}

bool run(int32_t choice) {
  // Forgets the sites by clearing the count, before the display or any file is touched.
  if (choice == 1000) {
    ncsite() = 0;
    return true;
  }
  Editor e;
  HIVPRT(CURDEV.VIEWM);
  HIWIND(CURDEV.MAPWIN);
  GSELNT(1);
  // The display's regeneration (50) draws and asks nothing: it needs no locator.
  if (state(st::LOCDEV) == 0 && choice != 50) return fail("NO WORKSTATION LOCATOR DEVICE");
  const float* w = CURDEV.MAPWIN;
  const float* v = CURDEV.VIEWM;
  // World units per viewport unit, turning a text height into a map distance. A window 10000 wide
  // in a viewport 0.5 wide gives 20000, so a height of 0.01 becomes 200. A viewport without width
  // gives 1 instead of a division by zero.
  const float perUnit = v[1] > v[0] ? (w[1] - w[0]) / (v[1] - v[0]) : 1.0f;
  e.symbol = CURDEV.TXHGT[4] * perUnit;
  e.h = e.symbol;
  if (EXECOM.DBGLEV >= 4) logLine(" SYMBOL SIZE" + fortran::formatG(e.symbol, 12, 5));
  char record[80];
  std::memset(record, ' ', 80);
  const float* d = CURDEV.WSVIEW;
  // The locator starts at the centre of the map window: limits of 0 and 100 put it at 50.
  GINLC(CURDEV.WKID, 0, 0, (w[0] + w[1]) * 0.5f, (w[2] + w[3]) * 0.5f, 1, d[0], d[1], d[2], d[3], 80, record);
  GSLCM(CURDEV.WKID, 0, 0, 1);
  // These two need the display settings above and no working set.
  if (choice == 91 || choice == 93) return true;
  // Handled before openWorking, which would fail while the file does not exist.
  if (choice == 1) {
    newWorkingSet();
    closeWorking();
    return true;
  }
  // The display's regeneration finds nothing to draw before a working set exists.
  if (choice == 50) {
    files::ResolvedPath p = files::resolvePath(kWorking);
    std::error_code ec;
    if (ncsite() < 1 || !p.ok() || !std::filesystem::exists(p.path, ec)) return true;
  }
  if (!openWorking()) return false;
  // Comes after openWorking, so an unknown choice given before choice 1 reports the undefined
  // sites, not the parameter.
  if (!known(choice)) return fail("PARAM CATDEF");
  if (!steps(e, choice)) return false;
  closeWorking();
  return true;
}

}  // namespace

}  // namespace catdef

void CATDEF(int32_t& option) {
  TSKBAN("CATDEF");
  SHWTTL(0, "DEFINE SITE CATCHMENTS");
  state(st::SAMODE) = 2;
  bool ok = false;
  try {
    ok = catdef::run(option);
  } catch (const WaError& e) {
    // File errors thrown from any depth end here as a message and a failure, so the closing below
    // still runs.
    SHWMSG(e.what());
    ok = false;
  }
  // A failed output leaves no partly written file.
  if (!ok)
    for (int32_t u : {catdef::geoUnit(), catdef::cmbUnit()}) wafile::abandon(u);
  // Runs after success as well, and repeats the close for units a step has closed already. A step
  // that returns early can leave its units to this loop. It must follow the abandon above, which
  // acts on outputs still open.
  for (int32_t u : {catdef::workUnit(), catdef::catUnit(), catdef::geoUnit(), catdef::cmbUnit()}) WACLOS(u);
  seq::close(catdef::textUnit());
  EXECOM.TSKOK = ok ? 1 : 0;
}
