// Contours of the earthquakes sample through the shipped menus: contours
// alone, then symbols with contours (the shipped example).
#include <QImage>
#include <fstream>
#include <set>

#include "../support/scratch.h"
#include "support.h"

namespace {

const char* kContoursOnly = R"(menu "Map" "New map"
pick "Sites, one attribute"
pick "Contours only"
menu "Map" "Geographic file"
reply "*QUAKES"
menu "Map" "Items"
pick "All sites"
menu "Attributes" "Choose attributes"
pick "Attribute file"
reply "*QUAKES"
menu "Attributes" "Choose attributes"
pick "By number"
reply "1"
menu "Attributes" "Classification method"
pick "Equal intervals"
reply "6"
menu "Map" "Layout"
pick "One region of sites"
menu "Map" "Draw map"
snapshot "contours-only.png"
menu "Map" "Redraw the map"
snapshot "contours-redrawn.png"
)";

std::set<QRgb> colours(const QImage& png) {
  std::set<QRgb> c;
  for (int y = 0; y < png.height(); ++y)
    for (int x = 0; x < png.width(); ++x) c.insert(png.pixel(x, y));
  return c;
}

}  // namespace

TEST(ContoursMenus, QuakesDepthAsContoursThenWithSymbols) {
  testsupport::ScratchDir scratch{"tarvo-contur-menus"};
  std::string transcript;
  ASSERT_EQ(testsupport::runBatch(scratch.path, kContoursOnly, transcript), 0) << transcript;
  EXPECT_EQ(transcript.find("MESSAGE"), std::string::npos) << transcript;
  EXPECT_TRUE(testsupport::inOrder(transcript, {"TITLE QUANTISE", "TITLE DISPLAY MAP", "END 0"})) << transcript;
  QImage only(QString::fromStdString((scratch.path / "contours-only.png").string()));
  ASSERT_FALSE(only.isNull());
  // Five levels in their class colours on the background, no symbols.
  EXPECT_EQ(colours(only).size(), 6u);
  // The regeneration draws the same contours; it adds the description, the
  // sites legend, the banner and the default layout's histogram.
  QImage again(QString::fromStdString((scratch.path / "contours-redrawn.png").string()));
  ASSERT_EQ(again.size(), only.size());
  const QRgb background = only.pixel(only.width() / 2, only.height() - 1);
  int differ = 0, drawn = 0;
  for (int y = 20; y < only.height(); ++y)
    for (int x = 0; x < only.width(); ++x)
      if (only.pixel(x, y) != background) {
        ++drawn;
        differ += only.pixel(x, y) != again.pixel(x, y);
      }
  EXPECT_GT(drawn, 1000);
  EXPECT_EQ(differ, 0);

  testsupport::ScratchDir example{"tarvo-contur-example"};
  std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/examples/quakes-contours.tbs");
  std::string script((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(testsupport::runBatch(example.path, script, transcript), 0) << transcript;
  EXPECT_EQ(transcript.find("MESSAGE"), std::string::npos) << transcript;
  QImage both(QString::fromStdString((example.path / "quakes-contours.png").string()));
  ASSERT_FALSE(both.isNull());
  // The same levels, and the six classes' symbols over them.
  for (QRgb c : colours(only)) EXPECT_TRUE(colours(both).count(c)) << std::hex << c;
  EXPECT_GE(colours(both).size(), 7u);
}
