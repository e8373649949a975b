// The overlay core shared by the points, segments and polygons overlays:
// SEGINT intersects two straight segments; POLSEG lays a line over one
// simple polygon, inserts its crossings and classes every line point
// (1 inside, -1 outside, 10 + status for a point on the boundary). The
// callers then cut the classed line into pieces (overlay::stretchKept).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The overlay work block. The polygon arrays hold a whole fast polygon; the
// line arrays have the same room, so that a polygon loaded as a line fits,
// but POLSEG never grows a line past the capacity it is given.
struct OVLWRK_t {
  static constexpr int32_t kRoom = 20001;
  int32_t NPOLA = 0;
  std::vector<float> XPOLA = std::vector<float>(kRoom), YPOLA = std::vector<float>(kRoom);
  int32_t NLINB = 0;
  std::vector<float> XLINB = std::vector<float>(kRoom), YLINB = std::vector<float>(kRoom);
  std::vector<int16_t> SECUSE = std::vector<int16_t>(10000);
  std::vector<int32_t> LINSTA = std::vector<int32_t>(kRoom), LINCLS = std::vector<int32_t>(kRoom);
  double TOLX = 0.0, TOLY = 0.0;
};
extern OVLWRK_t OVLWRK;

// RESULT 0 no intersection, 1 crossing at (XI, YI), 2 collinear; XI and YI
// are written only for 1.
void SEGINT(int32_t& result, double x1, double y1, double x2, double y2, double x3, double y3, double x4,
            double y4, double& xi, double& yi);

// Lays the line (NLINB points, grown in place) over the closed polygon of
// NPOLA points. STATUS 0, or 99 when the line reached CAPACITY (then no
// classes); LINSTA and LINCLS need room for CAPACITY points.
void POLSEG(const float* xpola, const float* ypola, int32_t npola, float* xlinb, float* ylinb, int32_t& nlinb,
            int32_t* linsta, int32_t* lincls, double tolx, double toly, int32_t capacity, int32_t& status);

namespace overlay {

// POLSEG finds its candidate edge pairs through an index of the polygon's
// edges (on by default) or by the plain all-pairs loop; both give the same
// line, the same classes and the same status.
void setEdgeIndex(bool on);
bool edgeIndex();

// The coincidence tolerance of a window's extent LO..HI in one coordinate:
// (|LO| + |HI|) x 1.0E-6, the value TOLSET gives for the window.
double windowTolerance(float lo, float hi);

// True when the segment A-B meets the closed box X +- TOLX, Y +- TOLY.
bool meetsBox(double ax, double ay, double bx, double by, double x, double y, double tolx, double toly);

// The edges of one polygon sorted into horizontal strips, for the
// point-in-polygon parity and for the edges near a box.
class EdgeIndex {
 public:
  // Keeps a copy of the polygon's points.
  void build(const float* xs, const float* ys, int32_t n);
  // True when built from these very points.
  bool holds(const float* xs, const float* ys, int32_t n) const;
  // PNTINP's answer, from the edges of the point's strip alone.
  bool inside(float x, float y) const;
  // Edges (0-based, ascending) whose window meets the box widened by a
  // little, so that no edge that SEGINT could meet is left out.
  void near(double xmin, double xmax, double ymin, double ymax, std::vector<int32_t>& out) const;
  // The margin near() gives a box (xmin, xmax, ymin, ymax), in place.
  static void widen(double* box);
  // True when some edge passes within TOLX, TOLY of the point (a closed box).
  bool onBoundary(double x, double y, double tolx, double toly) const;

 private:
  int32_t strip(double y) const {
    // Truncation is the floor here, and keeps the strips in the order of y.
    double s = (y - y0_) * inv_;
    if (!(s > 0.0)) return 0;
    if (s >= strips_ - 1) return strips_ - 1;
    return static_cast<int32_t>(s);
  }
  std::vector<float> x_, y_;
  int32_t n_ = -1;
  double y0_ = 0.0, inv_ = 0.0;
  int32_t strips_ = 0;
  struct Entry {
    int32_t edge, from;  // the edge and the first strip it lies in
    float x0, y0, x1, y1;
  };
  std::vector<int32_t> first_, span_;
  std::vector<Entry> entries_;
  double box_[4] = {0, 0, 0, 0};
};

// The index of a polygon, built afresh only when its points differ from
// those of the last two asked for; valid until the next call.
const EdgeIndex& indexFor(const float* xs, const float* ys, int32_t n);

// Point classes of a classed line that lie on the other boundary.
inline bool onBoundaryClass(int32_t c) { return c == 11 || c == 12 || c == 13 || c == -11 || c == -12 || c == -13; }

// Which stretches (point i to i+1) of a classed line a caller keeps:
// INSIDE true keeps those inside the polygon or on its boundary
// (intersections, segment clipping), false those outside (union). Between
// two boundary points the stretch's midpoint decides; one boundary end
// leaves it to the other end. KEEP gets NLINB - 1 flags.
void stretchKept(const float* xpola, const float* ypola, int32_t npola, const float* xlinb, const float* ylinb,
                 const int32_t* lincls, int32_t nlinb, double tolx, double toly, bool inside,
                 std::vector<char>& keep);

}  // namespace overlay
