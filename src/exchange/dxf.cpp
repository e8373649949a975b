// DXF: a drawing exchange file's ENTITIES section made into points (TEXT,
// POINT), segments (LINE, open POLYLINE) and fast polygons (closed
// POLYLINE), in four passes: points, LINE segments, open polylines, then
// fast polygons. The file is read once into entities; the passes walk them.
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/tskban.h"
#include "exchange/entgeo.h"
#include "exchange/exchout.h"
#include "exchange/getval.h"
#include "exchange/real32.h"
#include "exchange/textlines.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/stamps.h"
#include "files/textutil.h"
#include "files/wafile.h"

namespace exchange::dxf {

namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool starts(std::string_view v, std::string_view name) { return v.substr(0, name.size()) == name; }

int32_t flags(std::string_view v) {
  v = trim(v);
  int32_t f = 0;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), f);
  if (ec != std::errc() || p != v.data() + v.size()) return 0;
  return f;
}

enum class Kind { Point, Line, Polyline };

struct Entity {
  Kind kind = Kind::Point;
  std::string name;        // points 40, polylines 10 characters; empty when none
  bool closed = false;
  uint32_t first = 0, count = 0;  // into the coordinates
  bool tooMany = false;    // a polyline reaching 5,000 vertices
};

class Reader {
 public:
  explicit Reader(std::string_view text) : lines_(text) {}

  // False with MESSAGE when the file does not read.
  bool parse(std::string& message) {
    bool inEntities = false, sectionName = false, held = false;
    Group g;
    for (;;) {
      if (!held) {
        int r = next(g);
        if (r == kEnd) return true;
        if (r == kBad) return bad(message);
      }
      held = false;
      if (sectionName) {
        sectionName = false;
        if (g.code == 2) {
          inEntities = trim(g.value) == "ENTITIES";
          continue;
        }
      }
      if (g.code != 0) continue;
      std::string_view v = trim(g.value);
      if (v == "EOF") return true;
      if (v == "SECTION") {
        sectionName = true;
        inEntities = false;
      } else if (v == "ENDSEC") {
        inEntities = false;
      } else if (inEntities) {
        // An entity ends on the group 0 that follows it, looked at again.
        int got = kOk;
        if (starts(g.value, "TEXT") || starts(g.value, "POINT")) got = point(g);
        else if (starts(g.value, "LINE")) got = line(g);
        else if (starts(g.value, "POLYLINE")) got = polyline(g);
        else {
          if (!starts(g.value, "VERTEX") && !starts(g.value, "SEQEND")) ++passedOver;
          continue;
        }
        if (got != kOk) return bad(message);
        held = true;
      }
    }
  }

  std::vector<Entity> entities;
  std::vector<float> x, y;
  int32_t passedOver = 0;  // entities of other kinds

 private:
  static constexpr int kOk = 0, kEnd = 1, kBad = 2;
  struct Group {
    int32_t code = 0;
    std::string_view value;
  };

  bool bad(std::string& message) {
    message = "ERROR READING DXF FILE";
    if (badLine_ > 0) message += " AT LINE " + std::to_string(badLine_);
    return false;
  }

  // A coordinate as written; 0.0 when it does not read. One that reads but
  // is no finite 32-bit real fails the file at its line.
  float number(std::string_view v) {
    double d = 0.0;
    v = trim(v.substr(0, 80));
    if (v.empty() || !delim::toReal(v, d)) return 0.0f;
    float f = 0.0f;
    if (!real32(d, f) && badLine_ == 0) badLine_ = lines_.lineNumber();
    return f;
  }

  // One group: the code line read whole, then the value line. The end of
  // the text before a code is kEnd; a code that does not read, or a code
  // without its value, is kBad.
  int next(Group& g) {
    std::string_view code;
    if (!lines_.next(code)) return kEnd;
    code = trim(code);
    if (code.empty()) {
      // Blank lines after the last group end the file.
      std::string_view rest;
      while (lines_.next(rest))
        if (!trim(rest).empty()) return kBad;
      return kEnd;
    }
    auto [p, ec] = std::from_chars(code.data(), code.data() + code.size(), g.code);
    if (ec != std::errc() || p != code.data() + code.size()) return kBad;
    if (!lines_.next(g.value)) return kBad;
    if (g.value.size() > 80) g.value = g.value.substr(0, 80);
    return kOk;
  }

  // Groups up to the next group 0, which is left in G; the end of the file
  // inside an entity does not read.
  template <class F>
  int body(Group& g, F&& take) {
    for (;;) {
      int r = next(g);
      if (r != kOk) return kBad;
      if (g.code == 0) return kOk;
      take(g);
    }
  }

  int point(Group& g) {
    Entity e;
    e.kind = Kind::Point;
    float px = 0.0f, py = 0.0f;
    int r = body(g, [&](const Group& h) {
      if (h.code == 1 || h.code == 5) e.name = out::fixed(h.value, 40);
      else if (h.code == 10) px = number(h.value);
      else if (h.code == 20) py = number(h.value);
    });
    if (r != kOk || badLine_ > 0) return kBad;
    e.first = static_cast<uint32_t>(x.size());
    e.count = 1;
    x.push_back(px);
    y.push_back(py);
    entities.push_back(std::move(e));
    return kOk;
  }

