// TERDEF on the shipped world: continents loaded from an areas file made
// from the source CSV, population summed, areas and points written; and the
// choices' refusals on a small assignment.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "catfix.h"
#include "common/attarr.h"
#include "common/exstat.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "files/geofile.h"

void TERDEF(int32_t&);

namespace {

using namespace catfix;

std::string sys(const std::string& f) { return std::string(TARVO_SYSDIR_BUILD) + "/" + f; }

// zone -> (continent, pop or NaN) from the source CSV.
std::map<std::string, std::pair<std::string, double>> worldCsv() {
  std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/tools/worldconv/source/world_attrs.csv");
  std::map<std::string, std::pair<std::string, double>> out;
  std::string line;
  // The heading line is dropped before the rows are read.
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::string cur;
    bool quoted = false;
    for (char c : line) {
      // A quote switches the quoted state and is itself dropped, so a comma between quotes stays
      // part of its field.
      if (c == '"') quoted = !quoted;
      else if (c == ',' && !quoted) f.push_back(cur), cur.clear();
      else cur += c;
    }
    // The last field has no comma after it, so it is added here.
    f.push_back(cur);
    // An empty population becomes NaN, which keeps it distinct from a real zero when the sums are
    // checked.
    out[f[0]] = {f[2], f[4].empty() ? NAN : std::stod(f[4])};
  }
  return out;
}

// Cuts to ten characters, the width at which territory names are compared, and upper-cases them:
// "North America" gives "NORTH AMER". The cast to unsigned char matters because toupper is
// undefined for negative values.
std::string continentName(const std::string& c) {
  std::string s;
  for (char ch : c.substr(0, 10)) s += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

struct World : testing::Test, InScratch {
  Replies replies;
  std::map<std::string, std::pair<std::string, double>> csv = worldCsv();

  // Runs one choice and returns its outcome, 1 when it succeeded and 0 when it was refused. TERDEF
  // takes the number by reference, so it is handed this local copy.
  int32_t run(int32_t op) {
    TERDEF(op);
    return EXECOM.TSKOK;
  }

  // Puts in place what TERDEF expects from the map: the zone names in MAPLST, the attribute file's
  // item names in TMPLST and one attribute's values. Each header must be read first, since it
  // supplies the counts and addresses for the reads that follow.
  void SetUp() override {
    EXECOM.MNOLUT = 256;
    slot(filnam::inputFull(5), sys("WORLD.GEO"));
    const int32_t unit = EXECOM.LUNDAT[6];
    int32_t status = -1;
    GEORHD(unit, -1, sys("WORLD.GEO"), status);
    ASSERT_EQ(status, 0);
    int32_t wa = GEOCUR.HDR.WAZNAM;
    MAPCOM.NDISP = GEOCUR.HDR.NZNAM;
    WAGETC(unit, MAPLST[0], 16 * MAPCOM.NDISP, wa);
    WACLOS(unit);
    ATTRHD(unit, sys("WORLD.ATT"), status);
    ASSERT_EQ(status, 0);
    MAPCOM.NTEMP = ATTCOM.HDR.NITEMS;
    wa = ATTCOM.HDR.ATWNAM;
    WAGETC(unit, TMPLST[0], 16 * MAPCOM.NTEMP, wa);
    // Values go into column 1 from element 1 on, so an item's one-based position in TMPLST is also
    // its index here. Column 0 is left for the sums.
    ATTRRC(unit, 2, &ATTARR.ATTCOL[1][1]);
    std::memcpy(MAPCOM.ATDESC[1], ATTCOM.ATDESC, 30);
    MAPCOM.NATREC[1] = ATTCOM.HDR.NITEMS;
    WACLOS(unit);
  }
};

}  // namespace

