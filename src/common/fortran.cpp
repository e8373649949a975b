#include "common/fortran.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace fortran {

// ---------------------------------------------------------------- parsing

namespace {

class Parser {
 public:
  explicit Parser(std::string_view t) : t_(t) {}
  std::string error;

  bool parse(std::vector<Node>& out) {
    skipBlanks();
    if (!eat('(')) return fail("a format starts with (");
    if (!list(out)) return false;
    skipBlanks();
    if (p_ != t_.size()) return fail("text after the closing )");
    return true;
  }

 private:
  std::string_view t_;
  size_t p_ = 0;

  bool fail(const std::string& why) {
    if (error.empty()) error = why + " at column " + std::to_string(p_ + 1);
    return false;
  }
  void skipBlanks() {
    while (p_ < t_.size() && (t_[p_] == ' ' || t_[p_] == '\t')) ++p_;
  }
  char peek() {
    skipBlanks();
    return p_ < t_.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(t_[p_]))) : '\0';
  }
  bool eat(char c) {
    if (peek() != c) return false;
    ++p_;
    return true;
  }
  // An unsigned number, or -1 when there is none.
  int number() {
    skipBlanks();
    if (p_ >= t_.size() || !std::isdigit(static_cast<unsigned char>(t_[p_]))) return -1;
    long v = 0;
    while (p_ < t_.size() && (std::isdigit(static_cast<unsigned char>(t_[p_])) || t_[p_] == ' ')) {
      if (t_[p_] != ' ') v = std::min(v * 10 + (t_[p_] - '0'), 100000L);
      ++p_;
    }
    return static_cast<int>(v);
  }

  bool quoted(char q, std::string& out) {
    ++p_;
    for (;;) {
      if (p_ >= t_.size()) return fail("unterminated text");
      char c = t_[p_++];
      if (c == q) {
        if (p_ < t_.size() && t_[p_] == q) {
          out += q;
          ++p_;
          continue;
        }
        return true;
      }
      out += c;
    }
  }

  bool list(std::vector<Node>& out) {
    for (;;) {
      char c = peek();
      if (c == ')') {
        ++p_;
        return true;
      }
      if (c == '\0') return fail("missing )");
      if (c == ',') {
        ++p_;
        continue;
      }
      Node n;
      int r = number();
      c = peek();
      if (r == 0 && c != 'H' && c != 'X') return fail("a repeat count of 0");
      if (r > 0) n.repeat = r;
      if (c == '(') {
        ++p_;
        n.kind = Node::Group;
        if (!list(n.children)) return false;
      } else if (c == 'X') {
        ++p_;
        n.kind = Node::Skip;
      } else if (c == '/') {
        ++p_;
        n.kind = Node::Slash;
      } else if (c == ':') {
        ++p_;
        n.kind = Node::Colon;
      } else if (c == '\'' || c == '"') {
        if (r > 0) return fail("a repeat count before a text");
        n.kind = Node::Literal;
        if (!quoted(t_[p_], n.text)) return false;
      } else if (c == 'H') {
        ++p_;
        if (r < 0) return fail("H without a count");
        if (p_ + static_cast<size_t>(r) > t_.size()) return fail("H text runs past the end");
        n.kind = Node::Literal;
        n.text = std::string(t_.substr(p_, static_cast<size_t>(r)));
        n.repeat = 1;
        p_ += static_cast<size_t>(r);
      } else if (c == 'B') {
        ++p_;
        char k = peek();
        if (k != 'N' && k != 'Z') return fail("B must be BN or BZ");
        ++p_;
        n.kind = k == 'N' ? Node::BlankNull : Node::BlankZero;
      } else if (c == 'I' || c == 'F' || c == 'E' || c == 'D' || c == 'G' || c == 'A' || c == 'L') {
        ++p_;
        if (!data(c, n)) return false;
      } else {
        return fail(std::string("edit descriptor ") + (c ? c : ' ') + " not known");
      }
      out.push_back(std::move(n));
    }
  }

  bool data(char c, Node& n) {
    n.kind = Node::Data;
    n.code = c;
    n.w = number();
    if (c == 'A') return true;
    if (n.w < 0) return fail(std::string(1, c) + " needs a width");
    if (c == 'L') return true;
    if (c == 'I') {
      if (eat('.')) {
        n.m = number();
        if (n.m < 0) return fail("I.m needs m");
      }
      return true;
    }
    if (!eat('.')) return fail(std::string(1, c) + " needs .d");
    n.d = number();
    if (n.d < 0) return fail(std::string(1, c) + " needs d");
    if ((c == 'E' || c == 'G' || c == 'D') && peek() == 'E') {
      ++p_;
      n.e = number();
      if (n.e <= 0) return fail("Ee needs e");
    }
    return true;
  }
};

}  // namespace

