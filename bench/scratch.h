// A folder of a benchmark's own under the temporary one,
// "tarvo-bench-NAME-" and six letters: the current folder from its making,
// removed with all it holds at the end.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

struct ScratchDir {
  std::filesystem::path dir;
  explicit ScratchDir(const std::string& name) {
    std::string tmpl =
        (std::filesystem::temp_directory_path() / ("tarvo-bench-" + name + "-XXXXXX")).string();
    dir = mkdtemp(tmpl.data());
    std::filesystem::current_path(dir);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
};
