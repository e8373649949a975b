// The countries' label points "*WORLDPT" with the world's attributes: the
// map report of their population in five classes of equal intervals agrees,
// row by row, with values and classes recomputed from the source CSV; the
// shipped example runs.
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "../support/scratch.h"
#include "../support/worldattrs.h"
#include "gtest/gtest.h"

namespace fs = std::filesystem;

namespace {

struct Row {
  std::string item, type;
  double value;
  int klass;
};

TEST(WorldSites, ReportOfFiveClassesAgreesWithTheSource) {
  testsupport::ScratchDir dir{"tarvo-world-sites"};
  const std::string script =
      "menu \"Map\" \"New map\"\npick \"Zones, one attribute\"\n"
      "menu \"Map\" \"Geographic file\"\nreply \"*WORLDPT\"\n"
      "menu \"Map\" \"Items\"\npick \"All sites\"\n"
      "menu \"Attributes\" \"Choose attributes\"\npick \"Attribute file\"\nreply \"*WORLD\"\n"
      "menu \"Attributes\" \"Choose attributes\"\npick \"By number\"\nreply \"2\"\n"
      "menu \"Attributes\" \"Classification method\"\npick \"Equal intervals\"\nreply \"5\"\n"
      "menu \"Attributes\" \"Map report and query\"\npick \"Report to the output file\"\nprevious\n";
  std::string transcript;
  ASSERT_EQ(testsupport::runBatch(dir.path, script, transcript), 0) << transcript;
  EXPECT_EQ(transcript.find("MESSAGE"), std::string::npos) << transcript;
  std::ifstream out(dir.path / "TARVO.OUT");
  std::vector<Row> rows;
  bool inRows = false;
  for (std::string l; std::getline(out, l);) {
    if (l.rfind("   ITEM         TYPE", 0) == 0) {
      inRows = true;
      continue;
    }
    if (!inRows || l.size() < 51) continue;
    rows.push_back({l.substr(1, 10), l.substr(11, 15), std::stod(l.substr(26, 15)), std::stoi(l.substr(41, 6))});
  }
  const auto pop = testsupport::worldPopulation();
  ASSERT_EQ(rows.size(), pop.size());
  double lo = 1e300, hi = -1e300;
  for (const auto& [z, v] : pop) lo = std::min(lo, v), hi = std::max(hi, v);
  const double width = (hi - lo) / 5;
  double last = -1;
  for (const Row& r : rows) {
    std::string zone = r.item.substr(0, r.item.find(' '));
    SCOPED_TRACE(zone);
    ASSERT_TRUE(pop.count(zone));
    const double v = pop.at(zone);
    EXPECT_EQ(r.type, "     SITE      ");
    EXPECT_NEAR(r.value, v, std::max(1e-6 * std::fabs(v), 1e-3));
    EXPECT_GE(r.value, last);  // in value order
    last = r.value;
    const int want = std::clamp(static_cast<int>(std::floor((v - lo) / width)) + 1, 1, 5);
    // A value within rounding of a limit may fall on either side.
    const double edge = std::fmod(v - lo, width);
    if (std::min(edge, width - edge) > 1e-5 * hi) EXPECT_EQ(r.klass, want) << v;
  }
}

TEST(WorldSites, ShippedExampleWritesItsPicture) {
  testsupport::ScratchDir dir{"tarvo-world-sites-example"};
  std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/examples/world-sites.tbs");
  std::string script((std::istreambuf_iterator<char>(in)), {});
  // With the descriptions blanked again, a regeneration replays both legends
  // and asks nothing.
  script += "menu \"Map\" \"Lines and sites legends\"\npick \"Usual legend (title off)\"\nprevious\n"
            "menu \"Map\" \"Redraw the map\"\n";
  std::string transcript;
  ASSERT_EQ(testsupport::runBatch(dir.path, script, transcript), 0) << transcript;
  EXPECT_EQ(transcript.find("MESSAGE"), std::string::npos) << transcript;
  EXPECT_TRUE(fs::exists(dir.path / "world-sites.png"));
  const std::string replay = transcript.substr(transcript.rfind("TITLE REGENERATE DISPLAY"));
  size_t legends = 0;
  for (size_t at = 0; (at = replay.find("TITLE LINES OR SITES LEGEND", at)) != std::string::npos; ++at) ++legends;
  EXPECT_EQ(legends, 2u);
  EXPECT_EQ(replay.find("ASK"), std::string::npos) << replay;
  // Greenland was left out by pointing at it: one row fewer than countries.
  std::ifstream out(dir.path / "TARVO.OUT");
  int sites = 0;
  bool greenland = false;
  for (std::string l; std::getline(out, l);) {
    if (l.find("     SITE     ") == 11) ++sites;
    if (l.rfind(" GL ", 0) == 0) greenland = true;
  }
  EXPECT_EQ(sites, static_cast<int>(testsupport::worldPopulation().size()) - 1);
  EXPECT_FALSE(greenland);
  std::ifstream q(dir.path / "QUERY.OUT");
  std::string first;
  std::getline(q, first);
  EXPECT_EQ(first.rfind("MAP ITEMS SELECTED BY QUERY ", 0), 0u);
}

}  // namespace
