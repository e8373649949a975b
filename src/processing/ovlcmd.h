// What the three overlay commands share: feature-code ranges and their
// questions, code lists, the read-only opening of the inputs, the refusal
// of an output that is one of the inputs, and the failure exit that leaves
// an opened output valid and empty.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "files/geofile.h"

namespace overlay {

constexpr int32_t kOutUnit = 121, kUnitB = 122, kUnitC = 123;

struct Range {
  int32_t lo = -2147483647, hi = 2147483647;
  bool holds(int32_t c) const { return lo <= c && c <= hi; }
  bool holdsAny(const int32_t* codes, int32_t n) const;
};

// Asks FIRST and LAST as a pair until LAST is not below FIRST; the last
// answers stay in R and are offered again.
void askRange(const std::string& first, const std::string& last, Range& r);
// Asks until the answer is above 0.
void askPositive(const std::string& prompt, int32_t& value);

// Code list of at most 10: appends each code of CODES that R holds while
// the list is short.
void addCodes(std::vector<int32_t>& list, const int32_t* codes, int32_t n, const Range& r);

// The trimmed name of a fast polygon that is never overlaid.
bool unusedName(const char* name10);

// Opens a geographic input read-only; STATUS 99 after its message when it
// cannot be read. Its header is copied into HDR.
void openInput(int32_t unit, const char* full, GEOHDR& hdr, int32_t& status);
// True when OUTPUT names the same file as one of the INPUTS (after the
// message).
bool outputIsInput(const char* output, std::initializer_list<const char*> inputs);

// Every count, MAXLEV and the statistics of H set to 0.
void zeroCounts(GEOHDR& h);

// Window accumulator (xmin, xmax, ymin, ymax).
struct Window {
  float w[4] = {1.7e38f, -1.7e38f, 1.7e38f, -1.7e38f};
  void add(float x, float y);
};

// The shared failure exit: "FAULTY GRAPHIC FILE NOT USABLE"; an open output
// gets HDR with every count 0; every unit is closed; the task fails.
void failExit(const GEOHDR* hdr);

// The ten-character name field as a trimmed text.
std::string name10(const char* field);

}  // namespace overlay
