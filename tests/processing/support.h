// Zone building fixtures: a segments text imported with ENTGEO, the building
// names list and BLDZON run on it with scripted answers, and the standard
// text it wrote read back into a small model.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../exchange/support.h"
#include "../executive/fake_dialogs.h"
#include "common/execom.h"
#include "common/mapcom.h"
#include "exchange/entgeo.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/wafile.h"
#include "processing/bldcom.h"

// Builds segment texts in ten-character columns, imports them, runs BLDLST and then BLDZON with
// scripted answers, and parses the text that comes out into zones, polygons and segments. Run owns
// the scratch directory and resets the shared state, and its steps go in order: importSegments,
// build, output, with reimport afterwards if wanted. Text then answers questions about the result,
// such as the ring or signed area of a polygon. The writing helpers and the parser share one
// column layout, so a change to one needs the same change in the other.
void BLDLST(int32_t& option);
void BLDZON(int32_t& option);

namespace bldtest {

// Ten is a least width, so a longer number would push the later columns along. With four decimals
// -1234.5678 just fits.
inline std::string f10(double v, int d = 4) {
  char b[40];
  std::snprintf(b, sizeof b, "%10.*f", d, v);
  return b;
}
inline std::string i10(long long v) {
  char b[40];
  std::snprintf(b, sizeof b, "%10lld", v);
  return b;
}
// Cuts long names and pads short ones, so the field is exactly ten characters either way.
inline std::string a10(const std::string& s) {
  std::string r = s.substr(0, 10);
  r.resize(10, ' ');
  return r;
}

// A segment of the standard text: ident, left and right zones, line name, points.
inline std::string seg(int id, const std::string& left, const std::string& right, const std::vector<double>& xy,
                       const std::string& line = "") {
  // Columns of ten: ident, left zone, right zone, number of points, number of feature codes (0), a
  // blank field, line name. The name thus starts at 60, where Text looks for it.
  std::string s = i10(id) + a10(left) + a10(right) + i10(static_cast<long long>(xy.size() / 2)) + i10(0) +
                  std::string(10, ' ') + a10(line) + "\n";
  for (size_t i = 0; i < xy.size(); ++i) {
    s += f10(xy[i]);
    // Four points to a line. A square has five points, or ten values, and so takes a line of eight
    // and a line of two.
    if (i % 8 == 7 || i + 1 == xy.size()) s += "\n";
  }
  return s;
}

// A closed counter-clockwise square ring as one point list.
inline std::vector<double> square(double x0, double y0, double x1, double y1) {
  // The first corner is repeated at the end to close the ring, so it gives five points.
  return {x0, y0, x1, y0, x1, y1, x0, y1, x0, y0};
}

inline std::string segmentsText(const std::vector<std::string>& segs) {
  // The two empty lines stand where the map's window and codes go.
  std::string t = "FIXTURE\nMAP\n\n\nSEGMENTS\n" + i10(static_cast<long long>(segs.size())) + "\n";
  for (const std::string& s : segs) t += s;
  return t;
}

// What the text output says.
struct Text {
  struct Polygon {
    std::string zone;
    int nseg = 0, level = 0;
    double window[6] = {};
    double area = 0;
    // The area as printed, kept beside its value for tests of the format.
    std::string areaField;
    // Segment numbers in travel order, negative for a segment followed backwards.
    std::vector<int> segs;
  };
  struct Segment {
    std::string left, right, line;
    std::vector<double> x, y;
  };
  std::vector<std::string> lines;
  std::string mapWindow, mapCodes;
  std::map<std::string, std::vector<int>> zones;  // or lines
  // The map sorts by name, so the order of the text has to be kept separately.
  std::vector<std::string> zoneOrder;
  std::map<int, Polygon> polygons;
  std::map<int, Segment> segments;
  std::vector<int> segmentOrder;

  static std::string trim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
  // Reads N ten-character integers over as many lines as they take and leaves AT on the line after
  // them. With N at 0 no line is used up.
  static std::vector<int> ints(const std::vector<std::string>& l, size_t& at, int n) {
    std::vector<int> v;
    while (static_cast<int>(v.size()) < n) {
      const std::string& s = l[at++];
      for (size_t k = 0; k + 10 <= s.size() + 9 && static_cast<int>(v.size()) < n && k < s.size(); k += 10)
        v.push_back(std::stoi(s.substr(k, 10)));
    }
    return v;
  }
  static double real(const std::string& s, size_t k) { return std::stod(s.substr(k, 10)); }

