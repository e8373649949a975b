// Reading the standard geographic data text partition by partition. Nothing
// is repaired here; every record is checked against the capacities of the
// current-record blocks before it is kept.
#include <cmath>

#include "exchange/stdfields.h"
#include "common/fortran.h"
#include "exchange/stdgeo.h"
#include "files/textutil.h"

namespace exchange::stdgeo {

namespace {

// An Iw field of a message.
std::string iw(long long v, int w) { return fortran::formatI(v, w); }

// An empty string counts as blank too.
bool isBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// A record without codes leaves the range alone. If no record has codes, the minimum stays above
// the maximum, which marks the range as empty.
void widen(int32_t* lo, int32_t* hi, const Codes& c) {
  for (int32_t i = 0; i < c.n; ++i) {
    if (c.code[i] < *lo) *lo = c.code[i];
    if (c.code[i] > *hi) *hi = c.code[i];
  }
}

// Goes through the text once, from front to back. Each partition method consumes exactly the lines
// its counts announce, so that the next line runAll sees is a header again.
class Reader {
 public:
  Reader(std::string_view text, int32_t option, Data& d, const StepTitles& step)
      : lines_(text), option_(option), d_(d), step_(step) {}

  // The field routines may throw a TextFault in the middle of a record. It is turned into an
  // ordinary refusal here, so the caller sees only false and a message.
  bool run(std::string& message) {
    bool ok = false;
    try {
      ok = runAll();
    } catch (const fortran::TextFault& e) {
      fail(e.what());
    }
    if (!ok) {
      message = message_;
      return false;
    }
    return true;
  }

 private:
  void step(const char* title) {
    if (step_) step_(title);
  }

  bool fail(std::string m) {
    message_ = std::move(m);
    return false;
  }

  bool runAll() {
    std::string_view line;
    if (!lines_.next(line)) return fail("I/O ERROR READING MAP PARTITION");
    d_.title = fieldText(line, 0, 80);
    if (step_) step_(d_.title);
    if (!lines_.next(line)) return fail("ERROR READING START OF DATA FILE");
    if (fieldText(line, 0, 4) != "MAP ") return fail("FIRST PARTITION MUST BE MAP");
    if (!map()) return false;
    // After MAP the partitions may come in any order, and that order is kept in Data for build().
    // A line whose first four characters are blank is skipped between partitions; anything else
    // that is not a known header refuses the text.
    while (lines_.next(line)) {
      std::string h = fieldText(line, 0, 4);
      bool ok;
      if (h == "ZONE") ok = zones();
      else if (h == "SEGM") ok = segments();
      else if (h == "POIN") ok = points();
      else if (h == "POLY") ok = polygons();
      else if (h == "LINE") ok = networks();
      else if (h == "    ") continue;
      else return fail("INVALID PARTITION HEADER " + h);
      if (!ok) return false;
    }
    // Checked at the end because either partition may come first.
    if (d_.has(Partition::Zones) && d_.has(Partition::Lines)) return fail("BOTH ZONES & LINES IN THE FILE");
    return true;
  }

  // With a count of 0 there is no codes line, and reading one would swallow the next record.
  // Callers must check the count against kMaxCodes first, since the numbers go straight into the
  // fixed array.
  bool codesLine(Codes& c) { return c.n == 0 || readInts(lines_, c.code, c.n); }

  bool map() {
    step("PROCESSING MAP PARTITION");
    float w[4];
    if (!readReals(lines_, w, 4, 0)) return fail("I/O ERROR READING MAP PARTITION");
    for (int i = 0; i < 4; ++i) d_.window[i] = w[i];
    // Equal first and second values, such as four zeros, mean that no window was given. build()
    // then takes the extent of the coordinates, and polygons are not checked against the map
    // window.
    d_.windowGiven = w[0] != w[1];
    if (d_.windowGiven && !(w[0] < w[1] && w[2] < w[3])) return fail("MAP WINDOW INVALID");
    int32_t codes[3];
    if (!readInts(lines_, codes, 3)) return fail("I/O ERROR READING MAP PARTITION");
    // With any other option the code is read and dropped, and proj stays -1.
    if (option_ == 2) d_.proj = codes[0];
    d_.ztype = codes[1];
    if (codes[2] < 0 || codes[2] > 3) return fail("TOLERANCE NOT 0-3");
    d_.tolerance = codes[2];
    return true;
  }

