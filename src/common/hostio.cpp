/*
 * Creates, writes and closes host files through POSIX calls, handing failures back as errno
 * values. writeFile chains the steps: a fresh descriptor, the write loop, the close, then removal
 * of the file if the write or close failed. failWrites sets one process-wide seam, which writeAll
 * consults before it touches the descriptor.
 */
#include "common/hostio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace hostio {

namespace {

struct Seam {
  std::string name;
  int left = 0;  // writes to go before the failures start; -1 off
  int err = 0;
} seam{"", -1, 0};

// The file's own name: a hidden temporary ".NAME~PID-N" stands for NAME.
std::string ownName(const std::string& path) {
  std::string n = path.substr(path.find_last_of('/') + 1);
  if (n.size() > 1 && n[0] == '.') {
    size_t tilde = n.rfind('~');
    // Searching from the right keeps a tilde that belongs to the name: ".a~b~12-1" gives "a~b".
    if (tilde != std::string::npos && tilde > 1) n = n.substr(1, tilde - 1);
  }
  return n;
}

bool seamFails(int fd, int& err) {
  if (seam.left < 0) return false;
  if (!seam.name.empty()) {
    char link[4096];
    std::string proc = "/proc/self/fd/" + std::to_string(fd);
    ssize_t k = ::readlink(proc.c_str(), link, sizeof link - 1);
    // Writes to other files leave here, before the count is touched.
    if (k <= 0 || ownName(std::string(link, static_cast<size_t>(k))) != seam.name) return false;
  }
  if (seam.left > 1) {
    --seam.left;
    return false;
  }
  // Holding the count at 1 makes later matching writes fail too: from 3, two pass and the third
  // onward fail.
  seam.left = 1;
  err = seam.err;
  return true;
}

}  // namespace

int createFresh(const std::string& path, bool read) {
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return -EISDIR;
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return -(errno ? errno : EIO);
  }
  // With O_EXCL, an entry that reappears after the unlink makes the open fail instead of being
  // opened.
  int flags = (read ? O_RDWR : O_WRONLY) | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(path.c_str(), flags, 0666);
  return fd >= 0 ? fd : -(errno ? errno : EIO);
}

int writeAll(int fd, const void* data, size_t n, off_t offset) {
  int err = 0;
  if (n > 0 && seamFails(fd, err)) return err;
  const char* p = static_cast<const char*>(data);
  while (n > 0) {
    ssize_t k = offset < 0 ? ::write(fd, p, n) : ::pwrite(fd, p, n, offset);
    if (k < 0) {
      if (errno == EINTR) continue;
      return errno ? errno : EIO;
    }
    if (k == 0) return EIO;
    // A short write is resumed from the first unwritten byte.
    p += k;
    n -= static_cast<size_t>(k);
    if (offset >= 0) offset += k;
  }
  return 0;
}

int closeChecked(int fd) {
  if (fd < 0) return 0;
  // Linux has already released the descriptor on EINTR, so a retry could close a reused number.
  return ::close(fd) == 0 || errno == EINTR ? 0 : (errno ? errno : EIO);
}

int writeFile(const std::string& path, std::string_view bytes) {
  int fd = createFresh(path);
  if (fd < 0) return -fd;
  int st = writeAll(fd, bytes.data(), bytes.size());
  int cl = closeChecked(fd);
  // The write's error takes precedence over the close's.
  if (st == 0) st = cl;
  if (st != 0) ::unlink(path.c_str());
  return st;
}

std::string reason(int err) { return std::strerror(err); }

std::string detail(const std::string& path, int err) {
  std::string n = path;
  while (!n.empty() && (n.back() == ' ' || n.back() == '\0')) n.pop_back();
  size_t cut = n.find_last_of("\\/:");
  if (cut != std::string::npos) n = n.substr(cut + 1);
  return ownName(n) + ": " + reason(err);
}

void failWrites(const std::string& name, int nth, int err) {
  seam = nth > 0 ? Seam{name, nth, err} : Seam{"", -1, 0};
}

}  // namespace hostio
