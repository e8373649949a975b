// ENTDCW: a Digital Chart of the World primitive table and its feature
// table, exported as text: entity nodes or text primitives as points, edges
// as segments between their faces, for the feature codes asked.
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "common/execom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "exchange/entgeo.h"
#include "exchange/topology.h"
#include "files/filnam.h"
#include "files/stamps.h"

namespace exchange::dcw {

// The zone name of a face reference: "1,-,-" (the universe face) and any
// reference still holding a "-" once the ",-,-" tails are blanked are the
// outside.
std::string zoneOf(std::string_view ref) {
  std::string r = topo::padded(ref, 80);
  // This test has to come before the blanking below, which would turn "1,-,-" into a zone named
  // "1".
  if (r.compare(0, 5, "1,-,-") == 0) return topo::padded("OUTSIDE", 10);
  // A reference that is just a face number with an empty tail is cut to the number: "12,-,-"
  // matches at i = 2 and becomes "12" and blanks. The scan starts at 1, so a reference with
  // nothing before its tail keeps its "-" and ends as OUTSIDE. Ten characters from i = 49 still
  // lie within the 80.
  for (size_t i = 1; i < 50; ++i)
    if (r.compare(i, 4, ",-,-") == 0) r.replace(i, 10, 10, ' ');
  std::string name = r.substr(0, 10);
  return name.find('-') != std::string::npos ? topo::padded("OUTSIDE", 10) : name;
}

// An integer value line: blanks in its first 20 characters act as commas,
// so the value is what comes before the first of them (a leading blank
// reads 0).
bool intValue(std::string_view line, int32_t& v) {
  std::string s = topo::padded(line, 20);
  // With no blank or comma in the 20 characters, end is npos and the min below limits the field to
  // 10. "123,4" gives 123.
  size_t end = s.find_first_of(" ,");
  std::string f = s.substr(0, std::min<size_t>(end, 10));
  v = 0;
  return f.empty() || fortran::readInt(f, v) == fortran::kOk;
}

}  // namespace exchange::dcw

namespace {

using namespace exchange::topo;
using exchange::dcw::intValue;

// Thrown from any depth of Reader and caught in ENTDCW. Only the pointer is kept, so the message
// must be a string literal.
struct Failed {
  const char* message;
};

bool begins(std::string_view l, const char* p) { return l.substr(0, std::char_traits<char>::length(p)) == p; }

// A text file and a read position that moves forward only. The lines are views into text, so text
// must not change, nor the table be copied, while they are in use.
struct Table {
  std::string text;
  std::vector<std::string_view> lines;
  size_t at = 0;
  bool load(const std::string& name) {
    if (!loadFile(name, text)) return false;
    lines = splitLines(text);
    // What stands past column 80 is invisible to all later reading, coordinates included.
    for (auto& l : lines) l = l.substr(0, 80);
    return true;
  }
  // Moves past the first line beginning KEY; false when there is none.
  bool skipTo(const char* key) {
    while (at < lines.size())
      if (begins(lines[at++], key)) return true;
    // A failed search leaves the position at the end, so another search needs at set back first.
    return false;
  }
};

// One primitive. x and y grow together, so they have equal length; both stay empty when the row
// has no coordinate column.
struct Row {
  int32_t id = 0;
  std::string text, left, right;
  std::vector<float> x, y;
};

class Reader {
 public:
  Reader(int32_t option, int32_t& wa) : option_(option), wa_(wa), window_(1.7E38f) {}

  // Both files are checked before the user is asked for codes. A Failed thrown on the way skips
  // the window and projection steps at the end.
  void run() {
    TSKBAN("ENTDCW ");
    SHWTTL(1, "ENTER DIGITAL CHART OF THE WORLD DATA");
    GETTTL("GEOGRAPHIC", GEOTXT.FTITLE, "");
    if (!feat_.load(std::string(filnam::inputFull(17), filnam::kFull)) || !feat_.skipTo("**DCWdata"))
      throw Failed{"NOT A FEATURE TABLE FILE"};
    header();
    askCodes();
    SHWTTL(1, option_ == 91 ? "PROCESS END." : option_ == 92 ? "PROCESS EDG." : "PROCESS TXT.");
    // header() has already proved that a data mark exists, so the result of this search is not
    // tested.
    prim_.at = 0;
    prim_.skipTo("**DCWdata");
    rows();
    const GEOHDR& h = GEOCUR.HDR;
    // The import zeroed these counts before calling the reader, so zero here means that no row
    // with an asked code was written.
    if (option_ == 91 && h.NPNT == 0) throw Failed{"NO POINTS FOUND"};
    if (option_ == 92 && h.NSEG == 0) throw Failed{"NO LINES FOUND"};
    if (option_ == 93 && h.NPNT == 0) throw Failed{"NO TEXT POINTS FOUND"};
    window_.store();
    // A set projection keeps completeHeader() from judging by the size of the coordinates, which
    // it does only for -1.
    GEOCUR.HDR.PROJ = 0;
  }

