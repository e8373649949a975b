// Attribute selection, sorting and classification: the steps of the
// commands that work on plain columns, open to each other and to tests.
// Columns are indexed from 1 as the commands count (entry 0 unused).
#pragma once

#include <cstdint>
#include <string>

// Sorts VALUES(1..N) ascending, moving POINTERS with them; both point at
// entry 1 of their column.
void SRTVAL(float* values, int16_t* pointers, int32_t n);

namespace attributes {

// A blank-padded text field of the map state (a NUL counts as a blank).
std::string field(const char* p, size_t n);
void setField(char* p, size_t n, const std::string& text);

// The ITMREF code of an item at display position K (0 none or not shown)
// found at Q in the quantisation list (0 none).
int16_t itemRef(int32_t k, int32_t q);

// Keeps, in order, the values that are not RMISS and whose pointer is not
// negative; returns how many.
int32_t packValues(float* val, int16_t* ptr, int32_t n);

// One variate as the classification sees it.
struct Variate {
  int32_t v = 1;         // 1 primary, 2 secondary
  int32_t method = 0;    // QMETH
  int32_t nclass = 0;    // NCLASS
  float* ranges = nullptr;         // RANGES(1..17) at [0..16]
  int32_t* nincls = nullptr;       // NINCLS(1..16) at [0..15]
  const float* qpct = nullptr;     // 16
  const float* qinfo = nullptr;    // 8
  const float* val = nullptr;      // ATTVAL, from 1
  const int16_t* ptr = nullptr;    // ATTPTR, from 1
  int32_t ntocls = 0;
  const int16_t* itmref = nullptr; // ITMREF, from 1
  int32_t natrec = 0;
  int16_t* cls = nullptr;          // ITMCLS: item i at [i - 1]
  int32_t ndisp = 0;
};

// Classifies one variate by its method: classes, limits and counts.
// False after the failure's message or list.
bool classify(Variate& q);

}  // namespace attributes
