// DOPROJ, GETSPH and SETSPH over libgctp. The engine is given only what it
// handles soundly: codes, units and zones are checked here first, angles go
// over packed as DDDMMMSSS.SS, the spheroid by value (code -1), UTM as
// transverse Mercator, and transverse Mercator on a sphere is done here.
#include "processing/doproj.h"

#include <cmath>
#include <cstring>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/seqfile.h"

// The engine's headers carry no C++ guard and define macros of their own.
extern "C" void gctp(double* incoor, long* insys, long* inzone, double* inparm, long* inunit, long* inspheroid,
                     long* ipr, char* efile, long* jpr, char* pfile, double* outcoor, long* outsys, long* outzone,
                     double* outparm, long* outunit, long* outspheroid, char* fn27, char* fn83, long* iflg);

// Converts coordinate pairs between map reference systems in two legs, source to geographic
// radians and radians to target. DOPROJ takes the definitions and offsets from the shared PRJCOM,
// so these must be set before it is called. transformPoint then checks them, prepare turns each
// projected side into engine parameters, and inverse and forward run the legs. GETSPH and SETSPH
// set the default spheroid in PRJCOM, which prepare uses when a definition brings none. Failures
// travel back as flag numbers that projectionMessage turns into text.
PRJCOM_t PRJCOM = [] {
  PRJCOM_t p{};
  p.AZ = 6378206.4;  // the engine's own start: Clarke 1866
  p.EZ = 0.0822718542;
  p.ESZ = p.EZ * p.EZ;
  p.TGPROJ = -99;
  p.TGUNIT = 2;
  p.TGZONE = 12345;
  p.TGSPH = -1;
  return p;
}();

