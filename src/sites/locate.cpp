// LOCATE: "LOCATION / ALLOCATION". One step per entry: the set-up options,
// the solution register's 63 menu items, the choice of the current solution
// and the outputs; state lives in the location-allocation block.
#include "sites/locate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/graphics_blocks.h"
#include "common/hostio.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/pathres.h"
#include "files/stamps.h"
#include "files/textutil.h"
#include "files/wafile.h"
#include "graphics/hilayer.h"
#include "shell/gks.h"
#include "sites/locfil.h"

namespace loc {

// Dispatches one option per call on a shared block that holds five solutions, their sites, the
// demand points and the latest allocation. Items either edit the current solution (LACUR) or run
// an algorithm from it into another one, which then becomes current. LALAST records which solution
// DISTAB and ALLOC belong to, and items that need an allocation test it first. Failures set TSKOK
// to 0, and LOCATE then closes the files in one place. The table below is indexed by the option
// number itself, hence the blank entry 0; LOCATE accepts items 1 to 63 only.
const char* const kItemText[65] = {
    "",
    "CLEAR ALL SOLUTIONS",
    "GENERATE RANDOM STARTING POSITIONS",
    "PICK RANDOM SUBSET OF DEMAND POINTS",
    "SET EQUAL DEMAND CONSTRAINTS AT SITES",
    "FIX ALL OR SELECTED SITES IN A SOLUTION",
    "UNFIX ALL OR SELECTED SITES",
    "SPECIFY COORDINATES FOR A SITE",
    "ADOPT A DEMAND POINT LOCATION FOR A SITE",
    "PRINT INFORMATION ON ONE OR MORE SITES",
    "COPY CONTENTS OF ONE SOLUTION TO ANOTHER",
    "EXECUTE ALTERNATING ALGORITHM",
    "EXECUTE TORNQVIST OPTIMIZING ALGORITHM",
    "SET NUMBER OF SITES IN A SOLUTION",
    "SET LIMITS FOR DATA AREA",
    "SET STEP SIZES FOR OPTIMIZING ALGORITHMS",
    "SET ITERATION LIMITS FOR ALGORITHMS",
    "NO DEMAND CONSTRAINTS ON OPTIMIZATION",
    "SET DEMAND CONSTRAINTS ON OPTIMIZATION",
    "LIST CURRENT VALUES OF PARAMETERS",
    "STOP AND EXIT TO OPERATING SYSTEM",
    "EVALUATE SOLUTION FOR ONE OR MORE SITES",
    "GENERATE HARD COPY REPORTS",
    "RESET DISPLAY LIMITS USING POLYGONS",
    "ADD ONE OR MORE POLYGONS TO DISPLAY",
    "DISPLAY ONE OR MORE SITES IN A SOLUTION",
    "MOVE SITE(S) USING THE CURSOR",
    "RESET DISPLAY WINDOW TO DATA LIMITS",
    "GET NEW ACTIVE VARIABLE FROM DATA FILE",
    "INPUT LIMITS OF DISPLAY WINDOW",
    "INPUT CAPACITY CONSTRAINTS FOR SITE(S)",
    "GET CAPACITIES FROM CURRENT ALLOCATIONS",
    "RESET CRITERION DISTANCES FOR ALGORITHMS",
    "ALLOCATE DEMAND POINTS TO SITES",
    "CLEAR AND INITIALIZE DISPLAY",
    "SHOW DEMAND POINT LOCATION(S)",
    "NULL COMMAND (RETURN LINE FEED)",
    "SET SCALE PARAMETERS",
    "DRAW LINES INDICATING ALLOCATIONS",
    "SHOW DEMAND POINT LOCATIONS AND DEMANDS",
    "SAVE CURRENT SOLUTION CONTENTS IN FILE",
    "RESTORE PREVIOUS SOLUTION FROM FILE",
    "SHOW NUMBERS OF SITES IN SOLUTIONS",
    "DECLARE SITE(S) AS FIXED COMPETITOR",
    "DROP ONE OR MORE SITES FROM A SOLUTION",
    "INPUT A BARRIER FROM THE KEYBOARD",
    "INPUT A BARRIER USING THE CURSOR",
    "DROP ALL BARRIERS",
    "SHOW CURRENT BARRIER DATA",
    "DROP ONE OR MORE BARRIERS",
    "INPUT A FREEWAY FROM THE KEYBOARD",
    "INPUT A FREEWAY USING THE CURSOR",
    "DROP ALL FREEWAYS",
    "SHOW CURRENT FREEWAY DATA",
    "DROP ONE OR MORE FREEWAYS",
    "SET THE FREEWAY TRAVEL SPEED RATIO",
    "SHOW MOST RECENT ALLOCATION",
    "DECLARE OWNER OR ADDRESS OF SITE(S)",
    "DECLARE OWNER OF SITE AS \"CLIENT\"",
    "GIVE NAME TO A SOLUTION IN A SOLUTION",
    "GENERATE A CHOROPLETH MAP",
    "SHOW CURRENT REGISTER SOLUTION NAMES",
    "OBJECTIVE IS MAXIMIZATION OF SHARE",
    "OBJECTIVE IS MINIMIZATION OF DISTANCE",
    "PRINT THIS LIST",
};

// Cuts or blank-fills to exactly N characters, for fixed-width fields: "abc" with N = 5 becomes
// "abc" and two blanks, with N = 2 "ab".
std::string padded(const std::string& s, size_t n) {
  std::string p = s.substr(0, std::min(n, s.size()));
  p.resize(n, ' ');
  return p;
}

// J counts from 1 and is zero-filled to three digits, so site 7 is named SITE007.
std::string siteName(int32_t j) {
  char b[16];
  std::snprintf(b, sizeof b, "SITE%03d", j);
  return b;
}

// An empty message closes the units and marks the failure without showing anything; LOCATE relies
// on this after an item has already reported its own error.
void failTask(const std::string& message) {
  if (!message.empty()) SHWMSG(message);
  WACLOS(EXECOM.LUNGEO);
  WACLOS(EXECOM.LUNGEO + 1);
  EXECOM.TSKOK = 0;
}

// LALAST is 0 when no allocation is valid. Choosing another solution only hides the allocation:
// with LALAST 2 the answer is true for LACUR 2, false for LACUR 3, and true again on return to 2.
bool hasAllocation(const LocCom& L) { return L.LALAST != 0 && L.LALAST == L.LACUR; }

namespace {

// One generator for the whole process, created at the first draw with a fixed seed, so every
// program run repeats the same sequence. Items 2 and 3 draw from the same stream, so the order in
// which they are used affects their results.
std::mt19937& rng() {
  static std::mt19937 g(1991u);
  return g;
}
float uniform() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng()); }

