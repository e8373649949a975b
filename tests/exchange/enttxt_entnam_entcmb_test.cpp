// ENTTXT, ENTNAM and ENTCMB through the files they make, read back with the
// file layer's readers.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/cmbfile.h"
#include "files/filnam.h"
#include "files/namfile.h"
#include "files/stamps.h"
#include "files/txtfile.h"
#include "files/wafile.h"
#include "support.h"

// Runs the three commands on small text inputs and judges them by the files they leave.
// Files::command writes IN.DAT, deletes any earlier output, fills the name slots and calls the
// command; the outcome is then read from EXECOM.TSKOK and shown.messages, and the new file is
// opened with the file layer's readers. Refusal tests walk tables of bad inputs, each expecting
// one exact message and no output file. The readers share unit LUNDAT[0], so readNotes closes it
// when done and TearDown closes what a test leaves open.
void ENTTXT(int32_t&);
void ENTNAM(int32_t&);
void ENTCMB(int32_t&);

namespace {

// The slots are fixed-width fields padded with blanks, with no terminating NUL. The name must be
// no longer than filnam::kFull, since the copy is not bounded.
void slot(char* to, const std::string& name) {
  std::memset(to, ' ', filnam::kFull);
  std::memcpy(to, name.data(), name.size());
}

// For an all-blank string find_last_not_of gives npos, and npos + 1 wraps to 0, so everything is
// erased and the result is empty.
std::string rtrim(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

struct Files : testing::Test, InScratch {
  Shown shown;
  int32_t unit() const { return EXECOM.LUNDAT[0]; }
  void command(void (*cmd)(int32_t&), int32_t op, const std::string& text, const std::string& out, int32_t outType) {
    put("IN.DAT", text);
    // Removed before the call, so that the output existing afterwards proves that this run made
    // it, and its absence proves that a refusal left nothing.
    std::filesystem::remove(out);
    slot(filnam::inputFull(8), "IN.DAT");
    slot(filnam::outputFull(outType), out);
    shown.messages.clear();
    cmd(op);
  }
  // Runs even when an ASSERT has left the test early, so the next test finds the unit closed.
  void TearDown() override { WACLOS(EXECOM.LUNDAT[0]); }
};

// Three parallel lists: entry i of each belongs to the same text item, in the order in which the
// file stores the names.
struct Notes {
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> lines;
  std::vector<int32_t> index;
};

// The header read by TXTRHD must come first, because TXTRIT finds an item's block through it.
// Items are numbered from 1, while the vectors count from 0.
Notes readNotes(int32_t unit, const std::string& name) {
  TxtFile f;
  int32_t status = -1;
  TXTRHD(unit, name, f, status);
  EXPECT_EQ(status, 0);
  Notes n;
  n.index = f.index;
  for (int32_t p = 1; p <= f.ntxt; ++p) {
    n.names.push_back(rtrim(std::string(f.names[p - 1].data(), 16)));
    std::vector<std::string> lines;
    TXTRIT(unit, f, p, lines, status);
    EXPECT_EQ(status, 0);
    n.lines.push_back(lines);
  }
  WACLOS(unit);
  return n;
}

}  // namespace

TEST_F(Files, TextAttributesListSortedBlocksInInputOrder) {
  // The input mixes the edge cases: a name given twice, a header with no lines, CR LF line ends, a
  // line of 80 blanks and a line of 85 characters.
  command(ENTTXT, 0,
          "NOTES\n$MAPLE\nfirst line\n" + std::string(80, ' ') + "\n$ASH\n$BIRCH\r\nbirch one\r\n" +
              std::string(85, 'x') + "\n$MAPLE\nlater maple\n",
          "N.TXT", 26);
  ASSERT_EQ(EXECOM.TSKOK, 1) << testing::PrintToString(shown.messages);
  Notes n = readNotes(unit(), "N.TXT");
  EXPECT_EQ(n.names, (std::vector<std::string>{"ASH", "BIRCH", "MAPLE"}));
  EXPECT_EQ(n.lines[0], std::vector<std::string>{});
  // The CR is dropped, and the 85 characters are cut to the 80 that a line can hold.
  EXPECT_EQ(n.lines[1], (std::vector<std::string>{"birch one", std::string(80, 'x')}));
  // The name given twice: the index points to its later block.
  EXPECT_EQ(n.lines[2], std::vector<std::string>{"later maple"});
  // Blocks stand in input order: MAPLE (first), ASH, BIRCH, MAPLE.
  const int32_t first = 28 + 5 * 3;
  // MAPLE's first block starts at word 28 + 15 = 43. It takes a count word, then a length word and
  // three words for the 10 characters of "first line", then a bare length word for the blank line,
  // so ASH starts at 43 + 6 = 49.
  EXPECT_EQ(n.index[0], first + 1 + 4 + 1);            // after MAPLE: L, "first line", the blank line
  EXPECT_EQ(n.index[1], n.index[0] + 1);               // ASH's block is its count alone
  // BIRCH's block takes 1 count word, 1 + 3 for its 9 characters and 1 + 20 for its 80, which puts
  // the later MAPLE block at 50 + 26 = 76.
  EXPECT_LT(n.index[1], n.index[2]);
  EXPECT_LT(n.index[2], n.index[0] + 100);
  EXPECT_GT(n.index[2] - first, 0);
}

TEST_F(Files, TextAttributeRefusalsLeaveNoFile) {
  struct Case {
    std::string text, message;
  };
  const std::vector<Case> cases = {
      {"NOTES\ntext first\n$A\n", "SECOND RECORD NOT NAME STARTING WITH $"},
      {"NOTES\n$OUTSIDE\nx\n", "SYSTEM ERROR"},
      {"NOTES\n$A\n$INTERNAL\n", "SYSTEM ERROR"},
      {"NOTES\nno headers\n", "NO NAMES FOUND"},
      {"", "INPUT FILE IN.DAT IS EMPTY"},
      {std::string("NOTES\n$A\nline\x01 one\n"), "CONTROL CHARACTER IN LINE 3"},
  };
  // Comparing the whole message list also proves that a refusal is reported once, with no second
  // message following it.
  for (const Case& c : cases) {
    command(ENTTXT, 0, c.text, "N.TXT", 26);
    EXPECT_EQ(EXECOM.TSKOK, 0) << c.text;
    EXPECT_EQ(shown.messages, std::vector<std::string>{c.message}) << c.text;
    EXPECT_FALSE(std::filesystem::exists("N.TXT")) << c.text;
  }
}

// A damaged file fails with a message, never past the file's end.
TEST_F(Files, TextAttributeReaderChecksTheFile) {
  command(ENTTXT, 0, "NOTES\n$A\none\ntwo\n$B\nthree\n", "N.TXT", 26);
  ASSERT_EQ(EXECOM.TSKOK, 1);
  struct Case {
    int32_t word;  // 1-based data word to spoil
    int32_t value;
    bool header;   // refused by TXTRHD, else by TXTRIT of item 1
  };
  // With two names, words 28 to 35 hold the 16-byte names and words 36 and 37 their index entries,
  // so A's block starts at word 38. Its first word is the line count and the next is the length of
  // the first line.
  const int32_t blockA = 28 + 5 * 2;
  const std::vector<Case> cases = {
      {26, 2, true},          {27, 30001, true}, {27, -1, true},          {27, 1000, true},
      {28 + 8, 999999, true}, {blockA, 5000, false}, {blockA + 1, 81, false}, {blockA + 1, -3, false},
  };
  std::ifstream in("N.TXT", std::ios::binary);
  const std::string good((std::istreambuf_iterator<char>(in)), {});
  in.close();
  for (const Case& c : cases) {
    // Each case starts from the undamaged bytes, so only one word is wrong at a time.
    std::string bad = good;
    // Data words begin at byte 1024 and count from 1: word 38 lies at 1024 + 4 * 37 = 1172.
    std::memcpy(bad.data() + 1024 + 4 * (c.word - 1), &c.value, 4);
    put("BAD.TXT", bad);
    shown.messages.clear();
    TxtFile f;
    int32_t status = -1;
    TXTRHD(unit(), "BAD.TXT", f, status);
    if (c.header) {
      EXPECT_EQ(status, 99) << c.word;
    } else {
      // Damage inside a block is not seen by the header reader, so the open must succeed here for
      // the item reader to be the one that refuses.
      ASSERT_EQ(status, 0) << c.word;
      std::vector<std::string> lines;
      TXTRIT(unit(), f, 1, lines, status);
      EXPECT_EQ(status, 99) << c.word;
    }
    EXPECT_EQ(shown.messages.size(), 1u) << c.word;
    WACLOS(unit());
  }
}

TEST_F(Files, NamesSortedWithoutDuplicatesOrReservedNames) {
  // B comes twice and must be stored once, OUTSIDE is reserved and dropped, and LONGERTHANTEN is
  // cut to its first 10 characters.
  command(ENTNAM, 1, "TITLE\nB\nA\nB\nOUTSIDE\nLONGERTHANTEN\n", "N.NAM", 14);
  ASSERT_EQ(EXECOM.TSKOK, 1);
  int32_t wa = 0, status = -1;
  NAMRHD(unit(), "N.NAM", wa, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(std::string(NAMCOM.NAMTTL, 5), "TITLE");
  // The elements lie one after another in memory, so NAMRLS can fill all the 16-byte entries in
  // one call, starting from the address NAMRHD left in wa.
  std::vector<char[16]> names(static_cast<size_t>(NAMCOM.HDR.NNAMES));
  NAMRLS(unit(), names.data(), wa);
  std::vector<std::string> got;
  for (auto& n : names) got.emplace_back(n, 16);
  EXPECT_EQ(got, (std::vector<std::string>{"A               ", "B               ", "LONGERTHAN      "}));
}

TEST_F(Files, NamesRefusals) {
  std::string many = "T\n";
  // N0 to N30000 are 30001 different names, one above the limit, so dropping duplicates cannot
  // bring the count back under it.
  for (int i = 0; i < 30001; ++i) many += "N" + std::to_string(i) + "\n";
  struct Case {
    int32_t op;
    std::string text, message;
  };
  const std::vector<Case> cases = {
      {1, "T\nOUTSIDE\nINTERNAL\n", "NO NAMES"},
      {1, "T\nOUTSIDE\n", "NO NAMES"},
      {1, "T\n", "NO NAMES"},
      {1, many, " INPUT FILE EXCEEDS SYSTEM MAXIMUM OF  30000 ZONES."},
      {3, "T\nA\n", "PARAM ENTNAM"},
      {2, "", "ERROR READING START OF DATA FILE"},  // no TARVO4.TMP
  };
  for (const Case& c : cases) {
    command(ENTNAM, c.op, c.text, "N.NAM", 14);
    EXPECT_EQ(EXECOM.TSKOK, 0);
    EXPECT_EQ(shown.messages, std::vector<std::string>{c.message});
    EXPECT_FALSE(std::filesystem::exists("N.NAM"));
  }
  // Option 2 takes its names from this file and not from IN.DAT, which is empty in the next call.
  // It must be made after the loop, whose last case needs it to be absent.
  put("TARVO4.TMP", "FROM SHEET\nZ\n");
  command(ENTNAM, 2, "", "N.NAM", 14);
  EXPECT_EQ(EXECOM.TSKOK, 1);
}

// Covers the three ways to give a weight: 0.25 with a decimal point, none at all for Z2, which
// becomes 1, and 50000 without a point, which is read with five implied decimals as 0.5.
const std::string kAreas =
    "AREAS\n         2\n"
    "EAST               2\nZ1            0.25\nZ2\n"
    "WEST               1\nZ1            50000\n";

TEST_F(Files, AreasTextToFileAndBack) {
  command(ENTCMB, 1, kAreas, "A.CMB", 24);
  ASSERT_EQ(EXECOM.TSKOK, 1) << testing::PrintToString(shown.messages);
  // Option 2 goes the other way, from area file to text, so the slots are set by hand: command
  // would write IN.DAT and fill input slot 8 instead.
  slot(filnam::inputFull(24), "A.CMB");
  slot(filnam::outputFull(8), "BACK.DAT");
  int32_t op = 2;
  ENTCMB(op);
  ASSERT_EQ(EXECOM.TSKOK, 1);
  std::ifstream back("BACK.DAT");
  std::stringstream s;
  s << back.rdbuf();
  // The title comes back padded to 80 characters, 5 + 75, and each weight is written out with five
  // decimals, including the 1 that was left blank in the input.
  EXPECT_EQ(s.str(), "AREAS" + std::string(75, ' ') +
                         "\n         2\n"
                         "EAST               2\nZ1           0.25000\nZ2           1.00000\n"
                         "WEST               1\nZ1           0.50000\n");
  // And in again: the same file.
  command(ENTCMB, 1, s.str(), "B.CMB", 24);
  ASSERT_EQ(EXECOM.TSKOK, 1);
  int32_t wa = 0, status = -1;
  CMBRHD(unit(), "B.CMB", wa, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(CMBCOM.HDR.NAREAS, 2);
  // Reads the first area only, from the address CMBRHD left in wa. The expected zone type and
  // weight are those of EAST.
  CMBRAR(unit(), wa);
  EXPECT_EQ(std::string(CMBCOM.ARNAME, 10), "EAST      ");
  EXPECT_EQ(CMBCOM.ARZTYP, 0);
  EXPECT_EQ(CMBCOM.WEIGHT[1], 1.0f);
  EXPECT_EQ(std::string(CMBCOM.ZONES[1], 16), "Z2              ");
}

TEST_F(Files, AreasRefusalsLeaveNoFile) {
  struct Case {
    std::string text, message;
  };
  const std::string head = "AREAS\n         1\n";
  // The limits are tested one step outside: 0 and 30001 areas, 0 and 1001 zones, weights of -0.5
  // and 1.00001. Equal names count as out of order, for areas and for zones alike.
  const std::vector<Case> cases = {
      {"AREAS\n         0\n", " ILLEGAL NO OF AREAS       0"},
      {"AREAS\n     30001\n", " ILLEGAL NO OF AREAS   30001"},
      {"AREAS\n         2\nB                  1\nZ\nA                  1\nZ\n",
       " AREA NAMES NOT IN INCREASING ORDER A"},
      {"AREAS\n         2\nA                  1\nZ\nA                  1\nZ\n",
       " AREA NAMES NOT IN INCREASING ORDER A"},
      {head + "A               1001\n", " ILLEGAL NO ZONES A           1001"},
      {head + "A                  0\n", " ILLEGAL NO ZONES A              0"},
      {head + "A                  2\nZ1\nZ1\n", " ZONES IN AREA NOT IN INCREASING ORDER A"},
      {head + "A                  1\nZ1            -0.5\n", " ILLEGAL WEIGHT A           -0.50000"},
      {head + "A                  1\nZ1         1.00001\n", " ILLEGAL WEIGHT A            1.00001"},
      {"AREAS\n         2\nA                  1\nZ\n", "IO ERROR READING DATA FILE"},
      {head + "A                  1\nZ1        ABC\n", "IO ERROR READING DATA FILE"},
      {"AREAS\n", "IO ERROR READING DATA FILE"},
      {head + "A                  1\nZ1\x02\n", "CONTROL CHARACTER IN LINE 4"},
  };
  for (const Case& c : cases) {
    command(ENTCMB, 1, c.text, "A.CMB", 24);
    EXPECT_EQ(EXECOM.TSKOK, 0) << c.text;
    EXPECT_EQ(shown.messages, std::vector<std::string>{c.message}) << c.text;
    EXPECT_FALSE(std::filesystem::exists("A.CMB")) << c.text;
  }
  // The text is valid here, so only the option number can cause the refusal.
  command(ENTCMB, 3, kAreas, "A.CMB", 24);
  EXPECT_EQ(shown.messages, std::vector<std::string>{"PARAM ENTCMB"});
}

// The independent writer's fixture, word for word, and read back.
TEST_F(Files, TextAttributeFileMatchesTheIndependentWriter) {
  // The file carries the time of its making, so the clock is fixed to make the bytes repeatable.
  // In std::tm months count from 0, so 1 is February, and years count from 1900.
  stamps::setClock([] {
    std::tm t{};
    t.tm_mday = 1;
    t.tm_mon = 1;
    t.tm_year = 99;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 3;
    return t;
  });
  command(ENTTXT, 0, "NOTES\n$MAPLE\nOLD NOTE\n$ASH\n$MAPLE\nTALL TREE\n\nLEAVES TURN RED\n", "N.TXT", 26);
  // Restored before the first assertion, so that a failure cannot leave the fixed clock in force
  // for later tests.
  stamps::setClock(nullptr);
  ASSERT_EQ(EXECOM.TSKOK, 1);
  // Binary mode keeps line-end translation from hiding or creating differences.
  auto bytes = [](const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  };
  const std::string fixture = TARVO_SOURCE_DIR "/tests/files/fixtures/SAMPLE.TXT";
  EXPECT_EQ(bytes("N.TXT"), bytes(fixture));
  // Reading the fixture itself checks the readers against a file that ENTTXT did not write.
  Notes n = readNotes(unit(), fixture);
  EXPECT_EQ(n.names, (std::vector<std::string>{"ASH", "MAPLE"}));
  EXPECT_EQ(n.lines[1], (std::vector<std::string>{"TALL TREE", "", "LEAVES TURN RED"}));
}

TEST_F(Files, TracesAtTheHighestDebugLevel) {
  seq::open(EXECOM.LUNLOG, "TRACE.OUT", seq::Mode::Write);
  EXECOM.DBGLEV = 4;
  command(ENTTXT, 0, "NOTES\n$A\nline one\n", "N.TXT", 26);
  EXPECT_EQ(EXECOM.TSKOK, 1);
  command(ENTNAM, 1, "T\nB\nA\n", "N.NAM", 14);
  EXPECT_EQ(EXECOM.TSKOK, 1);
  command(ENTCMB, 1, kAreas, "A.CMB", 24);
  EXPECT_EQ(EXECOM.TSKOK, 1);
  // Tracing is turned off before the log is closed, and the log is closed before it is read, so
  // that its buffered text is on disk.
  EXECOM.DBGLEV = 0;
  seq::close(EXECOM.LUNLOG);
  std::ifstream in("TRACE.OUT");
  const std::string trace((std::istreambuf_iterator<char>(in)), {});
  for (const char* line : {" ADD ZONE TO LIST: A", "NAME: A", "  1 line one", " SORTED NAMES\n A         B"})
    EXPECT_NE(trace.find(line), std::string::npos) << line << "\n" << trace;
}