namespace processing {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
constexpr double kSecond = kDegree / 3600.0;
constexpr double kFoot = 1200.0 / 3937.0;  // the engine's (US survey) foot

// Position is the contract: spheroid code N is entry N - 1, so an entry inserted in the middle
// renumbers all that follow. The last column is the eccentricity itself; SETSPH squares it.
const Spheroid kSpheroids[] = {
    {"MERIT", 6378137.0f, 0.0818192214f},    {"GRS80", 6378137.0f, 0.0818191916f},
    {"IAU76", 6378140.0f, 0.0818192214f},    {"airy", 6377563.5f, 0.0816733688f},
    {"aust_ntl", 6378160.0f, 0.0818201825f}, {"GRS67", 6378160.0f, 0.0818205679f},
    {"bessel", 6377397.0f, 0.0816968307f},   {"clrk66", 6378206.5f, 0.0822718516f},
    {"clrk80", 6378249.0f, 0.0824832171f},   {"everest", 6377276.5f, 0.0814729780f},
    {"hough", 6378270.0f, 0.0819918886f},    {"intl", 6378388.0f, 0.0819918886f},
    {"krass", 6378245.0f, 0.0818133354f},    {"mercury", 6378166.0f, 0.0818133354f},
    {"mod_airy", 6377342.0f, 0.0816733763f}, {"mod_ever", 6377304.0f, 0.0814729780f},
    {"mod_merc", 6378150.0f, 0.0818133354f}, {"new_intl", 6378157.5f, 0.0818202347f},
    {"SEasia", 6378155.0f, 0.0818133354f},   {"walbeck", 6376896.0f, 0.0812068209f},
    {"WGS66", 6378145.0f, 0.0818201825f},    {"WGS72", 6378135.0f, 0.0818188116f},
};
const Spheroid kSphere = {"sphere", 6370997.0f, 0.0f};

// Unit 0 is radians, 3 seconds of arc and 4 degrees; the linear units are 1 for feet and 2 for
// metres.
bool angular(int32_t unit) { return unit == 0 || unit == 3 || unit == 4; }
bool linear(int32_t unit) { return unit == 1 || unit == 2; }
// Every unit other than 0 and 3 is taken as degrees, so the unit must have passed angular() first.
// In unit 3, 3600 becomes one degree, about 0.01745 radians.
double toRadians(double v, int32_t unit) { return unit == 0 ? v : unit == 3 ? v * kSecond : v * kDegree; }
double fromRadians(double v, int32_t unit) { return unit == 0 ? v : unit == 3 ? v / kSecond : v / kDegree; }

// Works on the absolute value and puts the sign back at the end, so floor cannot push a negative
// angle to the next degree. For -75.5 the parts are 75, 30 and 0, giving -75030000.
double packDms(double degrees) {
  const double a = std::fabs(degrees);
  double d = std::floor(a);
  double m = std::floor((a - d) * 60.0);
  double s = ((a - d) * 60.0 - m) * 60.0;
  // Rounding can carry the seconds up to 60, which would not be a valid packed field.
  if (s >= 60.0) s = 59.9999999;
  const double packed = d * 1000000.0 + m * 1000.0 + s;
  return degrees < 0 ? -packed : packed;
}

// A projected system made ready for the engine: the code it gets, its
// parameters (spheroid filled in, angles packed), and what the adapter needs.
struct System {
  int32_t code = 0;
  double par[15] = {};
  double lon0 = 0.0, lat0 = 0.0;  // central longitude and origin latitude, degrees
  double fe = 0.0, fn = 0.0;  // false easting and northing, metres
  bool sphere = false;
};

// Builds the engine's view of one projected system from the caller's 15 parameters, which are left
// unchanged. The code must not be 0 or -1; transformPoint handles those itself.
System prepare(int32_t code, int32_t zone, const double* p) {
  System s;
  double q[15];
  std::memcpy(q, p, sizeof q);
  // Both spheroid parameters at zero mean that none was given. A radius with a zero second
  // parameter is a sphere of that radius and is kept.
  if (q[0] == 0.0 && q[1] == 0.0) {
    q[0] = PRJCOM.AZ;
    q[1] = PRJCOM.ESZ;
  }
  // The second parameter is an eccentricity squared up to 1 and a semi-minor axis above it. With
  // 6378137 and 6356752.3 the result is about 0.00669. Only the sphere test uses e2; the engine
  // gets the parameter as it was given.
  double e2 = q[1] <= 1.0 ? q[1] : 1.0 - (q[1] / q[0]) * (q[1] / q[0]);
  s.sphere = e2 == 0.0;
  if (code == 1) {
    // UTM as transverse Mercator: the engine's UTM knows the south only by
    // a negative zone and turns spherical under spheroid code -1.
    const int32_t z = std::abs(zone);
    // The caller's remaining parameters have no meaning for the transverse Mercator set up here,
    // so they are cleared. The origin latitude thereby becomes the equator, matching lat0.
    std::memset(s.par, 0, sizeof s.par);
    s.par[0] = q[0];
    s.par[1] = q[1];
    s.par[2] = 0.9996;
    // Zones are six degrees wide and zone 1 is centred on -177; zone 31 gives 186 - 183 = 3
    // degrees east.
    s.lon0 = 6.0 * z - 183.0;
    s.par[4] = packDms(s.lon0);
    s.fe = s.par[6] = 500000.0;
    // The south is asked for by a negative zone or a negative fourth parameter. Its false northing
    // of 10,000,000 metres keeps northings below the equator positive.
    s.fn = s.par[7] = (q[3] < 0.0 || zone < 0) ? 10000000.0 : 0.0;
    s.code = 9;
    return s;
  }
  std::memcpy(s.par, q, sizeof q);
  s.code = code;
  // Kept in plain degrees beside the packed copies, because the sphere formulas and the edge tests
  // calculate with them.
  s.lon0 = q[4];
  s.lat0 = q[5];
  s.fe = q[6];
  s.fn = q[7];
  // Code 20 fills the most slots, five of its own and two common ones, so eight are enough.
  int angles[8];
  int n = 0;
  // Parameters 2 and 3 are angles for these codes only. Under code 9, for one, parameter 2 is the
  // scale factor, and packing would ruin it.
  if (code == 3 || code == 4 || code == 8) {
    angles[n++] = 2;
    angles[n++] = 3;
  }
  if (code == 20) {
    for (int i : {3, 8, 9, 10, 11}) angles[n++] = i;
  }
  if (code >= 3) {
    angles[n++] = 4;
    angles[n++] = 5;
  }
  // Reads from q and writes to s.par, so no angle can be packed twice.
  for (int i = 0; i < n; ++i) s.par[angles[i]] = packDms(q[angles[i]]);
  return s;
}

// The engine's flags where they differ from the table the messages follow.
int32_t translate(long flag) {
  switch (flag) {
    case 11: return 101;
    case 31: return 301;
    case 41: return 401;
    case 44: return 402;
    case 143: return 1401;
    case 153: return 1501;
    case 53: return 501;
    case 103: return 1001;
    case 133: return 1301;
    case 123: return 1201;
    case 202: return 2002;
    case 5:
    case 1101: return 11;
    case 1116: return 10;
    default: return static_cast<int32_t>(flag);
  }
}

// One call of the engine, with the result as a translated flag. The zones stay 0 because prepare
// has already turned UTM into code 9, and the spheroid codes of -1 make the engine take the
// spheroid from the parameter arrays.
int32_t engine(const double in[2], long insys, long inunit, double* inpar, double out[2], long outsys, long outunit,
               double* outpar) {
  long inzone = 0, outzone = 0, insph = -1, outsph = -1, ipr = -1, jpr = -1, flag = 0;
  char efile[] = "", pfile[] = "", fn27[] = "", fn83[] = "";
  // The engine takes a pointer it may write through, so it gets a copy of the const input.
  double incoor[2] = {in[0], in[1]};
  gctp(incoor, &insys, &inzone, inpar, &inunit, &insph, &ipr, efile, &jpr, pfile, out, &outsys, &outzone, outpar,
       &outunit, &outsph, fn27, fn83, &flag);
  return translate(flag);
}

// Transverse Mercator on a sphere of radius a (the engine's loses its false
// origin there and spoils its later ellipsoidal calls).
int32_t sphereTmForward(const System& s, double lam, double phi, double& x, double& y) {
  const double r = s.par[0], k0 = s.par[2];
  const double dl = lam - s.lon0 * kDegree;
  // b is the sine of the angular distance from the central meridian. It reaches 1 or -1 on the
  // equator a quarter turn away, where the logarithm below has no finite value; 901 reports that
  // as a point at infinity.
  const double b = std::cos(phi) * std::sin(dl);
  if (std::fabs(std::fabs(b) - 1.0) < 1.0e-10) return 901;
  x = 0.5 * r * k0 * std::log((1.0 + b) / (1.0 - b)) + s.fe;
  // atan2 with the cosine of the longitude difference keeps the right quadrant for points more
  // than 90 degrees from the meridian, which a plain arctangent would fold back.
  y = r * k0 * (std::atan2(std::tan(phi), std::cos(dl)) - s.lat0 * kDegree) + s.fn;
  return 0;
}

void sphereTmInverse(const System& s, double x, double y, double& lam, double& phi) {
  const double r = s.par[0], k0 = s.par[2];
  // d is the latitude at which the point's northing meets the central meridian, and xp is the
  // easting in units of the scaled radius. Together they undo sphereTmForward.
  const double d = (y - s.fn) / (r * k0) + s.lat0 * kDegree;
  const double xp = (x - s.fe) / (r * k0);
  phi = std::asin(std::sin(d) / std::cosh(xp));
  lam = s.lon0 * kDegree + std::atan2(std::sinh(xp), std::cos(d));
  // Brings the longitude into -pi to pi; a central meridian of 170 degrees plus 20 would otherwise
  // give 190 instead of -170.
  lam = std::remainder(lam, 2.0 * kPi);
}

// Projected metres to geographic radians.
int32_t inverse(const System& s, double x, double y, double& lam, double& phi) {
  if (s.code == 9 && s.sphere) {
    sphereTmInverse(s, x, y, lam, phi);
  } else {
    double in[2] = {x, y}, out[2] = {0, 0};
    // The system is const and the engine's parameter pointers are not, so each call works on fresh
    // copies. The geographic side gets the same array, since it carries the spheroid.
    double p[15], g[15];
    std::memcpy(p, s.par, sizeof p);
    std::memcpy(g, s.par, sizeof g);
    int32_t f = engine(in, s.code, 2, p, out, 0, 0, g);
    if (f != 0) return f;
    lam = out[0];
    phi = out[1];
  }
  // NaN or infinity can come back without an error flag, and would slip through the comparisons
  // below.
  if (!std::isfinite(lam) || !std::isfinite(phi)) return 402;
  // The engine wraps a point at the edge half a turn from the meridian to
  // the other edge; the easting tells its side.
  const double d = std::remainder(lam - s.lon0 * kDegree, 2.0 * kPi);
  // Beyond the edge on the easting's side (a 32-bit step there is worth a
  // good part of a degree near the poles): the edge.
  if (std::fabs(d) > kPi / 2.0 && (x - s.fe) * d < 0.0) lam = s.lon0 * kDegree + (x > s.fe ? kPi : -kPi);
  return 0;
}

// Geographic radians to projected metres.
int32_t forward(const System& s, double lam, double phi, double& x, double& y) {
  int32_t f;
  if (s.code == 9 && s.sphere) {
    f = sphereTmForward(s, lam, phi, x, y);
  } else {
    double in[2] = {lam, phi}, out[2] = {0, 0};
    double p[15], g[15];
    std::memcpy(p, s.par, sizeof p);
    std::memcpy(g, s.par, sizeof g);
    f = engine(in, 0, 0, g, out, s.code, 2, p);
    x = out[0];
    y = out[1];
  }
  // The flag goes first: after a failure x and y need not hold a usable result.
  if (f != 0) return f;
  if (!std::isfinite(x) || !std::isfinite(y)) return 402;
  // A point half a turn from the central meridian stays on its own side.
  const double d = lam / kDegree - s.lon0;
  // Mirrors the easting about the false easting. With lon0 0 and fe 500000, a point at -180
  // degrees returned as 20,500,000 becomes 1,000,000 - 20,500,000 = -19,500,000.
  if (std::fabs(std::fabs(d) - 180.0) < 1.0e-9 && (x - s.fe) * d < 0.0) x = 2.0 * s.fe - x;
  return 0;
}

// -1 stands for a system without a projection and passes coordinates through. Code 2, GCTP's State
// Plane, is refused.
bool validCode(int32_t code) { return code == -1 || (code >= 0 && code <= 20 && code != 2); }

// Only UTM looks at its zone, so other codes accept any number there. The sign is dropped because
// a negative zone means the south.
bool validZone(int32_t code, int32_t zone) {
  if (code != 1) return true;
  const int32_t z = std::abs(zone);
  return z >= 1 && z <= 60;
}

}  // namespace