// LACUR counts from 1, the solution array from 0.
Solution& cur(LocCom& L) { return L.sol[L.LACUR - 1]; }

// An integer asked again until one is typed; false after an escape. The
// range loops of the items end on an escape through it.
bool askNumber(const std::string& prompt, bool offer, int32_t& value) {
  while (true) {
    // Without an offer the field starts at 0 whatever VALUE holds. VALUE itself changes only when
    // a valid number is accepted, so an escape leaves the caller's number alone.
    std::string answer = offer ? fortran::formatI(value, 5) : fortran::formatI(0, 5);
    ASKSHT(prompt, answer);
    if (EXECOM.ESCFLG != 0) return false;
    std::string t = textutil::trimmed(answer);
    size_t b = t.find_first_not_of(' ');
    if (b == std::string::npos) continue;
    t = t.substr(b);
    char* end = nullptr;
    long long v = std::strtoll(t.c_str(), &end, 10);
    // The whole text must be a number, so "12a" is asked again. The value is parsed in 64 bits and
    // then held to the 32-bit range; strtoll's saturated result for a longer number also falls
    // outside it.
    if (end != t.c_str() && *end == '\0' && v >= -2147483647LL - 1 && v <= 2147483647LL) {
      value = int32_t(v);
      return true;
    }
  }
}

// Shows the message itself, so callers just return. Written first in a condition with
// needAllocation, it stops the second test, and the user sees one message rather than two.
bool empty(const LocCom& L) {
  if (L.NSITE > 0) return false;
  SHWMSG("EMPTY SOLUTION");
  return true;
}

