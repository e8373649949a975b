// Every kind of "New map", drawn end to end through the shipped menus on the
// shipped samples: the world's zones "*WORLD", its label points "*WORLDPT"
// and its borders and coasts as line networks "*WORLDLIN". Each ends with
// its map and legend drawn, and a maximise replays both.
#include <QImage>
#include <fstream>
#include <map>
#include <set>

#include "../support/scratch.h"
#include "gtest/gtest.h"

namespace {

std::string step(const std::string& pulldown, const std::string& item) {
  return "menu \"" + pulldown + "\" \"" + item + "\"\n";
}
std::string pick(const std::string& item) {
  return "pick \"" + item + "\"\n";
}
std::string reply(const std::string& text) {
  return "reply \"" + text + "\"\n";
}

// The geographic file, then the items of each pick in turn.
std::string geography(const std::string& file, const std::vector<std::string>& items) {
  std::string s = step("Map", "Geographic file") + reply(file);
  for (const std::string& i : items) s += step("Map", "Items") + pick(i);
  return s;
}

// The attribute files (one per attribute of the map), then the attributes
// by number.
std::string attributes(const std::vector<std::string>& files, const std::vector<int>& numbers) {
  std::string s = step("Attributes", "Choose attributes") + pick("Attribute file");
  for (const std::string& f : files) s += reply(f);
  s += step("Attributes", "Choose attributes") + pick("By number");
  for (int n : numbers) s += reply(std::to_string(n));
  return s;
}

std::string layout(const std::vector<std::string>& picks) {
  std::string s;
  for (const std::string& p : picks) s += step("Map", "Layout") + pick(p);
  return s;
}

const std::string kZoneLegend = step("Map", "Zone legend and descriptions");
std::string linesSitesLegend(const std::string& which) {
  return step("Map", "Lines and sites legends") + pick(which) + "previous\n";
}

struct Kind {
  const char* name;
  std::string start;  // New map, the kind and its drawing, then everything up to Draw map
  std::string legends;
  std::vector<std::string> legendTitles;
  size_t colours;  // distinct colours at least, in the map's part of the picture
};

std::vector<Kind> kinds() {
  const std::string zoneLegend = "TITLE DISPLAY ZONE LEGEND";
  const std::string lsLegend = "TITLE LINES OR SITES LEGEND";
  auto start = [](std::vector<std::string> picks) {
    std::string s = step("Map", "New map");
    for (const std::string& p : picks) s += pick(p);
    return s;
  };
  return {
      {"Boundaries only",
       start({"Boundaries only"}) + geography("*WORLD", {"All zones"}) + layout({"One region of zones"}) +
           step("Map", "Layout") + pick("Line overlay") + reply("2") + reply("1") + reply("9") +
           reply("BORDERS"),
       step("Map", "GIS legend"),
       {"TITLE DISPLAY GIS LEGEND"},
       4},
      {"Zones, one attribute",
       start({"Zones, one attribute"}) + geography("*WORLD", {"All zones"}) + attributes({"*WORLD"}, {3}) +
           layout({"One region of zones"}),
       kZoneLegend,
       {zoneLegend},
       8},
      {"Zones, two attributes",
       start({"Zones, two attributes"}) + geography("*WORLD", {"All zones"}) +
           attributes({"*WORLD", "*WORLD"}, {3, 4}) + layout({"One region of zones"}),
       kZoneLegend,
       {zoneLegend},
       7},
      {"Lines, one attribute",
       start({"Lines, one attribute", "Lines in class colours"}) + geography("*WORLDLIN", {"All lines"}) +
           attributes({"*WORLDLIN"}, {1}) + layout({"One region of lines"}),
       linesSitesLegend("Draw the lines legend"),
       {lsLegend},
       6},
      {"Lines, two attributes",
       start({"Lines, two attributes"}) + geography("*WORLDLIN", {"All lines"}) +
           attributes({"*WORLDLIN", "*WORLDLIN"}, {1, 2}) + layout({"One region of lines"}),
       kZoneLegend,
       {zoneLegend},
       6},
      {"Sites, one attribute",
       start({"Sites, one attribute", "Symbols in class colours"}) + geography("*WORLDPT", {"All sites"}) +
           attributes({"*WORLD"}, {2}) + step("Attributes", "Classification method") +
           pick("Equal numbers of items") + reply("6") + layout({"One region of sites"}),
       linesSitesLegend("Draw the sites legend"),
       {lsLegend},
       8},
      {"Sites, two attributes",
       start({"Sites, two attributes"}) + geography("*WORLDPT", {"All sites"}) +
           attributes({"*WORLD", "*WORLD"}, {3, 4}) + layout({"One region of sites"}),
       kZoneLegend,
       {zoneLegend},
       6},
      {"Zones and lines",
       start({"Zones and lines", "Class number as line type"}) + step("Map", "Geographic file of the lines") +
           reply("*WORLDLIN") + geography("*WORLD", {"All zones", "Lines of the second geographic file"}) +
           attributes({"*WORLD", "*WORLDLIN"}, {3, 1}) +
           layout({"One region of zones", "Lines of the second geographic file"}),
       kZoneLegend + linesSitesLegend("Draw the lines legend"),
       {zoneLegend, lsLegend},
       10},
      {"Zones and sites",
       start({"Zones and sites", "Symbols sized by class"}) + step("Map", "Geographic file of the sites") +
           reply("*WORLDPT") + geography("*WORLD", {"All zones", "Sites of the second geographic file"}) +
           attributes({"*WORLD", "*WORLD"}, {3, 2}) +
           layout({"One region of zones", "Sites of the second geographic file"}),
       kZoneLegend + linesSitesLegend("Draw the sites legend"),
       {zoneLegend, lsLegend},
       8},
      {"Graph of zones, one attribute",
       start({"Graph of zones, one attribute"}) + geography("*WORLD", {"All zones"}) +
           attributes({"*WORLD"}, {3}) + layout({"One region of zones"}),
       kZoneLegend,
       {zoneLegend},
       8},
      {"Graph of zones, two attributes",
       start({"Graph of zones, two attributes"}) + geography("*WORLD", {"All zones"}) +
           attributes({"*WORLD", "*WORLD"}, {3, 4}) + layout({"One region of zones"}),
       kZoneLegend,
       {zoneLegend},
       7},
  };
}

// The colours of the picture left of the legends' column.
std::set<QRgb> mapColours(const QImage& png) {
  std::set<QRgb> c;
  for (int y = 0; y < png.height(); ++y)
    for (int x = 0; x < png.width() * 5 / 6; ++x) c.insert(png.pixel(x, y));
  return c;
}

// The map report's rows, per section (one per attribute): item -> class.
std::vector<std::map<std::string, int>> reportClasses(const std::filesystem::path& out) {
  std::ifstream in(out);
  std::vector<std::map<std::string, int>> sections;
  for (std::string l; std::getline(in, l);) {
    if (l.rfind("   ITEM         TYPE", 0) == 0) {
      sections.emplace_back();
      continue;
    }
    if (sections.empty() || l.size() < 51 || l[0] != ' ' || l[1] == ' ') continue;
    sections.back()[l.substr(1, 10)] = std::stoi(l.substr(41, 6));
  }
  return sections;
}

TEST(NewMapKinds, EveryKindIsDrawnWithItsLegendAndReplayed) {
  for (const Kind& k : kinds()) {
    SCOPED_TRACE(k.name);
    testsupport::ScratchDir dir{"tarvo-newmap-kinds"};
    const std::string script =
        k.start + step("Map", "Draw map") + k.legends + "snapshot \"map.png\"\nmaximise\n";
    std::string t;
    ASSERT_EQ(testsupport::runBatch(dir.path, script, t), 0) << t;
    EXPECT_EQ(t.find("MESSAGE"), std::string::npos) << t;
    std::vector<std::string> drawn{"TITLE DISPLAY MAP"};
    drawn.insert(drawn.end(), k.legendTitles.begin(), k.legendTitles.end());
    EXPECT_TRUE(testsupport::inOrder(t, drawn)) << t;
    // The maximise regenerates the display: the map and every legend again.
    const size_t replay = t.rfind("TITLE REGENERATE DISPLAY");
    ASSERT_NE(replay, std::string::npos) << t;
    EXPECT_TRUE(testsupport::inOrder(t.substr(replay), drawn)) << t.substr(replay);
    QImage png(QString::fromStdString((dir.path / "map.png").string()));
    ASSERT_FALSE(png.isNull());
    EXPECT_GE(mapColours(png).size(), k.colours);
  }
}

// The world's zones by life expectancy and its label points by population:
// the map report lists both classifications, each over several classes.
TEST(NewMapKinds, ZonesAndSitesOfTheWorldTakeBothClassifications) {
  const Kind zs = kinds()[8];
  ASSERT_STREQ(zs.name, "Zones and sites");
  testsupport::ScratchDir dir{"tarvo-newmap-zs"};
  const std::string script = zs.start + step("Map", "Draw map") + zs.legends + "snapshot \"map.png\"\n" +
                             step("Attributes", "Map report and query") + pick("Report to the output file") +
                             "previous\n";
  std::string t;
  ASSERT_EQ(testsupport::runBatch(dir.path, script, t), 0) << t;
  EXPECT_EQ(t.find("MESSAGE"), std::string::npos) << t;
  const auto sections = reportClasses(dir.path / "TARVO.OUT");
  ASSERT_EQ(sections.size(), 2u);
  for (const auto& s : sections) {
    std::set<int> classes;
    for (const auto& [item, c] : s) classes.insert(c);
    EXPECT_GT(s.size(), 150u);
    EXPECT_GE(classes.size(), 2u);
  }
  // China's population is in a higher class than Fiji's.
  EXPECT_TRUE(sections[0].count("JP        "));
  EXPECT_TRUE(sections[1].count("CN        "));
  EXPECT_GT(sections[1].at("CN        "), sections[1].at("FJ        "));
}

// The shipped examples of a lines map and of a map of zones and sites.
TEST(NewMapKinds, ShippedExamplesDrawTheirMaps) {
  for (const std::string name : {"world-lines", "world-zones-sites"}) {
    SCOPED_TRACE(name);
    testsupport::ScratchDir dir{"tarvo-newmap-example"};
    std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/examples/" + name + ".tbs");
    std::string script((std::istreambuf_iterator<char>(in)), {}), t;
    ASSERT_EQ(testsupport::runBatch(dir.path, script, t), 0) << t;
    EXPECT_EQ(t.find("MESSAGE"), std::string::npos) << t;
    QImage png(QString::fromStdString((dir.path / (name + ".png")).string()));
    ASSERT_FALSE(png.isNull());
    // Five classes' colours at least, with the background and the text.
    EXPECT_GE(mapColours(png).size(), 7u);
  }
}

}  // namespace
