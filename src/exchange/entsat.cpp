// ENTSAT: a new attribute file from a simple attributes text, one value a
// line (item, value, attribute, units); option 1 the user's ".DAT" text,
// option 2 AMLATT's "TARVO1.TMP". Runs of one attribute name are the
// attributes, the first run's items the file's items; repeated lines add and
// a value above 1.0E35 is missing. A failure leaves a header of no attributes.
#include <algorithm>
#include <array>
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
#include "files/dumps.h"
#include "files/filnam.h"
#include "files/namlst.h"
#include "files/pathres.h"
#include "files/wafile.h"

namespace {

constexpr const char* kReadError = "ERROR READING DATA FILE";

// The texts keep their column widths of 10, 30 and 10 characters, blanks included, because the
// attribute writer copies 30 and 10 bytes straight out of them.
struct ValueLine {
  std::string item, attribute, units;
  float value = 0.0f;
  bool missing = false;
};

// An empty string counts as blank too, since the search then finds nothing.
bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// Goes through the text twice: the first pass collects the item names of the first attribute and
// writes them, the second writes one record for each run of lines. The attribute count grows in
// ATTCOM.HDR, and the finished header goes to the file last.
class SimpleImport {
 public:
  explicit SimpleImport(int32_t option) : option_(option) {}

  void run() {
    const bool ok = exchange::attemptImport([this] { return body(); }, message_, kReadError);
    // The header is reset while the unit is still open, so the close has to stay second.
    exchange::endImport(ok, message_, created_, [this] {
      exchange::countNoAttributes(unit_);
      WACLOS(unit_);
    });
  }

 private:
  bool fail(const std::string& m) {
    message_ = m;
    return false;
  }

  // Columns are 1-10 item, 11-20 value, 21-50 attribute and 51-60 units. The result tells a bad
  // line from a good one; the end of the text is a good result with end set, so callers test the
  // result first and end second.
  bool readLine(exchange::TextLines& lines, ValueLine& v, bool& end) {
    std::string_view line;
    end = !lines.next(line);
    if (end) return true;
    v.item = exchange::fieldText(line, 0, 10);
    if (!exchange::fieldReal(line, 10, 10, 5, v.value)) return fail(kReadError);
    // Exactly 1.0E35 is still a value. The line is kept, not refused, so a missing value still
    // names its item and attribute.
    v.missing = v.value > 1.0E35f;
    v.attribute = exchange::fieldText(line, 20, 30);
    v.units = exchange::fieldText(line, 50, 10);
    if (blank(v.attribute)) return fail("BLANK ATTRIBUTE NAME READ");
    if (blank(v.item)) return fail("BLANK ZONE NAME READ");
    return true;
  }

