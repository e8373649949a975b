// The attribute commands as the menus run them: choice of the attribute from
// the shipped world sample, item links, sorting and windowing, the
// quantisation dialogues and their closing colour step, and the counts of
// missing and excluded zones.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstring>
#include <functional>
#include <iterator>

#include "common/seqfile.h"
#include "files/dumps.h"

#include "attributes/attributes.h"
#include "common/attarr.h"
#include "common/exstat.h"
#include "common/graphics_blocks.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "files/filnam.h"
#include "files/namlst.h"
#include "../support/surface.h"
#include "support.h"

// The commands share one signature, an option taken by reference and no result, which lets run()
// below take them as function pointers. Their outcome is left in EXECOM.TSKOK.
void DEFATT(int32_t&);
void GETATT(int32_t&);
void GETNUM(int32_t&);
void SRTATT(int32_t&);
void WNDATT(int32_t&);
void DEFQNT(int32_t&);
void PRPQNT(int32_t&);
void QNTATT(int32_t&);

namespace {

using ::testing::ElementsAre;

// Sets TSKOK to 1 first, so a 0 left by an earlier refusal can't be taken for this command's
// result. The command gets a reference to the local copy of the option, so a change it makes there
// doesn't reach the caller. 1 means done, 0 refused.
int32_t run(void (*command)(int32_t&), int32_t option) {
  EXECOM.TSKOK = 1;
  command(option);
  return EXECOM.TSKOK;
}

// Blank-fills or cuts the name to kFull characters and copies it without a null byte, as the input
// name fields are of fixed length.
void name(int32_t k, const std::string& full) {
  std::string t = full;
  t.resize(filnam::kFull, ' ');
  std::memcpy(filnam::inputFull(k), t.data(), filnam::kFull);
}

// A name as the lists hold it: 10 characters and 6 blanks.
void entry(const char* name, char* into) {
  std::string n = name;
  n.resize(10, ' ');
  NAM16(n.c_str(), into);
}
// Positions count from 1. Callers subtract 1 to index DSPFLG and ITMCLS, so they must ask for a
// name that is in the display list.
int32_t position(const char* name) {
  std::string n = name;
  n.resize(10, ' ');
  return NAMIDX(n.c_str(), MAPLST, MAPCOM.NDISP);
}

std::string text(const char* p, size_t n) { return textutil::trimmed(attributes::field(p, n)); }

// A map of one or two zone attributes over the world sample's items; the
// display list holds the first NDISP names of the file, sorted.
struct WorldMap : ::testing::Test {
  attrtest::InScratch scratch;
  attrtest::Dialogs dialogs;
  void SetUp() override {
    // The last argument 0 leaves a value alone that is already set in the environment.
    setenv("TARVO_SYSDIR", TARVO_SYSDIR_BUILD, 0);
    // Preparing the classes clears the legend viewports on a surface.
    static int argc = 1;
    // Qt keeps references to argc and argv for the life of the application object, so these have
    // to be static and not locals of one SetUp.
    static char arg0[] = "test_attributes";
    static char* argv[] = {arg0, nullptr};
    // A process can hold only one application object. The first test makes it and the later ones
    // find it through instance().
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    testsupport::idleSurface(640, 480);
    // EXSTAT and MAPCOM are global and outlive a test, so each test starts from zeroed blocks and
    // sets only the words it needs.
    std::memset(&EXSTAT, 0, sizeof EXSTAT);
    std::memset(&MAPCOM, 0, sizeof MAPCOM);
    state(st::MTYPE) = 2;
    state(st::NOVAR) = 1;
    state(st::NATTS) = 1;
    // Set again for each test because EXECOM isn't cleared here and one test below lowers it to
    // 16.
    EXECOM.MNOLUT = 256;
    name(3, "\\TARVO\\WORLD.ATT");
    name(4, "\\TARVO\\WORLD.ATT");
  }
  // Call this after SetUp has made the map a single-attribute one. It changes only the three state
  // words; class counts and methods of the second attribute remain for the test to set.
  void twoAttributes() {
    state(st::MTYPE) = 22;
    state(st::NOVAR) = 2;
    state(st::NATTS) = 2;
  }
  // Display list and quantisation lists of the given names.
  void display(std::initializer_list<const char*> names, std::initializer_list<const char*> hidden = {}) {
    // Names fill the display list and both quantisation lists alike. Types and display flags get
    // the same value for each entry, so sorting the names afterwards can't part a name from its
    // flag.
    int32_t n = 0;
    for (const char* nm : names) {
      entry(nm, MAPLST[n]);
      entry(nm, QNTLS1[n]);
      entry(nm, QNTLS2[n]);
      ITMTYP[n] = itm::kZone;
      DSPFLG[n] = 1;
      ++n;
    }
    SRTNAM(MAPLST, n);
    SRTNAM(QNTLS1, n);
    SRTNAM(QNTLS2, n);
    MAPCOM.NDISP = MAPCOM.NQLST1 = MAPCOM.NQLST2 = n;
    // This has to come last: position() searches the sorted list and needs NDISP. Hiding BR in AF
    // AL BR CA clears DSPFLG[2].
    for (const char* h : hidden) DSPFLG[position(h) - 1] = 0;
  }
};

TEST_F(WorldMap, DefineAttributeProcessingSetsNoneOrTheFirst) {
  struct Case {
    int32_t option, v, expected;
  } cases[] = {{11, 1, 0}, {12, 2, 0}, {13, 1, 1}, {14, 2, 1}};
  for (const Case& c : cases) {
    // The 3 is neither of the expected results, so a command that did nothing would be noticed.
    MAPCOM.ATTNUM[c.v - 1] = 3;
    EXPECT_EQ(run(DEFATT, c.option), 1);
    EXPECT_EQ(MAPCOM.ATTNUM[c.v - 1], c.expected) << c.option;
  }
  EXPECT_EQ(run(DEFATT, 15), 0);
  EXPECT_TRUE(dialogs.said("PARAM TO DEFATT INVALID"));
  // 11 then next reads 1; 13 then next reads 2.
  run(DEFATT, 11);
  run(GETATT, 1);
  EXPECT_EQ(MAPCOM.ATTNUM[0], 1);
  run(DEFATT, 13);
  run(GETATT, 1);
  EXPECT_EQ(MAPCOM.ATTNUM[0], 2);
  EXPECT_EQ(text(MAPCOM.ATDESC[0], 30), "POPULATION");
  EXPECT_EQ(text(MAPCOM.ATUNIT[0], 10), "PERSONS");
  EXPECT_EQ(MAPCOM.NATREC[0], 177);
}

TEST_F(WorldMap, NextAttributeWrapsToTheStart) {
  // The file holds four attributes, so the step past the fourth has to land on 1.
  MAPCOM.ATTNUM[0] = 4;
  std::memcpy(MAPCOM.LEGFMT[0], "(I5)      ", 10);
  EXPECT_EQ(run(GETATT, 1), 1);
  EXPECT_TRUE(dialogs.said("End of Primary attributes, reset to start"));
  EXPECT_EQ(MAPCOM.ATTNUM[0], 1);
  EXPECT_EQ(text(MAPCOM.LEGFMT[0], 10), "");  // a new attribute chooses its own format
  std::memcpy(MAPCOM.LEGFMT[0], "(I5)      ", 10);
  EXPECT_EQ(run(GETATT, 10), 1);  // the current one again keeps it
  EXPECT_EQ(MAPCOM.ATTNUM[0], 1);
  EXPECT_EQ(text(MAPCOM.LEGFMT[0], 10), "(I5)");
  EXPECT_EQ(run(GETATT, 7), 0);
  EXPECT_TRUE(dialogs.said("PARAM GETATT"));
}

TEST_F(WorldMap, ByNumberShowsTheListForZeroNegativeAndTooLarge) {
  MAPCOM.ATTNUM[0] = 4;
  // The first three replies each bring up the list and the question again, hence three lists, and
  // only the 3 is taken.
  dialogs.replies = {"0", "-2", "5", "3"};
  EXPECT_EQ(run(GETATT, 3), 1);
  EXPECT_EQ(MAPCOM.ATTNUM[0], 3);
  EXPECT_EQ(dialogs.asked[0], "ATTRIBUTE NUMBER [1-  4, Zero to LIST] (CURRENT=  4):");
  EXPECT_EQ(dialogs.offered[0], "    1");  // past the last: 1
  ASSERT_EQ(dialogs.lists.size(), 3u);
  EXPECT_EQ(dialogs.lists[0][0], "     4 on file. Current no:    4");
  EXPECT_THAT(dialogs.lists[0][2], ::testing::StartsWith("     2 = POPULATION"));
}

TEST_F(WorldMap, ByDescriptionTakesTheFirstThatHoldsTheTextAsTyped) {
  // The first call uses up "expect" and fails. The second gets "L", which shows the list, and then
  // "EXPECT", which is found in attribute 3.
  dialogs.replies = {"expect", "L", "EXPECT"};
  EXPECT_EQ(run(GETATT, 21), 0);  // small letters match nothing
  EXPECT_TRUE(dialogs.said("ATTRIBUTE DESCRIPTION NOT MATCHED"));
  EXPECT_EQ(run(GETATT, 21), 1);
  EXPECT_EQ(MAPCOM.ATTNUM[0], 3);
  EXPECT_EQ(dialogs.lists.size(), 1u);
  // Without dialogue the text kept is searched again.
  state(st::MENU) = 1;
  // Moved back to 1 so that the 3 below can only come from a new search. No replies are left, so
  // the text must be the one kept from before.
  MAPCOM.ATTNUM[0] = 1;
  EXPECT_EQ(run(GETATT, 21), 1);
  EXPECT_EQ(MAPCOM.ATTNUM[0], 3);
}

TEST_F(WorldMap, FromAListTakesThePickAndKeepsTheAttributeWithoutOne) {
  // A pick of -1 stands for leaving the list without a choice: the second call succeeds and
  // attribute 4 stays.
  dialogs.picks = {4, -1};
  EXPECT_EQ(run(GETATT, 31), 1);
  EXPECT_EQ(MAPCOM.ATTNUM[0], 4);
  EXPECT_EQ(run(GETATT, 31), 1);
  EXPECT_EQ(MAPCOM.ATTNUM[0], 4);
}

TEST_F(WorldMap, ItemReferencesCodeDisplayAndQuantisation) {
  // The first argument is the position in the display list and the second the position in the
  // quantisation list, 0 for not found. A positive result is classified, and a negative one keeps
  // the display position but is left out: 5 and 0 give -5. The value -30001 marks an item in
  // neither list.
  EXPECT_EQ(attributes::itemRef(5, 2), 5);
  EXPECT_EQ(attributes::itemRef(5, 0), -5);
  EXPECT_EQ(attributes::itemRef(0, 2), 0);
  EXPECT_EQ(attributes::itemRef(0, 0), -30001);
  display({"AF", "AL", "BR", "CA"}, {"BR"});
  // Only the count is lowered. CA stays in QNTLS1 as its fourth entry, beyond the part that is
  // searched.
  MAPCOM.NQLST1 = 3;  // AF AL BR: CA displayed, not classified
  entry("KEEP", TMPLST[0]);
  run(GETATT, 5);
  EXPECT_EQ(run(GETNUM, 0), 1);
  // File order: AE AF AL ... BR ... CA ...
  EXPECT_EQ(ATTARR.ITMREF[0][1], -30001);  // AE in neither
  EXPECT_EQ(ATTARR.ITMREF[0][2], 1);       // AF
  EXPECT_EQ(ATTARR.ITMREF[0][3], 2);       // AL
  EXPECT_EQ(ATTARR.ITMREF[0][20], -3);     // BR: left out, shown as excluded
  EXPECT_EQ(ATTARR.ITMREF[0][26], -4);     // CA: not in the quantisation list
  // The temporary list keeps what it held.
  EXPECT_EQ(std::string(TMPLST[0], 4), "KEEP");
}

TEST_F(WorldMap, SortingAndWindowingKeepTheValuesToClassifyOnce) {
  display({"AF", "AL", "BR", "CA", "CN", "IN", "US"});
  // Option 5 leaves attribute 1 current, so the step with option 1 on the next line reaches 2, the
  // population.
  run(GETATT, 5);
  run(GETATT, 1);  // population
  run(GETNUM, 0);
  EXPECT_EQ(run(SRTATT, 2), 0);
  EXPECT_TRUE(dialogs.said("SYSTEM ERROR SRTATT"));
  EXPECT_EQ(run(SRTATT, 3), 0);
  EXPECT_TRUE(dialogs.said("PARAM SRTATT"));
  EXPECT_EQ(run(SRTATT, 1), 1);
  // Values start at index 1, so the last pair compared is NATREC - 1 and NATREC.
  for (int32_t i = 1; i < MAPCOM.NATREC[0]; ++i) ASSERT_LE(ATTARR.ATTVAL[0][i], ATTARR.ATTVAL[0][i + 1]);
  EXPECT_EQ(run(WNDATT, 0), 1);
  EXPECT_EQ(MAPCOM.NTOCLS[0], 7);
  // WNDATT has moved the seven values to classify to the front, at 1 to 7. They are copied here
  // because the second run works on the same array in place.
  std::vector<float> once(ATTARR.ATTVAL[0] + 1, ATTARR.ATTVAL[0] + 8);
  // Run again, as the regeneration does: the same seven values, no more.
  EXPECT_EQ(run(WNDATT, 0), 1);
  EXPECT_EQ(MAPCOM.NTOCLS[0], 7);
  EXPECT_EQ(std::vector<float>(ATTARR.ATTVAL[0] + 1, ATTARR.ATTVAL[0] + 8), once);
  MAPCOM.NCLASS[0] = 8;
  EXPECT_EQ(run(WNDATT, 0), 0);
  EXPECT_TRUE(dialogs.said(" NO ZONES LESS THAN NO CLASSES       7"));
  // Seven values are too few for eight classes, but method 6 shades continuously and is let
  // through with the same counts.
  state(st::QMETH1) = 6;
  EXPECT_EQ(run(WNDATT, 0), 1);
}

TEST_F(WorldMap, ClassCountQuestionFollowsTheMap) {
  // The 12 lies above the 10 that the question allows, so it is asked again and the second reply
  // is taken.
  dialogs.replies = {"12", "10"};
  EXPECT_EQ(run(DEFQNT, 2), 1);
  EXPECT_EQ(dialogs.asked[0], "NUMBER OF QUANTISATION CLASSES [2-10]:");
  EXPECT_EQ(MAPCOM.NCLASS[0], 10);
  EXPECT_EQ(state(st::QMETH1), 2);
  twoAttributes();
  // With two attributes and 16 here, the upper bound drops to 3, so the 4 is refused. The question
  // is asked[2] because the first dialogue already asked twice.
  EXECOM.MNOLUT = 16;
  dialogs.replies = {"4", "3"};
  // Options above 50 address the second attribute: 51 is method 1 for it, as 1 would be for the
  // first.
  EXPECT_EQ(run(DEFQNT, 51), 1);
  EXPECT_EQ(dialogs.asked[2], "NUMBER OF QUANTISATION CLASSES [2- 3]:");
  EXPECT_EQ(MAPCOM.NCLASS[1], 3);
  EXPECT_EQ(state(st::QMETH2), 1);
}

TEST_F(WorldMap, MoreClassesThanTheMaximumKeepTheirOwnHighEnd) {
  twoAttributes();
  // After continuous shading the high end is limit 9.
  MAPCOM.NCLASS[0] = 121;
  // Three classes have four limits, so the high end has to move from index 8 to index 3 before the
  // new count is used.
  MAPCOM.RANGES[0][8] = 90;
  dialogs.replies = {"3"};
  run(DEFQNT, 2);
  EXPECT_EQ(MAPCOM.RANGES[0][3], 90);
  // After six classes it is limit 7, not the 0 at limit 9.
  MAPCOM.NCLASS[0] = 6;
  // Six classes keep their high end at index 6. Four classes need it at index 4.
  MAPCOM.RANGES[0][6] = 70;
  dialogs.replies = {"4"};
  run(DEFQNT, 2);
  EXPECT_EQ(MAPCOM.RANGES[0][4], 70);
}

TEST_F(WorldMap, MethodsThatFixTheirCountAreRefusedOnABivariateMap) {
  twoAttributes();
  EXPECT_EQ(run(DEFQNT, 48), 0);
  EXPECT_EQ(run(DEFQNT, 98), 0);
  // Nested means with 8 classes is refused on a bivariate map; 4 is not.
  dialogs.replies = {"8"};
  EXPECT_EQ(run(DEFQNT, 8), 0);
  EXPECT_TRUE(dialogs.said("A BIVARIATE MAP SHOWS AT MOST 4 CLASSES PER ATTRIBUTE"));
  dialogs.replies = {"4"};
  EXPECT_EQ(run(DEFQNT, 8), 1);
  EXPECT_EQ(MAPCOM.NCLASS[0], 4);
  // Steps of 0.5 and 1.0 on both sides of the mean, and the mean itself, make five inner limits
  // and so six classes, above the four a map of two attributes can show.
  dialogs.replies = {"0.5", "1.0", "0"};
  EXPECT_EQ(run(DEFQNT, 7), 0);  // six classes
  EXPECT_EQ(run(DEFQNT, 6), 0);
  EXPECT_TRUE(dialogs.said("Continuous for single variates only"));
}

TEST_F(WorldMap, SingleVariateDialogues) {
  dialogs.replies = {"0.5", "1.0", "0"};
  EXPECT_EQ(run(DEFQNT, 7), 1);
  EXPECT_EQ(MAPCOM.NCLASS[0], 6);
  // The 0.5 is smaller than the step before it, so the whole series is dropped, the 1.0 too. The
  // zeros then give no steps, and the mean alone parts two classes.
  dialogs.replies = {"1.0", "0.5", "0", "0", "0", "0"};
  EXPECT_EQ(run(DEFQNT, 7), 1);  // 1.0, 0.5 refused, then asked again
  EXPECT_EQ(MAPCOM.NCLASS[0], 2);
  dialogs.replies = {};
  // Option 48 asks nothing: it sets ten classes and stores method 2.
  EXPECT_EQ(run(DEFQNT, 48), 1);
  EXPECT_EQ(MAPCOM.NCLASS[0], 10);
  EXPECT_EQ(state(st::QMETH1), 2);
  dialogs.replies = {"3", "11", "0"};
  EXPECT_EQ(run(DEFQNT, 12), 1);
  EXPECT_EQ(MAPCOM.QINFO[0][0], 1.0f);
  // Percentages 30 and 20 of 5 classes leave 50, shared 16.67 each.
  dialogs.replies = {"5", "1", "30", "2", "20", "0"};
  EXPECT_EQ(run(DEFQNT, 16), 1);
  EXPECT_THAT(std::vector<float>(MAPCOM.QPCT[0], MAPCOM.QPCT[0] + 5),
              ElementsAre(30.0f, 20.0f, ::testing::FloatNear(16.667f, 1e-3f), ::testing::FloatNear(16.667f, 1e-3f),
                          ::testing::FloatNear(16.667f, 1e-3f)));
  // 80 and 30 make 110, so the dialogue ends as soon as the sum passes 100, without a closing 0.
  dialogs.replies = {"3", "1", "80", "2", "30"};
  EXPECT_EQ(run(DEFQNT, 17), 0);
  EXPECT_TRUE(dialogs.said("Error: Sum of percentages > 100"));
  // Class 4 doesn't exist among three, so it brings the message and another question. Class 1 then
  // gets 5 items, and the 0 ends the entry with the other two classes still at 0.
  dialogs.replies = {"3", "4", "1", "5", "0"};
  EXPECT_EQ(run(DEFQNT, 15), 1);
  EXPECT_TRUE(dialogs.said("Class numbers are in the range 1 -  3"));
  EXPECT_THAT(std::vector<int32_t>(MAPCOM.NINCLS[0], MAPCOM.NINCLS[0] + 3), ElementsAre(5, 0, 0));
  EXPECT_EQ(MAPCOM.QPCT[0][0], 5.0f);
  // The current limits and counts taken over; the current method repeated.
  MAPCOM.NCLASS[0] = 3;
  const float limits[4] = {0, 5, 20, 30};
  std::copy(limits, limits + 4, MAPCOM.RANGES[0]);
  EXPECT_EQ(run(DEFQNT, 30), 1);
  EXPECT_THAT(std::vector<float>(MAPCOM.QPCT[0], MAPCOM.QPCT[0] + 4), ElementsAre(0, 5, 20, 30));
  // Only the outer two counts are set. The middle one is still 0 from the typed counts 5, 0, 0
  // above, which is where the 0 in the expected 4, 0, 2 comes from.
  MAPCOM.NINCLS[0][0] = 4;
  MAPCOM.NINCLS[0][2] = 2;
  EXPECT_EQ(run(DEFQNT, 31), 1);
  EXPECT_THAT(std::vector<float>(MAPCOM.QPCT[0], MAPCOM.QPCT[0] + 3), ElementsAre(4, 0, 2));
  EXPECT_EQ(state(st::QMETH1), 31);
  // Option 101 repeats what QMETH1 holds and 102 what QMETH2 holds. The method is set here because
  // the calls above left 31 in it.
  state(st::QMETH1) = 1;
  dialogs.replies = {"6"};
  EXPECT_EQ(run(DEFQNT, 101), 1);
  EXPECT_EQ(MAPCOM.NCLASS[0], 6);
  state(st::QMETH2) = 0;
  EXPECT_EQ(run(DEFQNT, 102), 0);  // no method to repeat
  // Limits picked on the diagram: only the number of classes is asked.
  dialogs.replies = {"4"};
  EXPECT_EQ(run(DEFQNT, 5), 1);
  EXPECT_EQ(MAPCOM.NCLASS[0], 4);
  EXPECT_EQ(state(st::QMETH1), 5);
  for (int32_t bad : {9, 49, 99, 100, 205, 300}) EXPECT_EQ(run(DEFQNT, bad), 0) << bad;
}

TEST_F(WorldMap, AutomaticQuantisationAndTheChoiceOfExtremes) {
  MAPCOM.NDISP = 50;
  EXPECT_EQ(run(DEFQNT, 110), 1);
  EXPECT_EQ(MAPCOM.NCLASS[0], 3);
  EXPECT_EQ(state(st::QMETH1), 2);
  twoAttributes();
  MAPCOM.NDISP = 1500;
  EXPECT_EQ(run(DEFQNT, 110), 1);
  EXPECT_EQ(MAPCOM.NCLASS[0], 3);
  EXPECT_EQ(MAPCOM.NCLASS[1], 3);
  // Two attributes of three classes each need 3 x 3 colours.
  EXPECT_EQ(MAPCOM.NCOLRS, 9);
  // Options from 200 store the choice of extremes for the first attribute and those from 250 for
  // the second: 203 gives 3 and 254 gives 4.
  EXPECT_EQ(run(DEFQNT, 203), 1);
  EXPECT_EQ(run(DEFQNT, 254), 1);
  EXPECT_EQ(state(st::QPARM1), 3);
  EXPECT_EQ(state(st::QPARM2), 4);
}

TEST_F(WorldMap, ClosingStepTakesClassColoursFromTheDeviceTables) {
  state(st::FILTYP) = 1;
  // Each table entry gets its own number, so a colour found in COLIDX tells which entry it was
  // taken from.
  for (int k = 0; k < 121; ++k) WSLUT.SCLCOL[k] = 1000 + k;
  for (int k = 0; k < 49; ++k) WSLUT.BCLCOL[k] = 2000 + k;
  MAPCOM.NCLASS[0] = 5;
  EXPECT_EQ(run(DEFQNT, 150), 1);
  // Five classes are spread evenly over the 121 ramp entries, from first to last: the step is 120
  // / 4 = 30, so entries 0, 30, 60, 90 and 120.
  EXPECT_THAT(std::vector<int32_t>(WSLUT.COLIDX + 41, WSLUT.COLIDX + 46), ElementsAre(1000, 1030, 1060, 1090, 1120));
  // Continuous shading writes 121 entries over the device's ramp copy; a
  // later definition still reads the ramp itself.
  MAPCOM.NCLASS[0] = 121;
  run(DEFQNT, 150);
  EXPECT_EQ(WSLUT.COLIDX[41 + 120], 1120);
  MAPCOM.NCLASS[0] = 3;
  run(DEFQNT, 150);
  // Three classes step by 60. Had they been taken from the 121 colours written before, a changed
  // copy could have been read in place of the table.
  EXPECT_THAT(std::vector<int32_t>(WSLUT.COLIDX + 41, WSLUT.COLIDX + 44), ElementsAre(1000, 1060, 1120));
  twoAttributes();
  MAPCOM.NCLASS[0] = MAPCOM.NCLASS[1] = 3;
  run(DEFQNT, 150);
  // In COLIDX the first class runs fastest, in rows of 4. The table of 49 is 7 x 7 with the second
  // class running fastest, and three classes take its places 0, 3 and 6. So (3, 3) reads 6 * 7 + 6
  // = 48.
  EXPECT_EQ(WSLUT.COLIDX[41 + 3 + 4 * 2 - 1], 2000 + 48);  // (3, 3): cell 49
  // Class 2 of the first attribute is place 3 and class 3 of the second is place 6: 3 * 7 + 6 =
  // 27. Swapping the two attributes would read 45, so this cell shows up a mix-up that (3, 3)
  // can't.
  EXPECT_EQ(WSLUT.COLIDX[41 + 2 + 4 * 2 - 1], 2000 + 27);  // (2, 3): cell 28
}

TEST_F(WorldMap, QuantiseTwiceCountsMissingAndExcludedOnce) {
  // AQ has no population value; ZZ is not in the attribute file.
  display({"AF", "AL", "AQ", "BR", "CA", "ZZ"});
  run(GETATT, 5);
  run(GETATT, 1);
  for (auto c : {GETNUM, WNDATT}) run(c, 0);
  run(SRTATT, 1);
  run(WNDATT, 0);
  state(st::QMETH1) = 2;
  MAPCOM.NCLASS[0] = 2;
  // PRPQNT has to run before QNTATT, as it puts the low and high ends into RANGES, between which
  // the values are classified.
  ASSERT_EQ(run(PRPQNT, 1), 1);
  ASSERT_EQ(run(QNTATT, 0), 1);
  EXPECT_EQ(MAPCOM.NMISS, 1);
  EXPECT_EQ(MAPCOM.NEXCL, 1);
  // Line 5942, mended: a second run counts them once, not twice.
  ASSERT_EQ(run(QNTATT, 0), 1);
  EXPECT_EQ(MAPCOM.NMISS, 1);
  EXPECT_EQ(MAPCOM.NEXCL, 1);
  EXPECT_EQ(ITMCLS[0][position("AQ") - 1], -1);
  EXPECT_EQ(ITMCLS[0][position("ZZ") - 1], -2);
  // Six items are displayed: four fall into classes, AQ counts as missing and ZZ as excluded.
  EXPECT_EQ(MAPCOM.NINCLS[0][0] + MAPCOM.NINCLS[0][1], 4);
}

TEST_F(WorldMap, PrepareTakesTheExtremesByTheChoice) {
  display({"AF", "AL", "BR", "CA"});
  run(GETATT, 5);
  run(GETNUM, 0);
  run(SRTATT, 1);
  run(WNDATT, 0);
  state(st::QMETH1) = 2;
  MAPCOM.NCLASS[0] = 4;
  state(st::QPARM1) = 2;
  // Choice 2 asks for both ends. The first pair, 0 and 0, spans nothing, so the questions come
  // again and the second pair is taken. That is why the low end is also asked[2].
  dialogs.replies = {"0", "0", "0", "1e8"};
  ASSERT_EQ(run(PRPQNT, 1), 1);
  EXPECT_EQ(MAPCOM.RANGES[0][0], 0.0f);
  EXPECT_EQ(MAPCOM.RANGES[0][4], 1e8f);
  EXPECT_EQ(dialogs.asked[2], "RANGE IS0.297E+05 TO   0.100E+08 LOW END OF ASSIGNMENT RANGE");
  // Choice 3 keeps the ends from before. No replies are left, so the 1e8 can't have been typed
  // again.
  state(st::QPARM1) = 3;
  ASSERT_EQ(run(PRPQNT, 1), 1);
  EXPECT_EQ(MAPCOM.RANGES[0][4], 1e8f);
  state(st::QPARM1) = 2;
  // Both ends lie above the data, whose high end is 0.100E+08, so no value is left to classify.
  dialogs.replies = {"1e9", "2e9"};
  EXPECT_EQ(run(PRPQNT, 1), 0);
  EXPECT_TRUE(dialogs.said("NO ATTRIBUTE VALUES WITHIN RANGE"));
  EXPECT_EQ(run(PRPQNT, 3), 0);
}

}  // namespace

