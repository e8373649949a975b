// ATTEXP: operator-priority parsing of an attribute expression, applied
// column by column; each applied operator's column is kept as a scratch
// record (record 1 zeros). The scratch records stay in memory: nothing of
// another command's temporary files is touched. EXPERR shows the messages.
#include "attributes/attexp.h"

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "files/attfile.h"
#include "files/dumps.h"
#include "files/filnam.h"
#include "files/wafile.h"

namespace attexp {

namespace {

// The position of a text is its code, message reading entry code - 1: raise(33) shows "OPERATOR
// WITHOUT OPERAND", the 33rd. Inserting or moving an entry would shift the codes that raise and
// compute give.
const char* const kMessages[41] = {
    "INCORRECTLY FORMED EXPRESSION",
    "STRAY OPERAND",
    "STRAY OPERATOR",
    "EMPTY BRACKETS",
    "ILLEGAL CHARACTER",
    "SYSTEM ERROR",
    "SYSTEM ERROR, OP CODE UNKNOWN",
    "SYSTEM ERROR, TSTACK EMPTY",
    "UNMATCHED RIGHT BRACKET",
    "RESULT IS LARGER THAN SYSTEM CAN HANDLE",
    "RESULT IS TOO SMALL",
    "ARGUMENT OF SIN TOO BIG",
    "RESULT IS LARGER THAN SYSTEM CAN HANDLE",
    "ARGUMENT OF ACOS > 1",
    "OVERFLOW IN COSH FUNCTION",
    "OVERFLOW IN SINH FUNCTION",
    "ARGUMENT OF ASIN > 1",
    "RESULT OF TAN TOO BIG",
    "ARGUMENT OF TAN OUT OF RANGE",
    "ARGUMENT OF LOG IS ZERO OR NEGATIVE",
    "ARGUMENT OF LOG10 IS ZERO OR NEGATIVE",
    "ARGUMENT OF SQRT IS NEGATIVE",
    "ARGUMENT OF EXP IS TOO BIG",
    "ARGUMENT OF EXP CAUSES UNDERFLOW",
    "ARGUMENT OF COS IS TOO BIG",
    "ARGUMENT OF AINT/INT IS TOO BIG",
    "NULL EXPRESSION",
    "EXPRESSION TOO LONG",
    "SYSTEM ERROR, 0 S P UNKNOWN",
    "SYSTEM ERROR, O C P UNKNOWN",
    "STRAY DECIMAL POINT",
    "ILLEGAL NUMBER, TWO DECIMAL POINTS",
    "OPERATOR WITHOUT OPERAND",
    "DIVISION CAUSES OVERFLOW",
    "OPERAND WITHOUT OPERATOR",
    "UNMATCHED LEFT BRACKET",
    "RESULT OF ** OPERATION IS TOO LARGE",
    "CANNOT EXPONENTIATE A NEGATIVE NUMBER",
    "CANNOT DIVIDE BY ZERO - SET TO MISSING DATA",
    "ARGUMENT OF SINH/COSH IS TOO BIG",
    "NO ATTRIBUTES REFERENCED",
};

// Token codes other than the characters that stand for themselves.
enum : int32_t {
  kEnd = 129,
  // The function codes must stay one unbroken run from kLog10 to kLog, because isFunction tests
  // only the two ends. Each token code also indexes the arrays of Priorities, which end at 160.
  kLog10 = 130,
  kSin,
  kSqrt,
  kCos,
  kExp,
  kAtan,
  kAint,
  kAbs,
  kCosh,
  kSinh,
  kAcos,
  kAsin,
  kTan,
  kLog,
  kNumber = 144,
  kUPlus,
  kPlus,
  kMinus,
  kStart,
  kUMinus,
  kColumn,
};

struct Name {
  const char* text;
  int32_t code;
};
// Searched in this order: a longer name before its prefix.
constexpr Name kNames[14] = {{"LOG10", kLog10}, {"LOG", kLog},   {"ATAN", kAtan}, {"AINT", kAint}, {"SINH", kSinh},
                             {"SIN", kSin},     {"COSH", kCosh}, {"SQRT", kSqrt}, {"COS", kCos},   {"EXP", kExp},
                             {"TAN", kTan},     {"ASIN", kAsin}, {"ACOS", kAcos}, {"ABS", kAbs}};

// An operator on the stack is applied while its stack priority is not below the in priority of the
// arriving token. Equal values therefore group from the left. '^' has in 51 and stack 40, so 2^3^2
// is 2^9 = 512. A unary minus waits at 50 below that 51, so -2^2 is -4. '/' stands above '*', yet
// 8/2*4 is still (8/2)*4 = 16. '(' enters over everything with 70, then holds at 0 until ')'
// arrives with 1.
struct Priorities {
  std::array<int32_t, 161> in{}, stack{};
  Priorities() {
    auto set = [&](int32_t code, int32_t i, int32_t s) {
      in[code] = i;
      stack[code] = s;
    };
    set('(', 70, 0);
    set(')', 1, 0);
    set('>', 5, 5);
    set('<', 5, 5);
    set(kPlus, 10, 10);
    set(kMinus, 10, 10);
    set('*', 20, 20);
    set('/', 30, 30);
    set('^', 51, 40);
    set(kUPlus, 55, 50);
    set(kUMinus, 55, 50);
    // Functions wait at 52, above the 51 of an arriving '^', so SQRT(4)^2 squares the root. Their
    // in priority of 55 lets one follow another function or a sign without applying it too early.
    for (const Name& n : kNames) set(n.code, 55, 52);
    set(kEnd, -999, -999);
  }
};
const Priorities kPri;

// 1.0E38 as a 32-bit real: a bound is met inside the range.
constexpr double kBig = static_cast<double>(1.0E38f);
// Pi times 2 to the 29th, about 1.69E9. SIN, COS and TAN refuse an argument of this size or more,
// each with its own code.
constexpr double kTrigLimit = static_cast<double>(3.1415927f) * 536870912.0;
// The last position of what was typed; the "+0" follows.
constexpr int32_t kTyped = kLength - 2;

bool isFunction(int32_t code) { return code >= kLog10 && code <= kLog; }
bool unary(int32_t code) { return code == kUPlus || code == kUMinus || isFunction(code); }
bool operand(int32_t code) { return code == kNumber || code == kColumn; }
// A typed token after which an operand must follow.
bool wantsOperand(int32_t code) { return !operand(code) && code != ')'; }

struct Token {
  int32_t code = 0;
  float value = 0;    // numbers
  int32_t ref = 0;    // column references: +n attribute n, -r scratch record r
};

// An operand waiting on the stack. The tag tells which member counts: value for kNumber, ref for
// kColumn.
struct Entry {
  float value;
  int32_t tag;  // kNumber or kColumn
  int32_t ref;
};

// One evaluation of one expression. run pulls tokens through deliver and scan, keeps operands and
// operators on two stacks, and applies operators as the priorities allow. The position, stacks and
// scratch columns are not reset, so each expression needs a new object.
class Evaluator {
 public:
  // The appended "+0" makes even a bare "#1" pass through an operator, and that is what loads the
  // column and leaves it in result. Text beyond 298 characters is dropped to keep the two places
  // free.
  Evaluator(const std::string& expression, float* result, int32_t type) : result_(result), type_(type) {
    std::memset(text_, ' ', sizeof text_);
    std::memcpy(text_, expression.data(), std::min<size_t>(expression.size(), kTyped));
    text_[kLength - 2] = '+';
    text_[kLength - 1] = '0';
  }

