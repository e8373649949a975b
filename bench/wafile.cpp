// The word-addressed layer against plain read/write of the same bytes, in
// the same run: 100 MB sequentially and small transfers at random word
// addresses. The plain forms move whole 1024-byte records or 64 KB blocks.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "files/wafile.h"

namespace {

// Two files in one temporary folder hold the data, one written through the WA calls and one
// through plain system calls. Every iteration opens and closes its file, so that cost is part of
// each time. The sequential writes are registered first and leave the files for the rest, while
// ensureFiles fills in for those a filter left out. Layer and plain random runs use the same list
// of addresses, and main removes the folder at the end.
constexpr int64_t kBytes = 100LL << 20;
// 104,857,600 bytes make 26,214,400 words, which fits the 32-bit word addresses.
constexpr int32_t kWordsTotal = static_cast<int32_t>(kBytes / 4);
constexpr int kRandomOps = 100000;
constexpr int32_t kRandomWords = 16;

const std::string& dir() {
  static std::string d = [] {
    std::string t = (std::filesystem::temp_directory_path() / "tarvo-bench-XXXXXX").string();
    return std::string(mkdtemp(t.data()));
  }();
  return d;
}
std::string layerFile() { return dir() + "/LAYER.DAT"; }
std::string plainFile() { return dir() + "/PLAIN.DAT"; }

// The reads need the files; a filtered run may not have written them.
void ensureFiles() {
  if (!std::filesystem::exists(layerFile())) {
    std::vector<int32_t> buf(256, 7);
    WAOPEN(1, layerFile(), 2);
    // Word addresses start at 1. WAPUTI moves wa on past the words it wrote, and the loop ends
    // only because of that: 102,400 calls of 256 words.
    int32_t wa = 1;
    while (wa <= kWordsTotal) WAPUTI(1, buf.data(), 256, wa);
    WACLOS(1);
  }
  // The copy keeps the layer's own file layout, including the 1024 bytes before word 1 that
  // plainOffset steps over.
  if (!std::filesystem::exists(plainFile())) std::filesystem::copy_file(layerFile(), plainFile());
}

// The layer: CHUNK words per call, the way record writers call it.
void BM_LayerSequentialWrite(benchmark::State& st) {
  int32_t chunk = static_cast<int32_t>(st.range(0));
  std::vector<int32_t> buf(chunk, 7);
  for (auto _ : st) {
    WAOPEN(1, layerFile(), 2);
    int32_t wa = 1;
    while (wa <= kWordsTotal) WAPUTI(1, buf.data(), chunk, wa);
    WACLOS(1);
  }
  st.SetBytesProcessed(st.iterations() * kBytes);
}

void BM_LayerSequentialRead(benchmark::State& st) {
  ensureFiles();
  int32_t chunk = static_cast<int32_t>(st.range(0));
  std::vector<int32_t> buf(chunk);
  for (auto _ : st) {
    WAOPEN(1, layerFile(), -1);
    int32_t wa = 1;
    while (wa <= kWordsTotal) WAGETI(1, buf.data(), chunk, wa);
    WACLOS(1);
    benchmark::DoNotOptimize(buf.data());
  }
  st.SetBytesProcessed(st.iterations() * kBytes);
}

// Plain write(2)/read(2) of the same bytes in blocks of BLOCK bytes.
void BM_PlainSequentialWrite(benchmark::State& st) {
  size_t block = static_cast<size_t>(st.range(0));
  std::vector<char> buf(block, 7);
  for (auto _ : st) {
    int fd = ::open(plainFile().c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
    // The extra 1024 bytes stand for the leading record of the layer's file. Blocks are written
    // whole, so 1024-byte blocks take 102,401 writes and 64 KB blocks take 1,601, the last one
    // running past the limit.
    for (int64_t done = 0; done < kBytes + 1024; done += static_cast<int64_t>(block))
      if (::write(fd, buf.data(), block) < 0) st.SkipWithError("write");
    ::close(fd);
  }
  st.SetBytesProcessed(st.iterations() * kBytes);
}

void BM_PlainSequentialRead(benchmark::State& st) {
  ensureFiles();
  size_t block = static_cast<size_t>(st.range(0));
  std::vector<char> buf(block);
  for (auto _ : st) {
    int fd = ::open(plainFile().c_str(), O_RDONLY);
    // Reads to the end of the file, so the amount follows the size the last writer left. An error
    // also ends the loop.
    while (::read(fd, buf.data(), block) > 0) {
    }
    ::close(fd);
    benchmark::DoNotOptimize(buf.data());
  }
  st.SetBytesProcessed(st.iterations() * kBytes);
}

std::vector<int32_t> randomAddresses() {
  std::mt19937 rng(99);
  std::vector<int32_t> wa(kRandomOps);
  // The remainder is at most kWordsTotal - 17, so addresses run from 1 to kWordsTotal - 16 and a
  // 16-word transfer stays within the data. The fixed seed gives the same list on each call.
  for (auto& w : wa) w = 1 + static_cast<int32_t>(rng() % (kWordsTotal - kRandomWords));
  return wa;
}

void BM_LayerRandomRead(benchmark::State& st) {
  ensureFiles();
  auto addrs = randomAddresses();
  int32_t buf[kRandomWords];
  for (auto _ : st) {
    WAOPEN(1, layerFile(), -1);
    for (int32_t a : addrs) {
      int32_t wa = a;
      WAGETI(1, buf, kRandomWords, wa);
    }
    WACLOS(1);
    benchmark::DoNotOptimize(buf);
  }
  st.SetItemsProcessed(st.iterations() * kRandomOps);
}

void BM_LayerRandomWrite(benchmark::State& st) {
  ensureFiles();
  auto addrs = randomAddresses();
  int32_t buf[kRandomWords] = {1};
  for (auto _ : st) {
    // Mode 1 is used here to change words in an existing file; the runs that write a file from its
    // start use mode 2.
    WAOPEN(1, layerFile(), 1);
    for (int32_t a : addrs) {
      int32_t wa = a;
      WAPUTI(1, buf, kRandomWords, wa);
    }
    WACLOS(1);
  }
  st.SetItemsProcessed(st.iterations() * kRandomOps);
}

// Word wa lies in the 256-word record (wa - 1) / 256, after one leading record of 1024 bytes. Word
// 1 is at byte 1024; word 300 is in the second data record, at 2048 + 4 * 43 = 2220.
off_t plainOffset(int32_t wa) { return 1024 * ((wa - 1) / 256 + 1) + 4 * ((wa - 1) % 256); }

void BM_PlainRandomRead(benchmark::State& st) {
  ensureFiles();
  auto addrs = randomAddresses();
  int32_t buf[kRandomWords];
  for (auto _ : st) {
    int fd = ::open(plainFile().c_str(), O_RDONLY);
    for (int32_t a : addrs)
      if (::pread(fd, buf, sizeof buf, plainOffset(a)) < 0) st.SkipWithError("pread");
    ::close(fd);
    benchmark::DoNotOptimize(buf);
  }
  st.SetItemsProcessed(st.iterations() * kRandomOps);
}

void BM_PlainRandomWrite(benchmark::State& st) {
  ensureFiles();
  auto addrs = randomAddresses();
  int32_t buf[kRandomWords] = {1};
  for (auto _ : st) {
    int fd = ::open(plainFile().c_str(), O_RDWR);
    for (int32_t a : addrs)
      if (::pwrite(fd, buf, sizeof buf, plainOffset(a)) < 0) st.SkipWithError("pwrite");
    ::close(fd);
  }
  st.SetItemsProcessed(st.iterations() * kRandomOps);
}

}  // namespace

// Writes first: the reads use the files they leave.
BENCHMARK(BM_LayerSequentialWrite)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond)->Iterations(3);
// The 64 KB run comes last, so its file is the one the plain reads find in a full run.
BENCHMARK(BM_PlainSequentialWrite)->Arg(1024)->Arg(65536)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LayerSequentialRead)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainSequentialRead)->Arg(1024)->Arg(65536)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LayerRandomRead)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainRandomRead)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LayerRandomWrite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainRandomWrite)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  // With an error code, a failed removal does not throw.
  std::filesystem::remove_all(dir(), ec);
  return 0;
}
