/*
 * Translates the records of the menu tree between word-addressed storage and the structures the
 * menu walk uses, and tests the conditions attached to them against the state words. A node's
 * header holds the addresses and counts of its lists; a caller copies such an address and passes
 * it by reference to a record reader, which leaves it at the next record. Readers and writers must
 * therefore handle the same fields in the same order and widths.
 */
#include "executive/menufile.h"

#include "common/exstat.h"
#include "common/textfield.h"
#include "files/wafile.h"

namespace menu {

// A positive flag n asks for state n to equal the value, a negative one for it to differ: {5, 2}
// holds when state 5 is 2, {-5, 2} when it is not. Beyond 100 both signs fail.
bool holds(const Cond& c) {
  if (c.flag == 0) return true;
  int n = c.flag > 0 ? c.flag : -c.flag;
  if (n > 100) return false;  // no such state word
  return c.flag > 0 ? state(n) == c.value : state(n) != c.value;
}

// All four must hold; an unused slot has flag 0 and passes.
bool holdsAll(const std::array<Cond, 4>& c) {
  for (const Cond& x : c)
    if (!holds(x)) return false;
  return true;
}

namespace {

// The string is sized first because the read fills its buffer in place.
void getText(int32_t unit, int32_t& wa, std::string& s, int32_t n) {
  s.assign(n, ' ');
  WAGETC(unit, s.data(), n, wa);
}

void putText(int32_t unit, int32_t& wa, const std::string& s, int32_t n) {
  std::string t = textutil::padded(s, n);
  WAPUTC(unit, t.data(), n, wa);
}

void getCounted(int32_t unit, int32_t& wa, std::string& s, int32_t n) {
  s.assign(n, ' ');
  WAGETS(unit, s.data(), n, wa);
}

void putCounted(int32_t unit, int32_t& wa, const std::string& s) {
  WAPUTS(unit, s.data(), static_cast<int32_t>(s.size()), wa);
}

// The four flags are stored first and then the four values, so condition i pairs word i with word
// 4 + i.
void getConds(int32_t unit, int32_t& wa, std::array<Cond, 4>& c) {
  int32_t w[8];
  WAGETI(unit, w, 8, wa);
  for (int i = 0; i < 4; ++i) c[i] = Cond{w[i], w[4 + i]};
}

void putConds(int32_t unit, int32_t& wa, const std::array<Cond, 4>& c) {
  int32_t w[8];
  for (int i = 0; i < 4; ++i) {
    w[i] = c[i].flag;
    w[4 + i] = c[i].value;
  }
  WAPUTI(unit, w, 8, wa);
}

}  // namespace

// One word for the count plus the text at four characters a word, rounded up, without trailing
// blanks: 5 characters take 1 + 2 = 3 words, a blank text 1.
int32_t countedWords(const std::string& text) {
  size_t l = text.find_last_not_of(' ');
  int32_t len = l == std::string::npos ? 0 : static_cast<int32_t>(l + 1);
  return 1 + (len + 3) / 4;
}

void readNode(int32_t unit, int32_t wa, Node& n) {
  WAGETI(unit, n.h.data(), kHeaderWords, wa);
  getText(unit, wa, n.title, kTitleLen);
  getText(unit, wa, n.extask, 6);
}

// Leaves the stored extask alone. The walk blanks that field in its own copy when tasks are not to
// run, so writing it here would lose it from the file.
void writeHeader(int32_t unit, int32_t wa, const Node& n) {
  WAPUTI(unit, n.h.data(), kHeaderWords, wa);
  putText(unit, wa, n.title, kTitleLen);
}

void writeNode(int32_t unit, int32_t wa, const Node& n) {
  writeHeader(unit, wa, n);
  // writeHeader took the address by value, so the header and title must be stepped over here.
  wa += kHeaderWords + kTitleLen / 4;
  putText(unit, wa, n.extask, 8);
}

// The code fills 8 characters, two whole words, of which 6 are kept.
void readTask(int32_t unit, int32_t& wa, Task& t) {
  std::string code;
  getText(unit, wa, code, 8);
  t.code = code.substr(0, 6);
  WAGETI(unit, &t.opcode, 1, wa);
  getConds(unit, wa, t.cond);
}

void writeTask(int32_t unit, int32_t& wa, const Task& t) {
  putText(unit, wa, t.code, 8);
  WAPUTI(unit, &t.opcode, 1, wa);
  putConds(unit, wa, t.cond);
}

void readItem(int32_t unit, int32_t& wa, Item& it) {
  getCounted(unit, wa, it.text, kTitleLen);
  int32_t w[2];
  WAGETI(unit, w, 2, wa);
  it.watran = w[0];
  it.waretn = w[1];
  getConds(unit, wa, it.cond);
}

void writeItem(int32_t unit, int32_t& wa, const Item& it) {
  putCounted(unit, wa, it.text);
  int32_t w[2] = {it.watran, it.waretn};
  WAPUTI(unit, w, 2, wa);
  putConds(unit, wa, it.cond);
}

void readOption(int32_t unit, int32_t& wa, Option& o) {
  std::string key;
  getText(unit, wa, key, 4);
  // The key occupies a full word, but only its first character counts.
  o.key = key[0];
  getCounted(unit, wa, o.text, kTitleLen);
  std::string code;
  getText(unit, wa, code, 8);
  o.code = code.substr(0, 6);
  int32_t w[3];
  WAGETI(unit, w, 3, wa);
  o.opcode = w[0];
  o.wajump = w[1];
  o.iretn = w[2];
}

void writeOption(int32_t unit, int32_t& wa, const Option& o) {
  putText(unit, wa, std::string(1, o.key), 4);
  putCounted(unit, wa, o.text);
  putText(unit, wa, o.code, 8);
  int32_t w[3] = {o.opcode, o.wajump, o.iretn};
  WAPUTI(unit, w, 3, wa);
}

void readGo(int32_t unit, int32_t& wa, GoEntry& g) {
  int32_t w[4];
  WAGETI(unit, w, 4, wa);
  g = GoEntry{w[0], w[1], Cond{w[2], w[3]}};
}

void writeGo(int32_t unit, int32_t& wa, const GoEntry& g) {
  int32_t w[4] = {g.wagoto, g.iretn, g.cond.flag, g.cond.value};
  WAPUTI(unit, w, 4, wa);
}

void readHelp(int32_t unit, int32_t& wa, std::string& line) { getCounted(unit, wa, line, kHelpLen); }
void writeHelp(int32_t unit, int32_t& wa, const std::string& line) { putCounted(unit, wa, line); }

}  // namespace menu