  void run(bool& error, int32_t& code);

 private:
  // Characters, 1-based; blanks skipped; beyond the text the end code.
  int32_t read() {
    while (pos_ <= kLength && text_[pos_ - 1] == ' ') ++pos_;
    // The position moves on here too, so the end can be read again and again. scan relies on this
    // to meet the end code twice.
    if (pos_ > kLength) {
      ++pos_;
      return kEnd;
    }
    return static_cast<unsigned char>(text_[pos_++ - 1]);
  }
  // Skips blanks as read does, so blanks inside a token vanish: "1 2" is the number 12 and "* *"
  // is '^'.
  int32_t peek() {
    int32_t at = pos_;
    int32_t c = read();
    pos_ = at;
    return c;
  }
  // The position of the next character that is not a blank.
  int32_t nextPosition() {
    while (pos_ <= kLength && text_[pos_ - 1] == ' ') ++pos_;
    return pos_;
  }

  // Stops the parse, since the loops in run test error_. Code 39 is set without this call, because
  // division by zero does not end the evaluation.
  void raise(int32_t c) {
    error_ = true;
    code_ = c;
  }
  bool number(float& value, bool literal);
  bool scan(Token& t);
  bool deliver(Token& t);
  void apply(int32_t op);
  void applyColumns(int32_t op);
  void load(int32_t ref, std::vector<float>& column);
  void store();
  bool push(const Entry& e) {
    if (opn_.size() >= kStack) {
      raise(28);
      return false;
    }
    opn_.push_back(e);
    return true;
  }

