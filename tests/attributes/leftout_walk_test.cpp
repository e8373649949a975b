// Items left out of the display through the shipped menus: Greenland, the
// least populous country of the world sample, left out by name drops out
// of the next classification, whichever pick runs it. Its zone legend
// shows it as excluded, the classes count the other countries and its
// value is no limit; put back, it is classified again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "../support/scratch.h"
#include "../support/worldattrs.h"

namespace {

// The population of every country that has one, from the sample's source;
// Greenland's apart.
std::vector<float> populations(float& greenland) {
  std::vector<float> out;
  for (const auto& [zone, pop] : testsupport::worldPopulation())
    if (zone == "GL")
      greenland = static_cast<float>(pop);
    else
      out.push_back(static_cast<float>(pop));
  return out;
}

// One entry of the last zone legend drawn: its text lines and its count.
struct Entry {
  std::string first;  // the upper limit of a class, or the box's word
  std::string lowest;  // class 1's lower limit
  int count = 0;
};

std::vector<Entry> lastLegend(const std::string& out) {
  std::ifstream in(out);
  std::vector<Entry> entries;
  for (std::string l; std::getline(in, l);) {
    if (l.rfind("=============== TASK DSPLEG", 0) == 0) entries.clear();
    if (l.rfind(" ANNOTATION ", 0) == 0) {
      std::istringstream words(l.substr(12));
      Entry e;
      words >> e.first >> e.lowest;
      entries.push_back(e);
    } else if (l.rfind(" INZONE ", 0) == 0 && !entries.empty()) {
      entries.back().count = std::atoi(l.substr(8).c_str());
    }
  }
  return entries;
}

const char* kMap =
    "menu \"Map\" \"New map\"\npick \"Zones, one attribute\"\n"
    "menu \"Map\" \"Geographic file\"\nreply \"*WORLD\"\n"
    "menu \"Map\" \"Items\"\npick \"All zones\"\n"
    "menu \"Attributes\" \"Choose attributes\"\npick \"Attribute file\"\nreply \"*WORLD\"\n"
    "menu \"Attributes\" \"Choose attributes\"\npick \"By number\"\nreply \"2\"\n"
    "menu \"Attributes\" \"Classification method\"\npick \"Equal intervals\"\nreply \"5\"\n"
    "menu \"Map\" \"Layout\"\npick \"One region of zones\"\n"
    "menu \"Map\" \"Draw map\"\nmenu \"Map\" \"Zone legend and descriptions\"\n";
const char* kLeaveOut =
    "menu \"Attributes\" \"Item lists and names files\"\npick \"Leave out named items\"\nreply \"GL\"\nreply \"\"\n"
    "previous\n";
const char* kPutBack =
    "menu \"Attributes\" \"Item lists and names files\"\npick \"Put back named items\"\nreply \"GL\"\nreply \"\"\n"
    "previous\n";
// The legend traced in the output file.
const char* kTraced = "menu \"Settings\" \"Debugging\"\nno\nno\nno\nreply \"4\"\n";
const char* kLegend = "menu \"Map\" \"Zone legend and descriptions\"\n";

struct Pick {
  const char* name;
  std::string before, after;  // around the trace switched on
};

const Pick kPicks[] = {
    {"classification method", "menu \"Attributes\" \"Classification method\"\npick \"Equal intervals\"\nreply \"5\"\n",
     kLegend},
    {"choose attributes", "menu \"Attributes\" \"Choose attributes\"\npick \"By number\"\nreply \"2\"\n", kLegend},
    {"redraw", "", "menu \"Map\" \"Redraw the map\"\n"},
};

// Equal intervals over VALUES: the limits and the counts of the classes.
void classes(const std::vector<float>& values, std::vector<double>& limits, std::vector<int>& counts) {
  const float lo = *std::min_element(values.begin(), values.end());
  const float hi = *std::max_element(values.begin(), values.end());
  limits.clear();
  for (int k = 0; k <= 5; ++k) limits.push_back(lo + (hi - lo) * k / 5.0);
  counts.assign(5, 0);
  for (float v : values) ++counts[std::clamp(static_cast<int>((v - lo) / ((hi - lo) / 5.0)), 0, 4)];
}

void expectLegend(const std::vector<Entry>& legend, const std::vector<float>& values, int excluded,
                  const std::string& name) {
  std::vector<double> limits;
  std::vector<int> counts;
  classes(values, limits, counts);
  // MISSING, EXCLUDED when there is one, then the five classes.
  ASSERT_EQ(legend.size(), 6u + excluded) << name;
  EXPECT_EQ(legend[0].first, "MISSING") << name;
  if (excluded) {
    EXPECT_EQ(legend[1].first, "EXCLUDED") << name;
    EXPECT_EQ(legend[1].count, 1) << name;
  }
  const Entry* k = &legend[1 + excluded];
  int total = 0;
  for (int c = 0; c < 5; ++c) {
    // The limits are shown with two significant digits (0.14E+10).
    EXPECT_NEAR(std::stod(k[c].first), limits[c + 1], 0.05 * limits[c + 1]) << name << " class " << c + 1;
    EXPECT_EQ(k[c].count, counts[c]) << name << " class " << c + 1;
    total += k[c].count;
  }
  EXPECT_NEAR(std::stod(k[0].lowest), limits[0], 0.05 * limits[0]) << name;
  EXPECT_EQ(total, static_cast<int>(values.size())) << name;
}

TEST(LeftOut, GreenlandDropsOutOfTheNextClassification) {
  float greenland = 0;
  std::vector<float> others = populations(greenland);
  ASSERT_GT(greenland, 0);
  ASSERT_LT(greenland, *std::min_element(others.begin(), others.end()));
  for (const Pick& p : kPicks) {
    testsupport::ScratchDir dir{"tarvo-leftout"};
    std::string transcript;
    const std::string script = std::string(kMap) + kLeaveOut + p.before + kTraced + p.after;
    ASSERT_EQ(testsupport::runBatch(dir.path, script, transcript), 0) << p.name << transcript;
    EXPECT_EQ(transcript.find("MESSAGE"), std::string::npos) << p.name << transcript;
    expectLegend(lastLegend((dir.path / "TARVO.OUT").string()), others, 1, p.name);
  }
}

TEST(LeftOut, PutBackItIsClassifiedAgain) {
  float greenland = 0;
  std::vector<float> all = populations(greenland);
  all.push_back(greenland);
  testsupport::ScratchDir dir{"tarvo-putback"};
  std::string transcript;
  const std::string script = std::string(kMap) + kLeaveOut + kPutBack + kPicks[0].before + kTraced + kLegend;
  ASSERT_EQ(testsupport::runBatch(dir.path, script, transcript), 0) << transcript;
  expectLegend(lastLegend((dir.path / "TARVO.OUT").string()), all, 0, "put back");
}

}  // namespace
