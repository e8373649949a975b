// Importing a large standard geographic text (30,000 zones, about a million
// points) beside only reading and converting the same text's numbers with
// the formatted reader, in the same run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/dialogs.h"
#include "common/execom.h"
#include "common/fortran.h"
#include "exchange/entgeo.h"
#include "exchange/textlines.h"

#include "gridtext.h"
#include "scratch.h"

namespace {

constexpr int kZones = 30000;
constexpr int kRing = 34;  // points per closed ring: 30,000 x 34 = 1,020,000

struct Quiet : ui::Dialogs {
  void showMessage(const std::string&, int32_t) override {}
  void setTitle(const std::string&) override {}
};

// A grid of zones, each one polygon of one closed segment.
std::string makeText() {
  std::string t = gridtext::heading(kZones);
  t.reserve(30u << 20);
  std::vector<std::pair<double, double>> points;
  for (int z = 0; z < kZones; ++z) {
    double cx = gridtext::cellX(z), cy = gridtext::cellY(z);
    points.clear();
    for (int p = 0; p < kRing; ++p) {
      double a = 6.283185307179586 * (p % (kRing - 1)) / (kRing - 1);
      points.emplace_back(cx + 4.0 * std::cos(a), cy + 4.0 * std::sin(a));
    }
    gridtext::appendSegment(t, z, points);
  }
  gridtext::appendZonesAndPolygons(t, kZones, -4, 4);
  return t;
}

struct Scratch : ScratchDir {
  std::string text;
  Scratch() : ScratchDir("import") {
    text = makeText();
    std::ofstream("GRID.DAT", std::ios::binary) << text;
    common::resetExecom();
  }
};

Scratch& scratch() {
  static Scratch s;
  return s;
}

// Baseline: every 10-column field of every line through the formatted
// reader's real conversion, after reading the file.
void BM_ReadNumbersOnly(benchmark::State& state) {
  Scratch& s = scratch();
  for (auto _ : state) {
    std::ifstream in("GRID.DAT", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    exchange::TextLines lines(text);
    std::string_view line;
    double sum = 0;
    while (lines.next(line)) {
      for (size_t c = 0; c < line.size(); c += 10) {
        float v = 0;
        if (fortran::readReal(line.substr(c, 10), 0, v) == fortran::kOk) sum += v;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(s.text.size()));
}
BENCHMARK(BM_ReadNumbersOnly)->Unit(benchmark::kMillisecond);

void BM_ImportGeographic(benchmark::State& state) {
  Scratch& s = scratch();
  Quiet quiet;
  ui::setDialogs(&quiet);
  for (auto _ : state) {
    exchange::importGeographic(1, "GRID.DAT", "GRID.GEO", exchange::geoReaderFor(1));
    if (EXECOM.TSKOK != 1) state.SkipWithError("import failed");
  }
  ui::setDialogs(nullptr);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(s.text.size()));
}
BENCHMARK(BM_ImportGeographic)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
