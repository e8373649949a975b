// The Layout, Window, Digitise and Draw part popups walked by tarvo-batch
// over the shipped world: a layer taken out of the layout leaves the
// picture the map had without it.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "../support/scratch.h"

namespace {

class LayoutWalk : public ::testing::Test {
 protected:
  int run(const std::string& script) { return testsupport::runBatch(scratch.path, script, transcript); }
  bool has(const std::string& s) const { return transcript.find(s) != std::string::npos; }
  QImage png(const std::string& name) const { return QImage(QString::fromStdString(scratch / name)); }
  testsupport::ScratchDir scratch{"tarvo-layout-walk"};
  std::string transcript;
};

// A map of the world's boundaries laid out as one region and drawn.
const std::string kWorld =
    "menu \"Map\" \"New map\"\npick \"Boundaries only\"\n"
    "menu \"Map\" \"Geographic file\"\nreply \"*WORLD\"\n"
    "menu \"Map\" \"Items\"\npick \"All zones\"\n"
    "menu \"Map\" \"Layout\"\npick \"One region of zones\"\n";

std::string layout(const std::string& item, const std::string& answers = "") {
  return "menu \"Map\" \"Layout\"\npick \"" + item + "\"\n" + answers;
}

std::string removal(const std::string& kind, const std::string& answers = "") {
  return "menu \"Map\" \"Layout\"\npick \"Remove a layer\"\npick \"" + kind + "\"\n" + answers;
}

struct Removal {
  const char* name;
  std::string before;  // layers the map has throughout
  std::string add;     // the layer added and then removed
  std::string remove;
  friend void PrintTo(const Removal& r, std::ostream* os) { *os << r.name; }
};

class RemovingALayer : public LayoutWalk, public ::testing::WithParamInterface<Removal> {};

const std::string kLines2 = layout("Line overlay of every feature", "reply \"2\"\nreply \"FIRST\"\n");
const std::string kAfrica =
    "menu \"Map\" \"Window\"\npick \"Typed, over the present window\"\n"
    "reply \"-20\"\nreply \"55\"\nreply \"-40\"\nreply \"40\"\n";

const Removal kRemovals[] = {
    {"LineOverlay", "", kLines2, removal("Line overlay")},
    {"TheSecondOfTwoLineOverlays", kLines2,
     layout("Line overlay of every feature", "reply \"3\"\nreply \"SECOND\"\n"),
     removal("Line overlay", "no\nyes\n")},
    {"MarkerOverlay", "", layout("Marker overlay", "reply \"1\"\nreply \"SITES\"\n"),
     removal("Marker overlay")},
    {"NamesOverlay", "", layout("Names overlay", "reply \"1\"\nreply \"NAMES\"\n"), removal("Names overlay")},
    // The grid's cells show in the sea, where the world has no zone.
    {"BaseZones", "",
     "menu \"Map\" \"Geographic file\"\nreply \"*GRID10\"\n" +
         layout("Base zones underneath", "reply \"3\"\nreply \"GRID\"\nyes\n"),
     removal("Base zones")},
    {"TextString", "", layout("Text string", "reply \"1\"\nreply \"HELLO WORLD\"\ndrag 5 240 200 100\n"),
     removal("Text string")},
    {"ZonesOfTheSecondRegion", "", kAfrica + layout("Another region of zones"),
     removal("Zones", "no\nyes\n")},
};

}  // namespace

TEST_P(RemovingALayer, RedrawsTheMapWithoutIt) {
  const Removal& c = GetParam();
  std::string script = kWorld + c.before + "menu \"Map\" \"Redraw the map\"\nsnapshot \"without.png\"\n" +
                       c.add + "menu \"Map\" \"Redraw the map\"\nsnapshot \"with.png\"\n" + c.remove +
                       "snapshot \"after.png\"\n";
  ASSERT_EQ(run(script), 0) << transcript;
  EXPECT_FALSE(has("MESSAGE")) << transcript;
  QImage without = png("without.png"), with = png("with.png"), after = png("after.png");
  ASSERT_FALSE(without.isNull() || with.isNull() || after.isNull());
  EXPECT_NE(with, without) << "the layer shows";
  EXPECT_EQ(after, without) << "the picture follows the layout";
}

INSTANTIATE_TEST_SUITE_P(Layers, RemovingALayer, ::testing::ValuesIn(kRemovals),
                         [](const auto& info) { return std::string(info.param.name); });
