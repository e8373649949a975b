// The interaction loops of the locator requests, as state machines fed with
// mouse events in device pixels. Both front ends feed the same machines, so
// the acceptance rules are tested headless. The rubber band is an overlay:
// the front end draws band() over the plane, never into it.
#pragma once

#include <QPoint>
#include <QRect>
#include <string>
#include <vector>

namespace shell {

struct MouseEvent {
  enum Kind { Down, Move, Up } kind;
  int x, y;
};

class LocatorLoop {
 public:
  enum Kind { Point, Rect, Line, Circle, Drag };
  // CLIENT is the drawing window's client area; BOX (left, top, right,
  // bottom) the box a drag moves.
  LocatorLoop(Kind kind, QRect client, QRect box = QRect());

  // Feeds one event; true once a release has been accepted.
  bool feed(const MouseEvent& e);
  bool done() const { return done_; }
  Kind kind() const { return kind_; }
  const char* name() const;
  // Point: x, y. Rect and Drag: left, top, right, bottom. Line: start, end.
  // Circle: centre, edge point.
  std::vector<int> result() const;
  QPoint release() const { return release_; }

  // The band to draw now as a polyline; closed when first == last.
  std::vector<QPoint> band() const;

 private:
  void restart();

  Kind kind_;
  QRect client_;
  int w_ = 0, h_ = 0;
  bool started_ = false;  // the attempt's first button down came
  bool down_ = false;
  bool moved_ = false;
  bool done_ = false;
  QPoint anchor_, corner_, release_;
};

}  // namespace shell
