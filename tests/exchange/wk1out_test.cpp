// WK1OUT: the worksheets it writes, read back with the library, and the
// worksheets it refuses to leave behind.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>

#include "common/mapcom.h"
#include "exchange/entgeo.h"
#include "exchange/wk1lib.h"
#include "files/attfile.h"
#include "files/filnam.h"
#include "files/wafile.h"
#include "support.h"
#include "wk1build.h"

// Builds small worksheets in memory, imports them through ENT123, exports the data again through
// WK1OUT and compares the cells found by readBack with the expected ones. The routines share
// global state: file names travel in numbered slots, and EXECOM.TSKOK is 1 after success and 0
// after a refusal. An import has to come before the export that uses its file. The operation
// number chooses the export: 1 is attributes with a units row, 2 without one, 11 the item list, 21
// sites and 31 areas.
void ENT123(int32_t&);
void WK1OUT(int32_t&);
void ENTCMB(int32_t&);

namespace {

// Blanks the full width first, because a slot is a fixed-width field and keeps whatever an
// earlier, longer name left. The name must fit in n bytes, and no null is added.
void slot(char* to, size_t n, const std::string& name) {
  std::memset(to, ' ', n);
  std::memcpy(to, name.data(), name.size());
}

// Cells by (row, column): labels as "'text", numbers as their value.
struct Cells {
  // Column before row: first column, first row, last column, last row. {0, 0, 2, 4} is three
  // columns by five rows, whereas the maps below are keyed row first.
  std::vector<int32_t> dims;
  std::map<std::pair<int, int>, std::string> labels;
  std::map<std::pair<int, int>, float> numbers;
  bool ended = false;
};

// WK1REC leaves its record in the global WK1COM, so the wanted values are copied out before the
// next call. Codes 6, 15 and 14 are dimensions, label and number; other records are passed over.
Cells readBack(const std::string& name) {
  Cells c;
  WK1OPN(9, name, "OLD");
  while (!WK1COM.WKERR && !WK1COM.WKEOF) {
    WK1REC();
    // Cells read before an error are kept, but ended stays false, which tells a broken sheet from
    // a complete one.
    if (WK1COM.WKERR) break;
    if (WK1COM.COD123 == 6) c.dims = {WK1COM.WKCOL1, WK1COM.WKROW1, WK1COM.WKCOL2, WK1COM.WKROW2};
    if (WK1COM.COD123 == 15) c.labels[{WK1COM.ROW123, WK1COM.COL123}] = std::string(WK1COM.B123, WK1COM.NCH123);
    if (WK1COM.COD123 == 14) c.numbers[{WK1COM.ROW123, WK1COM.COL123}] = WK1COM.R123;
  }
  c.ended = WK1COM.WKEOF && !WK1COM.WKERR;
  wk1::close(false);
  return c;
}

struct Wk1Out : testing::Test, InScratch {
  Replying shown;
  void TearDown() override {
    WACLOS(EXECOM.LUNDAT[0]);
    WACLOS(EXECOM.LUNGEO);
  }
  void import(int32_t op, const Sheet& s, const std::string& att = "IN.ATT") {
    put("IN.WK1", s.bytes);
    slot(filnam::inputFull(27), filnam::kFull, "IN.WK1");
    slot(filnam::outputFull(3), filnam::kFull, att);
    ENT123(op);
    // A failed ASSERT in a helper returns from the helper alone, and the test body carries on with
    // the failure recorded.
    ASSERT_EQ(EXECOM.TSKOK, 1) << testing::PrintToString(shown.messages);
  }
  // Sets the three possible inputs whatever the operation, and clears the messages so that those
  // of the import are not taken for the export's. Success is left to the caller to check, since
  // some exports are meant to fail.
  void exportAs(int32_t op, const std::string& out = "OUT.WK1") {
    slot(filnam::inputFull(3), filnam::kFull, "IN.ATT");
    slot(filnam::inputFull(5), filnam::kFull, "IN.GEO");
    slot(filnam::inputFull(24), filnam::kFull, "IN.CMB");
    slot(filnam::outputFull(27), filnam::kFull, out);
    shown.messages.clear();
    WK1OUT(op);
  }
};

// Column comes first in label and number, so number(2, 4, 6) puts 6 in column 2, row 4. Headings
// are in row 0, units in row 1, items from row 2. BETA has no value in column 2, to cover a
// missing one.
Sheet small() {
  Sheet s;
  s.bof().dims(0, 0, 2, 4).label(1, 0, "'A DESCRIPTION OF THIRTY CHARS.").label(2, 0, "'AREA");
  s.label(1, 1, "'PERSONS").label(2, 1, "'KM2");
  s.label(0, 2, "'ALPHA").label(0, 3, "'BETA").label(0, 4, "'GAMMA");
  s.number(1, 2, 1.5).number(2, 2, 2).number(1, 3, 3).number(1, 4, 5).number(2, 4, 6);
  return s.eof();
}

}  // namespace

