// PRJGEO: "APPLY PROJECTIONS". Builds a target system pick by pick, records
// it in a file's header, transforms a file to or from geographic coordinates
// record by record at the same word addresses, and lists a file's system.
// The input is only read (option 1 alone writes its header, never a system
// file's); a new file never overwrites its input.
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/geofile.h"
#include "files/stamps.h"
#include "files/wafile.h"
#include "processing/doproj.h"
#include "processing/geoout.h"

namespace {

using processing::Window;
using Box = std::array<float, 4>;

// The position in the table is the projection code, so the order is data. projectionName() indexes
// it with 0 to 20, which needs exactly these 21 entries.
const char* const kNames[] = {" GEOGRAPHIC (LAT.LONG.)",
                              " U T M",
                              " USA STATE PLANE",
                              " ALBERS CONICAL EQUAL-AREA",
                              " LAMBERT CONFORMAL CONIC",
                              " MERCATOR",
                              " POLAR STEREOGRAPHIC",
                              " POLYCONIC",
                              " EQUIDISTANT CONIC",
                              " TRANSVERSE MERCATOR",
                              " STEREOGRAPHIC",
                              " LAMBERT AZIMUTHAL EQUAL-AREA",
                              " AZIMUTHAL EQUIDISTANT",
                              " GNOMONIC",
                              " ORTHOGRAPHIC",
                              " GENERAL VERTICAL NEAR-SIDE PERSPECTIVE",
                              " SINUSOIDAL",
                              " EQUIRECTANGULAR",
                              " MILLER CYLINDRICAL",
                              " VAN DER GRINTEN I",
                              " OBLIQUE MERCATOR (HOTINE)"};

// Negative codes are named planar and codes above 20 give an empty string, so neither reaches the
// table. Code 4 gives the Lambert conformal conic name.
std::string projectionName(int32_t code) {
  if (code < 0) return " PLANAR";
  if (code <= 20) return kNames[code];
  return "";
}

// Asks again until the answer lies in LO to HI, both ends included. KEEP is written after the
// loop, so a refused answer never replaces the value held from before.
float askRange(const std::string& prompt, float lo, float hi, float& keep) {
  float v = 0.0f;
  do ASKREA(prompt, false, v);
  while (v < lo || v > hi);
  keep = v;
  return v;
}

float askLongitude(const std::string& prompt, float& keep) { return askRange(prompt, -180.0f, 180.0f, keep); }
float askLatitude(const std::string& prompt, float& keep) { return askRange(prompt, -90.0f, 90.0f, keep); }

// Unlike the angles, these two go through no range check. The values stay in PRJCOM and are also
// copied to TGPAR[6] and TGPAR[7], the slots shared by the projections that ask for a false
// origin.
void askFalseOrigin() {
  PRJCOM_t& c = PRJCOM;
  ASKREA("FALSE EASTING : ", true, c.FEAST);
  ASKREA("FALSE NORTHING : ", true, c.FNORTH);
  c.TGPAR[6] = c.FEAST;
  c.TGPAR[7] = c.FNORTH;
}

// The origin's longitude and latitude, kept and into TGPAR[4] and TGPAR[5].
void askOrigin() {
  PRJCOM_t& c = PRJCOM;
  c.TGPAR[4] = askLongitude("ORIGIN LONGITUDE [-180 TO +180]: ", c.ORGLON);
  c.TGPAR[5] = askLatitude("ORIGIN LATITUDE [-90 TO +90]: ", c.ORGLAT);
}

// The latitudes of the two standard parallels, kept and into TGPAR[2] and TGPAR[3].
void askParallels() {
  PRJCOM_t& c = PRJCOM;
  c.TGPAR[2] = askLatitude("LATITUDE FIRST PARALLEL [-90 TO +90]: ", c.STDPR1);
  c.TGPAR[3] = askLatitude("LATITUDE SECOND PARALLEL [-90 TO +90]: ", c.STDPR2);
}

// The zone goes to TGZONE, not into TGPAR, and is stored once it lies in 1 to 60.
void askZone() {
  int32_t z = 0;
  do ASKINT("ZONE [1-60]: ", false, z);
  while (z < 1 || z > 60);
  PRJCOM.TGZONE = z;
}

// Options 99-150: a fresh target system and the projection's questions.
void chooseProjection(int32_t option) {
  PRJCOM_t& c = PRJCOM;
  // The reset must come first: each case below fills just the slots its projection uses, so
  // parameters of an earlier pick would otherwise stay in the rest.
  processing::resetTarget();
  double* p = c.TGPAR;
  // Option 150 is a second form of code 1. It is taken before the subtraction, which would make it
  // code 50, and differs from option 101 in its spheroid (5, not 8) and in the sign of TGPAR[3].
  if (option == 150) {
    c.TGPROJ = 1;
    c.TGSPH = 5;
    askZone();
    p[3] = -45.0;
    return;
  }
  // Option 104 becomes code 4, Lambert conformal conic; option 99 becomes -1, the planar system.
  const int32_t code = option - 100;
  c.TGPROJ = code;
  // Geographic coordinates need no questions. Unit 4 is degrees of arc, and the spheroid -1 makes
  // recordSystem() and transformFile() skip their GETSPH call for the target.
  if (code == 0) {
    c.TGSPH = -1;
    c.TGUNIT = 4;
    return;
  }
  // Code -1, code 2 and the codes from 20 up end here with nothing but TGPROJ set on top of the
  // reset.
  if (code < 1 || code == 2 || code >= 20) return;
  // The spheroid preset is 8 for codes up to 10 and 23 for 11 to 19. Options 300 to 323 can
  // replace it afterwards.
  c.TGSPH = code <= 10 ? 8 : 23;
  switch (code) {
    case 1:
      askZone();
      p[3] = 45.0;
      break;
    case 3:
    case 4:
      askOrigin();
      askParallels();
      askFalseOrigin();
      break;
    case 5:
    case 17:
      p[5] = askLatitude("LATITUDE OF TRUE SCALE [-90 TO +90]: ", c.TRUSCL);
      p[4] = askLongitude("CENTRAL LONGITUDE [-180 TO +180]: ", c.CENLON);
      askFalseOrigin();
      break;
    case 6:
      p[4] = askLongitude("LONGITUDE DIRECTED STRAIGHT DOWN BELOW POLE OF MAP: ", c.POLLON);
      p[5] = askLatitude("LATITUDE OF TRUE SCALE [-90 TO +90]: ", c.TRUSCL);
      askFalseOrigin();
      break;
    case 7:
      askOrigin();
      askFalseOrigin();
      break;
    case 8:
      // The parallels are asked before the origin here, the reverse of codes 3 and 4. The slots
      // are the same, so just the order of the prompts differs. TGPAR[8] is set by this case
      // alone.
      askParallels();
      askOrigin();
      askFalseOrigin();
      p[8] = 999.0;
      break;
    case 9:
      // SCALE goes into the prompt as 1, not as the value left by an earlier pick.
      c.SCALE = 1.0f;
      ASKREA("SCALE AT CENTRE: ", true, c.SCALE);
      p[2] = c.SCALE;
      p[4] = askLongitude("CENTRAL LONGITUDE [-180 TO +180]: ", c.CENLON);
      p[5] = askLatitude("ORIGIN LATITUDE [-90 TO +90]: ", c.ORGLAT);
      askFalseOrigin();
      break;
    case 15: {
      float h = 0.0f;
      // The test is written so that exactly 10000 is refused too. HEIGHT keeps the kilometres as
      // typed while TGPAR[2] takes metres: 20000 is stored there as 20000000. The case then falls
      // through to the centre questions it shares with codes 10 to 14.
      do ASKREA("HEIGHT [>10000 KM]: ", false, h);
      while (!(h > 10000.0f));
      c.HEIGHT = h;
      p[2] = static_cast<double>(h) * 1000.0;
    }
      [[fallthrough]];
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
      p[4] = askLongitude("CENTRE LONGITUDE [-180 TO +180]: ", c.CENLON);
      p[5] = askLatitude("CENTRE LATITUDE [-90 TO +90]: ", c.CENLAT);
      askFalseOrigin();
      break;
    case 16:
    case 18:
    case 19:
      p[4] = askLongitude("CENTRAL LONGITUDE [-180 TO +180]: ", c.CENLON);
      askFalseOrigin();
      break;
    default:
      break;
  }
}

// Option 1: the target system into the current file's header.
void recordSystem() {
  const std::string input = processing::geoInputName();
  const int32_t unit = EXECOM.LUNGEO;
  // Nothing is open yet at this point, so the refusal just clears TSKOK and has no unit to hand to
  // geoFailure().
  if (!processing::inputWritable(input)) {
    EXECOM.TSKOK = 0;
    return;
  }
  int32_t status = 99;
  // The file is opened with 1, where the options that only read it pass -1, because its header is
  // written back below.
  GEORHD(unit, 1, input, status);
  if (status != 0) return processing::geoFailure(0, {unit});
  if (PRJCOM.TGSPH >= 0) GETSPH(PRJCOM.TGSPH);
  GEOHDR& h = GEOCUR.HDR;
  h.PROJ = PRJCOM.TGPROJ;
  h.PRJUNT = PRJCOM.TGUNIT;
  h.PRJZON = PRJCOM.TGZONE;
  h.PRJSPH = PRJCOM.TGSPH;
  // A raw byte copy the size of the header's field: PRJPAR and TGPAR must keep the same element
  // type, and TGPAR must be at least as long.
  std::memcpy(h.PRJPAR, PRJCOM.TGPAR, sizeof h.PRJPAR);
  // The offsets have no place among the header fields set here. They stay in PRJCOM, and
  // listFile() prints them from there.
  PRJCOM.LSTXOF = PRJCOM.USRXOF;
  PRJCOM.LSTYOF = PRJCOM.USRYOF;
  int32_t wa = 1;
  GEOWHD(unit, wa);
  WACLOS(unit);
}

// One file into another at the same word addresses, every point through
// DOPROJ; windows are made again from the points they bound.
class Transform {
 public:
  // Takes unit numbers, not files: the caller opens both units before run() and closes them
  // afterwards.
  Transform(int32_t in, int32_t out) : in_(in), out_(out) {}