bool needAllocation(const LocCom& L) {
  if (hasAllocation(L)) return true;
  SHWMSG("NO ALLOCATION");
  return false;
}

// The picked site, 0-based, or -1.
int32_t pickSite(LocCom& L) {
  LSTOPN(std::max(1, L.NSITE), 40);
  for (int32_t j = 0; j < L.NSITE; ++j) LSTLIN(padded(cur(L).site[j].own, 40));
  int32_t sel = -1;
  LSTSEL(sel);
  // The list counts from 1 and the callers index from 0. SEL starts at -1, so a list left without
  // a choice, or one with no sites, gives -1 and the caller changes nothing.
  return sel >= 1 && sel <= L.NSITE ? sel - 1 : -1;
}

// The target solution, 0-based; -1 after escape, a refusal or the current one.
int32_t askSolution(LocCom& L) {
  char prompt[40];
  std::snprintf(prompt, sizeof prompt, "NEW SOLUTION [1-5, Current=%1d]", L.LACUR);
  // Offers the solution after the current one, wrapping at the end: 2 offers 3, 5 offers 1.
  int32_t t = L.LACUR >= 5 ? 1 : L.LACUR + 1;
  while (true) {
    if (!askNumber(prompt, true, t)) return -1;
    if (t >= 1 && t <= 5) break;
  }
  // Source and target must differ, since the copying and optimizing items read one solution while
  // they fill the other.
  if (t == L.LACUR) {
    SHWMSG("Same as current solution");
    return -1;
  }
  return t - 1;
}

// Copies the first NSITE sites from solution S to T, both counted from 0. Items 11 and 12 pass
// COORDINATES false so that the target's positions stay as they are after ALTERN or TORNQV has run
// on it. The target's NSITES and name are left to the caller.
void copySites(LocCom& L, int32_t s, int32_t t, bool coordinates) {
  for (int32_t j = 0; j < L.NSITE; ++j) {
    Site& to = L.sol[t].site[j];
    const Site& from = L.sol[s].site[j];
    if (coordinates) {
      to.x = from.x;
      to.y = from.y;
    }
    to.cap = from.cap;
    to.sta = from.sta;
    to.own = from.own;
  }
}

// Allocation of solution s into DISTAB and ALLOC; false after a failed
// transportation problem (its message shown).
bool allocate(LocCom& L, int32_t s) {
  distances(L, s, 0);
  // Status and capacity are gathered into plain arrays, one element per site, because the two
  // solvers take columns rather than Site records.
  std::vector<int32_t> sta(L.NSITE), cap(L.NSITE);
  for (int32_t j = 0; j < L.NSITE; ++j) {
    sta[j] = L.sol[s].site[j].sta;
    cap[j] = L.sol[s].site[j].cap;
  }
  // Mode 1 goes by distance and site status and is given no capacities; the other mode solves a
  // transportation problem with the capacities and is not given the status. Items 17 and 18 switch
  // between them.
  if (L.par.LAMODE == 1) {
    // NEARST gets a bare pointer, so the table must have its full size of demand points times
    // sites, and be zero, before the call.
    L.ALLOC.assign(size_t(L.NDEM) * L.NSITE, 0);
    double total, share;
    NEARST(L.NSITE, L.NDEM, L.DISTAB.data(), L.ALLOC.data(), L.DEMW.data(), sta.data(), total, share);
    return true;
  }
  int32_t status;
  TRNSPT(L.NSITE, L.NDEM, L.DISTAB, L.ALLOC, cap.data(), L.DEMW.data(), status);
  if (status != 0) {
    LOCERR(status);
    return false;
  }
  return true;
}

