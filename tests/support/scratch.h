// What tests that run the program share: a scratch directory of the
// process's own, and a menu file of its own in it. Builds and ctest -j run
// suites side by side, so neither a fixed /tmp name nor the shared system
// directory's menu file (which a run without one of its own updates) will do.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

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

}  // namespace testsupport