Format::Format(std::string_view text) {
  Parser p(text);
  if (!p.parse(nodes_)) {
    error_ = p.error.empty() ? "bad format" : p.error;
    nodes_.clear();
    return;
  }
  for (size_t i = 0; i < nodes_.size(); ++i)
    if (nodes_[i].kind == Node::Group) reversion_ = static_cast<int>(i);
}

// --------------------------------------------------------- format control

namespace {

// What the writer and the reader do at each step of a format.
class Engine {
 public:
  virtual ~Engine() = default;
  virtual bool hasItems() = 0;
  virtual void data(const Node& n) = 0;
  virtual void literal(const std::string& text) = 0;
  virtual void skip(int n) = 0;
  virtual void slash() = 0;
  virtual void blanks(bool zero) = 0;
  int status = kOk;
  long used = 0;   // data items handled
  long steps = 0;  // edit steps taken: bounds what nested repeats can ask
};

// Far more steps than any real format takes, so a format made of huge
// repeat counts fails instead of running for ever.
constexpr long kMaxSteps = 20'000'000;
// The longest record the writer makes.
constexpr size_t kMaxRecord = 1 << 20;

// False once the items are exhausted at a data descriptor or a colon, or
// on failure.
bool runList(const std::vector<Node>& nodes, size_t from, Engine& e) {
  for (size_t i = from; i < nodes.size(); ++i) {
    const Node& n = nodes[i];
    for (int r = 0; r < n.repeat; ++r) {
      if (++e.steps > kMaxSteps) {
        e.status = kBadFormat;
        return false;
      }
      switch (n.kind) {
        case Node::Data:
          if (!e.hasItems()) return false;
          e.data(n);
          ++e.used;
          if (e.status != kOk) return false;
          break;
        case Node::Group:
          if (!runList(n.children, 0, e)) return false;
          break;
        case Node::Colon:
          if (!e.hasItems()) return false;
          break;
        case Node::Literal: e.literal(n.text); break;
        case Node::Skip: e.skip(1); break;
        case Node::Slash:
          e.slash();
          if (e.status != kOk) return false;
          break;
        case Node::BlankNull: e.blanks(false); break;
        case Node::BlankZero: e.blanks(true); break;
      }
    }
  }
  return true;
}

void run(const Format& f, Engine& e) {
  if (!f.ok()) {
    e.status = kBadFormat;
    return;
  }
  if (!runList(f.nodes(), 0, e)) return;
  while (e.hasItems()) {
    long before = e.used;
    e.slash();
    if (e.status != kOk) return;
    if (!runList(f.nodes(), static_cast<size_t>(f.reversionPoint()), e)) return;
    if (e.used == before) {
      e.status = kNoItemRoom;
      return;
    }
  }
}

}  // namespace

// ----------------------------------------------------------------- output

namespace {

std::string stars(int w) { return std::string(static_cast<size_t>(std::max(w, 0)), '*'); }

std::string fit(std::string s, int w) {
  if (w == 0) return s;
  if (static_cast<int>(s.size()) > w) return stars(w);
  return std::string(static_cast<size_t>(w) - s.size(), ' ') + s;
}

std::string nonFinite(double v, int w) {
  if (std::isnan(v)) return w == 0 || w >= 3 ? fit("NaN", w) : stars(w);
  bool neg = v < 0;
  if (w == 0 || w >= 8 + (neg ? 1 : 0)) return fit(neg ? "-Infinity" : "Infinity", w);
  if (w >= 3 + (neg ? 1 : 0)) return fit(neg ? "-Inf" : "Inf", w);
  return stars(w);
}

// The digits of |V| rounded to N significant digits and the decimal
// exponent of the form 0.ddd x 10^exp.
void significant(double v, int n, std::string& digits, int& exp) {
  if (v == 0) {
    digits.assign(static_cast<size_t>(n), '0');
    exp = 0;
    return;
  }
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.*e", std::max(n - 1, 0), std::fabs(v));
  digits.clear();
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (std::isdigit(static_cast<unsigned char>(*p))) digits += *p;
  exp = std::atoi(p + 1) + 1;
}

}  // namespace

