/*
 * Checks formatted and list-directed input and output, first against recorded gfortran results and
 * then with cases written by hand. Each line of the golden file becomes a Golden; write lines are
 * turned into typed Items and their records compared, while read lines fill a Slots object whose
 * dump is compared as text. Real numbers travel as hexadecimal bit patterns, so those comparisons
 * are exact. The remaining tests cover malformed formats, reads over several records, random input
 * and control characters.
 */
#include "common/fortran.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

namespace {

using namespace fortran;

// ------------------------------------------------------ the gfortran goldens

std::vector<std::string> split(const std::string& s, char sep) {
  // Empty fields in the middle are kept, but an empty one at the end is dropped: "a;;b;" gives a,
  // an empty string and b. An empty text gives no fields at all.
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == sep) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

// "[a][b]" -> {"a", "b"}
std::vector<std::string> bracketed(const std::string& s) {
  // Stops at the first character that is not an opening bracket, and each text ends at the next
  // closing one, so a text cannot contain that character. "[]" gives one empty string, whereas an
  // empty input gives none.
  std::vector<std::string> out;
  size_t p = 0;
  while (p < s.size() && s[p] == '[') {
    size_t q = s.find(']', p);
    out.push_back(s.substr(p + 1, q - p - 1));
    p = q + 1;
  }
  return out;
}

uint32_t hex32(const std::string& h) { return static_cast<uint32_t>(std::stoul(h, nullptr, 16)); }
uint64_t hex64(const std::string& h) { return std::stoull(h, nullptr, 16); }

struct Golden {
  char kind;
  std::string format, types, input, expect;
};

std::vector<Golden> goldens() {
  std::ifstream f(std::string(TARVO_SOURCE_DIR) + "/tests/common/fortran_goldens.txt");
  std::vector<Golden> g;
  std::string ln;
  while (std::getline(f, ln)) {
    if (ln.empty() || ln[0] == '#') continue;
    auto cols = split(ln, '\t');
    // A write line has no input column, so its expected text is in column 3 and not 4.
    if (cols[0] == "W") g.push_back({'W', cols[1], cols[2], "", cols[3]});
    else g.push_back({cols[0][0], cols[1], cols[2], cols[3], cols[4]});
  }
  return g;
}

TEST(FortranGoldens, Writes) {
  int n = 0;
  for (const Golden& c : goldens()) {
    if (c.kind != 'W') continue;
    ++n;
    std::vector<Item> items;
    std::vector<std::string> texts;  // owners of the string_views
    auto vals = split(c.types, ';');
    // The items hold views into these strings. Without the reserve, a growing vector would move
    // short strings and leave earlier views dangling.
    texts.reserve(vals.size());
    for (const std::string& v : vals) {
      // Splits at the first colon only, so a text value may itself contain colons.
      std::string t = v.substr(0, v.find(':')), x = v.substr(v.find(':') + 1);
      if (t == "i4") items.emplace_back(static_cast<int32_t>(std::stol(x)));
      else if (t == "l4") items.emplace_back(std::string_view(x == "T" ? "T" : "F"));  // as the traces give them
      else if (t == "i8") items.emplace_back(static_cast<int64_t>(std::stoll(x)));
      else if (t == "r4") {
        // Copying the bits restores exactly the value recorded, which a decimal text might round.
        uint32_t b = hex32(x);
        float f;
        std::memcpy(&f, &b, 4);
        items.emplace_back(f);
      } else if (t == "r8") {
        uint64_t b = hex64(x);
        double d;
        std::memcpy(&d, &b, 8);
        items.emplace_back(d);
      } else {
        texts.push_back(bracketed(x)[0]);
        items.emplace_back(std::string_view(texts.back()));
      }
    }
    Format f(c.format);
    ASSERT_TRUE(f.ok()) << c.format << ": " << f.error();
    EXPECT_EQ(write(f, items), bracketed(c.expect)) << c.format << " " << c.types;
  }
  // Guards against passing with nothing done: a fixture file that is absent or cut short would
  // leave the loop with few or no cases.
  EXPECT_GT(n, 50);
}

// One target of each type, starting from the sentinel of the generator.
struct Slots {
  std::vector<int32_t> i;
  std::vector<float> r4;
  std::vector<double> r8;
  std::vector<std::string> c;
  std::vector<Target> targets;
  std::vector<std::string> types;
  // Targets hold the addresses of vector elements, so room for all of them is reserved before the
  // first is added. A copy of a Slots would still have targets pointing into the original.
  explicit Slots(const std::string& spec) {
    types = split(spec, ',');
    i.reserve(types.size());
    r4.reserve(types.size());
    r8.reserve(types.size());
    c.reserve(types.size());
    for (const std::string& t : types) {
      if (t == "i4" || t == "l4") {
        // Logicals share the integer vector, starting as true, while integers start at -7. A
        // target that the read never reaches keeps its starting value, and the dump shows that.
        i.push_back(t == "i4" ? -7 : 1);
        targets.emplace_back(&i.back());
      } else if (t == "r4") {
        r4.push_back(-7.0f);
        targets.emplace_back(&r4.back());
      } else if (t == "r8") {
        r8.push_back(-7.0);
        targets.emplace_back(&r8.back());
      } else {
        // The number after the first letter of the type is the length, and the text starts filled
        // with z.
        c.push_back(std::string(std::stoul(t.substr(1)), 'z'));
        targets.emplace_back(&c.back());
      }
    }
  }
  // The values as the generator prints them.
  std::string dump(int ios) const {
    std::ostringstream o;
    o << "ios:" << ios << ';';
    // Each vector has its own counter, as the types may alternate: "i4,r4,l4" prints i[0], r4[0]
    // and i[1].
    size_t ii = 0, ir4 = 0, ir8 = 0, ic = 0;
    for (const std::string& t : types) {
      char buf[32];
      if (t == "i4") {
        o << "i4:" << i[ii++] << ';';
      } else if (t == "l4") {
        o << "l4:" << (i[ii++] != 0 ? 'T' : 'F') << ';';
      } else if (t == "r4") {
        uint32_t b;
        std::memcpy(&b, &r4[ir4++], 4);
        std::snprintf(buf, sizeof buf, "%08X", b);
        o << "r4:" << buf << ';';
      } else if (t == "r8") {
        uint64_t b;
        std::memcpy(&b, &r8[ir8++], 8);
        std::snprintf(buf, sizeof buf, "%016llX", static_cast<unsigned long long>(b));
        o << "r8:" << buf << ';';
      } else {
        o << "c:[" << c[ic++] << "];";
      }
    }
    return o.str();
  }
};

// The run time's error numbers differ among kinds of bad input; only the
// class (success, end of records, bad value) must agree.
std::string iosClass(std::string dump) {
  // Only a positive status is replaced: a dump starting "ios:0;" or "ios:-1;" stays as it is, and
  // the values after the status are still compared exactly.
  size_t a = dump.find(':') + 1, b = dump.find(';');
  int ios = std::stoi(dump.substr(a, b - a));
  return dump.replace(a, b - a, ios > 0 ? "error" : std::to_string(ios));
}

TEST(FortranGoldens, Reads) {
  int n = 0;
  for (const Golden& c : goldens()) {
    if (c.kind == 'W') continue;
    ++n;
    Slots s(c.types);
    std::string record = bracketed(c.input).empty() ? "" : bracketed(c.input)[0];
    std::vector<std::string> lines{record};
    // The source holds a single record, so a format that asks for a second one runs into the end
    // of the records.
    LinesSource src(lines);
    int ios = c.kind == 'R' ? read(Format(c.format), src, s.targets) : readList(src, s.targets);
    EXPECT_EQ(iosClass(s.dump(ios)), iosClass(c.expect)) << c.kind << " " << c.format << " [" << record << "]";
  }
  EXPECT_GT(n, 40);
}

// --------------------------------------------------- behaviour beyond them

TEST(Fortran, BadFormatsAreReported) {
  for (const char* f : {"I5", "(I5", "(F10)", "(E12)", "(Q5)", "(0I5)", "(I5,'open)", "(2A3))", "(3HAB)", "(BX)"}) {
    Format fm(f);
    EXPECT_FALSE(fm.ok()) << f;
    int32_t v = 0;
    EXPECT_EQ(read(fm, "12345", {&v}), kBadFormat) << f;
    // Writing with a bad format still gives one record, so the caller always has something to
    // print.
    EXPECT_EQ(write(fm, {1}).size(), 1u);
  }
  // Repeats that would run for ever or make endless records.
  EXPECT_EQ(write(Format("(99999(99999(99999X)),I1)"), {1})[0].rfind("FORMAT ERROR", 0), 0u);
  // Nested repeats multiply: 9999 times 9999 blanks would be nearly 100 million characters, but
  // the record must stay within 1,048,576.
  EXPECT_LE(write(Format("(9999(9999X),I1)"), {1})[0].size(), size_t(1) << 20);
  int32_t v = 0;
  EXPECT_EQ(read(Format("(99999(99999(99999X)),I1)"), "1", {&v}), kBadFormat);
  // Items with no data descriptor to take them.
  EXPECT_EQ(write(Format("('ONLY TEXT')"), {1})[0].rfind("FORMAT ERROR", 0), 0u);
}

TEST(Fortran, FormatsBuiltAtRunTime) {
  // Legends build "(F" w "." d ")" from what the user typed.
  for (auto [w, d, v, expect] : {std::tuple{8, 2, 3.14159, "    3.14"}, {4, 0, 12.5, " 12."}, {3, 2, 100.0, "***"}}) {
    // The value 12.5 lies halfway and goes to the even 12. The value 100.00 needs six characters
    // in a field of three, so the field is filled with asterisks.
    std::string fmt = "(F" + std::to_string(w) + "." + std::to_string(d) + ")";
    EXPECT_EQ(line(Format(fmt), {v}), expect) << fmt;
  }
  EXPECT_EQ(formatI(-5, 10), "        -5");
  EXPECT_EQ(formatA("ABC", 2), "AB");
}

TEST(Fortran, ReadingAcrossRecords) {
  std::vector<std::string> lines{"   12", "  3.5", "NAME  9"};
  LinesSource src(lines);
  int32_t a = 0, b = 0;
  float x = 0;
  std::string name(4, ' ');
  // Each slash moves on to the next record. The point in "3.5" overrides the zero decimals of
  // F5.0, and 2X steps over the two blanks before the 9.
  EXPECT_EQ(read(Format("(I5,/,F5.0,/,A4,2X,I1)"), src, {&a, &x, &name, &b}), kOk);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(x, 3.5f);
  EXPECT_EQ(name, "NAME");
  EXPECT_EQ(b, 9);

  // Each read starts a record; list-directed input reads on until served.
  std::vector<std::string> more{"1 2", "", "  3, 'A B", "C'", "4 5 6"};
  LinesSource m(more);
  int32_t p = 0, q = 0, r = 0;
  char text[6];
  // The blank record is passed over, and the quoted text continues into the next record without a
  // separator: "A B" and "C" join to "A BC", padded to six characters.
  EXPECT_EQ(readList(m, {&p, &q, &r, Chars{text, 6}}), kOk);
  EXPECT_EQ(r, 3);
  EXPECT_EQ(std::string(text, 6), "A BC  ");
  // Starts at the record "4 5 6" and takes only the 4. The 5 and 6 are dropped with their record,
  // so the read after it meets the end.
  EXPECT_EQ(readList(m, {&p}), kOk);
  EXPECT_EQ(p, 4);
  EXPECT_EQ(readList(m, {&p}), kEnd);
}

TEST(Fortran, ReaderOptionsAndStreams) {
  std::istringstream in("  12  \r\n");
  StreamSource s(in);
  int32_t v = 0;
  // With this option the blanks after the digits count as zeros, which makes 1200 of "12" and two
  // blanks. The carriage return is not part of the field.
  EXPECT_EQ(read(Format("(I6)"), s, {&v}, Options{true}), kOk);
  EXPECT_EQ(v, 1200);
  double d = 0;
  // The 3 implied decimals apply only to a number without a point, so 2.5E-2 stays 0.025.
  EXPECT_EQ(readReal("  2.5E-2 ", 3, d), kOk);
  EXPECT_DOUBLE_EQ(d, 0.025);
  // A number beyond the range of a double is refused, while one with merely more digits than it
  // can hold is accepted.
  EXPECT_EQ(readReal("1E999", 0, d), kBadValue);
  EXPECT_EQ(readReal("12345678901234567890", 0, d), kOk);
}

// Format texts and records made of the format's own letters: whatever
// comes, the writer and both readers answer with records or a status.
TEST(Fortran, RandomTextsNeverCrash) {
  // The seed is fixed and the raw generator output is used, so each run produces the same texts
  // and a failure can be repeated.
  std::mt19937 rng(7);
  const std::string alphabet = "IFEDGAXHBNZ/:()'\".,0123456789 +-*";
  auto randomText = [&](size_t n) {
    std::string t;
    for (size_t i = 0; i < n; ++i) t += alphabet[rng() % alphabet.size()];
    return t;
  };
  for (int k = 0; k < 3000; ++k) {
    // The outer parentheses are always present, but the random part may contain more of them, or
    // quotes, so many of these formats are malformed.
    std::string fmt = '(' + randomText(rng() % 16) + ")";
    std::string rec = randomText(rng() % 30);
    Format f(fmt);
    auto out = write(f, {1, 2.5f, std::string_view("AB"), -3.0});
    ASSERT_FALSE(out.empty()) << fmt;
    int32_t i = 0;
    float x = 0;
    std::string t(3, ' ');
    std::vector<std::string> lines{rec, rec};
    // Two separate sources over the same lines: the list-directed read must start at the first
    // record, however far the formatted one got.
    LinesSource a(lines), b(lines);
    int st = read(f, a, {&i, &x, &t});
    ASSERT_TRUE(st == kOk || st == kEnd || st >= kBadFormat) << fmt << " [" << rec << "]";
    st = readList(b, {&i, &x, &t});
    ASSERT_TRUE(st == kOk || st == kEnd || st == kBadValue) << "[" << rec << "]";
  }
}

}  // namespace

