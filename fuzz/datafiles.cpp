// Feeds arbitrary bytes to the readers of the geographic, attribute, names
// and areas files. Each reader gets the input with its own version in word
// 26, so that the bytes reach the record readers; every refusal must come as
// a status or a WaError, never as an overrun.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/dialogs.h"
#include "files/attfile.h"
#include "files/cmbfile.h"
#include "files/geofile.h"
#include "files/namfile.h"
#include "files/wafile.h"

namespace {

// Writes one input up to four times to a single scratch path and lets a different reader open it
// each time. Each read function calls a header reader first and stops on a non-zero status, since
// the record calls after it rely on the counts and addresses that the header gave. The readers
// share unit 125 and global blocks such as GEOCUR and ATTCOM, so guarded closes all files before
// the next one starts.
struct Quiet : ui::Dialogs {
  void showMessage(const std::string&, int32_t) override {}
};

constexpr int32_t kUnit = 125;
constexpr int32_t kMaxRecords = 2000;

std::string scratch() { return "/tmp/tarvo-fuzz-datafiles-" + std::to_string(getpid()) + ".DAT"; }

void put(const std::string& path, std::vector<uint8_t> bytes, int32_t version) {
  // Word 26 starts at byte 1024 + 25 * 4 = 1124, so the input needs 1128 bytes to hold it; a
  // shorter one is written unchanged. The vector comes by value, so the caller's bytes stay
  // unstamped for the next reader.
  if (bytes.size() >= 1024 + 26 * 4) std::memcpy(&bytes[1024 + 25 * 4], &version, 4);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

template <class F>
void guarded(F f) {
  try {
    f();
  } catch (const WaError&) {
  }
  // Stands after the try block, so the files are closed whether the reader returned or threw.
  wafile::closeAll();
}

void readGeo() {
  int32_t status = 0;
  GEORHD(kUnit, -1, scratch(), status);
  if (status != 0) return;
  const GEOHDR h = GEOCUR.HDR;
  struct {
    int32_t wa, n;
    void (*read)(int32_t, int32_t&);
  } parts[] = {{h.WAZONE, h.NZONE, GEORZN}, {h.WAPOLY, h.NPOLY, GEORPL}, {h.WASEG, h.NSEG, GEORSG},
               {h.WAPNT, h.NPNT, GEORPT},   {h.WANET, h.NNET, GEORNT},   {h.WAFAST, h.NFAST, GEORFP},
               {h.WAPWND, h.NFAST, GEORPW}};
  for (auto& p : parts) {
    int32_t wa = p.wa;
    // The address goes by reference and nothing here moves it, so stepping to the next record is
    // left to the reader. The count comes from the input and may be huge, hence the cap of 2000
    // records; a zero or negative count reads nothing.
    for (int32_t k = 0; k < p.n && k < kMaxRecords; ++k) p.read(kUnit, wa);
  }
}

void readAtt() {
  int32_t status = 0;
  ATTRHD(kUnit, scratch(), status);
  if (status != 0) return;
  static float values[att::kMaxItems + 1];
  // Record numbers start at 1 here, unlike the loops that count from 0 and follow an address.
  for (int32_t n = 1; n <= ATTCOM.HDR.NATTR && n <= kMaxRecords; ++n) ATTRRC(kUnit, n, values);
}

void readNam() {
  int32_t status = 0, wa = 0;
  NAMRHD(kUnit, scratch(), wa, status);
  if (status != 0) return;
  static char names[nam::kMaxNames + 1][16];
  NAMRLS(kUnit, names, wa);
}

void readCmb() {
  int32_t status = 0, wa = 0;
  CMBRHD(kUnit, scratch(), wa, status);
  if (status != 0) return;
  for (int32_t k = 0; k < CMBCOM.HDR.NAREAS && k < kMaxRecords; ++k) CMBRAR(kUnit, wa);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Quiet quiet;
  ui::setDialogs(&quiet);
  std::vector<uint8_t> bytes(data, data + size);
  const std::string path = scratch();
  put(path, bytes, 10);
  guarded(readGeo);
  put(path, bytes, 2);
  guarded(readAtt);
  put(path, bytes, 2);
  guarded(readNam);
  put(path, bytes, 3);
  guarded(readCmb);
  std::remove(path.c_str());
  ui::setDialogs(nullptr);
  return 0;
}
