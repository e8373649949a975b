// ENTCOM: a new attribute file from comma-delimited text whose first record
// holds the descriptions; option 2 skips one column after the names. The
// engine here also serves ENTATL. Records are known by their count of
// fields, not by lines. Attribute columns are gathered in batches that fit a
// fixed budget, and each attribute record is written once.
#include "exchange/entcom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "exchange/getval.h"
#include "exchange/importrun.h"
#include "files/attfile.h"
#include "files/filnam.h"
#include "files/namlst.h"
#include "files/pathres.h"
#include "files/stamps.h"
#include "files/textutil.h"
#include "files/wafile.h"

namespace exchange {

namespace {

constexpr char kComma = ',';
constexpr int32_t kMaxAttributes = 30000;

// Gives exactly n characters, cutting or blank-filling, so that callers can copy or compare a
// fixed width from the result.
std::string padded(const std::string& s, size_t n) {
  std::string r = s.substr(0, std::min(n, s.size()));
  r.resize(n, ' ');
  return r;
}

// Compares exactly 10 characters, so the caller must pass a name already padded to that width.
bool reservedName(const char* name) {
  return std::memcmp(name, "OUTSIDE   ", 10) == 0 || std::memcmp(name, "INTERNAL  ", 10) == 0;
}

// Works in two stages. The scans count attributes and items, note faults, sort the names and keep
// a first batch of columns in memory. Then the file is made, that batch is written, and the data
// are read again for each further batch. rows_ links sorted names to data rows throughout.
class Import {
 public:
  explicit Import(const DelimitedImport& job) : job_(job) {}

  void run() {
    const bool ok = attemptImport([this] { return body(); }, message_);
    // Several faults return from body with a stream still open, so both units are closed here
    // whatever the result.
    delim::closeStream(kDataUnit());
    delim::closeStream(kDescUnit());
    endImport(ok, message_, created_, [this] { leaveWithoutAttributes(unit_, namesWritten_); });
  }

 private:
  static int32_t kDataUnit() { return EXECOM.LUNDAT[2]; }
  static int32_t kDescUnit() { return EXECOM.LUNDAT[3]; }

  enum class Rec { Done, Last, None };

  bool fail(const std::string& message) {
    message_ = message;
    return false;
  }

  bool open(int32_t unit, const std::string& name) {
    files::ResolvedPath path = files::resolvePath(name);
    return path.ok() && delim::openStream(unit, path.path);
  }

  // Strings up to the end of record 1.
  void skipRecordOne(int32_t unit) {
    std::string s;
    bool eof = false, eor = false;
    while (delim::readString(unit, kComma, s, eof, eor) && !eor && !eof) {
    }
  }

  bool scanDescriptions() {
    SHWTTL(1, "SCAN DESCRIPTIONS");
    const int32_t unit = job_.descriptionsRecord ? kDataUnit() : kDescUnit();
    const std::string& name = job_.descriptionsRecord ? job_.data : job_.descriptions;
    if (!open(unit, name)) return fail("CANNOT OPEN INPUT FILE " + textutil::trimmed(name));
    // The heading of the name column, and of the ignored column if there is one, are strings but
    // not attributes. NAME,AREA,POP,JOBS with skipColumn gives count 4, skip 2 and two attributes.
    const int32_t skip = 1 + (job_.skipColumn ? 1 : 0);
    int64_t count = 0;
    std::string s;
    bool eof = false, eor = false;
    while (delim::readString(unit, kComma, s, eof, eor)) {
      ++count;
      // Storing stops one past the limit while counting goes on, so an overlong list is still
      // detected without being held in memory.
      if (count > skip && descriptions_.size() < static_cast<size_t>(kMaxAttributes) + 1)
        descriptions_.push_back(padded(s, 30));
      // A separate description file is read to its end whatever its record breaks; a description
      // record inside the data ends at its own break.
      if (eof || (job_.descriptionsRecord && eor)) break;
    }
    delim::closeStream(unit);
    const int64_t natt = count - skip;
    if (EXECOM.DBGLEV > 2) logLine("SCAN NOATT" + fortran::formatI(count, 5));
    if (natt > kMaxAttributes) return fail("TOO MANY ATTRIBUTES");
    if (natt < 1) return fail("NO ATTRIBUTES DEFINED");
    natt_ = static_cast<int32_t>(natt);
    return true;
  }

  // Notes the first fault of the data in reading order; the command shows it
  // where the values are stored, after the file is made.
  void fault(const std::string& message) {
    if (fault_.empty()) fault_ = message;
  }

