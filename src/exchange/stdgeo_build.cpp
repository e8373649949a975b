// Turning a standard text read into memory into the geographic file's
// records: idents become word addresses, segments learn their polygons, and
// the fast polygons, centroids and names lists are derived. Every word
// address is known before anything is written.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "common/fortran.h"
#include "exchange/stdgeo.h"

#include "files/geompred.h"
#include "files/namlst.h"

namespace exchange::stdgeo {

namespace {

// An Iw field of a message.
std::string iw(long long v, int w) { return fortran::formatI(v, w); }

// Only the first 10 characters count and the last 6 are blanks, so two 40-character point names
// that agree in their first 10 become one entry once namesList has run. The padding to exactly 16
// matters because namesList copies 16 characters from each entry.
std::string entry16(const std::string& name) {
  std::string e = name.substr(0, 10);
  e.resize(16, ' ');
  return e;
}

// Sorted, without duplicates and without the reserved names.
void namesList(std::vector<std::string>& entries) {
  // The sort works on one block of adjoining 16-character cells, so the strings are copied into it
  // and back. n is read again after the calls, as the number of names left, and entries shrinks to
  // it.
  std::vector<char> flat(entries.size() * 16);
  for (size_t i = 0; i < entries.size(); ++i) entries[i].copy(flat.data() + i * 16, 16);
  auto* list = reinterpret_cast<char(*)[16]>(flat.data());
  int32_t n = static_cast<int32_t>(entries.size());
  SRTNAM(list, n);
  UNQNAM(list, n);
  entries.resize(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) entries[static_cast<size_t>(i)].assign(list[i], 16);
}

std::string g20(float v) { return fortran::formatG(v, 20, 8); }

// Serves one build. wa_ is the next free word: each part of the file takes its address from wa_
// and then moves it on by the length of its records, so the order of the steps in runAll is the
// order of the file.
class Builder {
 public:
  Builder(const Data& d, Layout& l, Report& r) : d_(d), l_(l), r_(r) {}

  // The end address is set only on success. After a failure the layout is left partly filled and
  // only the message means anything.
  bool run(int32_t wa, std::string& message) {
    wa_ = wa;
    if (!runAll()) {
      message = message_;
      return false;
    }
    l_.end = wa_;
    return true;
  }

 private:
  bool fail(std::string m) {
    message_ = std::move(m);
    return false;
  }

