// ENTCOM and ENTATL through the attribute files they make.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "exchange/entcom.h"
#include "files/attfile.h"
#include "files/wafile.h"
#include "support.h"

namespace {

// Feeds small delimited texts to the importer and reads back the attribute file it makes. A test
// calls run(), which writes the input, runs one job, copies the task status and messages, then
// opens the file and collects names, descriptions and values. The tests compare that copy with
// what the text should give. The title comes from the askString override, so the importer can ask
// for one without a user. EXECOM, ATTCOM and the pass budget are global and outlast a test, so
// TearDown puts the budget back.
struct Titled : Shown {
  void askString(const std::string&, std::string& text, int32_t& len) override {
    text = "DELIMITED TITLE";
    text.resize(80, ' ');
    len = 15;
  }
};

struct Made {
  // The -1 values mark what was not read: natt and nitems keep them when the run leaves no file.
  int32_t tskok = -1;
  std::vector<std::string> messages;
  bool exists = false;
  int32_t natt = -1, nitems = -1;
  std::vector<std::string> names, descriptions;
  std::vector<std::vector<float>> values;  // per attribute, in list order
};

std::string rtrim(std::string s) {
  // For an all-blank string find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole
  // string is erased.
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

struct EntCom : testing::Test, InScratch {
  Titled shown;
  // A non-empty params turns the job into ENTATL: the descriptions then come from IN.PRM, and the
  // first record of IN.DAT is already data.
  Made run(const std::string& data, bool skip = false, const std::string& params = "") {
    put("IN.DAT", data);
    // Without this a file from the previous case would still be there, and m.exists would say
    // nothing about this run.
    std::filesystem::remove("OUT.ATT");
    exchange::DelimitedImport job;
    job.code = params.empty() ? "ENTCOM" : "ENTATL";
    job.data = "IN.DAT";
    job.output = "OUT.ATT";
    job.skipColumn = skip;
    if (!params.empty()) {
      put("IN.PRM", params);
      job.descriptions = "IN.PRM";
      job.descriptionsRecord = false;
    }
    shown.messages.clear();
    exchange::importDelimited(job);
    Made m;
    // The status and messages are taken straight after the import, before the attribute file calls
    // below can touch the shared state.
    m.tskok = EXECOM.TSKOK;
    m.messages = shown.messages;
    m.exists = std::filesystem::exists("OUT.ATT");
    if (!m.exists) return m;
    const int32_t unit = EXECOM.LUNDAT[0];
    int32_t status = -1;
    ATTRHD(unit, "OUT.ATT", status);
    EXPECT_EQ(status, 0);
    m.natt = ATTCOM.HDR.NATTR;
    m.nitems = ATTCOM.HDR.NITEMS;
    EXPECT_EQ(std::string(ATTCOM.ATTTTL, 15), "DELIMITED TITLE");
    // The loop never changes wa itself; it relies on WAGETC moving the address on to the next
    // 16-character name.
    int32_t wa = ATTCOM.HDR.ATWNAM;
    for (int32_t i = 0; i < m.nitems; ++i) {
      char n[16];
      WAGETC(unit, n, 16, wa);
      m.names.push_back(rtrim(std::string(n, 16)));
    }
    for (int32_t a = 1; a <= m.natt; ++a) {
      // ATTRRC gets a bare pointer and no length, so v must already have one place for each item.
      std::vector<float> v(static_cast<size_t>(m.nitems));
      ATTRRC(unit, a, v.data());
      // ATDESC and ATUNIT belong to the attribute ATTRRC has just read, so they must be copied
      // before the next turn of the loop.
      m.descriptions.push_back(rtrim(std::string(ATTCOM.ATDESC, 30)));
      EXPECT_EQ(std::string(ATTCOM.ATUNIT, 10), std::string(10, ' '));
      m.values.push_back(v);
    }
    WACLOS(unit);
    return m;
  }
  void TearDown() override {
    WACLOS(EXECOM.LUNDAT[0]);
    // One test lowers this global; unless it is put back to 16777216, later tests would run with
    // the small budget.
    exchange::delimitedBudget = int64_t{1} << 24;
  }
};

const float kMiss = 1.7E38f;
// The records stand in the order C, A, B to show the sorting, and 1.0E36, though a valid 32-bit
// real, must come back as the missing value.
const std::string kFour =
    "\"ZONE\",\"SKIPPED\",\"POPULATION\",\"AREA\"\r\n"
    "\"C\",1,2,3\r\n"
    "\"A\",4,5,1.0E36\r\n"
    "\"B\",7,8,9\r\n";

}  // namespace

TEST_F(EntCom, OptionOneTakesEveryDescriptionAfterTheFirst) {
  Made m = run(kFour);
  ASSERT_EQ(m.tskok, 1) << testing::PrintToString(m.messages);
  EXPECT_TRUE(m.messages.empty());
  EXPECT_EQ(m.descriptions, (std::vector<std::string>{"SKIPPED", "POPULATION", "AREA"}));
  EXPECT_EQ(m.names, (std::vector<std::string>{"A", "B", "C"}));
  // Values follow the sorted names, not the file: SKIPPED is 1, 4, 7 for C, A, B and so 4, 7, 1
  // for A, B, C.
  EXPECT_EQ(m.values[0], (std::vector<float>{4, 7, 1}));
  EXPECT_EQ(m.values[2], (std::vector<float>{kMiss, 9, 3}));
}

// The column dropped is the one after the names, so SKIPPED goes and POPULATION becomes the first
// attribute, with 5, 8, 2 for A, B, C.
TEST_F(EntCom, OptionTwoSkipsOneColumn) {
  Made m = run(kFour, true);
  ASSERT_EQ(m.tskok, 1);
  EXPECT_EQ(m.descriptions, (std::vector<std::string>{"POPULATION", "AREA"}));
  EXPECT_EQ(m.values[0], (std::vector<float>{5, 8, 2}));
  EXPECT_EQ(m.values[1], (std::vector<float>{kMiss, 9, 3}));
}

// Line ends of every kind, a last record without one, values of 17 digits
// and values above the range of 32-bit reals.
TEST_F(EntCom, MendedRecordEnds) {
  struct Case {
    std::string text;
    std::vector<float> first, second;
  };
  // B always comes before A in the text, so first and second also prove the sort. In the third
  // case 1E39 is beyond the largest 32-bit real, about 3.4E38, and must read as missing, not as a
  // failure.
  const std::vector<Case> cases = {
      {"'N','P','Q'\n'B',1,2\n'A',3,4\n", {3, 1}, {4, 2}},
      {"'N','P','Q'\r'B',1,2\r'A',3,4", {3, 1}, {4, 2}},
      {"'N','P','Q'\r\n'B',-0.12345678901234568,2\r\n'A',3,1E39\r\n", {3, -0.12345678901234568f}, {kMiss, 2}},
      // Records are counted by fields: one may run over lines.
      {"'N','P','Q'\n'B',1,\n2,'A'\n,3,4", {3, 1}, {4, 2}},
  };
  for (const Case& c : cases) {
    Made m = run(c.text);
    ASSERT_EQ(m.tskok, 1) << c.text << testing::PrintToString(m.messages);
    EXPECT_EQ(m.names, (std::vector<std::string>{"A", "B"})) << c.text;
    EXPECT_EQ(m.values[0], c.first) << c.text;
    EXPECT_EQ(m.values[1], c.second) << c.text;
  }
}

TEST_F(EntCom, RefusalsAndTheirMessages) {
  struct Case {
    std::string text;
    std::vector<std::string> messages;
    bool fileLeft;  // a valid file without attributes
  };
  // Faults in a value or an item name leave a file with no attributes and add the FAULTY message.
  // Duplicate names, lack of data or attributes and an empty input leave no file at all.
  const std::vector<Case> cases = {
      {"'N','P'\n'A',ABC\n", {"INVALID DATA A                     ABC", "FAULTY ATTRIBUTE FILE NOT USABLE"}, true},
      {"'N','P'\n'B',1\n'OUTSIDE',2\n", {"SYSTEM ERROR", "FAULTY ATTRIBUTE FILE NOT USABLE"}, true},
      {"'N','P'\n'ALPHA',1\n'ALPHA',2\n", {"DUPLICATE ITEM NAME ALPHA"}, false},
      // Alike in their first 10 characters: the names list finds them so.
      {"'N','P'\n'ABCDEFGHIJ1',1\n'ABCDEFGHIJ2',2\n", {"DUPLICATE ITEM NAME ABCDEFGHIJ"}, false},
      {"'N','P'\n", {"NO DATA"}, false},
      {"'N','P'\n'A'\n", {"NO DATA"}, false},
      {"'N'\n'A',1\n", {"NO ATTRIBUTES DEFINED"}, false},
      {"", {"INPUT FILE IN.DAT IS EMPTY"}, false},
  };
  for (const Case& c : cases) {
    Made m = run(c.text);
    EXPECT_EQ(m.tskok, 0) << c.text;
    EXPECT_EQ(m.messages, c.messages) << c.text;
    EXPECT_EQ(m.exists, c.fileLeft) << c.text;
    // Without a file natt is still -1, so the count is checked only where one was left.
    if (m.exists) {
      EXPECT_EQ(m.natt, 0) << c.text;
    }
  }
}

TEST_F(EntCom, ATrailingCommaRunsTheDescriptionsOn) {
  // The descriptions record goes on to the first string that a line end
  // follows: 'A' and 'B' become descriptions, and nothing is left as data.
  Made m = run("'N','P','Q',\n'A',1,2,\n'B',3,4\n");
  EXPECT_EQ(m.tskok, 0);
  EXPECT_EQ(m.messages, std::vector<std::string>{"NO DATA"});
}

TEST_F(EntCom, ColumnsBeyondTheBudgetComeInFurtherPasses) {
  std::string text = "'N','A1','A2','A3','A4','A5'\n";
  for (int r = 0; r < 4; ++r) {
    text += "'Z";
    // Names run down from Z3 to Z0, so the sorted position p holds record 3 - p. For p = 0 and a =
    // 4 that is record 3, with the value 10 * 3 + 4 = 34.
    text += std::to_string(3 - r);
    text += "'";
    for (int a = 0; a < 5; ++a) text += "," + std::to_string(10 * r + a);
    text += "\n";
  }
  exchange::delimitedBudget = 2 * EXECOM.MAXITM;  // 2 columns in the first pass, 2 in each later one
  Made m = run(text);
  ASSERT_EQ(m.tskok, 1);
  // Five columns at two a pass need three passes, the last with a single column.
  ASSERT_EQ(m.natt, 5);
  for (int a = 0; a < 5; ++a)
    for (int p = 0; p < 4; ++p) EXPECT_EQ(m.values[a][p], 10 * (3 - p) + a) << a << " " << p;
}

TEST_F(EntCom, AtlasTakesItsDescriptionsFromTheParameterFile) {
  // The first string, HEADING, is not used as a description, and D2 and D3 share a line, so
  // strings are counted and not lines.
  Made m = run("'B',1,2,3,4,5\n'A',6,7,8,9,10\n", false, "'HEADING'\n'D1'\n'D2','D3'\n'D4'\n'D5'\n");
  ASSERT_EQ(m.tskok, 1) << testing::PrintToString(m.messages);
  EXPECT_EQ(m.descriptions, (std::vector<std::string>{"D1", "D2", "D3", "D4", "D5"}));
  EXPECT_EQ(m.values[4], (std::vector<float>{10, 5}));
}

TEST_F(EntCom, OtherOptionsAreRefused) {
  int32_t op = 3;
  // A function declared inside a block belongs to the enclosing namespace, here the global one.
  // Moved into the unnamed namespace, this test would name a different function.
  void ENTCOM(int32_t&);
  ENTCOM(op);
  EXPECT_EQ(EXECOM.TSKOK, 0);
  EXPECT_EQ(shown.messages, std::vector<std::string>{"PARAM ENTCOM"});
}

// The traces of the highest debug level are written on the way.
TEST_F(EntCom, TracesAtTheHighestDebugLevel) {
  seq::open(EXECOM.LUNLOG, "TRACE.OUT", seq::Mode::Write);
  EXECOM.DBGLEV = 4;
  Made m = run(kFour, true);
  // Tracing is switched off before the log is closed, and the log is closed before it is read so
  // that its text is complete on disk.
  EXECOM.DBGLEV = 0;
  seq::close(EXECOM.LUNLOG);
  EXPECT_EQ(m.tskok, 1);
  std::ifstream in("TRACE.OUT");
  const std::string trace((std::istreambuf_iterator<char>(in)), {});
  // The item and record numbers differ: A is item 1 after sorting but record 2 in the text. Its
  // 1.0E36 is in AREA, which is attribute 2 once SKIPPED is dropped.
  for (const char* line : {" STRING:ZONE  ", "SCAN NOATT    4", "SCAN NAZONE    3", "    1 A               2",
                           " VALSTR:1.0E36", " ATTR ZONE VAL   2   1"})
    EXPECT_NE(trace.find(line), std::string::npos) << line << "\n" << trace;
}