std::string formatI(int64_t v, int w, int m) {
  std::string digits = v == 0 && m == 0 ? std::string() : std::to_string(v < 0 ? -(v + 1) + 1ULL : uint64_t(v));
  if (m > 0 && static_cast<int>(digits.size()) < m) digits.insert(0, static_cast<size_t>(m) - digits.size(), '0');
  if (v < 0) digits = "-" + digits;
  if (w == 0 && digits.empty()) digits = "0";
  return fit(digits, w);
}

std::string formatF(double v, int w, int d) {
  if (!std::isfinite(v)) return nonFinite(v, w);
  char buf[512];
  int k = std::snprintf(buf, sizeof buf, "%.*f", d, std::fabs(v));
  if (k < 0 || k >= static_cast<int>(sizeof buf)) return stars(w);
  std::string s = buf;
  if (d == 0) s += '.';
  std::string sign = std::signbit(v) ? "-" : "";
  // The zero before the point goes first when the field is short.
  if (s[0] == '0' && s.size() > 1 && (w == 0 || static_cast<int>(sign.size() + s.size()) > w)) s.erase(0, 1);
  return fit(sign + s, w);
}

std::string formatE(double v, int w, int d, int e, char letter) {
  if (!std::isfinite(v)) return nonFinite(v, w);
  if (d <= 0) return stars(w);
  std::string digits;
  int exp = 0;
  significant(v, d, digits, exp);
  int a = std::abs(exp);
  std::string ds = std::to_string(a);
  std::string ebuf;
  if (e < 0) {
    // Past two digits the letter gives way to the third.
    if (a <= 99) ebuf = std::string(1, letter) + (exp < 0 ? '-' : '+') + (a < 10 ? "0" : "") + ds;
    else if (a <= 999) ebuf = std::string(exp < 0 ? "-" : "+") + ds;
    else return stars(w);
  } else {
    if (static_cast<int>(ds.size()) > e) return stars(w);
    ebuf = std::string(1, letter) + (exp < 0 ? '-' : '+') + std::string(static_cast<size_t>(e) - ds.size(), '0') + ds;
  }
  std::string sign = std::signbit(v) ? "-" : "";
  std::string s = sign + "0." + digits + ebuf;
  if (w == 0 || static_cast<int>(s.size()) > w) s = sign + "." + digits + ebuf;
  return fit(s, w);
}

std::string formatG(double v, int w, int d, int e) {
  if (!std::isfinite(v)) return nonFinite(v, w);
  int n = e < 0 ? 4 : e + 2;
  if (v == 0) {
    if (d == 0) return formatE(v, w, d, e);
    return formatF(v, w - n, d - 1) + std::string(static_cast<size_t>(n), ' ');
  }
  if (d == 0) return formatE(v, w, d, e);
  std::string digits;
  int k = 0;
  significant(v, d, digits, k);
  if (k < 0 || k > d) return formatE(v, w, d, e);
  return formatF(v, std::max(w - n, 1), d - k) + std::string(static_cast<size_t>(n), ' ');
}

std::string formatA(std::string_view text, int w) {
  if (w < 0 || static_cast<size_t>(w) == text.size()) return std::string(text);
  if (text.size() > static_cast<size_t>(w)) return std::string(text.substr(0, static_cast<size_t>(w)));
  return std::string(static_cast<size_t>(w) - text.size(), ' ') + std::string(text);
}

namespace {

class Writer : public Engine {
 public:
  explicit Writer(std::span<const Item> items) : items_(items) {}
  std::vector<std::string> records;
  std::string cur;
  size_t pos = 0;

