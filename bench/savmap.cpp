// The checkpoint of a 30,000-item classed map, written and restored by
// SAVMAP, against one write and one read of the same bytes in the same run.
// The checkpoint keeps its words in memory beside the file and writes the
// records that changed.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/attarr.h"
#include "common/dialogs.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "executive/savmap.h"
#include "files/wafile.h"

void SAVMAP(int32_t& op);

namespace {

struct Quiet : ui::Dialogs {
  void showMessage(const std::string&, int32_t) override {}
  void setTitle(const std::string&) override {}
};

const std::string& dir() {
  static std::string d = [] {
    std::string t = (std::filesystem::temp_directory_path() / "tarvo-bench-XXXXXX").string();
    return std::string(mkdtemp(t.data()));
  }();
  return d;
}

// A map of 30,000 displayed zones classed by one attribute.
int32_t classedMap() {
  static Quiet quiet;
  ui::setDialogs(&quiet);
  MAPCOM.NDISP = 30000;
  for (int32_t i = 0; i < MAPCOM.NDISP; ++i) {
    std::snprintf(MAPLST[i], 17, "Z%09d      ", i);
    DSPFLG[i] = 1;
    ITMTYP[i] = 1;
    ITMCLS[0][i] = static_cast<int16_t>(i % 5 + 1);
    std::memcpy(QNTLS1[i], MAPLST[i], 16);
    ATTARR.ATTCOL[0][i + 1] = 1.5f * i;
    ATTARR.ATTVAL[0][i + 1] = 1.5f * i;
    ATTARR.ITMREF[0][i + 1] = static_cast<int16_t>(i + 1);
    ATTARR.ATTPTR[0][i + 1] = static_cast<int16_t>(i + 1);
  }
  MAPCOM.NQLST1 = MAPCOM.NATREC[0] = MAPCOM.NTOCLS[0] = 30000;
  state(st::NATTS) = 1;
  state(st::MTYPE) = 3;
  if (!wafile::isOpen(EXECOM.LUNSAV)) WAOPEN(EXECOM.LUNSAV, dir() + "/SAVE.TMP", 0);
  int32_t op = 1;
  SAVMAP(op);
  return SAVCOM.wa - 1;  // words of the checkpoint
}

// Between two nodes the classes change, as a new classification changes
// them; the rest of the map stays.
void BM_CheckpointWriteAndRestore(benchmark::State& st) {
  const int32_t words = classedMap();
  int16_t shift = 0;
  for (auto _ : st) {
    ++shift;
    for (int32_t i = 0; i < MAPCOM.NDISP; ++i) ITMCLS[0][i] = static_cast<int16_t>((i + shift) % 5 + 1);
    int32_t op = 1;
    SAVMAP(op);
    op = 2;
    SAVMAP(op);
    if (EXECOM.TSKOK != 1) st.SkipWithError("restore failed");
  }
  st.SetBytesProcessed(st.iterations() * int64_t{words} * 4 * 2);
  st.counters["words"] = words;
}

void BM_OneWriteOneRead(benchmark::State& st) {
  const int32_t words = classedMap();
  std::vector<char> buf(static_cast<size_t>(words) * 4 + 1024, 7), back(buf.size());
  const std::string path = dir() + "/PLAIN.TMP";
  for (auto _ : st) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT, 0600);
    if (::pwrite(fd, buf.data(), buf.size(), 0) != static_cast<ssize_t>(buf.size())) st.SkipWithError("write");
    if (::pread(fd, back.data(), back.size(), 0) != static_cast<ssize_t>(back.size())) st.SkipWithError("read");
    ::close(fd);
    benchmark::DoNotOptimize(back.data());
  }
  st.SetBytesProcessed(st.iterations() * static_cast<int64_t>(buf.size()) * 2);
}

BENCHMARK(BM_CheckpointWriteAndRestore)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneWriteOneRead)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
