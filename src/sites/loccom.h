// The location-allocation block: parameters, the register of five
// solutions, demand points, barriers and freeways, and the work tables of the
// current allocation.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace loc {

constexpr int32_t kSolutions = 5;
constexpr int32_t kMaxSites = 200;
constexpr int32_t kMaxCel = 120000;
constexpr int32_t kMaxDem = 20000;
constexpr int32_t kLinkRows = 50;   // table rows of barriers and freeways
constexpr int32_t kLinkLimit = 10;  // accepted by the digitising items
constexpr int32_t kRoutePoints = 20;
constexpr float kUnsetLimit = -9.999E21f;
constexpr float kParked = 9.999E21f;

struct LocPar {
  int32_t LAMODE = 1, MATMAX = 100, ALTMAX = 10;
  float CRIDST = 0.01f;
  int32_t TORMAX = 5;
  float STEP1 = 10.0f, STEPDF = 10.0f, STEPLN = 0.1f;
  float DXMIN = 0, DYMIN = 0, DXMAX = 0, DYMAX = 0;
  float PXMIN = kUnsetLimit, PXMAX = 0, PYMIN = 0, PYMAX = 0;
  float UNITKM = 1.0f, LASCL2 = 1.0f;
};

struct Site {
  float x = 0, y = 0;
  int32_t cap = 0;
  int32_t sta = 0;  // 0 unfixed, 1 fixed, 2 fixed competitor
  std::string own = "XYZ";
};

struct Solution {
  int32_t NSITES = 0;
  std::string SOLNAM;
  std::array<Site, kMaxSites> site;
};

struct Segment {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// One bent route: the points after the demand point, the site last; kind 1
// marks a leg that runs along a freeway.
struct RoutePoint {
  int32_t kind = 0;
  float x = 0, y = 0;
};
struct Route {
  int32_t dem = 0, site = 0;  // 1-based
  std::vector<RoutePoint> pts;
  bool cut = false;  // stopped bending at the point limit
};

struct LocCom {
  LocPar par;
  int32_t LAOBJ = 1;
  std::array<Solution, kSolutions> sol;
  int32_t LACUR = 1, LALAST = 0, NSITE = 0, MAXSIT = 0;
  // demand points
  int32_t NDEM = 0;
  std::vector<float> DEMX, DEMY;
  std::vector<int32_t> DEMW;
  std::vector<std::string> DEMNAM;  // point names, 16 characters
  int64_t TOTDEM = 0;
  std::string LAVDSC;
  // barriers and freeways
  int32_t NBARR = 0, NFWAY = 0;
  std::array<Segment, kLinkRows> BARR{}, FWAY{};
  float FWRATE = 0.5f;
  std::string OWNNAM;
  // work tables of the current allocation, row by demand point
  std::vector<float> DISTAB;
  std::vector<int32_t> ALLOC;
  std::vector<Route> LAPATH;
  std::vector<int16_t> REPCNT;
  bool routeWarned = false;  // the point-limit warning of this entry shown
};

LocCom& LOCCOM();

// Geometry and solution arguments of the distance, allocation and
// optimising routines.
struct Links {
  const Segment* barr = nullptr;
  int32_t nbarr = 0;
  const Segment* fway = nullptr;
  int32_t nfway = 0;
  float fwrate = 0.5f;
};

}  // namespace loc

// Distances of all sites (k = 0) or of site k only; returns false with a
// warning flag set when a route was cut at the point limit.
bool LOCDST(int32_t NSITE, int32_t NDEM, std::vector<float>& DISTAB, const float* DEMX, const float* DEMY,
            const float* SX, const float* SY, int32_t K, const loc::Links& links, std::vector<loc::Route>& LAPATH);
int32_t LOCXNG(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
void NEARST(int32_t NSITE, int32_t NDEM, const float* DISTAB, int32_t* ALLOC, const int32_t* DEMW,
            const int32_t* SITSTA, double& TOTAL, double& SHARE);
void TRNSPT(int32_t NSITE, int32_t NDEM, std::vector<float>& DISTAB, std::vector<int32_t>& ALLOC,
            const int32_t* SITCAP, const int32_t* DEMW, int32_t& STATUS);
void LOCERR(int32_t STATUS);
void LOCWRN(int32_t CODE, bool toLog);
void MATLOC(int32_t NSITE, int32_t NDEM, const float* DEMX, const float* DEMY, const int32_t* ALLOC, float* X,
            float* Y, int32_t& STATUS, const int32_t* SITSTA, int32_t MATMAX, float CRIDST);

// The optimising algorithms work from solution s (0-based) into t.
// TORNQV's STATUS 3: step sizes it would never finish with (below).
void TORNQV(int32_t& STATUS, loc::LocCom& L, int32_t s, int32_t t);
// False when the transportation problem failed (no allocation left).
bool ALTERN(loc::LocCom& L, int32_t s, int32_t t);
namespace loc {
// Step sizes the Tornqvist search ends with: a finite first step and a
// finite decrease factor above 1.
inline bool stepSizesUsable(const LocPar& p) {
  return std::isfinite(p.STEP1) && std::isfinite(p.STEPDF) && p.STEPDF > 1.0f;
}
inline constexpr const char* kStepSizes = "FIRST STEP MUST BE FINITE AND STEP DECREASE FACTOR ABOVE 1";
Links linksOf(const LocCom& L);
// Distances of solution s, all sites or site k (1-based); warns once per call
// when a route was cut at the point limit.
void distances(LocCom& L, int32_t s, int32_t k);
}  // namespace loc