  bool hasItems() override { return next_ < items_.size(); }
  void literal(const std::string& t) override { put(t); }
  void skip(int n) override { pos = std::min(pos + static_cast<size_t>(n), kMaxRecord); }
  void slash() override {
    records.push_back(cur);
    cur.clear();
    pos = 0;
  }
  void blanks(bool) override {}

  void data(const Node& n) override {
    const Item& it = items_[next_++];
    put(std::visit([&](const auto& v) { return edit(n, v); }, it));
  }

 private:
  std::span<const Item> items_;
  size_t next_ = 0;

  void put(const std::string& text) {
    std::string t = pos + text.size() > kMaxRecord ? text.substr(0, kMaxRecord - pos) : text;
    if (cur.size() < pos) cur.resize(pos, ' ');
    cur.replace(pos, std::min(t.size(), cur.size() - pos), t);
    pos += t.size();
  }

  // Lw: T or F at the right of the field.
  static std::string logical(bool v, int w) {
    return std::string(static_cast<size_t>(std::max(w - 1, 0)), ' ') + (v ? 'T' : 'F');
  }

  template <class N>
  std::string number(const Node& n, N v) {
    int w = n.w;
    switch (n.code) {
      case 'L': return logical(v != 0, w);
      case 'I':
        if constexpr (std::is_integral_v<N>) return formatI(v, w, n.m);
        else return stars(w);
      case 'F': return formatF(static_cast<double>(v), w, n.d);
      case 'E': return formatE(static_cast<double>(v), w, n.d, n.e, 'E');
      case 'D': return formatE(static_cast<double>(v), w, n.d, n.e, 'D');
      case 'G':
        if constexpr (std::is_integral_v<N>) return formatI(v, w);
        else return formatG(static_cast<double>(v), w, n.d, n.e);
      default: return stars(w < 0 ? 1 : w);
    }
  }
  std::string edit(const Node& n, int32_t v) { return number(n, static_cast<int64_t>(v)); }
  std::string edit(const Node& n, int64_t v) { return number(n, v); }
  std::string edit(const Node& n, float v) { return number(n, static_cast<double>(v)); }
  std::string edit(const Node& n, double v) { return number(n, v); }
  std::string edit(const Node& n, std::string_view s) {
    if (n.code == 'A' || n.code == 'G') return formatA(s, n.w);
    if (n.code == 'L') {
      const size_t at = s.find_first_not_of(" .");
      return logical(at != std::string_view::npos && (s[at] == 'T' || s[at] == 't'), n.w);
    }
    return stars(n.w);
  }
};

}  // namespace

std::vector<std::string> write(const Format& format, std::span<const Item> items) {
  if (!format.ok()) return {"FORMAT ERROR: " + format.error()};
  Writer w(items);
  run(format, w);
  if (w.status == kNoItemRoom) return {"FORMAT ERROR: no data descriptor for the items"};
  if (w.status == kBadFormat) return {"FORMAT ERROR: too many steps"};
  w.records.push_back(w.cur);
  return w.records;
}

std::string line(const Format& format, std::initializer_list<Item> items) {
  std::vector<std::string> r = write(format, items);
  std::string s;
  for (size_t i = 0; i < r.size(); ++i) {
    if (i) s += '\n';
    s += r[i];
  }
  return s;
}

// ------------------------------------------------------------------ input