  // A count that would otherwise read the partition's records as headers.
  bool negative(const char* what, int32_t n) { return fail(std::string("NUMBER OF ") + what + " IS NEGATIVE" + iw(n, 9)); }

  // The count line of a partition; false when it does not read.
  bool count(int32_t& n) { return readInts(lines_, &n, 1); }

  bool segments() {
    step("PROCESSING SEGMENTS PARTITION");
    if (d_.has(Partition::Segments)) return fail("TOO MANY SEGMENTS PARTITIONS");
    d_.order.push_back(Partition::Segments);
    int32_t n;
    if (!count(n)) return fail("ERROR READING NUMBER OF SEGMENTS");
    if (n < 0) return negative("SEGMENTS", n);
    // Ident of the last complete segment, shown in the error messages so that the user can find
    // the place in the text; 0 means the first segment already failed.
    int32_t last = 0;
    const std::string ioError = " I/O ERROR READING LINE AFTER NO";
    std::string_view line;
    for (int32_t i = 0; i < n; ++i) {
      // A text cut off before the announced count is an input error, not
      // the end of the data.
      if (!lines_.next(line)) return fail(ioError + iw(last, 8));
      Segment s;
      int32_t npts;
      if (!fieldInt(line, 0, 10, s.ident) || !fieldInt(line, 30, 10, npts) || !fieldInt(line, 40, 10, s.codes.n))
        return fail(ioError + iw(last, 8));
      s.left = fieldText(line, 10, 10);
      s.right = fieldText(line, 20, 10);
      // A blank side becomes a full 10-character name, so that it compares equal to a polygon's
      // zone field in build().
      if (isBlank(s.left)) s.left = "OUTSIDE   ";
      if (isBlank(s.right)) s.right = "OUTSIDE   ";
      // Any mark in this field announces two more inputs after the codes: the address text and its
      // six numbers.
      s.hasAddress = !isBlank(fieldText(line, 50, 10));
      s.line = fieldText(line, 60, 10);
      if (isBlank(s.line)) {
        // INTCHR writes into the string's own buffer, so the string must already have its 10
        // characters. The ident then serves as the line name.
        s.line.assign(10, ' ');
        INTCHR(s.ident, s.line.data());
      }
      if (s.codes.n < 0 || s.codes.n > kMaxCodes) return fail("INVALID NO FC IN SEGMENT" + iw(s.codes.n, 5));
      if (!codesLine(s.codes)) return fail(ioError + iw(last, 8));
      widen(&d_.fcmin[1], &d_.fcmax[1], s.codes);
      if (s.hasAddress) {
        if (!lines_.next(line)) return fail(ioError + iw(last, 8));
        s.addressText = fieldText(line, 0, 30);
        int32_t a[6];
        if (!readInts(lines_, a, 6)) return fail(ioError + iw(last, 8));
        if (isBlank(s.addressText) || a[0] < 0 || a[1] < 0 || a[3] < 0 || a[4] < 0)
          return fail("INVALID ADDRESS " + s.addressText);
        // The text gives the three left numbers and then the three right ones, while the record
        // wants them in pairs. The input 1 2 3 4 5 6 is stored as 1 4 2 5 3 6.
        const int order[6] = {0, 3, 1, 4, 2, 5};
        for (int k = 0; k < 6; ++k) s.address[k] = a[order[k]];
      }
      // Two points are the least that build() can chain into a ring.
      if (npts < 2 || npts > kMaxSegmentPoints) return fail("INVALID NO POINTS IN SEGMENT" + iw(npts, 5));
      // Polygons and networks use the sign of an ident for direction, and 0 has no sign, so
      // neither can name a segment.
      if (s.ident < 1) return fail("SEGMENTS MUST HAVE POSITIVE IDENTS" + iw(s.ident, 8));
      if (!points(s.points, npts)) return fail(ioError + iw(last, 8));
      if (npts > d_.xs) d_.xs = npts;
      // The length is the sum of the straight steps between points, added up in double: (0,0),
      // (3,4), (3,10) give 5 + 6 = 11. Without an address it stays 0.
      if (s.hasAddress) {
        double len = 0.0;
        for (uint32_t k = s.points.first + 1; k < s.points.first + s.points.count; ++k)
          len += std::hypot(double(d_.x[k]) - d_.x[k - 1], double(d_.y[k]) - d_.y[k - 1]);
        s.length = static_cast<float>(len);
      }
      last = s.ident;
      d_.segments.push_back(std::move(s));
    }
    return true;
  }

