// Helpers of the data-file tests: words of a file on disk and the status of
// a refused read.
#pragma once

#include <cstring>
#include <functional>
#include <string>

#include "files/wafile.h"
#include "tempdir.h"

namespace datafix {

// Byte offset of data word W.
inline size_t byteOf(int32_t w) { return 1024 * (static_cast<size_t>(w - 1) / 256 + 1) + 4 * ((w - 1) % 256); }

inline int32_t wordAt(const std::string& path, int32_t w) {
  auto b = fileBytes(path);
  int32_t v;
  std::memcpy(&v, &b[byteOf(w)], 4);
  return v;
}

inline void poke(const std::string& path, int32_t w, int32_t value) {
  auto b = fileBytes(path);
  std::memcpy(&b[byteOf(w)], &value, 4);
  writeBytes(path, b);
}

// 0, or the status of the WaError thrown.
inline int32_t refusal(const std::function<void()>& f, std::string* message = nullptr) {
  try {
    f();
  } catch (const WaError& e) {
    if (message) *message = e.what();
    return e.status;
  }
  return 0;
}

}  // namespace datafix
