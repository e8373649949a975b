// The map report: rows against goldens made with gfortran, the output file's
// layout, the query file, the names list, one item's attribute values and
// the texts of the temporary list (damaged text files refused); the
// temporary list survives every report.
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "attributes/attributes.h"
#include "common/attarr.h"
#include "common/fortran.h"
#include "common/seqfile.h"
#include "files/attfile.h"
#include "files/namlst.h"
#include "files/stamps.h"
#include "support.h"

void RPTMAP(int32_t&);

using namespace gtest_display;

namespace {

struct Golden {
  std::string item;
  int32_t type;
  float value;
  int32_t klass;
  std::string record;
};

// NAME as a 16-character entry.
void entry(const std::string& name, char* to) {
  // NAM16 receives a bare pointer with no length, so the name is first brought to exactly 10
  // characters; a longer one is cut.
  std::string t = name;
  t.resize(10, ' ');
  NAM16(t.c_str(), to);
}

// The tab in the search text makes KIND match as a whole first field, and the lines come back with
// that field still on them.
std::vector<std::string> goldenLines(const std::string& kind) {
  std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/tests/display/rptmap_goldens.txt");
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);)
    if (l.rfind(kind + "\t", 0) == 0) out.push_back(l);
  return out;
}

// Empty fields between two tabs are kept, so later fields hold their positions; a tab at the very
// end adds no field.
std::vector<std::string> split(const std::string& l) {
  std::vector<std::string> f;
  std::stringstream ss(l);
  for (std::string x; std::getline(ss, x, '\t');) f.push_back(x);
  return f;
}

// The goldens hold values as hexadecimal bit patterns, 3F800000 being 1.0, so no decimal rounding
// comes between the golden and the report.
float fromBits(const std::string& hex) {
  uint32_t u = static_cast<uint32_t>(std::stoul(hex, nullptr, 16));
  float x;
  std::memcpy(&x, &u, 4);
  return x;
}

std::vector<Golden> rowGoldens() {
  std::vector<Golden> g;
  for (const auto& l : goldenLines("ROW")) {
    auto f = split(l);
    // Field 0 is the kind, so the data start at 1. The record has one enclosing character at each
    // end, which keeps its outer blanks; a field of 53 characters yields a record of 51.
    g.push_back({f[1], std::stoi(f[2]), fromBits(f[3]), std::stoi(f[4]), f[5].substr(1, f[5].size() - 2)});
  }
  return g;
}

// Items "I1", "I2", ...; attribute k described "ATTRIBUTE k"; NaN is missing.
void attributeFile(const std::string& name, const std::vector<std::vector<float>>& columns) {
  const int32_t unit = EXECOM.LUNDAT[5];
  // The first column sets the item count. There must be at least one column, and none may be
  // shorter, as ATTWRC gets only a pointer to the values.
  const int32_t nitems = static_cast<int32_t>(columns[0].size());
  // The third and fourth header fields grow with the item count, the fourth by 4 an item, as many
  // 4-byte words as a 16-character name fills: three items give 14 and 45.
  ATTCOM.HDR = ATTHDR{att::kVersion, 0, 11 + nitems, 33 + 4 * nitems, 33, static_cast<int32_t>(columns.size()), nitems};
  attributes::setField(ATTCOM.ATTTTL, 80, "FIXTURE");
  WAOPEN(unit, name, 2);
  int32_t wa = 1;
  ATTWHD(unit, wa);
  for (int32_t i = 0; i < nitems; ++i) {
    char item[16];
    entry("I" + std::to_string(i + 1), item);
    WAPUTC(unit, item, 16, wa);
  }
  for (size_t k = 0; k < columns.size(); ++k) {
    attributes::setField(ATTCOM.ATDESC, 30, "ATTRIBUTE " + std::to_string(k + 1));
    attributes::setField(ATTCOM.ATUNIT, 10, "UNITS");
    std::vector<float> v = columns[k];
    // Only NaN differs from itself, so this finds the missing values; they are replaced in a copy,
    // leaving the caller's columns as they were.
    for (float& x : v)
      if (x != x) x = EXECOM.RMISS;
    ATTWRC(unit, static_cast<int32_t>(k + 1), v.data());
  }
  WACLOS(unit);
}