  // False after the projection message.
  bool run(const GEOHDR& src) {
    // The counts and partition addresses come from this copy, so the loops do not depend on
    // GEOCUR.HDR, which the caller has already changed for the output.
    src_ = src;
    zones();
    // The order matters. segments() fills the windows that lines() and polygons() look up, and
    // fastPolygons() those that polygonWindows() needs. The chain stops at the first point that
    // cannot be transformed.
    if (!segments() || !lines() || !polygons() || !points() || !fastPolygons() || !polygonWindows()) return false;
    names(src_.WAZNAM, src_.NZNAM);
    names(src_.WALNAM, src_.NLNAM);
    names(src_.WASNAM, src_.NSNAM);
    return true;
  }

  // Gathered from segment points, single points and fast polygons; it is empty when the file holds
  // none of them. Lines and polygons add nothing, as their windows come from segments.
  const Window& extent() const { return all_; }

  // Changes X and Y in place. On failure the message is already shown, so callers just pass the
  // false upwards.
  bool point(float& x, float& y) {
    int32_t ierr = 0;
    DOPROJ(x, y, ierr);
    if (ierr == 0) return true;
    SHWMSG(processing::projectionMessage(ierr));
    return false;
  }

  // The corners (xmin, ymin) and (xmax, ymax) as two points.
  bool corners(float* w) {
    // Windows are laid out xmin, xmax, ymin, ymax, so {0, 10, 0, 20} gives the points (0, 0) and
    // (10, 20). The minimum and maximum are taken again because a projection may reverse the order
    // of the two results.
    float x0 = w[0], y0 = w[2], x1 = w[1], y1 = w[3];
    if (!point(x0, y0) || !point(x1, y1)) return false;
    w[0] = std::min(x0, x1);
    w[1] = std::max(x0, x1);
    w[2] = std::min(y0, y1);
    w[3] = std::max(y0, y1);
    return true;
  }

