// ENTUSA: an attribute file of census tracts (option 10) or block groups
// (11) of the listed counties from the STF1A table files of a state, whose
// records run in parallel. A parameter file names the table fields wanted.
// Records are read whole from the header length on; the wanted records and
// the parameter lines are held in memory.
#include "exchange/entusa.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/itemlists.h"
#include "common/tskban.h"
#include "exchange/importrun.h"
#include "exchange/textlines.h"
#include "exchange/stdfields.h"
#include "files/attfile.h"
#include "files/dumps.h"
#include "files/filnam.h"
#include "files/namlst.h"
#include "files/pathres.h"
#include "files/stamps.h"
#include "files/textutil.h"
#include "files/wafile.h"

namespace stf1a {

namespace {
// Low byte first: the bytes 0x2C 0x01 give 300.
int32_t u16(const uint8_t* p) { return p[0] | (p[1] << 8); }
}  // namespace

// Error texts that end in a blank are waiting for the file name, which CensusImport::header adds;
// the others are complete. Keep that blank when changing a message.
bool readHeader(const uint8_t* data, size_t size, Header& h, std::string& error) {
  h = Header{};
  if (size < 32) return error = "ERROR READING HEADER OF ", false;
  // Each byte is widened before the shift, so a top byte of 128 or more cannot turn the count
  // negative.
  h.records = static_cast<int64_t>(data[4]) | (static_cast<int64_t>(data[5]) << 8) |
              (static_cast<int64_t>(data[6]) << 16) | (static_cast<int64_t>(data[7]) << 24);
  h.headerLength = u16(data + 8);
  h.recordLength = u16(data + 10);
  // The lower bound also keeps the later division by the record length from meeting a zero.
  if (h.recordLength < 50 || h.recordLength > 2000) return error = "INVALID RECORD LENGTH IN STF1A FILE HEADER", false;
  // Fields of lengths 3, 2 and 6 are thus placed at 1, 4 and 6.
  int32_t offset = 1;  // after the deletion flag
  // Block 0 is the file header, so descriptors start with block 1 at byte 32.
  for (int32_t block = 1;; ++block) {
    const size_t at = static_cast<size_t>(block) * 32;
    if (block >= kMaxBlocks) return error = "STF1A FILE HEADER HAS NO END WITHIN 455 BLOCKS: ", false;
    if (at >= size) return error = "ERROR READING HEADER OF ", false;
    // The terminator may be the last byte read, so it is looked for before a full block of 32
    // bytes is asked for.
    if (data[at] == 0x0D) {
      // The records must start after the terminator: one at byte 96 needs a header length of at
      // least 97.
      if (static_cast<size_t>(h.headerLength) < at + 1) return error = "ERROR READING HEADER OF ", false;
      return true;
    }
    if (at + 32 > size) return error = "ERROR READING HEADER OF ", false;
    Field f;
    const uint8_t* d = data + at;
    for (int k = 0; k < 11 && d[k] != 0; ++k) f.name += static_cast<char>(d[k]);
    // Noted from the raw bytes, so that a four-letter name can be told from longer names that
    // begin with it.
    f.nulFifth = d[4] == 0;
    f.length = d[16];
    f.offset = offset;
    offset += f.length;
    // offset is now one past the field, so a last field that ends exactly with the record is
    // accepted.
    if (offset > h.recordLength) return error = "FIELDS PAST THE RECORD LENGTH IN ", false;
    h.fields.push_back(f);
  }
}

// With K of 3, "STF1A0TX.DBF" becomes "STF1A3TX.DBF". The search keeps the last match, and a name
// that ends right after its "1A" is refused because there is no character to replace. K must be
// one digit, 0 to 9.
bool tableName(const std::string& name, int32_t k, std::string& out) {
  const size_t n = std::min<size_t>(name.size(), 46);
  size_t last = std::string::npos;
  for (size_t i = 0; i + 1 < n; ++i)
    if (name[i] == '1' && (name[i + 1] == 'A' || name[i + 1] == 'a')) last = i;
  if (last == std::string::npos || last + 2 >= name.size()) return false;
  out = name;
  out[last + 2] = static_cast<char>('0' + k);
  return true;
}

}  // namespace stf1a

