// The saved map and the checkpoint: block layout, round trips, the values
// kept across a restore, and files that must be refused.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "../support/scratch.h"
#include "common/attarr.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/graphics_blocks.h"
#include "common/itemlists.h"
#include "common/mapcom.h"
#include "common/reglst.h"
#include "common/runctl.h"
#include "common/seqfile.h"
#include "executive/commands.h"
#include "executive/exentr.h"
#include "executive/execut.h"
#include "executive/menusrc.h"
#include "executive/savmap.h"
#include "fake_dialogs.h"
#include "files/filnam.h"
#include "files/pathres.h"
#include "files/wafile.h"

// Checks that SAVMAP writes the map's global blocks and reads them back unchanged, as a checkpoint
// on LUNSAV (options 1 and 2) or as a named file (101, 102 and 202). The usual path is to fill the
// blocks with seed 1, save, overwrite them with seed 2, restore, and compare Snapshots taken on
// either side. Other tests damage files, compare raw words, let the executive roll back a failing
// node, or have a Python script decode the file. The blocks are shared globals, so the order of
// filling, naming, saving and taking the Snapshot matters throughout.
void SAVMAP(int32_t& op);

namespace fs = std::filesystem;

namespace {

// Every block the file holds, copied out for comparison.
struct Snapshot {
  EXSTAT_t sta;
  MAPCOM_t map;
  WslutBlock lut;
  std::vector<char> maplst;
  std::vector<int16_t> dspflg, itmtyp;
  std::vector<char> qntls[2];
  std::vector<float> attcol[2], attval[2];
  std::vector<int16_t> itmref[2], attptr[2], itmcls[2];
  // Held through a pointer, which leaves a Snapshot movable but not copyable; take() hands it out
  // by value.
  std::unique_ptr<REGLST_t> reglst = std::make_unique<REGLST_t>();
  CurdevBlock dev;
  int32_t kcolor[13];
  // Fixed blocks are copied whole, counted arrays only up to the counts in force at the call. Take
  // it before anything changes NDISP, NATTS or the list counts.
  static Snapshot take() {
    Snapshot s;
    s.sta = EXSTAT;
    s.map = MAPCOM;
    s.lut = WSLUT;
    const int32_t n = MAPCOM.NDISP;
    s.maplst.assign(&MAPLST[0][0], &MAPLST[0][0] + n * 16);
    s.dspflg.assign(DSPFLG, DSPFLG + n);
    s.itmtyp.assign(ITMTYP, ITMTYP + n);
    // Variates beyond NATTS keep empty vectors, so a restore that brings back the wrong number of
    // variates shows up as a difference in size. The arrays have room for two.
    for (int v = 0; v < std::max(0, state(st::NATTS)); ++v) {
      const int32_t q = v == 0 ? MAPCOM.NQLST1 : MAPCOM.NQLST2, r = MAPCOM.NATREC[v];
      const char* names = v == 0 ? &QNTLS1[0][0] : &QNTLS2[0][0];
      s.qntls[v].assign(names, names + q * 16);
      // ATTARR's columns are used from index 1, while the name lists and ITMCLS start at 0.
      s.attcol[v].assign(&ATTARR.ATTCOL[v][1], &ATTARR.ATTCOL[v][1] + r);
      s.attval[v].assign(&ATTARR.ATTVAL[v][1], &ATTARR.ATTVAL[v][1] + r);
      s.itmref[v].assign(&ATTARR.ITMREF[v][1], &ATTARR.ITMREF[v][1] + r);
      s.attptr[v].assign(&ATTARR.ATTPTR[v][1], &ATTARR.ATTPTR[v][1] + r);
      // Classes belong to display items, not to records, so this one is copied over n rather than
      // r.
      s.itmcls[v].assign(ITMCLS[v], ITMCLS[v] + n);
    }
    *s.reglst = REGLST;
    s.dev = CURDEV;
    std::memcpy(s.kcolor, KCOLOR, sizeof KCOLOR);
    return s;
  }
  void expectSameAs(const Snapshot& o, const char* when) const {
    // Compared word by word so that a failure names the state word, counted from 1; the blocks
    // below are compared as bytes, which holds their reals to the exact bit pattern.
    for (int n = 0; n < 100; ++n) EXPECT_EQ(sta.STATES[n], o.sta.STATES[n]) << when << ": STATES " << n + 1;
    EXPECT_EQ(sta.EXTRAC, o.sta.EXTRAC) << when;
    EXPECT_EQ(std::memcmp(&map, &o.map, sizeof map), 0) << when << ": MAPCOM";
    EXPECT_EQ(std::memcmp(&lut, &o.lut, sizeof lut), 0) << when << ": WSLUT";
    EXPECT_EQ(maplst, o.maplst) << when << ": MAPLST";
    EXPECT_EQ(dspflg, o.dspflg) << when << ": DSPFLG";
    EXPECT_EQ(itmtyp, o.itmtyp) << when << ": ITMTYP";
    for (int v = 0; v < 2; ++v) {
      EXPECT_EQ(qntls[v], o.qntls[v]) << when << ": QNTLS " << v + 1;
      EXPECT_EQ(attcol[v], o.attcol[v]) << when << ": ATTCOL " << v + 1;
      EXPECT_EQ(attval[v], o.attval[v]) << when << ": ATTVAL " << v + 1;
      EXPECT_EQ(itmref[v], o.itmref[v]) << when << ": ITMREF " << v + 1;
      EXPECT_EQ(attptr[v], o.attptr[v]) << when << ": ATTPTR " << v + 1;
      EXPECT_EQ(itmcls[v], o.itmcls[v]) << when << ": ITMCLS " << v + 1;
    }
    EXPECT_EQ(std::memcmp(reglst.get(), o.reglst.get(), sizeof(REGLST_t)), 0) << when << ": REGLST";
    EXPECT_EQ(std::memcmp(&dev, &o.dev, sizeof dev), 0) << when << ": CURDEV";
    EXPECT_EQ(std::memcmp(kcolor, o.kcolor, sizeof kcolor), 0) << when << ": KCOLOR";
  }
};

// A map state with something in every block; SEED varies the values.
void fillState(int seed, int32_t ndisp, int32_t natts = 0) {
  // Gives values from 0 to 6 and stops at 99, leaving word 100 as it was. Words that serve as
  // counts are overwritten next.
  for (int n = 1; n <= 99; ++n) state(n) = (n * seed) % 7;
  state(st::NATTS) = natts;
  // Counts must stay within what a restore accepts; the corrupt files below are refused for 6
  // regions, 101 for NZQNT and 21 for NSTRNG.
  state(st::NREG) = 2;
  state(st::NZQNT) = 3;
  state(st::NSTRNG) = 1;
  // With these, words 11 to 19 read 2,3,1,1,1,1,1,1,2, which is the layout list given to the
  // Python checker.
  for (int w = 13; w <= 17; ++w) state(w) = 1;
  state(19) = 2;
  EXSTAT.EXTRAC = seed;
  MAPCOM.NDISP = ndisp;
  // Quantisation lists shorter than the records, records shorter than
  // the display list: each column moves over its own count.
  MAPCOM.NQLST1 = natts > 0 ? ndisp / 2 : 0;
  // For 11 items and two variates the lists hold 5 and 3 names and the records number 10 and 9, so
  // a column moved by the wrong count is noticed.
  MAPCOM.NQLST2 = natts > 1 ? ndisp / 3 : 0;
  for (int v = 0; v < 2; ++v) {
    MAPCOM.NATREC[v] = v < natts ? ndisp - 1 - v : 0;
    MAPCOM.NTOCLS[v] = MAPCOM.NATREC[v] / 2;
    // Filled up to ndisp for both variates whatever natts is, so there are known values beyond the
    // counts too.
    for (int32_t i = 1; i <= ndisp; ++i) {
      ATTARR.ATTCOL[v][i] = 0.5f * i * seed + v;
      ATTARR.ATTVAL[v][i] = 100.0f - i * seed;
      ATTARR.ITMREF[v][i] = static_cast<int16_t>(seed == 1 ? i : -i);
      // With seed 1 and 5 items, the four records of the first variate get 4, 3, 2 and 1.
      ATTARR.ATTPTR[v][i] = static_cast<int16_t>(ndisp - i + 1 - seed);
      // Classes run from -2 to 4; seed 1 gives item 5 of the first variate class 3.
      ITMCLS[v][i - 1] = static_cast<int16_t>((i * seed + v) % 7 - 2);
    }
    for (int32_t i = 0; i < ndisp; ++i) {
      char name[17];
      // The format yields 18 characters and snprintf cuts it to the 16 a name holds. Numbering
      // starts at 0, so the second entry with seed 1 is Q1-0000001-b.
      std::snprintf(name, sizeof name, "Q%d-%07d-%c      ", v + 1, i, 'a' + seed);
      std::memcpy(v == 0 ? QNTLS1[i] : QNTLS2[i], name, 16);
    }
  }
  MAPCOM.NTEMP = seed;
  // Both headings are exactly 30 characters, so the second fully covers the first.
  std::memcpy(MAPCOM.HEADNG, seed == 1 ? "FIRST MAP HEADING LINES       " : "another heading, second state ", 30);
  MAPCOM.VIEWZL[1] = 0.25f * seed;
  MAPCOM.CURREG = seed % 3;
  MAPCOM.DIGRAD = 1.5f * seed;
  // Names left by an earlier call would otherwise stay in the slots not written here.
  filnam::resetSlots();
  std::memcpy(filnam::inputFull(5), seed == 1 ? "WORLD.GEO" : "OTHER.GEO", 9);
  std::memcpy(filnam::outputFull(3), "OUT.ATT", 7);
  for (int i = 0; i < 256; ++i) {
    WSLUT.COLIDX[i] = (i * seed) % 256 + 1;
    WSLUT.STYIDX[i] = (i + seed) % 200;
    WSLUT.DEVBLU[i] = static_cast<float>(i) / (255.0f * seed);
    WSLUT.LUTRED[i] = 1.0f - static_cast<float>(i) / 255.0f / seed;
    WSLUT.HATLAY[i] = (i + seed) % 3;
    WSLUT.HATANG[1][i] = 45.0f * seed;
    WSLUT.HATLIN[0][i] = -i * seed;
  }
  for (int i = 0; i < 121; ++i) WSLUT.SCLCOL[i] = i + seed, WSLUT.SCLSTY[i] = -i;
  for (int i = 0; i < 49; ++i) WSLUT.BCLCOL[i] = 2 * i + seed, WSLUT.BCLSTY[i] = i * seed;
  for (int32_t i = 0; i < ndisp; ++i) {
    char name[17];
    std::snprintf(name, sizeof name, "ITEM%05d%c      ", i + 1, 'A' + seed);
    std::memcpy(MAPLST[i], name, 16);
    // With seed 1 the flags alternate 1, 0, 1 and the types below run 1, 2, 3, 1, which gives the
    // 1,1 and 0,2 the checker expects for the first two items.
    DSPFLG[i] = static_cast<int16_t>((i + seed) % 2);
    ITMTYP[i] = static_cast<int16_t>(1 + (i * seed) % 3);
  }
  // Blanks the numeric fields as well. Those not set below keep these bytes, which is harmless to
  // a byte comparison but not to a reader that prints them.
  std::memset(&REGLST, ' ', sizeof REGLST);
  std::memcpy(REGLST.ZQBAS[0], seed == 1 ? "WORLD" : "OTHER", 5);
  // The region numbers alternate between 2 and 1 and so stay within NREG, set to 2 above.
  for (int j = 0; j < 100; ++j) REGLST.ZQREG[j] = REGLST.SQREG[j] = REGLST.LQREG[j] = REGLST.TOREG[j] =
      REGLST.MOREG[j] = REGLST.LOREG[j] = REGLST.POREG[j] = 1 + (j + seed) % 2;
  REGLST.RGWIN[1][2] = -90.0f * seed;
  REGLST.POOUT[0] = seed;
  CURDEV.WKID = seed;
  CURDEV.LUTLEN = 200 + seed;
  CURDEV.SYMX[3][7] = 0.5f * seed;
  CURDEV.SYMN[2] = 10 + seed;
  std::memset(CURDEV.MRKFIL, ' ', sizeof CURDEV.MRKFIL);
  std::memcpy(CURDEV.MRKFIL[11], seed == 1 ? "MARKS.MRK" : "OTHER.MRK", 9);
  for (int i = 0; i < 13; ++i) KCOLOR[i] = (i * 7 + seed) % 200;
}

class Savmap : public ::testing::Test {
 protected:
  void SetUp() override {
    old = fs::current_path();
    // The checkpoint and the saved maps are named without a directory, so the change must come
    // before the first of them is opened.
    fs::current_path(dir.path);
    seq::close(EXECOM.LUNLOG);
    ASSERT_TRUE(seq::open(EXECOM.LUNLOG, dir / "TARVO.OUT", seq::Mode::Write));
    WAOPEN(EXECOM.LUNSAV, "SAVE.TMP", 0);
    EXECOM.DBGLEV = 0;
    EXECOM.TRCLEV = 0;
    state(st::MTPROG) = 12;
  }
  void TearDown() override {
    // Files are closed while the scratch directory is still current; only then is the old one
    // restored.
    wafile::closeAll();
    seq::close(EXECOM.LUNLOG);
    fs::current_path(old);
    for (int n = 1; n <= 100; ++n) state(n) = 0;
    MAPCOM.NDISP = 0;
    filnam::resetSlots();
  }
  // Taking op by value gives SAVMAP the variable its reference parameter needs, even for a
  // literal. The result is 1 on success and 0 on failure.
  int32_t run(int32_t op) {
    SAVMAP(op);
    return EXECOM.TSKOK;
  }
  // Writes the current map to NAME.SAV as the File menu would.
  void saveAs(const std::string& name) {
    // The slot is a blank-padded field of 50 characters with no terminator; without the blanking,
    // the tail of a longer name would remain.
    std::memset(filnam::outputFull(11), ' ', 50);
    std::memcpy(filnam::outputFull(11), (name + ".SAV").data(), name.size() + 4);
    // Option 101 asks for the map's title, and this is the answer it gets.
    dialogs.replies = {"MY SAVED MAP"};
    ASSERT_EQ(run(101), 1);
  }
  void nameInput(const std::string& name) {
    std::memset(filnam::inputFull(11), ' ', 50);
    std::memcpy(filnam::inputFull(11), (name + ".SAV").data(), name.size() + 4);
  }
  testsupport::ScratchDir dir{"tarvo-savmap"};
  fs::path old;
  FakeDialogs dialogs;
};

// The part of the file whose size does not depend on the map, 27633 words. The leading 101 are the
// state words with EXTRAC, and the closing 13 match KCOLOR.
constexpr int32_t kFixedWords = 101 + 1888 + 3370 + 19590 + 2663 + 8 + 13;

// Words of blocks 4 and 5.
int32_t itemWords(int32_t ndisp, int32_t natts) {
  // Names take four words each and 16-bit entries go two to a word, rounded up: 7 items need 28 +
  // 2 * 4 = 36 words.
  int32_t w = ndisp > 0 ? 4 * ndisp + 2 * ((ndisp + 1) / 2) : 0;
  for (int v = 0; v < natts; ++v) {
    const int32_t q = v == 0 ? MAPCOM.NQLST1 : MAPCOM.NQLST2, r = MAPCOM.NATREC[v];
    // For 11 items and two variates this adds 20 + 20 + 10 + 6 = 56 and 12 + 18 + 10 + 6 = 46
    // words. The counts come from MAPCOM, so call this before they are refilled.
    w += 4 * q + 2 * r + 2 * ((r + 1) / 2) + (ndisp + 1) / 2;
  }
  return w;
}

TEST_F(Savmap, CheckpointRestoresEveryBlockExactly) {
  struct Case {
    // Covers an empty map, items without variates, one and two variates with odd counts that leave
    // half a word over, and a long list of 30000 items.
    int32_t ndisp, natts;
  } cases[] = {{0, 0}, {7, 0}, {7, 1}, {11, 2}, {30000, 2}};
  for (const Case& c : cases) {
    fillState(1, c.ndisp, c.natts);
    Snapshot before = Snapshot::take();
    ASSERT_EQ(run(1), 1);
    // Block 4 is there only with display items: names, then two 16-bit
    // arrays; block 5 once for each variate.
    EXPECT_EQ(SAVCOM.wa - 1, kFixedWords + itemWords(c.ndisp, c.natts)) << c.ndisp << " " << c.natts;
    // The failed task's values lie beyond every count as well.
    fillState(2, c.ndisp == 0 ? 3 : c.ndisp, 2);
    ASSERT_EQ(run(2), 1);
    // This Snapshot is sized by the restored counts, so a wrong count fails as well as a wrong
    // value.
    Snapshot::take().expectSameAs(before, "after the restore");
    if (c.natts == 2) {
      // Beyond the quantisation list's count: the record's entries and the
      // display list's classes came back too.
      EXPECT_EQ(ATTARR.ATTVAL[0][c.ndisp - 1], 100.0f - (c.ndisp - 1));
      // Follows fillState's formula for seed 1 and the second variate: 11 items give 12 % 7 - 2 =
      // 3.
      EXPECT_EQ(ITMCLS[1][c.ndisp - 1], static_cast<int16_t>((c.ndisp + 1) % 7 - 2));
    }
  }
}

TEST_F(Savmap, RestoreKeepsDeviceTypeDebugAndTraceLevelsAndTwoInputNames) {
  fillState(1, 4);
  ASSERT_EQ(run(1), 1);
  // Changed after the checkpoint was written, so these values can only survive if the restore
  // spares them. Input slot 5 is the contrast: it must go back to WORLD.GEO.
  state(st::MTPROG) = 13;
  EXECOM.DBGLEV = 1;
  EXECOM.TRCLEV = 2;
  std::memcpy(filnam::inputFull(2), "PLOTTER.DEV", 11);
  std::memcpy(filnam::inputFull(9), "SHOW.PRS   ", 11);
  std::memcpy(filnam::inputFull(5), "CHANGED.GEO", 11);
  ASSERT_EQ(run(2), 1);
  EXPECT_EQ(state(st::MTPROG), 13);
  EXPECT_EQ(EXECOM.DBGLEV, 1);
  EXPECT_EQ(EXECOM.TRCLEV, 2);
  EXPECT_EQ(std::string(filnam::inputFull(2), 11), "PLOTTER.DEV");
  EXPECT_EQ(std::string(filnam::inputFull(9), 8), "SHOW.PRS");
  EXPECT_EQ(std::string(filnam::inputFull(5), 9), "WORLD.GEO");
}

TEST_F(Savmap, SavedMapFileRoundTripsAndForgetsItsOutputNames) {
  fillState(1, 12, 2);
  saveAs("MINE");
  // Taken after saveAs, since that fills an output slot, which is part of MAPCOM.
  Snapshot before = Snapshot::take();
  fillState(2, 3);
  nameInput("MINE");
  ASSERT_EQ(run(202), 1);
  Snapshot after = Snapshot::take();
  // Everything but the output name slots (and the input slot the restore was
  // named through) comes back as it was saved.
  for (int32_t k = 1; k <= filnam::kTypes; ++k) {
    EXPECT_EQ(std::string(filnam::outputFull(k), 50), "NOT-SET" + std::string(43, ' ')) << k;
    EXPECT_EQ(std::string(filnam::outputBase(k), 40), std::string(40, ' ')) << k;
  }
  // MAPCOM is compared as one run of bytes, so the output names, already checked above, are evened
  // out before the comparison.
  std::memcpy(after.map.FOTBAS, before.map.FOTBAS, sizeof before.map.FOTBAS);
  std::memcpy(after.map.FOTFUL, before.map.FOTFUL, sizeof before.map.FOTFUL);
  after.expectSameAs(before, "after reading the saved map");
  // The head: title, stamp, format word 0.
  std::string title(SAVCOM.title, 12);
  EXPECT_EQ(title, "MY SAVED MAP");
  EXPECT_EQ(SAVCOM.header[0], 0);
}

// Word W (from 1) of a word-addressed file.
std::streamoff offsetOf(int32_t w) { return (static_cast<std::streamoff>(w - 1) / 256 + 1) * 1024 + ((w - 1) % 256) * 4; }

void poke(const std::string& path, int32_t word, int32_t value) {
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  // Word 1 lies at byte 1024 and word 257 at byte 2048: blocks hold 256 words of four bytes, and
  // the words begin after the first block.
  f.seekp(offsetOf(word));
  f.write(reinterpret_cast<const char*>(&value), 4);
}

TEST_F(Savmap, TruncatedOrCorruptSavedMapsFailAndChangeNothing) {
  fillState(1, 50, 2);
  saveAs("GOOD");
  const auto size = fs::file_size(dir / "GOOD.SAV");
  // The first word of MAPCOM, which holds NDISP, follows the head and the 101 state words; the
  // next word is NQLST1.
  const int32_t mapcom = savmap::kHeadWords + 101 + 1;
  // Variate 1's ATTPTR: after the fixed blocks before it, the display list,
  // the names, two real columns and ITMREF.
  const int32_t kFirstPtr = savmap::kHeadWords + 101 + 1888 + 3370 + 4 * 50 + 2 * 25 + 4 * 25 + 2 * 49 + 25 + 1;
  // word counts from 1 and includes the head. In the ATTPTR case, 0x7FFF0001 covers two 16-bit
  // entries, 1 and then 32767, the second far beyond the 49 records.
  struct Bad {
    const char* name;
    int32_t word, value;  // 0: cut the file short instead
    const char* message;
  } cases[] = {
      {"SHORT", 0, 0, "SAVED MAP FILE TRUNCATED"},
      {"NDISP", mapcom, 40000, "SAVED MAP FILE CORRUPT: LIST COUNTS"},
      {"NEGQ", mapcom + 1, -5, "SAVED MAP FILE CORRUPT: LIST COUNTS"},
      {"NATTS", savmap::kHeadWords + 30, 3, "SAVED MAP FILE CORRUPT: NUMBER OF ATTRIBUTES"},
      {"NREG", savmap::kHeadWords + 11, 6, "SAVED MAP FILE CORRUPT: NUMBER OF REGIONS"},
      {"NZQNT", savmap::kHeadWords + 12, 101, "SAVED MAP FILE CORRUPT: LAYOUT COUNTS"},
      {"NSTRNG", savmap::kHeadWords + 18, 21, "SAVED MAP FILE CORRUPT: LAYOUT COUNTS"},
      {"FORMAT", 26, 1, "SAVED MAP FILE FORMAT SUPERSEDED"},
      {"NATREC", mapcom + 1445, 30001, "SAVED MAP FILE CORRUPT: LIST COUNTS"},
      {"ATTPTR", kFirstPtr, 0x7FFF0001, "SAVED MAP FILE CORRUPT: ITEM LINKS"},
  };
  for (const Bad& b : cases) {
    const std::string path = dir / (std::string(b.name) + ".SAV");
    fs::copy_file(dir / "GOOD.SAV", path);
    if (b.word == 0) fs::resize_file(path, size - 3000);
    else poke(path, b.word, b.value);
    // The map in memory differs from the one in the file in its counts and values, so even a
    // partly applied restore would show.
    fillState(2, 9, 1);
    // Naming the file alters an input slot, so it has to precede the Snapshot.
    nameInput(b.name);
    Snapshot before = Snapshot::take();
    dialogs.messages.clear();
    EXPECT_EQ(run(202), 0) << b.name;
    ASSERT_FALSE(dialogs.messages.empty()) << b.name;
    EXPECT_EQ(dialogs.messages.back(), b.message) << b.name;
    Snapshot::take().expectSameAs(before, b.name);
    // A refused file must not leave its unit open either.
    EXPECT_FALSE(wafile::isOpen(EXECOM.LUNDAT[0])) << b.name;
  }
}

// Includes neighbours of valid options, such as 3, 100 and 103; each must give exactly one
// message.
TEST_F(Savmap, OtherOptionsAreRefused) {
  for (int32_t op : {0, 3, 100, 103, 200}) {
    dialogs.messages.clear();
    EXPECT_EQ(run(op), 0) << op;
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], "PARAM SAVMAP");
  }
}

