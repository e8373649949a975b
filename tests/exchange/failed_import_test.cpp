// Imports through the shipped menus: a failed import over an existing file,
// replaced on the user's yes, leaves that file as it was; where there was
// none it leaves the empty, valid file; no temporary file stays behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/scratch.h"

namespace fs = std::filesystem;

namespace {

// One row runs its menu item twice: first with the good text to make the file, then with the bad
// one, over that file and under a new name. The bad text has to get as far as opening the output,
// or the replacement would not be tested.
struct Import {
  const char* item;     // of the Import pull-down
  const char* good;     // a text under system/
  std::string bad;      // a text that fails after the output is opened
  const char* output;   // the file made
  const char* message;  // the failure's first message
};

// dir is initialised from scratch.path, and members are initialised in the order they are
// declared, so scratch has to stay above it.
class FailedImport : public ::testing::TestWithParam<Import> {
 protected:
  testsupport::ScratchDir scratch{"tarvo-import"};
  fs::path dir = scratch.path;
  std::string transcript;
  // Reads in binary so that the comparison is byte for byte. A file that cannot be opened gives an
  // empty string, which is why the test asserts that the file exists before it reads it for the
  // first time.
  std::string slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
};

TEST_P(FailedImport, KeepsTheFileItWouldReplace) {
  const Import& c = GetParam();
  fs::copy_file(fs::path(TARVO_SOURCE_DIR) / "system" / c.good, dir / "GOOD.DAT");
  // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
  // before the batch run reads them. Binary mode keeps the NUL of the last row and the bare line
  // feeds.
  std::ofstream(dir / "BAD.DAT", std::ios::binary) << c.bad;
  const std::string menu = std::string("menu \"Import\" \"") + c.item + "\"\n";
  // The first run makes MINE from the good text. Without that file the later comparison would have
  // nothing to protect, so a failure stops the test at this point.
  ASSERT_EQ(testsupport::runBatch(dir, menu + "reply \"GOOD\"\nreply \"MINE\"\n", transcript), 0) << transcript;
  const fs::path mine = dir / (std::string("MINE") + c.output);
  ASSERT_TRUE(fs::exists(mine)) << transcript;
  const std::string before = slurp(mine);
  // Moving the time back an hour shows up a rewrite that happens to give the same bytes, even
  // where the file system's clock is coarse. The stamp is then read back from the file, since the
  // file system may round what was set.
  fs::last_write_time(mine, fs::last_write_time(mine) - std::chrono::hours(1));
  const auto stamp = fs::last_write_time(mine);

  // One script imports the bad text twice. The first import names the existing MINE and answers
  // yes to the replace question; the second names FRESH, which is not there, so no yes follows it.
  // The status must be 0 although both imports fail: a failed import is reported by message and
  // not by the status of the run.
  ASSERT_EQ(testsupport::runBatch(dir, menu + "reply \"BAD\"\nreply \"MINE\"\nyes\n" + menu +
                                           "reply \"BAD\"\nreply \"FRESH\"\n",
                                  transcript),
            0)
      << transcript;
  // The order matters: the question has to come before the failure message, which shows that the
  // user had already agreed to the replacement when the import failed.
  EXPECT_TRUE(testsupport::inOrder(transcript, {"FILE EXISTS - DO YOU WANT TO REPLACE IT", std::string("MESSAGE 1 ") + c.message}))
      << transcript;
  EXPECT_EQ(slurp(mine), before);
  EXPECT_EQ(fs::last_write_time(mine), stamp);
  // Without an old file the failure leaves the empty, valid one.
  const fs::path fresh = dir / (std::string("FRESH") + c.output);
  ASSERT_TRUE(fs::exists(fresh)) << transcript;
  // The test is by size: FRESH must be shorter than the file the good text gave, so data left in
  // it from a partial import of similar length would fail.
  EXPECT_LT(fs::file_size(fresh), before.size());
  // A name starting with a dot counts as a temporary file of the import. The other files in the
  // directory are the inputs and outputs named above.
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_NE(e.path().filename().string()[0], '.') << "left behind: " << e.path();
}

const char kNulInANumber[] = "BAD\nMAP\n\n\nPOINTS\n         1\n -79.2\0 19       1.0\n";

// The bad texts fail in different ways: the first stops right after the number under SEGMENTS, the
// second has B before A, the third BLACK before ANTIQUE, and the last holds the NUL. The test name
// is the extension without its dot, which gtest does not accept in a name, plus the row's index,
// so the two .GEO rows become GEO0 and GEO3.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FailedImport,
    ::testing::Values(Import{"Geographic data (standard text)", "world_geo.dat",
                             "BAD\nMAP\n\n\nSEGMENTS\n         1\n", ".GEO", " I/O ERROR READING LINE AFTER NO"},
                      Import{"Attributes (standard text)", "world_att.dat",
                             "BAD\n         1         2      -1.0\nB         A\n", ".ATT", "NAMES NOT SORTED"},
                      Import{"Colour names (text)", "default_cnm.dat",
                             "BAD\nBLACK                                      0.00000   0.00000   0.00000\n"
                             "ANTIQUE                                    0.00000   0.00000   0.00000\n",
                             ".CNM", " NAMES MUST BE SORTED"},
                      Import{"Geographic data (standard text)", "world_geo.dat",
                             std::string(kNulInANumber, sizeof kNulInANumber - 1), ".GEO",
                             "CONTROL CHARACTER IN LINE 7"}),
    [](const auto& i) { return std::string(i.param.output).substr(1) + std::to_string(i.index); });

}  // namespace