  // Reads strictly forward with one line counter. A wrong heading is reported as a failed
  // expectation, while a text that ends early throws from lines.at.
  explicit Text(const std::string& body, bool lineNetworks = false) {
    std::istringstream in(body);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    // Starts at 1 to pass over the title.
    size_t at = 1;
    EXPECT_EQ(lines.at(at++), "MAP");
    mapWindow = lines.at(at++);
    mapCodes = lines.at(at++);
    EXPECT_EQ(lines.at(at++), lineNetworks ? "LINES" : "ZONES");
    const int nz = std::stoi(lines.at(at++));
    for (int i = 0; i < nz; ++i) {
      const std::string h = lines.at(at++);
      const std::string name = trim(h.substr(0, 10));
      const int n = std::stoi(h.substr(10, 10));
      if (lineNetworks) {
        ++at;  // the line's window
      } else {
        const int nfc = std::stoi(h.substr(20, 10));
        // The codes are not kept, but they must be read to move past their lines.
        if (nfc > 0) ints(lines, at, nfc);
      }
      zones[name] = ints(lines, at, n);
      zoneOrder.push_back(name);
    }
    if (!lineNetworks) {
      EXPECT_EQ(lines.at(at++), "POLYGONS");
      const int np = std::stoi(lines.at(at++));
      for (int i = 0; i < np; ++i) {
        const std::string h = lines.at(at++);
        Polygon p;
        const int id = std::stoi(h.substr(0, 10));
        p.zone = trim(h.substr(10, 10));
        p.nseg = std::stoi(h.substr(20, 10));
        p.level = std::stoi(h.substr(30, 10));
        const std::string g = lines.at(at++);
        // Six numbers fill columns 0 to 59, which puts the area at 60.
        for (int k = 0; k < 6; ++k) p.window[k] = real(g, 10 * k);
        p.areaField = g.substr(60, 10);
        p.area = std::stod(p.areaField);
        p.segs = ints(lines, at, p.nseg);
        polygons[id] = p;
      }
    }
    EXPECT_EQ(lines.at(at++), "SEGMENTS");
    const int ns = std::stoi(lines.at(at++));
    for (int i = 0; i < ns; ++i) {
      const std::string h = lines.at(at++);
      Segment s;
      const int id = std::stoi(h.substr(0, 10));
      s.left = trim(h.substr(10, 10));
      s.right = trim(h.substr(20, 10));
      // The name may be missing from the end of the line, and substr throws when it starts beyond
      // the end.
      if (h.size() > 60) s.line = trim(h.substr(60, 10));
      const int npts = std::stoi(h.substr(30, 10));
      const int nfc = std::stoi(h.substr(40, 10));
      if (nfc > 0) ints(lines, at, nfc);
      for (int k = 0; k < npts; k += 4) {
        const std::string& p = lines.at(at++);
        for (int m = 0; m < 4 && k + m < npts; ++m) {
          // A point takes 20 characters: point 2 of a line has x at column 40 and y at column 50.
          s.x.push_back(real(p, 20 * m));
          s.y.push_back(real(p, 20 * m + 10));
        }
      }
      segments[id] = s;
      segmentOrder.push_back(id);
    }
  }

