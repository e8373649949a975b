// A scratch directory per test, removed afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../support/scratch.h"

// Only supplies the name prefix; ScratchDir does the rest.
struct TempDir : testsupport::ScratchDir {
  TempDir() : ScratchDir("tarvo-files") {}
};

// A file that cannot be opened gives an empty vector, just like an empty file, so check existence
// separately where it matters.
inline std::vector<unsigned char> fileBytes(const std::string& p) {
  std::ifstream f(p, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(f), {});
}

// Replaces whatever the file held before.
inline void writeBytes(const std::string& p, const std::vector<unsigned char>& b) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}
