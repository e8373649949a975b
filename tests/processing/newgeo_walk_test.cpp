// New geographic files of the map's zones, lines or sites, and of zones
// amalgamated into areas (a centroid site per area), through the shipped
// menus: each new file holds what was chosen, and a new file of zones is
// drawn.
#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <string>

#include "../support/scratch.h"

namespace {

struct NewFile {
  const char* name;
  std::string before;  // the map and its items, or what the item needs
  const char* item;    // of the New geographic file popup
  std::string answers;
  std::string holds;   // a line of the new file's interrogation
  bool zones;          // drawn as a map of zones afterwards
};

void PrintTo(const NewFile& n, std::ostream* os) { *os << n.name; }

// A new map of TYPE (and of the way MODE, for lines and sites of one
// attribute) over the geographic file GEO.
std::string newMap(const char* type, const char* geo, const char* mode = nullptr) {
  return std::string("menu \"Map\" \"New map\"\npick \"") + type + "\"\n" +
         (mode ? std::string("pick \"") + mode + "\"\n" : "") + "menu \"Map\" \"Geographic file\"\nreply \"" + geo +
         "\"\n";
}
const char* kThreeNames = "menu \"Map\" \"Items\"\npick \"Names typed\"\n";

class NewGeographicFile : public ::testing::TestWithParam<NewFile> {};

TEST_P(NewGeographicFile, HoldsWhatWasChosen) {
  const NewFile& n = GetParam();
  testsupport::ScratchDir dir{"tarvo-newgeo-walk"};
  std::string script = n.before + "menu \"Processing\" \"New geographic file\"\npick \"" + n.item + "\"\n" +
                       n.answers + "reply \"NEWFILE\"\nreply \"A NEW FILE\"\n" +
                       "menu \"File\" \"Interrogate a geographic file\"\nreply \"NEWFILE\"\n";
  if (n.zones)
    script += newMap("Zones, one attribute", "NEWFILE") +
              "menu \"Map\" \"Items\"\npick \"All zones\"\nmenu \"Map\" \"Layout\"\npick \"One region of zones\"\n"
              "menu \"Map\" \"Draw map\"\nsnapshot \"new.png\"\n";
  std::string transcript;
  ASSERT_EQ(testsupport::runBatch(dir.path, script, transcript), 0) << transcript;
  EXPECT_EQ(transcript.find("MESSAGE"), std::string::npos) << transcript;
  EXPECT_TRUE(testsupport::inOrder(transcript, {"TITLE FORM NEW GEOGRAPHIC FILE", "TITLE INTERROGATE FILE", n.holds}))
      << transcript;
  if (!n.zones) return;
  EXPECT_TRUE(testsupport::inOrder(transcript, {"ASK \"INPUT ZONES GEOGRAPHIC FILE NAME\" -> \"NEWFILE\"",
                                                "TITLE DISPLAY MAP", "END 0"}))
      << transcript;
  QImage png(QString::fromStdString(dir / "new.png"));
  ASSERT_FALSE(png.isNull());
  int drawn = 0;
  for (int y = 0; y < png.height(); ++y)
    for (int x = 0; x < png.width(); ++x) drawn += png.pixel(x, y) != png.pixel(0, png.height() - 1);
  EXPECT_GT(drawn, 2000);
}

INSTANTIATE_TEST_SUITE_P(
    ShippedMenus, NewGeographicFile,
    ::testing::Values(
        NewFile{"TheMapsZones",
                newMap("Zones, one attribute", "*WORLD") + kThreeNames + "reply \"FR\"\nreply \"DE\"\nreply \"IT\"\nreply \"\"\n",
                "The map's zones", "", "   ZONES         =      3", true},
        NewFile{"TheMapsSites",
                newMap("Sites, one attribute", "*WORLDPT", "Symbols in class colours") + kThreeNames + "reply \"FR\"\nreply \"DE\"\nreply \"\"\n",
                "The map's sites", "", "   SITES         =      2", false},
        NewFile{"TheMapsLines",
                "menu \"Processing\" \"Build line networks from segments\"\nreply \"*WORLDSEG\"\nreply \"LINES\"\n"
                "reply \"WORLD BOUNDARY LINES\"\nreply \"100\"\nreply \"0\"\n" +
                    newMap("Lines, one attribute", "LINES", "Lines in class colours") + kThreeNames +
                    "reply \"1\"\nreply \"10\"\nreply \"100\"\nreply \"\"\n",
                "The map's lines", "", "   LINE NETWORKS =      3", false},
        NewFile{"ZonesIntoAreas",
                "menu \"Import\" \"Areas (text)\"\npick \"Text to areas file\"\nreply \"*WORLDCNT\"\nreply \"CONT\"\n",
                "Zones amalgamated into areas", "reply \"*WORLD\"\nreply \"CONT\"\n", "   SITES         =      8", true}),
    [](const ::testing::TestParamInfo<NewFile>& i) { return std::string(i.param.name); });

}  // namespace