  char text_[kLength];
  // The position of the next character to read, counted from 1, hence the - 1 at each access to
  // text_.
  int32_t pos_ = 1;
  // The code of the token delivered last. It decides whether '+' or '-' is a sign or an operator
  // and whether ')' closes empty brackets.
  int32_t previous_ = kStart;
  // The last token read from what was typed, and whether the appended
  // "+0" has been reached.
  int32_t lastTyped_ = 0;
  bool tail_ = false;
  // Tokens that one typed character expands to, stored in reverse because deliver takes them from
  // the back.
  std::vector<Token> pending_;
  std::vector<Entry> opn_;
  std::vector<int32_t> opr_;
  bool error_ = false;
  int32_t code_ = 0;
  // Set once an attribute has been read from the file. An expression of numbers alone leaves it
  // false and is refused with code 41.
  bool loaded_ = false;
  // Tells an expression read to its end from one broken off, so that the closing tests in run
  // apply to the former.
  bool finished_ = false;

  // The caller's column. It is also the work area of load and applyColumns, so it holds the answer
  // only after the last operator.
  float* result_;
  int32_t type_;
  int32_t nitems_ = 0;
  int32_t nattr_ = 0;
  int32_t unit_ = 0;
  // Record r is at index r - 1. One column is added for each operator applied to columns, and they
  // are kept until the evaluator goes.
  std::vector<std::vector<float>> scratch_;
  std::vector<float> right_, left_;
};

// Digits with at most one decimal point, accumulated in a 32-bit real. A
// literal also takes an exponent, "E" with an optional sign and digits.
bool Evaluator::number(float& value, bool literal) {
  float v = 0;
  float scale = 10.0f;
  bool point = false;
  int32_t digits = 0;
  for (;;) {
    int32_t c = peek();
    if (c >= '0' && c <= '9') {
      read();
      if (point) {
        // Each digit after the point is divided by the next power of ten: "2.25" becomes 2 + 2/10
        // + 5/100.
        v += static_cast<float>(c - '0') / scale;
        scale *= 10.0f;
      } else {
        v = v * 10.0f + static_cast<float>(c - '0');
      }
      ++digits;
    } else if (c == '.') {
      read();
      if (point) {
        raise(32);
        return false;
      }
      point = true;
    } else {
      break;
    }
  }
  if (point && digits == 0) {
    raise(31);
    return false;
  }
  // A column number is read with literal false, so "#1E3" means attribute 1 times 10^3 and not
  // attribute 1000.
  if (literal && digits > 0 && peek() == 'E') {
    int32_t at = pos_;
    read();
    int32_t sign = 1;
    int32_t c = peek();
    if (c == '+' || c == '-') {
      read();
      sign = c == '-' ? -1 : 1;
    }
    int32_t e = 0, expDigits = 0;
    // The bound keeps the exponent out of the appended "+0". For a typed "1E" the '+' is read as a
    // sign, but the 0 lies beyond kTyped, so no digit is found and the position goes back to the
    // "E".
    while (nextPosition() <= kTyped && (c = peek()) >= '0' && c <= '9') {
      read();
      // Stops growing after four digits, so a long row of them cannot overflow the integer.
      if (e < 1000) e = e * 10 + (c - '0');
      ++expDigits;
    }
    if (expDigits > 0 && pos_ - 1 <= kTyped) {
      v = static_cast<float>(static_cast<double>(v) * std::pow(10.0, sign * e));
    } else {
      pos_ = at;  // not an exponent: "E" keeps its own meaning
    }
  }
  value = v;
  return true;
}

// One token from the text; false at the end of the expression or on error.
bool Evaluator::scan(Token& t) {
  t = Token{};
  int32_t at = nextPosition();
  int32_t c = read();
  // The end code is delivered once to empty the operator stack. Reading it a second time finishes
  // the expression.
  if (c == kEnd && previous_ == kEnd) {
    finished_ = true;
    return false;
  }
  if (c == '+' || c == '-') {
    // After a value or ')' the sign joins two operands; after anything else, the start included,
    // it belongs to what follows. In "2--3" the first '-' is binary and the second unary, giving
    // 5.
    bool binary = previous_ == ')' || operand(previous_);
    t.code = c == '+' ? (binary ? kPlus : kUPlus) : (binary ? kMinus : kUMinus);
  } else if (c == '*') {
    if (peek() == '*') {
      read();
      t.code = '^';
    } else {
      t.code = '*';
    }
  } else if (c == ')') {
    if (previous_ == '(') {
      raise(4);
      return false;
    }
    t.code = ')';
  } else if (c == '(' || c == '/' || c == '>' || c == '<' || c == '^' || c == kEnd) {
    t.code = c;
  } else if ((c >= '0' && c <= '9') || c == '.') {
    pos_ = at;
    if (!number(t.value, true)) return false;
    t.code = kNumber;
  } else if (c == '#') {
    float v = 0;
    if (!number(v, false)) return false;
    // Written so that a value that is not a number fails too. A fraction is cut off below: with 5
    // attributes "#5.9" is attribute 5, while "#6", "#0" and a lone "#" are refused.
    if (!(v >= 1.0f) || static_cast<double>(v) >= nattr_ + 1.0) {
      SHWMSG("INVALID ATTIBUTE NUMBER");
      error_ = true;
      // The message has been shown here, and code 0 keeps EXPERR from showing another.
      code_ = 0;
      return false;
    }
    t.code = kColumn;
    t.ref = static_cast<int32_t>(v);
  } else {
    pos_ = at;
    for (const Name& n : kNames) {
      int32_t len = static_cast<int32_t>(std::strlen(n.text));
      int32_t k = 0;
      while (k < len && read() == n.text[k]) ++k;
      if (k == len) {
        t.code = n.code;
        break;
      }
      // A name that failed halfway has consumed characters, so the next one must start from the
      // same place.
      pos_ = at;
    }
    if (t.code == 0) {
      int32_t first = read();
      if (first == 'P' && peek() == 'I') {
        read();
        t.code = kNumber;
        t.value = 3.1415927f;
      } else if (first == '%') {
        // "5%" becomes 5 * 0.01. The 0.01 waits in pending_ and follows the '*' that is returned
        // now.
        t.code = '*';
        pending_.push_back({kNumber, 0.01f, 0});
      } else if (first == 'E') {
        // An "E" that is not part of a number becomes "* 10 ^". The '^' is stored first because
        // the last entry is delivered first.
        t.code = '*';
        pending_.push_back({'^', 0, 0});
        pending_.push_back({kNumber, 10.0f, 0});
      } else {
        raise(5);
        return false;
      }
    }
  }
  if (at <= kTyped) lastTyped_ = t.code;
  // The front entry is the last to be delivered, so it shows how the typed character ends. After
  // '%' that is a number and the text may stop; after "E" it is '^' and an operand is still due.
  if (!pending_.empty() && at <= kTyped) lastTyped_ = pending_.front().code;
  return true;
}

// The next token: a pending one first, last entry first.
bool Evaluator::deliver(Token& t) {
  if (!pending_.empty()) {
    t = pending_.back();
    pending_.pop_back();
  } else {
    if (!tail_ && nextPosition() > kTyped) {
      // What was typed has ended: it must not end waiting for an operand.
      tail_ = true;
      // Without this test "#1*" would borrow the appended "+0" and pass as #1*(+0). When nothing
      // was typed lastTyped_ is still 0, and the lone "+0" is refused later with code 41.
      if (lastTyped_ != 0 && wantsOperand(lastTyped_)) {
        raise(33);
        return false;
      }
    }
    if (!scan(t)) return false;
  }
  previous_ = t.code;
  return true;
}

// Brings a column in through result_, overwriting it, and copies it out. The sign of ref selects
// the source: 3 is attribute 3 of the file, -3 is scratch record 3.
void Evaluator::load(int32_t ref, std::vector<float>& column) {
  SHWTTL(1, "LOAD ATTRIBUTES");
  int32_t infil = ref > 0 ? 1 : 0;
  int32_t iatt = ref > 0 ? ref : -ref;
  if (EXECOM.DBGLEV > 2)
    logLine("0LOADAT - IATT INFIL" + fortran::formatI(iatt, 8) + fortran::formatI(infil, 8));
  if (infil == 1) {
    ATTRRC(unit_, iatt, result_);
    loaded_ = true;
  } else {
    std::memcpy(result_, scratch_[iatt - 1].data(), sizeof(float) * nitems_);
  }
  column.assign(result_, result_ + nitems_);
}

// Keeps the column now in result_. Its record number is the size of scratch_ after the call, which
// applyColumns turns into the new operand's ref.
void Evaluator::store() {
  SHWTTL(1, "WRITE NEW ATTRIBUTE");
  scratch_.emplace_back(result_, result_ + nitems_);
  if (EXECOM.DBGLEV > 2) logLine(" TO STACK POSN NO" + fortran::formatI(static_cast<int64_t>(scratch_.size()), 6));
}

// One operator on two numbers (B alone for a unary one): 0, or the error
// code. 39 is division by zero: R is then missing, and no error. COLUMNS
// adds the range test of a column's sum, difference and quotient.
int32_t compute(int32_t op, float a, float b, float& r, bool columns) {
  // b is the right operand, or the argument of a unary operator. The work is done in double
  // precision and narrowed at the end, so that most range tests see the value before it becomes a
  // 32-bit real.
  const double x = b;
  double v = 0;
  switch (op) {
    case kUPlus: v = x; break;
    case kUMinus: v = -x; break;
    case kPlus: v = static_cast<double>(a) + b; break;
    case kMinus: v = static_cast<double>(a) - b; break;
    case '*':
      v = static_cast<double>(a) * b;
      if (std::fabs(v) > kBig) return 13;
      break;
    case '/':
      if (b == 0) {
        r = EXECOM.RMISS;
        return 39;
      }
      // For two numbers the size of the quotient is judged from the logarithms beforehand, with
      // code 34. Columns divide first and are tested after the switch, with code 13.
      if (!columns && std::log10(std::fabs(static_cast<double>(a))) - std::log10(std::fabs(x)) > 38.0) return 34;
      v = static_cast<double>(a) / b;
      break;
    case '^':
      // Comes before the sign test, so a negative base to the power 0 gives 1. With another
      // exponent a negative base is refused, even a whole one as in (-2)^2.
      if (b == 0) {
        v = 1.0;
        break;
      }
      if (a < 0) return 38;
      // A zero base with a negative exponent is caught here as well: its logarithm is minus
      // infinity, and the product becomes plus infinity.
      if (x * std::log10(static_cast<double>(a)) > 38.0) return 13;
      v = std::pow(static_cast<double>(a), x);
      break;
    // The comparisons filter instead of giving true or false: "#1>100" keeps 150 and 100 and turns
    // 50 into missing data.
    case '>': v = a >= b ? a : EXECOM.RMISS; break;
    case '<': v = a <= b ? a : EXECOM.RMISS; break;
    case kLog10:
      if (x <= 0) return 21;
      v = std::log10(x);
      break;
    case kLog:
      if (x <= 0) return 20;
      v = std::log(x);
      break;
    case kSqrt:
      if (x < 0) return 22;
      v = std::sqrt(x);
      break;
    case kSin:
      if (std::fabs(x) >= kTrigLimit) return 12;
      v = std::sin(x);
      break;
    case kCos:
      if (std::fabs(x) >= kTrigLimit) return 25;
      v = std::cos(x);
      break;
    case kTan:
      if (std::fabs(x) >= kTrigLimit) return 19;
      v = std::tan(x);
      if (std::fabs(v) > kBig) return 18;
      break;
    case kExp:
      // Arguments from about 87.5 up to this limit pass here but exceed kBig below, and get code
      // 13 instead of 23.
      if (x >= 88.028) return 23;
      v = std::exp(x);
      if (v > kBig) return 13;
      break;
    case kAbs: v = std::fabs(x); break;
    case kAtan: v = std::atan(x); break;
    case kAint:
      if (std::fabs(x) >= 2147483648.0) return 26;
      v = std::trunc(x);
      break;
    case kAcos:
      if (std::fabs(x) > 1) return 14;
      v = std::acos(x);
      break;
    case kAsin:
      if (std::fabs(x) > 1) return 17;
      v = std::asin(x);
      break;
    case kSinh:
    case kCosh:
      if (std::fabs(x) > 89.0) return 40;
      v = op == kSinh ? std::sinh(x) : std::cosh(x);
      if (std::fabs(v) > kBig) return op == kSinh ? 16 : 15;
      break;
    default: return 7;
  }
  if (columns && (op == kPlus || op == kMinus || op == '/') && std::fabs(v) > kBig) return 13;
  r = static_cast<float>(v);
  return 0;
}

// Applies one operator item by item when at least one operand is a column. A number is first
// spread over a whole column, so the loop has a single form.
void Evaluator::applyColumns(int32_t op) {
  const float rmiss = EXECOM.RMISS;
  const bool two = !unary(op);
  const Entry right = opn_.back();
  const Entry left = two ? opn_[opn_.size() - 2] : Entry{0, kNumber, 0};
  auto fill = [&](const Entry& e, std::vector<float>& column) {
    if (e.tag == kColumn) load(e.ref, column);
    else column.assign(nitems_, e.value);
  };
  // Both operands are copied out before the loop, because load passes through result_ and the loop
  // then writes there.
  fill(right, right_);
  if (two) fill(left, left_);
  else left_.assign(nitems_, 0.0f);
  if (EXECOM.DBGLEV > 2)
    logLine(" OPFLD1&2 IATT ISTACK" + fortran::formatI(right.tag == kColumn ? right.ref : 0, 8) +
            fortran::formatI(two && left.tag == kColumn ? left.ref : 0, 8) +
            fortran::formatI(right.tag == kColumn ? std::abs(right.ref) : 0, 8) +
            fortran::formatI(static_cast<int64_t>(scratch_.size()), 8));
  int32_t failure = 0;
  bool byZero = false;
  for (int32_t i = 0; i < nitems_; ++i) {
    const float a = left_[i], b = right_[i];
    float& r = result_[i];
    // Division by zero, LOG10 and SQRT come before the missing test.
    bool early = (op == '/' && b == 0) || (op == kLog10 && b <= 0) || (op == kSqrt && b < 0);
    if (!early && (b == rmiss || (two && a == rmiss))) {
      r = rmiss;
      continue;
    }
    int32_t c = compute(op, a, b, r, true);
    if (c == 39) {
      byZero = true;
    } else if (c != 0) {
      r = rmiss;
      // The first failure gives the code. The loop still runs to the end, so each item of result_
      // is set.
      if (failure == 0) failure = c;
    }
  }
  store();
  // Only noted, not raised: the evaluation goes on with missing values in those places. A later
  // failure replaces the code.
  if (byZero) code_ = 39;
  if (failure != 0) return raise(failure);
  opn_.pop_back();
  if (two) opn_.pop_back();
  // Depends on store having run: with the zeros as record 1, the first operator applied to columns
  // yields -2.
  opn_.push_back({0, kColumn, -static_cast<int32_t>(scratch_.size())});
}

void Evaluator::apply(int32_t op) {
  // Reached when the end code clears a bracket still open, since no other arriving token has a
  // priority as low as the 0 of a stacked '('. With an operand present the end simply closes the
  // bracket.
  if (op == '(') {
    if (opn_.empty()) raise(8);
    return;
  }
  if (op == kEnd) {
    if (opn_.size() != 1) raise(6);
    return;
  }
  size_t need = unary(op) ? 1 : 2;
  if (opn_.size() < need) return raise(1);
  // Two plain numbers are combined at once into a number. In "2*3+#1" the 2*3 becomes 6 without a
  // pass over the items.
  bool columns = opn_.back().tag == kColumn || (need == 2 && opn_[opn_.size() - 2].tag == kColumn);
  if (columns) {
    applyColumns(op);
  } else {
    float b = opn_.back().value;
    float a = need == 2 ? opn_[opn_.size() - 2].value : 0.0f;
    float r = 0;
    int32_t c = compute(op, a, b, r, false);
    if (c == 39) code_ = 39;
    else if (c != 0) return raise(c);
    opn_.resize(opn_.size() - need);
    opn_.push_back({r, kNumber, 0});
  }
  if (!error_ && !opn_.empty() && opn_.back().tag == kNumber && std::fabs(static_cast<double>(opn_.back().value)) > kBig)
    error_ = true;
}

void Evaluator::run(bool& error, int32_t& code) {
  unit_ = EXECOM.LUNDAT[0];
  std::string name = prompts::trimmed(std::string(filnam::inputFull(type_), filnam::kFull), filnam::kFull);
  int32_t status = 0;
  try {
    // Must come before the parse: the header gives the item count for the columns and the
    // attribute count against which scan checks "#n".
    ATTRHD(unit_, name, status);
  } catch (const WaError& e) {
    logLine(e.what());
    status = 99;
  }
  if (status != 0) {
    WACLOS(unit_);
    error = true;
    code = 0;
    return;
  }
  DMPAHD();
  nitems_ = ATTCOM.HDR.NITEMS;
  nattr_ = ATTCOM.HDR.NATTR;
  std::fill(result_, result_ + nitems_, 0.0f);
  // Stores the zeros as record 1, so results are numbered from 2.
  store();

  // The end code at the bottom keeps opr_ from running empty. Its priority of -999 is below that
  // of any arriving operator, which ends the inner loop.
  opr_.push_back(kEnd);
  try {
    Token t;
    while (!error_) {
      if (!deliver(t)) break;
      if (operand(t.code)) {
        if (!push({t.value, t.code, t.ref})) break;
        continue;
      }
      bool endStep = false;
      while (!error_) {
        int32_t top = opr_.back();
        if (top == kEnd && t.code == kEnd) {
          endStep = true;
          break;
        }
        if (kPri.stack[top] < kPri.in[t.code]) break;
        apply(top);
        opr_.pop_back();
      }
      // After the end code has emptied the stack, the outer loop asks for one more token, and that
      // sets finished_.
      if (error_ || endStep) continue;
      if (t.code == ')') {
        // Operators inside the brackets have been applied by now. The '(' goes and its ')' is not
        // stacked; if the bottom end code is on top instead, there was no '(' to match.
        if (opr_.back() == '(') opr_.pop_back();
        else raise(9);
      } else if (opr_.size() >= kStack) {
        raise(28);
      } else {
        opr_.push_back(t.code);
      }
    }
    if (!error_ && finished_) {
      // A complete expression leaves one operand and the bottom end code. Two operands with no
      // operator between them, as in "#1 #2", end here with code 6.
      if (opn_.size() != 1 || opr_.size() != 1) raise(6);
      else if (!loaded_) raise(41);
    }
  } catch (const WaError& e) {
    logLine(e.what());
    SHWMSG(e.what());
    error_ = true;
  }
  WACLOS(unit_);
  error = error_;
  code = code_;
}

}  // namespace

std::string message(int32_t code) { return code >= 1 && code <= 41 ? kMessages[code - 1] : std::string(); }

}  // namespace attexp