TEST_F(Wk1Out, AttributesWithAndWithoutUnitsRow) {
  import(1, small());
  exportAs(1);
  ASSERT_EQ(EXECOM.TSKOK, 1) << testing::PrintToString(shown.messages);
  Cells c = readBack("OUT.WK1");
  EXPECT_TRUE(c.ended);
  EXPECT_EQ(c.dims, (std::vector<int32_t>{0, 0, 2, 4}));
  EXPECT_EQ(c.labels, (std::map<std::pair<int, int>, std::string>{{{0, 0}, "'Map ID"},
                                                                   {{0, 1}, "'A DESCRIPTION OF THIRTY CHARS."},
                                                                   {{0, 2}, "'AREA"},
                                                                   {{1, 1}, "'PERSONS"},
                                                                   {{1, 2}, "'KM2"},
                                                                   {{2, 0}, "'ALPHA"},
                                                                   {{3, 0}, "'BETA"},
                                                                   {{4, 0}, "'GAMMA"}}));
  // BETA has no area: no cell.
  EXPECT_EQ(c.numbers, (std::map<std::pair<int, int>, float>{
                           {{2, 1}, 1.5f}, {{2, 2}, 2}, {{3, 1}, 3}, {{4, 1}, 5}, {{4, 2}, 6}}));
  // NTEMP counts the items that the export leaves listed; operation 11 below depends on it.
  EXPECT_EQ(MAPCOM.NTEMP, 3);

  exportAs(2);
  ASSERT_EQ(EXECOM.TSKOK, 1);
  c = readBack("OUT.WK1");
  // Without units the last row is 3, and the items move up by one: ALPHA from row 2 to 1, GAMMA
  // from 4 to 3.
  EXPECT_EQ(c.dims, (std::vector<int32_t>{0, 0, 2, 3}));
  EXPECT_EQ(c.labels.count({1, 1}), 0u);
  EXPECT_EQ(c.labels[std::make_pair(1, 0)], "'ALPHA");
  EXPECT_EQ(c.numbers[std::make_pair(3, 2)], 6);

  // The item list the export left.
  exportAs(11, "LIST.WK1");
  ASSERT_EQ(EXECOM.TSKOK, 1);
  c = readBack("LIST.WK1");
  EXPECT_EQ(c.dims, (std::vector<int32_t>{0, 0, 0, 3}));
  MAPCOM.NTEMP = 0;
  // An empty list still gives a valid sheet, holding just the heading cell.
  exportAs(11, "EMPTY.WK1");
  ASSERT_EQ(EXECOM.TSKOK, 1);
  EXPECT_EQ(readBack("EMPTY.WK1").dims, (std::vector<int32_t>{0, 0, 0, 0}));
  MAPCOM.NTEMP = 3;
  // Here c is still LIST.WK1, read before EMPTY.WK1 was made.
  EXPECT_EQ(c.labels, (std::map<std::pair<int, int>, std::string>{
                          {{0, 0}, "'Map ID"}, {{1, 0}, "'ALPHA"}, {{2, 0}, "'BETA"}, {{3, 0}, "'GAMMA"}}));
}

