// Fixed-column text records as the device, marker and colour-name
// descriptions are written: Iw integers, Fw.d reals (d implied decimals
// unless the field has its own point), Aw texts. Blanks within a number
// are ignored and an all-blank field reads as 0; a record shorter than its
// fields is blank-padded. Any field that does not convert, and the end of
// the file, throw ColumnError.
#pragma once

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace graphics {

struct ColumnError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One number field.
int32_t readIntField(const std::string& field);
float readRealField(const std::string& field, int decimals);

class ColumnReader {
 public:
  // Opens PATH; good() is false when it cannot be read.
  explicit ColumnReader(const std::string& path);
  bool good() const { return in_.is_open(); }

  // Starts the next record; throws ColumnError at the end of the file.
  void record();
  // Fields of the current record, left to right.
  int32_t I(int width);
  float F(int width, int decimals);
  std::string A(int width);
  // COUNT values of one item, at most PERLINE to a record, taken from as
  // many records as they need; a record gives only the fields it holds.
  void reals(float* out, int count, int perLine, int width, int decimals);
  // Lines read so far.
  int lineNumber() const { return lines_; }

 private:
  std::string take(int width);
  std::ifstream in_;
  std::string line_;
  size_t pos_ = 0;
  int lines_ = 0;
};

}  // namespace graphics
