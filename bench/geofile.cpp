// Reading every record of a geographic file of 30,000 zones through the
// record routines, against reading the same bytes with plain read().
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "files/geofile.h"
#include "files/wafile.h"

namespace {

constexpr int32_t kUnit = 121;
constexpr int32_t kZones = 30000;
constexpr int32_t kPoints = 24;  // per zone boundary

// Fills a field of exactly 10 characters with no terminator: k = 7 gives "Z7" and 8 blanks. The
// copy of 10 leaves out the zero that snprintf adds.
void name(char* field, int32_t k) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "Z%-9d", k);
  std::memcpy(field, buf, 10);
}

// One polygon of one closed segment per zone: segments, then polygons, then zones.
const std::string& sampleFile() {
  static std::string path;
  // A filled path means the file is already written, so both benchmarks read the same one. The
  // process number in the name keeps runs at the same time apart.
  if (!path.empty()) return path;
  path = (std::filesystem::temp_directory_path() / ("tarvo-bench-" + std::to_string(getpid()) + ".GEO")).string();
  // The shared blocks are cleared first, so header fields that are not set below go out as zero,
  // and the title as blanks.
  std::memset(&GEOCUR, 0, sizeof GEOCUR);
  std::memset(GEOTXT.FTITLE, ' ', 80);
  WAOPEN(kUnit, path, 2);
  int32_t wa;
  // This first header write takes up the header's place and sets wa to where the records begin.
  // Counts and section addresses are not known yet.
  GEOWHD(kUnit, wa);
  std::vector<int32_t> segAt(kZones), polyAt(kZones);
  GEOCUR.HDR.WASEG = wa;
  for (int32_t k = 0; k < kZones; ++k) {
    // wa holds the record's address before the write, and the write moves it on. The address is
    // kept because the polygon records refer to their segments by it, which is why segments are
    // written first.
    segAt[k] = wa;
    name(GEOTXT.LZONE, k);
    std::memcpy(GEOTXT.RZONE, "OUTSIDE   ", 10);
    std::memset(GEOTXT.LINNAM, ' ', 10);
    GEOCUR.NPTS = kPoints;
    float cx = static_cast<float>(k % 200), cy = static_cast<float>(k / 200);
    for (int32_t i = 0; i < kPoints; ++i) {
      // The remainder by 23 makes point 23 equal to point 0, so the ring is closed. The radius of
      // 0.4 keeps zones apart in their unit cells.
      float a = 6.2831853f * static_cast<float>(i % (kPoints - 1)) / (kPoints - 1);
      XBUF[i] = cx + 0.4f * std::cos(a);
      YBUF[i] = cy + 0.4f * std::sin(a);
    }
    GEOWSG(kUnit, wa);
  }
  GEOCUR.HDR.WAPOLY = wa;
  for (int32_t k = 0; k < kZones; ++k) {
    polyAt[k] = wa;
    name(GEOTXT.PZONE, k);
    std::memcpy(GEOTXT.PINZON, "NOT-INSIDE", 10);
    GEOCUR.NSEGP = 1;
    GEOLST.SEGLST[0] = segAt[k];
    GEOWPL(kUnit, wa);
  }
  GEOCUR.HDR.WAZONE = wa;
  for (int32_t k = 0; k < kZones; ++k) {
    name(GEOTXT.ZONNAM, k);
    GEOCUR.NPOLZ = 1;
    GEOCUR.NFCZ = 0;
    // A zone points to its polygon by address, as the polygon did to its segment.
    GEOLST.POLLST[0] = polyAt[k];
    GEOWZN(kUnit, wa);
  }
  GEOCUR.HDR.NZONE = GEOCUR.HDR.NPOLY = GEOCUR.HDR.NSEG = kZones;
  // The header is written again now that its counts and section addresses are known.
  GEOWHD(kUnit, wa);
  WACLOS(kUnit);
  return path;
}

// The same bytes with read(), in pieces of RANGE(0) bytes: 65536, and one
// 1024-byte record at a time as a direct-access file is read.
void BM_PlainRead(benchmark::State& state) {
  const std::string& path = sampleFile();
  std::vector<char> buf(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    int fd = ::open(path.c_str(), O_RDONLY);
    size_t total = 0;
    ssize_t n;
    while ((n = ::read(fd, buf.data(), buf.size())) > 0) total += static_cast<size_t>(n);
    ::close(fd);
    // Keeps the compiler from dropping the byte count as unused.
    benchmark::DoNotOptimize(total);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_PlainRead)->Arg(65536)->Arg(1024)->Unit(benchmark::kMillisecond);

void BM_ReadAllRecords(benchmark::State& state) {
  const std::string& path = sampleFile();
  for (auto _ : state) {
    int32_t status;
    GEORHD(kUnit, -1, path, status);
    // A copy, so that the bounds and section addresses below do not depend on what the record
    // reads put into the shared GEOCUR.
    const GEOHDR h = GEOCUR.HDR;
    int32_t wa = h.WASEG;
    // Each call moves wa on to the next record, so a section is read in sequence from its start
    // address.
    for (int32_t k = 0; k < h.NSEG; ++k) GEORSG(kUnit, wa);
    wa = h.WAPOLY;
    for (int32_t k = 0; k < h.NPOLY; ++k) GEORPL(kUnit, wa);
    wa = h.WAZONE;
    for (int32_t k = 0; k < h.NZONE; ++k) GEORZN(kUnit, wa);
    WACLOS(kUnit);
    benchmark::DoNotOptimize(XBUF[0]);
  }
  // Counts the full file size, as the plain read does, so the two byte rates can be compared
  // directly.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_ReadAllRecords)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  // The call returns the path of the file already made; if no benchmark needed it, it is written
  // here and then removed.
  std::filesystem::remove(sampleFile());
  return 0;
}
