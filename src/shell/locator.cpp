/*
 * Turns mouse events into a point, box, line, circle or dragged box and serves the requests that
 * wait for one. interact sets up a LocatorLoop over the current device and gives it to the back
 * end, which feeds it events until it is done. result then yields device pixels, which the
 * requests convert to world coordinates. Device y grows downwards, so the box requests take ymin
 * from the bottom edge.
 */
#include "shell/locator.h"

#include <algorithm>
#include <cmath>

#include "shell/backend.h"
#include "shell/gks.h"
#include "shell/gks_device.h"
#include "shell/index_plane.h"
#include "shell/shell.h"

namespace shell {

LocatorLoop::LocatorLoop(Kind kind, QRect client, QRect box) : kind_(kind), client_(client) {
  if (kind == Drag) {
    // QRect::right() is the last column inside, so this is the distance between the corners and
    // not width(): a box from 10 to 50 gives 40. For a drag the anchor is the lower left corner
    // and corner_ the upper right.
    w_ = box.right() - box.left();
    h_ = box.bottom() - box.top();
    anchor_ = QPoint(box.left(), box.bottom());
    corner_ = QPoint(box.right(), box.top());
  }
}

const char* LocatorLoop::name() const {
  switch (kind_) {
    case Point: return "point";
    case Rect: return "rect";
    case Line: return "line";
    case Circle: return "circle";
    case Drag: return "drag";
  }
  return "";
}

void LocatorLoop::restart() {
  started_ = down_ = moved_ = false;
  anchor_ = corner_ = QPoint();
}

bool LocatorLoop::feed(const MouseEvent& e) {
  // Once finished, the result is fixed and later events change nothing.
  if (done_) return true;
  QPoint p(e.x, e.y);
  // The client rectangle's right and bottom are one past the last pixel.
  auto clamp = [&](QPoint q) {
    int r = client_.x() + client_.width(), b = client_.y() + client_.height();
    return QPoint(std::clamp(q.x(), client_.x(), r), std::clamp(q.y(), client_.y(), b));
  };
  if (kind_ == Point) {
    if (e.kind == MouseEvent::Up) {
      release_ = p;
      done_ = true;
    }
    return done_;
  }
  switch (e.kind) {
    case MouseEvent::Down:
      if (kind_ == Drag) {
        down_ = true;
        break;
      }
      // A second press keeps the anchor and moves only the free corner, so a band can be drawn by
      // two clicks as well as by one drag.
      if (!started_) anchor_ = p;
      started_ = true;
      corner_ = p;
      down_ = true;
      break;
    case MouseEvent::Move:
      if (!down_) break;
      if (kind_ == Drag) {
        int r = client_.x() + client_.width(), b = client_.y() + client_.height();
        anchor_ = p;
        // The pointer holds the lower left corner, and the upper one lies h_ above it, hence the
        // minus.
        corner_ = QPoint(p.x() + w_, p.y() - h_);
        // At an edge the box is pushed back whole and keeps its size. In a client 640 wide with w_
        // = 40, a pointer at x = 620 would put the right side at 660, so the box ends up at 600 to
        // 640.
        if (anchor_.x() < client_.x()) {
          anchor_.setX(client_.x());
          corner_.setX(client_.x() + w_);
        } else if (corner_.x() >= r) {
          corner_.setX(r);
          anchor_.setX(r - w_);
        }
        if (corner_.y() < client_.y()) {
          corner_.setY(client_.y());
          anchor_.setY(client_.y() + h_);
        } else if (anchor_.y() >= b) {
          anchor_.setY(b);
          corner_.setY(b - h_);
        }
        moved_ = true;
      } else if (kind_ == Circle) {
        // Not clamped, so the point that sets the radius may lie outside the client.
        corner_ = p;
      } else {
        corner_ = clamp(p);
      }
      break;
    case MouseEvent::Up: {
      if (!down_) break;
      // A box of no width or height never separates its corners; accept it
      // once it has been moved, so the request cannot hang.
      bool apart = anchor_.x() != corner_.x() && anchor_.y() != corner_.y();
      bool accept = kind_ == Drag ? moved_ && (apart || w_ == 0 || h_ == 0) : apart;
      // A refused release leaves down_ set, so the band goes on following moves without a new
      // press.
      if (!accept) break;
      down_ = false;
      release_ = p;
      if (kind_ == Rect) {
        int l = std::min(anchor_.x(), corner_.x()), r = std::max(anchor_.x(), corner_.x());
        int t = std::min(anchor_.y(), corner_.y()), b = std::max(anchor_.y(), corner_.y());
        // A box from (10, 10) to (12, 40) is only 2 wide and starts over with a new anchor; a
        // difference of 3 in both directions is accepted.
        if (r - l <= 2 || b - t <= 2) {
          restart();
          break;
        }
      }
      done_ = true;
      break;
    }
  }
  return done_;
}

std::vector<int> LocatorLoop::result() const {
  switch (kind_) {
    case Point: return {release_.x(), release_.y()};
    case Rect:
      return {std::min(anchor_.x(), corner_.x()), std::min(anchor_.y(), corner_.y()),
              std::max(anchor_.x(), corner_.x()), std::max(anchor_.y(), corner_.y())};
    case Line:
    case Circle: return {anchor_.x(), anchor_.y(), corner_.x(), corner_.y()};
    // Anchor and corner_ are lower left and upper right here, so this order gives left, top,
    // right, bottom.
    case Drag: return {anchor_.x(), corner_.y(), corner_.x(), anchor_.y()};
  }
  return {};
}

// The points of an open polyline to show as feedback; a box repeats its first point to close
// itself. Empty means there is nothing to show.
std::vector<QPoint> LocatorLoop::band() const {
  if (kind_ == Point || done_) return {};
  if (kind_ != Drag && !started_) return {};
  if (kind_ == Circle) {
    double dx = anchor_.x() - corner_.x(), dy = anchor_.y() - corner_.y();
    // The radius is cut to whole pixels: offsets of 5 and 5 give 7.07 and so 7. Below one pixel no
    // circle is shown.
    int r = static_cast<int>(std::trunc(std::sqrt(dy * dy + dx * dx)));
    if (r < 1) return {};
    std::vector<QPoint> pts;
    for (int i = 0; i < 73; ++i)
      pts.emplace_back(anchor_.x() + static_cast<int>(std::lround(cosTable()[i] * r)),
                       anchor_.y() + static_cast<int>(std::lround(sinTable()[i] * r)));
    return pts;
  }
  if (anchor_.x() == corner_.x() && anchor_.y() == corner_.y()) return {};
  if (kind_ == Line) return {anchor_, corner_};
  return {anchor_, QPoint(anchor_.x(), corner_.y()), corner_, QPoint(corner_.x(), anchor_.y()), anchor_};
}

}  // namespace shell

