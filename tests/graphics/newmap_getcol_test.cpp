// NEWMAP's initialisation file and options; GETCOL's three modes.
#include <filesystem>

#include "graphics/hilayer.h"
#include "shell/gks_device.h"
#include "support.h"

void NEWMAP(int32_t&);
void ENTCNM(int32_t&);

namespace {

using namespace gtest_graphics;

// Tests change the shipped lines by index, which is the line number less one, and write the result
// as TARVO.INI before calling newmap.
class Newmap : public Scratch {
 protected:
  std::vector<std::string> ini = lines(source("system/tarvo.ini"));
  void newmap(int32_t op) {
    // Set before the call, so that a 0 afterwards comes from this NEWMAP and not from an earlier
    // refusal.
    EXECOM.TSKOK = 1;
    NEWMAP(op);
  }
};

TEST_F(Newmap, ShippedFileSetsVideoTraceAndFonts) {
  ini[0] = "       800", ini[1] = "       600";
  ini[18] = "         2";  // line 19: the trace level of code 12
  ini[33] = "Liberation Mono      ";
  write("TARVO.INI", ini);
  // Must be set before option 1000, since the trace level is picked for the code held here.
  state(st::MTPROG) = 12;
  newmap(1000);
  ASSERT_EQ(EXECOM.TSKOK, 1);
  EXPECT_EQ(EXECOM.MPIXELS, 800);
  EXPECT_EQ(EXECOM.MLINES, 600);
  EXPECT_EQ(EXECOM.TRCLEV, 2);
  // No device is set up yet, which is why the map type asked for below is refused.
  EXPECT_EQ(CURDEV.WKID, -1);
  EXPECT_EQ(shell::gks::faceName(1), "Liberation Mono");
  EXPECT_EQ(trimmedSlot(filnam::inputFull(1), filnam::kFull), "\\TARVO\\DEFAULT.DEV");
  EXPECT_EQ(trimmedSlot(filnam::inputBase(1), filnam::kBase), "*DEFAULT");
  // A map type before any device is set up.
  newmap(2);
  EXPECT_EQ(EXECOM.TSKOK, 0);
  EXPECT_TRUE(said("DEVICE FILE NOT DEFINED"));
}

TEST_F(Newmap, RefusesBadVideoAndShortFiles) {
  ini[2] = "        64";
  write("TARVO.INI", ini);
  newmap(1000);
  EXPECT_EQ(EXECOM.TSKOK, 0);
  EXPECT_TRUE(said("ILLEGAL VIDEO BOARD PARAMETERS     640     480      64"));
  // The 64 is still in the third line, so the short file has to be reported even when the video
  // values are bad as well.
  ini.resize(40);
  write("TARVO.INI", ini);
  newmap(1000);
  EXPECT_TRUE(said("INVALID \\TARVO\\Tarvo.INI FILE"));
  newmap(7);
  EXPECT_TRUE(said("PARAM NEWMAP"));
}

TEST_F(Newmap, MapTypesSetTheirWords) {
  // With the -1 that option 1000 leaves here, the map types below would be refused.
  CURDEV.WKID = 1;
  // Non-zero values are planted so that clearing can be told from words that were zero all along.
  state(40) = 5, state(90) = 3, state(st::FILTYP) = 4;
  newmap(23);
  EXPECT_EQ(EXECOM.TSKOK, 1);
  EXPECT_EQ(state(1), 1);
  EXPECT_EQ(state(st::MTYPE), 23);
  EXPECT_EQ(state(st::NOVAR), 1);
  EXPECT_EQ(state(st::LINVAR), 2);
  EXPECT_EQ(state(st::NATTS), 2);
  EXPECT_EQ(state(40), 0);
  EXPECT_EQ(state(90), 0);
  EXPECT_EQ(state(st::FILTYP), 4);  // device words stay
  // The hundreds select a variant: 517 leaves 17 in MAPMOD and no map type, while 102 below sets
  // word 6 to 1 and the type to 2.
  newmap(517);
  EXPECT_EQ(state(st::MAPMOD), 17);
  EXPECT_EQ(state(st::MTYPE), 0);
  newmap(102);
  EXPECT_EQ(state(6), 1);
  EXPECT_EQ(state(st::MTYPE), 2);
  // 1001 keeps the screen device's names.
  setInput(1, "MINE.DEV");
  setInput(5, "LONDON.GEO");
  newmap(1001);
  EXPECT_EQ(trimmedSlot(filnam::inputFull(1), filnam::kFull), "MINE.DEV");
  EXPECT_EQ(trimmedSlot(filnam::inputFull(5), filnam::kFull), "NOT-SET");
  EXPECT_EQ(trimmedSlot(filnam::inputBase(5), filnam::kBase), "");
  EXPECT_EQ(trimmedSlot(filnam::inputBase(2), filnam::kBase), "*DEFHARD");
  for (int32_t k : {12, 13, 18}) EXPECT_EQ(trimmedSlot(filnam::inputBase(k), filnam::kBase), "*DEFAULT");
  // A map type names files again only outside menu control, and then the
  // base names hold "NOT-SET".
  setInput(5, "LONDON.GEO");
  // The 1001 call above left the base name of slot 5 blank. With MENU at 1 the same call writes
  // NOT-SET there, while map type 2 leaves the slot alone.
  state(st::MENU) = 1;
  newmap(2);
  EXPECT_EQ(trimmedSlot(filnam::inputFull(5), filnam::kFull), "LONDON.GEO");
  newmap(1001);
  EXPECT_EQ(trimmedSlot(filnam::inputBase(5), filnam::kBase), "NOT-SET");
  EXPECT_EQ(trimmedSlot(filnam::outputBase(5), filnam::kBase), "NOT-SET");
  EXPECT_EQ(trimmedSlot(filnam::inputFull(1), filnam::kFull), "MINE.DEV");
}

class Getcol : public Scratch {
 protected:
  // Three different values, none of them a reply used below, so an untouched component can be
  // recognised.
  float b = 0.2f, g = 0.3f, r = 0.4f;
};

TEST_F(Getcol, ComponentsOutOfRangeAreAskedAgain) {
  state(st::COLMOD) = 1;
  // 1.5 is refused and 0.25 becomes b, 0.5 becomes g, -0.1 is refused and 1.0 becomes r. That
  // makes five prompts for three values and shows that the upper limit itself is allowed.
  dialogs.replies = {"1.5", "0.25", "0.5", "-0.1", "1.0"};
  GETCOL(b, g, r);
  EXPECT_FLOAT_EQ(b, 0.25f);
  EXPECT_FLOAT_EQ(g, 0.5f);
  EXPECT_FLOAT_EQ(r, 1.0f);
  EXPECT_EQ(dialogs.prompts.size(), 5u);
  EXPECT_EQ(EXECOM.TSKOK, 1);
}

TEST_F(Getcol, IllegalModeFailsTheCommand) {
  state(st::COLMOD) = 3;
  GETCOL(b, g, r);
  EXPECT_EQ(EXECOM.TSKOK, 0);
  EXPECT_TRUE(said("ILLEGAL COLOUR MODE"));
  EXPECT_FLOAT_EQ(b, 0.2f);
}

TEST_F(Getcol, ByNameOnTheFirst38Characters) {
  // The last name is 37 N's and an X, 38 characters, with the 1 as its 39th. The reply ending in
  // X2 differs only in that 39th character and must still match.
  std::vector<std::string> text = {"COLOURS",
                                   "APRICOT                                    0.50000   0.70000   1.00000",
                                   std::string(37, 'N') + "X1" + " " + "   0.10000   0.20000   0.30000"};
  write("c.dat", text);
  // ENTCNM turns the text into the file that GETCOL looks names up in, so it has to run before
  // slot 18 is set to it.
  run(ENTCNM, "c.dat", 18, "C.CNM");
  ASSERT_EQ(EXECOM.TSKOK, 1);
  setInput(18, "C.CNM");
  state(st::COLMOD) = 2;
  dialogs.replies = {"PLUM", std::string(37, 'N') + "X2"};
  GETCOL(b, g, r);
  EXPECT_TRUE(said("NAME NOT FOUND"));
  EXPECT_FLOAT_EQ(b, 0.1f);
  EXPECT_FLOAT_EQ(r, 0.3f);
  // The look-up has to close its file again, or the unit would still be taken when GETCOL is
  // called next.
  EXPECT_FALSE(wafile::isOpen(EXECOM.LUNDAT[0]));
  // E leaves the colour as it was.
  dialogs.replies = {"E"};
  GETCOL(b, g, r);
  EXPECT_FLOAT_EQ(b, 0.1f);
  EXPECT_EQ(EXECOM.TSKOK, 1);
}

}  // namespace
