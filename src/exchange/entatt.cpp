// ENTATT: a new attribute file from the standard attribute text, a block of
// item names followed by one block of values per attribute. Read and
// written one attribute at a time.
#include "exchange/entatt.h"

#include <cstring>
#include <string>
#include <vector>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "exchange/importrun.h"
#include "exchange/stdfields.h"
#include "exchange/textlines.h"
#include "files/attfile.h"
#include "files/filnam.h"
#include "files/pathres.h"
#include "files/textutil.h"
#include "files/wafile.h"

namespace exchange {

namespace {

constexpr int32_t kMaxAttributes = 1000;

// An empty string counts as blank as well, because the search then also finds no other character.
bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// Fills a fixed-width field that carries no terminator. Longer text is cut at n characters and
// shorter text is followed by blanks, so nothing of the previous value remains.
void setText(char* to, const std::string& from, size_t n) {
  std::memset(to, ' ', n);
  std::memcpy(to, from.data(), std::min(n, from.size()));
}

// One call can log several lines, because the format starts again when items are left over: 20
// names under (1X,8A10) give lines of 8, 8 and 4.
void logRecords(const char* format, std::span<const fortran::Item> items) {
  for (const std::string& line : fortran::write(fortran::Format(format), items)) logLine(line);
}

// Holds the state of one import. body does the work and returns false with message_ set on a
// fault; created_ and namesWritten_ note how far it got, which decides how a failed output is
// closed off.
class AttributeImport {
 public:
  AttributeImport(const std::string& input, const std::string& output) : input_(input), output_(output) {}

  void run() {
    const bool ok = attemptImport([this] { return body(); }, message_);
    endImport(ok, message_, created_, [this] { leaveEmpty(); });
  }

 private:
  bool fail(const std::string& message) {
    message_ = message;
    return false;
  }

