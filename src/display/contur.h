// Contours of a site attribute: a Delaunay triangulation of the sites with a
// value, built by insertion with the circumcircle test, and in each triangle
// a straight segment for every class limit that crosses it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace contur {

// Sites as triangulated: normalised to the unit square (after the jitter),
// followed by the three enclosing vertices n + 1 to n + 3 (1-based numbers).
struct Tin {
  int32_t n = 0;             // data points
  std::vector<float> x, y, v;  // index 0 unused; points 1..n + 3
  // Triangles in slots 1..ntri (index 0 unused): vertex numbers, earlier
  // inserted first, and circumcircle centre and squared radius.
  std::vector<int32_t> a, b, c;
  std::vector<float> cx, cy, r2;
  int32_t ntri = 0;
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0, d = 0;  // extremes and scale D
};

// Deterministic uniform numbers in [0, 1), restarted by every seed.
class Random {
 public:
  explicit Random(uint32_t seed = 1) { reseed(seed); }
  void reseed(uint32_t seed) { s_ = seed % 2147483647u == 0 ? 1 : seed % 2147483647u; }
  float next() {
    s_ = static_cast<uint32_t>(static_cast<uint64_t>(s_) * 48271u % 2147483647u);
    return static_cast<float>(s_) / 2147483648.0f;
  }

 private:
  uint32_t s_ = 1;
};

// Jitters the points (X, Y, V 1-based, N of them) by JITTER units, seeded
// with 1, normalises them and inserts them one by one. PROGRESS, when set,
// is called before each point with its number. Returns false only when
// the free triangle slots run out (a damaged insertion).
bool triangulate(Tin& t, float jitter, const std::function<void(int32_t)>& progress = {});

// The segment of LEVEL in triangle K (normalised units); false when the
// triangle is skipped or the level does not cross it.
struct Segment {
  float x1, y1, x2, y2;
};
bool drawn(const Tin& t, int32_t k);
bool crossing(const Tin& t, int32_t k, float level, Segment& s);

// The triangulation kept from the last call, and dropping it.
const Tin& keptTriangulation();
void forget();

}  // namespace contur

// The command entry called by the sites layer of the map display: FILE the
// 50-character full name of the open geographic file; STATUS 0 done, the
// attribute reader's status, -1 too many points, 99 no site with a value.
void CONTUR(const char* file, int32_t& status);