TEST_F(Savmap, OneWordHoldsTwoSixteenBitEntriesInMemoryOrder) {
  int32_t wa = 1;
  int16_t in[3] = {1, -2, 3}, out[3] = {};
  SAVCOM.unit = EXECOM.LUNSAV, SAVCOM.direction = 1, SAVCOM.wa = 1;
  SAVI16(in, 3);
  // Three entries fill two words, so the word address moves from 1 to 3.
  EXPECT_EQ(SAVCOM.wa, 3);
  int32_t words[2];
  WAGETI(EXECOM.LUNSAV, words, 2, wa);
  // The first entry sits in the low half and -2, as 0xFFFE, in the high half.
  EXPECT_EQ(words[0], static_cast<int32_t>(0xFFFE0001u));
  // The unused half of the last word is written as zero.
  EXPECT_EQ(words[1], 3);
  SAVCOM.direction = 0, SAVCOM.wa = 1;
  SAVI16(out, 3);
  EXPECT_EQ(std::vector<int16_t>(out, out + 3), std::vector<int16_t>(in, in + 3));
}

}  // namespace

namespace {

// Scrambles every block the way a half-done command might.
void SCRAMB(int32_t& op) { fillState(2, op); }
void FAILIT(int32_t&) { EXECOM.TSKOK = 0; }
// Leaves the map alone, so its nodes simply succeed.
void KEEP(int32_t&) {}

const Command kWalk[] = {{"FAILIT", FAILIT}, {"KEEP", KEEP}, {"SAVMAP", SAVMAP}, {"SCRAMB", SCRAMB}};

TEST_F(Savmap, AFailingTaskPutsTheMapBackAsTheLastNodeLeftIt) {
  const char* tree = R"(
node root 1 1 "TARVO"
  task KEEP 0
  item "File" -> file
end
node file 2 0 "FILE"
  task KEEP 0
  item "Break" -> broken
  item "Keep" -> kept
end
node broken 3 0 "BROKEN"
  task SCRAMB 20
  task FAILIT 0
end
node kept 4 0 "KEPT"
  task SCRAMB 5
end
)";
  // Releases the units SetUp opened before the executive is started on the same directory.
  wafile::closeAll();
  std::string error;
  ASSERT_TRUE(menu::compile(tree, "TARVO.MEN", error)) << error;
  dispatch::useTable(kWalk, std::size(kWalk));
  executive::resetForTest();
  // Static because the lambda given to onEnd captures nothing and could not reach an ordinary
  // local.
  static int32_t ended;
  ended = -1;
  runctl::onEnd([](int32_t code) { ended = code; });
  files::setSystemDirectory(dir.path.string());
  EXENTR(12, -1);
  ASSERT_EQ(ended, -1) << dialogs.messages.back();
  ASSERT_EQ(dialogs.pulldowns.size(), 1u);
  // The first entry of the first pull-down is "File", and its value is the node to enter next.
  const int32_t fileNode = dialogs.pulldowns[0].values[0];
  // Done after the start and before the File node, whose success makes this 40-item map the one to
  // return to.
  fillState(1, 40);
  state(st::MTPROG) = 12;
  // The pull-down's node succeeds: its state is the checkpoint.
  EXENTR(1, fileNode);
  Snapshot before = Snapshot::take();
  EXENTR(1, 0);  // "Break": scrambles, then fails
  Snapshot after = Snapshot::take();
  // Entering the failed node legitimately changes ENTERED, so that word is left out of the
  // comparison. STATES is indexed from 0, hence the - 1.
  before.sta.STATES[st::ENTERED - 1] = after.sta.STATES[st::ENTERED - 1];
  after.expectSameAs(before, "after the failed node");
  // A failing task undoes the map but does not end the run.
  EXPECT_EQ(ended, -1);
  dispatch::useTable(nullptr, 0);
  files::setSystemDirectory("");
  executive::resetForTest();
  runctl::onEnd(nullptr);
}

}  // namespace