std::string rstrip(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
  return s;
}

class Report : public Scratch {
 protected:
  void SetUp() override {
    Scratch::SetUp();
    seq::open(EXECOM.LUNLOG, "TARVO.OUT", seq::Mode::InPlace);
    // A fixed clock lets a stamp made later in a test equal the one in the report. tm_mon counts
    // from 0, so 2 is March, and tm_year counts from 1900.
    stamps::setClock([] {
      std::tm t{};
      t.tm_mday = 9, t.tm_mon = 2, t.tm_year = 126, t.tm_hour = 14, t.tm_min = 5, t.tm_sec = 7;
      return t;
    });
    attributes::setField(MAPCOM.ATDESC[0], 32, "POPULATION");
    attributes::setField(MAPCOM.ATUNIT[0], 12, "PERSONS");
    attributes::setField(MAPCOM.ATDESC[1], 32, "AREA");
    attributes::setField(MAPCOM.ATUNIT[1], 12, "KM2");
  }
  void TearDown() override {
    // This also runs when a test has already closed the log to read it.
    seq::close(EXECOM.LUNLOG);
    stamps::setClock(nullptr);
    Scratch::TearDown();
  }
  // Display items from the goldens, in value order, variate V.
  void displayGoldens(int32_t v = 1) {
    const auto g = rowGoldens();
    MAPCOM.NDISP = static_cast<int32_t>(g.size());
    MAPCOM.NTOCLS[v - 1] = MAPCOM.NDISP;
    for (size_t i = 0; i < g.size(); ++i) {
      entry(g[i].item, MAPLST[i]);
      ITMTYP[i] = static_cast<int16_t>(g[i].type);
      ITMCLS[v - 1][i] = static_cast<int16_t>(g[i].klass);
      // Values and positions are stored from index 1, while the names, types and classes above
      // start at 0.
      ATTARR.ATTVAL[v - 1][i + 1] = g[i].value;
      // Positions run -1, 2, -3, 4 and so on. The sign alternates because the report must find the
      // item by magnitude alone.
      ATTARR.ATTPTR[v - 1][i + 1] = static_cast<int16_t>(i % 2 ? i + 1 : -(i + 1));
    }
    state(st::NATTS) = v;
  }
  void temporary(const std::vector<std::string>& names) {
    MAPCOM.NTEMP = static_cast<int32_t>(names.size());
    for (size_t i = 0; i < names.size(); ++i) entry(names[i], TMPLST[i]);
    // Sorting decides which item is first, which matters to the option that reports one item only.
    SRTNAM(TMPLST, MAPCOM.NTEMP);
  }
  std::vector<std::string> list() {
    std::vector<std::string> out;
    for (const auto& l : lines("LISTDLG.TMP")) out.push_back(rstrip(l));
    return out;
  }
  bool rpt(int32_t op) {
    // Success is preset, so a failure left by an earlier call cannot count against this one.
    EXECOM.TSKOK = 1;
    RPTMAP(op);
    return EXECOM.TSKOK == 1;
  }
};

TEST_F(Report, RowsAgreeWithTheFortranGoldens) {
  displayGoldens();
  std::vector<std::string> names;
  for (const auto& g : rowGoldens()) names.push_back(g.item);
  // The temporary list is sorted by name, yet rows are expected in golden order: it chooses the
  // items, and the position table orders them.
  temporary(names);
  ASSERT_TRUE(rpt(5));
  auto got = list();
  const auto g = rowGoldens();
  ASSERT_EQ(got.size(), g.size() + 2);
  EXPECT_EQ(got[0], rstrip(" " + attributes::field(MAPCOM.ATDESC[0], 30) + "PERSONS"));
  EXPECT_EQ(got[1], "   ITEM         TYPE           VALUE        CLASS");
  for (size_t i = 0; i < g.size(); ++i) EXPECT_EQ(got[i + 2], rstrip(g[i].record)) << g[i].item;
}

