#include "common/prompts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/dialogs.h"
#include "common/execom.h"
#include "common/seqfile.h"

namespace prompts {

std::string trimmed(const std::string& text, size_t n) {
  std::string s = text.substr(0, std::min(n, text.size()));
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

namespace {

int32_t listWidth = 79;
int32_t listLines = 0;

void clearReplyFlags() {
  EXECOM.ESCFLG = 0;
  EXECOM.HLPFLG = 0;
  EXECOM.LSTFLG = 0;
}

// The reply convention on the first two characters of the padded answer.
void replyFlags(const std::string& answer) {
  if (answer.empty()) return;
  char c = answer[0];
  char next = answer.size() > 1 ? answer[1] : ' ';
  if (next != ' ') return;
  if (c == 'E' || c == 'e') EXECOM.ESCFLG = 1;
  if (c == 'H' || c == 'h') EXECOM.HLPFLG = 1;
  if (c == 'L' || c == 'l') EXECOM.LSTFLG = 1;
}

void askText(const std::string& prompt, std::string& answer, bool shortReply) {
  clearReplyFlags();
  std::string p = trimmed(prompt, 60);
  size_t deflen = answer.size();
  if (shortReply) {
    if (deflen > 20) deflen = 20;
  } else if (p.size() + deflen > 78) {
    deflen = 78 - p.size();
  }
  std::string edit = trimmed(answer, deflen);
  int32_t len = 0;
  ui::dialogs().askString(p, edit, len);
  if (len < 0) len = 0;
  if (static_cast<size_t>(len) > edit.size()) len = static_cast<int32_t>(edit.size());
  if (len > 79) len = 79;
  std::string reply = edit.substr(0, len);
  reply.resize(answer.size(), ' ');
  answer = reply;
  replyFlags(answer);
}

// Gw.d of a real in a field of W characters, as the formatted writer gives it.
std::string writeG(float value, int w, int d) {
  double x = value;
  double a = std::fabs(x);
  char buf[64];
  if (a == 0.0 || (a >= 0.1 - 0.5 * std::pow(10.0, -d - 1) && a < std::pow(10.0, d) - 0.5)) {
    int k = a == 0.0 ? 1 : static_cast<int>(std::floor(std::log10(a))) + 1;
    // Rounding may carry into one more digit before the point.
    std::snprintf(buf, sizeof buf, "%.*f", std::max(0, d - k), x);
    double r = std::fabs(std::atof(buf));
    if (a != 0.0 && r >= std::pow(10.0, k)) {
      ++k;
      std::snprintf(buf, sizeof buf, "%.*f", std::max(0, d - k), x);
    }
    std::string s = buf;
    if (d - k <= 0) s += ".";
    int fw = w - 4;
    if (static_cast<int>(s.size()) > fw) return std::string(w, '*');
    return std::string(fw - s.size(), ' ') + s + "    ";
  }
  int e = static_cast<int>(std::floor(std::log10(a))) + 1;
  double m = x / std::pow(10.0, e);
  std::snprintf(buf, sizeof buf, "%.*f", d, std::fabs(m));
  if (std::atof(buf) >= 1.0) {
    ++e;
    m = x / std::pow(10.0, e);
    std::snprintf(buf, sizeof buf, "%.*f", d, std::fabs(m));
  }
  std::string mant = buf;
  if (mant.rfind("0.", 0) == 0) mant = mant.substr(1);
  mant = "0" + mant;
  char ex[16];
  if (std::abs(e) < 100)
    std::snprintf(ex, sizeof ex, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
  else
    std::snprintf(ex, sizeof ex, "%c%03d", e < 0 ? '-' : '+', std::abs(e));
  std::string s = (x < 0 ? "-" : "") + mant + ex;
  if (static_cast<int>(s.size()) > w) return std::string(w, '*');
  return std::string(w - s.size(), ' ') + s;
}

std::string writeI(int32_t value, int w) {
  std::string s = std::to_string(value);
  if (static_cast<int>(s.size()) > w) return std::string(w, '*');
  return std::string(w - s.size(), ' ') + s;
}

// Blanks are ignored in a numeric field; an all-blank field is zero.
std::string squeeze(const std::string& field) {
  std::string s;
  for (char c : field)
    if (c != ' ') s.push_back(c);
  return s;
}

bool readI(const std::string& field, int32_t& value) {
  std::string s = squeeze(field);
  if (s.empty()) {
    value = 0;
    return true;
  }
  size_t i = 0;
  bool neg = false;
  if (s[0] == '+' || s[0] == '-') {
    neg = s[0] == '-';
    i = 1;
  }
  if (i == s.size()) return false;
  int64_t v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
    if (v > 2147483648LL) return false;
  }
  if (neg) v = -v;
  if (v > 2147483647LL || v < -2147483648LL) return false;
  value = static_cast<int32_t>(v);
  return true;
}

bool readReal(const std::string& field, float& value) {
  std::string s = squeeze(field);
  if (s.empty()) {
    value = 0.0f;
    return true;
  }
  size_t i = 0;
  std::string num;
  if (s[i] == '+' || s[i] == '-') num.push_back(s[i++]);
  bool digits = false;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) num.push_back(s[i++]), digits = true;
  if (i < s.size() && s[i] == '.') {
    num.push_back(s[i++]);
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) num.push_back(s[i++]), digits = true;
  }
  if (!digits) return false;
  if (i < s.size()) {
    char c = s[i];
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') ++i;
    else if (c != '+' && c != '-') return false;
    std::string ex;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ex.push_back(s[i++]);
    bool ed = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ex.push_back(s[i++]), ed = true;
    if (!ed || i != s.size()) return false;
    num += "e" + ex;
  }
  double v = std::strtod(num.c_str(), nullptr);
  if (!std::isfinite(v) || std::fabs(v) > 3.4028235e38) return false;
  value = static_cast<float>(v);
  return true;
}

void askInteger(const std::string& prompt, bool flag, int32_t& value, int w) {
  std::string def = writeI(flag ? value : 0, w);
  for (;;) {
    std::string answer = def;
    ASKSHT(prompt, answer);
    int32_t v;
    if (readI(answer, v)) {
      value = v;
      return;
    }
  }
}

}  // namespace
}  // namespace prompts