// Codes outside 1..22 fall back to the sphere, so a lookup cannot fail.
Spheroid spheroid(int32_t code) {
  if (code >= 1 && code <= 22) return kSpheroids[code - 1];
  return kSphere;
}

// Returns 0 or a flag for projectionMessage, and writes OUT only on success. The checks run in the
// order of their flags, so the first fault found is the one reported.
int32_t transformPoint(const double in[2], const int32_t indef[3], const double inpar[15], double out[2],
                       const int32_t outdef[3], const double outpar[15]) {
  const int32_t ic = indef[0], iz = indef[1], iu = indef[2];
  const int32_t oc = outdef[0], oz = outdef[1], ou = outdef[2];
  if (!validCode(ic)) return 1;
  if (!validCode(oc)) return 2;
  // Comes before the unit and zone checks, so with -1 on either side those are ignored and the
  // pair is copied unscaled, even if the other side is projected.
  if (ic == -1 || oc == -1) {
    out[0] = in[0];
    out[1] = in[1];
    return 0;
  }
  if (iu < 0 || iu > 4) return 3;
  if (ou < 0 || ou > 4) return 4;
  if (!validZone(ic, iz)) return 5;
  if (!validZone(oc, oz)) return 6;
  // Geographic coordinates need an angular unit and projected ones a linear unit; degrees with
  // UTM, for example, give 12.
  if ((ic == 0 && !angular(iu)) || (ic > 0 && !linear(iu)) || (oc == 0 && !angular(ou)) ||
      (oc > 0 && !linear(ou)))
    return 12;
  double lam, phi;
  if (ic == 0) {
    lam = toRadians(in[0], iu);
    phi = toRadians(in[1], iu);
  } else {
    // The projection formulas work in metres, so feet are scaled here and back again after
    // forward: 1000 feet enter as about 304.8006.
    const double k = iu == 1 ? kFoot : 1.0;
    int32_t f = inverse(prepare(ic, iz, inpar), in[0] * k, in[1] * k, lam, phi);
    if (f != 0) return f;
  }
  if (oc == 0) {
    out[0] = fromRadians(lam, ou);
    out[1] = fromRadians(phi, ou);
    return 0;
  }
  double x, y;
  int32_t f = forward(prepare(oc, oz, outpar), lam, phi, x, y);
  if (f != 0) return f;
  const double k = ou == 1 ? kFoot : 1.0;
  out[0] = x / k;
  out[1] = y / k;
  return 0;
}

