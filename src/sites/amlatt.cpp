// AMLATT: for every attribute of an attribute file and every area of an
// areas file, the sum over the area's zones of zone weight x value, written
// to "TARVO1.TMP" as a simple attributes text for ENTSAT option 2. Zones of
// the temporary item list's names; a zone outside it counts 0 (one warning),
// a missing value makes the area's sum missing, written as the missing value.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/execom.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/attfile.h"
#include "files/cmbfile.h"
#include "files/dumps.h"
#include "files/filnam.h"
#include "files/namlst.h"
#include "files/pathres.h"
#include "files/stamps.h"
#include "files/wafile.h"
#include "sites/simpleval.h"

namespace sites {

namespace {

int significantDigits(const std::string& s) {
  int n = 0;
  bool started = false;
  for (char c : s) {
    if (c == 'E') break;
    if (c < '0' || c > '9') continue;
    if (c != '0') started = true;
    if (started) ++n;
  }
  return n;
}

}  // namespace

// The F or E form of V in 10 columns, with a decimal point, that keeps the
// most significant digits; F on a tie.
std::string simpleValue(float value) {
  const double v = value;
  std::string best;
  int bestDigits = -1;
  char buf[64];
  for (int d = 9; d >= 0; --d) {
    std::snprintf(buf, sizeof buf, "%.*f", d, v);
    std::string s = buf;
    if (d == 0) s += '.';
    if (s.size() > 10) continue;
    const int n = significantDigits(s);
    if (n > bestDigits) {
      best = s;
      bestDigits = n;
    }
    break;  // the widest F that fits keeps the most digits
  }
  for (int d = 9; d >= 0; --d) {
    std::snprintf(buf, sizeof buf, "%.*E", d, v);
    std::string s = buf;
    if (d == 0) s.insert(s.find('E'), ".");
    if (s.size() > 10) continue;
    const int n = significantDigits(s);
    if (n > bestDigits) {
      best = s;
      bestDigits = n;
    }
    break;
  }
  if (best.size() < 10) best.insert(0, 10 - best.size(), ' ');
  return best;
}

}  // namespace sites

namespace {

class Amalgamate {
 public:
  void run() {
    bool ok = false;
    try {
      ok = body();
    } catch (const WaError& e) {
      SHWMSG(e.what());
    }
    WACLOS(attUnit_);
    WACLOS(cmbUnit_);
    if (!ok) {
      EXECOM.TSKOK = 0;
      return;
    }
    files::ResolvedPath where = files::resolvePath("TARVO1.TMP");
    const int32_t unit = EXECOM.LUNDAT[2];
    if (!where.ok() || !seq::open(unit, where.path, seq::Mode::Write)) {
      SHWMSG("ERROR OPENING TEXT FILE");
      EXECOM.TSKOK = 0;
      return;
    }
    for (const std::string& l : lines_) seq::write(unit, l);
    seq::close(unit);
    if (someMissing_) SHWMSG(" SOME ZONES NOT IN ATTRIBUTE FILE - ZERO USED");
    EXECOM.TSKOK = 1;
  }

 private:
  bool body() {
    int32_t status = 0;
    ATTRHD(attUnit_, std::string(filnam::inputFull(3), filnam::kFull), status);
    if (status != 0) return false;
    SHWTTL(1, std::string(ATTCOM.ATTTTL, 80));
    DMPAHD();
    const ATTHDR atthdr = ATTCOM.HDR;
    int32_t wa = 1;
    CMBRHD(cmbUnit_, std::string(filnam::inputFull(24), filnam::kFull), wa, status);
    if (status != 0) return false;
    SHWTTL(1, std::string(CMBCOM.CMBTTL, 80));
    DMPCHD();
    const int32_t firstArea = wa;
    const int32_t nareas = CMBCOM.HDR.NAREAS;

    char title[80];
    std::memset(title, ' ', 80);
    GETTTL("ATTRIBUTE", title, "");
    lines_.push_back(std::string(title, 80));

    const int32_t ntemp = MAPCOM.NTEMP;
    std::vector<float> values(static_cast<size_t>(std::max(atthdr.NITEMS, 1)));
    const float rmiss = EXECOM.RMISS;
    for (int32_t a = 1; a <= atthdr.NATTR; ++a) {
      ATTRRC(attUnit_, a, values.data());
      const std::string desc(ATTCOM.ATDESC, 30), units(ATTCOM.ATUNIT, 10);
      wa = firstArea;
      for (int32_t r = 0; r < nareas; ++r) {
        CMBRAR(cmbUnit_, wa);
        float sum = 0.0f;
        for (int32_t z = 0; z < CMBCOM.NZONES && sum != rmiss; ++z) {
          const int32_t k = NAMIDX(CMBCOM.ZONES[z], TMPLST, ntemp);
          float value = 0.0f;
          if (k < 1 || k > atthdr.NITEMS) {
            someMissing_ = true;
          } else {
            value = values[static_cast<size_t>(k - 1)];
            if (value == rmiss) {
              sum = rmiss;
              break;
            }
          }
          sum += CMBCOM.WEIGHT[z] * value;
        }
        // A missing sum is written as the missing value, which ENTSAT reads as missing.
        lines_.push_back(std::string(CMBCOM.ARNAME, 10) + sites::simpleValue(sum) + desc + units);
      }
    }
    return true;
  }

  int32_t attUnit_ = EXECOM.LUNDAT[0], cmbUnit_ = EXECOM.LUNDAT[1];
  std::vector<std::string> lines_;
  bool someMissing_ = false;
};

}  // namespace

// The option is not examined.
void AMLATT(int32_t&) {
  TSKBAN("AMLATT");
  SHWTTL(0, "AMALGAMATE ATTRIBUTE DATA FOR AREAS FILE");
  Amalgamate().run();
}
