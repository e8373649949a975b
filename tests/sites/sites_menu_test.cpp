// The site-analysis dialogues through the shipped menus on "*WORLD": the two
// examples run whole, their files judged against sums made here from the
// files they read, and the display regenerated onto the same plane.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>

#include "../support/scratch.h"
#include "catfix.h"
#include "files/catfile.h"
#include "files/geofile.h"

namespace {

namespace fs = std::filesystem;
using namespace catfix;

std::string example(const std::string& name) {
  std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/examples/" + name);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Menus : testing::Test, InScratch {
  std::string transcript;
  int run(const std::string& script) { return testsupport::runBatch(fs::current_path(), script, transcript); }
};

// name -> values of each attribute.
std::map<std::string, std::vector<float>> readAtt(const std::string& file, std::vector<std::string>& order) {
  const int32_t unit = EXECOM.LUNDAT[6];
  int32_t status = -1;
  ATTRHD(unit, file, status);
  EXPECT_EQ(status, 0) << file;
  const ATTHDR h = ATTCOM.HDR;
  std::vector<char> names(16 * static_cast<size_t>(h.NITEMS));
  int32_t wa = h.ATWNAM;
  if (h.NITEMS > 0) WAGETC(unit, names.data(), 16 * h.NITEMS, wa);
  std::map<std::string, std::vector<float>> out;
  order.clear();
  for (int32_t i = 0; i < h.NITEMS; ++i) order.push_back(rtrim(std::string(names.data() + 16 * i, 16)));
  std::vector<float> v(static_cast<size_t>(h.NITEMS));
  for (int32_t a = 1; a <= h.NATTR; ++a) {
    ATTRRC(unit, a, v.data());
    for (int32_t i = 0; i < h.NITEMS; ++i) out[order[static_cast<size_t>(i)]].push_back(v[static_cast<size_t>(i)]);
  }
  WACLOS(unit);
  return out;
}

}  // namespace

TEST_F(Menus, ParisCatchmentIntoAnAttributeFileOfItsAreas) {
  ASSERT_EQ(run(example("world-catchments.tbs") + "menu \"Map\" \"Redraw the map\"\nsnapshot \"again.png\"\n"
                                                  "menu \"Map\" \"Redraw the map\"\nsnapshot \"again2.png\"\n"),
            0)
      << transcript;
  EXPECT_EQ(transcript.find("MESSAGE"), std::string::npos) << transcript;
  for (const char* f : {"PARIS.CAT", "PARISA.CMB", "CATPOP.ATT", "world-catchments.png"}) EXPECT_TRUE(fs::exists(f)) << f;
  // Regeneration replays the map and the sites (CATDEF 50) onto the same plane each time.
  EXPECT_TRUE(bytes("again.png") == bytes("again2.png"));
  EXPECT_FALSE(bytes("again.png").empty());

  std::vector<std::string> zones, areas;
  const auto world = readAtt(std::string(TARVO_SYSDIR_BUILD) + "/WORLD.ATT", zones);
  const auto made = readAtt("CATPOP.ATT", areas);
  EXPECT_EQ(areas, (std::vector<std::string>{"MADRID", "PARIS"}));
  for (const Area& a : readCmb("PARISA.CMB")) {
    for (size_t k = 0; k < world.begin()->second.size(); ++k) {
      double sum = 0;
      bool missing = false;
      for (const auto& [z, w] : a.zones) {
        const float v = world.at(z)[k];
        if (v == 1.7E38f) missing = true;
        sum += w * static_cast<double>(v);
      }
      const float got = made.at(a.name)[k];
      if (missing)
        EXPECT_EQ(got, 1.7E38f) << a.name << " " << k;
      else
        EXPECT_NEAR(got, sum, 1e-5 * std::fabs(sum)) << a.name << " " << k;
    }
  }
  // France has no population in the sample: Paris's sum is missing.
  EXPECT_EQ(made.at("PARIS")[1], 1.7E38f);
  EXPECT_TRUE(testsupport::inOrder(transcript, {"Site   1 is PARIS      at (   2.35000  48.86000) composed of   8 zones",
                                                "Contour 1 has weight 1.00 and contains  181 points",
                                                "Contour 2 has weight 0.50 and contains  181 points"}));
}

