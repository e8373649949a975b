/*
 * Turns a file name written with either slash and in any letter case into a host path, or into a
 * refusal with an errno status and a reason. resolvePath cleans the text and takes one of three
 * routes: the system directory, a directory mapped to a drive letter by an environment variable,
 * or the plain path. Each route hands its components to matchCase, which looks on disk for the
 * existing spelling. isSystemFile runs the same resolution and then checks where the result lies.
 */
#include "files/pathres.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace files {

namespace {

std::string& overrideDir() {
  // Returned by reference, so setSystemDirectory changes the same string that systemDirectory
  // reads.
  static std::string dir;
  return dir;
}

bool equalNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// Empty components vanish, so "/a//b/" gives a and b. A leading slash leaves no trace; the caller
// has to supply the root as the base.
std::vector<std::string> splitComponents(const std::string& rest) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : rest) {
    if (c == '/') {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  return parts;
}

// Appends each component under BASE, taking an existing entry whatever the
// case of its name; once a component does not exist the rest go as given.
fs::path matchCase(fs::path base, const std::vector<std::string>& parts) {
  bool searching = true;
  for (const std::string& part : parts) {
    if (!searching || part == "." || part == "..") {
      base /= part;
      continue;
    }
    std::error_code ec;
    fs::path exact = base / part;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as an
    // existing entry. An exact spelling wins before the directory is scanned.
    if (fs::exists(fs::symlink_status(exact, ec))) {
      base = exact;
      continue;
    }
    std::string found;
    // An empty base stands for the current directory, which the iterator needs spelled out; base
    // itself stays empty, so the result gains no "./".
    fs::path dir = base.empty() ? fs::path(".") : base;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      std::string entry = it->path().filename().string();
      // The smallest matching name, so the choice never depends on the
      // order of the directory.
      if (equalNoCase(entry, part) && (found.empty() || entry < found)) found = entry;
    }
    if (found.empty()) {
      searching = false;
      base /= part;
    } else {
      base /= found;
    }
  }
  return base;
}

ResolvedPath refuse(int32_t status, std::string reason) {
  ResolvedPath r;
  r.status = status;
  r.reason = std::move(reason);
  return r;
}

bool isDrivePrefix(const std::string& n) {
  return n.size() >= 2 && n[1] == ':' && std::isalpha(static_cast<unsigned char>(n[0]));
}

ResolvedPath inSystemDirectory(const std::string& rest) {
  std::string sys = systemDirectory();
  if (sys.empty()) return refuse(ENOENT, "no system directory (TARVO_SYSDIR)");
  // Must come before the split, which would drop the slash and hide that the rest was an absolute
  // path.
  if (!rest.empty() && rest[0] == '/') return refuse(EACCES, "system name leaves the system directory");
  std::vector<std::string> parts = splitComponents(rest);
  for (const std::string& p : parts)
    if (p == "..") return refuse(EACCES, "system name leaves the system directory");
  if (parts.empty()) return refuse(ENOENT, "empty system file name");
  fs::path path = matchCase(fs::path(sys), parts);
  // A link inside the system directory must not lead out of it either.
  std::error_code ec;
  fs::path root = fs::weakly_canonical(fs::path(sys), ec);
  fs::path real = fs::weakly_canonical(path, ec);
  if (!ec) {
    // Compares whole components, so /data/sys2 does not pass as lying under /data/sys, as it would
    // with a plain text prefix.
    auto mismatch = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    if (mismatch.first != root.end()) return refuse(EACCES, "system name leaves the system directory");
  }
  ResolvedPath r;
  r.path = path.string();
  return r;
}

}  // namespace

std::string systemDirectory() {
  if (!overrideDir().empty()) return overrideDir();
  const char* env = std::getenv("TARVO_SYSDIR");
  return env ? std::string(env) : std::string();
}

// An empty DIR removes the override, and the environment variable applies again.
void setSystemDirectory(const std::string& dir) { overrideDir() = dir; }

bool isSystemFile(const std::string& name) {
  ResolvedPath r = resolvePath(name);
  std::string sys = systemDirectory();
  // A name that does not resolve, or a missing system directory, gives a plain false without a
  // reason.
  if (!r.ok() || sys.empty()) return false;
  std::error_code ec;
  fs::path root = fs::weakly_canonical(fs::path(sys), ec);
  if (ec) return false;
  auto within = [&root](const fs::path& p) {
    return std::mismatch(root.begin(), root.end(), p.begin(), p.end()).first == root.end();
  };
  // Run from the system directory itself, the user's files live there too:
  // only the system spellings name system files then.
  fs::path here = fs::weakly_canonical(fs::current_path(ec), ec);
  if (!ec && within(here)) {
    // The explicit length 2 keeps the NUL in the search set; without it the literal would end
    // after the blank.
    std::string n = name.substr(0, name.find_first_of(std::string(" \0", 2)));
    return !n.empty() && (n[0] == '*' || (n.size() >= 7 && (n[0] == '\\' || n[0] == '/') &&
                                          equalNoCase(n.substr(1, 5), "TARVO") && (n[6] == '\\' || n[6] == '/')));
  }
  // Resolves links in the parent directory but not in the last component, so a link counts by
  // where it stands, not by where it points.
  fs::path real = fs::weakly_canonical(fs::absolute(r.path, ec).parent_path(), ec);
  return !ec && within(real);
}

ResolvedPath resolvePath(const std::string& name) {
  std::string n = name;
  // Cut at the NUL before trimming, so that blanks in front of it become trailing ones and are
  // removed.
  size_t nul = n.find('\0');
  if (nul != std::string::npos) n.resize(nul);
  while (!n.empty() && (n.back() == ' ' || n.back() == '\t')) n.pop_back();
  size_t lead = n.find_first_not_of(' ');
  n = lead == std::string::npos ? std::string() : n.substr(lead);
  // From here on only '/' separates components, and the tests below rely on that.
  for (char& c : n)
    if (c == '\\') c = '/';
  if (n.empty()) return refuse(ENOENT, "empty file name");

  if (n[0] == '*') return inSystemDirectory(n.substr(1));
  // The prefix is 7 characters long: "\tarvo\x.nam" leaves "x.nam" for the system directory.
  if (n.size() >= 7 && n[0] == '/' && equalNoCase(n.substr(1, 5), "TARVO") && n[6] == '/')
    return inSystemDirectory(n.substr(7));

  if (isDrivePrefix(n)) {
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(n[0])));
    std::string var = std::string("TARVO_DRIVE_") + letter;
    const char* dir = std::getenv(var.c_str());
    // A variable set to an empty string is refused like an unset one; otherwise the path would
    // become relative to the current directory.
    if (!dir || !*dir) return refuse(ENXIO, std::string("drive ") + letter + ": is not mapped (" + var + ")");
    // "C:a" and "C:\a" end up the same, since the split drops the slash: both name a in the mapped
    // directory.
    std::string rest = n.substr(2);
    ResolvedPath r;
    r.path = matchCase(fs::path(dir), splitComponents(rest)).string();
    return r;
  }

  ResolvedPath r;
  // The split lost the leading slash, so an absolute name starts again from "/"; others stay
  // relative to the current directory.
  if (n[0] == '/')
    r.path = matchCase(fs::path("/"), splitComponents(n)).string();
  else
    r.path = matchCase(fs::path(), splitComponents(n)).string();
  return r;
}

}  // namespace files