 private:
  void zones() {
    SHWTTL(1, "PROCESSING ZONES PARTITION");
    int32_t wa = src_.WAZONE;
    for (int32_t i = 0; i < src_.NZONE; ++i) {
      // The read moves WA on to the next record, so the address is saved first to write the record
      // where it was found. The other partition loops do the same. Zones are copied with no
      // coordinates changed.
      int32_t at = wa;
      GEORZN(in_, wa);
      GEOWZN(out_, at);
    }
  }

  bool segments() {
    SHWTTL(1, "PROCESSING SEGMENTS PARTITION");
    int32_t wa = src_.WASEG;
    for (int32_t i = 0; i < src_.NSEG; ++i) {
      int32_t at = wa;
      GEORSG(in_, wa);
      for (int32_t k = 0; k < GEOCUR.NPTS; ++k) {
        if (!point(XBUF[k], YBUF[k])) return false;
        all_.add(XBUF[k], YBUF[k]);
      }
      // The write may move AT, so the segment's own address is saved as the key. SWIND is not
      // computed in this loop; it is taken after GEOWSG, once the transformed points have gone
      // through the write.
      const int32_t key = at;
      GEOWSG(out_, at);
      segWindow_[key] = {GEOCUR.SWIND[0], GEOCUR.SWIND[1], GEOCUR.SWIND[2], GEOCUR.SWIND[3]};
    }
    return true;
  }

