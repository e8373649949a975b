// The saved map and the checkpoint: the whole map state as one run of
// blocks in a word-addressed file.
#pragma once

#include <cstdint>
#include <string>

// SAVCOM: the transfer in progress.
struct SAVCOM_t {
  int32_t unit = 0;
  int32_t direction = 0;  // 1 write, 0 read
  int32_t wa = 1;
  char title[80] = {};
  char stamp[20] = {};
  int32_t header[3] = {};  // format word and two reserved words
};
extern SAVCOM_t SAVCOM;

// N characters, 32-bit integers or reals between ARRAY and the file of
// SAVCOM at its word address, in its direction; N of 0 or less moves nothing.
void SAVCHR(char* array, int32_t n);
void SAVINT(int32_t* array, int32_t n);
void SAVREA(float* array, int32_t n);
// N 16-bit entries, two to a word in memory order: (N + 1) / 2 words.
void SAVI16(int16_t* array, int32_t n);

namespace savmap {
// Words a .SAV file holds in front of its state blocks.
constexpr int32_t kHeadWords = 28;
}  // namespace savmap
