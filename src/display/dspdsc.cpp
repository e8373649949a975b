// DSPDSC: "DISPLAY DESCRIPTIONS". Writes the descriptions of the attributes
// in use above the map, centred in a field of 30 description characters,
// joined by "VS" on a bivariate map and "AND" otherwise. Graphs get none.
#include <algorithm>
#include <string>

#include "attributes/attributes.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/graphics_blocks.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "graphics/hilayer.h"
#include "shell/gks.h"

void DSPDSC(int32_t&) {
  TSKBAN("DSPDSC");
  SHWTTL(0, "DISPLAY DESCRIPTIONS");
  EXECOM.TSKOK = 1;
  const int32_t mtype = state(st::MTYPE);
  if (mtype == 5 || mtype == 55) return;
  const float* vd = MAPCOM.VIEWD;
  HICLR(vd);
  HIWIND(CURDEV.DSPRCT);
  HIVPRT(CURDEV.DSPRCT);
  const float w6 = CURDEV.TXWID[5], h6 = CURDEV.TXHGT[5];
  const int32_t natts = std::min(state(st::NATTS), 2);
  for (int32_t i = 1; i <= natts; ++i) {
    const std::string d = textutil::trimmed(attributes::field(MAPCOM.ATDESC[i - 1], 30));
    const int32_t n = static_cast<int32_t>(d.size());
    const float x = vd[0] + (30 - n) * w6 / 2.0f;
    const float y = i == 1 ? vd[3] - h6 : vd[2];
    if (n > 0) HITXTD(x, y, d, n);
    if (EXECOM.DBGLEV > 3) {
      std::string s = " DESCRIPTION N X Y TEXT VP" + fortran::formatI(n, 4) + fortran::formatF(x, 10, 4) +
                      fortran::formatF(y, 10, 4) + attributes::field(MAPCOM.ATDESC[i - 1], 30);
      for (float v : MAPCOM.VIEWD) s += fortran::formatF(v, 10, 3);
      logLine(s);
    }
    if (i == 2) {
      const std::string join = state(st::NOVAR) == 2 ? "VS" : "AND";
      HITXCS((vd[0] + vd[1]) / 2.0f, (vd[2] + vd[3]) / 2.0f, join, static_cast<int32_t>(join.size()));
    }
  }
  GUWK(CURDEV.WKID, 1);
}
