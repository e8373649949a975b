// Marker and colour-name files made from their texts.
#include <algorithm>
#include <cstring>
#include <filesystem>

#include "common/seqfile.h"

#include "../graphics/support.h"

// Makes marker and colour-name files from short texts and checks the result in the file itself.
// Both suites run one test body over a table of cases, each a text and the message it should
// bring, with an empty message for success. The two imports differ on failure: a refused marker
// text makes no file, while a refused colour text still leaves one that counts no names. Further
// marker tests cover an earlier symbol that must survive and the layout of the trace.
void ENTMRK(int32_t&);
void ENTCNM(int32_t&);

namespace {

using namespace gtest_graphics;

struct MarkerCase {
  std::vector<std::string> text;
  std::string message;  // "" when the file is made
};

class Markers : public Scratch, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(Markers, CheckedAsTheyAreRead) {
  const MarkerCase& c = GetParam();
  write("m.dat", c.text);
  run(ENTMRK, "m.dat", 12, "M.MRK");
  if (c.message.empty()) {
    ASSERT_EQ(EXECOM.TSKOK, 1) << (dialogs.messages.empty() ? "" : dialogs.messages[0]);
    int32_t head[3];
    float x[100], y[100];
    // The three reads share wa and follow each other, so their order and lengths must match the
    // file. All 100 places for x and for y are read, however many points the marker has.
    int32_t wa = 26;
    WAOPEN(130, "M.MRK", -1);
    WAGETI(130, head, 3, wa);
    WAGETR(130, x, 100, wa);
    WAGETR(130, y, 100, wa);
    WACLOS(130);
    EXPECT_EQ(head[0], 1);
    EXPECT_GE(head[2], 3);
    // head[2] is the number of points, and the last one must repeat the first, as the polygon is
    // closed.
    EXPECT_FLOAT_EQ(x[head[2] - 1], x[0]);
  } else {
    EXPECT_EQ(EXECOM.TSKOK, 0);
    EXPECT_TRUE(said(c.message));
    // An empty input gives its own message and not the FAULTY one, so that is expected only for
    // the other refusals.
    if (c.message.rfind("INPUT FILE", 0) != 0) {
      EXPECT_TRUE(said("FAULTY MARKER FILE  NOT USABLE"));
    }
    EXPECT_FALSE(std::filesystem::exists("M.MRK"));
  }
}

// Six numbers of ten characters each, x before y, make three points, with the last the same as the
// first.
const std::string kLine3 = "   0.25000   0.25000  -0.50000   0.50000   0.25000   0.25000";

// The cases sit on the limits: 2 and 101 points are refused, and 0.50001 is just over 0.5.
// 0.2500001 against 0.25 shows that the ends must be exactly equal. Without a decimal point 25000
// reads as 0.25, and the points may run over several lines.
INSTANTIATE_TEST_SUITE_P(
    Table, Markers,
    ::testing::Values(
        MarkerCase{{"TWO POINTS", "         3", kLine3}, ""},
        MarkerCase{{"IMPLIED", "         3", "     25000     25000    -50000     50000     25000     25000"}, ""},
        MarkerCase{{"SPLIT", "         3", "   0.25000   0.25000", "  -0.50000   0.50000   0.25000   0.25000"}, ""},
        MarkerCase{{"FEW", "         2", kLine3}, "ILLEGAL NO POINTS IN MARKER POLYGON"},
        MarkerCase{{"MANY", "       101", kLine3}, "ILLEGAL NO POINTS IN MARKER POLYGON"},
        MarkerCase{{"OUT", "         3", "   0.25000   0.25000   0.50001   0.50000   0.25000   0.25000"},
                   "ILLEGAL MARKER POINT"},
        MarkerCase{{"OPEN", "         3", "   0.25000 0.2500001  -0.50000   0.50000   0.25000   0.25000"},
                   "FIRST AND LAST POINT NOT SAME"},
        MarkerCase{{"SHORT", "         3", "   0.25000   0.25000"}, "I/O ERROR READING DATA FOR MARKER"},
        MarkerCase{{}, "INPUT FILE m.dat IS EMPTY"}));

TEST_F(Markers, FailedRunKeepsThePreviousSymbol) {
  write("m.dat", {"GOOD", "         3", kLine3});
  run(ENTMRK, "m.dat", 12, "M.MRK");
  ASSERT_EQ(EXECOM.TSKOK, 1);
  write("m.dat", {"BAD", "         2", kLine3});
  run(ENTMRK, "m.dat", 12, "M.MRK");
  EXPECT_EQ(EXECOM.TSKOK, 0);
  // The refused text must not remove the symbol made before it. Only the file's presence is
  // checked, not its content.
  EXPECT_TRUE(std::filesystem::exists("M.MRK"));
}

// At debug level 4 the points go to the output file as 10F8.3, five
// points to a line.
TEST_F(Markers, PointsTracedFiveToALine) {
  ASSERT_TRUE(seq::open(EXECOM.LUNLOG, "TARVO.OUT", seq::Mode::InPlace));
  EXECOM.DBGLEV = 4;
  // Six points are twelve numbers, eight on the first line and four on the second. The trace sets
  // them out anew as ten and two.
  write("m.dat", {"SIX", "         6", "   0.10000   0.20000  -0.30000   0.40000   0.00000  -0.50000   0.50000   0.00000",
                  "  -0.12500   0.37500   0.10000   0.20000"});
  run(ENTMRK, "m.dat", 12, "M.MRK");
  EXECOM.DBGLEV = 0;
  seq::close(EXECOM.LUNLOG);
  ASSERT_EQ(EXECOM.TSKOK, 1);
  std::vector<std::string> log = lines("TARVO.OUT");
  auto at = std::find(log.begin(), log.end(), " MARKER POINTS");
  ASSERT_NE(at, log.end());
  // The heading and both lines of points must be there before at[1] and at[2] are read.
  ASSERT_GE(log.end() - at, 3);
  EXPECT_EQ(at[1], "   0.100   0.200  -0.300   0.400   0.000  -0.500   0.500   0.000  -0.125   0.375");
  EXPECT_EQ(at[2], "   0.100   0.200");
}

struct NameCase {
  std::vector<std::string> lines;
  std::string message;
  int32_t count;
};

class Names : public Scratch, public ::testing::WithParamInterface<NameCase> {};

std::string entry(const std::string& name, const std::string& values) {
  std::string n = name;
  // The values start in column 41. A shorter name is filled with blanks, and a longer one would be
  // cut.
  n.resize(40, ' ');
  return n + values;
}

TEST_P(Names, SortedAndInRange) {
  const NameCase& c = GetParam();
  // Each case starts with a title line, so the case without lines is a valid file with no names
  // and not an empty input.
  std::vector<std::string> text = {"TITLE"};
  text.insert(text.end(), c.lines.begin(), c.lines.end());
  write("n.dat", text);
  run(ENTCNM, "n.dat", 18, "N.CNM");
  EXPECT_EQ(EXECOM.TSKOK, c.message.empty() ? 1 : 0);
  if (!c.message.empty()) {
    EXPECT_TRUE(said(c.message));
  }
  int32_t head[3], wa = 26;
  // The file is opened after refusals too: it must exist and have a count of 0.
  WAOPEN(130, "N.CNM", -1);
  WAGETI(130, head, 3, wa);
  WACLOS(130);
  EXPECT_EQ(head[0], 1);
  EXPECT_EQ(head[2], c.count);
}

const std::string kGrey = "   0.50000   0.50000   0.50000";

// Equal names are refused, so the order must strictly rise. Names that differ only in their 11th
// character are accepted as two. A minus zero counts as in range, while 1.00001 does not.
INSTANTIATE_TEST_SUITE_P(
    Table, Names,
    ::testing::Values(NameCase{{}, "", 0},
                      NameCase{{entry("GREY", kGrey), entry("GREY", kGrey)}, " NAMES MUST BE SORTED: ", 0},
                      NameCase{{entry("ABCDEFGHIJ1", kGrey), entry("ABCDEFGHIJ2", kGrey)}, "", 2},
                      NameCase{{entry("A", "   1.00000  -0.00000   0.00000")}, "", 1},
                      NameCase{{entry("A", "   1.00001   0.00000   0.00000")}, " COLOURS MUST BE IN RANGE 0 TO 1   1.00001   0.00000   0.00000", 0},
                      NameCase{{entry("A", "   X.00000   0.00000   0.00000")}, " I/O ERROR READING COLOUR NAME NO       1", 0}));

}  // namespace
