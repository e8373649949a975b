// The one boundary between the program's file names and the host's paths.
// Names arrive as the naming layer makes them: blank-padded, in capitals,
// with backslashes, "\TARVO\" or "*" for system files and "A:" style drives.
#pragma once

#include <cstdint>
#include <string>

namespace files {

struct ResolvedPath {
  std::string path;    // host path to open; empty when refused
  int32_t status = 0;  // 0, or the host status that refuses the name
  std::string reason;  // why it was refused, for the logs
  bool ok() const { return status == 0; }
};

// Maps NAME to a host path:
//  - trailing blanks and NULs are dropped, backslashes become slashes;
//  - "\TARVO\rest" and "*rest" name RESTs inside the system directory and
//    are refused when they would lead out of it;
//  - "X:rest" takes the directory of $TARVO_DRIVE_X, refused when unset;
//  - every component that exists under another case is taken as it exists.
ResolvedPath resolvePath(const std::string& name);

// True when NAME resolves into the system directory (or below it), however
// it is spelt: "*", "\TARVO\", a host path or a relative one.
bool isSystemFile(const std::string& name);

// The system directory: the one set by setSystemDirectory, else
// $TARVO_SYSDIR; empty when neither is set.
std::string systemDirectory();
// Overrides $TARVO_SYSDIR for the rest of the run (an empty text drops the
// override).
void setSystemDirectory(const std::string& dir);

}  // namespace files