// Several flags share one text because each projection numbers the same kind of failure in its own
// hundred. Zero has no text of its own, so ask only after a failure.
std::string projectionMessage(int32_t flag) {
  switch (flag) {
    case 1: return "ILLEGAL SOURCE REF SYSTEM CODE";
    case 2: return "ILLEGAL TARGET REF SYSTEM CODE";
    case 3: return "ILLEGAL SOURCE UNIT CODE";
    case 4: return "ILLEGAL TARGET UNIT CODE";
    case 5: return "ILLEGAL SOURCE ZONE NUMBER";
    case 6: return "ILLEGAL TARGET ZONE NUMBER";
    case 10: return "ILLEGAL PACKED DMS FIELD";
    case 11: return "ILLEGAL SOURCE OR TARGET UNIT CODE";
    case 12: return "INCONSISTENT UNIT CODES";
    case 13: return "ANGLE G.T. 360 DEGRESS";
    case 21: case 22: case 23: case 24: case 1902: return "LATITUDE FAILED TO CONVERGE";
    case 101: case 201: return "ILLEGAL ZONE NO.";
    case 301: case 401: case 801: return "EQUAL LATS FOR STD PAR. ON OPP SIDES EQUATOR";
    case 402: case 1401: case 1501: return "POINT CANNOT BE PROJECTED";
    case 501: return "TRANSF. CANNOT BE COMPUTED AT POLES";
    case 901: case 1001: case 1301: case 2001: return "POINT PROJECTS INTO INFINITY";
    case 1101: case 1201: return "POINT PROJECTS INTO A CIRCLE";
    case 1102: case 1202: case 1402: case 1502: case 1601: case 1701: case 1901: case 2002:
      return "IMPROPER PARAMETER";
    default: break;
  }
  // Reached only by flags without a case above, such as 900; a new case for a multiple of 100
  // would take precedence.
  if (flag != 0 && flag % 100 == 0) return "UNINITIALISED TRANSFORMATION";
  return "PROJECTION ERROR" + fortran::formatI(flag, 9);
}

