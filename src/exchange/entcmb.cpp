// ENTCMB: an areas file from its text form (option 1) or out to it (option
// 2). Option 1 checks counts, order and weights line by line and drops the
// file it was making when one fails; its records carry zone type 0. Option
// 2 writes the text only once every area has been read, and refuses a
// record with a blank name or no zone.
#include <cstring>
#include <fstream>
#include <string>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/hostio.h"
#include "common/outfile.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "exchange/importrun.h"
#include "exchange/stdfields.h"
#include "exchange/textlines.h"
#include "files/cmbfile.h"
#include "files/dumps.h"
#include "files/filnam.h"
#include "files/pathres.h"
#include "files/textutil.h"
#include "files/wafile.h"

namespace {

// Shared by an input that cannot be opened, text that ends too early and a number field that
// cannot be read.
constexpr const char* kReadError = "IO ERROR READING DATA FILE";

std::string name10(const char* p) { return std::string(p, 10); }

// Makes the areas file one area at a time through the shared CMBCOM buffer. Each area is checked
// in full before its record is written, and any fault leaves body through fail, after which run
// supplies the step that drops the file.
class AreasFromText {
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
    const std::string input(filnam::inputFull(8), filnam::kFull);
    output_ = std::string(filnam::outputFull(24), filnam::kFull);
    if (exchange::emptyInput(input, message_)) return false;
    files::ResolvedPath path = files::resolvePath(input);
    std::string content;
    if (!path.ok() || !exchange::readWholeFile(path.path, content)) return fail(kReadError);
    unit_ = EXECOM.LUNDAT[0];
    // The output is opened before the text's contents are checked, so later faults find created_
    // set and a file to be dropped.
    WAOPEN(unit_, output_, 2);
    created_ = true;

    exchange::TextLines lines(content);
    std::string_view line;
    int32_t nareas = 0;
    if (!lines.next(line)) return fail(kReadError);
    const std::string title = exchange::fieldText(line, 0, 80);
    if (!lines.next(line) || !exchange::fieldInt(line, 0, 10, nareas)) return fail(kReadError);
    if (nareas < 1 || nareas > EXECOM.MAXITM) return fail(" ILLEGAL NO OF AREAS" + fortran::formatI(nareas, 8));
    std::memcpy(CMBCOM.CMBTTL, title.data(), 80);
    CMBCOM.HDR.NAREAS = nareas;
    int32_t wa = 1;
    // The header takes the announced count at once, so the loop below must write exactly that many
    // areas. The same wa is then handed to each CMBWAR call.
    CMBWHD(unit_, wa);
    DMPCHD();

    char previous[10];
    for (int32_t a = 0; a < nareas; ++a) {
      int32_t nz = 0;
      if (!lines.next(line) || !exchange::fieldInt(line, 10, 10, nz)) return fail(kReadError);
      const std::string area = exchange::fieldText(line, 0, 10);
      // Starts at 1, the value that passes, because the first area has no predecessor to compare
      // with.
      int32_t order = 1;
      if (a > 0) CMPNAM(area.data(), previous, order);
      if (order != 1) return fail(" AREA NAMES NOT IN INCREASING ORDER " + area);
      std::memcpy(previous, area.data(), 10);
      // Must come before the zone loop: nz bounds the indexes into ZONES and WEIGHT, which are
      // filled up to nz - 1.
      if (nz < 1 || nz > cmb::kMaxZones) return fail(" ILLEGAL NO ZONES " + area + fortran::formatI(nz, 6));
      std::memcpy(CMBCOM.ARNAME, area.data(), 10);
      CMBCOM.NZONES = nz;
      CMBCOM.ARZTYP = 0;
      for (int32_t z = 0; z < nz; ++z) {
        float w = 0.0f;
        if (!lines.next(line) || !exchange::fieldReal(line, 10, 10, 5, w)) return fail(kReadError);
        // The text gives 10 characters of a zone name; six blanks fill the 16-character entry that
        // CMPNAM and the copy below use.
        const std::string zone = exchange::fieldText(line, 0, 10) + "      ";
        if (z > 0) {
          // The previous zone is still in the record buffer, so no separate copy is kept as there
          // is for areas.
          CMPNAM(zone.data(), CMBCOM.ZONES[z - 1], order);
          if (order != 1) return fail(" ZONES IN AREA NOT IN INCREASING ORDER " + area);
        }
        std::memcpy(CMBCOM.ZONES[z], zone.data(), 16);
        // A zero weight stands for a full share and is stored as 1. This must precede the range
        // test, which refuses 0.
        if (w == 0.0f) w = 1.0f;
        // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
        if (!(w > 0.0f && w <= 1.0f)) return fail(" ILLEGAL WEIGHT " + area + fortran::formatF(w, 10, 5));
        CMBCOM.WEIGHT[z] = w;
      }
      CMBWAR(unit_, wa);
    }
    WACLOS(unit_);
    return true;
  }

