// ENTGEO: the one door through which geographic data enters. It makes the
// new file, lets the reader of the option fill it, and completes the header.
#include "exchange/entgeo.h"
#include "exchange/exchreaders.h"

#include <cstring>
#include <string>
#include <vector>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/geofile.h"
#include "files/namlst.h"
#include "files/wafile.h"
#include "files/filnam.h"
#include "exchange/importrun.h"
#include "exchange/topology.h"

namespace exchange {

namespace {

std::string gInput;

void setText(char* to, const char* from, size_t n) {
  std::memset(to, ' ', n);
  std::memcpy(to, from, std::min(n, std::strlen(from)));
}

// The header and current records as every reader finds them.
void initialState() {
  GEOHDR& h = GEOCUR.HDR;
  std::memset(&h, 0, sizeof h);
  for (int i = 0; i < 4; ++i) {
    h.FCMIN[i] = 2147483647;
    h.FCMAX[i] = -2147483647;
  }
  h.PROJ = h.PRJUNT = h.PRJZON = h.PRJSPH = -1;
  setText(GEOTXT.PZONE, "NOT-USED", 10);
  setText(GEOTXT.LINNAM, "NOT-USED", 10);
  setText(GEOTXT.NETNAM, "NOT-USED", 10);
  setText(GEOTXT.FSTNAM, "NOT-USED", 10);
  GEOCUR.NFCS = GEOCUR.NFCZ = GEOCUR.NFCF = GEOCUR.NFCP = 0;
  GEOCUR.SEGID = 0;
  GEOCUR.ADRFLG = 0;
}

// A reader that made fast polygons but no points gets one point per fast
// polygon, at the mean of its stored points, and the site names list.
bool pointsFromFastPolygons(int32_t unit, int32_t& wa) {
  GEOHDR& h = GEOCUR.HDR;
  h.WAPNT = wa;
  int32_t fwa = h.WAFAST;
  for (int32_t i = 0; i < h.NFAST; ++i) {
    GEORFP(unit, fwa);
    double sx = 0.0, sy = 0.0;
    for (int32_t k = 0; k < GEOCUR.NPTF; ++k) {
      sx += FSTXY.FX[k];
      sy += FSTXY.FY[k];
    }
    const double n = GEOCUR.NPTF > 0 ? GEOCUR.NPTF : 1;
    GEOCUR.PX = static_cast<float>(sx / n);
    GEOCUR.PY = static_cast<float>(sy / n);
    std::memset(GEOTXT.PNTNAM, ' ', 40);
    std::memcpy(GEOTXT.PNTNAM, GEOTXT.FSTNAM, 10);
    GEOCUR.NFCP = 0;
    ++h.NPNT;
    GEOWPT(unit, wa);
  }
  SHWTTL(1, "SET UP SITE NAMES LIST");
  h.WASNAM = wa;
  if (h.NPNT > EXECOM.MAXITM) {
    SHWMSG("TOO MANY SITES NAMES");
    return false;
  }
  std::vector<char> flat(static_cast<size_t>(h.NPNT) * 16);
  auto* list = reinterpret_cast<char(*)[16]>(flat.data());
  int32_t pwa = h.WAPNT;
  for (int32_t i = 0; i < h.NPNT; ++i) {
    GEORPT(unit, pwa);
    NAM16(GEOTXT.PNTNAM, list[i]);
  }
  int32_t n = h.NPNT;
  SRTNAM(list, n);
  UNQNAM(list, n);
  h.NSNAM = n;
  if (n > 0) WAPUTC(unit, list[0], 16 * n, wa);
  if (EXECOM.DBGLEV > 3) {
    logLine(" SITES NAMES");
    for (int32_t i = 0; i < n; i += 10) {
      std::string line = " ";
      for (int32_t k = i; k < n && k < i + 10; ++k) line.append(list[k], 10);
      logLine(line);
    }
  }
  return true;
}

// A feature-code range that recorded no code reads 0 to 0 in the file.
void closeEmptyRanges() {
  GEOHDR& h = GEOCUR.HDR;
  for (int i = 0; i < 4; ++i)
    if (h.FCMIN[i] > h.FCMAX[i]) h.FCMIN[i] = h.FCMAX[i] = 0;
}

void completeHeader() {
  GEOHDR& h = GEOCUR.HDR;
  closeEmptyRanges();
  if (h.WXMIN == h.WXMAX) h.WXMAX = h.WXMIN + 1.0f;
  if (h.WYMIN == h.WYMAX) h.WYMAX = h.WYMIN + 1.0f;
  // Small coordinates are taken as degrees only when the reader gave no
  // projection: a projected file in small units stays projected.
  if (h.PROJ == -1 && -361.0f < h.WXMIN && h.WXMAX < 361.0f && -91.0f < h.WYMIN && h.WYMAX < 91.0f) h.PROJ = 0;
}

// The shared failure exit: the file is left with an empty, valid header.
void failure(int32_t unit) {
  SHWMSG(wafile::withLastFault("FAULTY GRAPHIC FILE NOT USABLE"));
  try {
    initialState();
    closeEmptyRanges();
    int32_t wa = 1;
    GEOWHD(unit, wa);
  } catch (const WaError& e) {
    logLine(std::string(" ") + e.what());
  }
  try {
    WACLOS(unit);
  } catch (const WaError& e) {
    logLine(std::string(" ") + e.what());
  }
  EXECOM.TSKOK = 0;
}

}  // namespace

GeoReader geoReaderFor(int32_t option) {
  if (option == 1 || option == 2) return STDGEO;
  if (option == 5 || option == 6) return GEOSAS;
  if (option == 50) return DXF;
  if (option == 60) return ATLAS;
  if (option == 71 || option == 72) return MAPINF;
  if (option >= 81 && option <= 83) return IDRISI;
  if (option == 21) return AUSSEG;
  if (option == 30) return DLG3;
  if (option == 40) return GINA;
  if (option >= 91 && option <= 93) return ENTDCW;
  if (option >= 1001 && option <= 1015) return DIMGEO;
  if (option >= 2001 && option <= 2099) return TIGER;
  return nullptr;
}

const std::string& geoInputName() { return gInput; }

void importGeographic(int32_t option, const std::string& input, const std::string& output, GeoReader reader) {
  TSKBAN("ENTGEO");
  SHWTTL(0, "ENTER GEOGRAPHIC DATA");
  initialState();
  gInput = input;
  const int32_t unit = EXECOM.LUNGEO;
  int32_t wa = 1;
  try {
    WAOPEN(unit, output, 2);
  } catch (const WaError& e) {
    SHWMSG(e.what());
    EXECOM.TSKOK = 0;
    return;
  }
  try {
    GEOWHD(unit, wa);
    int32_t status = 99;
    std::string empty;
    if (reader && option != 2 && emptyInput(input, empty)) SHWMSG(empty);
    else if (reader) reader(status, option, wa);
    else SHWMSG("PARAM ENTGEO");
    if (status != 0) return failure(unit);
    SHWTTL(1, "SET UP POLY CENTROIDS");
    if (GEOCUR.HDR.NFAST > 0 && GEOCUR.HDR.NPNT == 0 && !pointsFromFastPolygons(unit, wa)) return failure(unit);
    completeHeader();
    GEOWHD(unit, wa);
    WACLOS(unit);
  } catch (const WaError& e) {
    SHWMSG(e.what());
    return failure(unit);
  } catch (const fortran::TextFault& e) {
    SHWMSG(e.what());
    return failure(unit);
  }
  EXECOM.TSKOK = 1;
}

}  // namespace exchange

// The command: the new file from the geographic output slot, the user's
// data file from the external data input slot.
void ENTGEO(int32_t& op) {
  exchange::importGeographic(op, std::string(filnam::inputFull(8), filnam::kFull),
                             std::string(filnam::outputFull(5), filnam::kFull), exchange::geoReaderFor(op));
}
