// ENT123 through the files it makes: attribute files read back with the
// file layer, the points text through the geographic import, and the names
// and address texts as they stand.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/mapcom.h"
#include "common/seqfile.h"
#include "exchange/entgeo.h"
#include "files/attfile.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/wafile.h"
#include "support.h"
#include "wk1build.h"

void ENT123(int32_t&);

namespace {

// Fills a fixed-width field the Fortran way, padded with blanks and without a terminating zero.
// The name must fit in n characters, because the copy has no limit of its own.
void slot(char* to, size_t n, const std::string& name) {
  std::memset(to, ' ', n);
  std::memcpy(to, name.data(), name.size());
}

// For an all-blank string the search returns npos, and npos + 1 wraps to 0, so the whole string is
// erased.
std::string rtrim(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// An attribute file as read back: values is indexed by attribute first and then by item, in the
// order of names.
struct Att {
  std::vector<std::string> names, descs, units;
  std::vector<std::vector<float>> values;
  int32_t natt = 0, nitems = 0;
};

struct Ent123 : testing::Test, InScratch {
  Replying shown;
  // Closes the unit even when a failed assertion has left the test early, so the next test does
  // not start with it open.
  void TearDown() override { WACLOS(EXECOM.LUNDAT[0]); }
  // Input goes in slot 27, the attribute file in output slot 3 and the address text in output slot
  // 8; the points and names texts are read from TARVO4.TMP instead. The base name IN reappears in
  // the titles of those texts. Clearing the messages first means that a test sees those of its
  // last run only.
  void run(int32_t op, const Sheet& sheet) {
    put("IN.WK1", sheet.bytes);
    slot(filnam::inputFull(27), filnam::kFull, "IN.WK1");
    slot(filnam::inputBase(27), filnam::kBase, "IN");
    slot(filnam::outputFull(3), filnam::kFull, "OUT.ATT");
    slot(filnam::outputFull(8), filnam::kFull, "OUT.DAT");
    shown.messages.clear();
    ENT123(op);
  }
  // The header must be read first, since the counts and the address of the names come from it. The
  // unit is closed before returning, so the same OUT.ATT can be written again by a later run.
  Att read() {
    Att a;
    const int32_t unit = EXECOM.LUNDAT[0];
    int32_t status = -1;
    ATTRHD(unit, "OUT.ATT", status);
    EXPECT_EQ(status, 0);
    a.natt = ATTCOM.HDR.NATTR;
    a.nitems = ATTCOM.HDR.NITEMS;
    // The loop does not step wa itself: WAGETC moves it on past the 16 characters it has read.
    int32_t wa = ATTCOM.HDR.ATWNAM;
    for (int32_t i = 0; i < a.nitems; ++i) {
      char e[16];
      WAGETC(unit, e, 16, wa);
      a.names.push_back(rtrim(std::string(e, 16)));
    }
    for (int32_t j = 1; j <= a.natt; ++j) {
      std::vector<float> v(static_cast<size_t>(a.nitems));
      // Records are numbered from 1. The call fills v and also leaves the description and units in
      // ATTCOM, where the next record replaces them, so they are copied out at once.
      ATTRRC(unit, j, v.data());
      a.descs.push_back(rtrim(std::string(ATTCOM.ATDESC, 30)));
      a.units.push_back(rtrim(std::string(ATTCOM.ATUNIT, 10)));
      a.values.push_back(v);
    }
    WACLOS(unit);
    return a;
  }
  static std::string text(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

// Three items of two attributes with a units row; the cells in the order
// given.
Sheet attributes(bool byColumns) {
  // Columns 0 to 2 and rows 0 to 4: row 0 has the descriptions, row 1 the units and rows 2 to 4
  // the items, with names in column 0. The cells are listed row by row; the stable sort on the
  // column alone keeps the rows ascending within each column.
  Sheet s;
  s.bof().dims(0, 0, 2, 4);
  struct C {
    int col, row;
    double v;
    std::string label;
  };
  std::vector<C> cells = {{0, 0, 0, "'Map ID"}, {1, 0, 0, "'POPULATION"}, {2, 0, 0, "'AREA"},
                          {1, 1, 0, "'PERSONS"},  {2, 1, 0, "'KM2"},         {0, 2, -2.7, ""},
                          {1, 2, 10, ""},         {2, 2, 0, "'-"},           {0, 3, 7.6, ""},
                          {1, 3, 20.5, ""},       {2, 3, 3, ""},             {0, 4, 0, "'ZEBRA"},
                          {2, 4, 4, ""}};
  if (byColumns)
    std::stable_sort(cells.begin(), cells.end(), [](const C& a, const C& b) { return a.col < b.col; });
  for (const C& c : cells) {
    // A cell with text is written as a label, and its number is ignored. The value 3 serves as the
    // mark for the one formula cell.
    if (!c.label.empty()) s.label(c.col, c.row, c.label);
    else if (c.col == 0 && c.v == 7.6) s.number(c.col, c.row, c.v);
    else if (c.col == 0) s.number(c.col, c.row, c.v);
    else if (c.v == 3) s.formula(c.col, c.row, c.v);
    else s.number(c.col, c.row, c.v);
  }
  return s.eof();
}

}  // namespace

TEST_F(Ent123, AttributesWithUnitsRowInAnyCellOrder) {
  // The value the attribute file holds where an item has none.
  const float M = 1.7e38f;
  for (bool byColumns : {false, true}) {
    run(1, attributes(byColumns));
    ASSERT_EQ(EXECOM.TSKOK, 1) << testing::PrintToString(shown.messages);
    Att a = read();
    // Numeric names become whole numbers: -2.7 gives -2 and 7.6 gives 8, which agrees with adding
    // a half and then cutting the fraction. ZEBRA has no cell in the POPULATION column, so its
    // first value is missing.
    EXPECT_EQ(a.names, (std::vector<std::string>{"-2", "8", "ZEBRA"}));
    EXPECT_EQ(a.descs, (std::vector<std::string>{"POPULATION", "AREA"}));
    EXPECT_EQ(a.units, (std::vector<std::string>{"PERSONS", "KM2"}));
    // A label and a formula in the data leave their values missing.
    EXPECT_EQ(a.values[0], (std::vector<float>{10, 20.5f, M}));
    EXPECT_EQ(a.values[1], (std::vector<float>{M, M, 4}));
  }
}

TEST_F(Ent123, NoUnitsRowTakesRowOneAsTheFirstItem) {
  Sheet s;
  // With option 2 the items start right below the descriptions, so rows 1 to 3 make three items. B
  // has a name but no number and must still keep its place, with a missing value.
  s.bof().dims(0, 0, 1, 3).label(0, 0, "'Map ID").label(1, 0, "'POP").label(0, 1, "'A").number(1, 1, 1);
  s.label(0, 2, "'B").label(0, 3, "'C").number(1, 3, 3).eof();
  run(2, s);
  ASSERT_EQ(EXECOM.TSKOK, 1) << testing::PrintToString(shown.messages);
  Att a = read();
  EXPECT_EQ(a.names, (std::vector<std::string>{"A", "B", "C"}));
  // Without a units row the units stay blank, and this is not refused.
  EXPECT_EQ(a.units, std::vector<std::string>{""});
  EXPECT_EQ(a.values[0], (std::vector<float>{1, 1.7e38f, 3}));
}

TEST_F(Ent123, BlankNamesInTheLastFourItems) {
  Sheet s;
  // Six items, of which only the first two get a name; the remaining four are exactly the last
  // four.
  s.bof().dims(0, 0, 1, 6).label(1, 0, "'POP");
  for (int r = 1; r <= 6; ++r) s.number(1, r, r);
  s.label(0, 1, "'A1").label(0, 2, "'A2").eof();
  // Rows 3 to 6 have no names: the first of them is the fourth item from the end... five from the end fails.
  run(2, s);
  // The sheet below shows a single blank name stored as ten Z's, which sorts after A2. Four blanks
  // would repeat that same name, and that fits the refusal for order here.
  EXPECT_EQ(EXECOM.TSKOK, 0);
  EXPECT_EQ(shown.messages, (std::vector<std::string>{"NAMES NOT SORTED", "FAULTY ATTRIBUTE FILE  NOT USABLE"}));
  Sheet one;
  one.bof().dims(0, 0, 1, 3).label(1, 0, "'POP").label(0, 1, "'A1").label(0, 2, "'A2").number(1, 3, 5).eof();
  run(2, one);
  ASSERT_EQ(EXECOM.TSKOK, 1) << testing::PrintToString(shown.messages);
  EXPECT_EQ(read().names, (std::vector<std::string>{"A1", "A2", "ZZZZZZZZZZ"}));
}

// The created flag tells on which side of making OUT.ATT a refusal falls. Faults in the option or
// the dimensions come before it and leave no file; faults found in the cells come after it.
TEST_F(Ent123, AttributeRefusals) {
  // A description in row 0 and units in row 1 for one attribute, but no names and no end record:
  // each case adds its own cells and must close the sheet with eof.
  auto base = [](int32_t rows) {
    Sheet s;
    s.bof().dims(0, 0, 1, rows).label(1, 0, "'POP").label(1, 1, "'P");
    return s;
  };
  struct Case {
    const char* what;
    int32_t op;
    Sheet sheet;
    std::string message;
    bool created;
  };
  // Seven items with names in rows 3 to 5 only. Rows 1 and 2 are blank and lie ahead of the last
  // four items, where a blank name is not tolerated; rows 6 and 7 are blank too but within them.
  Sheet fifth2 = base(7);
  fifth2.label(0, 3, "'B").label(0, 4, "'C").label(0, 5, "'D").eof();
  const std::vector<Case> cases = {
      {"value in row 0", 1, base(3).number(1, 0, 1).eof(), "VALUE IN TOP ROW - SHOULD BE DESCRIPTIONS", true},
      {"value in row 1", 1, base(3).number(1, 1, 1).eof(), "VALUE IN SECOND ROW - SHOULD BE UNITS", true},
      {"no description", 1, Sheet().bof().dims(0, 0, 2, 3).label(1, 0, "'A").label(1, 1, "'U").label(2, 1, "'U").eof(),
       "ATTRIBUTE DESCRIPTION NOT GIVEN IN TOP ROW", true},
      {"no units", 1, Sheet().bof().dims(0, 0, 1, 3).label(1, 0, "'A").eof(), "ATTRIBUTE UNITS NOT GIVEN IN SECOND ROW",
       true},
      {"blank name fifth from the end", 2, fifth2, "NAMES NOT GIVEN IN FIRST COLUMN", true},
      {"descending names", 2, base(3).label(0, 1, "'B").label(0, 2, "'A").label(0, 3, "'C").eof(), "NAMES NOT SORTED",
       true},
      {"cell before the dimensions", 1, Sheet().bof().label(0, 0, "'Map ID").dims(0, 0, 1, 3).eof(),
       "CELLS BEFORE THE DIMENSIONS RECORD OF THE WK1 FILE", false},
      {"no dimensions", 1, Sheet().bof().eof(), "CELLS BEFORE THE DIMENSIONS RECORD OF THE WK1 FILE", false},
      {"no attribute column", 2, Sheet().bof().dims(0, 0, 0, 5).eof(), "WK1 FILE HAS NO ATTRIBUTE OR NO ITEM", false},
      {"30001 items", 2, Sheet().bof().dims(0, 0, 1, 30001).eof(), "TOO MANY ITEMS IN WK1 FILE - AT MOST 30000", false},
      {"bad option", 3, Sheet().bof().eof(), "PARAM ENT123", false},
  };
  for (const Case& c : cases) {
    // A file left by the case before would make the existence check below pass or fail for the
    // wrong reason.
    std::filesystem::remove("OUT.ATT");
    run(c.op, c.sheet);
    EXPECT_EQ(EXECOM.TSKOK, 0) << c.what;
    std::vector<std::string> expect = {c.message};
    // Once the file exists, a refusal adds this second message after the one that names the cause.
    if (c.created) expect.push_back("FAULTY ATTRIBUTE FILE  NOT USABLE");
    EXPECT_EQ(shown.messages, expect) << c.what;
    EXPECT_EQ(std::filesystem::exists("OUT.ATT"), c.created) << c.what;
    if (c.created) {
      // The file left behind must still open with status 0, but with both counts at zero, so that
      // a reader finds nothing in it.
      Att a = read();
      EXPECT_EQ(a.natt, 0) << c.what;
      EXPECT_EQ(a.nitems, 0) << c.what;
    }
  }
  // A read error names itself after the library's message.
  run(1, Sheet().bof().dims(0, 0, 1, 3));
  // The sheet has no end record, so reading runs off the end of the data after the dimensions.
  EXPECT_EQ(shown.messages, (std::vector<std::string>{"IO ERROR READING LOTUS 1-2-3 FILE", " ERROR READING WK1 FILE"}));
}

// Each point takes its cells from its own row: a row without a name gives
// nothing to the next, and a sheet stored by columns reads the same.
TEST_F(Ent123, PointsFromTheirOwnRows) {
  for (bool byColumns : {false, true}) {
    Sheet s;
    s.bof().dims(0, 0, 2, 3);
    // Stored by columns, the names all arrive before the first coordinate, so a reader that pairs
    // each number with the latest name would give them all to FAR.
    if (!byColumns) {
      s.label(0, 0, "'Map ID").label(1, 0, "'X").label(2, 0, "'Y");
      s.number(1, 1, 7).number(2, 1, 8);  // no name
      s.label(0, 2, "'NEAR").number(1, 2, 12.5).number(2, 2, 42);
      s.label(0, 3, "'FAR").number(1, 3, 500000.5).number(2, 3, 4500000.5);
    } else {
      s.label(0, 0, "'Map ID").label(0, 2, "'NEAR").label(0, 3, "'FAR");
      s.label(1, 0, "'X").number(1, 1, 7).number(1, 2, 12.5).number(1, 3, 500000.5);
      s.label(2, 0, "'Y").number(2, 1, 8).number(2, 2, 42).number(2, 3, 4500000.5);
    }
    run(11, s.eof());
    ASSERT_EQ(EXECOM.TSKOK, 1) << testing::PrintToString(shown.messages);
    // Names take 40 columns, and both are given four characters here, with FAR carrying one blank
    // of its own.
    const std::string pad40 = std::string(36, ' ');
    // The count is 2 because the unnamed row is left out. Coordinates take ten columns: 12.5 fits
    // with five decimals, while 500000.5 would need twelve and is written with one. The -1 is the
    // projection, and the one far point is enough to bring it about.
    EXPECT_EQ(text("TARVO4.TMP"), "POINTS FILE FROM WK1 FORMAT FILE IN" + std::string(38, ' ') +
                                      "\nMAP\n\n        -1         0         0\nPOINTS\n         2\n"
                                      "  12.50000  42.00000NEAR" + pad40 + "         0\n"
                                      "  500000.5 4500000.5FAR " + pad40 + "         0\n");
  }
}

TEST_F(Ent123, PointsThroughTheGeographicImportKeepTheirProjection) {
  struct Case {
    double x, y;
    int32_t proj;
  };
  // Coordinates too large for degrees must come back with projection -1, and those within the
  // range of degrees with 0.
  for (const Case& c : {Case{500000.5, 4500000.5, -1}, Case{24.5, 60.25, 0}}) {
    Sheet s;
    s.bof().dims(0, 0, 2, 2).label(1, 0, "'X").label(2, 0, "'Y").label(0, 1, "'P1").number(1, 1, c.x).number(2, 1, c.y);
    s.label(0, 2, "'P2").number(1, 2, c.x + 1).number(2, 2, c.y + 1).eof();
    run(11, s);
    ASSERT_EQ(EXECOM.TSKOK, 1);
    exchange::importGeographic(2, "IN.DAT", "OUT.GEO", exchange::geoReaderFor(2));
    ASSERT_EQ(EXECOM.TSKOK, 1) << testing::PrintToString(shown.messages);
    int32_t status = -1;
    GEORHD(EXECOM.LUNGEO, -1, "OUT.GEO", status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(GEOCUR.HDR.NPNT, 2);
    EXPECT_EQ(GEOCUR.HDR.PROJ, c.proj);
    int32_t wa = GEOCUR.HDR.WAPNT;
    GEORPT(EXECOM.LUNGEO, wa);
    // Exact comparison works because the chosen numbers survive both the text and the float:
    // 4500000.5 is below 2 to the power 23, where a float still holds halves.
    EXPECT_EQ(GEOCUR.PX, static_cast<float>(c.x));
    EXPECT_EQ(GEOCUR.PY, static_cast<float>(c.y));
    WACLOS(EXECOM.LUNGEO);
  }
}

TEST_F(Ent123, FeatureCodesAndPointRefusals) {
  Sheet s;
  s.bof().dims(0, 0, 3, 3).label(1, 0, "'X").label(2, 0, "'Y").label(3, 0, "'Feature Code");
  // ZERO has the code 0 and is written with no codes, while NONE has no cell in the code column
  // and is left out altogether, which makes the count 2. The code 7.9 of SEVEN is cut to 7, not
  // rounded.
  s.label(0, 1, "'ZERO").number(1, 1, 1).number(2, 1, 2).integer(3, 1, 0);
  s.label(0, 2, "'NONE").number(1, 2, 1).number(2, 2, 2);
  s.label(0, 3, "'SEVEN").number(1, 3, 3).number(2, 3, 4).number(3, 3, 7.9).eof();
  run(11, s);
  ASSERT_EQ(EXECOM.TSKOK, 1);
  const std::string t = text("TARVO4.TMP");
  EXPECT_NE(t.find("POINTS\n         2\n   1.00000   2.00000ZERO" + std::string(36, ' ') + "         0\n"
                   "   3.00000   4.00000SEVEN" + std::string(35, ' ') + "         1\n         7\n"),
            std::string::npos)
      << t;
  struct Case {
    int32_t op;
    Sheet sheet;
    std::string message;
  };
  // These sheets have no dimensions record, which options 11 and 31 accept. In the first case X
  // stands in column 0, the column of the names, and is not taken as a coordinate. The second
  // shows that the code label also counts in capitals. In the third, point A has an x but no y.
  const std::vector<Case> cases = {
      {11, Sheet().bof().label(0, 0, "'X").label(2, 0, "'Y").eof(), "X AND Y COLUMN LABELS NOT FOUND"},
      {11, Sheet().bof().label(1, 0, "'X").label(2, 0, "'Y").label(3, 0, "'FEATURE CODE").integer(3, 1, -1).eof(),
       "NEGATIVE FEATURE CODE"},
      {11, Sheet().bof().label(1, 0, "'X").label(2, 0, "'Y").label(0, 1, "'A").number(1, 1, 1).eof(),
       "NO POINTS EXTRACTED"},
      {31, Sheet().bof().label(1, 0, "'X").label(2, 0, "'Y").eof(), "Address COLUMN LABEL NOT FOUND"},
  };
  for (const Case& c : cases) {
    run(c.op, c.sheet);
    EXPECT_EQ(EXECOM.TSKOK, 0) << c.message;
    // A single message: the one about a faulty attribute file belongs to options 1 and 2.
    EXPECT_EQ(shown.messages, std::vector<std::string>{c.message});
  }
}

TEST_F(Ent123, NamesAndAddressTexts) {
  Sheet s;
  s.bof().dims(0, 0, 2, 3).label(0, 0, "'Map ID").label(2, 0, "'Address");
  // The first name is longer than the ten columns of the output, the second is a number, and the
  // third holds a line end that would split its output line in two.
  s.label(0, 1, "'LONGER NAME THAN TEN").number(0, 2, 42).label(0, 3, "'NO\nADDRESS");
  s.label(2, 1, "'1 High Street, " + std::string(60, 'x')).label(2, 2, "'2 Low Road").number(2, 3, 5).eof();
  run(21, s);
  ASSERT_EQ(EXECOM.TSKOK, 1);
  EXPECT_EQ(text("TARVO4.TMP"), "NAMES FILE FROM WK1 FORMAT FILE IN" + std::string(38, ' ') +
                                    "\nLONGER NAM\n42        \nNO ADDRESS\n");  // the line end inside a label is a blank
  run(31, s);
  ASSERT_EQ(EXECOM.TSKOK, 1);
  // Addresses take 50 columns after the ten of the name: the first is cut to 15 + 35 characters,
  // the second padded with 40 blanks. The third row has a number for its address and gives no
  // line.
  EXPECT_EQ(text("OUT.DAT"), "ADDRESSES FROM WK1 FORMAT FILE IN" + std::string(38, ' ') + "\nLONGER NAM" +
                                 ("1 High Street, " + std::string(35, 'x')) + "\n42        2 Low Road" +
                                 std::string(40, ' ') + "\n");
}

// The generator's sheet holds window, width, range-name, formula and blank
// records among its cells: all skipped.
TEST_F(Ent123, GeneratorSheetWithSkippedRecords) {
  std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/fuzz/corpus/wk1/attributes.wk1", std::ios::binary);
  Sheet s;
  s.bytes.assign(std::istreambuf_iterator<char>(in), {});
  run(1, s);
  ASSERT_EQ(EXECOM.TSKOK, 1) << testing::PrintToString(shown.messages);
  Att a = read();
  EXPECT_EQ(a.names, (std::vector<std::string>{"7", "ALPHA", "BETA"}));
  EXPECT_EQ(a.units, (std::vector<std::string>{"PERSONS", "\"KM2"}));
  EXPECT_EQ(a.values[0], (std::vector<float>{-0.1f, 1500.25f, 1.7e38f}));
  EXPECT_EQ(a.values[1], (std::vector<float>{1.7e38f, 12, 1.7e38f}));
}

TEST_F(Ent123, TracesAtTheHighestDebugLevel) {
  // The log unit has to be open before the run, since the trace is written to it.
  seq::open(EXECOM.LUNLOG, "TRACE.OUT", seq::Mode::Write);
  EXECOM.DBGLEV = 4;
  run(2, Sheet().bof().dims(0, 0, 1, 2).label(1, 0, "'POP").label(0, 1, "'A").number(1, 1, 2.5).label(0, 2, "'B").eof());
  // The level is global and would make later tests trace as well. Closing the log before reading
  // it back makes sure that the whole trace is in the file.
  EXECOM.DBGLEV = 0;
  seq::close(EXECOM.LUNLOG);
  EXPECT_EQ(EXECOM.TSKOK, 1);
  std::ifstream in("TRACE.OUT");
  const std::string trace((std::istreambuf_iterator<char>(in)), {});
  // Code 14 is the WK1 number record. Its length of 13 is one format byte, two each for column and
  // row, and eight for the double. Here that is the value 2.5 in column 1.
  for (const char* line : {" NEXT RECORD LOTUS CODE    14", " LOTUS LEN123     13", " LOTUS COL123      1",
                           " LOTUS R123      2.500", " LOTUS B123 'POP", " LOTUS B123 TERMINATOR 00",
                           " LOTUS  WKCOL1,WKROW1,WKCOL2,WKROW2      0     0     1     2", " ATTR ZONE VAL",
                           " ZONE NAME A"})
    EXPECT_NE(trace.find(line), std::string::npos) << line << "\n" << trace;
}