  // The window of the segments named, or the corners made again when one
  // of them is not a segment of the file.
  bool fromSegments(const int32_t* refs, int32_t n, float* w) {
    Window u;
    for (int32_t k = 0; k < n; ++k) {
      // The sign of a reference is dropped: -500 and 500 both find the segment at word 500. W must
      // stay untouched until all are found, because corners() needs the untransformed window in
      // it.
      auto it = segWindow_.find(std::abs(refs[k]));
      if (it == segWindow_.end()) return corners(w);
      u.add(it->second.data());
    }
    if (u.empty()) return corners(w);
    std::memcpy(w, u.w, sizeof u.w);
    return true;
  }

  bool lines() {
    SHWTTL(1, "PROCESSING LINES PARTITION");
    int32_t wa = src_.WANET;
    for (int32_t i = 0; i < src_.NNET; ++i) {
      int32_t at = wa;
      GEORNT(in_, wa);
      if (!fromSegments(GEOCUR.NETSEG, GEOCUR.NSEGN, GEOCUR.NWIND)) return false;
      GEOWNT(out_, at);
    }
    return true;
  }

  bool polygons() {
    SHWTTL(1, "PROCESSING POLYGONS PARTITION");
    int32_t wa = src_.WAPOLY;
    for (int32_t i = 0; i < src_.NPOLY; ++i) {
      int32_t at = wa;
      GEORPL(in_, wa);
      if (!fromSegments(GEOLST.SEGLST, GEOCUR.NSEGP, GEOCUR.PWIND)) return false;
      // The polygon's own point is transformed on its own, not derived from the new window, and
      // does not widen the file's extent.
      if (!point(GEOCUR.PCX, GEOCUR.PCY)) return false;
      GEOWPL(out_, at);
    }
    return true;
  }

  bool points() {
    SHWTTL(1, "PROCESSING POINTS SEGMENT");
    int32_t wa = src_.WAPNT;
    for (int32_t i = 0; i < src_.NPNT; ++i) {
      int32_t at = wa;
      GEORPT(in_, wa);
      if (!point(GEOCUR.PX, GEOCUR.PY)) return false;
      all_.add(GEOCUR.PX, GEOCUR.PY);
      GEOWPT(out_, at);
    }
    return true;
  }

