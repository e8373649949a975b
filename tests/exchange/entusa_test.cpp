// ENTUSA on table files written by python3-dbf and by shapelib (values
// checked against dbfread in expected.txt), and on small tables made here
// for the edge cases.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "common/mapcom.h"
#include "common/seqfile.h"
#include "common/itemlists.h"
#include "exchange/entusa.h"
#include "files/attfile.h"
#include "files/filnam.h"
#include "files/wafile.h"
#include "support.h"
#include "wk1build.h"

// Runs ENTUSA on dBase table files and checks the attribute file it writes. A test puts its tables
// and STF.PRM in the scratch directory, then EntUsa::run fills the name slots, queues the replies
// to the county prompts and calls the command; read() collects the resulting names and values. One
// test compares against values listed in expected.txt, while the others build tables byte by byte
// with table(), unit() and param(). Rows from unit() fit only field lists that start with kGeo,
// because both follow the same field order.
void ENTUSA(int32_t&);

namespace {

namespace fs = std::filesystem;

// Takes the width because the full-name and base-name slots differ in size. The name must fit in
// n, as the copy is not bounded.
void slot(char* to, size_t n, const std::string& name) {
  std::memset(to, ' ', n);
  std::memcpy(to, name.data(), name.size());
}

// An all-blank string becomes empty, because npos + 1 wraps to 0.
std::string rtrim(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// A dBase III table: fields (name, length) and records of their texts.
std::string table(const std::vector<std::pair<std::string, int>>& fields, const std::vector<std::vector<std::string>>& rows,
                  int displacementFrom = -1) {
  // The 1 is the deletion flag that opens every dBase record. With the 56 bytes of kGeo and one
  // 9-byte value field the length is 1 + 56 + 9 = 66.
  int reclen = 1;
  for (auto& f : fields) reclen += f.second;
  // One 32-byte block for the file, one for each field, and the single end byte: 12 fields give 32
  // * 13 + 1 = 417.
  const int hdr = 32 * (static_cast<int>(fields.size()) + 1) + 1;
  std::string s(32, '\0');
  s[0] = 3;
  // Stores the low byte first, as dBase does: 417 is 0x01A1 and is written as A1 01.
  auto le = [](std::string& t, size_t at, uint32_t v, int n) {
    for (int k = 0; k < n; ++k) t[at + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
  };
  // Bytes 4 to 7 hold the record count, 8 and 9 the header length, 10 and 11 the record length.
  // The refusal tests spoil these same bytes.
  le(s, 4, static_cast<uint32_t>(rows.size()), 4);
  le(s, 8, static_cast<uint32_t>(hdr), 2);
  le(s, 10, static_cast<uint32_t>(reclen), 2);
  // Starts at 1 because byte 0 of a record is its deletion flag.
  int pos = 1;
  for (auto& f : fields) {
    std::string d(32, '\0');
    // The name area is 11 bytes and already zero, so a shorter name is followed by a NUL, which
    // the CNTY refusal case depends on.
    std::memcpy(d.data(), f.first.data(), std::min<size_t>(11, f.first.size()));
    d[11] = 'C';
    // Some writers store each field's offset in the record and others leave it zero. With
    // displacementFrom 1 the first field gets 1 + 1 - 1 = 1, with 0 it gets 0, and a negative
    // value leaves the bytes zero.
    if (displacementFrom >= 0) le(d, 12, static_cast<uint32_t>(pos + displacementFrom - 1), 2);
    d[16] = static_cast<char>(f.second);
    s += d;
    pos += f.second;
  }
  // This byte ends the field descriptors; the "header without end" case is a header that lacks it.
  s += '\x0D';
  for (auto& r : rows) {
    // A blank flag marks the record as not deleted.
    s += ' ';
    for (size_t i = 0; i < fields.size(); ++i) {
      std::string v = r[i];
      // Pads a short text with blanks and cuts a long one, so each record has exactly the length
      // the header states. An empty text makes a blank field.
      v.resize(static_cast<size_t>(fields[i].second), ' ');
      s += v;
    }
  }
  s += '\x1A';
  return s;
}

// The widths add up to 56 bytes. Tests append their value fields after these, and unit() lists its
// texts in the same order, so a change here needs the same change there.
const std::vector<std::pair<std::string, int>> kGeo = {{"FILEID", 5},   {"SUMLEV", 3},  {"GEOCOMP", 2}, {"STATEFP", 2},
                                                       {"CNTY", 3},     {"COUSUBFP", 5}, {"PLACEFP", 5}, {"TRACTBNA", 6},
                                                       {"BLCKGR", 1},   {"BLCK", 4},     {"FILLER", 20}};

std::vector<std::string> unit(const std::string& sumlev, const std::string& geocomp, const std::string& cnty,
                              const std::string& tract, const std::string& bg, std::vector<std::string> values) {
  // One text for each of the 11 kGeo fields, with the ones no test varies held constant. The
  // values follow, one for each field the test has appended.
  std::vector<std::string> r = {"STF1A", sumlev, geocomp, "99", cnty, "00000", "00000", tract, bg, "    ", ""};
  r.insert(r.end(), values.begin(), values.end());
  return r;
}

// The counts start at -1 so that a read which never reached the header cannot pass for an empty
// file.
struct Made {
  std::vector<std::string> names;
  std::map<std::string, std::vector<float>> values;  // by description
  int32_t natt = -1, nitems = -1;
};

struct EntUsa : testing::Test, InScratch {
  Replying shown;
  void TearDown() override { WACLOS(EXECOM.LUNDAT[0]); }
  // By default the replies are counties 37 and 1, then the 0 that ends the list. Messages and
  // prompts are cleared first, so a test sees those of its latest run only.
  void run(int32_t op, const std::string& first, std::deque<std::string> counties = {"37", "1", "0"}) {
    slot(filnam::inputFull(8), filnam::kFull, first);
    slot(filnam::inputFull(17), filnam::kFull, "STF.PRM");
    slot(filnam::outputFull(3), filnam::kFull, "OUT.ATT");
    slot(filnam::outputBase(3), filnam::kBase, "OUT");
    shown.messages.clear();
    shown.prompts.clear();
    shown.replies = counties;
    ENTUSA(op);
  }
  Made read() {
    Made m;
    const int32_t u = EXECOM.LUNDAT[0];
    int32_t status = -1;
    ATTRHD(u, "OUT.ATT", status);
    EXPECT_EQ(status, 0);
    m.natt = ATTCOM.HDR.NATTR;
    m.nitems = ATTCOM.HDR.NITEMS;
    int32_t wa = ATTCOM.HDR.ATWNAM;
    for (int32_t i = 0; i < m.nitems; ++i) {
      char e[16];
      // The loop relies on WAGETC moving wa on by the 16 bytes read, so the names come out in
      // stored order.
      WAGETC(u, e, 16, wa);
      m.names.push_back(rtrim(std::string(e, 16)));
    }
    for (int32_t j = 1; j <= m.natt; ++j) {
      std::vector<float> v(static_cast<size_t>(m.nitems));
      // Attributes are numbered from 1. The call fills v with one value per item and leaves the
      // description in ATTCOM, where the next line picks it up as the key; descriptions within a
      // test must therefore differ.
      ATTRRC(u, j, v.data());
      m.values[rtrim(std::string(ATTCOM.ATDESC, 30))] = v;
    }
    WACLOS(u);
    return m;
  }
  static void params(const std::string& lines) { put("STF.PRM", "TITLE\n" + lines); }
};

std::string param(const std::string& name, const std::string& desc, int flag) {
  char b[80];
  // Fixed columns: name 8, description 30, unit 10 and flag 3, with two blanks after each of the
  // first two. That makes 56 characters with the newline, well within the buffer.
  std::snprintf(b, sizeof b, "%-8s  %-30s  %-10s%3d\n", name.c_str(), desc.c_str(), "U", flag);
  return b;
}

}  // namespace

TEST_F(EntUsa, TablesOfTwoWritersMatchDbfread) {
  const fs::path src = fs::path(TARVO_SOURCE_DIR) / "tests/exchange/stf1a";
  // Copied next to the output, so that the tables can be opened by bare file name.
  for (const auto& e : fs::directory_iterator(src)) fs::copy_file(e.path(), e.path().filename());
  std::ifstream in("expected.txt");
  std::map<std::string, std::vector<std::string>> expected;
  for (std::string line; std::getline(in, line);) {
    std::istringstream ls(line);
    std::string prefix, option, key;
    ls >> prefix >> option >> key;
    std::vector<std::string> rest;
    for (std::string w; ls >> w;) rest.push_back(w);
    // A line such as "PY 10 ZONES ..." is filed under its first three words, and the remaining
    // words are the expected names or values in zone order.
    expected[prefix + " " + option + " " + key] = rest;
  }
  // Maps each table field to the description the parameter file gives it, since read() files the
  // values by description.
  const std::map<std::string, std::string> byDesc = {{"P0010001", "PERSONS"},      {"P0020001", "MEDIAN INCOME"},
                                                     {"H0010001", "HOUSING UNITS"}, {"P0030001", "FAMILIES"},
                                                     {"H0020001", "VACANT UNITS"}};
  for (const char* prefix : {"PY", "SH"})
    for (int32_t op : {10, 11}) {
      const std::string key = std::string(prefix) + " " + std::to_string(op) + " ";
      run(op, std::string(prefix) + "1A0.DAT");
      ASSERT_EQ(EXECOM.TSKOK, 1) << key << testing::PrintToString(shown.messages);
      // The parameter file names one field no table holds.
      EXPECT_EQ(shown.messages, std::vector<std::string>{"WARNING - FIELDS IN NO STF1A FILE: P0990001"});
      Made m = read();
      EXPECT_EQ(m.names, expected[key + "ZONES"]) << key;
      // Table-file then descriptor order; the field in no file gives nothing.
      EXPECT_EQ(m.natt, 5) << key;
      for (const auto& [field, desc] : byDesc) {
        const std::vector<std::string>& want = expected[key + field];
        // The sizes must agree before the loop below indexes both lists. A missing attribute shows
        // up here as an empty list.
        ASSERT_EQ(m.values[desc].size(), want.size()) << key << field;
        for (size_t i = 0; i < want.size(); ++i)
          EXPECT_FLOAT_EQ(m.values[desc][i], std::stof(want[i])) << key << field << " " << i;
      }
      // Besides the file, the command leaves the zone names in the shared temporary list, and its
      // count and first entry must match.
      EXPECT_EQ(MAPCOM.NTEMP, m.nitems);
      EXPECT_EQ(rtrim(std::string(TMPLST[0], 16)), m.names[0]);
    }
  EXPECT_EQ(shown.prompts.front(), "COUNTY CODE [001 TO 999, OOO=END LIST]:");
}

TEST_F(EntUsa, ValuesScalingBlanksAndLetters) {
  const auto fields = [] {
    auto f = kGeo;
    f.push_back({"P0010001", 9});
    f.push_back({"P0020001", 9});
    return f;
  }();
  // The table is number 0 although the run below is given ST1A9.DAT, since the digit after 1A is
  // replaced by the table number. The third record differs in GEOCOMP, 01 instead of 00, and must
  // be left out.
  put("ST1A0.DAT", table(fields, {unit("140", "00", "037", "950100", " ", {"12345", "7"}),
                                  unit("140", "00", "037", "950200", " ", {"", "ab"}),
                                  unit("140", "01", "037", "950300", " ", {"1", "1"})},
                         1));
  // Flag 2 asks for two decimals, so 12345 becomes 123.45; flag 0 takes the number as it stands.
  params(param("P0010001", "SCALED", 2) + param("P0020001", "WHOLE", 0));
  // A first reply of 0 is asked again; 37 comes as 037.
  run(10, "ST1A9.DAT", {"0", "1000", "37", "0"});
  ASSERT_EQ(EXECOM.TSKOK, 1) << testing::PrintToString(shown.messages);
  EXPECT_EQ(shown.messages, std::vector<std::string>{"INVALID VALUES WERE SET TO MISSING DATA"});
  EXPECT_EQ(shown.prompts.size(), 5u);  // four county replies and the title
  Made m = read();
  // Zone names join county and tract: 037 and 950100 give 037950100.
  EXPECT_EQ(m.names, (std::vector<std::string>{"037950100", "037950200"}));
  // A blank field counts as 0, while the letters "ab" in the next attribute become 1.7e38, the
  // missing-data value, and cause the one warning.
  EXPECT_EQ(m.values["SCALED"], (std::vector<float>{123.45f, 0}));
  EXPECT_EQ(m.values["WHOLE"], (std::vector<float>{7, 1.7e38f}));
}

TEST_F(EntUsa, Refusals) {
  auto fields = kGeo;
  fields.push_back({"P0010001", 9});
  // Two zones, because a table with a single one is refused, as the "one zone" case shows.
  const std::string good = table(fields, {unit("140", "00", "037", "950100", " ", {"1"}),
                                          unit("140", "00", "037", "950200", " ", {"2"})});
  auto noCnty = kGeo;
  noCnty[4].first = "CNTYX";  // its fifth byte is not a NUL
  std::string shortRecord = good;
  // The header now claims 40 bytes a record, while the fields need 66.
  shortRecord[10] = 40;
  shortRecord[11] = 0;
  // Keeps the 32-byte file block and adds 460 zero blocks, more than the 455 that are searched,
  // with no end byte among them.
  std::string endless = good.substr(0, 32) + std::string(460 * 32, '\0');
  // The header counts one record more than the file holds.
  std::string promised = good;
  promised[4] = static_cast<char>(promised[4] + 1);
  struct Case {
    const char* what;
    int32_t op;
    std::string first, bytes, prm, message;
    bool file;  // an (empty) attribute file is left
  };
  const std::string prm = param("P0010001", "PERSONS", 0);
  const std::vector<Case> cases = {
      {"option", 12, "ST1A0.DAT", good, prm, "PARAM ENTUSA", false},
      {"no 1A", 10, "STATE.DAT", good, prm, "FILE NAME DOESNT CONTAIN \"1A\" TEXT STRING", true},
      {"missing first file", 10, "NO1A0.DAT", good, prm, "FIRST STF1A FILE NOT PRESENT", true},
      {"record length", 10, "ST1A0.DAT", shortRecord, prm, "INVALID RECORD LENGTH IN STF1A FILE HEADER", true},
      {"records promised", 10, "ST1A0.DAT", promised, prm, "STF1A FILE ST1A0.DAT HAS TOO FEW RECORDS", true},
      {"CNTY needs its NUL", 10, "ST1A0.DAT", table(noCnty, {}), prm, "GEOG DEFN NOT FOUND IN STF1A FILE HEADER", true},
      {"header without end", 10, "ST1A0.DAT", endless, prm, "STF1A FILE HEADER HAS NO END WITHIN 455 BLOCKS: ST1A0.DAT",
       true},
      {"one zone", 10, "ST1A0.DAT", table(fields, {unit("140", "00", "037", "950100", " ", {"1"})}), prm,
       "NO ZONE NAMES FOUND - WRONG COUNTY CODE?", true},
      {"bad flag", 10, "ST1A0.DAT", good, param("P0010001", "PERSONS", 1), "INVALID PARAMETER FILE FORMAT", true},
      {"no attribute", 10, "ST1A0.DAT", good, param("P0990001", "NONE", 0), "NO ATTRIBUTES EXTRACTED", true},
  };
  for (const Case& c : cases) {
    // An attribute file left by the case before would otherwise satisfy the check that this one
    // leaves a file.
    fs::remove("OUT.ATT");
    put("ST1A0.DAT", c.bytes);
    params(c.prm);
    run(c.op, c.first);
    EXPECT_EQ(EXECOM.TSKOK, 0) << c.what;
    // A parameter field no table holds is named in a warning first.
    std::vector<std::string> expected{c.message};
    // Converted to std::string so that the text is compared and not the two pointers.
    if (c.what == std::string("no attribute"))
      expected.insert(expected.begin(), "WARNING - FIELDS IN NO STF1A FILE: P0990001");
    EXPECT_EQ(shown.messages, expected) << c.what;
    ASSERT_EQ(fs::exists("OUT.ATT"), c.file) << c.what;
    if (c.file) {
      Made m = read();
      EXPECT_EQ(m.natt, 0) << c.what;
    }
  }
}

// Table files 1 and 3 missing are skipped; files run in parallel by record.
TEST_F(EntUsa, MissingTableFilesAreSkipped) {
  auto f0 = kGeo, f2 = kGeo;
  f0.push_back({"P0010001", 9});
  f2.push_back({"H0010001", 9});
  // The block groups stand as 2 then 1 in both tables. The output is sorted by name, so the values
  // must move with their zones: PERSONS 5, 6 comes out as 6, 5.
  std::vector<std::vector<std::string>> r0 = {unit("150", "00", "037", "950100", "2", {"5"}),
                                              unit("150", "00", "037", "950100", "1", {"6"})};
  std::vector<std::vector<std::string>> r2 = {unit("150", "00", "037", "950100", "2", {"50"}),
                                              unit("150", "00", "037", "950100", "1", {"60"})};
  put("ST1A0.DAT", table(f0, r0));
  // This table stores field offsets and the first one leaves them zero, so one run covers both
  // forms.
  put("ST1A2.DAT", table(f2, r2, 1));
  params(param("H0010001", "UNITS", 0) + param("P0010001", "PERSONS", 0));
  run(11, "ST1A0.DAT");
  ASSERT_EQ(EXECOM.TSKOK, 1) << testing::PrintToString(shown.messages);
  Made m = read();
  EXPECT_EQ(m.names, (std::vector<std::string>{"0379501001", "0379501002"}));
  EXPECT_EQ(m.values["PERSONS"], (std::vector<float>{6, 5}));
  EXPECT_EQ(m.values["UNITS"], (std::vector<float>{60, 50}));
}

TEST(Stf1aNames, TableFileNames) {
  std::string out;
  // Only the digit after the 1A in the file name changes; the 1A in the directory is left alone.
  // Lower-case names match too and keep their case.
  EXPECT_TRUE(stf1a::tableName("C:\\1A\\STF1A9.DAT", 0, out));
  EXPECT_EQ(out, "C:\\1A\\STF1A0.DAT");
  EXPECT_TRUE(stf1a::tableName("stf1a3.dat", 7, out));
  EXPECT_EQ(out, "stf1a7.dat");
  EXPECT_FALSE(stf1a::tableName("STATE.DAT", 0, out));
}

TEST_F(EntUsa, TracesAtTheHighestDebugLevel) {
  auto fields = kGeo;
  fields.push_back({"P0010001", 9});
  put("ST1A0.DAT", table(fields, {unit("140", "00", "037", "950100", " ", {"1"}),
                                  unit("140", "00", "037", "950200", " ", {"2"})}));
  params(param("P0010001", "PERSONS", 0));
  seq::open(EXECOM.LUNLOG, "TRACE.OUT", seq::Mode::Write);
  EXECOM.DBGLEV = 4;
  run(10, "ST1A0.DAT");
  // Tracing stops before the log closes, and the log closes before it is read back, so the whole
  // trace is on disk.
  EXECOM.DBGLEV = 0;
  seq::close(EXECOM.LUNLOG);
  EXPECT_EQ(EXECOM.TSKOK, 1);
  std::ifstream in("TRACE.OUT");
  const std::string trace((std::istreambuf_iterator<char>(in)), {});
  for (const char* line : {" WANTED 037", " FILE: ST1A0.DAT", " RECORD LENGTH    66", " HEADER REC: CNTY", " KKKREC",
                           " P0010001 MATCHED", "    1 P0010001 PERSONS"})
    EXPECT_NE(trace.find(line), std::string::npos) << line << "\n" << trace;
}

// The hundredth county code ends the list without a 0.
TEST_F(EntUsa, HundredCountiesEndTheList) {
  auto fields = kGeo;
  fields.push_back({"P0010001", 9});
  // The second record belongs to county 100, the last code entered, so its zone appears only if
  // the hundredth reply is kept as well as ending the list.
  put("ST1A0.DAT", table(fields, {unit("140", "00", "037", "950100", " ", {"1"}),
                                  unit("140", "00", "100", "950200", " ", {"2"})}));
  params(param("P0010001", "PERSONS", 0));
  std::deque<std::string> replies;
  for (int c = 1; c <= 100; ++c) replies.push_back(std::to_string(c));
  run(10, "ST1A0.DAT", replies);
  ASSERT_EQ(EXECOM.TSKOK, 1) << testing::PrintToString(shown.messages);
  EXPECT_EQ(shown.prompts.size(), 101u);  // a hundred codes and the title
  EXPECT_EQ(read().names, (std::vector<std::string>{"037950100", "100950200"}));
}
