// The WK1 worksheet library: records of a Lotus 1-2-3 worksheet read and
// written one at a time through the state block WK1COM. One worksheet is
// open at a time. Every failure shows its message and sets WKERR, which
// stays set until a caller clears it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

struct WK1COM_t {
  int32_t WKUNIT;
  int32_t WKEOF;
  int32_t WKERR;
  int32_t COD123;
  int32_t LEN123;
  int32_t COL123, ROW123;
  int32_t I123;
  float R123;
  char B123[256];
  int32_t NCH123;
  int32_t BEG123;
  int32_t WKCOL1, WKCOL2;
  int32_t WKROW1, WKROW2;
};
extern WK1COM_t WK1COM;

namespace wk1 {
constexpr int32_t kMaxBody = 1000;
constexpr int32_t kRevision = 1030;
enum Code : int32_t { Bof = 0, Eof = 1, Dimensions = 6, Integer = 13, Number = 14, Label = 15, ColumnIndex = 150 };

// Reading from an open stream (the fuzz target and tests): the library takes
// FILE as it stands and reads its first record as WK1OPN does.
void openStream(int32_t unit, std::FILE* file);
// Back to the start of the worksheet; WKEOF and WKERR are left to the caller.
void rewind();
// Closes the worksheet. A worksheet being written takes its name only when
// KEEP is true and every byte reached the disk; otherwise it is dropped and
// a file it would replace stays as it was. False when a kept file failed.
bool close(bool keep);
bool isOpen();
}  // namespace wk1

// STATUS "OLD..." reads NAME, anything else writes it afresh.
void WK1OPN(int32_t unit, const std::string& name, const std::string& status);
void WK1REC();
void WK1WRT();
// Dimensions (0, 0, LASTCOL, LASTROW) and the column index of its columns.
void WK1DIM(int32_t lastRow, int32_t lastCol);
void WK1RB(char& c);
void WK1RI(int32_t& v);
void WK1RR(float& v);
void WK1WB(char c);
void WK1WI(int32_t v);
void WK1WR(float v);