  // One data record: the name, the ignored value, NATTR values; columns A0
  // to A1 - 1 go to OUT. CHECK converts every value to find faults.
  Rec record(int32_t unit, std::string& name, int32_t a0, int32_t a1, float* out, bool check) {
    bool eof = false, eor = false, overlong = false;
    // The end of the data at the name means that no further record follows.
    if (!delim::readString(unit, kComma, name, eof, eor) || eof) return Rec::None;
    if (check && reservedName(padded(name, 10).c_str())) fault("SYSTEM ERROR");
    if (job_.skipColumn && (!delim::readValue(unit, kComma, text_, eof, eor, overlong) || eof)) return Rec::None;
    for (int32_t a = 0; a < natt_; ++a) {
      if (!delim::readValue(unit, kComma, text_, eof, eor, overlong)) return Rec::None;
      // The data may end on the last value, which gives Last, but not sooner: with three
      // attributes, an end at the second gives None.
      if (eof && a + 1 < natt_) return Rec::None;
      const bool keep = a >= a0 && a < a1;
      if (keep || check) {
        double v = 0;
        float f = 0.0f;
        bool ok = !overlong && delim::toReal(text_, v) && !std::isnan(v);
        if (ok) {
          // Values above 1.0E35, infinity included, are stored as missing. Large negative values
          // are not: they convert normally down to the lowest float, and below that they are
          // invalid.
          if (v > 1.0E35) f = EXECOM.RMISS;
          else if (v < -static_cast<double>(std::numeric_limits<float>::max())) ok = false;
          else f = static_cast<float>(v);
        }
        if (!ok && check) fault("INVALID DATA " + padded(name, 20) + "  " + padded(text_, 20));
        if (keep) out[a - a0] = f;
      }
    }
    return eof ? Rec::Last : Rec::Done;
  }

  // The only pass that checks. It converts all columns of each record to find faults but keeps
  // just the first batch, appended to first_ row by row, so the later passes need no reporting.
  bool scanData(int32_t batch) {
    SHWTTL(1, "SCAN DATA");
    if (!open(kDataUnit(), job_.data)) return fail("CANNOT OPEN INPUT FILE " + textutil::trimmed(job_.data));
    if (job_.descriptionsRecord) skipRecordOne(kDataUnit());
    std::string name;
    std::vector<float> row(static_cast<size_t>(batch));
    for (;;) {
      Rec r = record(kDataUnit(), name, 0, batch, row.data(), true);
      if (r == Rec::None) break;
      // Tested before the name is stored, so names_ never exceeds MAXITM, the row count on which
      // the first batch width is based.
      if (static_cast<int32_t>(names_.size()) >= EXECOM.MAXITM) return fail("TOO MANY NAMES");
      std::array<char, 16> entry;
      std::string n16 = padded(name, 16);
      std::memcpy(entry.data(), n16.data(), 16);
      names_.push_back(entry);
      first_.insert(first_.end(), row.begin(), row.end());
      if (r == Rec::Last) break;
    }
    delim::closeStream(kDataUnit());
    if (names_.empty()) return fail("NO DATA");
    nitems_ = static_cast<int32_t>(names_.size());
    sorted_ = names_;
    rows_.resize(static_cast<size_t>(nitems_));
    // Rows are numbered from 1 in 16 bits, so the item limit must stay within 32767. After the
    // sort, rows_[p] is the data row of the name at sorted position p.
    for (int32_t i = 0; i < nitems_; ++i) rows_[static_cast<size_t>(i)] = static_cast<int16_t>(i + 1);
    auto* list = reinterpret_cast<char(*)[16]>(sorted_.data());
    SRTNMP(nitems_, list, rows_.data());
    if (EXECOM.DBGLEV > 2) {
      logLine("SCAN NAZONE" + fortran::formatI(nitems_, 5));
      for (int32_t i = 0; i < nitems_; ++i)
        logLine(fortran::line("(I5,1X,A10,I7)", {i + 1, std::string_view(list[i], 10), int32_t{rows_[static_cast<size_t>(i)]}}));
    }
    // The names list is searched by its first 10 characters: two items alike
    // there would share one entry's values.
    for (int32_t i = 1; i < nitems_; ++i)
      if (std::memcmp(list[i - 1], list[i], 10) == 0)
        return fail("DUPLICATE ITEM NAME " + textutil::trimmed(std::string(list[i], 10)));
    return true;
  }

  // Goes through the shared ATTCOM buffer, so description and units must be set before ATTWRC. The
  // units are blank because the text supplies none; a counts from 0 but records are numbered from
  // 1.
  void writeRecord(int32_t a, std::vector<float>& values) {
    std::memcpy(ATTCOM.ATDESC, descriptions_[static_cast<size_t>(a)].data(), 30);
    std::memset(ATTCOM.ATUNIT, ' ', 10);
    if (EXECOM.DBGLEV > 3)
      for (int32_t p = 0; p < nitems_; ++p)
        logLine(fortran::line("(' ATTR ZONE VAL',2I4,F10.3)", {a + 1, p + 1, values[static_cast<size_t>(p)]}));
    ATTWRC(unit_, a + 1, values.data());
  }

