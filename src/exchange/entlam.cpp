// ENTLAM: a new attribute file from a LAMM text: the counts, one description
// a line, then per item in increasing order of name its name and values in
// free format, each item's read starting on a new line. Values are stored as
// read; a value the text leaves null is missing. Columns are gathered in
// batches within the delimited imports' budget, each record written once.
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
#include "exchange/entcom.h"
#include "exchange/importrun.h"
#include "exchange/stdfields.h"
#include "exchange/textlines.h"
#include "files/attfile.h"
#include "files/filnam.h"
#include "files/pathres.h"
#include "files/stamps.h"
#include "files/wafile.h"

namespace {

constexpr const char* kReadError = "ERROR READING LAMM FORMAT FILE";
constexpr int32_t kMaxAttributes = 1000;

// The text's lines as the list-directed reader takes them.
class LineSource : public fortran::RecordSource {
 public:
  explicit LineSource(std::string_view text) : lines_(text) {}
  bool next(std::string& record) override {
    std::string_view line;
    if (!lines_.next(line)) return false;
    record.assign(line);
    return true;
  }

 private:
  exchange::TextLines lines_;
};

class LammImport {
 public:
  void run() {
    const bool ok = exchange::attemptImport([this] { return body(); }, message_);
    exchange::endImport(ok, message_, created_,
                        [this] { exchange::leaveWithoutAttributes(unit_, namesWritten_); });
  }

 private:
  bool fail(const std::string& m) {
    message_ = m;
    return false;
  }

  // The counts and the descriptions; SOURCE is left at the first item.
  bool start(LineSource& source, bool keep) {
    if (fortran::readList(source, {&nitem_, &natt_}) != fortran::kOk) return fail(kReadError);
    if (natt_ < 1 || natt_ > kMaxAttributes) return fail("ILLEGAL NUMBER OF ATTRIBUTES");
    if (nitem_ < 1 || nitem_ > EXECOM.MAXITM) return fail("ILLEGAL NUMBER OF ZONES/SITES/LINES");
    std::string line;
    for (int32_t a = 0; a < natt_; ++a) {
      if (!source.next(line)) return fail(kReadError);
      if (keep) descriptions_.push_back(exchange::fieldText(line, 0, 30));
    }
    return true;
  }

  // Every item's record; columns A0 to A1 - 1 go to BATCH, item by item.
  bool items(LineSource& source, int32_t a0, int32_t a1, std::vector<float>& batch, bool first) {
    std::vector<float> values(static_cast<size_t>(natt_));
    std::vector<fortran::Target> targets;
    char name[16];
    targets.push_back(fortran::Chars{name, 16});
    for (float& v : values) targets.push_back(&v);
    for (int32_t z = 0; z < nitem_; ++z) {
      std::memset(name, ' ', 16);
      std::fill(values.begin(), values.end(), EXECOM.RMISS);
      if (fortran::readList(source, targets) != fortran::kOk) return fail(kReadError);
      if (first) std::memcpy(names_[static_cast<size_t>(z)].data(), name, 16);
      for (int32_t a = a0; a < a1; ++a) {
        float v = values[static_cast<size_t>(a)];
        if (EXECOM.DBGLEV > 3) logLine(fortran::line("(' ATTR ZONE VAL',2I4,F10.3)", {a + 1, z + 1, v}));
        batch[static_cast<size_t>(a - a0) * nitem_ + static_cast<size_t>(z)] = v;
      }
    }
    return true;
  }

  bool body() {
    const std::string input(filnam::inputFull(8), filnam::kFull);
    if (exchange::emptyInput(input, message_)) return false;
    files::ResolvedPath path = files::resolvePath(input);
    std::string content;
    if (!path.ok() || !exchange::readWholeFile(path.path, content)) return fail(kReadError);
    LineSource source(content);
    if (!start(source, true)) return false;

    exchange::newAttributeFile(std::string(filnam::outputFull(3), filnam::kFull), unit_, created_);
    names_.assign(static_cast<size_t>(nitem_), {});
    for (auto& n : names_) n.fill(' ');
    exchange::writeItemNames(unit_, names_[0].data(), nitem_);
    namesWritten_ = true;
    GETTTL("ATTRIBUTE", ATTCOM.ATTTTL, "");
    ATTCOM.HDR.NATTR = natt_;
    int32_t wa = 1;
    ATTWHD(unit_, wa);

    const int32_t perPass =
        static_cast<int32_t>(std::max<int64_t>(1, std::min<int64_t>(natt_, exchange::delimitedBudget / nitem_)));
    std::vector<float> batch;
    for (int32_t a0 = 0; a0 < natt_; a0 += perPass) {
      const int32_t a1 = std::min(natt_, a0 + perPass);
      batch.assign(static_cast<size_t>(a1 - a0) * nitem_, 0.0f);
      if (a0 > 0) {
        source = LineSource(content);
        if (!start(source, false)) return false;
      }
      if (!items(source, a0, a1, batch, a0 == 0)) return false;
      for (int32_t a = a0; a < a1; ++a) {
        std::memcpy(ATTCOM.ATDESC, descriptions_[static_cast<size_t>(a)].data(), 30);
        std::memset(ATTCOM.ATUNIT, ' ', 10);
        ATTWRC(unit_, a + 1, batch.data() + static_cast<size_t>(a - a0) * nitem_);
      }
    }
    for (int32_t z = 0; z < nitem_; ++z) {
      const auto& n = names_[static_cast<size_t>(z)];
      if (EXECOM.DBGLEV > 2) logLine(" ZONE NAME " + std::string(n.data(), 16));
      if (z > 0 && !(std::memcmp(names_[static_cast<size_t>(z - 1)].data(), n.data(), 16) < 0))
        return fail("NAMES NOT SORTED");
    }
    wa = 33;
    WAPUTC(unit_, names_[0].data(), 16 * nitem_, wa);
    WACLOS(unit_);
    return true;
  }

  std::string message_;
  std::vector<std::string> descriptions_;
  std::vector<std::array<char, 16>> names_;
  int32_t nitem_ = 0, natt_ = 0, unit_ = 0;
  bool created_ = false, namesWritten_ = false;
};

}  // namespace

// The option is not used.
void ENTLAM(int32_t&) {
  TSKBAN("ENTLAM");
  SHWTTL(0, "ENTER LAMM FILE");
  LammImport().run();
}