namespace {

// Runs the dumps at the given level with the log going to OUT.TXT in a scratch directory, and
// returns its text. The level goes back to 0 at once, so later tests don't write dumps.
std::string logged(const std::function<void()>& dumps, int32_t level) {
  attrtest::InScratch scratch;
  seq::open(EXECOM.LUNLOG, "OUT.TXT", seq::Mode::Write);
  EXECOM.DBGLEV = level;
  dumps();
  EXECOM.DBGLEV = 0;
  // The log has to be closed before it is read below, or text still in a buffer could be lacking.
  seq::close(EXECOM.LUNLOG);
  std::ifstream in("OUT.TXT");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Dumps, SelectionQuantisationValuesAndPointersByLevel) {
  std::memset(&MAPCOM, 0, sizeof MAPCOM);
  MAPCOM.NATREC[0] = 177;
  MAPCOM.NTOCLS[0] = 167;
  MAPCOM.ATTNUM[0] = 2;
  attributes::setField(MAPCOM.ATDESC[0], 32, "POPULATION");
  MAPCOM.NCLASS[0] = 5;
  MAPCOM.NCOLRS = 5;
  MAPCOM.RANGES[0][1] = 2.5f;
  // DMPVAL and DMPPTR get a bare pointer and no length, so both arrays hold the 40 entries that
  // the dump's heading speaks of. Those not listed are 0.
  float values[40] = {1.5f, 2.5f};
  int16_t pointers[40] = {7, -3};
  auto all = [&] {
    DMPSEL();
    DMPQNT();
    DMPVAL(values);
    DMPPTR(pointers);
  };
  // Level 1 writes nothing, level 2 the selection and quantisation, and level 3 the values and
  // pointers as well.
  EXPECT_EQ(logged(all, 1), "");
  const std::string two = logged(all, 2);
  EXPECT_TRUE(testsupport::inOrder(two, {" NO ATTR IN RECORD  177    0 NO TO BE CLASSIFIED=  167    0",
                                         " VAR NO 1POPULATION", "       CURRENT ATTR.   2 DESC SCREEN VP ",
                                         " XXX QUANT XX NO CLASSES=  5  0 NO COLOURS=    5", " RANGES",
                                         "       2.50      0.00", " NO ZONES IN CLASSES", " QUANT INFO"}))
      << two;
  EXPECT_EQ(two.find("ATTR VALS"), std::string::npos);
  const std::string three = logged(all, 3);
  EXPECT_TRUE(testsupport::inOrder(three, {" XX ATTR VALS XX", "  1.50000     2.50000", " FIRST 40 POINTERS",
                                           "       7     -3"}))
      << three;
}

}  // namespace
