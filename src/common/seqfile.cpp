/*
 * Maps unit numbers to open host files, reading through a stdio stream and writing through a raw
 * descriptor. Files opened with Mode::Write are built through outfile, so close() decides whether
 * they are handed on or abandoned. Failed writes are counted per unit, and one failure is held
 * across all units until takeFailure() collects it.
 */
#include "common/seqfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>

#include "common/execom.h"
#include "common/hostio.h"
#include "common/outfile.h"

namespace seq {

namespace {
struct Unit {
  std::FILE* in = nullptr;  // reading
  int fd = -1;              // writing
  std::string path;
  std::string building;  // the temporary file of a whole-file output
  uint32_t faults = 0;
  // Host status of the first failed write; close() returns it even when closing the descriptor
  // succeeds.
  int32_t firstFault = 0;
};
std::map<int32_t, Unit>& units() {
  static std::map<int32_t, Unit> u;
  return u;
}
int32_t lastOpenStatus = 0;

// The failure not yet reported: the first since the last takeFailure().
struct Failure {
  std::string why;
  bool fails = false;
  bool pending = false;
} failure;
// The output file's failure is reported once until it is opened again.
bool logReported = false;

// Holds one failure at a time. A pending one that fails the command is kept; a pending LUNLOG
// failure gives way to another unit's, but not the reverse.
void noteFailure(int32_t unit, const Unit& u, int32_t st) {
  const bool log = unit == EXECOM.LUNLOG;
  if (log && logReported) return;
  if (log) logReported = true;
  if (failure.pending && (failure.fails || log)) return;
  failure = Failure{hostio::detail(u.path, st), !log, true};
}
}  // namespace

bool open(int32_t unit, const std::string& path, Mode mode) {
  lastOpenStatus = 0;
  // Unit 0 cannot be opened because write() sends it to stderr.
  if (unit == 0 || isOpen(unit)) {
    lastOpenStatus = EBUSY;
    return false;
  }
  Unit u;
  u.path = path;
  if (mode == Mode::Read) {
    u.in = std::fopen(outfile::redirect(path).c_str(), "rb");
    if (!u.in) {
      lastOpenStatus = errno ? errno : EIO;
      return false;
    }
  } else {
    if (mode == Mode::Write) u.building = outfile::start(path);
    if (mode == Mode::Append)
      u.fd = ::open(outfile::redirect(path).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    else
      u.fd = hostio::createFresh(mode == Mode::Write ? u.building : path);
    if (u.fd < 0) {
      // createFresh() gives the host status negated in place of a descriptor, while ::open leaves
      // it in errno.
      lastOpenStatus = mode == Mode::Append ? (errno ? errno : EIO) : -u.fd;
      if (!u.building.empty()) outfile::abandon(u.building);
      return false;
    }
  }
  if (unit == EXECOM.LUNLOG) logReported = false;
  units()[unit] = u;
  return true;
}

int32_t openStatus() { return lastOpenStatus; }

int32_t close(int32_t unit, bool remove) {
  auto it = units().find(unit);
  if (it == units().end()) return 0;
  Unit& u = it->second;
  int32_t st = u.firstFault;
  if (u.in) std::fclose(u.in);
  if (u.fd >= 0) {
    int32_t c = hostio::closeChecked(u.fd);
    if (c != 0) {
      if (st == 0) st = c;
      if (u.faults++ == 0) noteFailure(unit, u, c);
    }
  }
  if (!u.building.empty()) {
    // A recorded write or close fault drops the build, so a partly written file does not replace
    // the target.
    if (remove || st != 0) outfile::abandon(u.building);
    else st = outfile::closed(u.building);
  } else if (remove) {
    std::remove(outfile::redirect(u.path).c_str());
  }
  units().erase(it);
  return st;
}

bool isOpen(int32_t unit) { return units().count(unit) != 0; }

std::string pathOf(int32_t unit) {
  auto it = units().find(unit);
  return it == units().end() ? std::string() : it->second.path;
}

uint32_t faults(int32_t unit) {
  auto it = units().find(unit);
  return it == units().end() ? 0 : it->second.faults;
}

bool write(int32_t unit, const std::string& line) {
  std::string text = line + '\n';
  if (unit == 0) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
    return true;
  }
  auto it = units().find(unit);
  if (it == units().end() || it->second.fd < 0) return false;
  Unit& u = it->second;
  int32_t st = hostio::writeAll(u.fd, text.data(), text.size());
  if (st == 0) return true;
  if (u.faults++ == 0) {
    u.firstFault = st;
    noteFailure(unit, u, st);
  }
  return false;
}

// The result tells an empty line from the end of the file: a bare line end gives true with empty
// text. A last line without a line end also gives true, and the next call gives false. A carriage
// return at the end of the line is removed.
bool read(int32_t unit, std::string& line) {
  auto it = units().find(unit);
  if (it == units().end() || !it->second.in) return false;
  line.clear();
  int c;
  bool any = false;
  while ((c = std::fgetc(it->second.in)) != EOF) {
    any = true;
    if (c == '\n') break;
    line.push_back(static_cast<char>(c));
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

bool takeFailure(std::string& why, bool& fails) {
  // A whole-file output whose writes failed never takes its name.
  for (auto it = units().begin(); it != units().end();) {
    if (it->second.faults > 0 && !it->second.building.empty()) {
      // The iterator moves on before close() erases the entry it stood on.
      int32_t unit = (it++)->first;
      close(unit);
    } else {
      ++it;
    }
  }
  if (!failure.pending) return false;
  why = failure.why;
  fails = failure.fails;
  failure = Failure{};
  return true;
}

}  // namespace seq

// The result is dropped; the first failed write still reaches takeFailure() through noteFailure(),
// unless another failure is already pending.
void logLine(const std::string& line) { seq::write(EXECOM.LUNLOG, line); }
