// Formatted text as the system's files and messages are written and read:
// format texts such as "(I5,2X,F10.3,/,3(A4,1X),E12.4)" drive a writer and
// a reader, and list-directed input reads free-form values.
//
// Edit descriptors: Iw, Iw.m, Fw.d, Ew.d, Ew.dEe, Dw.d, Gw.d, Gw.dEe, Lw, Aw, A,
// nX, /, :, BN, BZ, 'text', "text", nHtext, repeat counts and nested
// groups; a format that runs out before its items starts again at its last
// top-level group, on a new record. A number too wide for its field is
// written as asterisks. On input a blank field reads as 0, a record shorter
// than its layout reads as if padded with blanks, and a real field without
// a decimal point has d implied decimals (F6.4 reads 401234 as 40.1234).
// Blanks inside a numeric field are ignored (BN), or read as zeros after BZ
// or with Options::blanksAreZero; a control character other than a tab
// makes the field unreadable.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <istream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fortran {

// Input statuses, as the run time's IOSTAT gives them.
constexpr int kOk = 0;
constexpr int kEnd = -1;            // the records ran out
constexpr int kBadFormat = 5000;    // the format text does not parse
constexpr int kBadValue = 5010;     // a field does not convert
constexpr int kNoItemRoom = 5011;   // a format with no data descriptor met items

struct Node {
  enum Kind { Data, Skip, Slash, Colon, Literal, BlankNull, BlankZero, Group };
  Kind kind = Data;
  char code = 0;   // I F E D G A for data
  int repeat = 1;
  int w = -1;      // -1: not given (A)
  int d = -1;
  int e = -1;      // exponent digits, -1 when not given
  int m = -1;      // minimum digits of Iw.m
  std::string text;
  std::vector<Node> children;
};

class Format {
 public:
  explicit Format(std::string_view text);
  Format(const char* text) : Format(std::string_view(text)) {}
  Format(const std::string& text) : Format(std::string_view(text)) {}
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  const std::vector<Node>& nodes() const { return nodes_; }
  int reversionPoint() const { return reversion_; }

 private:
  std::vector<Node> nodes_;
  int reversion_ = 0;  // index of the node where the format starts again
  std::string error_;
};

// One value for the writer.
using Item = std::variant<int32_t, int64_t, float, double, std::string_view>;

// The records written; a bad format gives one record of its error text.
std::vector<std::string> write(const Format& format, std::span<const Item> items);
inline std::vector<std::string> write(const Format& format, std::initializer_list<Item> items) {
  return write(format, std::span<const Item>(items.begin(), items.size()));
}
// The records joined as one text when there is one record; several
// records are joined with '\n'.
std::string line(const Format& format, std::initializer_list<Item> items);

// Single edit descriptors on their own (W 0 is the smallest width).
std::string formatI(int64_t v, int w, int m = -1);
std::string formatF(double v, int w, int d);
std::string formatE(double v, int w, int d, int e = -1, char letter = 'E');
std::string formatG(double v, int w, int d, int e = -1);
// Aw of TEXT: the last W characters' worth, right-justified when shorter.
std::string formatA(std::string_view text, int w);

// A fixed-length character field to read into.
struct Chars {
  char* p;
  int32_t n;
};
// Where a value read goes. A std::string target reads as many characters
// as its size, or the whole field when it is empty.
using Target = std::variant<int32_t*, float*, double*, std::string*, Chars>;

// Where input records come from.
class RecordSource {
 public:
  virtual ~RecordSource() = default;
  // The next record without its line end; false at the end.
  virtual bool next(std::string& record) = 0;
};

class LinesSource : public RecordSource {
 public:
  explicit LinesSource(std::span<const std::string> lines) : lines_(lines) {}
  bool next(std::string& record) override;

 private:
  std::span<const std::string> lines_;
  size_t at_ = 0;
};

// A line of a text holding a control character other than a tab. The
// readers of texts refuse such a line: no field of it is taken.
struct TextFault : std::runtime_error {
  explicit TextFault(size_t line);
  size_t line;
};
// The position of the first control character of TEXT other than a tab,
// or npos.
size_t controlAt(std::string_view text);
// Checks line NUMBER (from 1) of a text, which ends at its line end, the
// last line LAST: a DOS end-of-file mark (0x1A) on the last line ends the
// text there. False when nothing of the line is left; throws TextFault on
// any other control character.
bool checkLine(std::string& line, size_t number, bool last);

// Lines of a stream, each checked as above; a CR before the line end is
// dropped.
class StreamSource : public RecordSource {
 public:
  // BEFORE: lines of the stream already read by another source.
  explicit StreamSource(std::istream& in, size_t before = 0) : in_(in), number_(before) {}
  bool next(std::string& record) override;
  // 1-based number of the line last returned.
  size_t lineNumber() const { return number_; }

 private:
  std::istream& in_;
  size_t number_ = 0;
  bool ended_ = false;
};

struct Options {
  bool blanksAreZero = false;
};

// Reads TARGETS by FORMAT from the records of SOURCE (as many as the format
// needs). Targets after a failing field keep their values.
int read(const Format& format, RecordSource& source, std::span<const Target> targets, Options opt = {});
int read(const Format& format, RecordSource& source, std::initializer_list<Target> targets, Options opt = {});
// From one record; a format needing more records gives kEnd.
int read(const Format& format, std::string_view record, std::initializer_list<Target> targets, Options opt = {});

// List-directed input: values separated by commas or blanks, "r*v" repeats,
// "r*" and empty values between commas leave their targets alone, "/" ends
// the list; texts may be quoted with ' or " (a doubled quote stands for one).
// Reading goes on into further records until every target is served.
int readList(RecordSource& source, std::span<const Target> targets);
int readList(RecordSource& source, std::initializer_list<Target> targets);
int readList(std::string_view record, std::initializer_list<Target> targets);

// Field conversions on their own. D is the implied decimals.
int readInt(std::string_view field, int32_t& value, bool blanksAreZero = false);
int readReal(std::string_view field, int d, double& value, bool blanksAreZero = false);
int readReal(std::string_view field, int d, float& value, bool blanksAreZero = false);

}  // namespace fortran
