#include "files/wafile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <sys/stat.h>
#include <vector>

#include "common/fortran.h"
#include "common/hostio.h"
#include "common/outfile.h"
#include "files/pathres.h"

namespace {

constexpr int32_t kWords = wafile::kWordsPerRecord;
constexpr int32_t kRecordBytes = kWords * 4;
// Records held per file: a run of consecutive records, so that sequential
// work costs one host call per run instead of one per record. Writes still
// reach the file only when their record leaves the cache or at close.
constexpr int32_t kCacheRecords = 256;
constexpr int32_t kNotOpen = -200;
constexpr int32_t kAboveHigh = -10;
constexpr int32_t kShortRecord = EIO;
constexpr int32_t kMemoryWrites = 3;

// One open file. The first five fields are those of the layer's table;
// BUFFERED is the first record of the cache run.
struct Slot {
  int32_t unit = 0;
  int32_t buffered = -1;
  int32_t modified = 0;
  int32_t high = 0;
  int32_t mode = 0;
  int fd = -1;
  std::string path;
  std::string name;      // as the caller gave it, for the messages
  std::string building;  // mode 2: the temporary file, put in place at close
  // Mode 3: the records written, kept here instead of in the file.
  std::map<int64_t, std::vector<int32_t>> memory;
  int32_t count = 0;  // records in the run
  // Leading records of the run that came whole from the file and lie at or
  // below H: reads within them need no per-record check.
  int32_t readable = 0;
  // The highest record number written into the run but not yet to the file.
  int32_t pendingHigh = 0;
  std::vector<int32_t> words;
  std::array<uint8_t, kCacheRecords> dirty{};
  // Records at or below H that the file does not hold (a cut-off file).
  std::array<uint8_t, kCacheRecords> missing{};
};

std::array<Slot, wafile::kSlots>& table() {
  static std::array<Slot, wafile::kSlots> t;
  return t;
}

// Calls come in runs on one unit; the slot last found is tried first. A
// closed slot has unit 0, so the memo never outlives its file.
Slot* recentSlot = nullptr;

Slot* scanSlots(int32_t unit) {
  if (unit == 0) return nullptr;
  for (Slot& s : table())
    if (s.unit == unit) return recentSlot = &s;
  return nullptr;
}

inline Slot* findSlot(int32_t unit) {
  if (recentSlot && recentSlot->unit == unit && unit != 0) return recentSlot;
  return scanSlots(unit);
}

// Words stand little-endian on disk whatever the host.
void toDisk(int32_t* w, int32_t n) {
  if constexpr (std::endian::native == std::endian::big)
    for (int32_t i = 0; i < n; ++i) {
      uint32_t v = static_cast<uint32_t>(w[i]);
      w[i] = static_cast<int32_t>((v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24));
    }
}
void fromDisk(int32_t* w, int32_t n) { toDisk(w, n); }

// Fortran-style right-justified integer field, asterisks when it does not fit.
std::string intField(int64_t v, int width) { return fortran::formatI(v, width); }

// The file and the system's reason, for a status the host gave; the last
// one is kept for the commands' own failure messages.
std::string lastDetail;
std::string hostDetail(const std::string& name, int32_t st) {
  if (st <= 0 || name.empty()) return std::string();
  return lastDetail = hostio::detail(name, st);
}

WaError transferError(int32_t st, int32_t unit, const std::string& name = {}) {
  return WaError(" WARW - IO ERROR NO" + intField(st, 10) + " ON LUN" + intField(unit, 4), st, hostDetail(name, st));
}

// The file's own name without its directories.
std::string baseName(const std::string& name) {
  std::string n = name.substr(0, name.find_first_of(std::string(" \0", 2)));
  size_t cut = n.find_last_of("\\/:");
  return cut == std::string::npos ? n : n.substr(cut + 1);
}

// A file that holds fewer records than its header or its pointers promise.
WaError damagedError(const std::string& name, const std::string& layer, int32_t st) {
  return WaError(baseName(name) + " CUT SHORT OR DAMAGED: " + layer, st);
}

std::string nameField(const std::string& name) {
  std::string s = name.substr(0, std::min<size_t>(name.size(), 50));
  s.resize(50, ' ');
  return s;
}

int32_t writeAll(int fd, const void* data, size_t bytes, off_t offset) {
  return hostio::writeAll(fd, data, bytes, offset);
}

// Reads up to BYTES; returns the count read, or -errno.
ssize_t readSome(int fd, void* data, size_t bytes, off_t offset) {
  char* p = static_cast<char*>(data);
  size_t got = 0;
  while (got < bytes) {
    ssize_t k = pread(fd, p + got, bytes - got, offset + static_cast<off_t>(got));
    if (k < 0) {
      if (errno == EINTR) continue;
      return -(errno ? errno : EIO);
    }
    if (k == 0) break;
    got += static_cast<size_t>(k);
  }
  return static_cast<ssize_t>(got);
}

off_t recordOffset(int64_t dataRecord) { return static_cast<off_t>(dataRecord + 1) * kRecordBytes; }

// Writes every modified record of the run back, a consecutive stretch at a
// time, raising H as the records reach the file.
int32_t flush(Slot& s) {
  if (!s.modified) return 0;
  int32_t i = 0;
  while (i < s.count) {
    if (!s.dirty[i]) {
      ++i;
      continue;
    }
    int32_t j = i;
    while (j < s.count && s.dirty[j]) ++j;
    int32_t* first = s.words.data() + static_cast<size_t>(i) * kWords;
    size_t n = static_cast<size_t>(j - i) * kWords;
    if (s.mode == kMemoryWrites) {
      for (int32_t k = i; k < j; ++k) {
        const int32_t* r = s.words.data() + static_cast<size_t>(k) * kWords;
        s.memory[static_cast<int64_t>(s.buffered) + k].assign(r, r + kWords);
      }
    } else {
      toDisk(first, static_cast<int32_t>(n));
      int32_t st = writeAll(s.fd, first, n * 4, recordOffset(static_cast<int64_t>(s.buffered) + i));
      fromDisk(first, static_cast<int32_t>(n));
      if (st != 0) return st;
    }
    int64_t top = static_cast<int64_t>(s.buffered) + j - 1 + 2;
    if (top > s.high) s.high = static_cast<int32_t>(top);
    std::fill(s.dirty.begin() + i, s.dirty.begin() + j, 0);
    i = j;
  }
  s.modified = 0;
  s.pendingHigh = 0;
  return 0;
}

void dropRun(Slot& s) {
  if (wafile::viewWindow.unit == s.unit) wafile::viewWindow = {};
  s.buffered = -1;
  s.count = 0;
  s.readable = 0;
  s.dirty.fill(0);
  s.missing.fill(0);
  s.modified = 0;
  s.pendingHigh = 0;
}

// Brings data record REC into the run: a run of one record, or of a whole
// cache's worth when REC continues the run before it.
int32_t load(Slot& s, int64_t rec) {
  int32_t st = flush(s);
  if (st != 0) return st;
  bool sequential = s.buffered >= 0 && rec == static_cast<int64_t>(s.buffered) + s.count;
  int32_t n = sequential ? kCacheRecords : 1;
  if (rec + n - 1 > INT32_MAX - 2) n = static_cast<int32_t>(INT32_MAX - 2 - rec + 1);
  dropRun(s);
  // Records at or below H come from the file; those above are new, and
  // so are zeros.
  int64_t inFile = std::clamp<int64_t>(static_cast<int64_t>(s.high) - 1 - rec, 0, n);
  int64_t whole = 0;
  if (inFile > 0) {
    ssize_t got = readSome(s.fd, s.words.data(), static_cast<size_t>(inFile) * kRecordBytes, recordOffset(rec));
    if (got < 0) return static_cast<int32_t>(-got);
    whole = got / kRecordBytes;
    fromDisk(s.words.data(), static_cast<int32_t>(whole * kWords));
    for (int64_t k = whole; k < inFile; ++k) s.missing[k] = 1;
  }
  std::fill(s.words.begin() + whole * kWords, s.words.begin() + static_cast<int64_t>(n) * kWords, 0);
  s.buffered = static_cast<int32_t>(rec);
  s.count = n;
  s.readable = static_cast<int32_t>(whole);
  // Records written in memory stand over those of the file.
  for (auto it = s.memory.lower_bound(rec); it != s.memory.end() && it->first < rec + n; ++it) {
    int64_t k = it->first - rec;
    std::copy(it->second.begin(), it->second.end(), s.words.begin() + k * kWords);
    s.missing[k] = 0;
    s.readable = std::min<int32_t>(s.readable, static_cast<int32_t>(k));
  }
  return 0;
}

// The cached words of data record REC, loading it when needed.
int32_t* record(Slot& s, int64_t rec, bool write, int32_t& status) {
  if (s.buffered < 0 || rec < s.buffered || rec >= static_cast<int64_t>(s.buffered) + s.count) {
    status = load(s, rec);
    if (status != 0) return nullptr;
  }
  int64_t i = rec - s.buffered;
  if (s.missing[i]) {
    status = kShortRecord;
    return nullptr;
  }
  // A record above H that has not been written since it came into the run
  // was never written at all, unless a later record of the run was: then
  // it is a hole, as it would be once that record reached the file.
  if (!write && !s.dirty[i] && rec + 2 > std::max(s.high, s.pendingHigh)) {
    status = kAboveHigh;
    return nullptr;
  }
  if (write) {
    s.dirty[i] = 1;
    s.modified = 1;
    s.pendingHigh = std::max(s.pendingHigh, static_cast<int32_t>(rec + 2));
  }
  status = 0;
  return s.words.data() + i * kWords;
}

// Words FIRST to LAST (from 0) when they lie in records of the run that
// can be read as they stand.
const int32_t* cached(const Slot& s, int64_t first, int64_t last) {
  int64_t off = first - static_cast<int64_t>(s.buffered) * kWords;
  int64_t room = static_cast<int64_t>(s.readable) * kWords - off;
  if (s.readable == 0 || off < 0 || last - first >= room) return nullptr;
  return s.words.data() + off;
}

// Moves N words at word address WA; the split into record pieces follows
// from the addresses alone.
int32_t transfer(int32_t unit, void* data, int32_t n, int32_t wa, bool write) {
  Slot* s = findSlot(unit);
  if (!s) return kNotOpen;
  if (n <= 0) return 0;
  if (write && s->mode == -1) return EBADF;
  int64_t first = static_cast<int64_t>(wa) - 1;
  int64_t last = first + n - 1;
  if (first < 0 || last > INT32_MAX - 1) return kAboveHigh;
  // Most calls lie in the cached run: one copy, no per-record steps.
  if (!write) {
    if (const int32_t* from = cached(*s, first, last)) {
      std::memcpy(data, from, static_cast<size_t>(n) * 4);
      return 0;
    }
  } else if (s->buffered >= 0) {
    // A write within one record of the run marks just that record.
    int64_t off = first - static_cast<int64_t>(s->buffered) * kWords;
    int64_t i = off / kWords;
    if (off >= 0 && i < s->count && off % kWords + n <= kWords && !s->missing[i]) {
      s->dirty[i] = 1;
      s->modified = 1;
      s->pendingHigh = std::max(s->pendingHigh, static_cast<int32_t>(s->buffered + i + 2));
      std::memcpy(s->words.data() + off, data, static_cast<size_t>(n) * 4);
      return 0;
    }
  }
  char* p = static_cast<char*>(data);
  int64_t w = first;
  while (w <= last) {
    int64_t rec = w / kWords;
    int64_t off = w % kWords;
    int64_t take = std::min<int64_t>(kWords - off, last - w + 1);
    int32_t st = 0;
    int32_t* r = record(*s, rec, write, st);
    if (!r) return st;
    if (write)
      std::memcpy(r + off, p, static_cast<size_t>(take) * 4);
    else
      std::memcpy(p, r + off, static_cast<size_t>(take) * 4);
    p += take * 4;
    w += take;
  }
  return 0;
}

void transferOrThrow(int32_t unit, void* data, int32_t n, int32_t& wa, bool write) {
  int32_t st = transfer(unit, data, n, wa, write);
  if (st != 0) {
    // A file that existed before this run promised these words: it is
    // damaged. A new file read above what was written is the caller's fault.
    const Slot* s = findSlot(unit);
    bool existing = s && s->mode != 0 && s->mode != 2;
    if (s && (st == kShortRecord || (st == kAboveHigh && existing && !write))) {
      throw damagedError(s->name, "WARW - IO ERROR NO " + std::to_string(st) + " ON LUN " + std::to_string(unit), st);
    }
    throw transferError(st, unit, s ? s->name : std::string());
  }
  if (n > 0) wa += n;
}

int32_t openSlot(int32_t unit, const std::string& name, int32_t mode) {
  if (unit == 0 || findSlot(unit)) return kNotOpen;
  Slot* s = nullptr;
  for (Slot& t : table())
    if (t.unit == 0) {
      s = &t;
      break;
    }
  if (!s) return kNotOpen;
  if (mode < -1 || mode > kMemoryWrites) return EINVAL;
  files::ResolvedPath where = files::resolvePath(name);
  if (!where.ok()) return where.status;
  int flags = O_CLOEXEC;
  std::string host = where.path;
  std::string building;
  if (mode == -1 || mode == kMemoryWrites) {
    flags |= O_RDONLY;
    host = outfile::redirect(host);
  } else if (mode == 1) {
    flags |= O_RDWR;
    host = outfile::redirect(host);
  } else if (mode == 2) {
    // Only a file can be replaced by a new one.
    struct stat st;
    if (::stat(host.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    building = outfile::start(host);
    host = building;
  }
  // A new or scratch file is made afresh: a link standing at its name is
  // removed, not written through.
  int fd = mode == 0 || mode == 2 ? hostio::createFresh(host, true) : ::open(host.c_str(), flags, 0666);
  if (fd < 0 && (mode == 0 || mode == 2)) errno = -fd;
  if (fd < 0) {
    int32_t st = errno ? errno : EIO;
    if (!building.empty()) outfile::abandon(building);
    return st;
  }
  int32_t high = 0;
  if (mode == -1 || mode == 1 || mode == kMemoryWrites) {
    std::array<int32_t, kWords> header{};
    ssize_t got = readSome(fd, header.data(), kRecordBytes, 0);
    if (got != kRecordBytes) {
      ::close(fd);
      return got < 0 ? static_cast<int32_t>(-got) : kShortRecord;
    }
    fromDisk(header.data(), kWords);
    high = header[0];
  }
  s->unit = unit;
  s->mode = mode;
  s->high = high;
  s->fd = fd;
  s->path = host;
  s->name = name;
  s->building = building;
  s->memory.clear();
  // A buffer left by an earlier file is reused: load() writes every word
  // of a run before it is read.
  s->words.resize(static_cast<size_t>(kCacheRecords) * kWords);
  dropRun(*s);
  return 0;
}

int32_t closeSlot(Slot& s) {
  int32_t st = flush(s);
  if (st == 0 && s.mode != -1 && s.mode != kMemoryWrites) {
    std::array<int32_t, kWords> header{};
    header[0] = s.high;
    toDisk(header.data(), kWords);
    st = writeAll(s.fd, header.data(), kRecordBytes, 0);
  }
  if (::close(s.fd) != 0 && st == 0) st = errno ? errno : EIO;
  if (s.mode == 0) ::unlink(s.path.c_str());
  if (!s.building.empty()) {
    if (st == 0) st = outfile::closed(s.building);
    else outfile::abandon(s.building);
  }
  std::vector<int32_t> buffer = std::move(s.words);
  dropRun(s);
  s = Slot{};
  s.words = std::move(buffer);
  return st;
}

void closeOrThrow(Slot& s) {
  int32_t unit = s.unit;
  std::string name = s.name;
  int32_t st = closeSlot(s);
  if (st != 0)
    throw WaError(" WACLOS - CLOSE ERROR" + intField(st, 10) + " ON LUN" + intField(unit, 4), st, hostDetail(name, st));
}

// Characters go through a staging buffer of 25 words, 100 characters a piece.
constexpr int32_t kStageChars = 100;

uint32_t packWord(const char* text, int32_t from, int32_t n) {
  uint32_t w = 0;
  for (int32_t k = 0; k < 4; ++k) {
    int32_t i = from + k;
    unsigned char c = i < n ? static_cast<unsigned char>(text[i]) : ' ';
    w = (w << 8) | c;
  }
  return w;
}

}  // namespace

void WAOPEN(int32_t unit, const std::string& name, int32_t mode) {
  int32_t st = openSlot(unit, name, mode);
  if (st == 0) return;
  if (st != kNotOpen) std::cerr << " OPEN ERROR - STATUS=" << intField(st, 8) << '\n';
  if (st == kShortRecord)
    throw damagedError(name, "WAOPEN - IO ERROR " + std::to_string(st), st);
  throw WaError(" WAOPEN - IO ERROR OPENING FILE " + nameField(name) + intField(st, 10) + intField(st, 6), st,
                hostDetail(name, st));
}

void WACLOS(int32_t unit) {
  Slot* s = findSlot(unit);
  if (s) closeOrThrow(*s);
}

void WARW(int32_t unit, int32_t* words, int32_t n, int32_t& wa, int32_t direction) {
  transferOrThrow(unit, words, n, wa, direction != 1);
}

void WAGETI(int32_t unit, int32_t* a, int32_t n, int32_t& wa) { transferOrThrow(unit, a, n, wa, false); }
void WAPUTI(int32_t unit, const int32_t* a, int32_t n, int32_t& wa) {
  transferOrThrow(unit, const_cast<int32_t*>(a), n, wa, true);
}
void WAGETR(int32_t unit, float* a, int32_t n, int32_t& wa) { transferOrThrow(unit, a, n, wa, false); }
void WAPUTR(int32_t unit, const float* a, int32_t n, int32_t& wa) {
  transferOrThrow(unit, const_cast<float*>(a), n, wa, true);
}

void WAGETD(int32_t unit, double* a, int32_t n, int32_t& wa) {
  if (n <= 0) return;
  if (n > INT32_MAX / 2) throw transferError(kAboveHigh, unit);
  transferOrThrow(unit, a, 2 * n, wa, false);
}
void WAPUTD(int32_t unit, const double* a, int32_t n, int32_t& wa) {
  if (n <= 0) return;
  if (n > INT32_MAX / 2) throw transferError(kAboveHigh, unit);
  transferOrThrow(unit, const_cast<double*>(a), 2 * n, wa, true);
}

void WAPUTC(int32_t unit, const char* text, int32_t n, int32_t& wa) {
  int32_t stage[kStageChars / 4];
  for (int32_t p = 0; p < n; p += kStageChars) {
    int32_t piece = std::min(kStageChars, n - p);
    int32_t words = (piece + 3) / 4;
    for (int32_t k = 0; k < words; ++k) stage[k] = static_cast<int32_t>(packWord(text + p, 4 * k, piece));
    transferOrThrow(unit, stage, words, wa, true);
  }
}

void WAGETC(int32_t unit, char* text, int32_t n, int32_t& wa) {
  int32_t stage[kStageChars / 4];
  for (int32_t p = 0; p < n; p += kStageChars) {
    int32_t piece = std::min(kStageChars, n - p);
    int32_t words = (piece + 3) / 4;
    transferOrThrow(unit, stage, words, wa, false);
    for (int32_t i = 0; i < piece; ++i) {
      uint32_t w = static_cast<uint32_t>(stage[i / 4]);
      text[p + i] = static_cast<char>((w >> (8 * (3 - i % 4))) & 0xFF);
    }
  }
}

void WAPUTS(int32_t unit, const char* text, int32_t n, int32_t& wa) {
  int32_t len = 0;
  for (int32_t i = 0; i < n; ++i)
    if (text[i] != ' ') len = i + 1;
  WAPUTI(unit, &len, 1, wa);
  WAPUTC(unit, text, len, wa);
}

void WAGETS(int32_t unit, char* text, int32_t n, int32_t& wa) {
  if (n > 0) std::memset(text, ' ', static_cast<size_t>(n));
  int32_t len = 0;
  WAGETI(unit, &len, 1, wa);
  // A negative length can only come from a damaged file.
  if (len < 0) throw transferError(kAboveHigh, unit);
  // The whole text is read, so WA lands after it; only the first N
  // characters are kept.
  int32_t keep = std::max(0, std::min(len, n));
  WAGETC(unit, text, keep, wa);
  int32_t used = (keep + 3) / 4;
  int32_t skip = (len + 3) / 4 - used;
  std::vector<int32_t> rest(static_cast<size_t>(std::min(skip, kStageChars / 4)));
  while (skip > 0) {
    int32_t k = std::min(skip, kStageChars / 4);
    WAGETI(unit, rest.data(), k, wa);
    skip -= k;
  }
}

namespace wafile {

std::string message(const std::string& line, const std::string& detail) {
  constexpr size_t kShown = 70;
  std::string m;
  for (char c : line)
    if (c != ' ' || (!m.empty() && m.back() != ' ')) m.push_back(c);
  while (!m.empty() && m.back() == ' ') m.pop_back();
  if (detail.empty()) return m;
  // The reason matters more than the layer's line: the line gives way.
  std::string tail = " " + detail;
  if (tail.size() >= kShown) return detail.substr(0, kShown);
  if (m.size() + tail.size() > kShown) {
    m.resize(kShown - tail.size());
    while (!m.empty() && m.back() == ' ') m.pop_back();
  }
  return m + tail;
}

std::string message(const WaError& e) { return message(e.what(), e.detail); }

std::string withLastFault(const std::string& line) {
  std::string d;
  std::swap(d, lastDetail);
  return message(line, d);
}

bool isOpen(int32_t unit) { return findSlot(unit) != nullptr; }

int32_t highWaterMark(int32_t unit) {
  Slot* s = findSlot(unit);
  return s ? std::max(s->high, s->pendingHigh) : -1;
}

int32_t openUnits(int32_t* units) {
  int32_t n = 0;
  for (Slot& s : table())
    if (s.unit != 0) units[n++] = s.unit;
  return n;
}

ViewWindow viewWindow;

Cached findView(int32_t unit, int32_t wa) {
  Slot* s = findSlot(unit);
  if (!s || s->readable == 0) return {nullptr, 0};
  int64_t first = static_cast<int64_t>(s->buffered) * kWords + 1;
  int64_t end = first + static_cast<int64_t>(s->readable) * kWords;
  if (wa < first || wa >= end) return {nullptr, 0};
  viewWindow = {unit, first, end, s->words.data()};
  return {s->words.data() + (wa - first), static_cast<int32_t>(end - wa)};
}

void closeAll() {
  bool failed = false;
  WaError first("", 0);
  for (Slot& s : table()) {
    if (s.unit == 0) continue;
    try {
      closeOrThrow(s);
    } catch (const WaError& e) {
      if (!failed) first = e;
      failed = true;
    }
  }
  if (failed) throw first;
}

}  // namespace wafile

namespace wafile {

void abandon(int32_t unit) {
  Slot* s = findSlot(unit);
  if (!s) return;
  std::string building = s->building;
  s->building.clear();
  closeSlot(*s);
  if (!building.empty()) outfile::abandon(building);
}

}  // namespace wafile
