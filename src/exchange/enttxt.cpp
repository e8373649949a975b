// ENTTXT: a text attribute file from a text of notes: a title line, then per
// item a header line ("$" and the name in columns 2-11) and its lines. A
// failed run leaves no file: the one it was making is dropped.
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
#include "files/filnam.h"
#include "files/namlst.h"
#include "files/pathres.h"
#include "files/stamps.h"
#include "files/txtfile.h"
#include "files/wafile.h"

namespace {

// The test for an empty line comes first, as such a line has no first character to look at.
bool header(std::string_view line) { return !line.empty() && line[0] == '$'; }

// The first pass collects the names, the second writes the text blocks and notes where each one
// starts. The file holds the head, the version, the name count, the names, an index of addresses
// in name order, and then the blocks.
class TextImport {
 public:
  void run() {
    const bool ok = exchange::attemptImport([this] { return body(); }, message_);
    exchange::endImport(ok, message_, created_, [this] { exchange::dropMadeFile(unit_); });
  }

 private:
  bool fail(const std::string& m) {
    message_ = m;
    return false;
  }

  bool body() {
    output_ = std::string(filnam::outputFull(26), filnam::kFull);
    const std::string input(filnam::inputFull(8), filnam::kFull);
    if (exchange::emptyInput(input, message_)) return false;
    files::ResolvedPath path = files::resolvePath(input);
    std::string content;
    if (!path.ok() || !exchange::readWholeFile(path.path, content)) return fail("ERROR READING DATA FILE");
    unit_ = EXECOM.LUNDAT[0];
    WAOPEN(unit_, output_, 2);
    // From here on a failure has a file to drop; before it the output has not been opened.
    created_ = true;

    SHWTTL(1, "SCAN DATA, EXTRACT NAMES");
    exchange::TextLines lines(content);
    std::string_view line;
    if (!lines.next(line)) return fail("ERROR READING DATA FILE");
    const std::string title = exchange::fieldText(line, 0, 80);
    if (EXECOM.DBGLEV > 2) logLine(" " + title.substr(0, 60));
    int32_t wa = 1;
    // The calls that write move wa on past what they wrote, so the order of these writes is the
    // file's layout.
    stamps::writeHead(unit_, title.data(), nullptr, wa);
    const int32_t version = txt::kVersion;
    WAPUTI(unit_, &version, 1, wa);
    std::vector<std::array<char, 16>> names;
    names.reserve(1024);
    int32_t n = 0;
    while (lines.next(line)) {
      // Lines ahead of the first header are passed over here, but the second pass refuses them.
      if (!header(line)) continue;
      const std::string name = exchange::fieldText(line, 1, 10);
      if (EXECOM.DBGLEV > 3) logLine(" ADD ZONE TO LIST: " + name);
      // Repeats are squeezed out only when the list is full, which lets a text have more headers
      // than MAXITM as long as the distinct names fit.
      if (n == EXECOM.MAXITM) {
        SRTNAM(reinterpret_cast<char(*)[16]>(names.data()), n);
        UNQNAM(reinterpret_cast<char(*)[16]>(names.data()), n);
        names.resize(static_cast<size_t>(n));
        if (n == EXECOM.MAXITM) return fail("TOO MANY ITEM NAMES");
      }
      std::array<char, 16> e;
      NAM16(name.data(), e.data());
      names.push_back(e);
      ++n;
    }
    if (n == 0) return fail("NO NAMES FOUND");
    auto* list = reinterpret_cast<char(*)[16]>(names.data());
    SRTNAM(list, n);
    UNQNAM(list, n);
    // Lists of one are not compacted: a lone reserved name goes too.
    if (n == 1 && NAMIDX(list[0], list, 1) == 0) n = 0;
    // The count is written after sorting and dropping repeats, so it agrees with the names and the
    // index that follow.
    WAPUTI(unit_, &n, 1, wa);
    if (n > 0) WAPUTC(unit_, list[0], 16 * n, wa);
    // The index is written as zeros to hold its place, because the block addresses are not known
    // until the text is written. The address is kept for filling it in at the end.
    const int32_t indexAt = wa;
    std::vector<int32_t> index(static_cast<size_t>(n), 0);
    if (n > 0) WAPUTI(unit_, index.data(), n, wa);

    SHWTTL(1, "SCAN DATA, EXTRACT TEXT");
    exchange::TextLines again(content);
    again.next(line);
    // The first line is the title, so the second has to be a header; the loop below relies on line
    // holding one when it starts.
    if (!again.next(line) || !header(line)) return fail("SECOND RECORD NOT NAME STARTING WITH $");
    bool more = true;
    // Each turn starts with a header in line. The inner loop reads on to the next header, which
    // serves the next turn, or to the end of the text, which leaves more false.
    while (more) {
      const std::string name = exchange::fieldText(line, 1, 10);
      if (EXECOM.DBGLEV > 2) logLine("NAME: " + name);
      const int32_t pos = NAMIDX(name.data(), list, n);
      if (pos == 0) return fail("SYSTEM ERROR");
      // The index follows the sorted names, not the order of the text. If a name heads two blocks,
      // the address of the later one stands.
      index[static_cast<size_t>(pos - 1)] = wa;
      // The block opens with a count of zero that is overwritten once its lines are counted.
      // countAt keeps the place while wa moves on.
      int32_t countAt = wa, count = 0;
      WAPUTI(unit_, &count, 1, wa);
      SHWTTL(1, name);
      more = false;
      while (again.next(line)) {
        if (header(line)) {
          more = true;
          break;
        }
        // Lines that are not headers, empty ones included, are stored at one fixed length and
        // counted.
        const std::string text = exchange::fieldText(line, 0, txt::kLineLength);
        if (EXECOM.DBGLEV > 2)
          logLine(fortran::line("(I3,1X,A60,I6)", {count + 1, std::string_view(text).substr(0, 60), wa}));
        WAPUTS(unit_, text.data(), txt::kLineLength, wa);
        ++count;
      }
      WAPUTI(unit_, &count, 1, countAt);
    }
    // A separate variable takes the address, since WAPUTI moves the one it is given.
    int32_t at = indexAt;
    if (n > 0) WAPUTI(unit_, index.data(), n, at);
    WACLOS(unit_);
    return true;
  }

  std::string message_, output_;
  int32_t unit_ = 0;
  bool created_ = false;
};

}  // namespace

// The option is not used.
void ENTTXT(int32_t&) {
  TSKBAN("ENTTXT");
  SHWTTL(0, "ENTER TEXT ATTRIBUTES FILE");
  TextImport().run();
}