TEST_F(Menus, TerritoriesByContinent) {
  ASSERT_EQ(run(example("world-territories.tbs") + "menu \"Map\" \"Redraw the map\"\nsnapshot \"drawn.png\"\n"
                                                   "menu \"Map\" \"Redraw the map\"\nsnapshot \"again.png\"\n"),
            0)
      << transcript;
  EXPECT_EQ(transcript.find("MESSAGE"), std::string::npos) << transcript;
  EXPECT_TRUE(fs::exists("world-territories.png"));
  // The zones keep their territories' classes through regenerations.
  EXPECT_TRUE(bytes("drawn.png") == bytes("again.png"));
  const std::vector<Area> terr = readCmb("TERR.CMB");
  ASSERT_EQ(terr.size(), 8u);
  size_t zones = 0;
  for (const Area& a : terr) zones += a.zones.size();
  EXPECT_EQ(zones, 177u);
  const int32_t unit = EXECOM.LUNDAT[6];
  int32_t status = -1;
  GEORHD(unit, -1, "TERRPT.GEO", status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(GEOCUR.HDR.NPNT, 8);
  WACLOS(unit);
}

// A choice that needs the working set before one was started fails with
// "NO SITES DEFINED" and the run goes on.
TEST_F(Menus, CatchmentChoicesBeforeAWorkingSet) {
  ASSERT_EQ(run("menu \"Map\" \"New map\"\npick \"Zones, one attribute\"\n"
                "menu \"Map\" \"Geographic file\"\nreply \"*WORLD\"\nmenu \"Map\" \"Items\"\npick \"All zones\"\n"
                "menu \"Sites\" \"Catchments\"\npick \"Add a site by coordinates\"\n"
                "pick \"New working set\"\npick \"Add a site by coordinates\"\nreply \"A\"\nreply \"500\"\nreply \"0\"\n"
                "reply \"0\"\nreply \"0\"\nreply \"0.001\"\nreply \"10\"\nreply \"0\"\nreply \"2\"\nreply \"1\"\n"
                "pick \"Add a site by coordinates\"\nreply \"A\"\nreply \"B\"\nreply \"1\"\nreply \"1\"\nreply \"1\"\n"
                "reply \"1\"\n"
                "pick \"Edit sites\"\npick \"Delete a site\"\nreply \"L\"\nreply \"A\"\n"
                "pick \"Delete a site\"\nprevious\n"
                "pick \"Write the sites' zones as areas\"\nreply \"NOZ\"\n"),
            0)
      << transcript;
  EXPECT_TRUE(testsupport::inOrder(transcript, {"MESSAGE 1 NO SITES DEFINED", "NOT ON DISPLAYED MAP",
                                                "SITE ALREADY DEFINED", "LIST", "CANT DELETE ALL SITES",
                                                " NO ZONES CALCULATED YET FOR SITE B"}))
      << transcript;
  // The failed areas output leaves no partly written file.
  EXPECT_FALSE(fs::exists("NOZ.CMB"));
}

// Sites at the world's points (Fiji three times): deleting the picked Fiji keeps
// the others; the sites and their labels as geographic files; sites at the
// zones, which stop at the first polygon of more than 200 points.
TEST_F(Menus, SitesFromPointsAndZonesDeleteByNumberAndExports) {
  const std::string map =
      "menu \"Map\" \"New map\"\npick \"Zones, one attribute\"\n"
      "menu \"Map\" \"Geographic file\"\nreply \"*WORLD\"\nmenu \"Map\" \"Items\"\npick \"All zones\"\n";
  ASSERT_EQ(run(map + "menu \"Sites\" \"Catchments\"\npick \"New working set\"\n"
                      "pick \"Sites at the points of the map's file\"\nreply \"100\"\nreply \"1\"\n"
                      "pick \"Edit sites\"\npick \"Delete a site\"\nreply \"FJ\"\nprevious\n"
                      "pick \"Save the working set\"\nreply \"PTS\"\nreply \"T\"\n"
                      "pick \"Write the sites as a geographic file\"\nreply \"PTSG\"\nreply \"T\"\n"
                      "pick \"Write the labels as a geographic file\"\nreply \"PTSL\"\nreply \"T\"\n"
                      "pick \"Forget the working set\"\n"
                      "pick \"New working set\"\npick \"Sites at the zones of the map's file\"\nreply \"0.5\"\n"),
            0)
      << transcript;
  const int32_t unit = EXECOM.LUNDAT[6];
  int32_t status = -1;
  RCATHD(unit, "PTS.CAT", status, -1);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(CATCOM.NOSITES, 288);
  int fiji = 0;
  for (int32_t n = 1; n <= CATCOM.NOSITES; ++n) {
    RCATRC(unit, n);
    if (std::string(CATCOM.SITNAM, 10) == "FJ        ") ++fiji;
  }
  WACLOS(unit);
  EXPECT_EQ(fiji, 2);  // three points of Fiji, the picked one dropped
  GEORHD(unit, -1, "PTSG.GEO", status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(GEOCUR.HDR.NPNT, 288);
  EXPECT_EQ(GEOCUR.HDR.NSEG, 288);
  EXPECT_EQ(GEOCUR.HDR.NSNAM, 177);  // duplicates of a name give one entry
  WACLOS(unit);
  GEORHD(unit, -1, "PTSL.GEO", status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(GEOCUR.HDR.NPNT, 288);
  EXPECT_EQ(GEOCUR.HDR.NSEG, 0);  // no symbol was moved
  WACLOS(unit);
  // Zones with more than 200 points are refused: the choice stops at the first.
  EXPECT_NE(transcript.find("TOO MANY POINTS IN POLYGON"), std::string::npos);
}

// Adding by cursor, moving, renaming, contours added, reweighted, redrawn,
// digitised and deleted, drawing, windows and point searches (the circle
// clicked on the window zoomed onto site A).
TEST_F(Menus, EditingDrawingWindowsAndSearches) {
  ASSERT_EQ(run(bytes(std::string(TARVO_SOURCE_DIR) + "/tests/sites/fixtures/catdef_edit.tbs")), 0) << transcript;
  EXPECT_TRUE(testsupport::inOrder(
      transcript, {"Site   1 is A          at (   1.86885  50.02073) composed of   0 zones",
                   "Contour 1 has weight 1.00 and contains  181 points",
                   "Contour 2 has weight 0.80 and contains  181 points", "Site   2 is C          at ( 100.00000",
                   "Contour 1 has weight 1.00 and contains  182 points", "FOUND SITE FR", "FOUND SITE NL",
                   "FOUND SITE FR",
                   "MESSAGE 1 CANT DELETE ALL SITES"}))
      << transcript;
  // The only message is the refusal to delete the last site.
  EXPECT_EQ(transcript.find("MESSAGE"), transcript.find("MESSAGE 1 CANT DELETE ALL SITES"));
  const std::string found = bytes("FOUND1.DAT");
  EXPECT_EQ(found.substr(0, 3), "FR ");
  EXPECT_NE(found.find("NL"), std::string::npos);
}