// Puts the target back to its starting definition and clears its parameters and all offsets. The
// spheroid in AZ, EZ and ESZ stays as last set. -99 is a code that validCode refuses.
void resetTarget() {
  PRJCOM.TGPROJ = -99;
  PRJCOM.TGUNIT = 2;
  PRJCOM.TGZONE = 12345;
  for (double& p : PRJCOM.TGPAR) p = 0.0;
  PRJCOM.USRXOF = PRJCOM.USRYOF = 0.0f;
  PRJCOM.XOFIN = PRJCOM.YOFIN = PRJCOM.XOFOUT = PRJCOM.YOFOUT = 0.0f;
  PRJCOM.FEAST = PRJCOM.FNORTH = 0.0f;
}

}  // namespace processing

namespace {
std::string fiveF(const double* p) {
  std::string all;
  for (int i = 0; i < 15; i += 5) {
    std::string l;
    for (int k = i; k < i + 5; ++k) l += fortran::formatF(p[k], 12, 4);
    logLine(l);
  }
  return all;
}
}  // namespace

// Converts x and y in place and leaves them untouched when ierr is not 0. The call works through
// CRDIN and CRDIO in PRJCOM, so concurrent calls would overwrite each other.
void DOPROJ(float& x, float& y, int32_t& ierr) {
  PRJCOM_t& c = PRJCOM;
  // Stored coordinates are relative to an offset: with XOFIN at -500000, a stored 1000 is
  // projected as 501000. The subtraction is done in double, because a float loses fine digits at
  // that size.
  c.CRDIN[0] = static_cast<double>(x) - c.XOFIN;
  c.CRDIN[1] = static_cast<double>(y) - c.YOFIN;
  if (EXECOM.DBGLEV > 3) {
    logLine(" XXXXXXXXXXXXX DOPROJ  XXXXXXXX");
    logLine(" CRDIN" + fortran::formatF(c.CRDIN[0], 15, 4) + fortran::formatF(c.CRDIN[1], 15, 4));
    logLine(" INDEF" + fortran::formatI(c.INDEF[0], 8) + fortran::formatI(c.INDEF[1], 8) +
            fortran::formatI(c.INDEF[2], 8));
    fiveF(c.TPARIN);
  }
  ierr = processing::transformPoint(c.CRDIN, c.INDEF, c.TPARIN, c.CRDIO, c.IODEF, c.TPARIO);
  if (EXECOM.DBGLEV > 3) {
    logLine(" CRDI0" + fortran::formatF(c.CRDIO[0], 15, 4) + fortran::formatF(c.CRDIO[1], 15, 4));
    logLine(" IODEF" + fortran::formatI(c.IODEF[0], 8) + fortran::formatI(c.IODEF[1], 8) +
            fortran::formatI(c.IODEF[2], 8));
    fiveF(c.TPARIO);
  }
  if (ierr != 0) return;
  // The output offset is added before narrowing, so the sum is rounded to float once.
  x = static_cast<float>(c.CRDIO[0] + c.XOFOUT);
  y = static_cast<float>(c.CRDIO[1] + c.YOFOUT);
}

// Takes the eccentricity, not its square; 0.0818 gives an ESZ of about 0.00669. Later conversions
// use these values only where a definition's first two parameters are both zero.
void SETSPH(float a, float e) {
  PRJCOM.AZ = a;
  PRJCOM.EZ = e;
  PRJCOM.ESZ = static_cast<double>(e) * static_cast<double>(e);
  if (EXECOM.DBGLEV > 3)
    logLine(" AZ EZ ESZ" + fortran::formatF(PRJCOM.AZ, 12, 4) + fortran::formatF(PRJCOM.EZ, 12, 4) +
            fortran::formatF(PRJCOM.ESZ, 12, 4));
}

// An unknown code sets the sphere with eccentricity 0. prepare then marks systems relying on the
// default as spherical, which sends transverse Mercator and UTM through the formulas here instead
// of the engine.
void GETSPH(int32_t code) {
  const processing::Spheroid s = processing::spheroid(code);
  SETSPH(s.a, s.e);
}