namespace {

// The field with its blanks dropped, or turned into zeros after the first
// non-blank.
std::string squeeze(std::string_view f, bool zero) {
  std::string s;
  bool started = false;
  // A control character is no blank: the field does not read.
  if (controlAt(f) != std::string_view::npos) return "?";
  for (char c : f) {
    if (c == ' ' || c == '\t') {
      if (zero && started) s += '0';
      continue;
    }
    started = true;
    s += c;
  }
  return s;
}

// A real field as a decimal text strtod can take, or empty on a bad field.
bool realText(std::string_view field, int d, bool zero, std::string& out) {
  std::string s = squeeze(field, zero);
  if (s.empty()) {
    out = "0";
    return true;
  }
  size_t p = 0;
  std::string sign;
  if (s[p] == '+' || s[p] == '-') sign = s[p++] == '-' ? "-" : "";
  std::string whole, frac;
  bool point = false;
  while (p < s.size() && std::isdigit(static_cast<unsigned char>(s[p]))) whole += s[p++];
  if (p < s.size() && s[p] == '.') {
    point = true;
    ++p;
    while (p < s.size() && std::isdigit(static_cast<unsigned char>(s[p]))) frac += s[p++];
  }
  if (whole.empty() && frac.empty()) {
    if (p == s.size() && !point) {  // a sign alone
      out = "0";
      return true;
    }
    return false;
  }
  long exp = 0;
  if (p < s.size()) {
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[p])));
    if (c == 'E' || c == 'D' || c == 'Q') ++p;
    else if (c != '+' && c != '-') return false;
    bool neg = false;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) neg = s[p++] == '-';
    if (p >= s.size()) return false;
    while (p < s.size()) {
      if (!std::isdigit(static_cast<unsigned char>(s[p]))) return false;
      exp = std::min(exp * 10 + (s[p++] - '0'), 1000000L);
    }
    if (neg) exp = -exp;
  }
  if (!point) exp -= d;
  out = sign + (whole.empty() ? "0" : whole) + "." + frac + "e" + std::to_string(exp);
  return true;
}

}  // namespace

int readInt(std::string_view field, int32_t& value, bool zero) {
  std::string s = squeeze(field, zero);
  size_t p = 0;
  bool neg = false;
  if (p < s.size() && (s[p] == '+' || s[p] == '-')) neg = s[p++] == '-';
  if (p == 1 && s.size() == 1) return kBadValue;  // a sign alone
  int64_t v = 0;
  for (; p < s.size(); ++p) {
    if (!std::isdigit(static_cast<unsigned char>(s[p]))) return kBadValue;
    v = v * 10 + (s[p] - '0');
    if (v > int64_t(INT32_MAX) + 1) return kBadValue;
  }
  if (neg) v = -v;
  if (v > INT32_MAX || v < INT32_MIN) return kBadValue;
  value = static_cast<int32_t>(v);
  return kOk;
}

int readReal(std::string_view field, int d, double& value, bool zero) {
  std::string t;
  if (!realText(field, d, zero, t)) return kBadValue;
  errno = 0;
  double v = std::strtod(t.c_str(), nullptr);
  if (std::isinf(v)) return kBadValue;
  value = v;
  return kOk;
}

int readReal(std::string_view field, int d, float& value, bool zero) {
  std::string t;
  if (!realText(field, d, zero, t)) return kBadValue;
  // Straight to single precision: one rounding, as the run time does it.
  float v = std::strtof(t.c_str(), nullptr);
  if (std::isinf(v)) return kBadValue;
  value = v;
  return kOk;
}

bool LinesSource::next(std::string& record) {
  if (at_ >= lines_.size()) return false;
  record = lines_[at_++];
  return true;
}

TextFault::TextFault(size_t line)
    : std::runtime_error("CONTROL CHARACTER IN LINE " + std::to_string(line)), line(line) {}

size_t controlAt(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if ((c < 0x20 && c != '\t') || c == 0x7F) return i;
  }
  return std::string_view::npos;
}

bool checkLine(std::string& line, size_t number, bool last) {
  size_t eof = line.find('\x1A');
  if (last && eof != std::string::npos) {
    line.resize(eof);
    if (line.empty()) return false;
  }
  if (controlAt(line) != std::string_view::npos) throw TextFault(number);
  return true;
}

bool StreamSource::next(std::string& record) {
  if (ended_ || !std::getline(in_, record)) return false;
  if (!record.empty() && record.back() == '\r') record.pop_back();
  ++number_;
  bool last = in_.peek() == std::char_traits<char>::eof();
  if (!checkLine(record, number_, last)) {
    ended_ = true;
    return false;
  }
  return true;
}