using namespace prompts;

void ASKTXT(const std::string& prompt, std::string& answer) { askText(prompt, answer, false); }
void ASKSHT(const std::string& prompt, std::string& answer) { askText(prompt, answer, true); }

int32_t ASKYN(const std::string& prompt, int32_t& result) {
  int32_t a = -1;
  ui::dialogs().askYesNo(trimmed(prompt, 60), a);
  result = a == 1 ? 1 : -1;
  return result;
}

void ASKREA(const std::string& prompt, bool flag, float& value) {
  std::string def = writeG(flag ? value : 0.0f, 20, 10);
  // Trailing zeros from position 12 on are dropped, leaving one.
  for (int i = 20; i >= 12; --i)
    if (def[i - 2] == '0' && def[i - 1] == '0') def[i - 1] = ' ';
  for (;;) {
    std::string answer = def;
    ASKSHT(prompt, answer);
    float v;
    if (readReal(answer, v)) {
      value = v;
      return;
    }
  }
}

void ASKINT(const std::string& prompt, bool flag, int32_t& value) { askInteger(prompt, flag, value, 5); }
void ASKI10(const std::string& prompt, bool flag, int32_t& value) { askInteger(prompt, flag, value, 10); }

void SHWTTL(int32_t level, const std::string& text) {
  if (level >= EXECOM.TRCLEV && level != -1) return;
  ui::dialogs().setTitle(trimmed(text, 40));
}

void SHWMSG(const std::string& text) { ui::dialogs().showMessage(trimmed(text, 70), 1); }

void WAITRS() {
  ui::dialogs().waitResponse();
  listLines = 0;
}

void LSTOPN(int32_t, int32_t width) {
  clearReplyFlags();
  listWidth = width > 79 ? 79 : width;
  if (listWidth < 0) listWidth = 0;
  listLines = 0;
  seq::close(EXECOM.LUNLST);
  seq::open(EXECOM.LUNLST, kListFile, seq::Mode::Write);
}

void LSTLIN(const std::string& text) {
  std::string line = trimmed(text.substr(0, std::min<size_t>(80, text.size())), listWidth);
  line.push_back('\0');
  seq::write(EXECOM.LUNLST, line);
  ++listLines;
}

void LSTSHW() {
  seq::close(EXECOM.LUNLST);
  ui::dialogs().showList();
}

void LSTSEL(int32_t& sel) {
  seq::close(EXECOM.LUNLST);
  sel = -1;
  ui::dialogs().pickFromList(sel);
}

void HLPLIN(const std::string& text) { ui::dialogs().setTitle(trimmed(text, 69)); }

void HLP5LN(const std::string& l1, const std::string& l2, const std::string& l3, const std::string& l4,
            const std::string& l5) {
  ui::dialogs().showHelp5(trimmed(l1, 79), trimmed(l2, 79), trimmed(l3, 79), trimmed(l4, 79), trimmed(l5, 79));
}
void HLP2LN(const std::string& l1, const std::string& l2) { HLP5LN(" ", l1, l2, " ", " "); }
void HLP3LN(const std::string& l1, const std::string& l2, const std::string& l3) {
  HLP5LN(" ", l1, l2, l3, " ");
}
