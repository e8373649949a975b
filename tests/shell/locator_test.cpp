// Each locator request driven by scripted mouse events.
#include <gtest/gtest.h>

#include "harness.h"
#include "shell/gks.h"
#include "shell/locator.h"
#include "shell/shell.h"

using namespace testing_shell;

namespace {

bool contains(const std::string& hay, const std::string& needle) { return hay.find(needle) != std::string::npos; }

// Holds up to four world coordinates of a request; a point fills only a and b.
struct Got {
  float a = 0, b = 0, c = 0, d = 0;
};

// Replays SCRIPT while the core's first entry makes one request.
Replay request(const std::string& script, void (*call)(Got&), Got& got) {
  // Static, so that the lambda below can reach them without a capture. Each call sets them again
  // before the replay starts.
  static Got* out;
  static void (*fn)(Got&);
  out = &got;
  fn = call;
  return play(script, [](int32_t first, int32_t) {
    if (first != 12) return;
    // Set here, inside the entry, because play() resets the drawing kernel before the run. The
    // request then returns world units that match device pixels.
    pixelWorld();
    fn(*out);
  });
}

}  // namespace

TEST(Locator, PointReturnsTheReleaseInWorldUnits) {
  Got g;
  auto r = request("point 100 200\n", [](Got& g) {
    int32_t s = 0, t = 0;
    GRQLC(1, 1, s, t, g.a, g.b);
  }, g);
  EXPECT_EQ(r.status, 0) << r.transcript;
  EXPECT_TRUE(contains(r.transcript, "LOCATOR point -> 100 200\n"));
  // The expected value goes through the same device-to-world conversion, so the test does not
  // depend on how a pixel is placed within its world unit.
  EXPECT_FLOAT_EQ(g.a, DCTOWCX(100));
  EXPECT_FLOAT_EQ(g.b, DCTOWCY(200));
  EXPECT_EQ(shell::locat().lastx, 100);
  EXPECT_EQ(shell::locat().lasty, 200);
}

// The first drag spans only 2 pixels across, though 30 down, and is thrown away. The press at 50
// 50 then anchors the new box and the last release at 100 60 ends it; the press at 300 200 leaves
// no trace in the result.
TEST(Locator, RectangleOfTwoPixelsStartsAgain) {
  Got g;
  // The new attempt's first press fixes the anchor; later presses only move
  // the corner.
  auto r = request("drag 10 10 12 40\npoint 50 50\ndrag 300 200 100 60\n", [](Got& g) {
    int32_t s = 0, t = 0;
    WRQRECT(1, 1, s, t, g.a, g.b, g.c, g.d);
  }, g);
  EXPECT_EQ(r.status, 0) << r.transcript;
  EXPECT_TRUE(contains(r.transcript, "LOCATOR rect -> 50 50 100 60\n")) << r.transcript;
  EXPECT_FLOAT_EQ(g.a, DCTOWCX(50));
  // World y runs upward while device y runs downward, so the lower edge comes from the larger
  // device value, 60, and the upper edge from 50.
  EXPECT_FLOAT_EQ(g.b, DCTOWCY(60));
  EXPECT_FLOAT_EQ(g.c, DCTOWCX(100));
  EXPECT_FLOAT_EQ(g.d, DCTOWCY(50));
  // With nothing more to answer the request, the replay says so.
  EXPECT_EQ(request("drag 10 10 12 40\n", [](Got& g) {
              int32_t s = 0, t = 0;
              WRQRECT(1, 1, s, t, g.a, g.b, g.c, g.d);
            }, g).status,
            shell::kUnanswered);
}

TEST(Locator, LineAndCircle) {
  Got g;
  // The first drag is level, with no height, and does not end the request; the second one does.
  auto r = request("drag 10 10 200 10\ndrag 10 10 200 90\n", [](Got& g) {
    int32_t s = 0, t = 0;
    WRQLINE(1, 1, s, t, g.a, g.b, g.c, g.d);
  }, g);
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(contains(r.transcript, "LOCATOR line -> 10 10 200 90\n")) << r.transcript;
  // A circle is returned as its centre and the point of release, not as a centre and a radius.
  r = request("drag 100 100 103 104\n", [](Got& g) {
    int32_t s = 0, t = 0;
    WRQCIRC(1, 1, s, t, g.a, g.b, g.c, g.d);
  }, g);
  EXPECT_TRUE(contains(r.transcript, "LOCATOR circle -> 100 100 103 104\n"));
  EXPECT_FLOAT_EQ(g.a, DCTOWCX(100));
  EXPECT_FLOAT_EQ(g.d, DCTOWCY(104));
}

