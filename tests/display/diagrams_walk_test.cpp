// Diagrams and grids through the shipped menus on "*WORLD": the example
// script, a graph map with its scatter, and the replay of both on a redraw.
#include <QImage>
#include <fstream>
#include <set>

#include "../support/scratch.h"
#include "support.h"

namespace {

std::set<QRgb> colours(const QImage& png, QRect r) {
  std::set<QRgb> out;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) out.insert(png.pixel(x, y));
  return out;
}

TEST(DiagramsExample, HistogramScatterAndGridThroughTheShippedMenus) {
  testsupport::ScratchDir scratch{"tarvo-diagrams-example"};
  std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/examples/world-diagrams.tbs");
  std::string script((std::istreambuf_iterator<char>(in)), {});
  std::string transcript;
  ASSERT_EQ(testsupport::runBatch(scratch.path, script, transcript), 0) << transcript;
  EXPECT_EQ(transcript.find("MESSAGE"), std::string::npos) << transcript;
  EXPECT_TRUE(testsupport::inOrder(transcript, {"TITLE PREPARE DIAGRAMS", "TITLE DIAGRAM DISPLAY",
                                                "TITLE DISPLAY GRIDS", "END 0"}))
      << transcript;
  QImage hist(QString::fromStdString((scratch.path / "world-histogram.png").string()));
  QImage scatter(QString::fromStdString((scratch.path / "world-scatter.png").string()));
  QImage grid(QString::fromStdString((scratch.path / "world-grid.png").string()));
  ASSERT_FALSE(hist.isNull() || scatter.isNull() || grid.isNull());
  // The diagrams viewports the example drags, below the map and beside it,
  // hold the background, the axes and the bars or points in class colours.
  const QRect histogram(hist.width() * 10 / 100, hist.height() * 74 / 100, hist.width() * 71 / 100,
                        hist.height() * 24 / 100);
  EXPECT_GE(colours(hist, histogram).size(), 6u);  // five classes and the background
  const QRect beside(scatter.width() * 61 / 100, scatter.height() * 13 / 100, scatter.width() * 22 / 100,
                     scatter.height() * 30 / 100);
  EXPECT_GE(colours(scatter, beside).size(), 4u);
  // The grid adds its numbers round the map, above it on the left.
  const QRect above(0, grid.height() * 15 / 100, grid.width() / 2, grid.height() / 20);
  int changed = 0;
  for (int y = above.top(); y <= above.bottom(); ++y)
    for (int x = above.left(); x <= above.right(); ++x) changed += grid.pixel(x, y) != scatter.pixel(x, y);
  EXPECT_GT(changed, 50);
}

TEST(DiagramsExample, GraphMapAndRedraw) {
  testsupport::ScratchDir scratch{"tarvo-graph-map"};
  const std::string script =
      "menu \"Map\" \"New map\"\npick \"Graph of zones, two attributes\"\n"
      "menu \"Map\" \"Geographic file\"\nreply \"*WORLD\"\n"
      "menu \"Map\" \"Items\"\npick \"All zones\"\n"
      "menu \"Attributes\" \"Choose attributes\"\npick \"Attribute file\"\nreply \"*WORLD\"\nreply \"*WORLD\"\n"
      "menu \"Attributes\" \"Choose attributes\"\npick \"By number\"\nreply \"3\"\nreply \"4\"\n"
      "menu \"Map\" \"Viewports\"\npick \"Default layout\"\nprevious\n"
      "menu \"Attributes\" \"Diagrams\"\npick \"Scatter of the two attributes\"\npick \"Mean and deviation lines\"\n"
      "pick \"Draw the diagrams\"\nprevious\nsnapshot \"graph.png\"\n"
      "menu \"Map\" \"Grids\"\npick \"Grids on or off\"\nyes\nprevious\n"
      "menu \"Map\" \"Redraw the map\"\nsnapshot \"redrawn.png\"\n";
  std::string transcript;
  ASSERT_EQ(testsupport::runBatch(scratch.path, script, transcript, false), 0) << transcript;
  EXPECT_EQ(transcript.find("MESSAGE"), std::string::npos) << transcript;
  // The redraw replays the statistics and the diagrams drawn; grids turned
  // on but never drawn stay off the picture.
  EXPECT_TRUE(testsupport::inOrder(transcript, {"TITLE REGENERATE DISPLAY", "TITLE STATISTICS", "TITLE PREPARE DIAGRAMS",
                                                "TITLE DIAGRAM DISPLAY", "END 0"}))
      << transcript;
  EXPECT_EQ(transcript.find("TITLE DISPLAY GRIDS", transcript.find("TITLE REGENERATE DISPLAY")), std::string::npos);
  QImage graph(QString::fromStdString((scratch.path / "graph.png").string()));
  ASSERT_FALSE(graph.isNull());
  EXPECT_GE(colours(graph, graph.rect()).size(), 4u);
}

}  // namespace
