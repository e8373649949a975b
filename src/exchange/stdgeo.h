// The standard geographic data text: reading it into memory with every
// consistency check, and deriving from it what the geographic file holds
// (addresses, fast polygons, centroids, names lists).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace exchange::stdgeo {

inline constexpr int32_t kMaxCodes = 10;
inline constexpr int32_t kMaxSegmentPoints = 5000;
inline constexpr int32_t kMaxPolygonSegments = 5000;
inline constexpr int32_t kMaxZonePolygons = 500;
inline constexpr int32_t kMaxNetworkSegments = 100;
inline constexpr int32_t kMaxFastPoints = 20000;
inline constexpr int32_t kMaxItems = 30000;
inline constexpr float kLarge = 1.7E38f;

struct Codes {
  int32_t n = 0;
  int32_t code[kMaxCodes] = {};
};

// Lists of points and idents live in the flat arrays of Data; each record
// keeps where its run starts and how long it is.
struct Run {
  uint32_t first = 0;
  uint32_t count = 0;
};

struct Segment {
  int32_t ident = 0;
  std::string left, right, line;  // 10 characters each
  Codes codes;
  bool hasAddress = false;
  std::string addressText;        // 30 characters
  int32_t address[6] = {};        // left first, right first, left second ...
  float length = 0.0f;
  Run points;                     // into Data::x, Data::y
};

struct Network {
  std::string name;
  float window[4] = {};
  Run segments;                   // idents, into Data::refs
};

struct Zone {
  std::string name;
  Codes codes;
  Run polygons;                   // idents, into Data::refs
};

struct Point {
  std::string name;               // 40 characters
  float x = 0.0f, y = 0.0f;
  Codes codes;
};

struct Polygon {
  int32_t ident = 0;
  std::string zone;
  int32_t level = 0;
  float window[4] = {};
  float labelX = 0.0f, labelY = 0.0f, area = 0.0f;
  Run segments;                   // signed idents, into Data::refs
};

enum class Partition { Segments, Lines, Zones, Points, Polygons };

struct Data {
  std::string title;              // 80 characters
  float window[4] = {};           // as read from the MAP partition
  bool windowGiven = false;
  int32_t proj = -1;              // only from the fixed temporary file
  int32_t ztype = 0;
  int32_t tolerance = 0;
  // The tolerances the zone builder joined this text's rings with (0 for
  // any other text): its polygons join with no less.
  float joinedWith[2] = {0.0f, 0.0f};
  bool zoneCodes = false;

  std::vector<Partition> order;   // partitions in the order of the text
  std::vector<Segment> segments;
  std::vector<Network> networks;
  std::vector<Zone> zones;
  std::vector<Point> points;
  std::vector<Polygon> polygons;  // in the order of the text
  std::vector<float> x, y;
  std::vector<int32_t> refs;

  float extent[4] = {kLarge, -kLarge, kLarge, -kLarge};
  // Feature-code ranges: zones, segments, points, fast polygons.
  int32_t fcmin[4] = {2147483647, 2147483647, 2147483647, 2147483647};
  int32_t fcmax[4] = {-2147483647, -2147483647, -2147483647, -2147483647};
  int32_t xs = 0, sl = 0, pz = 0, sp = 0, maxlev = 0;

  bool has(Partition p) const;
};

// Reads the whole text. OPTION 2 is the fixed temporary file, whose MAP
// projection code is taken. False with MESSAGE set (the text to show) when
// the text is refused. STEP, when given, receives the step titles.
using StepTitles = std::function<void(const std::string&)>;
bool read(std::string_view text, int32_t option, Data& data, std::string& message, const StepTitles& step = {});

// What the geographic file receives, every word address worked out before
// anything is written, so that each record is written once.
struct Layout {
  int32_t wazone = 0, wapoly = 0, waseg = 0, wapnt = 0, wanet = 0, wafast = 0, wapwnd = 0;
  int32_t waznam = 0, walnam = 0, wasnam = 0;
  int32_t nzone = 0, npoly = 0, nseg = 0, npnt = 0, nnet = 0, nfast = 0;
  int32_t nznam = 0, nlnam = 0, nsnam = 0;
  float window[4] = {};
  int32_t xs = 0, sl = 0, pz = 0, sp = 0, xf = 0, maxlev = 0;
  int32_t fcmin[4] = {}, fcmax[4] = {};
  int32_t end = 0;                // next free word address

  std::vector<int32_t> segmentWa;                    // per segment of Data
  std::vector<int32_t> leftPolygon, rightPolygon;    // per segment
  std::vector<std::string> lineName;                 // per segment, after the networks
  std::vector<int32_t> networkWa;                    // per network
  std::vector<int32_t> zoneWa;                       // per zone
  std::vector<int32_t> pointWa;                      // per point of the POINTS partition
  std::vector<uint32_t> polygonOrder;                // indexes into Data::polygons, level order
  std::vector<int32_t> polygonWa;                    // per polygon of Data
  std::vector<std::string> pinzon;                   // per polygon of Data
  std::vector<float> area;                           // per polygon of Data
  std::vector<int32_t> refWa;                        // Data::refs resolved to signed word addresses
  int32_t centroidWa = 0;                            // centroid points, one per polygon, text order

  // Fast polygons, one per polygon in level order.
  std::vector<Run> fastPoints;                       // into fastX, fastY
  std::vector<float> fastX, fastY;
  std::vector<const Codes*> fastCodes;               // the zone's codes, or none
  std::vector<int32_t> fastWa;
  std::vector<float> fastWindow;                     // 4 per fast polygon

  std::vector<std::string> zoneNames, lineNames, siteNames;  // 16 characters each
};

struct Report {
  StepTitles onStep;  // step titles as they come
  std::vector<std::string> log;       // lines for the output file
  std::vector<std::string> messages;  // messages shown on the way (not failures)
};

// Derives the layout from a text read by read(). WA is the first free word
// address. False with MESSAGE set when the data cannot make a file.
bool build(const Data& data, int32_t wa, Layout& layout, Report& report, std::string& message);

// Record lengths in words, as the geographic file lays them out.
inline int32_t zoneWords(const Zone& z) { return 5 + z.codes.n + static_cast<int32_t>(z.polygons.count); }
inline int32_t polygonWords(const Polygon& p) { return 16 + static_cast<int32_t>(p.segments.count); }
inline int32_t segmentWords(const Segment& s) {
  return 20 + s.codes.n + (s.hasAddress ? 15 : 0) + 2 * static_cast<int32_t>(s.points.count);
}
inline int32_t pointWords(int32_t ncodes) { return 13 + ncodes; }
inline int32_t networkWords(const Network& n) { return 8 + static_cast<int32_t>(n.segments.count); }
inline int32_t fastWords(int32_t ncodes, int32_t npts) { return 6 + ncodes + 2 * npts; }

}  // namespace exchange::stdgeo