 private:
  // Finds which value line of a row holds what, by counting the column lines from 1; 0 means the
  // column is absent. Columns ID, STRING, SHAPE_LINE give lid_ 1, lstring_ 2, lcoord_ 3. If
  // several names match one test, the last wins.
  void header() {
    const char* bad = "NOT A PRIMITIVE TABLE FILE OR INVALID HEADER";
    if (!prim_.load(std::string(exchange::geoInputName())) || !prim_.skipTo("**DCWcolumns")) throw Failed{bad};
    int32_t column = 0;
    bool data = false;
    while (prim_.at < prim_.lines.size()) {
      std::string_view l = prim_.lines[prim_.at++];
      if (begins(l, "**DCWdata")) {
        data = true;
        break;
      }
      size_t b = l.find_first_not_of(' ');
      // Blank lines are not counted, otherwise the numbers of the columns after them would shift.
      if (b == std::string_view::npos) continue;
      std::string name(l.substr(b));
      ++column;
      auto has = [&](const char* k) { return name.find(k) != std::string::npos; };
      if (begins(name, "ID ") || name == "ID" || name.substr(0, 52).find("_ID") != std::string::npos) lid_ = column;
      if (has("COORDINATE") || has("SHAPE_LINE")) lcoord_ = column;
      if (has("STRING")) lstring_ = column;
      if (has("RIGHT_FACE")) lright_ = column;
      if (has("LEFT_FACE")) lleft_ = column;
    }
    if (EXECOM.DBGLEV > 1) {
      char t[80];
      std::snprintf(t, sizeof t, "LID,LSTRING,LRIGHT,LLEFT,LCOORD %4d%4d%4d%4d%4d", lid_, lstring_, lright_, lleft_,
                    lcoord_);
      logLine(t);
    }
    if (!data || lid_ == 0 || lcoord_ == 0) throw Failed{bad};
    if (option_ == 93 && lstring_ <= 1) throw Failed{"NOT A TXT. TABLE_ID"};
  }

  void askCodes() {
    while (codes_.size() < static_cast<size_t>(EXECOM.MXFCOD)) {
      int32_t code = 0;
      ASKINT("NEXT FEATURE CODE [0=EXIT]: ", false, code);
      if (code == 0) {
        // A 0 before the first code asks again, so rows() has at least one code to look for.
        if (codes_.empty()) continue;
        break;
      }
      codes_.push_back(code);
    }
  }

  // One row of the primitive table from its "**DCWrow" line on; false at
  // the end of the table. The row ends at the next line beginning "**" or
  // at the end of the table.
  bool readRow(Row& row) {
    auto& L = prim_.lines;
    while (prim_.at < L.size() && !begins(L[prim_.at], "**DCWrow")) ++prim_.at;
    if (prim_.at >= L.size()) return false;
    ++prim_.at;
    row = Row{};
    // Edges of a table without face columns keep these names on both sides.
    row.left = row.right = padded("OUTSIDE", 10);
    // The loop stops on the "**" line without consuming it, because it may be the "**DCWrow" that
    // the next call looks for. Unlike in the header, a blank line counts here: it is an empty
    // value holding its column's place.
    for (int32_t column = 1; prim_.at < L.size() && !begins(L[prim_.at], "**"); ++column) {
      std::string_view v = L[prim_.at++];
      if (column == lid_) {
        if (!intValue(v, row.id)) throw Failed{"NON-NUMERIC PRIMITIVE ID"};
      } else if (column == lcoord_) {
        int32_t n = 0;
        if (!intValue(v, n) || n < 1 || n > kMaxImportPoints) throw Failed{"INVALID NO POINTS IN COORDINATES"};
        // The coordinate column is a count line followed by that many lines of pairs. They are
        // consumed here without advancing column: with coordinates in column 2 and a count of 3,
        // the line after the three pairs is column 3.
        for (int32_t k = 0; k < n; ++k) {
          if (prim_.at >= L.size() || begins(L[prim_.at], "**")) throw Failed{"TABLE ENDS INSIDE COORDINATES"};
          float x = 0.0f, y = 0.0f;
          if (fortran::readList(L[prim_.at++], {&x, &y}) != fortran::kOk) throw Failed{"NON-NUMERIC COORDINATES"};
          if (EXECOM.DBGLEV > 3) {
            char t[40];
            std::snprintf(t, sizeof t, " COORD%10.3f%10.3f", x, y);
            logLine(t);
          }
          row.x.push_back(x);
          row.y.push_back(y);
        }
      } else if (column == lstring_) {
        row.text = padded(v, 40);
      } else if (column == lright_) {
        row.right = exchange::dcw::zoneOf(v);
      } else if (column == lleft_) {
        row.left = exchange::dcw::zoneOf(v);
      }
    }
    return true;
  }