  bool fastPolygons() {
    SHWTTL(1, "PROCESS FAST POLYS");
    int32_t wa = src_.WAFAST;
    for (int32_t i = 0; i < src_.NFAST; ++i) {
      int32_t at = wa;
      GEORFP(in_, wa);
      Window u;
      for (int32_t k = 0; k < GEOCUR.NPTF; ++k) {
        if (!point(FSTXY.FX[k], FSTXY.FY[k])) return false;
        u.add(FSTXY.FX[k], FSTXY.FY[k]);
      }
      all_.add(u.w);
      // Keyed by the record's word address, which is what FSTWA holds in the matching window
      // record. This works because records keep their addresses in the new file.
      fastWindow_[at] = {u.w[0], u.w[1], u.w[2], u.w[3]};
      GEOWFP(out_, at);
    }
    return true;
  }

  bool polygonWindows() {
    SHWTTL(1, "PROCESS FAST POLY WINDOWS");
    int32_t wa = src_.WAPWND;
    for (int32_t i = 0; i < src_.NFAST; ++i) {
      int32_t at = wa;
      GEORPW(in_, wa);
      auto it = fastWindow_.find(GEOCUR.FSTWA);
      // A polygon without points leaves a box whose minimum exceeds its maximum. Such a box, or an
      // address not found, falls back to the corners of the stored window. The 16 bytes are four
      // floats.
      if (it != fastWindow_.end() && it->second[0] <= it->second[1]) std::memcpy(GEOCUR.PWWIND, it->second.data(), 16);
      else if (!corners(GEOCUR.PWWIND)) return false;
      GEOWPW(out_, at);
    }
    return true;
  }

  // Names lists go across in storage of their own: the temporary list
  // belongs to the user's selection.
  void names(int32_t wa, int32_t n) {
    if (n <= 0) return;
    // Each name takes 16 characters. The read and the write get separate address variables, since
    // each call may move its own.
    std::vector<char> list(static_cast<size_t>(n) * 16);
    int32_t r = wa, w = wa;
    WAGETC(in_, list.data(), n * 16, r);
    WAPUTC(out_, list.data(), n * 16, w);
  }