TEST_F(Report, OutputFileLayoutAndSkippedPositions) {
  displayGoldens();
  MAPCOM.NTOCLS[0] += 2;
  // With 10 goldens the count becomes 12, slot 11 holds 0 and slot 12 holds 11, one more than the
  // display list has.
  ATTARR.ATTPTR[0][MAPCOM.NTOCLS[0] - 1] = 0;                                  // no position
  ATTARR.ATTPTR[0][MAPCOM.NTOCLS[0]] = static_cast<int16_t>(MAPCOM.NDISP + 1);  // beyond the list
  ASSERT_TRUE(rpt(1));
  // The log must be closed before its file is read back.
  seq::close(EXECOM.LUNLOG);
  auto out = lines("TARVO.OUT");
  ASSERT_GE(out.size(), 15u);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(out[k], "");
  EXPECT_EQ(out[4].substr(0, 31), "     Tarvo MAP REPORT          ");
  EXPECT_EQ(out[4].size(), 52u);
  EXPECT_EQ(out[5], "     ===============");
  EXPECT_EQ(out[8], " " + attributes::field(MAPCOM.ATDESC[0], 30) + "PERSONS   ");
  EXPECT_EQ(out[9], " " + std::string(40, '-'));
  EXPECT_EQ(out[12], "   ITEM         TYPE           VALUE        CLASS");
  const auto g = rowGoldens();
  // Thirteen lines precede the rows, so this count also proves that the two bad positions left no
  // line.
  ASSERT_EQ(out.size(), 13 + g.size());
  for (size_t i = 0; i < g.size(); ++i) {
    EXPECT_EQ(rstrip(out[13 + i]), rstrip(g[i].record));
    EXPECT_EQ(out[13 + i].size(), 51u);  // full widths
  }
}

TEST_F(Report, QueryFileAndNamesList) {
  std::vector<std::string> names;
  for (int k = 1; k <= 12; ++k) names.push_back("N" + std::to_string(10 + k));
  temporary(names);
  ASSERT_TRUE(rpt(8));
  auto got = list();
  // Names go five to a record, so twelve make records of 5, 5 and 2.
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0], " N11        N12        N13        N14        N15");
  EXPECT_EQ(got[2], " N21        N22");
  auto q = lines("QUERY.OUT");
  ASSERT_EQ(q.size(), 13u);
  char stamp[20];
  FIDSTP(stamp);
  EXPECT_EQ(q[0], "MAP ITEMS SELECTED BY QUERY " + std::string(stamp, 20));
  // The query file carries the whole 16-character entry, one to a record after the heading.
  EXPECT_EQ(q[1], "N11             ");
  // An empty list: the headings only and one record.
  MAPCOM.NTEMP = 0;
  displayGoldens();
  ASSERT_TRUE(rpt(5));
  EXPECT_EQ(list().size(), 2u);
  // The run before left 13 records, so a single one shows that option 5 writes the query file
  // afresh.
  EXPECT_EQ(lines("QUERY.OUT").size(), 1u);
  ASSERT_TRUE(rpt(30));
  EXPECT_EQ(lines("QUERY.OUT").size(), 1u);
}