void parameterList(LocCom& L) {
  const LocPar& p = L.par;
  LSTOPN(500, 80);
  LSTLIN(fortran::line("(I4,' BARRIERS',I4,' FREEWAYS')", {L.NBARR, L.NFWAY}));
  LSTLIN(p.LAMODE == 1 ? " ALLOCATION UNCONSTRAINED" : " ALLOCATION CONSTRAINED");
  LSTLIN(L.LAOBJ == 1 ? " OBJECTIVE IS MINIMIZE DISTANCE" : " OBJECTIVE IS MAX MARKET SHARE FOR OWNED SITES");
  std::string atdesc(MAPCOM.ATDESC[0], 30), lavdsc = padded(L.LAVDSC, 40);
  // The values are matched to the format by position, so a field added or moved in one must be
  // added or moved in the other. Each slash in the format starts a new line of the list.
  auto lines = fortran::write(
      "(' MAXIMUM ITERATIONS ','MAT =',I4,/,20X,'ALTERNATING =',I4,/,20X,'TORNQVIST =',I4,/,' CRITERION DISTANCE "
      "=',G12.4,/,' TORNQVIST STEPS ','FIRST =',G12.4,/,17X,'RATIO =',G12.4,/,17X,'LAST =',G12.4,/,' LIMITS ',"
      "'XMIN =',G12.4,/,8X,'YMIN =',G12.4,/,8X,'XMAX =',G12.4,/,8X,'YMAX =',G12.4,/,' PLOT LIMITS ','XMIN =',G12.4,"
      "/,13X,'YMIN =',G12.4,/,13X,'XMAX =',G12.4,/,13X,'YMAX =',G12.4,/,' SCALES ',G12.4,' COORDINATE UNITS PER "
      "KM',/,'ACTIVE VARIABLE: ',A30,2X,A40)",
      {p.MATMAX, p.ALTMAX, p.TORMAX, p.CRIDST, p.STEP1, p.STEPDF, p.STEPLN, p.DXMIN, p.DYMIN, p.DXMAX, p.DYMAX,
       p.PXMIN, p.PYMIN, p.PXMAX, p.PYMAX, p.UNITKM, std::string_view(atdesc), std::string_view(lavdsc)});
  for (const auto& l : lines) LSTLIN(l);
  LSTSHW();
}

// Needs an allocation made with the present NSITE, which item 21 checks first. The distance shown
// is a weighted sum and not a mean: 10 units at distance 2 and 5 units at distance 4 give weight
// 15 and distance 40.
void evaluation(LocCom& L) {
  LSTOPN(500, 80);
  double tw = 0, td = 0;
  for (int32_t j = 0; j < L.NSITE; ++j) {
    double w = 0, d = 0;
    for (int32_t i = 0; i < L.NDEM; ++i) {
      // Both tables run by demand point, then by site. With 3 sites, demand point 2 and site 1
      // (from 0) share cell 2 * 3 + 1 = 7.
      size_t c = size_t(i) * L.NSITE + j;
      w += L.ALLOC[c];
      d += double(L.ALLOC[c]) * L.DISTAB[c];
    }
    LSTLIN(fortran::line("('Site',I4,' weight = ',G12.4,' distance=',G12.4)", {j + 1, w, d}));
    tw += w;
    td += d;
  }
  LSTLIN(fortran::line("('Total weight =',E12.4,' Total distance=',E12.4)", {tw, td}));
  LSTSHW();
}

// Digitises a line on the map into ROW.
bool digitise(Segment& row) {
  HIVPRT(CURDEV.VIEWM);
  HIWIND(CURDEV.MAPWIN);
  const float* w = CURDEV.MAPWIN;
  const float* v = CURDEV.WSVIEW;
  char record[80];
  std::memset(record, ' ', 80);
  // The cursor starts at the middle of the map window, whose limits are stored as x low, x high, y
  // low, y high: 0, 10, 20, 40 gives (5, 30).
  GINLC(CURDEV.WKID, 0, 0, (w[0] + w[1]) * 0.5f, (w[2] + w[3]) * 0.5f, 1, v[0], v[1], v[2], v[3], 80, record);
  // Request mode with echo on, so that the following request waits for the user.
  GSLCM(CURDEV.WKID, 0, 0, 1);
  RNGBEL();
  if (EXECOM.HLPLEV >= 1) HLPLIN("SELECT THE END POINTS");
  int32_t stat = 0, tnr = 0;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  WRQLINE(CURDEV.WKID, 0, stat, tnr, x1, y1, x2, y2);
  row = Segment{x1, y1, x2, y2};
  return true;
}

void addLink(int32_t& count, std::array<Segment, kLinkRows>& tab, const char* full) {
  // Tested before digitising, so that the user is not asked to draw a line that could not be
  // stored.
  if (count + 1 > kLinkLimit) {
    SHWMSG(full);
    return;
  }
  Segment row;
  if (!digitise(row)) return;
  tab[count++] = row;
}