  bool body() {
    if (emptyInput(job_.data, message_) || (!job_.descriptionsRecord && emptyInput(job_.descriptions, message_)))
      return false;
    if (!scanDescriptions()) return false;
    // The item count is not known yet, so the width assumes the worst case of MAXITM rows. At
    // least one column is taken even when the budget is smaller than that.
    const int32_t perPass =
        static_cast<int32_t>(std::max<int64_t>(1, std::min<int64_t>(natt_, delimitedBudget / EXECOM.MAXITM)));
    if (!scanData(perPass)) return false;

    // Both scans have succeeded by now, so a missing input, a bad count or a duplicate name ends
    // the run before any output is made.
    newAttributeFile(job_.output, unit_, created_);
    writeItemNames(unit_, reinterpret_cast<const char*>(sorted_.data()), nitems_);
    namesWritten_ = true;

    SHWTTL(1, "PROCESS DESCRIPTIONS");
    GETTTL("ATTRIBUTE", ATTCOM.ATTTTL, "");
    // NATTR goes into the header ahead of the attribute records, so from here a failure depends on
    // the closing step given in run.
    ATTCOM.HDR.NATTR = natt_;
    int32_t wa = 1;
    ATTWHD(unit_, wa);

    SHWTTL(1, "PROCESS DATA");
    if (!fault_.empty()) return fail(fault_);
    std::vector<float> values(static_cast<size_t>(nitems_));
    for (int32_t a = 0; a < perPass; ++a) {
      // first_ is in data order and the record in name order. For names read as C, A, B, rows_ is
      // 2, 3, 1, so the record takes the second, third and first rows.
      for (int32_t p = 0; p < nitems_; ++p)
        values[static_cast<size_t>(p)] =
            first_[static_cast<size_t>(rows_[static_cast<size_t>(p)] - 1) * perPass + static_cast<size_t>(a)];
      writeRecord(a, values);
    }
    first_ = {};
    // Further columns: one more pass over the data for each batch.
    const int32_t later = static_cast<int32_t>(std::max<int64_t>(1, std::min<int64_t>(natt_, delimitedBudget / nitems_)));
    // The inverse of rows_, from data row to sorted position: for C, A, B it is 2, 0, 1. It lets a
    // later pass put each row in its sorted place while reading.
    std::vector<int32_t> position(static_cast<size_t>(nitems_));
    for (int32_t p = 0; p < nitems_; ++p) position[static_cast<size_t>(rows_[static_cast<size_t>(p)] - 1)] = p;
    std::vector<float> batch;
    std::string name;
    // With 7 attributes, perPass 3 and later 3, the passes cover columns 3 to 5 and then column 6
    // alone.
    for (int32_t a0 = perPass; a0 < natt_; a0 += later) {
      const int32_t a1 = std::min(natt_, a0 + later), width = a1 - a0;
      batch.assign(static_cast<size_t>(width) * nitems_, 0.0f);
      if (!open(kDataUnit(), job_.data)) return fail("CANNOT OPEN INPUT FILE " + textutil::trimmed(job_.data));
      if (job_.descriptionsRecord) skipRecordOne(kDataUnit());
      // Reads exactly as many records as the scan found. Running out sooner means that the data no
      // longer match the scan.
      for (int32_t r = 0; r < nitems_; ++r) {
        float* out = batch.data() + static_cast<size_t>(position[static_cast<size_t>(r)]) * width;
        if (record(kDataUnit(), name, a0, a1, out, false) == Rec::None) return fail("SYSTEM ERROR");
      }
      delim::closeStream(kDataUnit());
      for (int32_t a = a0; a < a1; ++a) {
        for (int32_t p = 0; p < nitems_; ++p)
          values[static_cast<size_t>(p)] = batch[static_cast<size_t>(p) * width + static_cast<size_t>(a - a0)];
        writeRecord(a, values);
      }
    }
    WACLOS(unit_);
    return true;
  }

  // A reference, not a copy: the job must outlive the Import, as it does in importDelimited.
  const DelimitedImport& job_;
  std::string message_, fault_, text_;
  std::vector<std::string> descriptions_;
  std::vector<std::array<char, 16>> names_, sorted_;
  std::vector<int16_t> rows_;
  std::vector<float> first_;  // the first batch of columns, row by row
  int32_t natt_ = 0, nitems_ = 0, unit_ = 0;
  bool created_ = false, namesWritten_ = false;
};

}  // namespace

void importDelimited(const DelimitedImport& job) {
  TSKBAN(job.code);
  SHWTTL(0, job.title);
  Import(job).run();
}

}  // namespace exchange

void ENTCOM(int32_t& op) {
  // Refused before a job is built, so the banner and title that importDelimited would show are
  // given here.
  if (op != 1 && op != 2) {
    TSKBAN("ENTCOM");
    SHWTTL(0, "ENTER COMMA DELIMITTED ATTRIBUTE DATA");
    SHWMSG("PARAM ENTCOM");
    EXECOM.TSKOK = 0;
    return;
  }
  exchange::DelimitedImport job;
  job.code = "ENTCOM";
  job.title = "ENTER COMMA DELIMITTED ATTRIBUTE DATA";
  job.data = std::string(filnam::inputFull(8), filnam::kFull);
  job.output = std::string(filnam::outputFull(3), filnam::kFull);
  // Option 2 drops the column after the names both from the descriptions and from each data
  // record, which keeps the two in step.
  job.skipColumn = op == 2;
  exchange::importDelimited(job);
}