  // The polygon's ring in travel order.
  void ring(const Polygon& p, std::vector<double>& xs, std::vector<double>& ys) const {
    xs.clear();
    ys.clear();
    for (int id : p.segs) {
      const Segment& s = segments.at(std::abs(id));
      const size_t n = s.x.size();
      // Segments after the first skip their starting point, which repeats the end of the one
      // before.
      for (size_t k = xs.empty() ? 0 : 1; k < n; ++k) {
        // A negative number walks from the far end: with 4 points, k = 1 reads index 2.
        const size_t at = id > 0 ? k : n - 1 - k;
        xs.push_back(s.x[at]);
        ys.push_back(s.y[at]);
      }
    }
  }
  // Sums trapezoids between the edges and the y axis, so a counter-clockwise ring comes out
  // positive. For square(0, 0, 2, 2) the right side gives (2 + 2) * 2 * 0.5 = 4 and the other
  // sides 0.
  double signedArea(const Polygon& p) const {
    std::vector<double> xs, ys;
    ring(p, xs, ys);
    double a = 0;
    for (size_t i = 1; i < xs.size(); ++i) a += (xs[i - 1] + xs[i]) * (ys[i] - ys[i - 1]) * 0.5;
    return a;
  }
  // "ident:zone:level:area" for every polygon, in number order.
  std::string polygonSummary() const {
    std::string s;
    for (const auto& [id, p] : polygons) {
      char b[120];
      std::snprintf(b, sizeof b, "%s%d:%s:%d:%.0f", s.empty() ? "" : " ", id, p.zone.c_str(), p.level, p.area);
      s += b;
    }
    return s;
  }
  // "ZONE=n,n" for every zone, in text order.
  std::string zoneSummary() const {
    std::string s;
    for (const std::string& z : zoneOrder) {
      if (!s.empty()) s += ' ';
      s += z + "=";
      const auto& v = zones.at(z);
      for (size_t i = 0; i < v.size(); ++i) {
        if (i) s += ',';
        s += std::to_string(v[i]);
      }
    }
    return s;
  }
};

// Under the checker (tools/bldcheck) each fixture leaves its segments text
// and what was built from it in $TARVO_BLDCHECK_DIR.
inline void forChecker(const std::string& name, const std::string& segments, const std::string& built) {
  // Unset or empty means an ordinary test run, and nothing is written. The directory must already
  // exist, as a stream that fails to open drops its text silently.
  const char* dir = std::getenv("TARVO_BLDCHECK_DIR");
  if (dir == nullptr || *dir == 0) return;
  std::ofstream(std::string(dir) + "/" + name + ".seg.dat", std::ios::binary) << segments;
  std::ofstream(std::string(dir) + "/" + name + ".out.dat", std::ios::binary) << built;
}

// The whole of file PATH, empty when there is none.
inline std::string slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The golden text of a fixture, empty when it has none.
inline std::string golden(const std::string& name) {
  std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/tests/processing/goldens/" + name + ".dat", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Fills a fixed-length field: blanks after a short value, a long one cut at N, and no terminating
// zero.
inline void slot(char* p, size_t n, const std::string& v) {
  std::memset(p, ' ', n);
  std::memcpy(p, v.data(), std::min(n, v.size()));
}

// One building session. Its state is partly global, so two of these must not be alive at once.
struct Run : InScratch {
  FakeDialogs ui;
  int32_t status = -1;

  // Clears what an earlier test left in the globals, then moves the log to a new file in the
  // scratch directory.
  Run() {
    filnam::resetSlots();
    bld::BLDCOM.NNAMES = 0;
    MAPCOM.BLDTOK = 0;
    seq::close(EXECOM.LUNLOG);
    seq::open(EXECOM.LUNLOG, "TARVO.OUT", seq::Mode::Write);
  }
  // This body runs before the base class is destroyed, so the files are closed while the scratch
  // directory is still in place.
  ~Run() {
    wafile::closeAll();
    seq::close(EXECOM.LUNLOG);
  }

  // Imports TEXT as IN.GEO, the input of the building commands.
  bool importSegments(const std::string& text) {
    put("IN.DAT", text);
    exchange::importGeographic(1, "IN.DAT", "IN.GEO", exchange::geoReaderFor(1));
    // Slot 5 is pointed at IN.GEO whether or not the import worked, so the return value has to be
    // checked.
    slot(filnam::inputFull(5), filnam::kFull, "IN.GEO");
    return EXECOM.TSKOK == 1;
  }
  bool command(void (*cmd)(int32_t&), int32_t op, std::vector<std::string> replies = {}) {
    // Answers go behind those still waiting; any that an earlier command left unused would be
    // taken first.
    for (auto& r : replies) ui.replies.push_back(r);
    EXECOM.TSKOK = 1;
    cmd(op);
    return EXECOM.TSKOK == 1;
  }
  // BLDLST then BLDZON with the two answers; text output to TARVO4.TMP or OUT.DAT.
  bool build(int32_t list, int32_t option, int maxseg = 100, int tol = 0) {
    slot(filnam::outputFull(8), filnam::kFull, "OUT.DAT");
    // The names list comes first because BLDZON builds from it; if it fails, BLDZON is not run.
    if (!command(BLDLST, list)) return false;
    return command(BLDZON, option, {"BUILT", std::to_string(maxseg), std::to_string(tol)});
  }
  std::string output(int32_t option) const {
    // Options 1 and 11 write the temporary file, the others the file named in slot 8. Pass the
    // same option that was given to build.
    std::ifstream in(option == 1 || option == 11 ? "TARVO4.TMP" : "OUT.DAT", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // ENTGEO option 2 on TARVO4.TMP into OUT.GEO.
  bool reimport() {
    EXECOM.TSKOK = 1;
    exchange::importGeographic(2, "", "OUT.GEO", exchange::geoReaderFor(2));
    return EXECOM.TSKOK == 1;
  }
  std::string log() const {
    // Closing brings buffered lines to disk before the file is read; opening again to append lets
    // the session go on logging.
    seq::close(EXECOM.LUNLOG);
    seq::open(EXECOM.LUNLOG, "TARVO.OUT", seq::Mode::Append);
    std::ifstream in("TARVO.OUT");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

}  // namespace bldtest