// Control characters in fields: refused, never read as blanks. Blanks
// inside a number stay null; a tab is a blank.
TEST(Fortran, ControlCharactersMakeAFieldUnreadable) {
  // The string with a NUL is built with its length of 9, as it would otherwise end at the NUL and
  // read as a plain -79.2.
  struct Case {
    std::string field;
    int status;
    float value;
  } cases[] = {
      {"-79.2 19", fortran::kOk, -79.219f},
      {"-79.2\t19", fortran::kOk, -79.219f},
      {std::string("-79.2\0 19", 9), fortran::kBadValue, 0},
      {"-79.2\r19", fortran::kBadValue, 0},
      {"\x1A", fortran::kBadValue, 0},
      {"1\x7F", fortran::kBadValue, 0},
  };
  for (const Case& c : cases) {
    float v = 0;
    EXPECT_EQ(fortran::readReal(c.field, 0, v), c.status) << c.field;
    int32_t i = 0;
    // Fields that read as reals are not tried as integers, since they contain a point; the refused
    // ones must fail in both readers.
    if (c.status == fortran::kOk) {
      EXPECT_FLOAT_EQ(v, c.value) << c.field;
    } else {
      EXPECT_EQ(fortran::readInt(c.field, i), fortran::kBadValue) << c.field;
    }
  }
}