  // NPTS coordinate pairs, four to a line, into the flat arrays.
  bool points(Run& run, int32_t npts) {
    run.first = static_cast<uint32_t>(d_.x.size());
    run.count = static_cast<uint32_t>(npts);
    float xy[8];
    std::string_view line;
    for (int32_t i = 0; i < npts; i += 4) {
      // The last line may hold fewer than four pairs: 10 points come as 4, 4 and 2. Only the
      // fields of those pairs are read.
      int32_t m = npts - i < 4 ? npts - i : 4;
      if (!lines_.next(line)) return false;
      for (int32_t k = 0; k < 2 * m; ++k)
        if (!fieldReal(line, static_cast<size_t>(k) * 10, 10, 0, xy[k])) return false;
      for (int32_t k = 0; k < m; ++k) {
        float x = xy[2 * k], y = xy[2 * k + 1];
        d_.x.push_back(x);
        d_.y.push_back(y);
        extend(x, y);
      }
    }
    return true;
  }

  // Both sides are tested separately, without else, because the first point must replace the lower
  // and the upper starting value alike.
  void extend(float x, float y) {
    if (x < d_.extent[0]) d_.extent[0] = x;
    if (x > d_.extent[1]) d_.extent[1] = x;
    if (y < d_.extent[2]) d_.extent[2] = y;
    if (y > d_.extent[3]) d_.extent[3] = y;
  }

  // N idents into the flat reference array.
  bool idents(Run& run, int32_t n) {
    run.first = static_cast<uint32_t>(d_.refs.size());
    run.count = static_cast<uint32_t>(n);
    // The array grows before the pointer is taken, as growing may move it. For the same reason a
    // record keeps an index and a count, not a pointer.
    d_.refs.resize(d_.refs.size() + static_cast<size_t>(n));
    return readInts(lines_, d_.refs.data() + run.first, n);
  }

  bool networks() {
    step("PROCESSING LINES PARTITION");
    if (d_.has(Partition::Lines)) return fail("TOO MANY LINES PARTITIONS");
    d_.order.push_back(Partition::Lines);
    int32_t n;
    if (!count(n)) return fail("I/O ERROR READING NUMBER OF LINE NETWORKS");
    if (n < 0) return negative("LINE NETWORKS", n);
    std::string last = "FIRST LINE";
    std::string_view line;
    for (int32_t i = 0; i < n; ++i) {
      const std::string ioError = " I/O ERROR READING LINE NETWORK AFTER " + last;
      if (!lines_.next(line)) return fail(ioError);
      Network net;
      int32_t nseg;
      net.name = fieldText(line, 0, 10);
      if (!fieldInt(line, 10, 10, nseg)) return fail(ioError);
      if (nseg < 1 || nseg > kMaxNetworkSegments) return fail("ILLEGAL NO SEGMENTS IN LINE NETWORK " + net.name);
      if (!readReals(lines_, net.window, 4, 0)) return fail(ioError);
      const float* w = net.window;
      if (!(w[0] < w[1]) && !(w[2] < w[3])) return fail("INVALID WINDOW IN LINE NETWORK " + net.name);
      const float* m = d_.window;
      if (w[0] < m[0] || w[2] < m[2] || w[1] > m[1] || w[3] > m[3])
        return fail(" WINDOW OF LINE NETWORK " + net.name + " OUTSIDE MAP WINDOW");
      if (!idents(net.segments, nseg)) return fail(ioError);
      if (nseg > d_.sl) d_.sl = nseg;
      // The name goes into the next error message, so it is copied before the network is moved
      // away.
      last = net.name;
      d_.networks.push_back(std::move(net));
    }
    return true;
  }