TEST_F(World, ContinentsWithSummedPopulation) {
  ASSERT_EQ(run(1), 1) << testing::PrintToString(replies.messages);
  EXPECT_EQ(state(90), 1);
  std::map<std::string, std::vector<std::pair<std::string, float>>> byCont;
  // The map keeps continents in name order, the same order in which the territories are numbered,
  // so the loop further down can count t alongside it.
  for (const auto& [zone, v] : csv) byCont[continentName(v.first)].push_back({zone, 1.0f});
  std::vector<Area> areas;
  for (const auto& [c, zs] : byCont) areas.push_back({c, zs});
  writeCmb("CONT.CMB", areas);
  slot(filnam::inputFull(24), "CONT.CMB");
  ASSERT_EQ(run(2), 1) << testing::PrintToString(replies.messages);
  ASSERT_EQ(state(45), static_cast<int32_t>(byCont.size()));
  ASSERT_EQ(run(10), 1) << testing::PrintToString(replies.messages);
  EXPECT_EQ(rtrim(std::string(MAPCOM.ATDESC[0], 30)), "POPULATION");

  // Sums over the CSV (empty populations left out) and centres over the
  // geographic file's points, the last point of a zone's name being its centre.
  std::map<std::string, std::pair<double, double>> centre;
  {
    const int32_t unit = EXECOM.LUNDAT[6];
    int32_t status = -1;
    GEORHD(unit, -1, sys("WORLD.GEO"), status);
    int32_t wa = GEOCUR.HDR.WAPNT;
    // The loop never changes wa itself; GEORPT moves it on to the next point.
    for (int32_t p = 0; p < GEOCUR.HDR.NPNT; ++p) {
      GEORPT(unit, wa);
      centre[rtrim(std::string(GEOTXT.PNTNAM, 10))] = {GEOCUR.PX, GEOCUR.PY};
    }
    WACLOS(unit);
  }
  int32_t t = 0;
  std::map<std::string, std::pair<double, double>> centres;
  for (const auto& [c, zs] : byCont) {
    // The sums are indexed from one and the names from zero, hence t for one and t - 1 for the
    // other.
    ++t;
    EXPECT_EQ(rtrim(std::string(QNTLS1[t - 1], 10)), c);
    double sum = 0, sx = 0, sy = 0;
    bool any = false;
    for (const auto& z : zs) {
      const double p = csv[z.first].second;
      // Both the addition and the flag depend on the test. If no zone of a continent has a
      // population, the flag stays false and the missing value 1.7E38 is expected in place of a
      // zero sum.
      if (!std::isnan(p)) sum += p, any = true;
      sx += centre[z.first].first;
      sy += centre[z.first].second;
    }
    // The centre is the plain mean of the zones' centres: it is not weighted by population, and
    // zones without a population count too.
    centres[c] = {sx / zs.size(), sy / zs.size()};
    const float got = ATTARR.ATTCOL[0][t];
    if (any)
      EXPECT_NEAR(got, sum, 1e-5 * sum) << c;
    else
      EXPECT_EQ(got, 1.7E38f) << c;
    EXPECT_EQ(ATTARR.ITMREF[0][t], t);
  }
  for (int32_t i = 0; i < MAPCOM.NDISP; ++i) {
    const std::string zone = rtrim(std::string(MAPLST[i], 10));
    EXPECT_EQ(rtrim(std::string(QNTLS2[i], 10)), continentName(csv[zone].first)) << zone;
    EXPECT_GE(DSPFLG[i], 1);
  }

  slot(filnam::outputFull(24), "TERR.CMB");
  ASSERT_EQ(run(70), 1) << testing::PrintToString(replies.messages);
  const std::vector<Area> back = readCmb("TERR.CMB");
  ASSERT_EQ(back.size(), byCont.size());
  for (const Area& a : back) EXPECT_EQ(a.zones.size(), byCont[a.name].size()) << a.name;

  slot(filnam::outputFull(5), "TERR.GEO");
  ASSERT_EQ(run(80), 1) << testing::PrintToString(replies.messages);
  const int32_t unit = EXECOM.LUNDAT[6];
  int32_t status = -1;
  GEORHD(unit, -1, "TERR.GEO", status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(GEOCUR.HDR.NPNT, static_cast<int32_t>(byCont.size()));
  // As many distinct names as points means that no territory was written twice.
  EXPECT_EQ(GEOCUR.HDR.NSNAM, GEOCUR.HDR.NPNT);
  int32_t wa = GEOCUR.HDR.WAPNT;
  for (int32_t p = 0; p < GEOCUR.HDR.NPNT; ++p) {
    GEORPT(unit, wa);
    const auto c = centres[rtrim(std::string(GEOTXT.PNTNAM, 10))];
    EXPECT_NEAR(GEOCUR.PX, c.first, 1e-3);
    EXPECT_NEAR(GEOCUR.PY, c.second, 1e-3);
  }
  WACLOS(unit);

  // The output may not be the file the map is drawn from.
  slot(filnam::outputFull(5), sys("WORLD.GEO"));
  EXPECT_EQ(run(80), 0);
}

// Zones picked by name: new, add, take out, delete, and what each refuses.
TEST_F(World, ChoicesOnSelectedZones) {
  EXECOM.MNOLUT = 16;
  ASSERT_EQ(run(1), 1);
  // Stands in for the user's selection by overwriting TMPLST and its count. This replaces the
  // attribute item names loaded by SetUp, so from here on the list no longer lines up with the
  // attribute column.
  auto select = [](std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    MAPCOM.NTEMP = static_cast<int32_t>(names.size());
    for (size_t i = 0; i < names.size(); ++i) std::memcpy(TMPLST[i], pad(names[i], 16).data(), 16);
  };
  // NAMIDX counts from one; taking one off gives the index shared by MAPLST, QNTLS2 and DSPFLG.
  auto item = [](const std::string& zone) {
    return NAMIDX(pad(zone, 10).data(), MAPLST, MAPCOM.NDISP) - 1;
  };
  select({});
  EXPECT_EQ(run(30), 0);
  EXPECT_EQ(replies.messages.back(), "NO ZONES SELECTED");
  select({"FR", "DE"});
  replies.answers = {"", "EUROPE"};  // a blank name is asked again
  ASSERT_EQ(run(30), 1);
  EXPECT_EQ(replies.prompts.size(), 2u);
  EXPECT_EQ(rtrim(std::string(QNTLS2[item("FR")], 10)), "EUROPE");
  EXPECT_EQ(DSPFLG[item("ES")], 0);
  select({"ES"});
  replies.answers = {"EUROPE"};
  EXPECT_EQ(run(30), 0);
  EXPECT_EQ(replies.messages.back(), "TERRITORY ALREADY DEFINED");
  replies.answers = {"EUROPE    X"};  // the same name in its first ten characters
  EXPECT_EQ(run(30), 0);
  replies.answers = {"ASIA"};
  EXPECT_EQ(run(31), 0);
  EXPECT_EQ(replies.messages.back(), "TERRITORY NOT DEFINED");
  replies.answers = {"EUROPE"};
  ASSERT_EQ(run(31), 1);
  EXPECT_EQ(DSPFLG[item("ES")], 1);
  select({"CN", "IN"});
  replies.answers = {"ASIA"};
  ASSERT_EQ(run(30), 1);
  EXPECT_EQ(DSPFLG[item("CN")], 1);  // ASIA sorts first
  // DSPFLG holds the territory's number in name order, not in order of creation, so adding ASIA
  // moves EUROPE from 1 to 2 and its zones must be renumbered.
  EXPECT_EQ(DSPFLG[item("FR")], 2);
  replies.answers = {"ASIA"};
  // With just ASIA and EUROPE defined, the deletion is refused.
  EXPECT_EQ(run(50), 0);
  EXPECT_EQ(replies.messages.back(), "NOT ENOUGH TERRITORIES TO DELETE");
  select({"IN"});
  // This choice asks for a reply first: "X" lets it go ahead and clears the zone's number and
  // name, while "E" further down abandons it.
  replies.answers = {"X"};
  ASSERT_EQ(run(40), 1);
  EXPECT_EQ(DSPFLG[item("IN")], 0);
  EXPECT_TRUE(rtrim(std::string(QNTLS2[item("IN")], 16)).empty());
  replies.answers = {"E"};
  EXPECT_EQ(run(40), 0);
  // Sums first: the points need centres made since the last change; the
  // names are not drawn at stale centres.
  const size_t shown = replies.messages.size();
  EXPECT_EQ(run(15), 1);
  EXPECT_EQ(replies.messages.size(), shown);
  slot(filnam::outputFull(5), "STALE.GEO");
  EXPECT_EQ(run(80), 0);
  EXPECT_EQ(replies.messages.back(), "TERRITORIES CHANGED - SUM THE ATTRIBUTE AGAIN");
  ASSERT_EQ(run(10), 1);
  // Ten territories on 16 colours.
  for (int k = 0; k < 8; ++k) {
    // US passes to each new territory in turn. Those it leaves have no zones but still count:
    // ASIA, EUROPE and T0 to T7 make ten, so T9 is refused.
    select({"US"});
    replies.answers = {"T" + std::to_string(k)};
    ASSERT_EQ(run(30), 1) << k;
  }
  select({"US"});
  replies.answers = {"T9"};
  EXPECT_EQ(run(30), 0);
  EXPECT_EQ(replies.messages.back(), "TOO MANY TERRITORIES");
  EXPECT_EQ(run(99), 0);
  EXPECT_EQ(replies.messages.back(), "PARAMETER TERDEF");
}

// A missing value stays out of the sum; a territory of missing values only stays missing.
TEST_F(World, MissingValuesStayOutOfTheSums) {
  ASSERT_EQ(run(1), 1);
  const int32_t eh = NAMIDX(pad("EH", 10).data(), TMPLST, MAPCOM.NTEMP);
  const int32_t ma = NAMIDX(pad("MA", 10).data(), TMPLST, MAPCOM.NTEMP);
  const int32_t fr = NAMIDX(pad("FR", 10).data(), TMPLST, MAPCOM.NTEMP);
  // EH is missing and MA holds 5, so NWAFRICA must come to exactly 5; adding 1.7E38 would swamp
  // it. WEST has just FR, which is missing, so its sum is missing. NWAFRICA sorts first and takes
  // element 1.
  ATTARR.ATTCOL[1][eh] = 1.7E38f;
  ATTARR.ATTCOL[1][ma] = 5.0f;
  ATTARR.ATTCOL[1][fr] = 1.7E38f;
  writeCmb("T.CMB", {{"NWAFRICA", {{"EH", 1.0f}, {"MA", 1.0f}}}, {"WEST", {{"FR", 1.0f}}}});
  slot(filnam::inputFull(24), "T.CMB");
  ASSERT_EQ(run(2), 1);
  ASSERT_EQ(run(10), 1);
  EXPECT_EQ(ATTARR.ATTCOL[0][1], 5.0f);
  EXPECT_EQ(ATTARR.ATTCOL[0][2], 1.7E38f);
}