  int32_t in_, out_;
  GEOHDR src_{};
  Window all_;
  // Both maps go from a record's word address to its window in the new coordinates.
  std::unordered_map<int32_t, Box> segWindow_, fastWindow_;
};

// Options 2 and 3.
void transformFile(int32_t option) {
  PRJCOM_t& c = PRJCOM;
  const std::string input = processing::geoInputName(), output = processing::geoOutputName();
  const int32_t in = EXECOM.LUNGEO, out = EXECOM.LUNDAT[1];
  // Checked before either unit is opened, so a refused name leaves the existing file as it was.
  if (!processing::outputDiffers(input, output)) return processing::geoFailure(0, {});
  if (option == 3 && c.TGSPH >= 0) GETSPH(c.TGSPH);
  int32_t status = 99;
  GEORHD(in, -1, input, status);
  if (status != 0) return processing::geoFailure(0, {in});
  // A copy, since GEOCUR.HDR is edited below to describe the output while the old system and the
  // partition addresses are still needed.
  const GEOHDR src = GEOCUR.HDR;
  WAOPEN(out, output, 2);
  int32_t wa = 1;
  // The header goes out here still holding the source's values, and again at word 1 after the
  // transform, when the new system and window are known.
  GEOWHD(out, wa);
  GEOHDR& h = GEOCUR.HDR;
  // Points of no known system cannot be taken to degrees or from them.
  if (src.PROJ < 0) {
    SHWMSG("PROJECTION OF FILE NOT DEFINED");
    return processing::geoFailure(out, {in, out});
  }
  // From the file's own system to degrees. The target picks are not used, and the spheroid is the
  // file's.
  if (option == 2) {
    if (src.PRJSPH >= 0) GETSPH(src.PRJSPH);
    c.INDEF[0] = src.PROJ;
    c.INDEF[1] = src.PRJZON;
    c.INDEF[2] = src.PRJUNT;
    std::memcpy(c.TPARIN, src.PRJPAR, sizeof c.TPARIN);
    c.IODEF[0] = 0;
    c.IODEF[1] = -1;
    c.IODEF[2] = 4;
    std::memset(c.TPARIO, 0, sizeof c.TPARIO);
    // The offsets belong to the projected side: the input here, the output in option 3. The side
    // in degrees gets zero.
    c.XOFIN = c.USRXOF;
    c.YOFIN = c.USRYOF;
    c.XOFOUT = c.YOFOUT = 0.0f;
    h.PROJ = 0;
    h.PRJUNT = 4;
    h.PRJZON = 0;
    h.PRJSPH = 0;
    std::memset(h.PRJPAR, 0, sizeof h.PRJPAR);
    c.LSTXOF = c.LSTYOF = 0.0f;
  } else {
    // Negative codes were refused above, so what passes this test is code 0, latitude and
    // longitude.
    if (src.PROJ > 0) {
      SHWMSG("FILE IS NOT LAT/LONG");
      return processing::geoFailure(out, {in, out});
    }
    if (c.TGPROJ == 0) {
      SHWMSG("FILE ALREADY LAT/LONG");
      return processing::geoFailure(out, {in, out});
    }
    c.INDEF[0] = 0;
    c.INDEF[1] = 0;
    // The import leaves the units word -1: its degrees are degrees.
    c.INDEF[2] = src.PRJUNT >= 0 && src.PRJUNT <= 4 ? src.PRJUNT : 4;
    std::memset(c.TPARIN, 0, sizeof c.TPARIN);
    c.IODEF[0] = c.TGPROJ;
    c.IODEF[1] = c.TGZONE;
    c.IODEF[2] = c.TGUNIT;
    std::memcpy(c.TPARIO, c.TGPAR, sizeof c.TPARIO);
    c.XOFIN = c.YOFIN = 0.0f;
    c.XOFOUT = c.USRXOF;
    c.YOFOUT = c.USRYOF;
    h.PROJ = c.TGPROJ;
    h.PRJUNT = c.TGUNIT;
    h.PRJZON = c.TGZONE;
    h.PRJSPH = c.TGSPH;
    std::memcpy(h.PRJPAR, c.TGPAR, sizeof h.PRJPAR);
    c.LSTXOF = c.USRXOF;
    c.LSTYOF = c.USRYOF;
  }
  // point() hands DOPROJ nothing but the coordinates, so the definitions, parameters and offsets
  // in PRJCOM must be complete before run().
  Transform t(in, out);
  if (!t.run(src)) return processing::geoFailure(out, {in, out});
  GETTTL("GEOGRAPHIC", GEOTXT.FTITLE, "");
  // The window is handled as an array of four floats, so WXMIN, WXMAX, WYMIN and WYMAX must stay
  // adjacent and in that order in GEOHDR.
  float* w = &h.WXMIN;
  // With no points to bound, the header still holds the source's window, and its two corners are
  // transformed instead.
  if (!t.extent().empty()) {
    std::memcpy(w, t.extent().w, 16);
  } else if (!t.corners(w)) {
    return processing::geoFailure(out, {in, out});
  }
  wa = 1;
  GEOWHD(out, wa);
  WACLOS(out);
  WACLOS(in);
}

std::string unitsLine(int32_t u) {
  static const char* const k[] = {" RADIANS.", " FEET.", " METERS.", " SECONDS OF ARC.", " DEGREES OF ARC."};
  return u >= 0 && u <= 4 ? k[u] : "";
}

// Option 20.
void listFile() {
  const int32_t unit = EXECOM.LUNGEO;
  int32_t status = 99;
  GEORHD(unit, -1, processing::geoInputName(), status);
  if (status != 0) return processing::geoFailure(0, {unit});
  WACLOS(unit);
  const GEOHDR& h = GEOCUR.HDR;
  using fortran::formatG;
  using fortran::formatI;
  LSTOPN(0, 78);
  LSTLIN(" GEOGRAPHIC FILE WINDOW");
  LSTLIN(formatG(h.WXMIN, 14, 8) + formatG(h.WXMAX, 14, 8) + formatG(h.WYMIN, 14, 8) + formatG(h.WYMAX, 14, 8));
  LSTLIN(" NUMBER OF ITEMS IN FILE");
  LSTLIN(" ZONES         =" + formatI(h.NZONE, 7));
  LSTLIN(" POLYGONS      =" + formatI(h.NPOLY, 7));
  LSTLIN(" SEGMENTS      =" + formatI(h.NSEG, 7));
  LSTLIN(" SITES         =" + formatI(h.NPNT, 7));
  LSTLIN(" FAST POLYGONS =" + formatI(h.NFAST, 7));
  LSTLIN(" MAXIMUM NUMBERS OF -");
  LSTLIN(" POLYGONS IN ZONES        " + formatI(h.PZ, 8));
  LSTLIN(" SEGMENTS IN POLYGONS     " + formatI(h.SP, 8));
  LSTLIN(" SEGMENTS IN LINES        " + formatI(h.SL, 8));
  LSTLIN(" (X,Y)    IN SEGMENTS     " + formatI(h.XS, 8));
  LSTLIN(" (X,Y)    IN FAST POLYGONS" + formatI(h.XF, 8));
  // The number is the index into FCMIN and FCMAX: 1 for lines, 2 for points, 3 for polygons. A
  // kind whose limits are both zero is left out of the listing.
  const struct {
    const char* label;
    int k;
  } ranges[] = {{" POLYGONS FEATURE CODES   ", 3}, {" LINES    FEATURE CODES   ", 1}, {" POINTS   FEATURE CODES   ", 2}};
  for (const auto& r : ranges)
    if (h.FCMIN[r.k] != 0 || h.FCMAX[r.k] != 0)
      LSTLIN(r.label + formatI(h.FCMIN[r.k], 8) + " TO" + formatI(h.FCMAX[r.k], 8));
  LSTLIN(projectionName(h.PROJ));
  LSTLIN(unitsLine(h.PRJUNT));
  // The name is looked up for 1 to 23 alone. Other values, such as the 0 that option 2 writes,
  // give an empty line.
  LSTLIN(h.PRJSPH >= 1 && h.PRJSPH <= 23 ? std::string("ELLIPSE:  ") + processing::spheroid(h.PRJSPH).name : "");
  if (h.PRJZON >= 0) LSTLIN(" ZONE" + formatI(h.PRJZON, 4));
  LSTLIN(" OFFSETS" + fortran::formatF(PRJCOM.LSTXOF, 12, 2) + fortran::formatF(PRJCOM.LSTYOF, 12, 2));
  LSTSHW();
}

}  // namespace