TEST_F(Report, SecondVariateOnlyWhenTwoAreInUse) {
  displayGoldens(1);
  temporary({"A", "B"});
  ASSERT_TRUE(rpt(6));
  EXPECT_EQ(list().size(), 4u);  // variate 1: headings and 2 rows
  // With one variate in use, asking for the second succeeds but leaves the list empty, without
  // even headings.
  ASSERT_TRUE(rpt(15));
  EXPECT_EQ(list().size(), 0u);
  displayGoldens(2);
  ASSERT_TRUE(rpt(15));
  auto got = list();
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0], rstrip(" " + attributes::field(MAPCOM.ATDESC[1], 30) + "KM2"));
  EXPECT_FALSE(rpt(7));
  EXPECT_TRUE(said("PARAM RPTMAP"));
}

TEST_F(Report, AttributeValuesOfTheFirstItemLeaveTheListAlone) {
  attributeFile("VALS.ATT", {{1, 2, 3}, {12.5f, NAN, 99999}});
  setInput(3, "VALS.ATT");
  temporary({"I3", "ZZ"});
  // ZZ is not in the file, yet the run succeeds, because only the first listed item, I3, is looked
  // up; its values are the third of each column, 3 and 99999.
  ASSERT_TRUE(rpt(21)) << (dialogs.messages.empty() ? "" : dialogs.messages.back());
  auto got = list();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0], " Name: I3");
  EXPECT_EQ(got[1], rstrip(std::string("ATTRIBUTE 1").append(19, ' ') + "     " + "     3.000"));
  EXPECT_EQ(got[2], rstrip(std::string("ATTRIBUTE 2").append(19, ' ') + "     " + fortran::formatG(99999.0f, 15, 7)));
  EXPECT_EQ(MAPCOM.NTEMP, 2);
  EXPECT_EQ(std::string(TMPLST[0], 3), "I3 ");
  EXPECT_EQ(std::string(TMPLST[1], 3), "ZZ ");
  // A name the file lacks, and an empty list (a blank name), fail.
  temporary({"ZZ"});
  EXPECT_FALSE(rpt(21));
  EXPECT_TRUE(said("ITEM ZZ         NOT IN ATTRIBUTE FILE"));
  // The entry ZZ is still in TMPLST here; only the count says the list is empty, so the message
  // must show ten blanks instead.
  MAPCOM.NTEMP = 0;
  EXPECT_FALSE(rpt(21));
  EXPECT_TRUE(said("ITEM            NOT IN ATTRIBUTE FILE"));
}

TEST_F(Report, TextsOfTheTemporaryList) {
  for (const char* f : {"REPORT.TXT", "TOOMANY.TXT", "OLDVER.TXT", "FARADDR.TXT", "LONGLINE.TXT"})
    std::filesystem::copy_file(source(std::string("tests/display/fixtures/") + f), f);
  setInput(26, "REPORT.TXT");
  temporary({"MAPLE", "BIRCH", "ASH"});
  ASSERT_TRUE(rpt(40));
  auto got = list();
  // Blocks follow the sorted list, not the order given. BIRCH contributes nothing and does not
  // make the report fail.
  const std::vector<std::string> want = {"", "ASH", "", "GREY BARK", "", "MAPLE", "", "TALL TREE", "", "LEAVES TURN RED"};
  EXPECT_EQ(got, want);
  EXPECT_EQ(MAPCOM.NTEMP, 3);
  struct Bad {
    const char* file;
    const char* message;
  } bad[] = {{"TOOMANY.TXT", ""}, {"OLDVER.TXT", "TEXT ATTRIBUTE FILE FORMAT SUPERSEDED"}, {"FARADDR.TXT", ""},
             {"LONGLINE.TXT", ""}};
  temporary({"OAK", "MAPLE"});
  for (const auto& b : bad) {
    SCOPED_TRACE(b.file);
    // Cleared for each file, so a message from the one before cannot satisfy the checks.
    dialogs.messages.clear();
    setInput(26, b.file);
    EXPECT_FALSE(rpt(40));
    ASSERT_FALSE(dialogs.messages.empty());
    // An empty expected text means that some message must appear, whatever its wording.
    if (*b.message) EXPECT_TRUE(said(b.message));
  }
}

}  // namespace