void dropLink(int32_t& count, std::array<Segment, kLinkRows>& tab, const char* word) {
  if (count == 0) return;
  char prompt[40];
  std::snprintf(prompt, sizeof prompt, "%s [1-%d]: ", word, count);
  int32_t k = 1;
  while (true) {
    if (!askNumber(prompt, true, k)) return;
    if (k >= 1 && k <= count) break;
  }
  // K counts from 1, so row K has index K - 1 and the later rows move down over it, keeping their
  // order. With 4 rows and K = 2, indexes 2 and 3 move to 1 and 2. The old last row stays in the
  // array beyond COUNT and is no longer used.
  for (int32_t r = k; r < count; ++r) tab[r - 1] = tab[r];
  --count;
}

// The largest 32-bit value, 2147483647, is itself accepted. Callers test with this before
// narrowing a 64-bit sum to a site's capacity.
bool demandBeyond32(int64_t v) { return v > 2147483647LL; }

void item(LocCom& L, int32_t op) {
  // Bound once on entry. Items 11 and 12 change LACUR later, and S then still refers to the
  // solution they started from.
  Solution& s = cur(L);
  const int32_t n = L.NSITE;
  switch (op) {
    case 1:
      if (empty(L)) return;
      for (int32_t j = 0; j < n; ++j) s.site[j] = Site{0, 0, 0, 0, siteName(j + 1)};
      return;
    case 2:
      if (empty(L)) return;
      for (int32_t j = 0; j < n; ++j)
        if (s.site[j].sta == 0) {
          // Only free sites (status 0) move; fixed sites (1) and competitors (2) keep their place.
          // With x limits 100 and 300 a draw of 0.25 gives 150.
          float r = uniform(), r2 = uniform();
          s.site[j].x = L.par.DXMIN + r * (L.par.DXMAX - L.par.DXMIN);
          s.site[j].y = L.par.DYMIN + r2 * (L.par.DYMAX - L.par.DYMIN);
        }
      return;
    case 3: {
      if (empty(L) || L.NDEM == 0) return;
      std::vector<int32_t> taken;
      for (int32_t j = 0; j < n; ++j) {
        if (s.site[j].sta != 0) continue;
        int32_t k;
        // Turns a draw into a number from 1 to NDEM: with 10 demand points 0.37 gives 4. The
        // minimum guards against a product that rounds up to NDEM, which would otherwise index
        // past the last point.
        do k = std::min(L.NDEM, int32_t(uniform() * L.NDEM) + 1);
        while (int32_t(taken.size()) < L.NDEM && std::find(taken.begin(), taken.end(), k) != taken.end());
        // Each drawn point is remembered so that free sites get different ones. Once every point
        // has been drawn the search for an unused one stops, and further sites may repeat a point;
        // without that limit the loop would never end.
        taken.push_back(k);
        s.site[j].x = L.DEMX[k - 1];
        s.site[j].y = L.DEMY[k - 1];
      }
      return;
    }
    case 4: {
      if (empty(L)) return;
      int64_t c = int64_t(double(L.TOTDEM) / n);
      // The last site takes the remainder, so that the capacities add up to the total demand: 100
      // over 3 sites gives 33, 33 and 34. Being the largest share, it is the only one tested
      // against 32 bits.
      int64_t last = c + (L.TOTDEM - int64_t(n) * c);
      if (demandBeyond32(last)) {
        SHWMSG("CAPACITY BEYOND 32 BITS");
        return;
      }
      for (int32_t j = 0; j < n; ++j) s.site[j].cap = int32_t(c);
      s.site[n - 1].cap = int32_t(last);
      return;
    }
    case 5: case 6: case 43: case 58: {
      // These four items differ only in the one field they set on the picked site, so they share
      // the choice and its escape.
      int32_t j = pickSite(L);
      if (j < 0) return;
      if (op == 5) s.site[j].sta = 1;
      else if (op == 6) s.site[j].sta = 0;
      else if (op == 43) s.site[j].sta = 2;
      else s.site[j].own = "Client";
      return;
    }
    case 7: {
      int32_t j = pickSite(L);
      if (j < 0) return;
      // Placing a site by hand also fixes it, so items 2 and 3 will not move it afterwards.
      s.site[j].sta = 1;
      s.site[j].x = GEOCUR.PX;
      s.site[j].y = GEOCUR.PY;
      return;
    }
    case 9:
      LSTOPN(500, 80);
      for (int32_t j = 0; j < n; ++j)
        for (const auto& l : fortran::write("(2G12.4,I10,I3,/,2X,A40)",
                                            {s.site[j].x, s.site[j].y, s.site[j].cap, s.site[j].sta,
                                             std::string_view(padded(s.site[j].own, 40))}))
          LSTLIN(l);
      LSTSHW();
      return;
    case 10: {
      if (empty(L)) return;
      int32_t t = askSolution(L);
      if (t < 0) { EXECOM.TSKOK = 0; return; }
      // The current solution stays current; only the target changes, and it keeps its own name.
      copySites(L, L.LACUR - 1, t, true);
      L.sol[t].NSITES = n;
      return;
    }
    case 11: {
      if (empty(L)) return;
      int32_t t = askSolution(L);
      if (t < 0) { EXECOM.TSKOK = 0; return; }
      if (L.LAOBJ != 1) {
        SHWMSG("TORNQVIST ALGORITHM ONLY FOR MAX SHARE");
        return;
      }
      int32_t src = L.LACUR - 1;
      bool ok = ALTERN(L, src, t);
      copySites(L, src, t, false);
      L.sol[t].NSITES = n;
      L.LACUR = t + 1;
      // The target becomes current even when ALTERN fails, but then with no valid allocation, so
      // evaluation and reports are refused until a new one is made.
      L.LALAST = ok ? t + 1 : 0;
      return;
    }
    case 12: {
      // Step sizes from a LOC file are looked at here too, before the
      // register changes.
      if (!loc::stepSizesUsable(L.par)) {
        SHWMSG(loc::kStepSizes);
        EXECOM.TSKOK = 0;
        return;
      }
      int32_t t = askSolution(L);
      if (t < 0) { EXECOM.TSKOK = 0; return; }
      int32_t src = L.LACUR - 1, status;
      L.sol[t].NSITES = n;
      TORNQV(status, L, src, t);
      // Status 1 stops here, with the current solution and its allocation mark unchanged. Status 2
      // is only a warning: the result reached so far is adopted below like a finished one.
      if (status == 1) {
        SHWMSG("Cant use constrained allocation");
        return;
      }
      if (status == 2) SHWMSG("Warning - max iterations exceeded");
      copySites(L, src, t, false);
      L.LACUR = t + 1;
      L.LALAST = t + 1;
      return;
    }
    case 13: {
      if (L.MAXSIT < 1) {
        SHWMSG("NO DEMAND POINTS READ");
        EXECOM.TSKOK = 0;
        return;
      }
      char prompt[40];
      std::snprintf(prompt, sizeof prompt, "Number of sites [1-%3d]: ", L.MAXSIT);
      int32_t k = 0;
      while (true) {
        if (!askNumber(prompt, false, k)) { EXECOM.TSKOK = 0; return; }
        if (k >= 1 && k <= L.MAXSIT) break;
      }
      // The site count is the row length of DISTAB and ALLOC. Going from 3 sites to 4 would move
      // demand point 2, site 1 from cell 7 to cell 9, so the old tables can no longer be read and
      // the allocation is dropped.
      if (k != L.NSITE) L.LALAST = 0;
      L.NSITE = k;
      s.NSITES = k;
      return;
    }
    case 15: {
      // Asked until the search can end with them.
      auto ask = [](const char* prompt, float& v, bool (*usable)(float)) {
        // The message appears only after a refused value, and the question then comes again. NaN
        // and infinity fail both tests below; a decrease factor of 1.0 is refused, 1.5 is
        // accepted.
        for (ASKREA(prompt, true, v); !usable(v); ASKREA(prompt, true, v)) SHWMSG(loc::kStepSizes);
      };
      ask("First step", L.par.STEP1, [](float v) { return std::isfinite(v); });
      ask("Step decrease factor", L.par.STEPDF, [](float v) { return std::isfinite(v) && v > 1.0f; });
      ASKREA("Final step", true, L.par.STEPLN);
      return;
    }
    case 16:
      ASKINT("Max iterations MAT algorithm", true, L.par.MATMAX);
      ASKINT("Max iterations Alternating algorithm", true, L.par.ALTMAX);
      ASKINT("Max iterations Tornqvist algorithm", true, L.par.TORMAX);
      return;
    case 17: L.par.LAMODE = 1; return;
    case 18: L.par.LAMODE = 2; return;
    case 19: parameterList(L); return;
    case 21:
      if (empty(L) || !needAllocation(L)) return;
      evaluation(L);
      return;
    case 22:
      if (!needAllocation(L)) return;
      {
        // A failed write is recognised by the fault count of the report's unit changing during
        // LOCRPT, so faults from earlier work are not blamed on this report.
        const uint32_t faults = seq::faults(EXECOM.LUNLOG);
        LOCRPT(L);
        if (seq::faults(EXECOM.LUNLOG) != faults) {
          SHWMSG("REPORT NOT WRITTEN TO TARVO.OUT");
          EXECOM.TSKOK = 0;
        }
      }
      return;
    case 30: {
      int32_t j = pickSite(L);
      if (j < 0) return;
      ASKI10("Capacity", true, s.site[j].cap);
      return;
    }
    case 31: {
      if (empty(L) || !needAllocation(L)) return;
      // Summed in 64 bits and all tested before the first capacity is stored, so that a refusal
      // leaves every site's capacity as it was.
      std::vector<int64_t> sum(n, 0);
      for (int32_t i = 0; i < L.NDEM; ++i)
        for (int32_t j = 0; j < n; ++j) sum[j] += L.ALLOC[size_t(i) * n + j];
      for (int64_t v : sum)
        if (demandBeyond32(v)) {
          SHWMSG("CAPACITY BEYOND 32 BITS");
          return;
        }
      for (int32_t j = 0; j < n; ++j) s.site[j].cap = int32_t(sum[j]);
      return;
    }
    case 32: ASKREA("Criterion distance", true, L.par.CRIDST); return;
    case 33:
      if (empty(L)) return;
      // A failed allocation clears the mark, as the distance table has by then been recomputed and
      // no longer goes with the earlier allocation.
      L.LALAST = allocate(L, L.LACUR - 1) ? L.LACUR : 0;
      return;
    case 37: ASKREA("Number coord units / KM", true, L.par.UNITKM); return;
    case 38: needAllocation(L); return;
    case 40: {
      std::string path = textutil::trimmed(std::string(filnam::outputFull(29), filnam::kFull), filnam::kFull);
      files::ResolvedPath where = files::resolvePath(path);
      // An unusable path or a system file is refused before the title is asked for.
      if (!where.ok() || files::isSystemFile(path)) {
        failTask("LOCATION ALLOCATION FILE CANNOT BE WRITTEN");
        return;
      }
      char title[80];
      std::memset(title, ' ', 80);
      GETTTL("LOCATION ALLOCATION", title, "");
      // locSave returns 0 on success; any other value is a status, which is turned into the detail
      // of the message.
      if (int32_t st = locSave(L, where.path, std::string(title, 80), std::string(filnam::inputFull(3), filnam::kFull)))
        failTask(wafile::message("LOCATION ALLOCATION FILE CANNOT BE WRITTEN", hostio::detail(where.path, st)));
      return;
    }
    case 41: {
      std::string path = textutil::trimmed(std::string(filnam::inputFull(29), filnam::kFull), filnam::kFull);
      files::ResolvedPath where = files::resolvePath(path);
      // An empty string means the restore succeeded; otherwise it is the message to show.
      std::string msg = where.ok() ? locRestore(L, where.path, std::string(filnam::inputFull(3), filnam::kFull), L.MAXSIT)
                                   : "LOCATION ALLOCATION FILE NOT FOUND";
      if (!msg.empty()) {
        failTask(msg);
        return;
      }
      // The distances and allocation in memory were computed for the sites held before the
      // restore.
      L.LALAST = 0;
      return;
    }
    case 42:
      LSTOPN(500, 40);
      LSTLIN(fortran::line("(5I5)", {L.sol[0].NSITES, L.sol[1].NSITES, L.sol[2].NSITES, L.sol[3].NSITES,
                                     L.sol[4].NSITES}));
      LSTSHW();
      return;
    case 44: {
      if (empty(L)) return;
      int32_t j = pickSite(L);
      if (j < 0) return;
      // The sites after the dropped one move down one place in order. Removing the only site
      // leaves an empty solution, which the items guarded by the empty test then refuse.
      for (int32_t k = j + 1; k < n; ++k) s.site[k - 1] = s.site[k];
      L.NSITE = n - 1;
      s.NSITES = L.NSITE;
      L.LALAST = 0;
      return;
    }
    case 46: addLink(L.NBARR, L.BARR, "TOO MANY BARRIERS"); return;
    case 47: L.NBARR = 0; return;
    case 49: dropLink(L.NBARR, L.BARR, "BARRIER"); return;
    case 51: addLink(L.NFWAY, L.FWAY, "TOO MANY FREEWAYS"); return;
    case 54: dropLink(L.NFWAY, L.FWAY, "FREEWAY"); return;
    case 55: ASKREA("Freeway travel speed ratio", false, L.FWRATE); return;
    case 56: {
      char m[40];
      std::snprintf(m, sizeof m, "Current solution number is%2d", L.LACUR);
      SHWMSG(m);
      return;
    }
    case 57: {
      int32_t j = pickSite(L);
      if (j < 0) return;
      // Offers the owner's name entered last, so that several sites can be given the same owner
      // quickly. An escape leaves both the remembered name and the site unchanged.
      std::string reply = padded(L.OWNNAM, 10);
      ASKSHT("Site owner's name", reply);
      if (EXECOM.ESCFLG != 0) return;
      L.OWNNAM = textutil::trimmed(reply, 10);
      s.site[j].own = L.OWNNAM;
      return;
    }
    case 59: {
      std::string reply = padded(s.SOLNAM, 40);
      ASKTXT("Solution name", reply);
      if (EXECOM.ESCFLG != 0) return;
      s.SOLNAM = textutil::trimmed(reply, 40);
      return;
    }
    case 61:
      LSTOPN(5, 20);
      for (const auto& t : L.sol) LSTLIN(padded(t.SOLNAM, 40));
      LSTSHW();
      return;
    case 62: L.LAOBJ = 2; return;
    case 63: L.LAOBJ = 1; return;
    default: return;  // items that do nothing beyond their title
  }
}

