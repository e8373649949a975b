// BLDZON: "BUILD ZONES FROM SEGMENTS". Joins the segments of the input GEO
// file into the zones of the building names list (options 1, 2) or groups
// them into its line networks (11, 12), and writes standard geographic text:
// TARVO4.TMP for the import that follows (1, 11) or the user's ".DAT" file
// (2, 12). The scratch stores live in memory; the text is written whole,
// only when every step succeeded.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/hostio.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/dumps.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/geompred.h"
#include "files/pathres.h"
#include "files/stamps.h"
#include "files/textutil.h"
#include "files/wafile.h"
#include "processing/bldcom.h"
#include "processing/geoout.h"

namespace {

using namespace bld;

std::string gOutName;  // the text output file of the run

std::string outputNameFor(int32_t option) {
  if (option == 1 || option == 11) return "TARVO4.TMP";
  return textutil::trimmed(std::string(filnam::outputFull(8), filnam::kFull), filnam::kFull);
}

// The whole text to a file beside the target, which then takes its place.
bool writeText(const std::string& name, const std::vector<std::string>& lines) {
  files::ResolvedPath where = files::resolvePath(name);
  if (!where.ok() || files::isSystemFile(name)) return false;
  const std::string tmp = where.path + ".bldzon";
  std::string text;
  for (const std::string& l : lines) text += l + '\n';
  if (hostio::writeFile(tmp, text) != 0) return false;
  std::error_code ec;
  std::filesystem::rename(tmp, where.path, ec);
  if (ec) std::filesystem::remove(tmp, ec);
  return !ec;
}

}  // namespace

namespace bld {

void FC1X(int32_t option, int32_t& status) {
  SHWTTL(1, "OPEN BUILDING SCRATCH FILES");
  if (EXECOM.DBGLEV > 1) {
    logLine("0XXXXXXXXX FC1X - START BUILDING");
    logLine("");
    logLine("");
  }
  if (BLDCOM.NNAMES < 1) {
    SHWMSG("NO ZONE/LINE NAMES DEFINED");
    status = 33;
    return;
  }
  if (EXECOM.DBGLEV > 2)
    for (int32_t i = 0; i < BLDCOM.NNAMES; ++i) logLine(fortran::line("(1X,A10)", {zoneName(i + 1)}));
  GEORHD(geoUnit(), -1, std::string(filnam::inputFull(5), filnam::kFull), status);
  if (EXECOM.DBGLEV >= 2) DMPGHD();
  if (status != 0) {
    status = 99;
    return;
  }
  if (GEOCUR.HDR.NSEG < 1) {
    SHWMSG("NO SEGMENTS IN GEOG FILE");
    status = 99;
    return;
  }
  GETTTL("GEOGRAPHIC", BLDCOM.title, "");
  SCR.clear();
  gOutName = outputNameFor(option);
  files::ResolvedPath where = files::resolvePath(gOutName);
  if (!where.ok() || files::isSystemFile(gOutName)) {
    SHWMSG("CANNOT OPEN OUTPUT FILE " + gOutName);
    status = 99;
    return;
  }
  HLP5LN("THE AMOUNT OF DISK USED FOR SCRATCH FILES DEPENDS ON THE",
         "MAXIMUM NUMBER OF LINES JOINED INTO A POLYGON MULTIPLIED", "BY THE NUMBER OF POLYGONS GENERATED",
         "IF YOU RUN OUT OF DISK DECREASE THE MAX NUMBER OF LINES/POLY",
         "IF THE MAX NUMBER IS TOO SMALL YOU WILL GET AN ERROR");
  BLDCOM.MAXBSEG = 100;
  const std::string ask = fortran::line("('MAX NO LINE SEGMENTS/POLY [10-',I4,']: ')", {kMaxSegLimit});
  do ASKINT(ask, true, BLDCOM.MAXBSEG);
  while (BLDCOM.MAXBSEG < 10 || BLDCOM.MAXBSEG > kMaxSegLimit);
  // A line network of the GEO file holds at most 100 segments.
  if (option >= 10) BLDCOM.MAXBSEG = std::min(BLDCOM.MAXBSEG, geo::kMaxSegsInNet);
  BLDCOM.JNTOL = 0;
  do ASKINT("LINE SEGMENT JOINING TOLERANCE [0-3]: ", true, BLDCOM.JNTOL);
  while (BLDCOM.JNTOL < 0 || BLDCOM.JNTOL > 3);
  TOLSET(BLDCOM.TOLX, BLDCOM.TOLY);
  BLDCOM.TOLX *= static_cast<float>(BLDCOM.JNTOL);
  BLDCOM.TOLY *= static_cast<float>(BLDCOM.JNTOL);
}

}  // namespace bld

void BLDZON(int32_t& option) {
  TSKBAN("BLDZON");
  SHWTTL(0, "BUILD ZONES FROM SEGMENTS");
  int32_t status = 0;
  if (option != 1 && option != 2 && option != 11 && option != 12) {
    SHWMSG("PARAM BLDZON");
    EXECOM.TSKOK = 0;
    return;
  }
  const bool zones = option < 10;
  // The new file is named before the input opens; it must not replace the input.
  const std::string output = option == 1 || option == 11 ? processing::geoOutputName() : outputNameFor(option);
  if (!processing::outputDiffers(processing::geoInputName(), output)) {
    EXECOM.TSKOK = 0;
    return;
  }
  // The tolerances stand for a TARVO4.TMP of this run only.
  if (option == 1 || option == 11) MAPCOM.BLDTOK = 0;
  std::vector<std::string> text;
  BLDCOM.extraSegments = 0;
  try {
    FC1X(option, status);
    if (status == 0) FC2X(option, status);
    if (status == 0) FC4X(status);
    if (zones) {
      if (status == 0) FC5X(status);
      if (status == 0) FC6X(status, text);
    } else if (status == 0) {
      FC9X(status, text);
    }
    if (status == 0 && !writeText(gOutName, text)) {
      SHWMSG("CANNOT WRITE OUTPUT FILE " + gOutName);
      status = 99;
    }
  } catch (const WaError& e) {
    SHWMSG(e.what());
    status = 99;
  }
  WACLOS(geoUnit());
  SCR.clear();
  SCR.seg.shrink_to_fit();
  SCR.pol.shrink_to_fit();
  if (status != 0) {
    EXECOM.TSKOK = 0;
    return;
  }
  if (option == 1 || option == 11) {
    MAPCOM.BLDTOL[0] = BLDCOM.TOLX;
    MAPCOM.BLDTOL[1] = BLDCOM.TOLY;
    MAPCOM.BLDTOK = 1;
  }
  EXECOM.TSKOK = 1;
}