// The target lives in PRJCOM between calls: picks build it, and a later option 1 or 3 uses it. A
// projection pick starts the target afresh, so unit and spheroid picks must follow it, for example
// 104, then 202 for metres, then 3.
void PRJGEO(int32_t& op) {
  TSKBAN("PRJGEO");
  SHWTTL(0, "APPLY PROJECTIONS");
  const int32_t option = op;
  PRJCOM_t& c = PRJCOM;
  try {
    if (option == 1) {
      recordSystem();
    } else if (option == 2 || option == 3) {
      transformFile(option);
    } else if (option == 10) {
      processing::resetTarget();
    } else if (option == 20) {
      listFile();
    } else if (option == 30) {
      ASKREA("X OFFSET: ", false, c.USRXOF);
      ASKREA("Y OFFSET: ", false, c.USRYOF);
    } else if (option >= 99 && option <= 150) {
      chooseProjection(option);
    } else if (option >= 200 && option <= 204) {
      c.TGUNIT = option - 200;
    } else if (option >= 300 && option <= 323) {
      c.TGSPH = option - 300;
    } else {
      SHWMSG("PARAM PRJGEO");
      processing::geoFailure(0, {});
    }
  } catch (const WaError& e) {
    // The error may come from any option and either unit, so both are handed to geoFailure().
    SHWMSG(e.what());
    processing::geoFailure(EXECOM.LUNDAT[1], {EXECOM.LUNGEO, EXECOM.LUNDAT[1]});
  }
}
