// The evaluator on a ten-operator expression over 30,000 items, beside the
// same arithmetic in a plain loop, and beside that loop writing and
// rereading each intermediate column as a file record, one call each.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "attributes/attexp.h"
#include "common/dialogs.h"
#include "common/execom.h"
#include "files/attfile.h"
#include "files/filnam.h"
#include "files/wafile.h"

namespace {

constexpr int32_t kItems = 30000;
// The square undoes the root, so that term comes out as the absolute value of #2, but for
// rounding. Item 0 holds 0.5, -50, 0 and 0 in the four columns, which gives 0 - 50 + 0.25 =
// -49.75.
const char* const kExpression = "(#1+#2)*#3/(#4+1)-SQRT(ABS(#2))^2+#1*0.5";

struct Quiet : ui::Dialogs {
  void showMessage(const std::string&, int32_t) override {}
  void setTitle(const std::string&) override {}
};

// Fills a fixed-width field: a longer text is cut at n, a shorter one keeps trailing blanks, and
// no terminator is written.
void pad(char* to, const std::string& from, size_t n) {
  std::memset(to, ' ', n);
  std::memcpy(to, from.data(), std::min(n, from.size()));
}

// Built on the first call and kept, so the attribute file and the plain loops work on identical
// values.
std::vector<std::vector<float>>& columns() {
  static std::vector<std::vector<float>> c = [] {
    std::vector<std::vector<float>> v(4, std::vector<float>(kItems));
    for (int32_t i = 0; i < kItems; ++i) {
      v[0][i] = static_cast<float>(i % 97) + 0.5f;
      v[1][i] = static_cast<float>((i * 7) % 113) - 50.0f;
      v[2][i] = static_cast<float>(i % 1000) * 0.25f;
      // Values 0 to 12, so #4+1 runs from 1 to 13 and the division never meets a zero divisor.
      v[3][i] = static_cast<float>(i % 13);
    }
    return v;
  }();
  return c;
}

const std::string& sampleFile() {
  static std::string path;
  // A filled path marks the file as written; later calls return here without touching the shared
  // blocks again.
  if (!path.empty()) return path;
  common::resetExecom();
  static Quiet quiet;
  ui::setDialogs(&quiet);
  path = (std::filesystem::temp_directory_path() / ("tarvo-bench-" + std::to_string(getpid()) + ".ATT")).string();
  // Sizes count 4-byte words. A 16-character name takes 4 words, so the first attribute record
  // comes at 33 + 120,000 = 120,033, and each record is 11 words followed by 30,000 values.
  ATTCOM.HDR = ATTHDR{att::kVersion, 0, 11 + kItems, 33 + 4 * kItems, 33, 4, kItems};
  pad(ATTCOM.ATTTTL, "BENCH", 80);
  int32_t unit = EXECOM.LUNDAT[5], wa = 1;
  WAOPEN(unit, path, 2);
  ATTWHD(unit, wa);
  std::vector<char> names(16 * kItems, ' ');
  // ATTWHD has moved wa past the header, so the names follow it directly. They can stay blank
  // because the expression refers to columns by number.
  WAPUTC(unit, names.data(), 16 * kItems, wa);
  for (int k = 0; k < 4; ++k) {
    pad(ATTCOM.ATDESC, "A", 30);
    pad(ATTCOM.ATUNIT, "U", 10);
    ATTWRC(unit, k + 1, columns()[k].data());
  }
  WACLOS(unit);
  return path;
}

void BM_Attexp(benchmark::State& state) {
  // sampleFile() runs here, ahead of the loop, which keeps the writing of the file out of the
  // timing.
  pad(filnam::inputFull(3), sampleFile(), filnam::kFull);
  std::vector<float> result(kItems);
  for (auto _ : state) {
    bool error = false;
    int32_t code = 0;
    ATTEXP(kExpression, result.data(), error, code);
    if (error) state.SkipWithError("refused");
    benchmark::DoNotOptimize(result.data());
  }
}
BENCHMARK(BM_Attexp)->Unit(benchmark::kMillisecond);

// One step of the plain loop: a column from two, as the evaluator applies
// an operator.
template <typename F>
void step(const std::vector<float>& a, const std::vector<float>& b, std::vector<float>& r, F f) {
  const float rmiss = 1.7e38f;
  // A missing operand (1.7e38) makes the result missing. Each element depends on index i alone, so
  // r may be the same vector as a or b, which several calls below rely on.
  for (int32_t i = 0; i < kItems; ++i) r[i] = (a[i] == rmiss || b[i] == rmiss) ? rmiss : f(a[i], b[i]);
}

// The ten operators in the evaluator's order; KEEP sees each column made.
template <typename Keep>
void plain(std::vector<float>& r, Keep keep) {
  auto& c = columns();
  std::vector<float> t1(kItems), t2(kItems), t3(kItems), one(kItems, 1.0f), half(kItems, 0.5f), two(kItems, 2.0f);
  step(c[0], c[1], t1, [](float a, float b) { return a + b; }); keep(t1);
  step(c[3], one, t2, [](float a, float b) { return a + b; }); keep(t2);
  // The division comes before the multiplication, so the product is (#1+#2)*(#3/(#4+1)). A zero
  // divisor would give the missing value, which step then carries through the later operators.
  step(c[2], t2, t2, [](float a, float b) { return b == 0 ? 1.7e38f : a / b; }); keep(t2);
  step(t1, t2, t1, [](float a, float b) { return a * b; }); keep(t1);
  // One-operand functions pass their column twice, since step wants two, and ignore the second.
  step(c[1], c[1], t3, [](float a, float) { return std::fabs(a); }); keep(t3);
  step(t3, t3, t3, [](float a, float) { return std::sqrt(a); }); keep(t3);
  step(t3, two, t3, [](float a, float b) { return std::pow(a, b); }); keep(t3);
  step(t1, t3, t1, [](float a, float b) { return a - b; }); keep(t1);
  step(c[0], half, t2, [](float a, float b) { return a * b; }); keep(t2);
  step(t1, t2, r, [](float a, float b) { return a + b; }); keep(r);
}

void BM_PlainLoop(benchmark::State& state) {
  std::vector<float> r(kItems);
  for (auto _ : state) {
    plain(r, [](std::vector<float>&) {});
    benchmark::DoNotOptimize(r.data());
  }
}
BENCHMARK(BM_PlainLoop)->Unit(benchmark::kMillisecond);

// The loop, each column written as a record and read back, one call each,
// and the operands read from the attribute file once each.
void BM_PlainLoopWithRecords(benchmark::State& state) {
  const std::string& input = sampleFile();
  std::string scratch = input + ".SCR";
  std::vector<float> r(kItems), back(kItems);
  const size_t bytes = sizeof(float) * kItems;
  for (auto _ : state) {
    int in = ::open(input.c_str(), O_RDONLY);
    for (int k = 0; k < 4; ++k) {
      // Byte offset of the values of attribute k: 481,200 for the first and 120,044 more for each
      // next one, that is 30,000 values and 11 words.
      off_t at = static_cast<off_t>(4) * (1024 / 4 + 33 + 4 * kItems + 11 + k * (11 + kItems));
      if (::pread(in, back.data(), bytes, at) < 0) state.SkipWithError("read");
    }
    ::close(in);
    int fd = ::open(scratch.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
    off_t at = 0;
    plain(r, [&](std::vector<float>& c) {
      // The reread lands in back and is not used further; the arithmetic goes on from memory. Ten
      // columns of 120,000 bytes leave a scratch file of 1,200,000 bytes, truncated again at the
      // next pass.
      if (::pwrite(fd, c.data(), bytes, at) < 0 || ::pread(fd, back.data(), bytes, at) < 0) state.SkipWithError("io");
      at += static_cast<off_t>(bytes);
    });
    ::close(fd);
    benchmark::DoNotOptimize(r.data());
  }
  std::filesystem::remove(scratch);
}
BENCHMARK(BM_PlainLoopWithRecords)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
