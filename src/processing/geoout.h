// What the commands that make one GEO file from another share: the guard
// against writing over the input, and the failure exit that leaves the new
// file valid and empty.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace processing {

// The geographic input and output full names, trailing blanks dropped.
std::string geoInputName();
std::string geoOutputName();

// True when both names lead to the same host file.
bool sameFile(const std::string& a, const std::string& b);

// Refuses an output naming the input and an input in the system directory
// when the command writes into it; shows the message and returns false.
bool outputDiffers(const std::string& input, const std::string& output);
bool inputWritable(const std::string& input);

// "FAULTY GRAPHIC FILE NOT USABLE"; the header's counts, statistics and
// MAXLEV set to 0 and, when OUTPUT is open, written there; every unit of
// UNITS closed; TSKOK 0.
void geoFailure(int32_t output, std::initializer_list<int32_t> units);

// A window (xmin, xmax, ymin, ymax) started empty and widened point by point.
struct Window {
  float w[4];
  Window();
  void add(float x, float y);
  void add(const float* other);
  bool empty() const;
};

}  // namespace processing