// 165 attributes fit the column index record; 166 do not, and the failed
// export leaves no worksheet, nor spoils the one it would replace.
TEST_F(Wk1Out, WideFilesAndFailedExports) {
  for (int natt : {165, 166}) {
    Sheet s;
    s.bof().dims(0, 0, natt, 2);
    for (int j = 1; j <= natt; ++j) s.label(j, 0, "'D" + std::to_string(j));
    // The one number sits in the last column, so finding it at 165 shows that the full width was
    // exported.
    s.label(0, 1, "'A").label(0, 2, "'B").number(natt, 2, 9).eof();
    import(2, s);
    // Stands for an earlier worksheet; the refused export must leave these three letters as they
    // are.
    put("OUT.WK1", "old");
    exportAs(2);
    if (natt == 165) {
      ASSERT_EQ(EXECOM.TSKOK, 1);
      EXPECT_EQ(readBack("OUT.WK1").numbers[std::make_pair(2, 165)], 9);
    } else {
      EXPECT_EQ(EXECOM.TSKOK, 0);
      EXPECT_EQ(shown.messages, std::vector<std::string>{"INVALID LOTUS RECORD"});
      std::ifstream in("OUT.WK1");
      std::string old;
      in >> old;
      EXPECT_EQ(old, "old");
    }
  }
  std::filesystem::remove("OUT.WK1");
  // WK1OUT does not accept operation 7, and no file may appear.
  exportAs(7);
  EXPECT_EQ(shown.messages, std::vector<std::string>{"PARAM WK1OUT"});
  EXPECT_FALSE(std::filesystem::exists("OUT.WK1"));
}

TEST_F(Wk1Out, SitesAndAreas) {
  Sheet s;
  s.bof().dims(0, 0, 2, 2).label(1, 0, "'X").label(2, 0, "'Y");
  s.label(0, 1, "'A SITE WITH A NAME OF FORTY CHARACTERS..").number(1, 1, 1.25).number(2, 1, 2.5);
  s.label(0, 2, "'OTHER").number(1, 2, 3).number(2, 2, 4).eof();
  import(11, s);
  exchange::importGeographic(2, "IN.DAT", "IN.GEO", exchange::geoReaderFor(2));
  ASSERT_EQ(EXECOM.TSKOK, 1);
  exportAs(21);
  ASSERT_EQ(EXECOM.TSKOK, 1) << testing::PrintToString(shown.messages);
  Cells c = readBack("OUT.WK1");
  EXPECT_EQ(c.dims, (std::vector<int32_t>{0, 0, 2, 2}));
  EXPECT_EQ(c.labels[std::make_pair(0, 1)], "'X");
  // The label holds the apostrophe and the first ten characters of the site's name.
  EXPECT_EQ(c.labels[std::make_pair(1, 0)], "'A SITE WIT");
  EXPECT_EQ(c.numbers[std::make_pair(1, 1)], 1.25f);
  EXPECT_EQ(c.numbers[std::make_pair(2, 2)], 4);

  put("AREAS.DAT", "AREAS\n         2\nNORTH              2\nA             0.5\nB\n"
                   "SOUTH              2\nC            0.25\nD              1.\n");
  slot(filnam::inputFull(8), filnam::kFull, "AREAS.DAT");
  slot(filnam::outputFull(24), filnam::kFull, "IN.CMB");
  int32_t op = 1;
  ENTCMB(op);
  ASSERT_EQ(EXECOM.TSKOK, 1) << testing::PrintToString(shown.messages);
  exportAs(31);
  ASSERT_EQ(EXECOM.TSKOK, 1) << testing::PrintToString(shown.messages);
  c = readBack("OUT.WK1");
  // Heading row plus one row for each zone of the two areas, A to D in rows 1 to 4, hence SOUTH
  // beside C in row 3.
  EXPECT_EQ(c.dims, (std::vector<int32_t>{0, 0, 2, 4}));
  EXPECT_EQ(c.labels[std::make_pair(0, 1)], "'Territory");
  EXPECT_EQ(c.labels[std::make_pair(0, 2)], "'Weight");
  EXPECT_EQ(c.labels[std::make_pair(3, 0)], "'C");
  EXPECT_EQ(c.labels[std::make_pair(3, 1)], "'SOUTH");
  EXPECT_EQ(c.numbers[std::make_pair(1, 2)], 0.5f);
  EXPECT_EQ(c.numbers[std::make_pair(4, 2)], 1);
}
