// The names file (.NAM): a sorted list of 16-character item names.
#pragma once

#include <cstdint>
#include <string>

struct NAMHDR {
  int32_t VERSNO;
  int32_t NAMSPR;  // 0
  int32_t NNAMES;
};
static_assert(sizeof(NAMHDR) == 3 * 4);

struct NAMCOM_t {
  char NAMTTL[80];
  char NAMIDT[20];
  NAMHDR HDR;
};
extern NAMCOM_t NAMCOM;

namespace nam {
constexpr int32_t kVersion = 2;
constexpr int32_t kMaxNames = 30000;
}  // namespace nam

// Opens NAME read-only; title, stamp and header into NAMCOM; WA ends at 29.
// STATUS 0, or 99 after its message when the version is not 2 or the names
// do not fit the file or the names lists.
void NAMRHD(int32_t unit, const std::string& name, int32_t& wa, int32_t& status);
// Reads NNAMES entries.
void NAMRLS(int32_t unit, char (*names)[16], int32_t& wa);
// Version 2, a new stamp; title, stamp and header from word 1. WA ends at 29.
void NAMWHD(int32_t unit, int32_t& wa);
void NAMWLS(int32_t unit, const char (*names)[16], int32_t& wa);