void EXPERR(int32_t code) {
  std::string text = attexp::message(code);
  if (!text.empty()) SHWMSG(text);
}

void ATTEXP(const std::string& expression, float* result, bool& error, int32_t& code) {
  ATTEXP(expression, result, error, code, 3);
}

void ATTEXP(const std::string& expression, float* result, bool& error, int32_t& code, int32_t type) {
  SHWTTL(1, "EVALUATE ATTRIBUTE EXPRESSION");
  if (EXECOM.DBGLEV > 1) {
    logLine(" ARITHMETIC EXPRESSION");
    logLine(expression.substr(0, std::min<size_t>(80, expression.size())));
  }
  error = false;
  code = 0;
  attexp::Evaluator(expression, result, type).run(error, code);
  // Also called with error false, so that the division by zero warning is shown. The code is
  // cleared next, and the caller sees a success.
  if (error || code != 0) EXPERR(code);
  if (code == 39) code = 0;
  if (EXECOM.DBGLEV > 3) logLine("0FINAL RESULTS");
  if (EXECOM.DBGLEV >= 3 && !error) {
    int32_t n = ATTCOM.HDR.NITEMS;
    for (int32_t i = 0; i < n; i += 10) {
      std::string line = " ";
      for (int32_t k = i; k < std::min(n, i + 10); ++k) line += fortran::formatG(result[k], 12, 4);
      logLine(line);
    }
  }
}
