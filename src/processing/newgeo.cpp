// NEWGEO: "FORM NEW GEOGRAPHIC FILE". The first pass: the input's records
// are kept, dropped or renamed partition by partition into the new file,
// by generalisation (2), selection from the temporary item list (11, 12,
// 13), amalgamation into the areas of an areas file (21) or with the
// segments of each polygon joined (31). The input is only read, but by
// option 31, which marks its segments and so refuses system files.
#include "processing/newgeo.h"

#include <cstring>

#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/cmbfile.h"
#include "files/dumps.h"
#include "files/filnam.h"
#include "files/namlst.h"
#include "files/wafile.h"
#include "processing/genlin.h"

namespace processing::newgeo {

// Copies exactly 10 characters with no terminator, so S must be a full blank-padded field.
Name name10(const char* s) {
  Name n;
  std::memcpy(n.data(), s, 10);
  return n;
}

// WHAT is padded with blanks to the field width before comparing; it may have at most 10
// characters, which "NOT-INSIDE" just fills.
bool isName(const char* s, const char* what) {
  char f[10];
  std::memset(f, ' ', 10);
  std::memcpy(f, what, std::strlen(what));
  return std::memcmp(s, f, 10) == 0;
}

void setName(char* field, const char* what) {
  std::memset(field, ' ', 10);
  std::memcpy(field, what, std::strlen(what));
}

namespace {

// Position of the name in the temporary item list, 0 when absent.
int32_t found(const char* name) { return NAMIDX(name, TMPLST, MAPCOM.NTEMP); }

// Option 21: the area of a zone, or "OUTSIDE".
bool areaOf(const Work& w, const char* name, char* to) {
  // The name is looked up before TO is written, so callers may pass one field as both. The result
  // tells whether the name has a table entry, not whether it has an area: a listed zone that no
  // area claims gives "OUTSIDE" and true.
  const int32_t k = found(name);
  if (k <= 0 || static_cast<size_t>(k) > w.areaOf.size()) {
    setName(to, "OUTSIDE");
    return false;
  }
  std::memcpy(to, w.areaOf[static_cast<size_t>(k) - 1].data(), 10);
  return true;
}

std::string a10(const char* s) { return std::string(s, 10); }

void areaTable(Work& w) {
  // Every entry starts as "OUTSIDE", so a zone that no area record names is later dropped. A zone
  // named by two areas takes the later one.
  w.areaOf.assign(static_cast<size_t>(std::max(MAPCOM.NTEMP, 0)), name10("OUTSIDE   "));
  int32_t status = 99;
  int32_t wa = 0;
  CMBRHD(w.cmb, prompts::trimmed(std::string(filnam::inputFull(24), filnam::kFull)), wa, status);
  if (status != 0) throw Failure{};
  w.cmbFirst = wa;
  for (int32_t a = 0; a < CMBCOM.HDR.NAREAS; ++a) {
    CMBRAR(w.cmb, wa);
    if (EXECOM.DBGLEV > 3) logLine(" AREA ZONE " + a10(CMBCOM.ARNAME));
    for (int32_t z = 0; z < CMBCOM.NZONES; ++z) {
      const int32_t k = found(CMBCOM.ZONES[z]);
      if (k <= 0) throw Failure{"ZONE NAME NOT IN GEOGRAPHIC FILE " + a10(CMBCOM.ZONES[z])};
      w.areaOf[static_cast<size_t>(k) - 1] = name10(CMBCOM.ARNAME);
      // Zones are merged whole, by renaming; a fractional weight has no equivalent in a map.
      if (CMBCOM.WEIGHT[z] != 1.0f) throw Failure{"COMBINE FILE MUST HAVE ZONE WEIGHTS OF 1.0"};
    }
  }
  if (EXECOM.DBGLEV > 3) {
    logLine(" TEMP MAPLST");
    for (size_t i = 0; i < w.areaOf.size(); ++i)
    {
      std::string line(22, ' ');
      std::memcpy(&line[1], w.areaOf[i].data(), 10);
      std::memcpy(&line[12], TMPLST[i], 10);
      logLine(line);
    }
  }
}

void pixelCount(Work& w) {
  int32_t n;
  // With state(61) set the count is taken from NTEMP and a bad value fails the command; otherwise
  // the question is repeated until the answer is in range.
  if (state(61) >= 1) {
    n = MAPCOM.NTEMP;
    if (n < 50 || n > 4096) throw Failure{"NUMBER OF PIXELS MUST BE 50 TO 4096"};
  } else {
    for (;;) {
      n = 512;
      ASKINT("NUMBER OF PIXELS ACROSS WINDOW [50-4096]: ", true, n);
      if (n >= 50 && n <= 4096) break;
      HLPLIN(" THE MAP WILL BE SIMPLIFIED TO AN INTEGER NUMBER OF POINTS ACROSS");
    }
  }
  // The tolerance is the width of one pixel in map units: a window 1024 units wide at 512 pixels
  // gives 2.0, the length GENLIN compares with distances from the chord.
  w.tol = (w.src.WXMAX - w.src.WXMIN) / static_cast<float>(n);
  if (EXECOM.DBGLEV > 2) logLine(" RESOLUTION REQD" + fortran::formatG(w.tol, 14, 7));
}

void zones(Work& w) {
  SHWTTL(1, "PROCESSING ZONES PARTITION");
  GEOHDR& h = GEOCUR.HDR;
  // The partition starts at the next free word, so its address is taken before the first record
  // moves w.wa on. The other partitions do the same.
  h.WAZONE = w.wa;
  h.NZONE = 0;
  int32_t rwa = w.src.WAZONE;
  for (int32_t i = 0; i < w.src.NZONE; ++i) {
    GEORZN(w.in, rwa);
    bool keep = false;
    switch (w.option) {
      case 2:
      case 31: keep = true; break;
      case 11: keep = found(GEOTXT.ZONNAM) > 0; break;
      case 21:
        if (found(GEOTXT.ZONNAM) <= 0) throw Failure{" ZONE NOT IN MAP " + a10(GEOTXT.ZONNAM)};
        // The zone takes its area's name, so zones of one area are written as several records of
        // the same name.
        areaOf(w, GEOTXT.ZONNAM, GEOTXT.ZONNAM);
        keep = !isName(GEOTXT.ZONNAM, "OUTSIDE");
        break;
      // Options 12 and 13 select lines and points and keep no zones.
      default: break;
    }
    if (!keep) continue;
    ++h.NZONE;
    GEOWZN(w.out, w.wa);
  }
}

void segments(Work& w) {
  SHWTTL(1, "PROCESSING SEGMENTS PARTITION");
  GEOHDR& h = GEOCUR.HDR;
  h.WASEG = w.wa;
  h.NSEG = 0;
  int32_t rwa = w.src.WASEG;
  for (int32_t i = 0; i < w.src.NSEG; ++i) {
    // GEORSG moves rwa past the record; the starting address is what lines and polygons refer to,
    // and so is the key in segMap.
    const int32_t at = rwa;
    GEORSG(w.in, rwa);
    bool keep = false;
    switch (w.option) {
      case 2: {
        keep = true;
        const int32_t n = GEOCUR.NPTS;
        // Closed segments are copied unchanged, since their end-to-end chord has length 0. The
        // test also keeps out a one-point segment, which GENLIN would write twice, as it appends
        // the last point unconditionally.
        if (n > 0 && (XBUF[0] != XBUF[n - 1] || YBUF[0] != YBUF[n - 1])) {
          int32_t nout = 0;
          GENLIN(XBUF, YBUF, n, XBUF, YBUF, nout, w.tol);
          GEOCUR.NPTS = nout;
        }
        break;
      }
      case 11: {
        // One selected side is enough. With A selected and B not, the border between them is kept
        // and its B side becomes "OUTSIDE".
        const bool l = found(GEOTXT.LZONE) > 0, r = found(GEOTXT.RZONE) > 0;
        keep = l || r;
        if (!l) setName(GEOTXT.LZONE, "OUTSIDE");
        if (!r) setName(GEOTXT.RZONE, "OUTSIDE");
        break;
      }
      case 12: keep = found(GEOTXT.LINNAM) > 0; break;
      case 21: {
        areaOf(w, GEOTXT.LZONE, GEOTXT.LZONE);
        areaOf(w, GEOTXT.RZONE, GEOTXT.RZONE);
        keep = !isName(GEOTXT.LZONE, "OUTSIDE") || !isName(GEOTXT.RZONE, "OUTSIDE");
        break;
      }
      default: break;
    }
    if (!keep) continue;
    // Entered before GEOWSG moves w.wa, so the map leads to the start of the new record.
    w.segMap[at] = w.wa;
    for (int32_t k = 0; k < GEOCUR.NPTS; ++k) w.window.add(XBUF[k], YBUF[k]);
    // Marks and polygon addresses of the input mean nothing here.
    GEOCUR.SEGMRK = 0;
    GEOCUR.LPOLWA = GEOCUR.RPOLWA = 0;
    ++h.NSEG;
    GEOWSG(w.out, w.wa);
  }
}

// A reference into the new file, 0 when the segment was not kept.
int32_t newSegment(Work& w, int32_t r) {
  // For option 31 the new reference is read from the mark in the input segment. A negative
  // reference reverses its sign: -40 with mark 7 gives -7, with mark -7 gives 7.
  if (w.option == 31) {
    int32_t at = std::abs(r);
    GEORSG(w.in, at);
    const int32_t m = GEOCUR.SEGMRK;
    return r < 0 ? -m : m;
  }
  auto it = w.segMap.find(std::abs(r));
  if (it == w.segMap.end()) return 0;
  return r < 0 ? -it->second : it->second;
}

void lines(Work& w) {
  SHWTTL(1, "PROCESSING LINES PARTITION");
  GEOHDR& h = GEOCUR.HDR;
  h.WANET = w.wa;
  h.NNET = 0;
  int32_t rwa = w.src.WANET;
  for (int32_t i = 0; i < w.src.NNET; ++i) {
    GEORNT(w.in, rwa);
    bool keep = w.option == 2 || w.option == 31 || (w.option == 12 && found(GEOTXT.NETNAM) > 0);
    if (!keep) continue;
    // Resolved now, while the record is written: a reference to a segment
    // the new file lacks is dropped, and a joined run named twice in a row
    // once.
    int32_t refs[geo::kMaxSegsInNet];
    const int32_t n = GEOCUR.NSEGN;
    std::memcpy(refs, GEOCUR.NETSEG, sizeof(int32_t) * static_cast<size_t>(n));
    // newSegment may read a segment record into the shared GEO buffers while the references are
    // resolved, so the name and the references are held aside and the name is put back before
    // writing.
    const Name net = name10(GEOTXT.NETNAM);
    int32_t m = 0;
    for (int32_t k = 0; k < n; ++k) {
      const int32_t a = newSegment(w, refs[k]);
      // Only the last reference written is compared: 20, 20, 21 becomes 20, 21, but 20, 21, 20
      // stays. A line left with no references is still written, with NSEGN 0.
      if (a == 0 || (m > 0 && GEOCUR.NETSEG[m - 1] == a)) continue;
      GEOCUR.NETSEG[m++] = a;
    }
    std::memcpy(GEOTXT.NETNAM, net.data(), 10);
    GEOCUR.NSEGN = m;
    ++h.NNET;
    GEOWNT(w.out, w.wa);
  }
}

void points(Work& w) {
  SHWTTL(1, "PROCESSING POINTS SEGMENT");
  GEOHDR& h = GEOCUR.HDR;
  h.WAPNT = w.wa;
  h.NPNT = 0;
  int32_t rwa = w.src.WAPNT;
  for (int32_t i = 0; i < w.src.NPNT; ++i) {
    GEORPT(w.in, rwa);
    bool keep = w.option == 2 || w.option == 31 ||
                ((w.option == 11 || w.option == 13) && found(GEOTXT.PNTNAM) > 0);
    if (!keep) continue;
    w.window.add(GEOCUR.PX, GEOCUR.PY);
    ++h.NPNT;
    GEOWPT(w.out, w.wa);
  }
}

// Repeated references to one joined segment become one.
int32_t dropRepeats(int32_t* refs, int32_t n) {
  if (n == 0) return 0;
  int32_t m = 1;
  for (int32_t k = 1; k < n; ++k)
    if (refs[k] != refs[m - 1]) refs[m++] = refs[k];
  // The list is a ring, so its last entry also adjoins the first: 7, 7, 9, 7 shrinks to 7, 9, 7
  // and then to 7, 9. References of opposite sign count as different.
  if (m > 1 && refs[m - 1] == refs[0]) --m;
  return m;
}

void polygons(Work& w) {
  SHWTTL(1, "PROCESSING POLYGONS PARTITION");
  GEOHDR& h = GEOCUR.HDR;
  h.WAPOLY = w.wa;
  h.NPOLY = 0;
  int32_t rwa = w.src.WAPOLY;
  for (int32_t i = 0; i < w.src.NPOLY; ++i) {
    // The input address is the key to both polMap and joinedRefs, so it is saved before GEORPL
    // advances.
    const int32_t at = rwa;
    GEORPL(w.in, rwa);
    bool keep = false;
    switch (w.option) {
      case 2:
      case 31: keep = true; break;
      case 11: {
        const bool z = found(GEOTXT.PZONE) > 0;
        // A polygon of an unselected zone is kept when it lies in a selected one, as that zone's
        // hole; its own zone becomes "OUTSIDE".
        keep = z || found(GEOTXT.PINZON) > 0;
        if (!z) setName(GEOTXT.PZONE, "OUTSIDE");
        break;
      }
      case 21: {
        areaOf(w, GEOTXT.PZONE, GEOTXT.PZONE);
        // A name missing from the list becomes "NOT-INSIDE", while a listed zone without an area
        // stays "OUTSIDE". Neither makes the polygon a hole of an area.
        if (!areaOf(w, GEOTXT.PINZON, GEOTXT.PINZON)) setName(GEOTXT.PINZON, "NOT-INSIDE");
        // A polygon of no area is kept only as a hole of one.
        keep = !isName(GEOTXT.PZONE, "OUTSIDE") ||
               (!isName(GEOTXT.PINZON, "OUTSIDE") && !isName(GEOTXT.PINZON, "NOT-INSIDE"));
        break;
      }
      default: break;
    }
    if (!keep) continue;
    if (w.option != 21) w.labels.push_back({name10(GEOTXT.PZONE), GEOCUR.PCX, GEOCUR.PCY});
    w.polMap[at] = w.wa;
    int32_t n = GEOCUR.NSEGP;
    if (w.option == 31) {
      // The references come from the joining step, not from the record just read. Several input
      // segments may have become one, hence the repeats to drop.
      const std::vector<int32_t>& refs = w.joinedRefs[at];
      n = static_cast<int32_t>(refs.size());
      std::copy(refs.begin(), refs.end(), GEOLST.SEGLST);
      n = dropRepeats(GEOLST.SEGLST, n);
    } else {
      int32_t m = 0;
      for (int32_t k = 0; k < n; ++k) {
        // Compacting in place works because m never passes k, and outside option 31 newSegment
        // only consults segMap and leaves SEGLST alone.
        const int32_t a = newSegment(w, GEOLST.SEGLST[k]);
        if (a != 0) GEOLST.SEGLST[m++] = a;
      }
      n = m;
    }
    GEOCUR.NSEGP = n;
    ++h.NPOLY;
    GEOWPL(w.out, w.wa);
  }
}

void fastPolygons(Work& w) {
  SHWTTL(1, "PROCESS POLYGON FILE");
  if (w.option != 11 && w.option != 21) throw Failure{"ILLEGAL OPERATION FOR POLYGON GEOGRAPHIC FILE"};
  GEOHDR& h = GEOCUR.HDR;
  h.WAFAST = w.wa;
  h.NFAST = 0;
  int32_t rwa = w.src.WAFAST, pwa = w.src.WAPWND;
  for (int32_t i = 0; i < w.src.NFAST; ++i) {
    // Polygons and their windows lie in two parallel partitions; both are read for dropped
    // polygons too, or the windows would fall out of step.
    GEORFP(w.in, rwa);
    GEORPW(w.in, pwa);
    bool keep;
    if (w.option == 11) {
      keep = found(GEOTXT.FSTNAM) > 0;
    } else {
      areaOf(w, GEOTXT.FSTNAM, GEOTXT.FSTNAM);
      keep = !isName(GEOTXT.FSTNAM, "OUTSIDE");
    }
    if (!keep) continue;
    PwEntry e;
    std::memcpy(e.w, GEOCUR.PWWIND, sizeof e.w);
    // The window is queued with its polygon's new address, taken before GEOWFP advances w.wa.
    e.fstwa = w.wa;
    w.queue.push_back(e);
    for (int32_t k = 0; k < GEOCUR.NPTF; ++k) w.window.add(FSTXY.FX[k], FSTXY.FY[k]);
    ++h.NFAST;
    GEOWFP(w.out, w.wa);
  }
  w.fastFormed = true;
}

void run(Work& w) {
  TSKBAN("NEWGEO");
  SHWTTL(0, "FORM NEW GEOGRAPHIC FILE");
  const std::string input = geoInputName(), output = geoOutputName();
  w.in = EXECOM.LUNGEO;
  w.out = EXECOM.LUNDAT[1];
  w.cmb = EXECOM.LUNDAT[2];
  // Checked before either file is opened, since opening the output could destroy the input.
  if (!outputDiffers(input, output)) throw Failure{};
  if (w.option == 31 && !inputWritable(input)) throw Failure{};
  int32_t status = 99;
  GEORHD(w.in, w.option == 31 ? 1 : -1, input, status);
  if (status != 0) throw Failure{};
  DMPGHD();
  // GEOCUR.HDR becomes the new file's header from here on; the input's counts and addresses
  // survive only in w.src, which the passes read.
  w.src = GEOCUR.HDR;
  w.title.assign(GEOTXT.FTITLE, 80);
  w.polygonFile = w.src.NZONE == 0 && w.src.NFAST > 0;
  w.noZoneNames = w.src.NZNAM == 0;
  WAOPEN(w.out, output, 2);
  w.wa = 1;
  // Writing the header first reserves its words and moves w.wa to where the first partition
  // begins.
  GEOWHD(w.out, w.wa);
  const int32_t o = w.option;
  if (o != 2 && o != 11 && o != 12 && o != 13 && o != 21 && o != 31) throw Failure{"PARAM NEWGEO"};
  if (o == 21) areaTable(w);
  GEOHDR& h = GEOCUR.HDR;
  h.PZ = h.SP = h.SL = h.XS = h.XF = 0;
  if (o == 2) pixelCount(w);
  zones(w);
  // Segments must precede lines and polygons, whose references are resolved through segMap or the
  // marks.
  if (o == 31) joinSegments(w);
  else segments(w);
  lines(w);
  points(w);
  polygons(w);
  if (w.polygonFile) fastPolygons(w);
  rebuild(w);
}

}  // namespace

}  // namespace processing::newgeo

void NEWGEO(int32_t& op) {
  using namespace processing::newgeo;
  Work w;
  w.option = op;
  try {
    run(w);
    EXECOM.TSKOK = 1;
  } catch (const Failure& f) {
    // The message is empty when the failed check has shown its own, as outputDiffers does.
    if (!f.message.empty()) SHWMSG(f.message);
    processing::geoFailure(w.out, {w.in, w.out, w.cmb});
  } catch (const WaError& e) {
    SHWMSG(e.what());
    processing::geoFailure(w.out, {w.in, w.out, w.cmb});
  }
}