namespace {

std::string slot(const char* p, size_t n) { return std::string(p, n); }

// One parameter line. A flag of 2 means two implied decimals in the field's values. given is set
// when a table first supplies the field, and keeps later tables from supplying it again.
struct Param {
  std::string name, desc, units;
  int32_t flag = 0;
  bool given = false;
};

// Where a geographic field lies in the record.
struct Place {
  // An offset of -1 must not be used to reach into a record; check found first, unless a real
  // default was passed to locate.
  int32_t offset = -1, length = 0;
  bool found = false;
};

// A table file streamed record by record after its header.
struct Table {
  // Use it in the order load, header, read: load opens the file, header sizes rec and moves to the
  // first record. It owns the open file, and copying is barred because two copies would close it
  // twice.
  stf1a::Header header;
  std::FILE* file = nullptr;
  std::vector<uint8_t> head;  // the header's bytes up to its terminator
  std::vector<uint8_t> rec;
  // next is the number of the record at the file position, so it must change along with every move
  // in the file.
  int64_t records = 0, next = 1;
  Table() = default;
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;
  ~Table() {
    if (file != nullptr) std::fclose(file);
  }
  // Record N (from 1, at or after the next one) into REC.
  bool read(int64_t n) {
    // Reading goes forward only. With next at 4, asking for 7 skips three records and leaves next
    // at 8; asking for 3 is refused.
    if (n < next || n > records) return false;
    if (n > next && std::fseek(file, static_cast<long>((n - next) * header.recordLength), SEEK_CUR) != 0) return false;
    next = n + 1;
    return std::fread(rec.data(), 1, rec.size(), file) == rec.size();
  }
};

// The steps run in order: counties, new output file, parameters, zones, attributes. zones picks
// the records from table 0 and keeps their numbers, and attributes fetches the same numbers from
// each table. Records are handled in file order but stored in sorted name order, with rank_
// leading from one to the other.
class CensusImport {
 public:
  explicit CensusImport(int32_t op) : op_(op) {}

  void run() {
    const bool ok = exchange::attemptImport([this] { return body(); }, message_, "INVALID PARAMETER FILE FORMAT");
    if (!ok) {
      // The message is empty when the user escapes from the county prompt, and then none is shown.
      if (!message_.empty()) SHWMSG(message_);
      // The file keeps a header that counts no attributes.
      if (created_) exchange::countNoAttributes(unit_);
    }
    WACLOS(unit_);
    EXECOM.TSKOK = ok ? 1 : 0;
    // Unreadable values do not fail the run; the user hears of them once, after it has succeeded.
    if (ok && invalid_) SHWMSG("INVALID VALUES WERE SET TO MISSING DATA");
  }

 private:
  bool fail(const std::string& m) {
    message_ = m;
    return false;
  }

  // Collects up to 100 codes. Zero ends the list only after at least one code, and numbers outside
  // 1 to 999 are simply asked for again.
  bool counties() {
    while (counties_.size() < 100) {
      int32_t v = 0;
      ASKINT("COUNTY CODE [001 TO 999, OOO=END LIST]: ", false, v);
      if (EXECOM.ESCFLG) return false;
      if (v == 0 && !counties_.empty()) break;
      if (v < 1 || v > 999) continue;
      char c[4];
      // Codes are kept as text with leading zeros, 7 as "007", because they are compared with the
      // characters of the record.
      std::snprintf(c, sizeof c, "%03d", v);
      counties_.push_back(c);
    }
    if (EXECOM.DBGLEV > 2)
      for (const std::string& c : counties_) logLine(" WANTED " + c);
    return true;
  }

