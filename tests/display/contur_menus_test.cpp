// Contours of the earthquakes sample through the shipped menus: contours
// alone, then symbols with contours (the shipped example).
#include <QImage>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "../support/scratch.h"
#include "support.h"

namespace {

// A sites map of the attribute file ATT over the sites of GEO, contours
// only, six classes of equal intervals, drawn.
std::string contoursMap(const std::string& geo, const std::string& att) {
  return "menu \"Map\" \"New map\"\npick \"Sites, one attribute\"\npick \"Contours only\"\n"
         "menu \"Map\" \"Geographic file\"\nreply \"" +
         geo +
         "\"\nmenu \"Map\" \"Items\"\npick \"All sites\"\n"
         "menu \"Attributes\" \"Choose attributes\"\npick \"Attribute file\"\nreply \"" +
         att +
         "\"\n"
         "menu \"Attributes\" \"Choose attributes\"\npick \"By number\"\nreply \"1\"\n"
         "menu \"Attributes\" \"Classification method\"\npick \"Equal intervals\"\nreply \"6\"\n"
         "menu \"Map\" \"Layout\"\npick \"One region of sites\"\nmenu \"Map\" \"Draw map\"\n";
}

const std::string kContoursOnly = contoursMap("*QUAKES", "*QUAKES") +
                                  "snapshot \"contours-only.png\"\nmenu \"Map\" \"Redraw the map\"\n"
                                  "snapshot \"contours-redrawn.png\"\n";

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
  EXPECT_TRUE(testsupport::inOrder(transcript, {"TITLE QUANTISE", "TITLE DISPLAY MAP", "END 0"}))
      << transcript;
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

namespace {

using namespace stdtext;

// Thirty sites S1..S30 and attribute texts of their values: VALUES(k) for
// site k, a site whose value is 0 left out of the file.
constexpr int kSites = 30;

std::string sitesText() {
  std::string t = "SITES\n" + map({0, 100, 0, 100}) + "POINTS\n" + ints({kSites});
  for (int k = 1; k <= kSites; ++k)
    t += r10((k * 37) % 97 + 1.5) + r10((k * 59) % 89 + 5.25) + a("S" + std::to_string(k), 40) + i10(1) +
         "\n" + ints({k});
  return t;
}

std::string valuesText(int (*value)(int)) {
  std::string t = "\"SITE\",\"VALUE\",\"SPARE\"\n";
  for (int k = 1; k <= kSites; ++k)
    if (value(k) != 0) t += "\"S" + std::to_string(k) + "\"," + std::to_string(value(k)) + ",1\n";
  return t;
}

std::string importValues(const std::string& text, bool replace) {
  return "menu \"Import\" \"Other attribute texts\"\npick \"Comma-delimited attributes\"\nreply \"" + text +
         "\"\nreply \"VALS\"\n" + (replace ? "yes\n" : "") + "reply \"VALUES\"\n";
}

const char* kDebug4 = "menu \"Settings\" \"Debugging\"\nno\nno\nno\nreply \"4\"\n";

// What each drawing of the contours wrote to the output file: its data
// points (x, y, value) and its level segments.
struct Drawing {
  std::vector<std::array<double, 3>> points;
  std::vector<std::string> segments;
};

std::vector<Drawing> drawings(const std::filesystem::path& out) {
  std::ifstream in(out);
  std::vector<std::string> l;
  for (std::string s; std::getline(in, s);) l.push_back(s);
  std::vector<Drawing> d;
  bool drawing = false;
  for (size_t i = 0; i < l.size(); ++i) {
    if (l[i].rfind(" DATA POINT=", 0) == 0) {
      if (d.empty() || drawing) d.emplace_back();
      drawing = false;
      std::array<double, 3> p{};
      for (int k = 0; k < 3; ++k)
        p[static_cast<size_t>(k)] = std::stod(l[i].substr(12 + 10 * static_cast<size_t>(k), 10));
      d.back().points.push_back(p);
    } else if (l[i].size() == 35 && l[i].rfind("    1", 0) == 0 && i + 1 < l.size() &&
               l[i + 1].rfind("    1", 0) == 0) {
      drawing = true;  // the first triangle of a drawing
    } else if (drawing && l[i].size() == 50 && !d.empty()) {
      d.back().segments.push_back(l[i]);
    }
  }
  return d;
}

int firstValues(int k) {
  return k;
}
int oneFewer(int k) {
  return k == 15 ? 0 : kSites + 1 - k;
}
int newValues(int k) {
  return (k * 7) % kSites + 1;
}

}  // namespace

// The attribute file imported again under the same name: the contours take
// each site's value from the new file, with one item fewer and with new
// values, and draw the segments of the new values.
TEST(ContoursMenus, ReimportedValuesComeFromTheNewFile) {
  testsupport::ScratchDir scratch{"tarvo-contur-reimport"};
  std::ofstream(scratch.path / "SITES.DAT") << sitesText();
  std::ofstream(scratch.path / "V0.DAT") << valuesText(firstValues);
  std::ofstream(scratch.path / "V1.DAT") << valuesText(oneFewer);
  std::ofstream(scratch.path / "V2.DAT") << valuesText(newValues);
  const std::string sites =
      "menu \"Import\" \"Geographic data (standard text)\"\nreply \"SITES\"\nreply \"SITES\"\n";
  std::string transcript;
  ASSERT_EQ(testsupport::runBatch(scratch.path,
                                  std::string(kDebug4) + sites + importValues("V0", false) +
                                      contoursMap("SITES", "VALS") + importValues("V1", true) +
                                      "menu \"Map\" \"Draw map\"\n" + importValues("V2", true) +
                                      "menu \"Map\" \"Draw map\"\n",
                                  transcript),
            0)
      << transcript;
  EXPECT_EQ(transcript.find("MESSAGE"), std::string::npos) << transcript;
  const std::vector<Drawing> d = drawings(scratch.path / "TARVO.OUT");
  ASSERT_EQ(d.size(), 3u);
  int (*const files[3])(int) = {firstValues, oneFewer, newValues};
  for (size_t f = 0; f < 3; ++f) {
    SCOPED_TRACE(f);
    size_t expected = 0;
    for (int k = 1; k <= kSites; ++k) expected += files[f](k) != 0;
    EXPECT_EQ(d[f].points.size(), expected);
    for (const auto& p : d[f].points) {
      int site = 0;
      for (int k = 1; k <= kSites; ++k)
        if (std::fabs(p[0] - ((k * 37) % 97 + 1.5)) < 1e-3 && std::fabs(p[1] - ((k * 59) % 89 + 5.25)) < 1e-3)
          site = k;
      ASSERT_NE(site, 0) << p[0] << " " << p[1];
      EXPECT_EQ(p[2], files[f](site)) << "S" << site;
    }
  }
  // The segments of the new files are those of scipy's triangulation and
  // matplotlib's tricontour of their values (tools/conturgold), within the
  // jitter and the three decimals of the output file.
  for (size_t f = 1; f < 3; ++f) {
    SCOPED_TRACE(f);
    std::ifstream g(std::string(TARVO_SOURCE_DIR) + "/tests/display/goldens/contur-reimport-" +
                    (f == 1 ? "fewer" : "new") + ".txt");
    std::vector<std::array<double, 5>> want;
    for (std::array<double, 5> w; g >> w[0] >> w[1] >> w[2] >> w[3] >> w[4];) want.push_back(w);
    ASSERT_FALSE(want.empty());
    EXPECT_EQ(d[f].segments.size(), want.size());
    std::vector<bool> used(want.size());
    for (const std::string& l : d[f].segments) {
      double x1 = std::stod(l.substr(5, 10)), y1 = std::stod(l.substr(15, 10)),
             x2 = std::stod(l.substr(25, 10)), y2 = std::stod(l.substr(35, 10));
      const int level = std::stoi(l.substr(45, 5));
      const auto near = [](double a, double b, double c, double e) {
        return std::hypot(a - c, b - e) < 2e-3;
      };
      bool found = false;
      for (size_t k = 0; k < want.size() && !found; ++k) {
        const auto& w = want[k];
        if (used[k] || w[0] != level) continue;
        if ((near(x1, y1, w[1], w[2]) && near(x2, y2, w[3], w[4])) ||
            (near(x1, y1, w[3], w[4]) && near(x2, y2, w[1], w[2])))
          used[k] = found = true;
      }
      EXPECT_TRUE(found) << l;
    }
  }
}
