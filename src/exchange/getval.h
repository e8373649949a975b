// Delimited text split into fields. A unit is opened here as a plain stream
// of bytes and read one byte at a time; no read-ahead is kept between calls,
// so the byte that ends a field is consumed by it.
//
// Bytes below 20 (decimal) are control bytes. Form feed, carriage return and
// a line feed that does not follow a carriage return end a record (EOR).
// Both readers set EOF and EOR false on entry and only ever set them true.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace delim {

// Opens the host file PATH on UNIT for reading; false when it cannot be
// opened. A unit already open is closed first. A UTF-8 byte-order mark at
// the start of the file (or of BYTES below) is passed over.
bool openStream(int32_t unit, const std::string& path);
// UNIT reads a copy of BYTES (tests, fuzzing).
void openBytes(int32_t unit, std::string_view bytes);
void closeStream(int32_t unit);
bool isOpen(int32_t unit);

// One unquoted value: skips blanks, delimiters and control bytes (a record
// end among them sets EOR), then collects up to the next blank, delimiter or
// control byte, which is consumed. True when a value was read; false at the
// end of the file (EOF set). A value cut by the end of the file is read and
// sets EOF. The value is kept whole up to kLongValue characters; a longer
// one is consumed to its end and OVERLONG set.
constexpr size_t kLongValue = 256;
bool readValue(int32_t unit, char delimiter, std::string& value, bool& eof, bool& eor, bool& overlong);

// One quoted string: skips everything up to a double quote or apostrophe
// (no record end is noted there), stores up to the other quote or 79
// characters, then discards bytes up to the delimiter or a control byte
// (a record end sets EOR). True when a string was opened; EOF inside the
// string keeps what was read.
bool readString(int32_t unit, char delimiter, std::string& text, bool& eof, bool& eor);

// A value text read as list-directed input reads it; false when it does
// not convert. A number beyond the range of a double, and Inf, Infinity
// and NaN in any case, read as infinities (or 0 below the range) and NaN,
// which the callers refuse or take as missing.
bool toReal(std::string_view text, double& value);

}  // namespace delim

// VALSTR (20 characters) := the value, followed by the blank or delimiter
// that ended it (the delimiter in place of a control byte); "EOF" and blanks
// at the end of the file. A value of more than 19 characters is cut there,
// the delimiter at position 20, and the rest comes with the next call.
void GETVAL(int32_t unit, char* valstr, bool& eof, char delimiter, bool& eor);
// STR (80 characters) := the quoted string, blank-padded; "EOF" and blanks
// when the file ends before an opening quote.
void GETSTR(int32_t unit, char* str, bool& eof, char delimiter, bool& eor);