  bool runAll() {
    const size_t nseg = d_.segments.size();
    l_.segmentWa.assign(nseg, 0);
    l_.leftPolygon.assign(nseg, 0);
    l_.rightPolygon.assign(nseg, 0);
    l_.lineName.resize(nseg);
    for (size_t i = 0; i < nseg; ++i) l_.lineName[i] = d_.segments[i].line;
    l_.refWa.assign(d_.refs.size(), 0);
    l_.polygonWa.assign(d_.polygons.size(), 0);
    // Exactly 10 characters, the width of a zone name. It stays for each polygon that no zone of
    // another name lists.
    l_.pinzon.assign(d_.polygons.size(), "NOT-INSIDE");
    l_.area.resize(d_.polygons.size());
    for (size_t i = 0; i < d_.polygons.size(); ++i) l_.area[i] = d_.polygons[i].area;
    // read() never touches the fourth range, so it arrives empty, with its minimum above its
    // maximum, and fastPolygons fills it.
    for (int i = 0; i < 4; ++i) {
      l_.fcmin[i] = d_.fcmin[i];
      l_.fcmax[i] = d_.fcmax[i];
    }
    l_.xs = d_.xs;
    l_.sl = d_.sl;
    l_.pz = d_.pz;

    // All records get their addresses before any ident is resolved, because a partition may name
    // records of a later one. With wa_ at 100, a segment of 2 codes, no address and 5 points takes
    // 20 + 2 + 10 = 32 words, and the next one starts at 132.
    for (Partition p : d_.order) place(p);
    l_.nseg = static_cast<int32_t>(nseg);
    l_.nnet = static_cast<int32_t>(d_.networks.size());
    l_.nzone = static_cast<int32_t>(d_.zones.size());
    l_.npnt = static_cast<int32_t>(d_.points.size());
    l_.npoly = static_cast<int32_t>(d_.polygons.size());

    // Later records of the same ident replace earlier ones in the index.
    for (size_t i = 0; i < nseg; ++i) segIndex_[d_.segments[i].ident] = static_cast<uint32_t>(i);
    // Polygons are indexed in level order, so among equal idents the one of the highest level
    // wins, and within one level the later in the text.
    for (uint32_t i : l_.polygonOrder) polIndex_[d_.polygons[i].ident] = i;

    // The resolving steps fill segOf_ and polOf_, which the zone steps below index without a
    // further check. They must therefore come first, and a failure must stop the build.
    const bool zones = !d_.zones.empty(), polys = !d_.polygons.empty(), nets = !d_.networks.empty();
    if (polys && !resolvePolygons()) return false;
    if (zones && !resolveZones()) return false;
    if (nets && !resolveNetworks()) return false;
    if (zones) {
      step("SET POLYGON WA IN SEGMENTS");
      // A polygon of the segment's left zone is entered on the left, and one of any other zone on
      // the right. With left A and right B, the polygon of zone B becomes rightPolygon. Polygons
      // come in level order, so a higher level overwrites a lower one on the same side, and a side
      // that no polygon claims keeps 0.
      for (uint32_t pi : l_.polygonOrder) {
        const Polygon& p = d_.polygons[pi];
        for (uint32_t k = p.segments.first; k < p.segments.first + p.segments.count; ++k) {
          uint32_t s = segOf_[k];
          if (p.zone == d_.segments[s].left) l_.leftPolygon[s] = l_.polygonWa[pi];
          else l_.rightPolygon[s] = l_.polygonWa[pi];
        }
      }
      step("SET UP ZONE CENTROIDS POINT PARTITION");
      // From here on wapnt and npnt describe the centroids, one for each polygon and without
      // feature codes: 3 polygons take 3 * 13 = 39 words. The site names below follow npnt, which
      // is why they then come from the polygons' zones.
      l_.wapnt = l_.centroidWa = wa_;
      l_.npnt = l_.npoly;
      wa_ += pointWords(0) * l_.npoly;
      if (!fastPolygons()) return false;
      step("SET UP ZONE NAMES LIST");
      l_.waznam = wa_;
      if (d_.zones.size() > static_cast<size_t>(kMaxItems)) return fail("TOO MANY ZONE NAMES");
      for (const Zone& z : d_.zones) l_.zoneNames.push_back(entry16(z.name));
      namesList(l_.zoneNames);
      l_.nznam = static_cast<int32_t>(l_.zoneNames.size());
      // An entry of 16 characters fills 4 words, here and in the two other names lists.
      wa_ += 4 * l_.nznam;
      step("FIND POLYGONS CONTAINING OTHER POLYGONS");
      // A zone may list a polygon that carries another zone's name; that polygon is recorded as
      // lying in the listing zone. If zone A lists a polygon of zone B, its pinzon becomes A. When
      // several such zones list it, the last in the text stays.
      for (size_t zi = 0; zi < d_.zones.size(); ++zi) {
        const Zone& z = d_.zones[zi];
        for (uint32_t k = z.polygons.first; k < z.polygons.first + z.polygons.count; ++k) {
          uint32_t pi = polOf_[k];
          if (d_.polygons[pi].zone != z.name) l_.pinzon[pi] = z.name;
        }
      }
    }
    if (nets) {
      step("SET UP LINE NAMES LIST");
      l_.walnam = wa_;
      if (d_.networks.size() > static_cast<size_t>(kMaxItems)) return fail("TOO MANY LINE NAMES");
      for (const Network& n : d_.networks) l_.lineNames.push_back(entry16(n.name));
      namesList(l_.lineNames);
      l_.nlnam = static_cast<int32_t>(l_.lineNames.size());
      wa_ += 4 * l_.nlnam;
    }
    if (l_.npnt > 0) {
      step("SET UP SITE NAMES LIST");
      l_.wasnam = wa_;
      if (l_.npnt > kMaxItems) return fail("TOO MANY SITES NAMES");
      if (zones)
        for (const Polygon& p : d_.polygons) l_.siteNames.push_back(entry16(p.zone));
      else
        for (const Point& p : d_.points) l_.siteNames.push_back(entry16(p.name));
      namesList(l_.siteNames);
      l_.nsnam = static_cast<int32_t>(l_.siteNames.size());
      wa_ += 4 * l_.nsnam;
    }
    // Only the room is set aside here, 5 words for each fast polygon.
    if (l_.nfast > 0) {
      l_.wapwnd = wa_;
      wa_ += 5 * l_.nfast;
    }

    // A window given in the text wins over the extent of the coordinates. The extent starts inside
    // out, so its minimum is at or below its maximum only after at least one point has been read.
    if (d_.windowGiven) std::copy(d_.window, d_.window + 4, l_.window);
    else if (d_.extent[0] <= d_.extent[1]) std::copy(d_.extent, d_.extent + 4, l_.window);
    // No data at all: the window stays as read rather than turning inside out.
    else std::copy(d_.window, d_.window + 4, l_.window);
    return true;
  }