  bool zones() {
    step("PROCESSING ZONES PARTITION");
    if (d_.has(Partition::Zones)) return fail("TOO MANY ZONES PARTITIONS");
    d_.order.push_back(Partition::Zones);
    int32_t n;
    if (!count(n)) return fail("I/O ERROR READING NUMBER OF ZONES");
    if (n < 0) return negative("ZONES", n);
    std::string last = "FIRSTZONE ";
    std::string_view line;
    for (int32_t i = 0; i < n; ++i) {
      const std::string ioError = " I/O ERROR READING ZONE AFTER " + last;
      if (!lines_.next(line)) return fail(ioError);
      Zone z;
      int32_t npol;
      z.name = fieldText(line, 0, 10);
      if (!fieldInt(line, 10, 10, npol) || !fieldInt(line, 20, 10, z.codes.n)) return fail(ioError);
      // As with networks, the count is checked before idents() makes room for that many entries.
      if (npol < 1 || npol > kMaxZonePolygons) return fail(" ILLEGAL NO POLYGONS IN ZONE " + z.name);
      if (z.codes.n < 0 || z.codes.n > kMaxCodes) return fail("INVALID NO FC IN ZONE" + iw(z.codes.n, 5));
      if (z.codes.n > 0) {
        // One zone with codes is enough to set this for the whole text. build() then requires the
        // zone name of each polygon, other than OUTSIDE, to be found in the zones partition.
        d_.zoneCodes = true;
        if (!codesLine(z.codes)) return fail(ioError);
        widen(&d_.fcmin[0], &d_.fcmax[0], z.codes);
      }
      if (!idents(z.polygons, npol)) return fail(ioError);
      if (npol > d_.pz) d_.pz = npol;
      last = z.name;
      d_.zones.push_back(std::move(z));
    }
    return true;
  }

  bool points() {
    step("PROCESSING POINTS SEGMENT");
    if (d_.has(Partition::Points)) return fail("TOO MANY POINTS PARTITIONS");
    d_.order.push_back(Partition::Points);
    int32_t n;
    if (!count(n)) return fail("I/O ERROR READING NUMBER OF POINTS");
    if (n < 0) return negative("POINTS", n);
    std::string_view line;
    for (int32_t i = 0; i < n; ++i) {
      // Points have no ident, so the message gives the position in the partition, counted from 1.
      const std::string ioError = " I/O ERROR READING POINT NUMBER" + iw(i + 1, 9);
      if (!lines_.next(line)) return fail(ioError);
      Point p;
      if (!fieldReal(line, 0, 10, 5, p.x) || !fieldReal(line, 10, 10, 5, p.y) || !fieldInt(line, 60, 10, p.codes.n))
        return fail(ioError);
      p.name = fieldText(line, 20, 40);
      if (p.codes.n < 0 || p.codes.n > kMaxCodes) return fail("INVALID NO FC IN POINT" + iw(p.codes.n, 5));
      if (!codesLine(p.codes)) return fail(ioError);
      widen(&d_.fcmin[2], &d_.fcmax[2], p.codes);
      // Single points widen the extent just as segment points do, so a text of points alone still
      // yields a window.
      extend(p.x, p.y);
      d_.points.push_back(std::move(p));
    }
    return true;
  }