  bool parameters() {
    SHWTTL(1, "PROCESS PARAMETER FILE");
    const std::string name = slot(filnam::inputFull(17), filnam::kFull);
    if (exchange::emptyInput(name, message_)) return false;
    files::ResolvedPath p = files::resolvePath(name);
    std::string content;
    if (!p.ok() || !exchange::readWholeFile(p.path, content)) return fail("INVALID PARAMETER FILE FORMAT");
    exchange::TextLines lines(content);
    std::string_view line;
    // The first line is read and passed over; the entries start with the second.
    if (!lines.next(line)) return fail("INVALID PARAMETER FILE FORMAT");
    const fortran::Format format("(A8,2X,A30,2X,A10,I3)");
    while (lines.next(line)) {
      if (params_.size() == 1000) return fail("TOO MANY ENTRIES IN PARAMETER FILE");
      Param q;
      // The sizes match the format's A8, A30 and A10, and the attribute writer later copies
      // exactly 30 and 10 bytes from the last two.
      q.name.resize(8);
      q.desc.resize(30);
      q.units.resize(10);
      if (fortran::read(format, line, {&q.name, &q.desc, &q.units, &q.flag}) != fortran::kOk ||
          (q.flag != 0 && q.flag != 2))
        return fail("INVALID PARAMETER FILE FORMAT");
      params_.push_back(q);
    }
    int32_t n = static_cast<int32_t>(params_.size());
    // The sorted list holds only names; pidx_ holds for each the number, from 1, of its entry in
    // params_. The limit of 1000 entries keeps these numbers within 16 bits.
    plist_.assign(static_cast<size_t>(n), {});
    pidx_.assign(static_cast<size_t>(n), 0);
    for (int32_t i = 0; i < n; ++i) {
      const std::string e = textutil::padded(params_[static_cast<size_t>(i)].name, 16);
      std::memcpy(plist_[static_cast<size_t>(i)].data(), e.data(), 16);
      pidx_[static_cast<size_t>(i)] = static_cast<int16_t>(i + 1);
    }
    auto* list = reinterpret_cast<char(*)[16]>(plist_.data());
    // Sorting moves the numbers along with the names. Dropping repeats lowers n, so nplist_ counts
    // distinct names and may be less than the size of params_.
    SRTNMP(n, list, pidx_.data());
    UNQNMP(list, pidx_.data(), n);
    nplist_ = n;
    return true;
  }

  // Opens table file K and reads its header blocks, at most up to the
  // block limit; false when it cannot be opened.
  bool load(int32_t k, Table& t, std::string& name) {
    // False is not an error in itself: zones fails on it for table 0, while attributes goes on to
    // the next table. No message is set here.
    if (!stf1a::tableName(input_, k, name)) return false;
    files::ResolvedPath p = files::resolvePath(name);
    if (!p.ok()) return false;
    t.file = std::fopen(p.path.c_str(), "rb");
    if (t.file == nullptr) return false;
    t.head.assign(32, 0);
    size_t got = std::fread(t.head.data(), 1, 32, t.file);
    t.head.resize(got);
    // The first byte of a block is read alone, as the terminator needs no full block after it. A
    // short read ends the loop and leaves got below 32; readHeader then judges what was read.
    for (int32_t block = 1; got == 32 && block < stf1a::kMaxBlocks; ++block) {
      const int c = std::fgetc(t.file);
      if (c == EOF) break;
      t.head.push_back(static_cast<uint8_t>(c));
      if (c == 0x0D) break;
      const size_t at = t.head.size();
      t.head.resize(at + 31);
      got = 1 + std::fread(t.head.data() + at, 1, 31, t.file);
      // Cuts the buffer to the bytes that came. From 32 bytes, a full block gives 64; one with
      // only 10 bytes after its first gives 43.
      t.head.resize(at - 1 + got);
    }
    return true;
  }

