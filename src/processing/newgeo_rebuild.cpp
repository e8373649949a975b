// NEWGEO's second pass: warnings, addresses resolved through the maps,
// polygon addresses in segments, centroid points, fast display polygons
// with their windows, names lists and the header.
#include <cmath>
#include <cstring>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "files/cmbfile.h"
#include "files/dumps.h"
#include "files/geompred.h"
#include "files/namlst.h"
#include "files/stamps.h"
#include "files/textutil.h"
#include "files/wafile.h"
#include "processing/newgeo.h"

namespace processing::newgeo {

namespace {

std::string i8(int32_t v) { return fortran::formatI(v, 8); }

// The counts are read as they stand on entry to this pass, before fastDisplayPolygons sets NFAST.
// Nothing is thrown here: a partition left empty costs only its message, and rebuild skips the
// steps that would need it.
void warnings(const Work& w) {
  const GEOHDR& h = GEOCUR.HDR;
  auto warn = [](bool none, const char* text) {
    if (none) SHWMSG(text);
  };
  // "No zones" counts what was kept: fast polygons of a polygon file, else zones.
  const bool noZones = w.polygonFile ? h.NFAST < 1 : h.NZONE < 1;
  switch (w.option) {
    case 2: warn(h.NSEG < 1, "WARNING NO SEGMENTS GENERATED"); break;
    case 11:
      warn(noZones, "WARNING NO ZONES GENERATED");
      warn(h.NPOLY < 1, "WARNING NO POLYGONS GENERATED");
      warn(h.NSEG < 1, "WARNING NO SEGMENTS GENERATED");
      warn(h.NPNT < 1, "WARNING NO POINTS GENERATED");
      break;
    case 12:
      warn(h.NNET < 1, "WARNING NO LINE NETWORKS GENERATED");
      warn(h.NSEG < 1, "WARNING NO SEGMENTS GENERATED");
      break;
    case 13: warn(h.NPNT < 1, "WARNING NO POINTS GENERATED"); break;
    case 21:
      warn(noZones, "WARNING NO ZONES GENERATED");
      warn(h.NPOLY < 1, "WARNING NO POLYGONS GENERATED");
      warn(h.NSEG < 1, "WARNING NO SEGMENTS GENERATED");
      break;
    case 31:
      warn(h.NPOLY < 1, "WARNING NO POLYGONS GENERATED");
      warn(h.NSEG < 1, "WARNING NO SEGMENTS GENERATED");
      break;
    default: break;
  }
}

// Each zone's polygon list is looked up in polMap and replaced by the addresses found, and the
// record goes back to the place it was read from. It must run once only, since a second run would
// look up addresses that are already new.
void zoneAddresses(Work& w) {
  SHWTTL(1, "RESOLVE ZONE POLYGON ADDRESSES");
  int32_t wa = GEOCUR.HDR.WAZONE;
  for (int32_t i = 0; i < GEOCUR.HDR.NZONE; ++i) {
    // GEORZN moves wa on to the next zone, so the record's own address is kept for the write back.
    int32_t at = wa;
    GEORZN(w.out, wa);
    for (int32_t k = 0; k < GEOCUR.NPOLZ; ++k) {
      auto it = w.polMap.find(GEOLST.POLLST[k]);
      if (it == w.polMap.end())
        throw Failure{" ZONE " + std::string(GEOTXT.ZONNAM, 10) + " NAMES A POLYGON NOT IN THE NEW FILE"};
      GEOLST.POLLST[k] = it->second;
    }
    GEOWZN(w.out, at);
  }
}

// The networks' references were made new as they were written; here their
// segments take their names.
void networkSegments(Work& w) {
  SHWTTL(1, "RESOLVING LINE NETWORK SEGMENT ADDRESSES");
  if (GEOCUR.HDR.NSEG == 0) throw Failure{"NO SEGMENTS FOR NETWORKS"};
  int32_t wa = GEOCUR.HDR.WANET;
  for (int32_t i = 0; i < GEOCUR.HDR.NNET; ++i) {
    GEORNT(w.out, wa);
    const Name net = name10(GEOTXT.NETNAM);
    int32_t refs[geo::kMaxSegsInNet];
    const int32_t n = GEOCUR.NSEGN;
    // The list is copied out because the loop below reads segment records into the same shared
    // blocks.
    std::memcpy(refs, GEOCUR.NETSEG, sizeof(int32_t) * static_cast<size_t>(n));
    for (int32_t k = 0; k < n; ++k) {
      // A reference's sign is the direction of travel, so the address is its absolute value. A
      // segment listed by two networks ends with the name of the later one.
      int32_t at = std::abs(refs[k]);
      const int32_t back = at;
      GEORSG(w.out, at);
      std::memcpy(GEOTXT.LINNAM, net.data(), 10);
      at = back;
      GEOWSG(w.out, at);
    }
  }
}

// Each polygon writes its own address into the segments it lists, on the left or right by
// comparing its zone name with the segment's left name. Where both sides carry one name, the
// result depends on LPOLWA being 0 beforehand: with polygons at 100 and 250, the first sets LPOLWA
// to 100, and the second finds it taken and sets RPOLWA to 250.
void polygonsInSegments(Work& w) {
  int32_t wa = GEOCUR.HDR.WAPOLY;
  std::vector<int32_t> refs;
  for (int32_t i = 0; i < GEOCUR.HDR.NPOLY; ++i) {
    const int32_t at = wa;
    GEORPL(w.out, wa);
    const Name zone = name10(GEOTXT.PZONE);
    refs.assign(GEOLST.SEGLST, GEOLST.SEGLST + GEOCUR.NSEGP);
    for (int32_t r : refs) {
      int32_t s = std::abs(r);
      const int32_t back = s;
      GEORSG(w.out, s);
      bool left = std::memcmp(zone.data(), GEOTXT.LZONE, 10) == 0;
      // Both sides of one name (inside an area): the second polygon takes
      // the right, so that the first is not lost.
      if (left && std::memcmp(GEOTXT.LZONE, GEOTXT.RZONE, 10) == 0 && GEOCUR.LPOLWA != 0 && GEOCUR.LPOLWA != at)
        left = false;
      if (left) GEOCUR.LPOLWA = at;
      else GEOCUR.RPOLWA = at;
      s = back;
      GEOWSG(w.out, s);
    }
  }
}

// NAME must hold ten characters, blank padded, as no terminator is looked for; the rest of the 40
// stays blank. Each call moves w.wa on, so successive calls lay the points down one after another.
void writePoint(Work& w, const char* name, float x, float y) {
  std::memset(GEOTXT.PNTNAM, ' ', 40);
  std::memcpy(GEOTXT.PNTNAM, name, 10);
  GEOCUR.PX = x;
  GEOCUR.PY = y;
  GEOCUR.NFCP = 0;
  GEOWPT(w.out, w.wa);
}

// The count comes from NPOLY but the records come from w.labels, so there has to be one label for
// each polygon.
void zoneCentroids(Work& w) {
  SHWTTL(1, "SET UP ZONE CENTROIDS POINT PARTITION");
  GEOHDR& h = GEOCUR.HDR;
  h.NPNT = h.NPOLY;
  h.WAPNT = w.wa;
  for (const Label& l : w.labels) writePoint(w, l.zone.data(), l.x, l.y);
}

// An area's point is the mean of its polygons' centroids weighted by their areas. Polygons of area
// 2 and 6 with centroids at x 10 and 20 give (20 + 120) / 8 = 17.5. Zones and polygons are read
// from the input, whose zone lists still hold the input's own addresses.
void areaCentroids(Work& w) {
  SHWTTL(1, "FORM AMALGAMATED ZONE CENTROIDS POINTS RECORDS");
  GEOHDR& h = GEOCUR.HDR;
  h.WAPNT = w.wa;
  h.NPNT = CMBCOM.HDR.NAREAS;
  int32_t cwa = w.cmbFirst;
  std::vector<int32_t> polys;
  for (int32_t a = 0; a < h.NPNT; ++a) {
    CMBRAR(w.cmb, cwa);
    double area = 0.0, sx = 0.0, sy = 0.0;
    int32_t zwa = w.src.WAZONE;
    for (int32_t z = 0; z < w.src.NZONE; ++z) {
      GEORZN(w.in, zwa);
      polys.assign(GEOLST.POLLST, GEOLST.POLLST + GEOCUR.NPOLZ);
      for (int32_t k = 0; k < CMBCOM.NZONES; ++k) {
        int32_t same = 1;
        CMPNAM(GEOTXT.ZONNAM, CMBCOM.ZONES[k], same);
        // CMPNAM answers 0 for equal names.
        if (same != 0) continue;
        for (int32_t p : polys) {
          int32_t pwa = p;
          GEORPL(w.in, pwa);
          area += GEOCUR.PAREA;
          sx += static_cast<double>(GEOCUR.PAREA) * GEOCUR.PCX;
          sy += static_cast<double>(GEOCUR.PAREA) * GEOCUR.PCY;
        }
      }
    }
    // Reached when no input zone matched or the matched polygons have no area; the division below
    // would have no meaning.
    if (area == 0.0) throw Failure{" NO AREAS FOR NEW ZONE " + std::string(CMBCOM.ARNAME, 10)};
    writePoint(w, CMBCOM.ARNAME, static_cast<float>(sx / area), static_cast<float>(sy / area));
  }
}

// Joins and closures are taken within the tolerance the import takes: the
// input's window (still the header's), times 3.
void fastDisplayPolygons(Work& w) {
  SHWTTL(1, "SET UP FAST DISPLAY POLYGONS");
  GEOHDR& h = GEOCUR.HDR;
  float tx, ty;
  TOLSET(tx, ty);
  tx *= 3.0f;
  ty *= 3.0f;
  h.WAFAST = w.wa;
  h.NFAST = h.NPOLY;
  w.queue.clear();
  int32_t pwa = h.WAPOLY;
  std::vector<int32_t> refs;
  for (int32_t n = 1; n <= h.NPOLY; ++n) {
    GEORPL(w.out, pwa);
    const Name zone = name10(GEOTXT.PZONE);
    PwEntry e;
    // The window and centroid are taken now, because the segment reads below reuse the shared
    // record blocks.
    std::memcpy(e.w, GEOCUR.PWIND, sizeof e.w);
    const float cx = GEOCUR.PCX, cy = GEOCUR.PCY;
    refs.assign(GEOLST.SEGLST, GEOLST.SEGLST + GEOCUR.NSEGP);
    int32_t np = 0;
    for (int32_t r : refs) {
      int32_t s = r;
      GEORSG(w.out, s);
      const int32_t m = GEOCUR.NPTS;
      for (int32_t j = 0; j < m; ++j) {
        // A negative reference is walked from its last point back to its first: with 4 points, j =
        // 0 takes point 3.
        const int32_t at = r > 0 ? j : m - 1 - j;
        const float x = XBUF[at], y = YBUF[at];
        // The first point of each later segment repeats the end of the one before, so it is only
        // checked against that end and then dropped.
        if (j == 0 && np > 0) {
          if (!NEARPT(FSTXY.FX[np - 1], FSTXY.FY[np - 1], x, y, tx, ty))
            throw Failure{" SEGMENTS DONT JOIN - POLYGON NO" + i8(n)};
          continue;
        }
        if (np >= geo::kMaxPointsInFast) throw Failure{" TOO MANY POINTS IN POLYGON NO" + i8(n)};
        FSTXY.FX[np] = x;
        FSTXY.FY[np] = y;
        ++np;
      }
    }
    // A polygon without any points is drawn at its centroid; the steps below repeat that point
    // until there are three.
    if (np == 0) {
      FSTXY.FX[0] = cx;
      FSTXY.FY[0] = cy;
      np = 1;
    }
    // The outline must close exactly, not just within tolerance. An end near the start is moved
    // onto it, while one farther off gets an additional closing point, which needs a free place in
    // the array.
    if (FSTXY.FX[np - 1] != FSTXY.FX[0] || FSTXY.FY[np - 1] != FSTXY.FY[0]) {
      if (np > 1 && NEARPT(FSTXY.FX[np - 1], FSTXY.FY[np - 1], FSTXY.FX[0], FSTXY.FY[0], tx, ty)) {
        FSTXY.FX[np - 1] = FSTXY.FX[0];
        FSTXY.FY[np - 1] = FSTXY.FY[0];
      } else if (np < geo::kMaxPointsInFast) {
        logLine(" POLYGON NOT CLOSED - NO" + i8(n) + " EXTRA POINT GENERATED");
        FSTXY.FX[np] = FSTXY.FX[0];
        FSTXY.FY[np] = FSTXY.FY[0];
        ++np;
      } else {
        throw Failure{" POLYGON NOT CLOSED - NO" + i8(n)};
      }
    }
    // After closure fewer than three points remain only when they all coincide, so repeating the
    // last one keeps the outline closed.
    if (np < 3) {
      SHWMSG(" NOT ENOUGH POINTS IN POLYGON NO " + i8(n) + " INTERNAL ZONE " + std::string(zone.data(), 10) +
             " EXTRA POINT GENERATED");
      if (np < 2) {
        FSTXY.FX[1] = FSTXY.FX[0];
        FSTXY.FY[1] = FSTXY.FY[0];
      }
      FSTXY.FX[2] = FSTXY.FX[1];
      FSTXY.FY[2] = FSTXY.FY[1];
      np = 3;
    }
    std::memcpy(GEOTXT.FSTNAM, zone.data(), 10);
    GEOCUR.NPTF = np;
    GEOCUR.FVAL = 1.0f;
    GEOCUR.NFCF = 0;
    // The address is noted before GEOWFP moves w.wa past the record; polygonWindows stores it
    // beside the window.
    e.fstwa = w.wa;
    w.queue.push_back(e);
    GEOWFP(w.out, w.wa);
  }
  w.fastFormed = true;
}

// Window records follow the order of w.queue, each pointing at its fast polygon through FSTWA. The
// queue must therefore be filled, and the polygons written, beforehand.
void polygonWindows(Work& w) {
  GEOHDR& h = GEOCUR.HDR;
  h.WAPWND = w.wa;
  for (const PwEntry& e : w.queue) {
    std::memcpy(GEOCUR.PWWIND, e.w, sizeof e.w);
    GEOCUR.FSTWA = e.fstwa;
    GEOWPW(w.out, w.wa);
  }
}

enum class List { Zones, Lines, Sites };

void namesList(Work& w, List kind) {
  static const char* const titles[] = {"SET UP ZONE NAMES LIST", "SET UP LINE NAMES LIST", "SET UP SITE NAMES LIST"};
  static const char* const full[] = {"TOO MANY ZONE NAMES", "TOO MANY LINE NAMES", "TOO MANY SITES NAMES"};
  static const char* const logged[] = {" ZONE NAMES", " LINE NAMES", " SITES NAMES"};
  const int k = static_cast<int>(kind);
  SHWTTL(1, titles[k]);
  GEOHDR& h = GEOCUR.HDR;
  const int32_t count = kind == List::Zones ? h.NZONE : kind == List::Lines ? h.NNET : h.NPNT;
  int32_t wa = kind == List::Zones ? h.WAZONE : kind == List::Lines ? h.WANET : h.WAPNT;
  (kind == List::Zones ? h.WAZNAM : kind == List::Lines ? h.WALNAM : h.WASNAM) = w.wa;
  if (count > EXECOM.MAXITM) throw Failure{full[k]};
  // One spare entry keeps the buffer from being empty when the count is 0.
  std::vector<char> flat(static_cast<size_t>(count) * 16 + 16);
  auto* list = reinterpret_cast<char(*)[16]>(flat.data());
  for (int32_t i = 0; i < count; ++i) {
    if (kind == List::Zones) GEORZN(w.out, wa);
    else if (kind == List::Lines) GEORNT(w.out, wa);
    else GEORPT(w.out, wa);
    NAM16(kind == List::Zones ? GEOTXT.ZONNAM : kind == List::Lines ? GEOTXT.NETNAM : GEOTXT.PNTNAM, list[i]);
  }
  int32_t n = count;
  // Sorting brings equal names together before UNQNAM drops the repeats. From here n, not count,
  // is the length: 5 names with 2 repeats leave n = 3, so 48 bytes are written and the header gets
  // 3.
  SRTNAM(list, n);
  UNQNAM(list, n);
  if (n > 0) WAPUTC(w.out, list[0], 16 * n, w.wa);
  (kind == List::Zones ? h.NZNAM : kind == List::Lines ? h.NLNAM : h.NSNAM) = n;
  (kind == List::Zones ? w.zoneNamesFormed : kind == List::Lines ? w.lineNamesFormed : w.siteNamesFormed) = true;
  if (EXECOM.DBGLEV > 3) {
    logLine(logged[k]);
    for (int32_t i = 0; i < n; i += 10) {
      std::string line = " ";
      for (int32_t j = i; j < n && j < i + 10; ++j) line.append(list[j], 10);
      logLine(line);
    }
  }
}

}  // namespace

// New partitions are appended at w.wa, so the order of calls is also their order in the file.
// Centroids come before the names lists, which read NPNT and WAPNT, and the header's window is
// replaced only after fastDisplayPolygons has taken its tolerance from it.
void rebuild(Work& w) {
  GEOHDR& h = GEOCUR.HDR;
  // These windows belong to fast polygons queued before this pass, and must be written before
  // fastDisplayPolygons clears the queue.
  if (w.polygonFile && w.fastFormed) polygonWindows(w);
  warnings(w);
  if (h.NZONE > 0) zoneAddresses(w);
  if (h.NNET > 0) networkSegments(w);
  if (h.NZONE > 0) {
    polygonsInSegments(w);
    if (w.option == 21) areaCentroids(w);
    if (w.option == 11) zoneCentroids(w);
    fastDisplayPolygons(w);
    polygonWindows(w);
  }
  if (h.NZONE > 0 && !w.noZoneNames) namesList(w, List::Zones);
  if (h.NNET > 0) namesList(w, List::Lines);
  if (h.NPNT > 0) namesList(w, List::Sites);
  if (w.option == 21) h.AMALG = 1;
  const std::string dflt = w.option == 2 || w.option == 31 ? w.title : std::string();
  GETTTL("GEOGRAPHIC", GEOTXT.FTITLE, dflt);
  // Nothing kept at all: the input's window rather than one inside out.
  if (!w.window.empty()) std::memcpy(&h.WXMIN, w.window.w, sizeof w.window.w);
  // A names count is kept only if its list was formed in this run; otherwise the header would
  // announce records that were not written.
  if (!w.zoneNamesFormed) h.NZNAM = 0;
  if (!w.lineNamesFormed) h.NLNAM = 0;
  if (!w.siteNamesFormed) h.NSNAM = 0;
  if (!w.fastFormed) h.NFAST = 0;
  if (h.NZONE == 0 && h.NPOLY == 0) h.MAXLEV = 0;
  // The header goes in last, at address 1, when every count and address is final. A separate
  // variable leaves w.wa alone.
  int32_t wa = 1;
  GEOWHD(w.out, wa);
  if (EXECOM.DBGLEV == 2) DMPGHD();
  WACLOS(w.out);
  WACLOS(w.in);
  WACLOS(w.cmb);
}

}  // namespace processing::newgeo