  bool body() {
    if (emptyInput(input_, message_)) return false;
    files::ResolvedPath path = files::resolvePath(input_);
    std::string content;
    if (!path.ok() || !readWholeFile(path.path, content))
      return fail("CANNOT OPEN INPUT FILE " + textutil::trimmed(input_));
    TextLines lines(content);
    std::string_view line;
    if (!lines.next(line)) return fail("ERROR READING START OF DATA FILE");
    const std::string title = fieldText(line, 0, 80);
    int32_t natt = 0, nitem = 0;
    float missing = 0.0f;
    // Fixed columns of the second line: 0 to 9 the attribute count, 10 to 19 the item count, 20 to
    // 29 the value that marks missing data in this text.
    if (!lines.next(line) || !fieldInt(line, 0, 10, natt) || !fieldInt(line, 10, 10, nitem) ||
        !fieldReal(line, 20, 10, 0, missing))
      return fail("ERROR READING START OF DATA FILE");
    // Both counts are checked before they size the vectors and before WAOPEN, so a bad count ends
    // the run with created_ still false.
    if (natt < 1 || natt > kMaxAttributes) return fail(" INVALID NUMBER OF ATTRIBUTES" + fortran::formatI(natt, 9));
    if (nitem < 1 || nitem > EXECOM.MAXITM) return fail(" INVALID NUMBER OF ZONES" + fortran::formatI(nitem, 9));
    SHWTTL(1, title);

    // The count of attributes goes into the header only when every record
    // is written, so that a file cut short never looks complete.
    unit_ = EXECOM.LUNDAT[0];
    WAOPEN(unit_, output_, 2);
    // Set only once WAOPEN has returned; if it throws, the failure path is told that there is no
    // file of this run to finish.
    created_ = true;
    setText(ATTCOM.ATTTTL, title, 80);
    ATTHDR& h = ATTCOM.HDR;
    h = ATTHDR{};
    h.NITEMS = 0;
    h.ATWNAM = 33;
    h.ATWREC = 33;
    h.ATSIZE = 11;
    int32_t wa = 1;
    ATTWHD(unit_, wa);

    std::vector<std::string> names(static_cast<size_t>(nitem));
    // Names come eight to a line in columns of ten. For 20 items i takes 0, 8 and 16, so three
    // lines are read and the last supplies four names.
    for (int32_t i = 0; i < nitem; i += 8) {
      if (!lines.next(line)) return fail("I/O ERROR READING ZONE NAMES");
      for (int32_t k = 0; k < 8 && i + k < nitem; ++k) names[static_cast<size_t>(i + k)] = fieldText(line, k * 10u, 10);
    }
    if (EXECOM.DBGLEV >= 3) {
      std::vector<fortran::Item> items(names.begin(), names.end());
      logRecords("(1X,8A10)", items);
    }
    // Blank-padded names compare as their 16-character entries do.
    for (size_t i = 1; i < names.size(); ++i)
      if (!(names[i - 1] < names[i])) return fail("NAMES NOT SORTED");
    // By now the names strictly ascend, so duplicates are excluded. The order is by character, not
    // number: ZONE10 comes before ZONE2. Six blanks bring each 10-character name to a 16-character
    // entry.
    std::string flat;
    flat.reserve(names.size() * 16);
    for (const std::string& n : names) flat += n + "      ";
    writeItemNames(unit_, flat.data(), nitem);
    namesWritten_ = true;

    std::vector<float> values(static_cast<size_t>(nitem));
    for (int32_t i = 1; i <= natt; ++i) {
      const std::string ioError = " I/O ERROR READING DATA FOR ATTRIBUTE NO" + fortran::formatI(i, 8);
      if (!lines.next(line)) return fail(ioError);
      std::string description = fieldText(line, 0, 30), units = fieldText(line, 30, 10);
      SHWTTL(1, " " + description + " " + units);
      if (blank(description)) return fail("ATTRIBUTES DESCRIPTION MISSING");
      if (blank(units)) {
        SHWMSG("WARNING - UNITS DESCRIPTION MISSING");
        units = "UNITS     ";
      }
      setText(ATTCOM.ATDESC, description, 30);
      setText(ATTCOM.ATUNIT, units, 10);
      // Takes the values from the same reader, so the next line read must be the following
      // attribute's description line.
      if (!readReals(lines, values.data(), nitem, 0)) return fail(ioError);
      if (EXECOM.DBGLEV >= 3) {
        std::vector<fortran::Item> items(values.begin(), values.end());
        logRecords("(1X,8F12.2)", items);
      }
      // The comparison is exact and follows the debug log, which therefore shows the values as
      // read, before the text's own marker becomes RMISS.
      for (float& v : values)
        if (v == missing) v = EXECOM.RMISS;
      ATTWRC(unit_, i, values.data());
    }
    h.NATTR = natt;
    ATTWHD(unit_, wa);
    WACLOS(unit_);
    return true;
  }

  // The file made in this run left valid without attributes.
  void leaveEmpty() {
    SHWMSG("FAULTY ATTRIBUTE FILE  NOT USABLE");
    ATTHDR& h = ATTCOM.HDR;
    h.NATTR = 0;
    // With the names in the file, the item count and layout fields stay as they stand. Without
    // them the header goes back to the no-item values that body first wrote.
    if (!namesWritten_) {
      h.NITEMS = 0;
      h.ATWREC = 33;
      h.ATSIZE = 11;
    }
    // The run has already failed here, so a further file error is only logged and the first
    // message is kept.
    try {
      int32_t wa = 1;
      ATTWHD(unit_, wa);
      WACLOS(unit_);
    } catch (const WaError& e) {
      logLine(std::string(" ") + e.what());
    }
  }

  std::string input_, output_;
  std::string message_;
  int32_t unit_ = 0;
  bool created_ = false, namesWritten_ = false;
};

}  // namespace

void importAttributes(const std::string& input, const std::string& output) {
  TSKBAN("ENTATT");
  SHWTTL(0, "ENTER ATTRIBUTES");
  AttributeImport(input, output).run();
}

}  // namespace exchange

// The command: the option is not used.
void ENTATT(int32_t&) {
  exchange::importAttributes(std::string(filnam::inputFull(8), filnam::kFull),
                             std::string(filnam::outputFull(3), filnam::kFull));
}