  bool polygons() {
    step("PROCESSING POLYGONS PARTITION");
    if (d_.has(Partition::Polygons)) return fail("MORE THAN ONE POLYGONS PARTITION");
    d_.order.push_back(Partition::Polygons);
    int32_t n;
    if (!count(n)) return fail("ERROR READING NUMBER OF POLYGONS");
    if (n < 0) return negative("POLYGONS", n);
    // The other partitions may announce 0 records; this one must hold at least one.
    if (n < 1) return fail(" ILLEGAL NO POLYGONS" + iw(n, 9));
    int32_t last = 0;
    std::string_view line;
    for (int32_t i = 0; i < n; ++i) {
      const std::string ioError = " I/O ERROR AFTER POLYGON" + iw(last, 8);
      if (!lines_.next(line)) return fail(ioError);
      Polygon p;
      int32_t nseg;
      p.zone = fieldText(line, 10, 10);
      if (!fieldInt(line, 0, 10, p.ident) || !fieldInt(line, 20, 10, nseg) || !fieldInt(line, 30, 10, p.level))
        return fail(ioError);
      if (p.ident < 1) return fail(" ILLEGAL POLYGON IDENT NUMBER" + iw(p.ident, 9));
      if (nseg < 1 || nseg > kMaxPolygonSegments) return fail(" ILLEGAL NO SEGMENTS IN POLYGON NO" + iw(p.ident, 9));
      // build() places polygons level by level from 0 to 9, so this bound and that loop must
      // change together.
      if (p.level < 0 || p.level > 9) return fail(" ILLEGAL LEVEL IN POLYGON NO" + iw(p.ident, 8));
      float g[7];
      if (!readReals(lines_, g, 7, 0)) return fail(ioError);
      for (int k = 0; k < 4; ++k) p.window[k] = g[k];
      // Equal limits are accepted, so a window may be flat in either direction.
      if (g[0] > g[1] || g[2] > g[3]) return fail(" INVALID WINDOW IN POLYGON" + iw(p.ident, 9));
      const float* m = d_.window;
      if (d_.windowGiven && (g[0] < m[0] || g[2] < m[2] || g[1] > m[1] || g[3] > m[3]))
        return fail(" WINDOW OF POLYGON" + iw(p.ident, 9) + " OUTSIDE MAP WINDOW");
      p.labelX = g[4];
      p.labelY = g[5];
      // A label at exactly 0, 0 counts as not given and moves to the middle of the window: limits
      // 10, 20, 30, 50 give 15, 40.
      if (p.labelX == 0.0f && p.labelY == 0.0f) {
        p.labelX = (g[0] + g[1]) * 0.5f;
        p.labelY = (g[2] + g[3]) * 0.5f;
      }
      p.area = g[6];
      // Only the numbers are stored here. Whether the segments exist is settled in build(),
      // because their partition may follow this one.
      if (!idents(p.segments, nseg)) return fail(ioError);
      last = p.ident;
      d_.polygons.push_back(std::move(p));
    }
    return true;
  }

  TextLines lines_;
  int32_t option_;
  Data& d_;
  // Held by reference, so the caller's function must outlive the Reader; read() ensures this by
  // using the Reader only within the call.
  const StepTitles& step_;
  std::string message_;
};

}  // namespace

// A partition is entered in order as soon as its header has been accepted, so this is true also
// for one that announces 0 records.
bool Data::has(Partition p) const {
  for (Partition q : order)
    if (q == p) return true;
  return false;
}

bool read(std::string_view text, int32_t option, Data& data, std::string& message, const StepTitles& step) {
  // Clears what an earlier read left behind. After a refusal data holds the records accepted up to
  // that point, so it must not go on to build().
  data = Data{};
  Reader r(text, option, data, step);
  return r.run(message);
}

}  // namespace exchange::stdgeo