  // The feature code (and name) of primitive ID from the feature table.
  void feature(int32_t id, int32_t& code, std::string& name) {
    // A merge of two tables in increasing id order: feat_.at is never set back, and it stays on a
    // matched row so that the same id can match again. With feature ids 1, 2, 4, asking for 3
    // passes 1 and 2 and fails at 4. Primitive ids that decrease fail likewise.
    auto& L = feat_.lines;
    while (true) {
      while (feat_.at < L.size() && !begins(L[feat_.at], "**DCWrow")) ++feat_.at;
      if (feat_.at >= L.size()) throw Failed{"ID RECORD NOT IN FEATURE TABLE"};
      const size_t row = feat_.at;
      int32_t fid = 0;
      // The id, code and name are taken from the first three lines after the row mark, whatever
      // the feature table's own column list says.
      std::string_view v = row + 1 < L.size() ? L[row + 1] : std::string_view();
      if (!intValue(v, fid)) throw Failed{"NON-NUMERIC FEATURE ID"};
      if (EXECOM.DBGLEV > 3) {
        char t[40];
        std::snprintf(t, sizeof t, " IDATTR,IDDATA%7d%7d", fid, id);
        logLine(t);
      }
      if (fid > id) throw Failed{"ID RECORD NOT IN FEATURE TABLE"};
      if (fid < id) {
        ++feat_.at;
        continue;
      }
      std::string_view c = row + 2 < L.size() && !begins(L[row + 2], "**") ? L[row + 2] : std::string_view();
      if (c.empty() || !intValue(c, code)) throw Failed{"NON-NUMERIC FEATURE CODE"};
      name = row + 3 < L.size() && !begins(L[row + 3], "**") ? padded(L[row + 3], 40) : padded("", 40);
      return;
    }
  }

  void rows() {
    Row row;
    while (readRow(row)) {
      // A blank or absent id reads 0 and ends the import quietly, even if rows follow.
      if (row.id == 0) return;
      int32_t code = 0;
      std::string name;
      // The lookup comes before the code filter, so each primitive needs a feature row, even one
      // whose code was not asked for.
      feature(row.id, code, name);
      if (std::find(codes_.begin(), codes_.end(), code) == codes_.end()) continue;
      if (row.x.empty()) throw Failed{"INVALID NO POINTS IN COORDINATES"};
      if (option_ == 92) {
        // An edge of one point has no length to draw and is passed over without a message.
        if (row.x.size() < 2) continue;
        setText(GEOTXT.LZONE, row.left, 10);
        setText(GEOTXT.RZONE, row.right, 10);
        setText(GEOTXT.LINNAM, intText(row.id), 10);
        GEOCUR.NFCS = 1;
        GEOLST.FCSEG[0] = code;
        // One past the segments counted so far: after 4 segments the id is 5. The callback works
        // it out again from the count at the moment it is called.
        GEOCUR.SEGID = GEOCUR.HDR.NSEG + 1;
        writeLine(row.x.data(), row.y.data(), static_cast<int32_t>(row.x.size()), wa_, window_,
                  [&] { GEOCUR.SEGID = GEOCUR.HDR.NSEG + 1; });
      } else {
        // A string column takes precedence over the feature name under option 91 too. Of the
        // coordinates, only the first pair places the point.
        setText(GEOTXT.PNTNAM, lstring_ > 0 ? row.text : name, 40);
        GEOCUR.PX = row.x[0];
        GEOCUR.PY = row.y[0];
        GEOCUR.NFCP = 1;
        GEOLST.FCPNT[0] = code;
        writePoint(wa_, window_);
      }
    }
  }

  int32_t option_;
  // The caller's own word address, so what the writers add is seen by importGeographic when it
  // goes on with the file.
  int32_t& wa_;
  Window window_;
  Table prim_, feat_;
  int32_t lid_ = 0, lcoord_ = 0, lstring_ = 0, lright_ = 0, lleft_ = 0;
  std::vector<int32_t> codes_;
};

}  // namespace

void ENTDCW(int32_t& status, int32_t option, int32_t& wa) {
  // Set first so that every exit by exception leaves 99, on which importGeographic writes an empty
  // header. Exceptions other than Failed pass through to its handlers.
  status = 99;
  try {
    Reader(option, wa).run();
    status = 0;
  } catch (const Failed& f) {
    SHWMSG(f.message);
  }
}