namespace {

bool havePython() { return std::system("/usr/bin/python3 -c 'import struct' >/dev/null 2>&1") == 0; }

int savcheck(const std::string& file, const std::string& checks) {
  // checks is inserted as it stands, so callers put their own quotes round an item that contains
  // blanks.
  std::string cmd = std::string("/usr/bin/python3 ") + TARVO_SOURCE_DIR + "/tools/savcheck/savcheck.py '" + file +
                    "' " + checks + " >&2";
  // The script's exit status is the result: 0 when the checks hold, 1 for a wrong value or a short
  // file.
  return WEXITSTATUS(std::system(cmd.c_str()));
}

TEST_F(Savmap, IndependentCheckerDecodesTheSavedMapBlockByBlock) {
  if (!havePython()) GTEST_SKIP() << "no python3";
  fillState(1, 5, 1);
  std::memcpy(REGLST.ZQFUL[1], "WORLD.GEO", 9);
  // fillState gives this entry region 1 with seed 1; it is changed to agree with zq.2 below.
  REGLST.ZQREG[1] = 2;
  REGLST.RGWIN[0][0] = -180, REGLST.RGWIN[0][1] = 180, REGLST.RGWIN[0][2] = -90, REGLST.RGWIN[0][3] = 90;
  REGLST.RGVP[0][0] = 0, REGLST.RGVP[0][1] = 1.25f, REGLST.RGVP[0][2] = 0, REGLST.RGVP[0][3] = 1;
  std::memcpy(REGLST.STRTXT[0], "A TYPED STRING", 14);
  // The diagram data travel in the map state.
  MAPCOM.DIANO[0] = 51, MAPCOM.DIAKND[0] = 2, MAPCOM.DIAAXS = 1;
  MAPCOM.DIAVMN[0] = 0, MAPCOM.DIAVMX[0] = 100, MAPCOM.DIAOMN[0] = 0, MAPCOM.DIAOMX[0] = 7;
  const float win[4] = {-2, 102, -0.5f, 7.5f}, vp[4] = {1, 1.25f, 0.5f, 0.75f};
  std::copy(win, win + 4, MAPCOM.DIAWIN[0]);
  std::copy(vp, vp + 4, MAPCOM.DIAGVP[0]);
  saveAs("CHECK");
  // Five items and one variate add 26 + 23 = 49 words to the head and the fixed blocks.
  const int32_t words = savmap::kHeadWords + kFixedWords + itemWords(5, 1);
  std::string kcolor;
  for (int i = 0; i < 13; ++i) kcolor += (i ? "," : "") + std::to_string(KCOLOR[i]);
  EXPECT_EQ(savcheck(dir / "CHECK.SAV",
                     "'title=MY SAVED MAP' format=0 natts=1 nreg=2 layout=2,3,1,1,1,1,1,1,2 ndisp=5 nqlst1=2 "
                     "words=" + std::to_string(words) + " 'item.1=ITEM00001B,1,1' 'item.2=ITEM00002B,0,2' "
                     "'item.5=ITEM00005B,1,2' 'zq.1=WORLD,,2' 'zq.2=,WORLD.GEO,2' "
                     "'region.1=-180,180,-90,90,0,1.25,0,1' 'string.1=A TYPED STRING' "
                     "'heading=FIRST MAP HEADING LINES       ' kcolor=" + kcolor +
                     " variate.1=2,4 variate.1.2=Q1-0000001-b value.1.1=0.5,1,99,4 value.1.4=2,4,96,1 class.1.5=3"
                     " diagram.1=51,2,0,100,0,7 window.1=-2,102,-0.5,7.5,1,1.25,0.5,0.75 axes=1"),
            0);
  // The checker is no rubber stamp: it sees a wrong value and a short file.
  EXPECT_EQ(savcheck(dir / "CHECK.SAV", "ndisp=4"), 1);
  // Drops one block of 256 words from the end.
  fs::resize_file(dir / "CHECK.SAV", fs::file_size(dir / "CHECK.SAV") - 1024);
  EXPECT_EQ(savcheck(dir / "CHECK.SAV", ""), 1);
}

}  // namespace

