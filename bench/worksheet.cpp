// ENT123 option 1 on an 8,190-item by 100-attribute sheet with a units row
// (made by the library itself), beside the library alone reading every
// record three times and beside ssconvert converting the sheet to CSV, in
// the same run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "common/dialogs.h"
#include "common/execom.h"
#include "exchange/wk1lib.h"
#include "files/filnam.h"

#include "ratios.h"
#include "scratch.h"

// One sheet, BIG.WK1, is written on the first call of scratch() and then read by all three
// benchmarks. Cells go to the library through the shared WK1COM: its fields are set, then WK1WRT
// writes the record. ENT123 gets its file names from the filnam slots filled at the same time, so
// scratch() must run before any loop. main prints the ratios from the times the reporter kept.
void ENT123(int32_t&);

namespace {

// Headings take row 0 and units row 1, so the items fill rows 2 to 8191, the last row a WK1 sheet
// can have.
constexpr int kItems = 8190;
constexpr int kAttributes = 100;

struct Quiet : ui::Dialogs {
  void showMessage(const std::string&, int32_t) override {}
  void setTitle(const std::string&) override {}
  void askString(const std::string&, std::string& text, int32_t& len) override {
    text = "BENCH SHEET";
    // len counts the text without the spaces that pad it to 80.
    len = 11;
    text.resize(80, ' ');
  }
};

// name must not be longer than n, since it is copied whole; no terminating null is added.
void slot(char* to, size_t n, const std::string& name) {
  std::memset(to, ' ', n);
  std::memcpy(to, name.data(), name.size());
}

void label(int col, int row, const std::string& text) {
  WK1COM.COD123 = wk1::Label;
  WK1COM.COL123 = col;
  WK1COM.ROW123 = row;
  // The apostrophe is the worksheet's left-align mark. It counts in the length, so "UNITS" has 6
  // characters.
  WK1COM.B123[0] = '\'';
  std::memcpy(WK1COM.B123 + 1, text.data(), text.size());
  WK1COM.NCH123 = static_cast<int32_t>(text.size()) + 1;
  WK1WRT();
}

struct Scratch : ScratchDir {
  Quiet quiet;
  Scratch() : ScratchDir("wk1") {
    common::resetExecom();
    ui::setDialogs(&quiet);
    WK1OPN(1, "BIG.WK1", "UNKNOWN");
    // These are the last row and column counted from 0, matching the final cell at row 8191,
    // column 100.
    WK1DIM(kItems + 1, kAttributes);
    label(0, 0, "Map ID");
    for (int j = 1; j <= kAttributes; ++j) label(j, 0, "ATTRIBUTE " + std::to_string(j));
    for (int j = 1; j <= kAttributes; ++j) label(j, 1, "UNITS");
    char name[16];
    for (int i = 1; i <= kItems; ++i) {
      std::snprintf(name, sizeof name, "I%07d", i);
      label(0, i + 1, name);
      for (int j = 1; j <= kAttributes; ++j) {
        WK1COM.COD123 = wk1::Number;
        WK1COM.COL123 = j;
        WK1COM.ROW123 = i + 1;
        WK1COM.R123 = static_cast<float>(i * 0.5 + j);
        WK1WRT();
      }
    }
    // The end record must follow the last cell, before the file is closed.
    WK1COM.COD123 = wk1::Eof;
    WK1WRT();
    if (WK1COM.WKERR || !wk1::close(true)) std::fprintf(stderr, "sheet not written\n");
    slot(filnam::inputFull(27), filnam::kFull, "BIG.WK1");
    slot(filnam::inputBase(27), filnam::kBase, "BIG");
    slot(filnam::outputFull(3), filnam::kFull, "BIG.ATT");
  }
  // This runs before quiet is destroyed and before the base class removes the folder.
  ~Scratch() { ui::setDialogs(nullptr); }
};

Scratch& scratch() {
  static Scratch s;
  return s;
}

void BM_Ent123Attributes(benchmark::State& state) {
  scratch();
  for (auto _ : state) {
    int32_t op = 1;
    ENT123(op);
    if (EXECOM.TSKOK != 1) state.SkipWithError("ENT123 failed");
  }
}
BENCHMARK(BM_Ent123Attributes)->Unit(benchmark::kMillisecond)->UseRealTime();

// The library alone: every record read three times, as ENT123 reads them.
void BM_LibraryThreeReads(benchmark::State& state) {
  scratch();
  for (auto _ : state) {
    WK1OPN(1, "BIG.WK1", "OLD");
    int64_t cells = 0;
    for (int pass = 0; pass < 3; ++pass) {
      wk1::rewind();
      // The end flag is still set from the pass before; without this reset the next pass would
      // read nothing.
      WK1COM.WKEOF = WK1COM.WKERR = 0;
      while (!WK1COM.WKEOF && !WK1COM.WKERR) {
        WK1REC();
        ++cells;
      }
    }
    wk1::close(false);
    benchmark::DoNotOptimize(cells);
  }
}
BENCHMARK(BM_LibraryThreeReads)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SsconvertToCsv(benchmark::State& state) {
  scratch();
  if (std::system("command -v ssconvert >/dev/null 2>&1") != 0) {
    state.SkipWithError("ssconvert not installed");
    return;
  }
  for (auto _ : state)
    if (std::system("ssconvert --export-type=Gnumeric_stf:stf_csv BIG.WK1 BIG.CSV >/dev/null 2>&1") != 0)
      state.SkipWithError("ssconvert failed");
}
BENCHMARK(BM_SsconvertToCsv)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Ratios reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto get = [&](const char* n) {
    // A prefix is enough here, as no benchmark's name begins with another's.
    for (auto& [k, v] : reporter.ms)
      if (k.rfind(n, 0) == 0) return v;
    return 0.0;
  };
  const double ent = get("BM_Ent123Attributes"), reads = get("BM_LibraryThreeReads"), ss = get("BM_SsconvertToCsv");
  if (ent > 0 && reads > 0) std::printf("ENT123 1 / library reading three times = %.2f (limit 4)\n", ent / reads);
  if (ent > 0 && ss > 0) std::printf("ENT123 1 / ssconvert to CSV = %.3f (limit 0.1)\n", ent / ss);
  benchmark::Shutdown();
  return 0;
}
