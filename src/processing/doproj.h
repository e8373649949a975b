// Point projection through the projection engine (libgctp), the spheroid
// table and the projection command's target system, all in PRJCOM.
#pragma once

#include <cstdint>
#include <string>

struct PRJCOM_t {
  // The engine's call block: input and output system (code, zone, units),
  // point, parameters and the offsets around the transformation.
  int32_t INDEF[3];
  int32_t IODEF[3];
  double CRDIN[2];
  double CRDIO[2];
  double TPARIN[15];
  double TPARIO[15];
  float XOFIN, YOFIN, XOFOUT, YOFOUT;
  // The default spheroid.
  double AZ, EZ, ESZ;
  // Target system of the projection command, kept from pick to pick.
  int32_t TGPROJ, TGUNIT, TGZONE, TGSPH;
  double TGPAR[15];
  float USRXOF, USRYOF;
  // Offsets last applied and the prompt answers, for the listing.
  float LSTXOF, LSTYOF;
  float ORGLON, ORGLAT, STDPR1, STDPR2, FEAST, FNORTH, CENLON, POLLON, TRUSCL, CENLAT, HEIGHT, SCALE;
};

extern PRJCOM_t PRJCOM;

// X, Y from the input system of PRJCOM to its output system; IERR 0 when
// transformed, else a flag of the table projectionMessage() reads.
void DOPROJ(float& x, float& y, int32_t& ierr);
void SETSPH(float a, float e);
void GETSPH(int32_t code);

namespace processing {

// The row of the spheroid table (any code off the table: the sphere).
struct Spheroid {
  const char* name;
  float a;
  float e;
};
Spheroid spheroid(int32_t code);

// What the user is shown after a non-zero flag.
std::string projectionMessage(int32_t flag);

// The engine on one point with the program's conventions: decimal-degree
// parameters, planar code -1, the default spheroid where the first two
// parameters are 0, and the table's flags. IN and OUT are in the systems'
// own units.
int32_t transformPoint(const double in[2], const int32_t indef[3], const double inpar[15], double out[2],
                       const int32_t outdef[3], const double outpar[15]);

// The target system after a reset (TGSPH kept).
void resetTarget();

}  // namespace processing
