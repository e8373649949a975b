// Small writers of standard geographic text for the fixtures.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace stdtext {

// Right-justified in ten columns, so 12 gets eight leading blanks; a number of more than ten
// characters is not cut and pushes the later fields out of their columns.
inline std::string i10(long long v) {
  char b[32];
  std::snprintf(b, sizeof b, "%10lld", v);
  return b;
}

// Cuts or pads to exactly W characters: "A" in 10 becomes A and nine blanks, and a longer name
// loses its tail.
inline std::string a(const std::string& s, size_t w) {
  std::string r = s.substr(0, w);
  r.resize(w, ' ');
  return r;
}

// Four decimals are kept, so offsets under 0.0001 can vanish in rounding. 99999.9999 just fills
// the ten columns; 100000 takes eleven.
inline std::string r10(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%10.4f", v);
  return b;
}

// 8 integers a line.
inline std::string ints(std::initializer_list<long long> v) {
  std::string out;
  int k = 0;
  for (long long x : v) {
    out += i10(x);
    if (++k % 8 == 0) out += "\n";
  }
  // Eight values have already ended their line in the loop, so none is added; an empty list still
  // gives one blank line.
  if (k % 8 != 0 || k == 0) out += "\n";
  return out;
}

inline std::string reals(const std::vector<double>& v) {
  std::string out;
  size_t k = 0;
  for (double x : v) {
    out += r10(x);
    if (++k % 8 == 0) out += "\n";
  }
  if (k % 8 != 0 || k == 0) out += "\n";
  return out;
}

inline std::string map(std::vector<double> window = {0, 0, 0, 0}, int proj = 0, int ztype = 0, int tol = 0) {
  return "MAP\n" + reals(window) + ints({proj, ztype, tol});
}

// A segment with its header, no codes, no address, and its points.
inline std::string segment(long long ident, const std::string& left, const std::string& right,
                           const std::vector<double>& xy) {
  // XY holds x, y pairs, so six values are written as a count of 3 points.
  return i10(ident) + a(left, 10) + a(right, 10) + i10(static_cast<long long>(xy.size() / 2)) + i10(0) + "\n" +
         reals(xy);
}

inline std::string zone(const std::string& name, std::initializer_list<long long> polys) {
  return a(name, 10) + i10(static_cast<long long>(polys.size())) + i10(0) + "\n" + ints(polys);
}

inline std::string polygon(long long ident, const std::string& zone, int level, const std::vector<double>& geom,
                           std::initializer_list<long long> segs) {
  return i10(ident) + a(zone, 10) + i10(static_cast<long long>(segs.size())) + i10(level) + "\n" + reals(geom) +
         ints(segs);
}

}  // namespace stdtext