  // Works on the bytes that load has read, then settles the number of records and leaves the file
  // at the first one.
  bool header(Table& t, const std::string& name) {
    SHWTTL(1, "FIND FILE STRUCTURE OF " + prompts::trimmed(name));
    std::string error;
    if (!stf1a::readHeader(t.head.data(), t.head.size(), t.header, error)) {
      if (error.back() == ' ') error += prompts::trimmed(name);
      return fail(error);
    }
    std::fseek(t.file, 0, SEEK_END);
    const int64_t size = std::ftell(t.file);
    // Only whole records count. A size of 10300 with a header of 300 and records of 100 gives 100
    // records; a header count of 90 lowers that to 90, but one of 120 does not raise it.
    t.records = std::max<int64_t>(0, (size - t.header.headerLength) / t.header.recordLength);
    if (t.header.records > 0 && t.header.records < t.records) t.records = t.header.records;
    // Table::read moves relative to the current position, so the file has to stand at record 1
    // when next is set to 1.
    if (std::fseek(t.file, t.header.headerLength, SEEK_SET) != 0) t.records = 0;
    t.rec.assign(static_cast<size_t>(t.header.recordLength), 0);
    t.next = 1;
    if (EXECOM.DBGLEV > 2) {
      logLine(" FILE: " + prompts::trimmed(name));
      logLine(fortran::line("(' RECORD LENGTH',I6)", {t.header.recordLength}));
      for (const stf1a::Field& f : t.header.fields)
        logLine(fortran::line("(' HEADER REC: ',A11,2I6)", {std::string_view(textutil::padded(f.name, 11)), f.offset, f.length}));
    }
    return true;
  }

  // Compares only the start of each name, and the last match wins as the loop runs on. With
  // nulFifth the name must also end after four characters. The length is the caller's, not the one
  // in the descriptor.
  static Place locate(const stf1a::Header& h, const char* field, bool nulFifth, int32_t length, int32_t dflt) {
    Place p;
    p.offset = dflt;
    p.length = length;
    for (const stf1a::Field& f : h.fields) {
      if (f.name.compare(0, std::strlen(field), field) != 0) continue;
      if (nulFifth && !f.nulFifth) continue;
      p.offset = f.offset;
      p.found = true;
    }
    return p;
  }

  // The place must lie inside the record, which zones checks before its first call.
  static std::string text(const uint8_t* rec, const Place& p) {
    return std::string(reinterpret_cast<const char*>(rec) + p.offset, static_cast<size_t>(p.length));
  }