  void step(const char* title) {
    if (r_.onStep) r_.onStep(title);
  }

  // read() refuses a second partition of the same kind, so each case runs at most once and the
  // pushed addresses line up with the records of Data by index.
  void place(Partition p) {
    switch (p) {
      case Partition::Segments:
        l_.waseg = wa_;
        for (size_t i = 0; i < d_.segments.size(); ++i) {
          l_.segmentWa[i] = wa_;
          wa_ += segmentWords(d_.segments[i]);
        }
        break;
      case Partition::Lines:
        l_.wanet = wa_;
        for (const Network& n : d_.networks) {
          l_.networkWa.push_back(wa_);
          wa_ += networkWords(n);
        }
        break;
      case Partition::Zones:
        l_.wazone = wa_;
        for (const Zone& z : d_.zones) {
          l_.zoneWa.push_back(wa_);
          wa_ += zoneWords(z);
        }
        break;
      case Partition::Points:
        l_.wapnt = wa_;
        for (const Point& pt : d_.points) {
          l_.pointWa.push_back(wa_);
          wa_ += pointWords(pt.codes.n);
        }
        break;
      case Partition::Polygons: {
        step("WRITE POLYGON RECORDS IN LEVEL ORDER");
        l_.wapoly = wa_;
        // One pass over all polygons for each level keeps the text order within a level. Levels 1,
        // 0, 1 give the order 1, 0, 2. The range must match the levels read() accepts, since a
        // polygon outside it would get no address. polygonWa is still indexed by text position.
        for (int32_t level = 0; level <= 9; ++level) {
          bool any = false;
          for (uint32_t i = 0; i < d_.polygons.size(); ++i) {
            const Polygon& q = d_.polygons[i];
            if (q.level != level) continue;
            any = true;
            l_.polygonOrder.push_back(i);
            l_.polygonWa[i] = wa_;
            wa_ += polygonWords(q);
            if (static_cast<int32_t>(q.segments.count) > l_.sp) l_.sp = static_cast<int32_t>(q.segments.count);
          }
          if (any) l_.maxlev = level;
        }
        break;
      }
    }
  }

  bool resolvePolygons() {
    step("RESOLVING POLYGON SEGMENT ADDRESSES");
    if (d_.segments.empty()) return fail("NO SEGMENTS FOR POLYGONS");
    // Runs parallel to refs, so an entry is found by the same k as the ident. Entries that belong
    // to zones or networks stay 0 and are not looked at.
    segOf_.assign(d_.refs.size(), 0);
    for (const Polygon& p : d_.polygons) {
      for (uint32_t k = p.segments.first; k < p.segments.first + p.segments.count; ++k) {
        int32_t id = d_.refs[k];
        // The sign of an ident gives the direction of travel, so the lookup uses its absolute
        // value. INT32_MIN is turned away first because its absolute value does not fit an
        // int32_t.
        auto it = id == 0 || id == INT32_MIN ? segIndex_.end() : segIndex_.find(std::abs(id));
        // An ident the file never defines has no address: refuse it here so
        // that no address 0 reaches the file.
        if (it == segIndex_.end())
          return fail(" POLYGON" + iw(p.ident, 9) + " NAMES UNDEFINED SEGMENT" + iw(id, 9));
        segOf_[k] = it->second;
        int32_t wa = l_.segmentWa[it->second];
        // The sign passes on to the address: ident -12 of a segment at word 300 becomes -300.
        l_.refWa[k] = id < 0 ? -wa : wa;
      }
    }
    return true;
  }

  bool resolveZones() {
    step("RESOLVE ZONE POLYGON ADDRESSES");
    if (d_.polygons.empty()) return fail("NO POLYGONS FOR ZONES");
    polOf_.assign(d_.refs.size(), 0);
    for (const Zone& z : d_.zones) {
      for (uint32_t k = z.polygons.first; k < z.polygons.first + z.polygons.count; ++k) {
        // Polygon idents carry no direction here. They are looked up as they stand, so a negative
        // one is undefined.
        auto it = polIndex_.find(d_.refs[k]);
        if (it == polIndex_.end())
          return fail(" ZONE " + z.name + " NAMES UNDEFINED POLYGON" + iw(d_.refs[k], 9));
        polOf_[k] = it->second;
        l_.refWa[k] = l_.polygonWa[it->second];
      }
    }
    return true;
  }

