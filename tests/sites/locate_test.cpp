// LOCATE's register items, refusals and stale-allocation rules, driven
// through the dispatcher entry with scripted replies.
#include <gtest/gtest.h>

#include <cerrno>
#include <limits>

#include "common/execom.h"
#include "common/hostio.h"
#include "common/seqfile.h"
#include "sites/locfil.h"
#include "sites/locate.h"
#include "scripted_dialogs.h"

// Runs LOCATE by option number and judges it by three things: EXECOM.TSKOK, the messages the
// scripted dialogs collect, and the register that loc::LOCCOM() returns. The register outlives
// each test, so the fixture resets it and loads a small demand set by hand. Most tests then follow
// the order the options need: 13 sets the number of sites, 1 works on the current solution, 33
// allocates, and reports or capacities come after. The static object returned here stands in
// whenever no test has its own dialogs installed.
Scripted& quietDialogs() {
  static Scripted d;
  return d;
}

namespace {

// Installs the quiet dialogs before the first test of the program and removes the pointer after
// the last one.
struct Install : ::testing::Environment {
  void SetUp() override { ui::setDialogs(&quietDialogs()); }
  void TearDown() override { ui::setDialogs(nullptr); }
};
// The variable exists for its initialiser, which registers the environment before main runs the
// tests. GoogleTest takes ownership of the object, so nothing here deletes it.
const auto* const kInstalled = ::testing::AddGlobalTestEnvironment(new Install);

struct LocateTest : ::testing::Test {
  Scripted d;
  loc::LocCom& L = loc::LOCCOM();
  void SetUp() override {
    ui::setDialogs(&d);
    // The register is cleared before option 1000 sets its starting names and numbers. The demand
    // follows, so that the initialisation cannot overwrite it.
    L = loc::LocCom{};
    int32_t op = 1000;
    LOCATE(op);
    L.NDEM = 4;
    L.DEMX = {0, 10, 20, 30};
    L.DEMY = {0, 0, 0, 0};
    // Four points on the x axis, ten apart. TOTDEM below must stay the sum of these weights, 400 +
    // 300 + 200 + 100 = 1000, because the expected capacities rest on it.
    L.DEMW = {400, 300, 200, 100};
    L.DEMNAM = std::vector<std::string>(4, "A               ");
    L.TOTDEM = 1000;
    L.MAXSIT = 4;
  }
  // The scripted dialogs are a member and die with the fixture, so the global pointer goes back to
  // the static object first.
  void TearDown() override { ui::setDialogs(&quietDialogs()); }
  int32_t run(int32_t op) {
    LOCATE(op);
    return EXECOM.TSKOK;
  }
  // Option 13 takes the scripted reply as the number of sites, which must lie between 1 and
  // MAXSIT. Option 1 comes second because with no sites it only reports an empty solution.
  void sites(int32_t n) {
    d.replies = {std::to_string(n)};
    ASSERT_EQ(run(13), 1);
    ASSERT_EQ(run(1), 1);
  }
};

TEST_F(LocateTest, OptionsOutsideTheTableFail) {
  for (int32_t op : {0, 64, 999, 1400}) {
    d.messages.clear();
    EXPECT_EQ(run(op), 0) << op;
    EXPECT_TRUE(d.said("PARAM LOCATE")) << op;
  }
}

TEST_F(LocateTest, InitialisationNamesSolutionsAndSites) {
  EXPECT_EQ(L.sol[2].SOLNAM, "SOLUTION 3");
  EXPECT_EQ(L.sol[4].site[199].own, "XYZ");
  EXPECT_EQ(L.LACUR, 1);
  // The fixture allows four sites; without a higher limit the reply 12 would be refused.
  L.MAXSIT = 12;
  sites(12);
  EXPECT_EQ(L.sol[0].site[0].own, "SITE001");
  EXPECT_EQ(L.sol[0].site[11].own, "SITE012");
}

TEST_F(LocateTest, NumberOfSitesAsksWithinTheLimitAndEndsOnEscape) {
  // With a limit of 4, the replies 9 and 0 are refused and asked again, and 3 is taken. In the
  // next run the escape after another 9 fails the option and leaves the 3 in place.
  d.replies = {"9", "0", "3"};
  EXPECT_EQ(run(13), 1);
  EXPECT_EQ(L.NSITE, 3);
  EXPECT_EQ(d.asked.back(), "Number of sites [1-  4]:");
  d.replies = {"9", "E"};
  EXPECT_EQ(run(13), 0);
  EXPECT_EQ(L.NSITE, 3);
  L.MAXSIT = 0;
  EXPECT_EQ(run(13), 0);  // before the demand is read no answer fits
}

TEST_F(LocateTest, EqualCapacitiesAddUpToTheTotal) {
  sites(3);
  EXPECT_EQ(run(4), 1);
  EXPECT_EQ(L.sol[0].site[0].cap, 333);
  EXPECT_EQ(L.sol[0].site[1].cap, 333);
  // 1000 over three sites gives 333 each with 1 left over, and the last site takes it: 333 + 333 +
  // 334 = 1000.
  EXPECT_EQ(L.sol[0].site[2].cap, 334);
}

TEST_F(LocateTest, EmptySolutionItemsSucceedWithTheMessage) {
  for (int32_t op : {1, 2, 3, 4, 10, 11, 21, 31, 33, 44}) {
    d.messages.clear();
    EXPECT_EQ(run(op), 1) << op;
    EXPECT_TRUE(d.said("EMPTY SOLUTION")) << op;
  }
}

TEST_F(LocateTest, RandomSubsetPutsEverySiteOnADifferentPoint) {
  sites(4);
  // Site 4 is fixed at x 99, where no demand point lies, so any move would be seen. The other
  // three draw from four points that differ only in x, so equal neighbours after sorting would
  // mean a shared point.
  L.sol[0].site[3].sta = 1;
  L.sol[0].site[3].x = 99;
  EXPECT_EQ(run(3), 1);
  std::vector<float> xs;
  for (int j = 0; j < 3; ++j) xs.push_back(L.sol[0].site[j].x);
  std::sort(xs.begin(), xs.end());
  EXPECT_TRUE(std::adjacent_find(xs.begin(), xs.end()) == xs.end());
  EXPECT_FLOAT_EQ(L.sol[0].site[3].x, 99);  // a fixed site never moves
  EXPECT_EQ(run(2), 1);
  EXPECT_FLOAT_EQ(L.sol[0].site[3].x, 99);
}

TEST_F(LocateTest, DroppingASiteShrinksTheSolutionAndTheAllocation) {
  sites(3);
  ASSERT_EQ(run(33), 1);
  EXPECT_TRUE(loc::hasAllocation(L));
  d.picks = {3};
  EXPECT_EQ(run(44), 1);
  EXPECT_EQ(L.NSITE, 2);
  EXPECT_EQ(L.sol[0].NSITES, 2);
  EXPECT_FALSE(loc::hasAllocation(L));
  d.messages.clear();
  // Asking for this report without an allocation is not a failure: the option succeeds and gives
  // the message.
  EXPECT_EQ(run(21), 1);
  EXPECT_TRUE(d.said("NO ALLOCATION"));
}

TEST_F(LocateTest, FailedConstrainedAllocationLeavesNoAllocation) {
  sites(2);
  L.par.LAMODE = 2;
  // Capacities 100 and -5 stop the constrained allocation. TSKOK is still 1, so the message and
  // LALAST 0 are what tell that nothing was allocated. With 900 in place of -5 the capacities add
  // up to the demand of 1000.
  L.sol[0].site[0].cap = 100;
  L.sol[0].site[1].cap = -5;
  EXPECT_EQ(run(33), 1);
  EXPECT_TRUE(d.said("Illegal capacity - ensure all > 0"));
  EXPECT_EQ(L.LALAST, 0);
  L.sol[0].site[1].cap = 900;
  EXPECT_EQ(run(33), 1);
  EXPECT_EQ(L.LALAST, 1);
  // Another current solution is no allocation for it.
  d.replies = {"3"};
  EXPECT_EQ(run(1200), 1);
  EXPECT_EQ(L.LACUR, 3);
  EXPECT_FALSE(loc::hasAllocation(L));
}

TEST_F(LocateTest, SolutionPromptRefusesTheCurrentAndEndsOnEscape) {
  sites(2);
  d.replies = {"1"};
  EXPECT_EQ(run(10), 0);
  EXPECT_TRUE(d.said("Same as current solution"));
  // 7 is refused as a solution number and the escape ends the prompt, with the current solution
  // unchanged. The prompt counts from 1, so the reply 4 below fills sol[3].
  d.replies = {"7", "E"};
  EXPECT_EQ(run(1200), 0);
  EXPECT_EQ(L.LACUR, 1);
  d.replies = {"4"};
  EXPECT_EQ(run(10), 1);
  EXPECT_EQ(L.sol[3].NSITES, 2);
  EXPECT_EQ(L.sol[3].site[1].own, "SITE002");
}

TEST_F(LocateTest, BarriersAreLimitedAndDroppedByNumber) {
  L.NBARR = 10;
  EXPECT_EQ(run(46), 1);
  EXPECT_TRUE(d.said("TOO MANY BARRIERS"));
  EXPECT_EQ(L.NBARR, 10);
  L.NBARR = 3;
  // Each barrier carries its own number as coordinates. Once number 2 is dropped, a 3 in the
  // second place shows that the later barrier moved down to close the gap.
  L.BARR[0] = {1, 1, 1, 1};
  L.BARR[1] = {2, 2, 2, 2};
  L.BARR[2] = {3, 3, 3, 3};
  d.replies = {"4", "2"};
  EXPECT_EQ(run(49), 1);
  EXPECT_EQ(d.asked.back(), "BARRIER [1-3]:");
  EXPECT_EQ(L.NBARR, 2);
  EXPECT_FLOAT_EQ(L.BARR[1].x1, 3);
}

TEST_F(LocateTest, CapacitiesFromTheAllocation) {
  sites(2);
  L.sol[0].site[0].x = 0;
  L.sol[0].site[1].x = 30;
  ASSERT_EQ(run(33), 1);
  EXPECT_EQ(run(31), 1);
  // The sites stand at x 0 and 30, so the points at 0 and 10 go to the first, 400 + 300 = 700, and
  // those at 20 and 30 to the second, 200 + 100 = 300.
  EXPECT_EQ(L.sol[0].site[0].cap, 700);
  EXPECT_EQ(L.sol[0].site[1].cap, 300);
}

// The report on the output file fails when the disk takes only part of it.
TEST_F(LocateTest, AReportCutShortByAFullDiskFails) {
  sites(2);
  L.sol[0].site[0].x = 0;
  L.sol[0].site[1].x = 30;
  ASSERT_EQ(run(33), 1);
  ASSERT_TRUE(seq::open(EXECOM.LUNLOG, ::testing::TempDir() + "TARVO.OUT", seq::Mode::InPlace));
  hostio::failWrites("TARVO.OUT", 20, ENOSPC);
  EXPECT_EQ(run(22), 0);
  EXPECT_TRUE(d.said("REPORT NOT WRITTEN TO TARVO.OUT"));
  // The write failure is global state and has to be lifted here. The same report then succeeds,
  // which shows that the failed attempt left the output file usable.
  hostio::failWrites("", 0, 0);
  d.messages.clear();
  EXPECT_EQ(run(22), 1);
  EXPECT_TRUE(d.messages.empty());
  seq::close(EXECOM.LUNLOG);
}

// A capacity is asked in ten digits: what is typed is what is kept.
TEST_F(LocateTest, CapacitiesKeepEveryDigitTyped) {
  sites(2);
  // Each run of option 30 uses one pick and one reply, so the first sets site 1 and the second
  // site 2.
  d.picks = {1, 2};
  d.replies = {"150000"};
  EXPECT_EQ(run(30), 1);
  d.replies = {"  200000"};
  EXPECT_EQ(run(30), 1);
  EXPECT_EQ(L.sol[0].site[0].cap, 150000);
  EXPECT_EQ(L.sol[0].site[1].cap, 200000);
  EXPECT_TRUE(d.messages.empty());
}

// A decrease factor the search would never end with is asked again.
TEST_F(LocateTest, StepSizesAreAskedUntilTheSearchEnds) {
  // 10 is the first step; 1, 0.5 and -2 are refused as the factor, one message each, until 2 is
  // taken; 0.1 is the last value. Only the factor is asked again, not the whole set.
  d.replies = {"10", "1", "0.5", "-2", "2", "0.1"};
  EXPECT_EQ(run(15), 1);
  EXPECT_FLOAT_EQ(L.par.STEP1, 10);
  EXPECT_FLOAT_EQ(L.par.STEPDF, 2);
  EXPECT_FLOAT_EQ(L.par.STEPLN, 0.1f);
  EXPECT_EQ(d.messages, std::vector<std::string>(3, loc::kStepSizes));
}

// Step sizes a LOC file brings load as they are; Tornqvist refuses them
// before its first pass and the register stays as it was.
TEST_F(LocateTest, TornqvistRefusesStepSizesItWouldNeverEndWith) {
  sites(2);
  L.sol[0].site[0].x = 5;
  L.sol[0].site[1].x = 25;
  const float inf = std::numeric_limits<float>::infinity();
  // Dividing by 1 keeps the step at 10, dividing by 0.5 raises it to 20, and an infinite step
  // stays infinite. The first pair spells out its type because the bare braces after it give the
  // compiler nothing to deduce from.
  for (auto [first, factor] : {std::pair{10.0f, 1.0f}, {10.0f, 0.5f}, {inf, 10.0f}, {10.0f, inf}}) {
    SCOPED_TRACE(std::to_string(first) + " " + std::to_string(factor));
    L.par.STEP1 = first;
    L.par.STEPDF = factor;
    const std::string path = ::testing::TempDir() + "steps.loc";
    ASSERT_EQ(loc::locSave(L, path, std::string(80, ' '), std::string(50, ' ')), 0);
    // Good values replace the bad ones before the restore, so the factor checked afterwards can
    // only have come from the file.
    L.par.STEP1 = 1;
    L.par.STEPDF = 10;
    ASSERT_EQ(loc::locRestore(L, path, std::string(50, ' '), L.MAXSIT), "");
    EXPECT_EQ(L.par.STEPDF, factor);
    const loc::LocCom before = L;
    d.messages.clear();
    d.replies = {"2"};
    EXPECT_EQ(run(12), 0);
    EXPECT_EQ(d.messages, (std::vector<std::string>{loc::kStepSizes}));
    EXPECT_EQ(L.LACUR, before.LACUR);
    EXPECT_EQ(L.sol[1].NSITES, before.sol[1].NSITES);
    EXPECT_EQ(L.sol[1].site[0].x, before.sol[1].site[0].x);
  }
}

}  // namespace
