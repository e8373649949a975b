// Map regeneration through the shipped menus: with the switch on (as
// shipped), a choice that changes the drawn map's classes, legend or colours
// redraws the map as Redraw the map would; with it off the map stays as it
// is drawn.
#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <iterator>
#include <string>

#include "../support/pictures.h"
#include "../support/scratch.h"

using testsupport::differing;

namespace {

// The classed world map of the shipped example, drawn again as it stands.
std::string drawnMap() {
  std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/examples/world-classes.tbs");
  return std::string(std::istreambuf_iterator<char>(in), {}) + "menu \"Map\" \"Redraw the map\"\nsnapshot \"before.png\"\n";
}

struct Change {
  const char* name;
  const char* actions;
  bool atOnce = false;  // the command itself changes the screen's colours
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

QImage image(const testsupport::ScratchDir& d, const char* name) { return QImage(QString::fromStdString(d / name)); }

class Regeneration : public ::testing::TestWithParam<Change> {};

TEST_P(Regeneration, SwitchedOnRedrawsTheMapAndSwitchedOffLeavesIt) {
  const Change& c = GetParam();
  const std::string change = std::string(c.actions) + "snapshot \"after.png\"\n";
  {
    testsupport::ScratchDir on{"tarvo-regeneration-on"};
    std::string transcript;
    const std::string script = drawnMap() + change + "menu \"Map\" \"Redraw the map\"\nsnapshot \"redrawn.png\"\n";
    ASSERT_EQ(testsupport::runBatch(on.path, script, transcript), 0) << transcript;
    EXPECT_EQ(transcript.find("MESSAGE"), std::string::npos) << transcript;
    EXPECT_GT(differing(image(on, "before.png"), image(on, "after.png")), 0);
    EXPECT_EQ(differing(image(on, "after.png"), image(on, "redrawn.png")), 0);
  }
  {
    testsupport::ScratchDir off{"tarvo-regeneration-off"};
    std::string transcript;
    const std::string script = "menu \"Settings\" \"Map regeneration\"\nno\n" + drawnMap() + change;
    ASSERT_EQ(testsupport::runBatch(off.path, script, transcript), 0) << transcript;
    EXPECT_EQ(transcript.find("MESSAGE"), std::string::npos) << transcript;
    // Only Draw map and Redraw the map drew the map.
    size_t drawn = 0;
    for (size_t at = 0; (at = transcript.find("TITLE DISPLAY MAP", at)) != std::string::npos; ++at) ++drawn;
    EXPECT_EQ(drawn, 2u);
    // A classification clears the legends, which no longer match; the map
    // and the rest stay as they were.
    const QImage before = image(off, "before.png"), after = image(off, "after.png");
    const QRect map(0, 0, before.width() * 5 / 6, before.height());
    if (!c.atOnce) EXPECT_EQ(differing(before.copy(map), after.copy(map)), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    ShippedMenus, Regeneration,
    ::testing::Values(
        Change{"Reclassification", "menu \"Attributes\" \"Classification method\"\npick \"Equal intervals\"\nreply \"3\"\n"},
        Change{"AnotherAttribute", "menu \"Attributes\" \"Choose attributes\"\npick \"By number\"\nreply \"3\"\n"},
        Change{"ExtremesRounded", "menu \"Attributes\" \"Extremes of the classes\"\npick \"Rounded\"\n"},
        Change{"LegendWords", "menu \"Attributes\" \"Zone legend settings\"\npick \"Words low and high\"\n"},
        Change{"ClassColour",
               "menu \"Map\" \"Change colours\"\npick \"Type colour components\"\npick \"A class\"\n"
               "reply \"1\"\nreply \"1.0\"\nreply \"0.0\"\nreply \"0.0\"\nprevious\n",
               true}),
    [](const ::testing::TestParamInfo<Change>& i) { return std::string(i.param.name); });

}  // namespace
