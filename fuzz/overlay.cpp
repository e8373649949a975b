// Random polygons and lines through the overlay core, plain and through the
// edge index: never a crash, and the same line, classes and status both
// ways; and random lines through the zone list reader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "processing/overlay.h"
#include "processing/polpol.h"

namespace {

// Turns the input into a polygon and a line, runs POLSEG on them twice, first without the edge
// index and then with it, and aborts if the two results differ. Bytes deals out the input and
// yields zeros once it is used up, so even a short input makes a full case. The first byte sets
// the mode: its top bit sends the rest to the zone list reader instead, and lower bits choose the
// coordinates, tolerance and capacity.
struct Bytes {
  const uint8_t* p;
  size_t n;
  uint8_t next() {
    if (n == 0) return 0;
    --n;
    return *p++;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  Bytes b{data, size};
  const uint8_t mode = b.next();
  if (mode & 0x80) {
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    size_t cut = text.find('\n');
    std::string head = text.substr(0, cut), list = cut == std::string::npos ? "" : text.substr(cut + 1);
    char name[10];
    int32_t n, codes[10];
    polpol::zoneEntry(head, list, name, n, codes);
    // The codes array holds ten entries, so a count outside 0 to 10 would mean a write past it or
    // a bad result.
    if (n < 0 || n > 10) std::abort();
    return 0;
  }
  const int np = 2 + b.next() % 40, nl = 1 + b.next() % 40;
  const bool lattice = mode & 1;
  // Bits 2 and 4 of the mode choose the tolerance: neither gives 0, bit 2 alone gives 1e-5, and
  // bit 4 gives 0.4 with or without bit 2.
  const double tol = (mode & 6) == 0 ? 0.0 : ((mode & 6) == 2 ? 1e-5 : 0.4);
  // With bit 8 set, the line has room for at most 7 points beyond its own, so added points soon
  // reach the limit.
  const int32_t cap = (mode & 8) ? nl + (b.next() % 8) : 10000;
  auto coord = [&]() {
    // Whole numbers from 0 to 12 make shared points and overlapping edges common, which scattered
    // values would rarely hit.
    if (lattice) return static_cast<float>(b.next() % 13);
    int16_t v = static_cast<int16_t>(b.next() | (b.next() << 8));
    return v / 256.0f;
  };
  std::vector<float> px, py, lx, ly;
  for (int i = 0; i < np; ++i) {
    px.push_back(coord());
    py.push_back(coord());
  }
  // Repeats the first point to close the ring, hence the count np + 1 in the calls below.
  px.push_back(px[0]);
  py.push_back(py[0]);
  for (int i = 0; i < nl; ++i) {
    lx.push_back(coord());
    ly.push_back(coord());
  }
  std::vector<float> x[2], y[2];
  std::vector<int32_t> st[2], cls[2];
  int32_t n[2], status[2];
  for (int m = 0; m < 2; ++m) {
    overlay::setEdgeIndex(m == 1);
    x[m].assign(10000, 0);
    y[m].assign(10000, 0);
    st[m].assign(10000, 0);
    cls[m].assign(10000, 0);
    std::copy(lx.begin(), lx.end(), x[m].begin());
    std::copy(ly.begin(), ly.end(), y[m].begin());
    n[m] = nl;
    POLSEG(px.data(), py.data(), np + 1, x[m].data(), y[m].data(), n[m], st[m].data(), cls[m].data(), tol, tol,
           cap, status[m]);
  }
  overlay::setEdgeIndex(true);
  if (status[0] != status[1]) std::abort();
  // Both runs must agree on status 99, but after it the points and classes are not compared.
  if (status[0] == 99) return 0;
  if (n[0] != n[1]) std::abort();
  for (int32_t i = 0; i < n[0]; ++i)
    if (x[0][i] != x[1][i] || y[0][i] != y[1][i] || st[0][i] != st[1][i] || cls[0][i] != cls[1][i]) std::abort();
  std::vector<char> keep;
  overlay::stretchKept(px.data(), py.data(), np + 1, x[1].data(), y[1].data(), cls[1].data(), n[1], tol, tol,
                       mode & 16, keep);
  return 0;
}
