/*
 * Keeps a list of pending builds, each pairing a target path with the temporary file that stands
 * in for it. start() adds an entry, closed() marks its file complete, and settle(), or a close
 * outside every command, renames it over the target or deletes it. The count of live scopes ties
 * each build to the command that started it. Entries are found by temporary path, or by normalised
 * target path in start() and redirect().
 */
#include "common/outfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "common/seqfile.h"

namespace fs = std::filesystem;

namespace outfile {

namespace {

struct Build {
  std::string target;  // as given
  std::string key;     // absolute, normalised
  std::string temp;
  bool existed = false;
  size_t depth = 0;  // scopes live when it started
  bool open = true;
  enum Fate { Undecided, Place, Drop } fate = Undecided;
};

std::vector<Build>& builds() {
  static std::vector<Build> b;
  return b;
}
size_t liveScopes = 0;
unsigned serial = 0;

// Paths are compared by text alone: "a/../b.dat" and "b.dat" give one key, but a symbolic link and
// its destination give two.
std::string keyOf(const std::string& path) {
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(path), ec);
  return (ec ? fs::path(path) : p).lexically_normal().string();
}

Build* byTemp(const std::string& temp) {
  for (Build& b : builds())
    if (b.temp == temp) return &b;
  return nullptr;
}

int32_t place(const Build& b) {
  if (std::rename(b.temp.c_str(), b.target.c_str()) == 0) return 0;
  // errno is saved first because remove() may overwrite it.
  int32_t st = errno ? errno : EIO;
  std::remove(b.temp.c_str());
  return st;
}

// Puts the build in place or drops it, and forgets it.
int32_t finish(const std::string& temp, bool ok) {
  Build* b = byTemp(temp);
  if (!b) return 0;
  int32_t st = 0;
  if (ok || !b->existed) st = place(*b);
  else std::remove(b->temp.c_str());
  // The pointer difference is the entry's index; erasing shifts the vector, so Build pointers are
  // stale afterwards.
  builds().erase(builds().begin() + (b - builds().data()));
  return st;
}

}  // namespace

std::string start(const std::string& target) {
  std::string key = keyOf(target);
  // A closed build of the same file that waits for its command is replaced.
  for (size_t i = builds().size(); i-- > 0;) {
    Build& b = builds()[i];
    if (b.key == key && !b.open) {
      std::remove(b.temp.c_str());
      // Walking backwards, an erase only shifts entries already visited.
      builds().erase(builds().begin() + static_cast<long>(i));
    }
  }
  Build b;
  b.target = target;
  b.key = key;
  fs::path t(target);
  std::string base = t.filename().string();
  // The process id and serial keep names apart: the third build of process 412, for target
  // "out/map.dat", gets "out/.map.dat~412-3".
  b.temp = (t.parent_path() / ("." + base + "~" + std::to_string(::getpid()) + "-" + std::to_string(++serial)))
               .string();
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link counts as existing.
  b.existed = fs::exists(fs::symlink_status(t, ec));
  b.depth = liveScopes;
  builds().push_back(b);
  return b.temp;
}

int32_t closed(const std::string& temp) {
  Build* b = byTemp(temp);
  if (!b) return 0;
  b->open = false;
  // A fate set while the file was open wins; an undecided build waits for settle() unless no scope
  // was live at its start.
  if (b->fate == Build::Place) return finish(temp, true);
  if (b->fate == Build::Drop) return finish(temp, false);
  if (b->depth == 0) return finish(temp, true);
  return 0;
}

void abandon(const std::string& temp) {
  Build* b = byTemp(temp);
  if (!b) return;
  std::remove(b->temp.c_str());
  builds().erase(builds().begin() + (b - builds().data()));
}

std::string redirect(const std::string& target) {
  std::string key = keyOf(target);
  for (size_t i = builds().size(); i-- > 0;)
    if (builds()[i].key == key) return builds()[i].temp;
  return target;
}

std::string startCopy(const std::string& target, int32_t& status) {
  status = 0;
  const int in = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st;
  if (in < 0 || ::fstat(in, &st) != 0) {
    status = errno ? errno : EIO;
    if (in >= 0) ::close(in);
    return std::string();
  }
  const std::string temp = start(target);
  const int out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, st.st_mode & 07777);
  if (out < 0) status = errno ? errno : EIO;
  std::vector<char> buffer(1 << 16);
  while (status == 0) {
    const ssize_t got = ::read(in, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      if (got < 0) status = errno ? errno : EIO;
      break;
    }
    for (ssize_t done = 0; done < got && status == 0;) {
      // A write may take only part: if 40000 of 65536 bytes go out, the next pass writes the
      // remaining 25536.
      const ssize_t put = ::write(out, buffer.data() + done, static_cast<size_t>(got - done));
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) status = put < 0 && errno ? errno : EIO;
      else done += put;
    }
  }
  ::close(in);
  if (out >= 0 && ::close(out) != 0 && status == 0) status = errno ? errno : EIO;
  if (status != 0) {
    abandon(temp);
    return std::string();
  }
  status = closed(temp);
  return status == 0 ? temp : std::string();
}

void keep(const std::string& temp) {
  if (Build* b = byTemp(temp)) b->fate = Build::Place;
}

size_t liveTasks() { return liveScopes; }

TaskScope::TaskScope() : depth_(++liveScopes) {}

TaskScope::~TaskScope() {
  // A scope left without settle(), by an early return or an exception, counts as failed.
  if (!settled_) settle(false);
  liveScopes = depth_ - 1;
}

// Settles builds of this depth or deeper and leaves those of outer commands alone. Closed ones are
// finished in a second pass, because finish() erases from the vector being walked; open ones get a
// fate that closed() acts on.
void TaskScope::settle(bool ok) {
  settled_ = true;
  std::vector<std::string> done;
  for (Build& b : builds()) {
    if (b.depth < depth_) continue;
    if (!b.open) done.push_back(b.temp);
    else if (b.fate == Build::Undecided) b.fate = ok || !b.existed ? Build::Place : Build::Drop;
  }
  for (const std::string& t : done) {
    const Build* b = byTemp(t);
    // Copied now, since finish() erases the entry b points to.
    std::string target = b->target;
    if (finish(t, ok || b->fate == Build::Place) != 0) logLine(" CANNOT REPLACE " + target);
  }
}

}  // namespace outfile