  std::string message_, output_;
  int32_t unit_ = 0;
  bool created_ = false;
};

// Collects the whole text in memory before it touches the output. Each early return sets TSKOK to
// 0 and the value 1 is set only at the very end.
void areasToText() {
  const int32_t unit = EXECOM.LUNDAT[0];
  std::string text;
  try {
    int32_t wa = 1, status = 0;
    CMBRHD(unit, std::string(filnam::inputFull(24), filnam::kFull), wa, status);
    if (status != 0) {
      WACLOS(unit);
      EXECOM.TSKOK = 0;
      return;
    }
    DMPCHD();
    text = std::string(CMBCOM.CMBTTL, 80) + "\n" + fortran::formatI(CMBCOM.HDR.NAREAS, 10) + "\n";
    for (int32_t a = 0; a < CMBCOM.HDR.NAREAS; ++a) {
      CMBRAR(unit, wa);
      // A record the text could not make again is refused.
      if (textutil::trimmed(name10(CMBCOM.ARNAME)).empty() || CMBCOM.NZONES < 1) {
        WACLOS(unit);
        SHWMSG(" INVALID AREA RECORD NO" + fortran::formatI(a + 1, 6) + " IN AREAS FILE");
        EXECOM.TSKOK = 0;
        return;
      }
      // The columns match what option 1 reads: the name in 0 to 9, the number in 10 to 19. A zone
      // of weight 0.5 gives its name followed by three blanks and 0.50000.
      text += name10(CMBCOM.ARNAME) + fortran::formatI(CMBCOM.NZONES, 10) + "\n";
      // Only the first 10 of a zone's 16 characters go out, the width that option 1 takes in.
      for (int32_t z = 0; z < CMBCOM.NZONES; ++z)
        text += name10(CMBCOM.ZONES[z]) + fortran::formatF(CMBCOM.WEIGHT[z], 10, 5) + "\n";
    }
    WACLOS(unit);
  } catch (const WaError& e) {
    WACLOS(unit);
    SHWMSG(e.what());
    EXECOM.TSKOK = 0;
    return;
  }
  files::ResolvedPath path = files::resolvePath(std::string(filnam::outputFull(8), filnam::kFull));
  // Built beside the old file, which stays as it was when this fails.
  int32_t st = path.ok() ? 0 : path.status;
  if (st == 0) {
    std::string temp = outfile::start(path.path);
    st = hostio::writeFile(temp, text);
    if (st != 0) outfile::abandon(temp);
    else st = outfile::closed(temp);
  }
  if (st != 0) {
    SHWMSG(wafile::message("ERROR WRITING DATA FILE", path.ok() ? hostio::detail(path.path, st) : path.reason));
    EXECOM.TSKOK = 0;
    return;
  }
  EXECOM.TSKOK = 1;
}

}  // namespace

void ENTCMB(int32_t& op) {
  TSKBAN("ENTCMB");
  SHWTTL(0, "ENTER OR OUTPUT AREAS FILE");
  if (op == 1) AreasFromText().run();
  else if (op == 2) areasToText();
  else {
    SHWMSG("PARAM ENTCMB");
    EXECOM.TSKOK = 0;
  }
}