  bool resolveNetworks() {
    step("RESOLVING LINE NETWORK SEGMENT ADDRESSES");
    if (d_.segments.empty()) return fail("NO SEGMENTS FOR NETWORKS");
    for (const Network& n : d_.networks) {
      for (uint32_t k = n.segments.first; k < n.segments.first + n.segments.count; ++k) {
        int32_t id = d_.refs[k];
        auto it = id == 0 || id == INT32_MIN ? segIndex_.end() : segIndex_.find(std::abs(id));
        if (it == segIndex_.end())
          return fail(" LINE NETWORK " + n.name + " NAMES UNDEFINED SEGMENT" + iw(id, 9));
        int32_t wa = l_.segmentWa[it->second];
        l_.refWa[k] = id < 0 ? -wa : wa;
        // The network's name replaces the line name the segment had in the text. A segment in
        // several networks keeps the name of the last.
        l_.lineName[it->second] = n.name;
      }
    }
    return true;
  }

  void dump(const std::vector<float>& xs, const std::vector<float>& ys) {
    r_.log.push_back("");
    r_.log.push_back("");
    r_.log.push_back(" FIRST FEW POINTS IN FAULTY POLYGON ARE:");
    for (size_t i = 0; i < xs.size() && i < 100; ++i) r_.log.push_back(g20(xs[i]) + g20(ys[i]));
  }