// Damaged and unusual files through the shipped menus: each row puts its
// files in place, runs one import and checks the messages in order, that
// nothing is asked once a failure is shown, and what stands under the
// output name afterwards.
#include <cstdio>
#include <functional>
#include <limits>
#include <sstream>
#include <utility>

#include "common/execom.h"
#include "files/attfile.h"
#include "files/cmbfile.h"
#include "files/geofile.h"
#include "files/wafile.h"
#include "topofix.h"
#include "wk1build.h"

namespace {

// What must stand under the output name after the run. Nothing: no file. Empty: a file whose
// header reads back with zero counts. Kept: the old file, put there beforehand, byte for byte.
// Made: a file exists, and its contents are not looked at.
enum class Left { Nothing, Empty, Kept, Made };

// A row is self-contained: the test writes its files, plays its script and compares messages and
// output. A new case needs a new row and no new code, as long as its outcome is one of the four in
// Left.
struct Damaged {
  const char* name;
  std::string script;  // the menu walk, the input named IN and the output OUT
  std::vector<std::pair<std::string, std::string>> files;
  // Matched as the start of what follows MESSAGE 1, with leading blanks kept and trailing ones
  // dropped. A row may leave the list empty; it is then judged by the output file and by the
  // status of the run.
  std::vector<std::string> messages;  // shown in this order
  const char* output;                 // the file the import makes
  Left left;
  // Set to false for imports that succeed, with or without a warning, since questions may still
  // follow there. With true, no question may come after the first listed message.
  bool failed = true;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Damaged.
// Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const Damaged& d, std::ostream* os) { *os << d.name; }

// Compared byte for byte and not parsed by the test, so it need not be a real areas or notes file.
const std::string kOld = "THE FILE THAT WAS THERE BEFORE\n";

// The Import item PULLDOWN, then the items PICKS in turn.
std::string menu(const char* pulldown, std::initializer_list<const char*> picks = {}) {
  // menu("Areas (text)", {"Text to areas file"}) gives the line menu "Import" "Areas (text)"
  // followed by the line pick "Text to areas file". Each line ends in a line feed, so the pieces
  // of a script can simply be joined with +.
  std::string s = std::string("menu \"Import\" \"") + pulldown + "\"\n";
  for (const char* p : picks) s += std::string("pick \"") + p + "\"\n";
  return s;
}
std::string exchange(const char* pick) { return menu("Geographic data (exchange formats)", {pick}); }
std::string topology(std::initializer_list<const char*> picks) {
  return menu("Geographic data (segments and census lines)", picks);
}
// Pads with blanks but does not cut: a text already longer than n comes back whole. The SAS row
// uses it to put INVALID DATA after 49 columns of the echoed record.
std::string padTo(std::string s, size_t n) {
  s.resize(std::max(n, s.size()), ' ');
  return s;
}
// The replies are used up in the order of the questions, so a row has to list them in the order
// its import asks.
std::string replies(std::initializer_list<const char*> r) {
  std::string s;
  for (const char* t : r) s += std::string("reply \"") + t + "\"\n";
  return s;
}
const std::string kInOut = replies({"IN", "OUT"});

// The header of the geographic file OUT counts nothing.
bool emptyGeographic(const fs::path& dir, const std::string& out) {
  // The file is opened by its bare name, so the working directory is moved to the scratch
  // directory for the call and put back before returning; otherwise later tests would run in the
  // wrong place.
  const fs::path here = fs::current_path();
  fs::current_path(dir);
  common::resetExecom();
  // The reader works on shared state. Resetting it gives the unit number a known value and keeps
  // earlier tests in the same process from affecting the result.
  int32_t status = -1;
  GEORHD(EXECOM.LUNGEO, -1, out, status);
  // h refers to the shared header that GEORHD fills, so it is compared before the unit is closed.
  // Status starts at -1, so a call that left it untouched would not pass for a successful read.
  const GEOHDR& h = GEOCUR.HDR;
  const bool empty = status == 0 && h.NZONE == 0 && h.NPOLY == 0 && h.NSEG == 0 && h.NPNT == 0 && h.NNET == 0 &&
                     h.NFAST == 0 && h.NZNAM == 0 && h.NSNAM == 0;
  WACLOS(EXECOM.LUNGEO);
  fs::current_path(here);
  return empty;
}

// An attribute file OUT without attributes.
bool emptyAttributes(const fs::path& dir, const std::string& out) {
  // Works as emptyGeographic does, through the attribute reader and its own shared header: change
  // directory, reset, read, compare, close, change back.
  const fs::path here = fs::current_path();
  fs::current_path(dir);
  common::resetExecom();
  int32_t status = -1;
  ATTRHD(EXECOM.LUNDAT[0], out, status);
  const bool empty = status == 0 && ATTCOM.HDR.NATTR == 0;
  WACLOS(EXECOM.LUNDAT[0]);
  fs::current_path(here);
  return empty;
}

std::string dxf(const std::string& entities) {
  return "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}
std::string dxfPoint(const char* x, const char* y) {
  return std::string("0\nPOINT\n10\n") + x + "\n20\n" + y + "\n";
}
// Ends with the DATA line, so a row appends its objects directly.
const std::string kMifHead = "VERSION 300\nCOLUMNS 1\n  NAME Char(10)\nDATA\n";

// A DLG-3 file: the ten header records, an outside area, then LINE with its
// coordinates and codes records.
std::string card(const std::string& s) { return topofix::rec({{1, s}}, 80) + "\n"; }
std::string dlg(const std::string& coords, const std::string& codes) {
  // Four cards here, five blank ones from the loop and the one with the four reals make the ten
  // header records. The count has to stay at ten for the A card to be taken as the first data
  // record.
  std::string t = card("DLG TEST") + card("") + card("") + card("     3");
  for (int i = 0; i < 5; ++i) t += card("");
  t += card(" 1.00000000000D+00 0.00000000000D+00 0.00000000000D+00 0.00000000000D+00");
  char a[81], l[81];
  std::snprintf(a, sizeof a, "A%5d%30s%6d%6s%6d", 1, "", 0, "", 0);
  // The last two numbers, 2 and 1, agree with what the rows pass: two coordinate pairs and one
  // pair of codes. Each of the two formats prints 54 characters here, which fits the 81 bytes, and
  // card() widens the record to 80.
  std::snprintf(l, sizeof l, "L%5d%6d%6d%6d%6d%12s%6d%6d", 1, 1, 2, 1, 1, "", 2, 1);
  return t + card(a) + card(l) + card(coords) + card(codes);
}

// TIGER type 1 and 2 records of one chain.
std::string tigerOne(size_t width) {
  // Columns count from 1. Cut at 200, the record keeps the field at 191 to 199 but loses those
  // from 201 on, so its end points are incomplete; a width of 228 keeps it whole.
  std::string r = topofix::rec({{1, "1"}, {6, "0000000001"}, {20, "MAIN ST"}, {56, "A41"}, {135, "001"},
                                {138, "001"}, {171, "000100"}, {177, "000200"}, {191, "-86500000"},
                                {201, "32500000"}, {210, "-86400000"}, {220, "32600000"}},
                               228);
  return r.substr(0, width) + "\n";
}
std::string tigerTwo(size_t width) {
  // The first number of the pair fills columns 19 to 28 and the second starts at 29. A width of 28
  // therefore cuts the record between the two halves of one pair.
  std::string r = topofix::rec({{1, "2"}, {6, "0000000001"}, {19, " -86450000"}, {29, " 32550000"}}, 208);
  return r.substr(0, width) + "\n";
}

// A DIME record of the given width, areas 0001 and 0002 at level 1.
std::string dime(size_t width) {
  // A width of 300 gives the whole record. At 210 the cut falls right behind the field at 205 to
  // 210, so the three after it are missing and the second record of that row is refused.
  std::string r = topofix::rec({{92, "0001"}, {98, "0002"}, {205, "401000"}, {211, "0750000"}, {218, "402000"},
                                {224, "0760000"}},
                               300);
  return r.substr(0, width) + "\n";
}

// A points sheet: names in column A, X and Y headed in row 0.
std::string pointsSheet(double x) {
  Sheet s;
  // Cells are given as column, then row, both from zero, so number(1, 1, x) is the cell that the
  // message calls B2. The apostrophe belongs to the stored label: it is the worksheet's mark for
  // left alignment.
  s.bof().dims(0, 0, 2, 1).label(1, 0, "'X").label(2, 0, "'Y").label(0, 1, "'SITE").number(1, 1, x);
  s.number(2, 1, 2.0).eof();
  return s.bytes;
}
std::string attributeSheet(double v) {
  Sheet s;
  // One column, POP, and two rows, A with the value under test and B with a valid 2, so just one
  // cell is bad and the warning counts 1.
  s.bof().dims(0, 0, 1, 2).label(1, 0, "'POP").label(0, 1, "'A").number(1, 1, v).label(0, 2, "'B");
  s.number(1, 2, 2.0).eof();
  return s.bytes;
}

// A census fixture of the source tree; the first table's dBASE record count
// raised by MORE.
std::string census(const char* name, int more = 0) {
  std::ifstream f(fs::path(TARVO_SOURCE_DIR) / "tests/exchange/stf1a" / name, std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(f), {});
  // Byte 4 is the lowest byte of the little-endian record count in a dBASE header. Only this byte
  // changes, with no carry into the next, so MORE has to be small. With 0 the fixture comes back
  // as it is, which is how STF.PRM is read too. The fixture must be there, as the byte is
  // addressed without a check.
  bytes[4] = static_cast<char>(bytes[4] + more);
  return bytes;
}
const std::string kCensus =
    menu("Census STF1A", {"Census tracts"}) + replies({"PY1A0.DAT", "STF", "OUT", "37", "1", "0", "T"});

const double kInf = std::numeric_limits<double>::infinity();
// The UTF-8 byte-order mark, three bytes in front of the first character of the text.
const std::string kBom = "\xEF\xBB\xBF";
// Announces two areas but holds one, so the reader reaches the end of the file after it has
// already taken AAA.
const std::string kAreas = "AREAS\n         2\nAAA                1\nZ1\n";

// The questions and messages of a transcript, for a failure's report.
std::string gist(const std::string& transcript) {
  std::string g;
  std::istringstream in(transcript);
  // rfind with position 0 tests whether the line starts with the word, without searching the rest
  // of the line. Lines of other kinds, such as LIST, are dropped, so a check on those has to
  // report the full transcript.
  for (std::string line; std::getline(in, line);)
    if (line.rfind("ASK ", 0) == 0 || line.rfind("MESSAGE ", 0) == 0 || line.rfind("END", 0) == 0) g += line + "\n";
  return g;
}

class DamagedImport : public ::testing::TestWithParam<Damaged> {
 protected:
  testsupport::ScratchDir scratch{"tarvo-damaged"};
  fs::path dir = scratch.path;
};

// The order of the steps is fixed: the inputs and the old file must be on disk before the run, and
// the output is examined after it. The expected messages are trimmed the way the transcript trims
// them, so a name padded to ten columns, such as AAA, loses its seven blanks at the end.
TEST_P(DamagedImport, FailsAndSaysWhyOrKeepsWhatTheFileHolds) {
  const Damaged& c = GetParam();
  for (const auto& [name, bytes] : c.files) std::ofstream(dir / name, std::ios::binary) << bytes;
  const fs::path out = dir / c.output;
  // Written before the run, so that the import meets an existing file and asks; the rows with Kept
  // therefore carry a yes at the end of their script.
  if (c.left == Left::Kept) std::ofstream(out, std::ios::binary) << kOld;
  std::string transcript;
  ASSERT_EQ(testsupport::runBatch(dir, c.script, transcript), 0) << gist(transcript);
  std::vector<std::string> shown;
  // The transcript shows a message without its trailing blanks.
  for (const std::string& m : c.messages) shown.push_back("MESSAGE 1 " + m.substr(0, m.find_last_not_of(' ') + 1));
  EXPECT_TRUE(testsupport::inOrder(transcript, shown)) << gist(transcript);
  // The test for an empty list protects shown.front(), which needs at least one element.
  if (c.failed && !c.messages.empty()) {
    const size_t at = transcript.find(shown.front());
    // The search starts at the first message, so the questions for the file names before it do not
    // count. If that message is missing, at is npos, this check passes, and the failure is
    // reported by the inOrder check above.
    EXPECT_EQ(transcript.find("\nASK ", at), std::string::npos) << "asked after the failure:\n" << gist(transcript);
  }
  switch (c.left) {
    case Left::Nothing: EXPECT_FALSE(fs::exists(out)) << gist(transcript); break;
    case Left::Kept: {
      std::ifstream f(out, std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), kOld);
      break;
    }
    case Left::Empty:
      ASSERT_TRUE(fs::exists(out)) << gist(transcript);
      // Any extension other than .GEO is read as an attribute file, so a row with Left::Empty has
      // to make a .GEO or an .ATT file.
      if (out.extension() == ".GEO") EXPECT_TRUE(emptyGeographic(dir, c.output));
      else EXPECT_TRUE(emptyAttributes(dir, c.output));
      break;
    case Left::Made: EXPECT_TRUE(fs::exists(out)) << gist(transcript); break;
  }
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_NE(e.path().filename().string()[0], '.') << "left behind: " << e.path();
}

// These constants use kInOut, and objects of one source file are initialised from top to bottom,
// so they must stay below it. They end after the two file names; a row adds what comes next, such
// as yes for an existing file or a further reply.
const std::string kAreasToFile = menu("Areas (text)", {"Text to areas file"}) + kInOut;
const std::string kNotes = menu("Other attribute texts", {"Text attributes (notes)"}) + kInOut;
const std::string kDxf = exchange("DXF drawing") + kInOut;
const std::string kMif = exchange("MapInfo MIF alone") + kInOut;
const std::string kAtlas = exchange("ATLAS export") + kInOut;
const std::string kSasFree = exchange("SAS map data, free format") + kInOut;
const std::string kComma = menu("Other attribute texts", {"Comma-delimited attributes"}) + kInOut;

// Each name becomes part of a test name, so it has to be unique and made of letters, digits and
// underscores. The value 1e39 recurs because it fits a double but lies beyond the single-precision
// limit of about 3.4e38, so the text converts without error and the import has to notice the range
// itself. Some rows must succeed, such as letters read as zero or 1E400 taken as missing, and they
// guard against checks that refuse too much.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedImport,
    ::testing::Values(
        // A failed import leaves no half-written file.
        Damaged{"AreasCutShort", kAreasToFile, {{"IN.DAT", kAreas}}, {"IO ERROR READING DATA FILE"}, "OUT.CMB",
                Left::Nothing},
        Damaged{"AreasCutShortOverAnOldFile", kAreasToFile + "yes\n", {{"IN.DAT", kAreas}},
                {"IO ERROR READING DATA FILE"}, "OUT.CMB", Left::Kept},
        Damaged{"AreasOutOfOrder", kAreasToFile,
                {{"IN.DAT", "AREAS\n         2\nBBB                1\nZ1\nAAA                1\nZ1\n"}},
                {" AREA NAMES NOT IN INCREASING ORDER AAA       "}, "OUT.CMB", Left::Nothing},
        Damaged{"AreasControlCharacter", kAreasToFile, {{"IN.DAT", "AREAS\n         1\nAAA                1\nZ\x01\n"}},
                {"CONTROL CHARACTER IN LINE 4"}, "OUT.CMB", Left::Nothing},
        Damaged{"AreasEmptyInput", kAreasToFile, {{"IN.DAT", ""}}, {"INPUT FILE IN.DAT IS EMPTY"}, "OUT.CMB",
                Left::Nothing},
        Damaged{"NotesSecondLineNotAName", kNotes, {{"IN.DAT", "NOTES\ntext\n$AAA\n"}},
                {"SECOND RECORD NOT NAME STARTING WITH $"}, "OUT.TXT", Left::Nothing, true},
        Damaged{"NotesEmptyInput", kNotes, {{"IN.DAT", ""}}, {"INPUT FILE IN.DAT IS EMPTY"}, "OUT.TXT",
                Left::Nothing},
        Damaged{"NotesControlCharacterOverAnOldFile", kNotes + "yes\n", {{"IN.DAT", "NOTES\n$AAA\nte\x02xt\n"}},
                {"CONTROL CHARACTER IN LINE 3"}, "OUT.TXT", Left::Kept},
        // No number the file did not hold.
        Damaged{"DxfBeyondTheRealRange", kDxf, {{"IN.DAT", dxf(dxfPoint("1e39", "2"))}},
                {"ERROR READING DXF FILE AT LINE 8", "FAULTY GRAPHIC FILE NOT USABLE"}, "OUT.GEO", Left::Empty},
        Damaged{"DxfNotANumber", kDxf, {{"IN.DAT", dxf(dxfPoint("1", "nan"))}},
                {"ERROR READING DXF FILE AT LINE 10", "FAULTY GRAPHIC FILE NOT USABLE"}, "OUT.GEO", Left::Empty},
        Damaged{"DxfLettersStillReadZero", kDxf + replies({"T"}), {{"IN.DAT", dxf(dxfPoint("abc", "2"))}}, {},
                "OUT.GEO", Left::Made, false},
        Damaged{"MifInfinity", kMif + replies({"T"}), {{"IN.DAT", kMifHead + "Point 1 inf\n"}},
                {"INVALID DATA inf", "FAULTY GRAPHIC FILE NOT USABLE"}, "OUT.GEO", Left::Empty},
        Damaged{"AtlasBeyondTheRealRange", kAtlas + replies({"T"}), {{"IN.DAT", "\"SITE\",1,1e39,2\n"}},
                {"INVALID DATA SITE ", "FAULTY GRAPHIC FILE NOT USABLE"}, "OUT.GEO", Left::Empty},
        Damaged{"IdrisiBeyondTheRealRange", exchange("IDRISI points") + kInOut + replies({"T"}),
                {{"IN.DAT", "101,1\n3.5,-1e39\n"}},
                {"INVALID DATA 101 ", "FAULTY GRAPHIC FILE NOT USABLE"}, "OUT.GEO", Left::Empty},
        Damaged{"SasBeyondTheRealRange", kSasFree + replies({"T"}), {{"IN.DAT", "AAA 1 0 0\nAAA 1 1e39 0\n"}},
                {padTo("AAA 1 1e39 0", 49) + "INVALID DATA", "FAULTY GRAPHIC FILE NOT USABLE"},
                "OUT.GEO", Left::Empty},
        Damaged{"DlgBeyondTheRealRange", topology({"DLG-3 optional format"}) + kInOut + replies({"T"}),
                {{"IN.DAT", dlg("        1.00        2.00      1.0E39        3.00", "     7     1")}},
                {"ERROR READING DLG FILE AROUND         1.00        2.00      1.0E39",
                 "FAULTY GRAPHIC FILE NOT USABLE"},
                "OUT.GEO", Left::Empty},
        Damaged{"DlgCodeBeyond32Bits", topology({"DLG-3 optional format"}) + kInOut + replies({"T"}),
                {{"IN.DAT", dlg("        1.00        2.00        4.00        3.00", "999999     2")}},
                {"ERROR READING DLG FILE AROUND 999999     2", "FAULTY GRAPHIC FILE NOT USABLE"}, "OUT.GEO",
                Left::Empty},
        Damaged{"WorksheetPointBeyondTheRealRange",
                menu("Worksheet (WK1)", {"Points to geographic file"}) + kInOut,
                {{"IN.WK1", pointsSheet(1e39)}}, {"INVALID NUMBER IN CELL B2"}, "OUT.GEO", Left::Nothing},
        Damaged{"WorksheetValueNotANumber",
                menu("Worksheet (WK1)", {"Attributes, no units row"}) + kInOut + replies({"T"}),
                {{"IN.WK1", attributeSheet(std::nan(""))}}, {"WARNING - 1 INVALID NUMBER CELLS SET TO MISSING DATA"},
                "OUT.ATT", Left::Made, false},
        Damaged{"CommaValueAboveTheRangeIsMissing", kComma + replies({"T"}),
                {{"IN.DAT", "\"NAME\",\"POP\",\"AREA\"\n\"A\",1E400,1\n\"B\",inf,2\n"}}, {}, "OUT.ATT", Left::Made,
                false},
        Damaged{"CommaValueBelowTheRange", kComma + replies({"T"}),
                {{"IN.DAT", "\"NAME\",\"POP\"\n\"A\",-inf\n"}},
                {"INVALID DATA " + padTo("A", 20) + "  -inf", "FAULTY ATTRIBUTE FILE NOT USABLE"}, "OUT.ATT",
                Left::Empty},
        // Fixed-column records cut short.
        Damaged{"TigerTypeOneCutShort",
                topology({"TIGER/Line", "County and tract boundaries"}) + replies({"TGR01001.F41", "OUT", "T"}),
                {{"TGR01001.F41", tigerOne(200)}, {"TGR01001.F42", ""}},
                {"INVALID ENDPOINTS IN RECORD 1", "FAULTY GRAPHIC FILE NOT USABLE"}, "OUT.GEO", Left::Empty},
        Damaged{"TigerTypeTwoCutInsideAPair",
                topology({"TIGER/Line", "County and tract boundaries"}) + replies({"TGR01001.F41", "OUT", "T"}),
                {{"TGR01001.F41", tigerOne(228)}, {"TGR01001.F42", tigerTwo(28)}},
                {"INVALID SHAPE RECORD IN RECORD 1", "FAULTY GRAPHIC FILE NOT USABLE"}, "OUT.GEO", Left::Empty},
        Damaged{"AusligCutMidRecord", topology({"AUSLIG segments"}) + kInOut,
                {{"IN.DAT", "TITLE\n" + topofix::rec({{3, "1"}, {19, "9001"}, {33, "     3"}}) +
                                "\n   -35.0     149.0   -35.1     149.1   -35.2\n"}},
                {"ERROR READING DATA AROUND SEGMENT NO      0", "FAULTY GRAPHIC FILE NOT USABLE"}, "OUT.GEO",
                Left::Empty},
        Damaged{"DimeLastRecordCutShort", topology({"DIME", "Zone level 1"}) + kInOut,
                {{"IN.DAT", dime(300) + dime(210)}},
                {"ERROR READING DIME DATA IN RECORD 2", "FAULTY GRAPHIC FILE NOT USABLE"}, "OUT.GEO", Left::Empty},
        // A file the reader cannot read is not an empty success.
        Damaged{"DxfGivenToAtlas", kAtlas + replies({"T"}), {{"IN.DAT", dxf(dxfPoint("1", "2"))}},
                {"NO ATLAS DATA FOUND IN IN.DAT", "FAULTY GRAPHIC FILE NOT USABLE"}, "OUT.GEO", Left::Empty},
        Damaged{"AtlasGivenToDime", topology({"DIME", "Zone level 1"}) + kInOut,
                {{"IN.DAT", "\"SITE\",1,1,2\n"}}, {"WARNING - NOTHING TAKEN FROM IN.DAT"}, "OUT.GEO", Left::Made,
                false},
        Damaged{"DxfEmptyInput", kDxf, {{"IN.DAT", ""}},
                {"INPUT FILE IN.DAT IS EMPTY", "FAULTY GRAPHIC FILE NOT USABLE"}, "OUT.GEO", Left::Empty},
        Damaged{"CensusFirstTablePromisesMoreRecords", kCensus,
                {{"PY1A0.DAT", census("PY1A0.DAT", 1)}, {"STF.PRM", census("STF.PRM")}},
                {"STF1A FILE PY1A0.DAT HAS TOO FEW RECORDS"}, "OUT.ATT", Left::Empty},
        Damaged{"CensusFieldsInNoTable", kCensus,
                {{"PY1A0.DAT", census("PY1A0.DAT")}, {"PY1A1.DAT", census("PY1A1.DAT")}, {"STF.PRM", census("STF.PRM")}},
                {"WARNING - FIELDS IN NO STF1A FILE: P0990001"}, "OUT.ATT", Left::Made, false},
        Damaged{"AttributesEmptyInput", menu("Attributes (standard text)") + kInOut, {{"IN.DAT", ""}},
                {"INPUT FILE IN.DAT IS EMPTY"}, "OUT.ATT", Left::Nothing},
        Damaged{"DxfPolygonsNotTaken", kDxf + replies({"T"}),
                {{"IN.DAT", dxf("0\nLWPOLYLINE\n10\n1\n20\n1\n0\nHATCH\n")}},
                {"WARNING - 2 ENTITIES OF OTHER KINDS PASSED OVER", "WARNING - NOTHING TAKEN FROM IN.DAT"}, "OUT.GEO",
                Left::Made, false},
        // MIF objects that the reader does not take keep their MID rows.
        Damaged{"MifTextLabelClauseIsNoObject", kMif + replies({"T"}),
                {{"IN.DAT", kMifHead + "Text \"A\"\n 1 1 2 2\n Label Line Arrow 3 3\nPoint 1 1\n"}}, {}, "OUT.GEO",
                Left::Made, false},
        Damaged{"MifMultipointAndCollectionPassedOver", kMif + replies({"T"}),
                {{"IN.DAT", kMifHead + "Multipoint 2\n1 1\n2 2\nCollection 2\nMultipoint 1\n3 3\nPline 2\n0 0\n1 1\n"
                                       "Point 5 5\n"}},
                {"WARNING - MIF OBJECTS PASSED OVER: 1 MULTIPOINT, 1 COLLECTION"}, "OUT.GEO", Left::Made, false},
        // Byte-order marks.
        Damaged{"DxfByteOrderMark", kDxf + replies({"T"}), {{"IN.DAT", kBom + dxf(dxfPoint("1", "2"))}}, {},
                "OUT.GEO", Left::Made, false},
        Damaged{"LammByteOrderMark", menu("Other attribute texts", {"LAMM attributes"}) + kInOut + replies({"T"}),
                {{"IN.DAT", kBom + "2 1\nPOP\nA 1\nB 2\n"}}, {}, "OUT.ATT", Left::Made, false}),
    [](const auto& i) { return std::string(i.param.name); });

// An areas file whose second record has a blank name and no zone (what a
// half-written file held) is refused by "Areas file to text", naming the
// record; no text is written.
TEST(AreasToText, RefusesARecordItCouldNotMakeAgain) {
  // The damaged file is built with the program's own writers, so its layout is right and just the
  // contents of the second record are bad. The export then runs as a separate batch over it.
  testsupport::ScratchDir scratch{"tarvo-damaged"};
  const fs::path here = fs::current_path();
  fs::current_path(scratch.path);
  common::resetExecom();
  // Taken after the reset, which sets up the shared state that holds the unit numbers.
  const int32_t unit = EXECOM.LUNDAT[0];
  WAOPEN(unit, "IN.CMB", 2);
  // The texts in this shared record are blank-padded to a fixed length, without a terminating NUL:
  // 80 bytes for the title, 10 for an area name and 16 for a zone name.
  std::memset(CMBCOM.CMBTTL, ' ', 80);
  // The count has to be in the header before CMBWHD writes it, and it promises the two records
  // written below.
  CMBCOM.HDR.NAREAS = 2;
  int32_t wa = 1;
  CMBWHD(unit, wa);
  std::memcpy(CMBCOM.ARNAME, "AAA       ", 10);
  CMBCOM.NZONES = 1;
  CMBCOM.ARZTYP = 0;
  std::memcpy(CMBCOM.ZONES[0], "Z1              ", 16);
  CMBCOM.WEIGHT[0] = 1.0f;
  CMBWAR(unit, wa);
  // The second record reuses the shared one; the blank name and the zone count of 0 are what make
  // it invalid. The first record stays good, so the message must give number 2.
  std::memset(CMBCOM.ARNAME, ' ', 10);
  CMBCOM.NZONES = 0;
  CMBWAR(unit, wa);
  // The file is closed before the batch opens it, and the old directory is restored before the
  // scratch directory goes away at the end of the test.
  WACLOS(unit);
  fs::current_path(here);
  std::string transcript;
  ASSERT_EQ(testsupport::runBatch(scratch.path, menu("Areas (text)", {"Areas file to text"}) + kInOut, transcript), 0)
      << gist(transcript);
  EXPECT_TRUE(testsupport::inOrder(transcript, {"MESSAGE 1  INVALID AREA RECORD NO     2 IN AREAS FILE"}))
      << gist(transcript);
  EXPECT_FALSE(fs::exists(scratch.path / "OUT.DAT"));
}

// A byte-order mark is passed over: a MIF starts with its VERSION, and the
// title of a standard text is the file's title without the mark.
TEST(DamagedImportRows, ByteOrderMarksArePassedOver) {
  // One batch does three things in turn: it imports the marked MIF, imports the marked standard
  // text as STDOUT, and interrogates STDOUT so that its stored title appears in the transcript.
  testsupport::ScratchDir scratch{"tarvo-damaged"};
  std::ofstream(scratch.path / "IN.DAT", std::ios::binary) << kBom + kMifHead + "Point 1 1\n";
  std::ofstream(scratch.path / "STD.DAT", std::ios::binary) << kBom + "MY TITLE\nMAP\n\n\n";
  std::string transcript;
  ASSERT_EQ(testsupport::runBatch(scratch.path,
                                  kMif + replies({"T"}) + menu("Geographic data (standard text)") +
                                      replies({"STD", "STDOUT"}) + "menu \"File\" \"Interrogate a geographic file\"\n" +
                                      replies({"STDOUT"}),
                                  transcript),
            0)
      << gist(transcript);
  // This is the complaint to expect if the mark were still in front of VERSION when the first line
  // is compared.
  EXPECT_EQ(transcript.find("START OF FILE NOT VERSION"), std::string::npos) << gist(transcript);
  EXPECT_EQ(transcript.find("FAULTY"), std::string::npos) << gist(transcript);
  // The title has to follow the two blanks directly, so a mark left in the file would break the
  // match. The report is the full transcript because gist() leaves LIST lines out.
  EXPECT_NE(transcript.find("LIST\n  MY TITLE\n"), std::string::npos) << transcript;
}

}  // namespace