  bool body() {
    const std::string input =
        option_ == 2 ? std::string("TARVO1.TMP") : std::string(filnam::inputFull(8), filnam::kFull);
    if (exchange::emptyInput(input, message_)) return false;
    files::ResolvedPath path = files::resolvePath(input);
    std::string content;
    if (!path.ok() || !exchange::readWholeFile(path.path, content)) return fail(kReadError);

    unit_ = EXECOM.LUNDAT[0];
    WAOPEN(unit_, std::string(filnam::outputFull(3), filnam::kFull), 2);
    // Set only once the unit is open, so that a failure before this point is not taken for one
    // that has a file to tidy up.
    created_ = true;
    ATTHDR& h = ATTCOM.HDR;
    // An empty but complete header goes out first. Names and records both start at address 33 as
    // long as there are no items.
    h = ATTHDR{};
    h.ATWNAM = 33;
    h.ATWREC = 33;
    h.ATSIZE = 11;
    std::memset(ATTCOM.ATTTTL, ' ', 80);
    int32_t wa = 1;
    ATTWHD(unit_, wa);

    SHWTTL(1, "SCAN DATA, EXTRACT ZONE NAMES");
    exchange::TextLines lines(content);
    std::string_view first;
    if (!lines.next(first)) return fail(kReadError);
    // Held back until both passes are through; the header's title stays blank up to then.
    const std::string title = exchange::fieldText(first, 0, 80);
    std::vector<std::array<char, 16>> names;
    names.reserve(1024);
    std::string firstAttribute;
    int32_t n = 0;
    for (;;) {
      ValueLine v;
      bool end = false;
      if (!readLine(lines, v, end)) return false;
      if (end) break;
      // Empty only before the first value line, because readLine refuses blank attribute names.
      if (firstAttribute.empty()) firstAttribute = v.attribute;
      // The first pass stops at the first other name, so errors further down the text come to
      // light in the second pass.
      if (v.attribute != firstAttribute) break;
      if (EXECOM.DBGLEV > 3) logLine(" ADD ZONE TO LIST: " + v.item);
      // A full list is sorted and stripped of repeats to win room. With a limit of 3, the lines A,
      // B, A shrink to A, B and the next name still fits; it fails only if nothing could be
      // dropped.
      if (n >= EXECOM.MAXITM) {
        SRTNAM(reinterpret_cast<char(*)[16]>(names.data()), n);
        UNQNAM(reinterpret_cast<char(*)[16]>(names.data()), n);
        names.resize(static_cast<size_t>(n));
        if (n >= EXECOM.MAXITM) return fail("TOO MANY ITEM NAMES");
      }
      std::array<char, 16> e;
      NAM16(v.item.data(), e.data());
      names.push_back(e);
      ++n;
    }
    if (n >= 2) {
      SRTNAM(reinterpret_cast<char(*)[16]>(names.data()), n);
      UNQNAM(reinterpret_cast<char(*)[16]>(names.data()), n);
    }
    // Checked after compaction as well: repeated lines of one item are one name.
    if (n < 2) return fail("NO NAMES FOUND - CHECK ATTR NAMES");
    names.resize(static_cast<size_t>(n));
    h.NITEMS = n;
    // WAPUTC moves wa past the names, and that address is where the attribute records start.
    // ATSIZE grows with the items: 25 of them give 36.
    wa = 33;
    WAPUTC(unit_, names[0].data(), 16 * n, wa);
    h.ATWREC = wa;
    h.ATSIZE = 11 + n;

    // Pass 2: one record per run of an attribute name.
    const auto* list = reinterpret_cast<const char(*)[16]>(names.data());
    exchange::TextLines again(content);
    std::string_view skip;
    again.next(skip);
    std::vector<float> values(static_cast<size_t>(n));
    std::string description, units;
    bool open = false;
    // Writes the run collected so far as the next record. NATTR is raised first, so records are
    // numbered from 1.
    auto finish = [&]() {
      ++h.NATTR;
      SHWTTL(1, " " + description + units);
      std::memcpy(ATTCOM.ATDESC, description.data(), 30);
      std::memcpy(ATTCOM.ATUNIT, units.data(), 10);
      ATTWRC(unit_, h.NATTR, values.data());
      if (EXECOM.DBGLEV >= 3) {
        std::vector<fortran::Item> items(values.begin(), values.end());
        for (const std::string& l : fortran::write("(1X,8G12.5)", items)) logLine(l);
      }
    };
    for (;;) {
      ValueLine v;
      bool end = false;
      if (!readLine(again, v, end)) return false;
      if (end) break;
      // Only neighbouring lines are compared, so the names A, B, A give three attributes. The open
      // flag keeps the first line from writing a run that does not exist yet.
      if (!open || v.attribute != description) {
        if (open) finish();
        open = true;
        // Items that the run does not mention stay missing. The units come from the run's first
        // line; those on its later lines are not looked at.
        std::fill(values.begin(), values.end(), EXECOM.RMISS);
        description = v.attribute;
        units = blank(v.units) ? std::string("UNITS     ") : v.units;
      }
      const int32_t k = NAMIDX(v.item.data(), list, n);
      if (k < 1) return fail(fortran::line("(' ITEM NOT IN FIRST ATTRIBUTE ',A10,1X,A30)", {v.item, description}));
      float& slot = values[static_cast<size_t>(k - 1)];
      // A missing value leaves the slot alone: 5.0 followed by a missing one stays 5.0, and an
      // item with only missing ones stays RMISS.
      if (v.missing) continue;
      // The missing mark must become zero before adding, or it would enter the sum. Lines of 2.5
      // and 1.5 for one item give 4.0.
      if (slot == EXECOM.RMISS) slot = 0.0f;
      slot += v.value;
    }
    // The last run has no following line to set it off, so it is written here.
    if (open) finish();
    std::memcpy(ATTCOM.ATTTTL, title.data(), 80);
    // The header is written again from address 1, now with the title, item count and number of
    // attributes.
    wa = 1;
    ATTWHD(unit_, wa);
    DMPAHD();
    WACLOS(unit_);
    return true;
  }

  int32_t option_;
  std::string message_;
  int32_t unit_ = 0;
  bool created_ = false;
};

}  // namespace

void ENTSAT(int32_t& option) {
  TSKBAN("ENTSAT");
  SHWTTL(0, "ENTER SIMPLE ATTRIBUTES FILE");
  // Checked before the import object exists, so a bad option opens no file.
  if (option != 1 && option != 2) {
    SHWMSG("PARAM ENTSAT");
    EXECOM.TSKOK = 0;
    return;
  }
  SimpleImport(option).run();
}