// Lines of a stream: a CR before the line end and an end-of-file mark on
// the last line are taken; any other control character names its line.
TEST(Fortran, StreamLinesAreChecked) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
    // Lines count from 1, which leaves 0 free to mean that no fault was thrown.
    size_t faultLine;  // 0: none
  } cases[] = {
      {"A\r\nB\r\n", {"A", "B"}, 0},
      {"A\nB\x1A", {"A", "B"}, 0},
      {"A\nB\n\x1A", {"A", "B"}, 0},
      {"A\nB\x1A\r\n", {"A", "B"}, 0},
      {"A\n\x1A\nB\n", {"A"}, 2},
      {std::string("A\nB\0C\n", 6), {"A"}, 2},
      {"A\tB\n\x0C", {"A\tB"}, 2},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.text);
    fortran::StreamSource src(in);
    std::vector<std::string> got;
    size_t fault = 0;
    try {
      std::string r;
      while (src.next(r)) got.push_back(r);
    } catch (const fortran::TextFault& e) {
      // Reading ends at the first fault, whose line number must be the same in the exception's
      // field and in its text.
      fault = e.line;
      EXPECT_EQ(std::string(e.what()), "CONTROL CHARACTER IN LINE " + std::to_string(e.line));
    }
    EXPECT_EQ(got, c.lines) << c.text;
    EXPECT_EQ(fault, c.faultLine) << c.text;
  }
}