  // Chains the segments of each polygon into one closed ring of points, in level order. It needs
  // segOf_ from resolvePolygons, and relies on read() having required at least one segment per
  // polygon and two points per segment, so that back() and front() below have a point to return.
  bool fastPolygons() {
    step("SET UP FAST DISPLAY POLYGONS");
    l_.wafast = wa_;
    l_.nfast = l_.npoly;
    float tx, ty;
    TOLSET(tx, ty, d_.window);
    // The tolerance code scales the base tolerance, and the zone builder's own tolerance is the
    // floor. A base of 0.5 with code 2 gives 1.0, but joinedWith 1.5 raises it to 1.5. With both
    // at 0, points must agree exactly, which the inclusive comparison in near still allows.
    tx = std::max(tx * static_cast<float>(d_.tolerance), d_.joinedWith[0]);
    ty = std::max(ty * static_cast<float>(d_.tolerance), d_.joinedWith[1]);
    auto near = [&](float x1, float y1, float x2, float y2) {
      return std::fabs(x1 - x2) <= tx && std::fabs(y1 - y2) <= ty;
    };
    // Filled only when some zone has codes. emplace keeps the first zone of a name, so a later
    // zone with the same name does not replace its codes.
    std::unordered_map<std::string, const Zone*> zoneByName;
    if (d_.zoneCodes)
      for (const Zone& z : d_.zones) zoneByName.emplace(z.name, &z);
    // Static because fastCodes keeps pointers to it after this method returns. The other pointers
    // lead into the zones of Data, so Data must stay alive and unchanged as long as the layout is
    // used.
    static const Codes none;
    int32_t extra = 0;
    std::vector<float> xs, ys;
    l_.fastPoints.reserve(d_.polygons.size());
    l_.fastX.reserve(d_.x.size());
    l_.fastY.reserve(d_.y.size());
    // Counts polygons in level order. The messages below show this number, not the ident.
    int32_t number = 0;
    for (uint32_t pi : l_.polygonOrder) {
      const Polygon& p = d_.polygons[pi];
      ++number;
      const Codes* codes = &none;
      if (d_.zoneCodes && p.zone != "OUTSIDE   ") {
        auto it = zoneByName.find(p.zone);
        if (it == zoneByName.end()) return fail("POLYGON ZONE NAME DOES NOT MATCH ZONES PARTITION");
        codes = &it->second->codes;
        for (int32_t c = 0; c < codes->n; ++c) {
          l_.fcmin[3] = std::min(l_.fcmin[3], codes->code[c]);
          l_.fcmax[3] = std::max(l_.fcmax[3], codes->code[c]);
        }
      }
      xs.clear();
      ys.clear();
      for (uint32_t k = p.segments.first; k < p.segments.first + p.segments.count; ++k) {
        const Segment& s = d_.segments[segOf_[k]];
        const bool reverse = d_.refs[k] < 0;
        const uint32_t n = s.points.count;
        for (uint32_t j = 0; j < n; ++j) {
          // A negative ident walks the segment backwards: with 4 points the offsets run 3, 2, 1,
          // 0.
          uint32_t at = s.points.first + (reverse ? n - 1 - j : j);
          float x = d_.x[at], y = d_.y[at];
          // The first point of each further segment must meet the last point so far and is then
          // dropped, so segments of 5 and 4 points give a run of 8. The dropped point does not
          // count towards the limit below.
          if (j == 0 && k != p.segments.first) {
            if (!near(x, y, xs.back(), ys.back())) {
              dump(xs, ys);
              return fail(" SEGMENTS DONT JOIN - POLYGON NO" + iw(number, 8));
            }
            continue;
          }
          if (xs.size() >= static_cast<size_t>(kMaxFastPoints)) {
            dump(xs, ys);
            return fail(" TOO MANY POINTS IN POLYGON NO" + iw(number, 8));
          }
          xs.push_back(x);
          ys.push_back(y);
        }
      }
      if (!near(xs.back(), ys.back(), xs.front(), ys.front())) {
        r_.log.push_back(" POLYGON NOT CLOSED - NO" + iw(number, 8));
        r_.log.push_back(" TOLERANCE" + fortran::formatF(tx, 20, 5) + fortran::formatF(ty, 20, 5));
        dump(xs, ys);
        r_.log.push_back(" EXTRA POINT GENERATED");
        if (xs.size() < static_cast<size_t>(kMaxFastPoints)) {
          xs.push_back(xs.front());
          ys.push_back(ys.front());
        }
        ++extra;
      }
      // Reached with two points that lie within the tolerance of each other; two points further
      // apart already became three when the ring was closed. The second point is repeated, so a, b
      // becomes a, b, b.
      if (xs.size() < 3) {
        ++extra;
        r_.log.push_back(" NOT ENOUGH POINTS IN POLYGON NO " + iw(number, 8));
        r_.log.push_back(" INTERNAL ZONE " + p.zone);
        r_.log.push_back(" EXTRA POINT GENERATED");
        xs.resize(3, xs.back());
        ys.resize(3, ys.back());
        xs[2] = xs[1];
        ys[2] = ys[1];
      }
      // The start must be taken before the points are appended.
      Run run{static_cast<uint32_t>(l_.fastX.size()), static_cast<uint32_t>(xs.size())};
      l_.fastX.insert(l_.fastX.end(), xs.begin(), xs.end());
      l_.fastY.insert(l_.fastY.end(), ys.begin(), ys.end());
      l_.fastPoints.push_back(run);
      l_.fastCodes.push_back(codes);
      l_.fastWa.push_back(wa_);
      l_.fastWindow.insert(l_.fastWindow.end(), p.window, p.window + 4);
      const int32_t npts = static_cast<int32_t>(xs.size());
      wa_ += fastWords(codes->n, npts);
      l_.xf = std::max(l_.xf, npts);
      // A positive area from the text is kept; otherwise the sum of mean x times the step in y
      // gives it. For the square (0,0), (2,0), (2,2), (0,2) only the side at x = 2 adds anything,
      // 2 * 2 = 4. fabs makes the result independent of the direction of the ring. The area is
      // stored by text position, unlike the fast arrays, which follow level order.
      if (p.area <= 0.0f) {
        double a = 0.0;
        for (size_t i = 1; i < xs.size(); ++i)
          a += (double(xs[i - 1]) + xs[i]) * 0.5 * (double(ys[i]) - ys[i - 1]);
        l_.area[pi] = static_cast<float>(std::fabs(a));
      }
    }
    if (extra > 0) r_.messages.push_back(" EXTRA POINTS GENERATED TO CLOSE" + iw(extra, 7) + " POLYGONS");
    return true;
  }

  const Data& d_;
  Layout& l_;
  Report& r_;
  std::string message_;
  int32_t wa_ = 0;
  std::unordered_map<int32_t, uint32_t> segIndex_, polIndex_;
  std::vector<uint32_t> segOf_, polOf_;  // per entry of Data::refs: the record it names
};

}  // namespace

bool build(const Data& data, int32_t wa, Layout& layout, Report& report, std::string& message) {
  // The layout starts empty on each call, while the report is added to, so lines from an earlier
  // call stay in it.
  layout = Layout{};
  Builder b(data, layout, report);
  return b.run(wa, message);
}

}  // namespace exchange::stdgeo
