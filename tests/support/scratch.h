// What tests that run the program share: a scratch directory of the
// process's own, and a menu file of its own in it. Builds and ctest -j run
// suites side by side, so neither a fixed /tmp name nor the shared system
// directory's menu file (which a run without one of its own updates) will do.
#pragma once

#include <stdlib.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

// A fresh directory under the temporary directory, removed afterwards.
struct ScratchDir {
  std::filesystem::path path;
  explicit ScratchDir(const std::string& stem = "tarvo") {
    std::string tmpl = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
    if (mkdtemp(tmpl.data()) == nullptr) throw std::filesystem::filesystem_error("mkdtemp", tmpl, {});
    path = tmpl;
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  std::string operator/(const std::string& name) const { return (path / name).string(); }
};

#ifdef TARVO_SYSDIR_BUILD
// Puts a copy of the shipped menu file into DIR, where the program finds it
// before the system directory's and writes its walk back into it.
inline void ownMenuFile(const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  fs::copy_file(fs::path(TARVO_SYSDIR_BUILD) / "TARVO.MEN", dir / "TARVO.MEN", fs::copy_options::overwrite_existing);
  fs::permissions(dir / "TARVO.MEN", fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
}
#endif

#if defined(TARVO_SYSDIR_BUILD) && defined(TARVO_BINARY_DIR)
// Runs tarvo-batch on SCRIPT in DIR over the built system directory, giving
// DIR the shipped menu file first when it has none. The transcript lands in
// TRANSCRIPT; the exit status is returned.
// OWNMENU false leaves DIR without one: the run reads the shipped file.
// OPTIONS go on the command line before the script (--device 4, say).
inline int runBatch(const std::filesystem::path& dir, const std::string& script, std::string& transcript,
                    bool ownMenu = true, const std::string& options = "") {
  if (ownMenu && !std::filesystem::exists(dir / "TARVO.MEN")) ownMenuFile(dir);
  std::ofstream(dir / "s.txt") << script;
  std::string cmd = "cd '" + dir.string() + "' && TARVO_SYSDIR='" + TARVO_SYSDIR_BUILD +
                    "' QT_QPA_PLATFORM=offscreen '" + TARVO_BINARY_DIR +
                    "/tarvo-batch' " + options + " --transcript t.txt s.txt 2>/dev/null";
  int rc = std::system(cmd.c_str());
  std::ifstream t(dir / "t.txt");
  transcript.assign(std::istreambuf_iterator<char>(t), {});
  return WEXITSTATUS(rc);
}
#endif

// Every file under DIR with its modification time and its bytes, to show
// that a run wrote none of them.
struct DirEntry {
  std::filesystem::file_time_type written;
  std::string bytes;
  bool operator==(const DirEntry&) const = default;
};
inline std::map<std::string, DirEntry> snapshot(const std::filesystem::path& dir) {
  std::map<std::string, DirEntry> out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    DirEntry d;
    d.written = e.last_write_time();
    if (e.is_regular_file()) {
      std::ifstream f(e.path(), std::ios::binary);
      d.bytes.assign(std::istreambuf_iterator<char>(f), {});
    }
    out[std::filesystem::relative(e.path(), dir).string()] = d;
  }
  return out;
}

// True when LINES stand in TEXT in this order.
inline bool inOrder(const std::string& text, const std::vector<std::string>& lines) {
  size_t at = 0;
  for (const std::string& l : lines) {
    at = text.find(l, at);
    if (at == std::string::npos) return false;
    at += l.size();
  }
  return true;
}

}  // namespace testsupport