TEST(Locator, DragKeepsTheBoxInsideAndAcceptsTinyBoxes) {
  Got g;
  auto r = request("point 5 5\ndrag 50 50 630 -40\n", [](Got& g) {
    // The four values are input as well as output: they give the box to be moved, and the request
    // replaces them with its final place.
    g = Got{100, 100, 150, 120};  // xmin, ymin, xmax, ymax
    int32_t s = 0, t = 0;
    WRQDRAG(1, 1, s, t, g.a, g.b, g.c, g.d);
  }, g);
  EXPECT_EQ(r.status, 0) << r.transcript;
  // 50 wide, 20 high, pushed back against the top right corner.
  EXPECT_TRUE(contains(r.transcript, "LOCATOR drag -> 590 0 640 20\n")) << r.transcript;
  // The size must survive the move and the push back from the edge. The small tolerance allows for
  // float rounding in the conversions.
  EXPECT_NEAR(g.c - g.a, 50, 0.01);
  EXPECT_NEAR(g.d - g.b, 20, 0.01);

  r = request("drag 50 50 60 70\n", [](Got& g) {
    // A box with no size is accepted and ends at the release point, whereas a rectangle request
    // would start again.
    g = Got{100, 100, 100, 100};
    int32_t s = 0, t = 0;
    WRQDRAG(1, 1, s, t, g.a, g.b, g.c, g.d);
  }, g);
  EXPECT_EQ(r.status, 0) << r.transcript;
  EXPECT_TRUE(contains(r.transcript, "LOCATOR drag -> 60 70 60 70\n")) << r.transcript;
}

TEST(LocatorLoop, BandsAndClamping) {
  SINCOSTAB();
  shell::LocatorLoop box(shell::LocatorLoop::Rect, QRect(0, 0, 640, 480));
  box.feed({shell::MouseEvent::Move, 5, 5});  // before the button: ignored
  EXPECT_TRUE(box.band().empty());
  box.feed({shell::MouseEvent::Down, 20, 20});
  box.feed({shell::MouseEvent::Move, 900, -50});
  auto band = box.band();
  ASSERT_EQ(band.size(), 5u);
  // The third of the five points is the corner opposite the anchor. The pointer at 900, -50 is
  // held to 640, 0, so the right limit is the full width and not the last pixel column.
  EXPECT_EQ(band[2], QPoint(640, 0));
  EXPECT_TRUE(box.feed({shell::MouseEvent::Up, 900, -50}));
  // The result is ordered left, top, right, bottom, whichever way the drag went: the anchor 20, 20
  // and the corner 640, 0 give 20, 0, 640, 20.
  EXPECT_EQ(box.result(), (std::vector<int>{20, 0, 640, 20}));

  shell::LocatorLoop circle(shell::LocatorLoop::Circle, QRect(0, 0, 640, 480));
  circle.feed({shell::MouseEvent::Down, 100, 100});
  circle.feed({shell::MouseEvent::Move, 103, 104});
  auto ring = circle.band();
  // The move of 3 across and 4 down gives a radius of 5. The 73 points are 72 steps of 5 degrees
  // with the first repeated to close the ring, so point 18 is a quarter turn on, at 100, 105.
  ASSERT_EQ(ring.size(), 73u);
  EXPECT_EQ(ring[0], QPoint(105, 100));
  EXPECT_EQ(ring[18], QPoint(100, 105));
  EXPECT_EQ(ring[0], ring[72]);

  // A click without a move ends nothing but a point request.
  for (auto kind : {shell::LocatorLoop::Rect, shell::LocatorLoop::Line, shell::LocatorLoop::Circle,
                    shell::LocatorLoop::Drag}) {
    shell::LocatorLoop l(kind, QRect(0, 0, 640, 480), QRect(QPoint(10, 10), QPoint(20, 20)));
    l.feed({shell::MouseEvent::Down, 50, 50});
    // False means that the request is still open and waits for further events.
    EXPECT_FALSE(l.feed({shell::MouseEvent::Up, 50, 50})) << l.name();
  }
}