namespace {

TEST_F(Savmap, CheckpointFileHoldsTheSavedMapsBlocksFromWordOne) {
  fillState(1, 9);
  // The output name is itself saved in MAPCOM, so it must be in place before the checkpoint, or
  // the two files would differ in that slot.
  std::memcpy(filnam::outputFull(11), "SAME.SAV", 8);
  ASSERT_EQ(run(1), 1);
  const int32_t words = SAVCOM.wa - 1;
  dialogs.replies = {"SAME"};
  ASSERT_EQ(run(101), 1);
  std::vector<int32_t> checkpoint(words), saved(words);
  int32_t wa = 1;
  WAGETI(EXECOM.LUNSAV, checkpoint.data(), words, wa);
  WAOPEN(EXECOM.LUNDAT[1], "SAME.SAV", -1);
  // The saved map carries a head that the checkpoint lacks; past it, the words must be identical.
  wa = savmap::kHeadWords + 1;
  WAGETI(EXECOM.LUNDAT[1], saved.data(), words, wa);
  WACLOS(EXECOM.LUNDAT[1]);
  EXPECT_EQ(checkpoint, saved);
  // A second checkpoint writes only what changed; the file then holds the
  // new map whole.
  std::memcpy(MAPLST[3], "CHANGED NAME    ", 16);
  // Together with the name above and KCOLOR below, this changes three separate blocks, the last at
  // the very end of the fixed data.
  state(7) = 99;
  KCOLOR[12] = 77;
  std::memcpy(filnam::outputFull(11), "NEXT.SAV", 8);
  ASSERT_EQ(run(1), 1);
  dialogs.replies = {"NEXT"};
  ASSERT_EQ(run(101), 1);
  wa = 1;
  WAGETI(EXECOM.LUNSAV, checkpoint.data(), words, wa);
  WAOPEN(EXECOM.LUNDAT[1], "NEXT.SAV", -1);
  wa = savmap::kHeadWords + 1;
  WAGETI(EXECOM.LUNDAT[1], saved.data(), words, wa);
  WACLOS(EXECOM.LUNDAT[1]);
  EXPECT_EQ(checkpoint, saved);
  // And a restore from it gives the new map back.
  fillState(2, 9);
  // Reading back after a partial write shows that changed and unchanged words fit together as one
  // map.
  ASSERT_EQ(run(2), 1);
  EXPECT_EQ(std::string(MAPLST[3], 12), "CHANGED NAME");
  EXPECT_EQ(state(7), 99);
}

}  // namespace

namespace {

TEST_F(Savmap, SavedMapFileMustBeNamedAndExist) {
  // With the slots reset, both directions must refuse by their own message before a file is
  // opened.
  filnam::resetSlots();
  EXPECT_EQ(run(101), 0);
  EXPECT_EQ(dialogs.messages.back(), "NO SAVED MAP FILE NAMED FOR OUTPUT");
  EXPECT_EQ(run(102), 0);
  EXPECT_EQ(dialogs.messages.back(), "NO SAVED MAP FILE NAMED FOR INPUT");
  nameInput("ABSENT");
  EXPECT_EQ(run(102), 0);
  EXPECT_NE(dialogs.messages.back().find("WAOPEN"), std::string::npos) << dialogs.messages.back();
  // The text that marks an unset slot must never be taken for a file name.
  EXPECT_FALSE(fs::exists(dir.path / "NOT-SET"));
}

}  // namespace