namespace {

// Runs one interaction with the drawing context lifted, as the requests do,
// and returns its device results.
std::vector<int> interact(shell::LocatorLoop::Kind kind, QRect box = QRect()) {
  std::vector<int> out;
  {
    shell::DialogBracket bracket;
    shell::IndexPlane& p = shell::gks::device();
    shell::LocatorLoop loop(kind, QRect(0, 0, p.width(), p.height()), box);
    auto& l = shell::locat();
    shell::backend().runLocator(loop, l.lastx, l.lasty);
    // Kept in the shared locator state, where the next request takes its start position from.
    l.lastx = loop.release().x();
    l.lasty = loop.release().y();
    out = loop.result();
  }
  return out;
}

}  // namespace

void GINLC(int32_t, int32_t, int32_t, float, float, int32_t, float, float, float, float, int32_t, const char*) {
  // The initial position is converted and kept, but a request still starts
  // from the last locator position.
}

void GSLCM(int32_t, int32_t, int32_t, int32_t) {}

// The two unnamed results are not written, here or in the requests below, so the caller's
// variables keep their values.
void GRQLC(int32_t, int32_t, int32_t&, int32_t&, float& px, float& py) {
  auto r = interact(shell::LocatorLoop::Point);
  px = DCTOWCX(r[0]);
  py = DCTOWCY(r[1]);
}

// A device box (left, top, right, bottom) as xmin, ymin, xmax, ymax.
static void boxToWorld(const std::vector<int>& r, float& xmin, float& ymin, float& xmax, float& ymax) {
  xmin = DCTOWCX(r[0]);
  ymin = DCTOWCY(r[3]);
  xmax = DCTOWCX(r[2]);
  ymax = DCTOWCY(r[1]);
}

void WRQRECT(int32_t, int32_t, int32_t&, int32_t&, float& xmin, float& ymin, float& xmax, float& ymax) {
  boxToWorld(interact(shell::LocatorLoop::Rect), xmin, ymin, xmax, ymax);
}

// Lines and circles both come back as two points: start and end, or centre
// and edge.
static void twoPoints(shell::LocatorLoop::Kind kind, float& x1, float& y1, float& x2, float& y2) {
  auto r = interact(kind);
  x1 = DCTOWCX(r[0]);
  y1 = DCTOWCY(r[1]);
  x2 = DCTOWCX(r[2]);
  y2 = DCTOWCY(r[3]);
}

void WRQLINE(int32_t, int32_t, int32_t&, int32_t&, float& x1, float& y1, float& x2, float& y2) {
  twoPoints(shell::LocatorLoop::Line, x1, y1, x2, y2);
}

void WRQCIRC(int32_t, int32_t, int32_t&, int32_t&, float& x1, float& y1, float& x2, float& y2) {
  twoPoints(shell::LocatorLoop::Circle, x1, y1, x2, y2);
}

void WRQDRAG(int32_t, int32_t, int32_t&, int32_t&, float& xmin, float& ymin, float& xmax, float& ymax) {
  // The limits are both input and output: the box is built from them before boxToWorld overwrites
  // them. ymax goes with the top left corner, because the top of the device is the upper end of
  // the world.
  QRect box(QPoint(WCTODCX(xmin), WCTODCY(ymax)), QPoint(WCTODCX(xmax), WCTODCY(ymin)));
  boxToWorld(interact(shell::LocatorLoop::Drag, box), xmin, ymin, xmax, ymax);
}
