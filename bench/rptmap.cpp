// The map report of 30,000 classed items to the output file, and the
// attribute template of 30,000 names by 10 attributes, each beside the same
// lines made with snprintf and written at once, in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/attarr.h"
#include "common/dialogs.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "common/seqfile.h"
#include "files/filnam.h"
#include "files/namlst.h"

void RPTMAP(int32_t&);
void GENATT(int32_t&);

namespace {

constexpr int32_t kItems = 30000;

// Takes string replies from a queue, in order, and answers E once it is empty.
struct Answers : ui::Dialogs {
  std::deque<std::string> replies;
  void askString(const std::string&, std::string& text, int32_t& len) override {
    text = replies.empty() ? "E" : replies.front();
    if (!replies.empty()) replies.pop_front();
    len = static_cast<int32_t>(text.size());
  }
  void showMessage(const std::string&, int32_t) override {}
  void setTitle(const std::string&) override {}
  void showList() override {}
};

std::string scratch(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

// Display items I0000001 ... with values from -20,000 to 80,000, every type
// and class, in value order.
void classedItems() {
  // All four benchmarks call this, but the items are made once, so each pair works on the same
  // data.
  static bool done = false;
  if (done) return;
  done = true;
  common::resetExecom();
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> d(-20000.0f, 80000.0f);
  std::vector<float> v(kItems);
  for (float& x : v) x = d(rng);
  // Sorted before the items are filled, so that item order is value order.
  std::sort(v.begin(), v.end());
  MAPCOM.NDISP = MAPCOM.NTOCLS[0] = MAPCOM.NTEMP = kItems;
  for (int32_t i = 0; i < kItems; ++i) {
    char name[11];
    // One letter, seven digits and two blanks make the ten characters of a name, and the
    // terminator fills the eleventh: the first is "I0000001  ".
    std::snprintf(name, sizeof name, "I%07d  ", i + 1);
    NAM16(name, MAPLST[i]);
    NAM16(name, TMPLST[i]);
    ITMTYP[i] = static_cast<int16_t>(i % 4);
    // Every seventh item, counting from 0, is excluded (-2) and the others take classes 1 to 10: i
    // = 14 gives -2, i = 15 gives 6.
    ITMCLS[0][i] = static_cast<int16_t>(i % 7 == 0 ? -2 : 1 + i % 10);
    // Every 97th item is missing, 310 in all. The ATTARR columns count from 1, while the name,
    // type and class lists count from 0.
    ATTARR.ATTVAL[0][i + 1] = i % 97 == 0 ? EXECOM.RMISS : v[i];
    // Each item points to itself; the largest pointer, 30,000, still fits in 16 bits.
    ATTARR.ATTPTR[0][i + 1] = static_cast<int16_t>(i + 1);
  }
  std::memcpy(MAPCOM.ATDESC[0], "POPULATION                    ", 30);
  std::memcpy(MAPCOM.ATUNIT[0], "PERSONS   ", 10);
  state(st::NATTS) = 1;
}

void ReportToOutputFile(benchmark::State& state) {
  classedItems();
  // Static because the dialogs stay set to it after the function returns.
  static Answers quiet;
  ui::setDialogs(&quiet);
  for (auto _ : state) {
    // The file is opened and closed within the timed loop, as in the snprintf version, so both
    // bear that cost.
    seq::open(EXECOM.LUNLOG, scratch("tarvo-bench-report.out"), seq::Mode::Write);
    int32_t op = 1;
    RPTMAP(op);
    seq::close(EXECOM.LUNLOG);
  }
}
BENCHMARK(ReportToOutputFile)->Unit(benchmark::kMillisecond);

void ReportWithSnprintf(benchmark::State& state) {
  classedItems();
  static const char* types[4] = {"               ", "     ZONE      ", "     LINE      ", "     SITE      "};
  std::string out;
  for (auto _ : state) {
    out.clear();
    char line[128];
    for (int32_t i = 1; i <= kItems; ++i) {
      // The pointer counts from 1, hence p - 1 in the lists below.
      const int32_t p = ATTARR.ATTPTR[0][i];
      const float x = ATTARR.ATTVAL[0][i];
      const int c = ITMCLS[0][p - 1];
      char value[32], klass[16];
      // Missing data is tested first, or its marker would be printed as a number. The three forms
      // are all 15 columns wide: 123.4 becomes 123.400 with five blanks after it, while 25,000
      // falls to the general format.
      if (x == EXECOM.RMISS) std::snprintf(value, sizeof value, "%-15s", "MISSING DATA");
      else if (x > -9999 && x < 9999) std::snprintf(value, sizeof value, "%10.3f     ", x);
      else std::snprintf(value, sizeof value, "%15.7G", x);
      if (c == -2) std::snprintf(klass, sizeof klass, "%-10s", "EXCLUDED");
      else std::snprintf(klass, sizeof klass, "%6d    ", c);
      // The name is limited to ten characters by its precision. A line comes to 52 characters,
      // well inside the buffer, so the count returned by snprintf is the true length to append.
      out.append(line, static_cast<size_t>(std::snprintf(line, sizeof line, " %.10s%s%s%s\n", MAPLST[p - 1],
                                                         types[ITMTYP[p - 1]], value, klass)));
    }
    FILE* f = std::fopen(scratch("tarvo-bench-snprintf.out").c_str(), "w");
    std::fwrite(out.data(), 1, out.size(), f);
    std::fclose(f);
  }
}
BENCHMARK(ReportWithSnprintf)->Unit(benchmark::kMillisecond);

void TemplateOfTenAttributes(benchmark::State& state) {
  classedItems();
  static Answers answers;
  ui::setDialogs(&answers);
  const std::string name = scratch("TARVOTPL.DAT");
  std::string slot = name;
  // Pads the path with blanks to the full width of the slot, which is copied whole.
  slot.resize(filnam::kFull, ' ');
  std::memcpy(filnam::outputFull(8), slot.data(), filnam::kFull);
  for (auto _ : state) {
    // Set again for each run because the replies are used up by the prompts; without them the next
    // run would get E for both answers.
    MAPCOM.NTEMP = kItems;
    answers.replies = {"10", "BENCH TEMPLATE"};
    int32_t op = 0;
    GENATT(op);
  }
}
BENCHMARK(TemplateOfTenAttributes)->Unit(benchmark::kMillisecond);

void TemplateWithSnprintf(benchmark::State& state) {
  classedItems();
  std::mt19937 rng(3);
  // Tenths from 0 to 9999 give values from 0.0 to 999.9, which fit the six columns of the format.
  std::uniform_int_distribution<int32_t> tenths(0, 9999);
  std::string out;
  for (auto _ : state) {
    out.assign("BENCH TEMPLATE");
    out.resize(80, ' ');
    out += '\n';
    char line[96];
    // Items run within attributes, making 300,000 lines. Each has 60 columns before the line end:
    // name 10, value 10, description 30 and units 10.
    for (int32_t a = 1; a <= 10; ++a)
      for (int32_t j = 0; j < kItems; ++j)
        out.append(line, static_cast<size_t>(std::snprintf(line, sizeof line, "%.10s%6.1f    DESCRIPTION%4d%15sUNITS%4d \n",
                                                           TMPLST[j], tenths(rng) / 10.0, a, "", a)));
    FILE* f = std::fopen(scratch("tarvo-bench-template.dat").c_str(), "w");
    std::fwrite(out.data(), 1, out.size(), f);
    std::fclose(f);
  }
}
BENCHMARK(TemplateWithSnprintf)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