  int line(Group& g) {
    Entity e;
    e.kind = Kind::Line;
    float c[4] = {0, 0, 0, 0};
    int r = body(g, [&](const Group& h) {
      if (h.code == 10) c[0] = number(h.value);
      else if (h.code == 11) c[1] = number(h.value);
      else if (h.code == 20) c[2] = number(h.value);
      else if (h.code == 21) c[3] = number(h.value);
    });
    if (r != kOk || badLine_ > 0) return kBad;
    e.first = static_cast<uint32_t>(x.size());
    e.count = 2;
    x.push_back(c[0]);
    x.push_back(c[1]);
    y.push_back(c[2]);
    y.push_back(c[3]);
    entities.push_back(std::move(e));
    return kOk;
  }

  int polyline(Group& g) {
    Entity e;
    e.kind = Kind::Polyline;
    int r = body(g, [&](const Group& h) {
      if (h.code == 5) e.name = out::fixed(h.value, 10);
      else if (h.code == 70) e.closed = (flags(h.value) % 2) != 0;
    });
    if (r != kOk || badLine_ > 0) return kBad;
    e.first = static_cast<uint32_t>(x.size());
    bool hasX = false, hasY = false;
    float vx = 0.0f, vy = 0.0f;
    while (starts(g.value, "VERTEX")) {
      r = body(g, [&](const Group& h) {
        if (h.code == 10) {
          vx = number(h.value);
          hasX = true;
        } else if (h.code == 20) {
          vy = number(h.value);
          hasY = true;
        }
        if (hasX && hasY) {
          hasX = hasY = false;
          if (e.tooMany) return;
          if (e.count + 1 >= static_cast<uint32_t>(out::kSegmentPoints)) {
            e.tooMany = true;
            return;
          }
          ++e.count;
          x.push_back(vx);
          y.push_back(vy);
        }
      });
      if (r != kOk || badLine_ > 0) return kBad;
    }
    entities.push_back(std::move(e));
    return kOk;
  }

  TextLines lines_;
  size_t badLine_ = 0;
};

}  // namespace

}  // namespace exchange::dxf

void DXF(int32_t& status, int32_t /*option*/, int32_t& wa) {
  using namespace exchange::dxf;
  namespace out = exchange::out;
  status = 99;
  TSKBAN("DXF   ");
  SHWTTL(0, "ENTER DXF FORMAT DATA");
  std::string text;
  const std::string& name = exchange::geoInputName();
  if (!out::readInput(name, text)) {
    SHWMSG("CANNOT OPEN INPUT FILE " + textutil::trimmed(name));
    return;
  }
  out::Writer w(EXECOM.LUNGEO, wa);
  GEOHDR& h = GEOCUR.HDR;

  SHWTTL(1, "DXF POINT");
  Reader r(text);
  std::string message;
  if (!r.parse(message)) {
    SHWMSG(message);
    return;
  }
  if (r.passedOver > 0)
    SHWMSG("WARNING - " + std::to_string(r.passedOver) + " ENTITIES OF OTHER KINDS PASSED OVER");
  if (r.entities.empty()) SHWMSG("WARNING - NOTHING TAKEN FROM " + textutil::trimmed(name));
  for (const Entity& e : r.entities) {
    if (e.kind != Kind::Point) continue;
    std::string pname = e.name.empty() ? std::string(40, ' ') : e.name;
    if (textutil::trimmed(pname).empty()) {
      char num[40];
      std::memset(num, ' ', 40);
      INTCHR(h.NPNT + 1, num);
      pname.assign(num, 40);
    }
    w.point(pname, r.x[e.first], r.y[e.first]);
  }
  SHWTTL(1, "DXF LINE");
  for (const Entity& e : r.entities)
    if (e.kind == Kind::Line) w.segment("OUTSIDE", &r.x[e.first], &r.y[e.first], 2);
  SHWTTL(1, "DXF POLYLINE - LINE");
  for (const Entity& e : r.entities) {
    if (e.kind != Kind::Polyline) continue;
    if (e.tooMany) {
      SHWMSG("TOO MANY VERTICES IN POLYLINE");
      return;
    }
    // An open polyline of under two vertices draws nothing and is dropped.
    if (e.closed || e.count < 2) continue;
    w.segment(e.name.empty() ? std::string("OUTSIDE") : e.name, &r.x[e.first], &r.y[e.first],
              static_cast<int32_t>(e.count));
  }
  SHWTTL(1, "DXF POLYLINE - POLYGON");
  std::vector<float> fx, fy;
  for (const Entity& e : r.entities) {
    if (e.kind != Kind::Polyline || !e.closed) continue;
    fx.assign(r.x.begin() + e.first, r.x.begin() + e.first + e.count);
    fy.assign(r.y.begin() + e.first, r.y.begin() + e.first + e.count);
    if (!fx.empty() && (fx.back() != fx.front() || fy.back() != fy.front())) {
      fx.push_back(fx.front());
      fy.push_back(fy.front());
    }
    const std::string pname = e.name.empty() ? std::string("OUTSIDE   ") : e.name;
    if (fx.size() < 3) {
      SHWMSG(" NOT ENOUGH POINTS IN POLYGON NO " + fortran::formatI(h.NFAST + 1, 8) + " INTERNAL ZONE " + pname);
      return;
    }
    w.fast(pname, fx.data(), fy.data(), static_cast<int32_t>(fx.size()), 1.0f);
  }
  w.windows();
  if (!w.zoneNames()) return;
  w.setWindow();
  GETTTL("GEOGRAPHIC", GEOTXT.FTITLE, "");
  status = 0;
}
