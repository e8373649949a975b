// The program's own writes to host files: each file is created afresh, never
// through a link that stands in its place, and every write is checked.
// A seam lets tests fail chosen writes as a full disk does.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace hostio {

// Removes the entry at PATH (a symbolic link, a file, a hard link to one)
// and creates a new file there exclusively, so that nothing the entry led
// to is touched. READ too opens it for reading. Returns the descriptor, or
// -errno; a directory of that name gives -EISDIR and is left alone.
int createFresh(const std::string& path, bool read = false);

// Writes all N bytes at OFFSET (below 0: at the file position). 0 or errno.
int writeAll(int fd, const void* data, size_t n, off_t offset = -1);

// Closes FD; 0 or errno.
int closeChecked(int fd);

// BYTES as the whole of a fresh file PATH; 0 or errno. A file that cannot be
// written whole is removed.
int writeFile(const std::string& path, std::string_view bytes);

// The system's reason for ERR ("No space left on device").
std::string reason(int err);

// "NAME: reason", NAME without its directories (nor the hidden temporary
// file's dot and suffix).
std::string detail(const std::string& path, int err);

// The seam: from the NTH write (1 = the next) to a file named NAME on
// (without directories; a file built under a hidden temporary name counts
// by its own name; "" is every file), every write fails with ERR. An NTH of
// 0 clears it.
void failWrites(const std::string& name, int nth, int err);

}  // namespace hostio
