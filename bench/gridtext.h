// The standard geographic text of the generated grids the benchmarks import:
// zones in rows of 200 cells 10 units square, zone Z (from 0) named "Z" and
// its number, made of segment Z + 1 alone.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace gridtext {

inline std::string i10(long v) {
  char b[16];
  std::snprintf(b, sizeof b, "%10ld", v);
  return b;
}

inline std::string r10(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%10.4f", v);
  return b;
}

inline std::string zoneName(int z) {
  char b[16];
  std::snprintf(b, sizeof b, "Z%-9d", z);
  return std::string(b, 10);
}

// The lower left corner of zone Z's cell.
inline double cellX(int z) {
  return (z % 200) * 10.0;
}
inline double cellY(int z) {
  return (z / 200) * 10.0;
}

// The title, the map's lines and the count of segments.
inline std::string heading(int zones) {
  return "GENERATED GRID\nMAP\n\n\nSEGMENTS\n" + i10(zones) + "\n";
}

// Zone Z's segment, from the zone to OUTSIDE: its line and its POINTS, four
// pairs a line.
inline void appendSegment(std::string& t, int z, const std::vector<std::pair<double, double>>& points) {
  t += i10(z + 1) + zoneName(z) + "OUTSIDE   " + i10(static_cast<int>(points.size())) + i10(0) + "\n";
  int k = 0;
  for (const auto& [x, y] : points) {
    t += r10(x) + r10(y);
    if (++k % 4 == 0) t += "\n";
  }
  if (k % 4) t += "\n";
}

// The ZONES and POLYGONS sections: each zone one polygon of its one segment,
// its box its cell's corner plus LO to HI on both axes.
inline void appendZonesAndPolygons(std::string& t, int zones, double lo, double hi) {
  t += "ZONES\n" + i10(zones) + "\n";
  for (int z = 0; z < zones; ++z) t += zoneName(z) + i10(1) + i10(0) + "\n" + i10(z + 1) + "\n";
  t += "POLYGONS\n" + i10(zones) + "\n";
  for (int z = 0; z < zones; ++z) {
    double x = cellX(z), y = cellY(z);
    t += i10(z + 1) + zoneName(z) + i10(1) + i10(0) + "\n" + r10(x + lo) + r10(x + hi) + r10(y + lo) +
         r10(y + hi) + r10(0) + r10(0) + r10(0) + "\n" + i10(z + 1) + "\n";
  }
}

// Every zone a square of side 9 at its cell's corner, its ring closed.
inline std::string squareGrid(int zones) {
  std::string t = heading(zones);
  for (int z = 0; z < zones; ++z) {
    double x = cellX(z), y = cellY(z);
    appendSegment(t, z, {{x, y}, {x, y + 9}, {x + 9, y + 9}, {x + 9, y}, {x, y}});
  }
  appendZonesAndPolygons(t, zones, 0, 9);
  return t;
}

}  // namespace gridtext