namespace {

// The length a character target takes, or -1 when it takes what it gets.
int targetLength(const Target& t) {
  if (auto c = std::get_if<Chars>(&t)) return c->n;
  if (auto s = std::get_if<std::string*>(&t)) return (*s)->empty() ? -1 : static_cast<int>((*s)->size());
  return -2;  // not a text
}

void storeText(const Target& t, const std::string& text) {
  if (auto c = std::get_if<Chars>(&t)) {
    for (int32_t i = 0; i < c->n; ++i) c->p[i] = i < static_cast<int32_t>(text.size()) ? text[i] : ' ';
  } else if (auto s = std::get_if<std::string*>(&t)) {
    if ((*s)->empty()) {
      **s = text;
    } else {
      size_t n = (*s)->size();
      **s = text.substr(0, std::min(n, text.size()));
      (*s)->resize(n, ' ');
    }
  }
}

// An Lw field: blanks and a point, then T or F; blank reads as false.
int storeLogical(const Target& t, std::string_view field) {
  auto p = std::get_if<int32_t*>(&t);
  if (!p || controlAt(field) != std::string_view::npos) return kBadValue;
  const size_t at = field.find_first_not_of(" .");
  if (at == std::string_view::npos) {
    **p = 0;
    return kOk;
  }
  const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(field[at])));
  if (c != 'T' && c != 'F') return kBadValue;
  **p = c == 'T' ? 1 : 0;
  return kOk;
}

int storeNumber(const Target& t, std::string_view field, int d, bool zero, bool integerOnly) {
  if (auto p = std::get_if<int32_t*>(&t)) return readInt(field, **p, zero);
  if (integerOnly) return kBadValue;
  if (auto p = std::get_if<float*>(&t)) return readReal(field, d, **p, zero);
  if (auto p = std::get_if<double*>(&t)) return readReal(field, d, **p, zero);
  return kBadValue;
}

class Reader : public Engine {
 public:
  Reader(RecordSource& src, std::span<const Target> targets, Options opt)
      : src_(src), targets_(targets), zero_(opt.blanksAreZero) {
    if (!src_.next(rec_)) status = kEnd;
  }
  bool hasItems() override { return next_ < targets_.size(); }
  void literal(const std::string& t) override { pos_ += t.size(); }
  void skip(int n) override { pos_ += static_cast<size_t>(n); }
  void slash() override {
    pos_ = 0;
    if (!src_.next(rec_)) status = kEnd;
  }
  void blanks(bool zero) override { zero_ = zero; }

  void data(const Node& n) override {
    const Target& t = targets_[next_++];
    int len = targetLength(t);
    int w = n.w;
    if (n.code == 'A' && w < 0) w = len >= 0 ? len : static_cast<int>(rec_.size() > pos_ ? rec_.size() - pos_ : 0);
    std::string f = field(static_cast<size_t>(w));
    if (n.code == 'A' || (n.code == 'G' && len >= -1)) {
      if (len < -1) {
        status = kBadValue;
        return;
      }
      // A field wider than the target keeps its right-hand characters.
      if (len >= 0 && w > len) f = f.substr(static_cast<size_t>(w - len));
      storeText(t, f);
      return;
    }
    if (n.code == 'L') {
      status = storeLogical(t, f);
      return;
    }
    if (len >= -1) {
      status = kBadValue;
      return;
    }
    status = storeNumber(t, f, n.d < 0 ? 0 : n.d, zero_, n.code == 'I');
  }

 private:
  RecordSource& src_;
  std::span<const Target> targets_;
  size_t next_ = 0;
  bool zero_;
  std::string rec_;
  size_t pos_ = 0;

  std::string field(size_t w) {
    std::string f = pos_ < rec_.size() ? rec_.substr(pos_, w) : std::string();
    f.resize(w, ' ');
    pos_ += w;
    return f;
  }
};

class StringSource : public RecordSource {
 public:
  explicit StringSource(std::string_view s) : s_(s) {}
  bool next(std::string& r) override {
    if (used_) return false;
    used_ = true;
    r = std::string(s_);
    return true;
  }

 private:
  std::string_view s_;
  bool used_ = false;
};

}  // namespace

int read(const Format& format, RecordSource& source, std::span<const Target> targets, Options opt) {
  if (!format.ok()) return kBadFormat;
  Reader r(source, targets, opt);
  if (r.status != kOk) return r.status;
  run(format, r);
  return r.status;
}

