// Sorting and classifying 30,000 attribute values by every method, beside
// sorting the same values with std::sort in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "attributes/attributes.h"
#include "common/dialogs.h"
#include "common/execom.h"

namespace {

constexpr int32_t kItems = 30000;

// Quiet dialogs: no message is expected, but none may reach a window.
struct Quiet : ui::Dialogs {
  void showMessage(const std::string&, int32_t) override {}
  void setTitle(const std::string&) override {}
  void showList() override {}
};

// The fixed seed gives one set of values, all positive with a long upper tail, shared by both
// benchmarks.
const std::vector<float>& values() {
  static std::vector<float> v = [] {
    std::mt19937 rng(11);
    std::lognormal_distribution<float> d(10.0f, 1.5f);
    std::vector<float> out(kItems);
    for (float& x : out) x = d(rng);
    return out;
  }();
  return v;
}

void StdSort(benchmark::State& state) {
  std::vector<float> v;
  for (auto _ : state) {
    // Copied afresh in each pass, since sorting the already sorted vector would be a different
    // task. The copy is timed, as it is in SortAndClassify.
    v = values();
    std::sort(v.begin(), v.end());
    benchmark::DoNotOptimize(v.data());
  }
}
BENCHMARK(StdSort)->Unit(benchmark::kMicrosecond);

void SortAndClassify(benchmark::State& state) {
  static Quiet quiet;
  ui::setDialogs(&quiet);
  const int32_t method = static_cast<int32_t>(state.range(0));
  std::vector<float> val(kItems + 1);
  // Items count from 1, so slot 0 of val, ptr and ref is spare, while cls starts at 0. The highest
  // number, 30,000, still fits into int16_t.
  std::vector<int16_t> ptr(kItems + 1), ref(kItems + 1), cls(kItems);
  float ranges[17], qpct[16] = {10, 20, 30, 20, 10}, qinfo[8] = {0.1f, 0.2f};
  if (method == 15 || method == 31) std::fill(qpct, qpct + 5, 2000.0f);
  if (method == 12) qinfo[0] = 1;
  int32_t nincls[16];
  for (auto _ : state) {
    std::copy(values().begin(), values().end(), val.begin() + 1);
    // ptr goes through the sort with the values and must start as 1, 2, 3 again in each pass.
    for (int32_t i = 1; i <= kItems; ++i) ptr[i] = ref[i] = static_cast<int16_t>(i);
    SRTVAL(&val[1], &ptr[1], kItems);
    std::fill(ranges, ranges + 17, 0.0f);
    const int32_t n = method == 6 ? 8 : method == 7 ? 6 : 5;
    // The values are ascending now, so the first and last are the outer class bounds; the inner
    // ones stay at zero.
    ranges[0] = val[1];
    ranges[n] = val[kItems];
    if (method == 3 || method == 30)
      for (int k = 1; k < n; ++k) qpct[k] = val[k * kItems / n];
    // The Variate only points at the buffers of this function, so they have to outlive the call.
    attributes::Variate q;
    q.method = method;
    q.nclass = method == 6 ? 121 : n;
    q.ranges = ranges;
    q.nincls = nincls;
    q.qpct = qpct;
    q.qinfo = qinfo;
    q.val = val.data();
    q.ptr = ptr.data();
    q.ntocls = kItems;
    q.itmref = ref.data();
    q.natrec = kItems;
    q.cls = cls.data();
    q.ndisp = kItems;
    if (!attributes::classify(q)) state.SkipWithError("classification failed");
    benchmark::DoNotOptimize(cls.data());
  }
}
BENCHMARK(SortAndClassify)
    ->ArgName("method")
    ->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(6)->Arg(7)->Arg(8)->Arg(12)->Arg(15)->Arg(16)->Arg(17)->Arg(18)->Arg(30)
    ->Arg(31)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
