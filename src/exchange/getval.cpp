/*
 * Splits delimited text into values and quoted strings, one byte at a time, from streams kept in a
 * table by unit number. Opening a unit puts a Stream in the table, and each read finds it there
 * and resumes at the byte where the last one stopped. The string-based and fixed-width readers
 * share value() and quoted(), so calls of either kind may be mixed on one unit. A unit that is not
 * open reads as being at its end. toReal() stands apart and converts a text already read.
 */
#include "exchange/getval.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/seqfile.h"
#include "exchange/textlines.h"

namespace delim {

namespace {

constexpr size_t kBuffer = 1 << 16;

// One unit's bytes: a file read through a buffer, or bytes held whole. The
// last byte consumed is kept, so that the LF of a CR LF ends no second record.
struct Stream {
  // Null when the bytes are held whole; fill() then reports the end as soon as BUF is used up.
  FILE* file = nullptr;
  std::vector<unsigned char> buf;
  size_t pos = 0, len = 0;
  int last = -1;

  ~Stream() {
    if (file) std::fclose(file);
  }
  bool fill() {
    if (!file) return false;
    len = std::fread(buf.data(), 1, buf.size(), file);
    pos = 0;
    return len > 0;
  }
  // The next byte, or -1 at the end; PREV the byte before it.
  int get(int& prev) {
    // LAST outlives a refill, so a CR at the end of one buffer still pairs with the LF that opens
    // the next. At the end POS equals LEN, so further calls keep returning -1.
    if (pos == len && !fill()) return -1;
    prev = last;
    last = buf[pos++];
    return last;
  }
};

std::unordered_map<int32_t, std::unique_ptr<Stream>>& streams() {
  static std::unordered_map<int32_t, std::unique_ptr<Stream>> s;
  return s;
}

// The pointer holds until the unit is closed or opened again, which destroys the Stream.
Stream* find(int32_t unit) {
  auto& s = streams();
  auto it = s.find(unit);
  return it == s.end() ? nullptr : it->second.get();
}

// C comes from an unsigned byte, so codes above 127 are not negative and do not count as control
// bytes.
inline bool control(int c) { return c < 20; }
inline bool recordEnd(int c, int prev) { return c == 12 || c == 13 || (c == 10 && prev != 13); }
inline bool quote(int c) { return c == '"' || c == '\''; }

// The shared body of the value readers: with LIMIT (GETVAL's 19) the field
// is cut there into OUT; without it the value goes whole into WHOLE.
bool value(Stream* s, unsigned char d, char* out, size_t limit, std::string* whole, size_t& n, bool& eof, bool& eor,
           bool& overlong) {
  // OUT needs LIMIT + 1 bytes, the last for the ending character. WHOLE must be given when LIMIT
  // is 0, as nothing else then bounds the value.
  eof = eor = overlong = false;
  n = 0;
  if (!s) {
    eof = true;
    return false;
  }
  int c, prev;
  for (;;) {
    c = s->get(prev);
    if (c < 0) {
      eof = true;
      return false;
    }
    // Runs of separators collapse, so "1,,2" gives two values and no empty one between. For "A",
    // CR, LF, "B" the CR ends A and sets EOR; the next call passes over the LF without setting it
    // again.
    if (c == ' ' || c == d || control(c)) {
      if (recordEnd(c, prev)) eor = true;
      continue;
    }
    break;
  }
  auto put = [&](int ch) {
    if (whole) {
      if (whole->size() < kLongValue) whole->push_back(static_cast<char>(ch));
      else overlong = true;
    } else {
      out[n] = static_cast<char>(ch);
    }
    // N goes on counting past the cut: a value of 300 characters leaves 256 in WHOLE with N at
    // 300.
    ++n;
  };
  put(c);
  for (;;) {
    // Tested before the next byte is taken, so nothing is lost: 25 characters come as 19 and then
    // 6. After exactly 19 the ending byte is still unread, and a record end there is reported by
    // the next call.
    if (limit && n == limit) {
      out[limit] = static_cast<char>(d);
      return true;
    }
    c = s->get(prev);
    if (c < 0) {
      eof = true;
      return true;
    }
    if (c == ' ' || c == d) {
      if (!whole) out[n] = static_cast<char>(c);
      return true;
    }
    if (control(c)) {
      if (!whole) out[n] = static_cast<char>(d);
      if (recordEnd(c, prev)) eor = true;
      return true;
    }
    put(c);
  }
}

bool quoted(Stream* s, unsigned char d, char* out, size_t& n, bool& eof, bool& eor) {
  eof = eor = false;
  n = 0;
  if (!s) {
    eof = true;
    return false;
  }
  int c, prev;
  // The search runs across record ends and delimiters, so unquoted fields on the way are passed
  // over.
  do {
    c = s->get(prev);
    if (c < 0) {
      eof = true;
      return false;
    }
  } while (!quote(c));
  // Either mark closes the string, whichever opened it. Control bytes inside are stored like any
  // others, and the limit of 79 keeps within the callers' 80-byte buffers.
  while (n < 79) {
    c = s->get(prev);
    if (c < 0) {
      eof = true;
      return true;
    }
    if (quote(c)) break;
    out[n++] = static_cast<char>(c);
  }
  // Blanks do not end this part, so text between the closing quote and the delimiter is thrown
  // away, as is the rest of a string cut at 79.
  for (;;) {
    c = s->get(prev);
    if (c < 0) {
      eof = true;
      return true;
    }
    if (c == d) return true;
    if (control(c)) {
      if (recordEnd(c, prev)) eor = true;
      return true;
    }
  }
}

}  // namespace

bool openStream(int32_t unit, const std::string& path) {
  // Done before the file is tried, so a failed open leaves the unit closed rather than on its
  // former file.
  closeStream(unit);
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  auto s = std::make_unique<Stream>();
  s->file = f;
  s->buf.resize(kBuffer);
  // The first buffer is read at once so that a byte-order mark can be stepped over; an empty file
  // still opens.
  if (s->fill())
    s->pos = exchange::byteOrderMark(std::string_view(reinterpret_cast<const char*>(s->buf.data()), s->len));
  streams()[unit] = std::move(s);
  return true;
}

void openBytes(int32_t unit, std::string_view bytes) {
  closeStream(unit);
  auto s = std::make_unique<Stream>();
  bytes.remove_prefix(exchange::byteOrderMark(bytes));
  s->buf.assign(bytes.begin(), bytes.end());
  s->len = s->buf.size();
  streams()[unit] = std::move(s);
}

// Erasing the entry destroys the Stream, which closes its file; a unit that is not open is left
// alone.
void closeStream(int32_t unit) { streams().erase(unit); }

bool isOpen(int32_t unit) { return streams().count(unit) != 0; }

bool readValue(int32_t unit, char delimiter, std::string& text, bool& eof, bool& eor, bool& overlong) {
  text.clear();
  size_t n = 0;
  bool got = value(find(unit), static_cast<unsigned char>(delimiter), nullptr, 0, &text, n, eof, eor, overlong);
  if (EXECOM.DBGLEV > 3) logLine(" VALSTR:" + (got ? text : std::string("EOF")));
  return got;
}

bool readString(int32_t unit, char delimiter, std::string& text, bool& eof, bool& eor) {
  char buf[80];
  size_t n = 0;
  bool got = quoted(find(unit), static_cast<unsigned char>(delimiter), buf, n, eof, eor);
  text.assign(buf, n);
  if (EXECOM.DBGLEV > 3) {
    std::string shown = got ? text : std::string("EOF");
    shown.resize(80, ' ');
    logLine(" STRING:" + shown);
  }
  return got;
}

namespace {

// Infinity and NaN as list-directed input writes them, in any case.
bool special(std::string_view text, double& v) {
  std::string t;
  for (char c : text) t += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const bool minus = !t.empty() && t[0] == '-';
  // One sign is taken off before the comparison, so "-inf" gives negative infinity, while the sign
  // of a NaN is dropped. V is untouched when nothing matches.
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) t.erase(0, 1);
  if (t == "INF" || t == "INFINITY") v = minus ? -HUGE_VAL : HUGE_VAL;
  else if (t == "NAN") v = std::nan("");
  else return false;
  return true;
}

}  // namespace

