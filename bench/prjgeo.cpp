// Projecting a generated geographic file of 1,000,000 points to UTM, beside
// cs2cs on the same points as text and beside the engine alone (a loop over
// gctp() with the same system) on the same points, in the same run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/dialogs.h"
#include "common/execom.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/wafile.h"
#include "processing/doproj.h"

#include "scratch.h"

extern "C" void gctp(double* incoor, long* insys, long* inzone, double* inparm, long* inunit, long* inspheroid,
                     long* ipr, char* efile, long* jpr, char* pfile, double* outcoor, long* outsys, long* outzone,
                     double* outparm, long* outunit, long* outspheroid, char* fn27, char* fn83, long* iflg);
void PRJGEO(int32_t& op);

namespace {

constexpr int kSegments = 200;
constexpr int kPoints = 5000;  // 200 x 5,000 = 1,000,000

struct Quiet : ui::Dialogs {
  void askString(const std::string&, std::string& text, int32_t& len) override {
    text = "33";
    len = 2;
  }
  void showMessage(const std::string&, int32_t) override {}
  void setTitle(const std::string&) override {}
};

void slot(char* s, const std::string& name) {
  std::memset(s, ' ', filnam::kFull);
  std::memcpy(s, name.data(), name.size());
}

struct Scratch : ScratchDir {
  std::vector<float> x, y;
  Scratch() : ScratchDir("prjgeo") {
    common::resetExecom();
    // Wandering lines across zone 33 (12E to 18E, 35N to 60N), in degrees.
    std::memset(&GEOCUR, 0, sizeof GEOCUR);
    std::memset(GEOTXT.FTITLE, ' ', 80);
    std::memset(GEOTXT.LZONE, ' ', 10);
    std::memset(GEOTXT.RZONE, ' ', 10);
    std::memset(GEOTXT.LINNAM, ' ', 10);
    WAOPEN(121, "BIG.GEO", 2);
    int32_t wa = 1;
    GEOWHD(121, wa);
    GEOHDR& h = GEOCUR.HDR;
    h.WASEG = wa;
    for (int s = 0; s < kSegments; ++s) {
      GEOCUR.NPTS = kPoints;
      for (int k = 0; k < kPoints; ++k) {
        const double t = static_cast<double>(k) / kPoints;
        XBUF[k] = static_cast<float>(12.0 + 6.0 * t + 0.2 * std::sin(40.0 * t + s));
        YBUF[k] = static_cast<float>(35.0 + 25.0 * s / kSegments + 0.1 * std::cos(31.0 * t));
        x.push_back(XBUF[k]);
        y.push_back(YBUF[k]);
      }
      GEOWSG(121, wa);
    }
    h.NSEG = kSegments;
    h.WXMIN = 11.7f, h.WXMAX = 18.3f, h.WYMIN = 34.8f, h.WYMAX = 60.2f;
    h.PROJ = 0;
    h.PRJUNT = 4;
    wa = 1;
    GEOWHD(121, wa);
    WACLOS(121);
    std::FILE* f = std::fopen("POINTS.TXT", "w");
    for (size_t i = 0; i < x.size(); ++i) std::fprintf(f, "%.7g %.7g\n", x[i], y[i]);
    std::fclose(f);
  }
};

Scratch& scratch() {
  static Scratch s;
  return s;
}

// The projection command: file in, file out, every point through DOPROJ.
void BM_PrjgeoToUtm(benchmark::State& state) {
  Scratch& s = scratch();
  Quiet quiet;
  ui::setDialogs(&quiet);
  int32_t op = 101;
  PRJGEO(op);  // UTM, zone 33 from the quiet answer, Clarke 1866
  slot(filnam::inputFull(5), "BIG.GEO");
  slot(filnam::outputFull(5), "UTM.GEO");
  for (auto _ : state) {
    op = 3;
    EXECOM.TSKOK = 1;
    PRJGEO(op);
    if (EXECOM.TSKOK != 1) state.SkipWithError("projection failed");
  }
  ui::setDialogs(nullptr);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(s.x.size()));
}
BENCHMARK(BM_PrjgeoToUtm)->Unit(benchmark::kMillisecond)->UseRealTime();

// PROJ's cs2cs on the same points as text, the same spheroid and zone.
void BM_Cs2csToUtm(benchmark::State& state) {
  Scratch& s = scratch();
  if (std::system("command -v cs2cs >/dev/null 2>&1") != 0) {
    state.SkipWithError("cs2cs is not installed (proj-bin)");
    return;
  }
  const std::string cmd =
      "cs2cs -f %.3f +proj=longlat +a=6378206.5 +e=0.0822718516 +to +proj=utm +zone=33 +a=6378206.5 "
      "+e=0.0822718516 < POINTS.TXT > CS2CS.TXT";
  for (auto _ : state) {
    if (std::system(cmd.c_str()) != 0) state.SkipWithError("cs2cs failed");
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(s.x.size()));
}
BENCHMARK(BM_Cs2csToUtm)->Unit(benchmark::kMillisecond)->UseRealTime();

// The engine alone: gctp() per point, transverse Mercator as the command
// gives it for UTM zone 33.
void BM_EngineAloneToUtm(benchmark::State& state) {
  Scratch& s = scratch();
  double in[15] = {}, out[15] = {};
  out[0] = in[0] = 6378206.5;
  out[1] = in[1] = 0.0822718516 * 0.0822718516;
  out[2] = 0.9996;
  out[4] = 15000000.0;  // 15E, packed
  out[6] = 500000.0;
  long insys = 0, outsys = 9, zone = 0, inunit = 0, outunit = 2, sph = -1, ipr = -1, jpr = -1, flag = 0;
  char none[] = "";
  const double rad = 3.14159265358979323846 / 180.0;
  for (auto _ : state) {
    double sum = 0.0;
    for (size_t i = 0; i < s.x.size(); ++i) {
      double p[2] = {s.x[i] * rad, s.y[i] * rad}, q[2];
      gctp(p, &insys, &zone, in, &inunit, &sph, &ipr, none, &jpr, none, q, &outsys, &zone, out, &outunit, &sph, none,
           none, &flag);
      sum += q[0];
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(s.x.size()));
}
BENCHMARK(BM_EngineAloneToUtm)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