  // Fills recnos_, zoneNames_, rank_ and nitems_, on which attributes depends, and writes the
  // sorted names to the output.
  bool zones() {
    SHWTTL(1, "SCAN FIRST FILE");
    Table t;
    std::string name;
    if (!load(0, t, name)) return fail("FIRST STF1A FILE NOT PRESENT");
    if (!header(t, name)) return false;
    // The zones are counted from this file: its header may not promise more.
    if (t.header.records > t.records) return fail("STF1A FILE " + prompts::trimmed(name) + " HAS TOO FEW RECORDS");
    const stf1a::Header& h = t.header;
    // GEOCOMP alone has a usable default, offset 14, and so is not among the required fields
    // below.
    const Place sumlev = locate(h, "SUMLEV", false, 3, -1), geocomp = locate(h, "GEOCOMP", false, 2, 14),
                cnty = locate(h, "CNTY", true, 3, -1), tract = locate(h, "TRACTBNA", false, 6, -1),
                blckgr = locate(h, "BLCKGR", false, 1, -1);
    // The last three fields are only tested for being there; their places are not used.
    if (!sumlev.found || !blckgr.found || !tract.found || !cnty.found || !locate(h, "STATEFP", false, 0, 0).found ||
        !locate(h, "PLACEFP", false, 0, 0).found || !locate(h, "COUSUBFP", false, 0, 0).found)
      return fail("GEOG DEFN NOT FOUND IN STF1A FILE HEADER");
    for (const Place* p : {&sumlev, &geocomp, &cnty, &tract, &blckgr})
      if (p->offset + p->length > h.recordLength) return fail("GEOG DEFN NOT FOUND IN STF1A FILE HEADER");
    SHWTTL(1, "EXTRACT ZONE NAMES FROM " + prompts::trimmed(name));
    const std::string level = op_ == 10 ? "140" : "150";
    for (int64_t n = 1; n <= t.records; ++n) {
      if (!t.read(n)) return fail("ERROR READING " + prompts::trimmed(name));
      const uint8_t* rec = t.rec.data();
      // Records of another summary level or geographic component are passed over before the county
      // is looked up.
      if (text(rec, sumlev) != level || text(rec, geocomp) != "00") continue;
      if (std::find(counties_.begin(), counties_.end(), text(rec, cnty)) == counties_.end()) continue;
      if (static_cast<int32_t>(recnos_.size()) >= EXECOM.MAXITM) return fail("TOO MANY ZONE NAMES");
      // County 001, tract 400100 and block group 2 give "0014001002", which fills the 10
      // characters compared below; tracts use 9 of them.
      std::string z = text(rec, cnty) + text(rec, tract);
      if (op_ == 11) z += text(rec, blckgr);
      z = textutil::padded(z, 16);
      // NULs become blanks so that names made from unfilled fields sort and compare like padded
      // ones.
      for (char& c : z)
        if (c == '\0') c = ' ';
      std::array<char, 16> e;
      std::memcpy(e.data(), z.data(), 16);
      zoneNames_.push_back(e);
      // Record numbers are stored in rising order, which Table::read needs when attributes fetches
      // them again.
      recnos_.push_back(n);
      SHWTTL(1, "ZONE NO" + fortran::formatI(static_cast<int64_t>(recnos_.size()), 5) + " = " + z.substr(0, 10));
    }
    nitems_ = static_cast<int32_t>(recnos_.size());
    if (nitems_ < 2) return fail("NO ZONE NAMES FOUND - WRONG COUNTY CODE?");
    // Zone indexes move with the names: a state has more records than 16 bits hold.
    std::vector<std::array<char, 16>> sorted = zoneNames_;
    std::vector<int16_t> index(static_cast<size_t>(nitems_));
    for (int32_t i = 0; i < nitems_; ++i) index[static_cast<size_t>(i)] = static_cast<int16_t>(i + 1);
    auto* list = reinterpret_cast<char(*)[16]>(sorted.data());
    SRTNMP(nitems_, list, index.data());
    rank_.assign(static_cast<size_t>(nitems_), 0);
    // Turns the sorted order round: index gives the zone at each rank, rank_ the rank of each
    // zone. Zones read as C, A, B give index 2, 3, 1 and rank_ 3, 1, 2.
    for (int32_t r = 0; r < nitems_; ++r) rank_[static_cast<size_t>(index[static_cast<size_t>(r)] - 1)] = r + 1;
    // Equal names are neighbours after sorting, so one comparison with the entry before finds any
    // repeat.
    for (int32_t r = 1; r < nitems_; ++r)
      if (std::memcmp(list[r - 1], list[r], 10) == 0) return fail("REPEATED ATTRIBUTE VALUES IN STF1A FILE");
    if (EXECOM.DBGLEV > 2)
      for (int32_t i = 0; i < nitems_; ++i)
        logLine(fortran::line("(I5,1X,A10,6I7)", {i + 1, std::string_view(zoneNames_[static_cast<size_t>(i)].data(), 10),
                                                  static_cast<int64_t>(recnos_[static_cast<size_t>(i)]),
                                                  rank_[static_cast<size_t>(i)]}));
    std::memcpy(&TMPLST[0][0], sorted.data(), sorted.size() * 16);
    MAPCOM.NTEMP = nitems_;
    ATTHDR& hd = ATTCOM.HDR;
    // The names go to address 33, where ATWNAM points, and wa then gives the start of the
    // attribute records. The header at address 1 is written afterwards, when that start is known.
    int32_t wa = 33;
    WAPUTC(unit_, &TMPLST[0][0], nitems_ * 16, wa);
    hd.NITEMS = nitems_;
    hd.ATWNAM = 33;
    hd.ATWREC = wa;
    hd.ATSIZE = 11 + nitems_;
    wa = 1;
    ATTWHD(unit_, wa);
    return true;
  }