bool toReal(std::string_view text, double& v) {
  // The plain forms straight; anything else (D exponents, r*v, an exponent
  // without its letter) as the list-directed reader takes it.
  bool plain = !text.empty();
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) {
      plain = false;
      break;
    }
  if (plain) {
    // from_chars does not accept a leading plus, so it is removed first.
    std::string_view t = text[0] == '+' ? text.substr(1) : text;
    if (!t.empty() && t[0] != '+' && t[0] != 'e' && t[0] != 'E') {
      double r = 0;
      auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), r);
      // The whole text must be used: "1.5E3" gives 1500 here, but in "1+5" the scan stops at the
      // plus, and the text goes on to the list reader.
      if (ec == std::errc() && p == t.data() + t.size()) {
        v = r;
        return true;
      }
      // Beyond the range of a double: an infinity of its sign (or 0), which
      // the callers refuse or take as missing.
      if (ec == std::errc::result_out_of_range && p == t.data() + t.size()) {
        v = std::strtod(std::string(text).c_str(), nullptr);
        return true;
      }
    }
  }
  double r = 0;
  if (special(text, v)) return true;
  if (fortran::readList(text, {&r}) != fortran::kOk) return false;
  v = r;
  return true;
}

}  // namespace delim

void GETVAL(int32_t unit, char* valstr, bool& eof, char delimiter, bool& eor) {
  // The end-of-file answer is laid down first and replaced only when a value was read. BUF is
  // blanked too, because a value cut by the end of the file has no ending character stored.
  std::memset(valstr, ' ', 20);
  std::memcpy(valstr, "EOF", 3);
  char buf[20];
  std::memset(buf, ' ', 20);
  size_t n = 0;
  bool overlong = false;
  if (delim::value(delim::find(unit), static_cast<unsigned char>(delimiter), buf, 19, nullptr, n, eof, eor, overlong))
    std::memcpy(valstr, buf, 20);
  if (EXECOM.DBGLEV > 3) logLine(" VALSTR:" + std::string(valstr, 20));
}

void GETSTR(int32_t unit, char* str, bool& eof, char delimiter, bool& eor) {
  std::memset(str, ' ', 80);
  char buf[80];
  size_t n = 0;
  // At most 79 characters are copied, so the last place of STR stays blank.
  if (delim::quoted(delim::find(unit), static_cast<unsigned char>(delimiter), buf, n, eof, eor)) std::memcpy(str, buf, n);
  else std::memcpy(str, "EOF", 3);
  if (EXECOM.DBGLEV > 3) logLine(" STRING:" + std::string(str, 80));
}
