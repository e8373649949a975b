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

namespace {

constexpr int kZones = 30000;
constexpr int kRing = 34;  // points per closed ring: 30,000 x 34 = 1,020,000

struct Quiet : ui::Dialogs {
  void showMessage(const std::string&, int32_t) override {}
  void setTitle(const std::string&) override {}
};

std::string i10(long v) {
  char b[16];
  std::snprintf(b, sizeof b, "%10ld", v);
  return b;
}

std::string r10(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%10.4f", v);
  return b;
}

// A grid of zones, each one polygon of one closed segment.
std::string makeText() {
  std::string t = "GENERATED GRID\nMAP\n\n\nSEGMENTS\n" + i10(kZones) + "\n";
  t.reserve(30u << 20);
  auto name = [](int z) {
    char b[16];
    std::snprintf(b, sizeof b, "Z%-9d", z);
    return std::string(b, 10);
  };
  for (int z = 0; z < kZones; ++z) {
    double cx = (z % 200) * 10.0, cy = (z / 200) * 10.0;
    t += i10(z + 1) + name(z) + "OUTSIDE   " + i10(kRing) + i10(0) + "\n";
    int k = 0;
    for (int p = 0; p < kRing; ++p) {
      double a = 6.283185307179586 * (p % (kRing - 1)) / (kRing - 1);
      t += r10(cx + 4.0 * std::cos(a)) + r10(cy + 4.0 * std::sin(a));
      if (++k % 4 == 0) t += "\n";
    }
    if (k % 4) t += "\n";
  }
  t += "ZONES\n" + i10(kZones) + "\n";
  for (int z = 0; z < kZones; ++z) t += name(z) + i10(1) + i10(0) + "\n" + i10(z + 1) + "\n";
  t += "POLYGONS\n" + i10(kZones) + "\n";
  for (int z = 0; z < kZones; ++z) {
    double cx = (z % 200) * 10.0, cy = (z / 200) * 10.0;
    t += i10(z + 1) + name(z) + i10(1) + i10(0) + "\n" + r10(cx - 4) + r10(cx + 4) + r10(cy - 4) + r10(cy + 4) +
         r10(0) + r10(0) + r10(0) + "\n" + i10(z + 1) + "\n";
  }
  return t;
}

struct Scratch {
  std::filesystem::path dir;
  std::string text;
  Scratch() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tarvo-bench-import-XXXXXX").string();
    dir = mkdtemp(tmpl.data());
    std::filesystem::current_path(dir);
    text = makeText();
    std::ofstream("GRID.DAT", std::ios::binary) << text;
    common::resetExecom();
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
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