  // F15.d of a field's text; RMISS when it does not read.
  float value(const uint8_t* rec, const stf1a::Field& f, int32_t flag) {
    const size_t len = static_cast<size_t>(std::min(f.length, 15));
    std::string_view s(reinterpret_cast<const char*>(rec) + f.offset, len);
    double v = 0;
    // The range test is written as "not inside", so that a NaN fails it as well, and it keeps the
    // value within what a float can hold.
    if (s.find('\0') != std::string_view::npos || fortran::readReal(s, flag == 2 ? 2 : 0, v) != fortran::kOk ||
        !(v > -3.4e38 && v < 3.4e38)) {
      invalid_ = true;
      return EXECOM.RMISS;
    }
    return static_cast<float>(v);
  }

  // Tries tables 0 to 9 and stops early once every distinct field name has been found.
  bool attributes() {
    std::vector<float> values(static_cast<size_t>(nitems_));
    int32_t pending = nplist_;  // the distinct field names
    for (int32_t k = 0; k <= 9 && pending > 0; ++k) {
      // A new Table for each file, table 0 included, since its earlier reader has run forward past
      // the records wanted here.
      Table t;
      std::string name;
      if (!load(k, t, name)) continue;
      SHWTTL(1, "EXTRACT WANTED RECORDS FROM " + prompts::trimmed(name));
      if (!header(t, name)) return false;
      // The wanted records, in zone order, in one pass.
      const size_t len = static_cast<size_t>(t.header.recordLength);
      // Takes record length times zones: 2000 zones with records of 1500 bytes need 3,000,000
      // bytes. Each field can then be gathered from memory without going back in the file.
      std::vector<uint8_t> wanted(len * static_cast<size_t>(nitems_));
      for (int32_t z = 0; z < nitems_; ++z) {
        // The tables run in parallel, so the numbers found in table 0 pick the same zones here; a
        // table that is too short fails the run.
        if (!t.read(recnos_[static_cast<size_t>(z)]))
          return fail("STF1A FILE " + prompts::trimmed(name) + " HAS TOO FEW RECORDS");
        std::memcpy(wanted.data() + len * static_cast<size_t>(z), t.rec.data(), len);
        if (EXECOM.DBGLEV > 3) logLine(" KKKREC" + fortran::formatI(recnos_[static_cast<size_t>(z)], 8));
      }
      for (const stf1a::Field& f : t.header.fields) {
        // Table fields start with P0 or H0; other fields are passed over even if the parameter
        // file names them.
        if (f.name.compare(0, 2, "P0") != 0 && f.name.compare(0, 2, "H0") != 0) continue;
        const std::string key = textutil::padded(f.name, 10);
        const int32_t at = NAMIDX(key.data(), reinterpret_cast<const char(*)[16]>(plist_.data()), nplist_);
        if (at == 0) continue;
        // Both steps count from 1: at is the place in the sorted list, and pidx_ there gives the
        // entry in params_.
        Param& q = params_[static_cast<size_t>(pidx_[static_cast<size_t>(at - 1)] - 1)];
        // The first table that has the field supplies it; the same name in a later table is
        // ignored.
        if (q.given) continue;
        q.given = true;
        --pending;
        if (EXECOM.DBGLEV > 2) logLine(" " + f.name + " MATCHED - NOWTAB NUMTAB NATFIL" + fortran::formatI(k, 6));
        std::fill(values.begin(), values.end(), EXECOM.RMISS);
        bool any = false;
        for (int32_t z = 0; z < nitems_; ++z) {
          const float v = value(wanted.data() + len * static_cast<size_t>(z), f, q.flag);
          // z counts zones in file order, but the record must follow the sorted names already
          // written, so the value goes to the zone's rank.
          values[static_cast<size_t>(rank_[static_cast<size_t>(z)] - 1)] = v;
          any = any || v != EXECOM.RMISS;
        }
        // A field with no value in any zone gets no record and uses up no attribute number. It
        // still counts as found and is not named in the warning below.
        if (!any) continue;
        ++ATTCOM.HDR.NATTR;
        std::memcpy(ATTCOM.ATDESC, q.desc.data(), 30);
        std::memcpy(ATTCOM.ATUNIT, q.units.data(), 10);
        ATTWRC(unit_, ATTCOM.HDR.NATTR, values.data());
        SHWTTL(1, q.desc + " " + q.units);
        if (EXECOM.DBGLEV > 2) {
          logLine(fortran::line("(I5,1X,A8,1X,A30,1X,A10)", {ATTCOM.HDR.NATTR, std::string_view(q.name),
                                                             std::string_view(q.desc), std::string_view(q.units)}));
          std::vector<fortran::Item> items(values.begin(), values.end());
          for (const std::string& l : fortran::write(fortran::Format("(1X,8G12.5)"), items)) logLine(l);
        }
      }
    }
    std::string missing;
    // Goes through the distinct names only, so a field listed twice is reported once.
    for (int32_t i = 0; i < nplist_; ++i) {
      const Param& q = params_[static_cast<size_t>(pidx_[static_cast<size_t>(i)] - 1)];
      if (!q.given) missing += " " + prompts::trimmed(q.name);
    }
    if (!missing.empty()) {
      const std::string w = "WARNING - FIELDS IN NO STF1A FILE:" + missing;
      // A long warning is cut to 70 characters: 66 of text and 4 for the blank and dots.
      SHWMSG(w.size() > 70 ? w.substr(0, 66) + " ..." : w);
    }
    const int32_t natt = ATTCOM.HDR.NATTR;
    if (natt == 0) return fail("NO ATTRIBUTES EXTRACTED");
    int32_t wa = 1;
    // Until this write the header on file does not show the final number of attributes.
    ATTWHD(unit_, wa);
    DMPAHD();
    return true;
  }

