// The delimited field readers splitting and converting a generated file of
// 100,000 rows (a quoted name and 10 values, CR LF, about 11 MB) beside
// python3's csv module with float() and awk -F, summing the same fields,
// each run as a child process; and ENTCOM importing the first 30,000 rows
// (the item capacity) beside python's csv on those rows. Wall times; the
// ratios are printed at the end.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "common/dialogs.h"
#include "common/execom.h"
#include "exchange/entcom.h"
#include "exchange/getval.h"

#include "scratch.h"

namespace {

constexpr int kRows = 100000;
constexpr int kItems = 30000;
constexpr int kValues = 10;

struct Quiet : ui::Dialogs {
  void showMessage(const std::string&, int32_t) override {}
  void setTitle(const std::string&) override {}
  // Answers every question with a blank field of 80 characters and length 0, as if nothing had
  // been typed.
  void askString(const std::string&, std::string& text, int32_t& len) override {
    text.assign(80, ' ');
    len = 0;
  }
};

// A row depends on its number alone, so every run writes the same file. The longest row takes 12
// characters for the name and 12 for each value, 132 in all, which fits the buffer.
std::string row(int r) {
  char b[160];
  int n = std::snprintf(b, sizeof b, "\"ITEM%06d\"", r);
  unsigned x = 2654435761u * static_cast<unsigned>(r + 1);
  for (int v = 0; v < kValues; ++v) {
    x = x * 1664525u + 1013904223u;
    // The remainder divided by 1000 lies between 0 and 99,999.999, so the values run from -50,000
    // to just under 50,000.
    n += std::snprintf(b + n, sizeof b - n, ",%.4f", (x % 100000000u) / 1000.0 - 50000.0);
  }
  return std::string(b, static_cast<size_t>(n)) + "\r\n";
}

// ROWS.DAT holds all rows without a heading; ITEMS.DAT has a heading line and the first 30,000 of
// the same rows. The script sums every field after the name and skips a first line only when it
// gets a second argument.
struct Scratch : ScratchDir {
  size_t bytes = 0;
  Scratch() : ScratchDir("delimited") {
    std::string all, head = "\"NAME\"";
    for (int v = 1; v <= kValues; ++v) head += ",\"VALUE " + std::to_string(v) + "\"";
    head += "\r\n";
    std::string items = head;
    for (int r = 0; r < kRows; ++r) {
      std::string line = row(r);
      all += line;
      if (r < kItems) items += line;
    }
    bytes = all.size();
    // Binary mode writes the CR LF pairs as they were built.
    std::ofstream("ROWS.DAT", std::ios::binary) << all;
    std::ofstream("ITEMS.DAT", std::ios::binary) << items;
    std::ofstream("sum.py") << "import csv, sys\n"
                               "s = 0.0\n"
                               "with open(sys.argv[1], newline='') as f:\n"
                               "    r = csv.reader(f)\n"
                               "    if len(sys.argv) > 2: next(r)\n"
                               "    for row in r:\n"
                               "        s += sum(float(x) for x in row[1:])\n"
                               "print(s)\n";
    common::resetExecom();
  }
};

Scratch& scratch() {
  static Scratch s;
  return s;
}

// Times the whole child process, including its start. scratch() comes first because the commands
// name their files relative to its directory.
void child(benchmark::State& state, const std::string& cmd) {
  scratch();
  for (auto _ : state)
    if (std::system((cmd + " > /dev/null").c_str()) != 0) state.SkipWithError(("failed: " + cmd).c_str());
}

void BM_SplitFieldReaders(benchmark::State& state) {
  Scratch& s = scratch();
  for (auto _ : state) {
    // Opened and closed within each pass, so every pass reads from the first row.
    delim::openStream(7, "ROWS.DAT");
    double sum = 0;
    char name[80], v[20];
    bool eof = false, eor = false;
    for (;;) {
      GETSTR(7, name, eof, ',', eor);
      // The end of the file found while looking for a name means that no row is left, so nothing
      // is added.
      if (eof) break;
      for (int k = 0; k < kValues; ++k) {
        GETVAL(7, v, eof, ',', eor);
        double d = 0;
        // The value ends at a comma within its 20 bytes; without one, the first 19 are taken. Text
        // that does not convert adds nothing to the sum.
        const char* end = static_cast<const char*>(std::memchr(v, ',', 20));
        if (delim::toReal(std::string_view(v, end ? static_cast<size_t>(end - v) : 19), d)) sum += d;
      }
      // Tested after the ten values, so a last row that runs into the end of the file is still
      // summed.
      if (eof) break;
    }
    delim::closeStream(7);
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(s.bytes));
}
BENCHMARK(BM_SplitFieldReaders)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SplitPythonCsv(benchmark::State& state) { child(state, "/usr/bin/python3 sum.py ROWS.DAT"); }
BENCHMARK(BM_SplitPythonCsv)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SplitAwk(benchmark::State& state) {
  // Counting from field 2 leaves out the name. The CR stays on the last field, but awk converts
  // the number in front of it.
  child(state, "awk -F, '{ for (i = 2; i <= NF; i++) s += $i } END { print s }' ROWS.DAT");
}
BENCHMARK(BM_SplitAwk)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ImportEntcom(benchmark::State& state) {
  scratch();
  Quiet quiet;
  ui::setDialogs(&quiet);
  for (auto _ : state) {
    exchange::DelimitedImport job;
    job.code = "ENTCOM";
    job.data = "ITEMS.DAT";
    job.output = "ITEMS.ATT";
    // Removes the output of the pass before, so each import creates its file anew.
    std::filesystem::remove("ITEMS.ATT");
    exchange::importDelimited(job);
    if (EXECOM.TSKOK != 1) state.SkipWithError("import failed");
  }
  // quiet is local to this function, so the dialogs must stop pointing at it before it goes away.
  ui::setDialogs(nullptr);
}
BENCHMARK(BM_ImportEntcom)->Unit(benchmark::kMillisecond)->UseRealTime();

// The extra argument makes the script skip the heading, whose texts float() would refuse.
void BM_ImportPythonCsv(benchmark::State& state) { child(state, "/usr/bin/python3 sum.py ITEMS.DAT header"); }
BENCHMARK(BM_ImportPythonCsv)->Unit(benchmark::kMillisecond)->UseRealTime();

// Keeps each benchmark's wall time per iteration for the ratios.
class Ratios : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> ms;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.iterations > 0) ms[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Ratios reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Finds a time by the start of its name, since the reported name carries a suffix. Zero stands
  // for a benchmark that did not run.
  auto get = [&](const char* n) {
    for (auto& [k, v] : reporter.ms)
      if (k.rfind(n, 0) == 0) return v;
    return 0.0;
  };
  const double split = get("BM_SplitFieldReaders"), py = get("BM_SplitPythonCsv"), awk = get("BM_SplitAwk");
  const double ent = get("BM_ImportEntcom"), pyItems = get("BM_ImportPythonCsv");
  // All three times must be there, which also keeps the divisions away from zero.
  if (split > 0 && awk > 0 && py > 0)
    std::printf("split: field readers / awk = %.2f (limit 3), field readers / python csv = %.2f\n", split / awk,
                split / py);
  if (ent > 0 && pyItems > 0) std::printf("ENTCOM 30,000 rows / python csv = %.2f (limit 2)\n", ent / pyItems);
  benchmark::Shutdown();
  return 0;
}
