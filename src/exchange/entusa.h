// The dBase III table files of the census STF1A tables: header, field
// descriptors and fixed-length records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace stf1a {

constexpr int32_t kMaxBlocks = 455;  // header blocks, the file header included

struct Field {
  std::string name;     // up to the first NUL, at most 11 characters
  bool nulFifth = false;  // the name's fifth byte is a NUL
  int32_t offset = 0;   // from the record's start (its deletion flag at 0)
  int32_t length = 0;
};

struct Header {
  int64_t records = 0;      // count of the header (bytes 5-8)
  int32_t headerLength = 0;  // bytes 9-10: where the first record starts
  int32_t recordLength = 0;  // bytes 11-12
  std::vector<Field> fields;
};

// Reads the header at the start of DATA (SIZE bytes): descriptors up to the
// terminator, fields placed by the running sum of their lengths after the
// deletion flag. False with ERROR when it is not a usable header: record
// length outside 50-2000, no terminator within kMaxBlocks blocks, fields
// past the record's end or a header length short of the terminator.
bool readHeader(const uint8_t* data, size_t size, Header& header, std::string& error);

// The name of table file K: NAME with the character after its last "1A" or
// "1a" among the first 46 characters made the digit K. False when there is
// none.
bool tableName(const std::string& name, int32_t k, std::string& out);

}  // namespace stf1a