  bool body() {
    if (op_ != 10 && op_ != 11) return fail("PARAM ENTUSA");
    input_ = slot(filnam::inputFull(8), filnam::kFull);
    // Asked before the output is opened, so escaping here leaves that file untouched.
    if (!counties()) return false;
    // A new file holds a valid empty header from the start.
    unit_ = EXECOM.LUNDAT[0];
    const std::string output = slot(filnam::outputFull(3), filnam::kFull);
    WAOPEN(unit_, output, 2);
    created_ = true;
    logLine("");
    logLine(std::string(" ").append(prompts::trimmed(slot(filnam::outputBase(3), filnam::kBase))));
    logLine("");
    std::memset(ATTCOM.ATTTTL, ' ', 80);
    ATTCOM.HDR = ATTHDR{};
    ATTCOM.HDR.ATWNAM = ATTCOM.HDR.ATWREC = 33;
    ATTCOM.HDR.ATSIZE = 11;
    int32_t wa = 1;
    ATTWHD(unit_, wa);
    // The title is asked for after the empty header is on file, so the header is written a second
    // time to hold it.
    GETTTL("ATTRIBUTE", ATTCOM.ATTTTL, "");
    wa = 1;
    ATTWHD(unit_, wa);
    if (!parameters()) return false;
    std::string probe;
    // Tried here only to give a clear message; otherwise load would fail and the user would read
    // that the first file is not present.
    if (!stf1a::tableName(input_, 0, probe)) return fail("FILE NAME DOESNT CONTAIN \"1A\" TEXT STRING");
    // The order matters: attributes needs the record numbers and ranks that zones leaves behind,
    // and is not run if zones fails.
    return zones() && attributes();
  }

  int32_t op_;
  std::string message_, input_;
  std::vector<std::string> counties_;
  std::vector<Param> params_;
  std::vector<std::array<char, 16>> plist_, zoneNames_;
  std::vector<int16_t> pidx_;
  int32_t nplist_ = 0, nitems_ = 0, unit_ = 0;
  // Record numbers of the wanted zones in table 0, counted from 1, in file order.
  std::vector<int64_t> recnos_;
  // For each zone in file order, its place from 1 among the sorted names.
  std::vector<int32_t> rank_;
  bool created_ = false, invalid_ = false;
};

}  // namespace

void ENTUSA(int32_t& op) {
  TSKBAN("ENTUSA");
  SHWTTL(0, "ENTER USA CENSUS STF FILES");
  CensusImport(op).run();
}