void chooseCurrent(LocCom& L) {
  int32_t t = askSolution(L);
  if (t < 0) {
    EXECOM.TSKOK = 0;
    return;
  }
  // LALAST is left alone, so an allocation made for the newly chosen solution becomes usable
  // again.
  L.LACUR = t + 1;
}

}  // namespace
}  // namespace loc

void LOCATE(int32_t& option) {
  TSKBAN("LOCATE");
  SHWTTL(0, "LOCATION / ALLOCATION");
  loc::LocCom& L = loc::LOCCOM();
  // Success is assumed; an item that fails or is abandoned lowers the flag, and the end of this
  // routine acts on it.
  EXECOM.TSKOK = 1;
  L.routeWarned = false;
  const int32_t op = option;
  try {
  if (op >= 1 && op <= 63) {
    SHWTTL(1, loc::padded(loc::kItemText[op], 80));
    loc::item(L, op);
  } else if (op == 1000) {
    loc::setup1000(L);
  } else if (op == 1001) {
    loc::demand1001(L);
  } else if (op == 1010) {
    loc::repeats1010(L);
  } else if (op == 1100) {
    loc::toGeo1100(L);
  } else if (op == 1200) {
    loc::chooseCurrent(L);
  } else if (op == 1300) {
    loc::toCmb1300(L);
  } else {
    loc::failTask("PARAM LOCATE");
    return;
  }
  } catch (const WaError& e) {
    // File errors from any of the branches above end up here, so the steps themselves need no
    // handlers for them.
    loc::failTask(e.what());
    return;
  }
  // Steps that merely cleared TSKOK, such as an escape from the choice of a solution, get their
  // units closed here. After a step that called failTask itself, the units are closed once more
  // and no second message appears.
  if (EXECOM.TSKOK == 0) loc::failTask("");
}