int read(const Format& format, RecordSource& source, std::initializer_list<Target> targets, Options opt) {
  return read(format, source, std::span<const Target>(targets.begin(), targets.size()), opt);
}

int read(const Format& format, std::string_view record, std::initializer_list<Target> targets, Options opt) {
  StringSource s(record);
  return read(format, s, targets, opt);
}

// ----------------------------------------------------- list-directed input

namespace {

class ListReader {
 public:
  explicit ListReader(RecordSource& src) : src_(src) {}

  enum Kind { Value, Null, Slash, End };
  struct Token {
    Kind kind = End;
    std::string text;
    bool quoted = false;
    int repeat = 1;
  };

  Token next() {
    Token t;
    if (!skipBlanks()) return t;
    char c = rec_[pos_];
    if (c == '/') {
      t.kind = Slash;
      return t;
    }
    if (c == ',') {
      ++pos_;
      t.kind = Null;
      return t;
    }
    // r*value or r*
    size_t q = pos_;
    while (q < rec_.size() && std::isdigit(static_cast<unsigned char>(rec_[q]))) ++q;
    if (q > pos_ && q < rec_.size() && rec_[q] == '*') {
      t.repeat = std::max(1, std::min(std::atoi(rec_.substr(pos_, q - pos_).c_str()), 1000000));
      pos_ = q + 1;
      if (pos_ >= rec_.size() || isSeparator(rec_[pos_])) {
        t.kind = Null;
        endValue();
        return t;
      }
    }
    t.kind = Value;
    c = rec_[pos_];
    if (c == '\'' || c == '"') {
      t.quoted = true;
      ++pos_;
      for (;;) {
        if (pos_ >= rec_.size()) {
          // A text may go on in the next record.
          if (!src_.next(rec_)) break;
          pos_ = 0;
          continue;
        }
        char k = rec_[pos_++];
        if (k == c) {
          if (pos_ < rec_.size() && rec_[pos_] == c) {
            t.text += c;
            ++pos_;
            continue;
          }
          break;
        }
        t.text += k;
      }
    } else {
      while (pos_ < rec_.size() && !isSeparator(rec_[pos_])) t.text += rec_[pos_++];
    }
    endValue();
    return t;
  }

 private:
  RecordSource& src_;
  std::string rec_;
  size_t pos_ = 0;
  bool have_ = false;

  static bool isSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '/'; }

  // To the next non-blank, through as many records as it takes.
  bool skipBlanks() {
    for (;;) {
      if (!have_) {
        if (!src_.next(rec_)) return false;
        have_ = true;
        pos_ = 0;
      }
      while (pos_ < rec_.size() && (rec_[pos_] == ' ' || rec_[pos_] == '\t')) ++pos_;
      if (pos_ < rec_.size()) return true;
      have_ = false;
    }
  }
  // After a value: its blanks and at most one comma.
  void endValue() {
    while (pos_ < rec_.size() && (rec_[pos_] == ' ' || rec_[pos_] == '\t')) ++pos_;
    if (pos_ < rec_.size() && rec_[pos_] == ',') ++pos_;
  }
};

}  // namespace

int readList(RecordSource& source, std::span<const Target> targets) {
  ListReader lr(source);
  size_t i = 0;
  while (i < targets.size()) {
    ListReader::Token t = lr.next();
    if (t.kind == ListReader::End) return kEnd;
    if (t.kind == ListReader::Slash) return kOk;
    for (int r = 0; r < t.repeat && i < targets.size(); ++r, ++i) {
      if (t.kind == ListReader::Null) continue;
      const Target& g = targets[i];
      if (targetLength(g) >= -1) {
        storeText(g, t.text);
      } else {
        if (t.quoted) return kBadValue;
        int st = storeNumber(g, t.text, 0, false, false);
        if (st != kOk) return st;
      }
    }
  }
  return kOk;
}

int readList(RecordSource& source, std::initializer_list<Target> targets) {
  return readList(source, std::span<const Target>(targets.begin(), targets.size()));
}

int readList(std::string_view record, std::initializer_list<Target> targets) {
  StringSource s(record);
  return readList(s, targets);
}

}  // namespace fortran
