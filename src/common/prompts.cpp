#include "common/prompts.h"

#include <algorithm>

#include "common/dialogs.h"
#include "common/execom.h"
#include "common/fortran.h"
#include "common/hostio.h"
#include "common/seqfile.h"

namespace prompts {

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

// REPLY, when given, receives the reply as typed, before it is cut to the
// answer's length.
void askText(const std::string& prompt, std::string& answer, bool shortReply, std::string* typed = nullptr) {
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
  if (typed) *typed = reply;
  reply.resize(answer.size(), ' ');
  answer = reply;
  replyFlags(answer);
}

std::string tooLong(size_t n) { return "REPLY TOO LONG - AT MOST " + std::to_string(n) + " CHARACTERS"; }

bool readI(const std::string& field, int32_t& value) { return fortran::readInt(field, value) == fortran::kOk; }

// Read back as G20.0: no implied decimals.
bool readReal(const std::string& field, float& value) { return fortran::readReal(field, 0, value) == fortran::kOk; }

// Asks with DEF as the answer offered until the reply reads as a value. A
// reply longer than the field (blanks at either end aside) is not cut but
// asked again.
template <typename T>
void askUntilRead(const std::string& prompt, const std::string& def, bool (*read)(const std::string&, T&), T& value) {
  for (;;) {
    std::string answer = def, typed;
    askText(prompt, answer, true, &typed);
    size_t first = typed.find_first_not_of(' '), last = typed.find_last_not_of(' ');
    std::string text = first == std::string::npos ? std::string() : typed.substr(first, last - first + 1);
    if (text.size() > def.size()) {
      SHWMSG(tooLong(def.size()));
      continue;
    }
    if (typed.size() > def.size()) answer = text + std::string(def.size() - text.size(), ' ');
    T v;
    if (read(answer, v)) {
      value = v;
      return;
    }
  }
}

void askInteger(const std::string& prompt, bool flag, int32_t& value, int w) {
  askUntilRead(prompt, fortran::formatI(flag ? value : 0, w), readI, value);
}

}  // namespace
}  // namespace prompts

using namespace prompts;

void ASKTXT(const std::string& prompt, std::string& answer) { askText(prompt, answer, false); }

void prompts::askWhole(const std::string& prompt, std::string& answer) {
  const std::string offered = answer;
  for (;;) {
    std::string typed;
    answer = offered;
    askText(prompt, answer, false, &typed);
    size_t last = typed.find_last_not_of(' ');
    if (last == std::string::npos || last < answer.size()) return;
    SHWMSG(tooLong(answer.size()));
  }
}
void ASKSHT(const std::string& prompt, std::string& answer) { askText(prompt, answer, true); }

int32_t ASKYN(const std::string& prompt, int32_t& result) {
  int32_t a = -1;
  ui::dialogs().askYesNo(trimmed(prompt, 60), a);
  result = a == 1 ? 1 : -1;
  return result;
}

void ASKREA(const std::string& prompt, bool flag, float& value) {
  std::string def = fortran::formatG(flag ? value : 0.0f, 20, 10);
  // Trailing zeros from position 12 on are dropped, leaving one.
  for (int i = 20; i >= 12; --i)
    if (def[i - 2] == '0' && def[i - 1] == '0') def[i - 1] = ' ';
  askUntilRead(prompt, def, readReal, value);
}

void ASKINT(const std::string& prompt, bool flag, int32_t& value) { askInteger(prompt, flag, value, 5); }
void ASKI10(const std::string& prompt, bool flag, int32_t& value) { askInteger(prompt, flag, value, 10); }

void SHWTTL(int32_t level, const std::string& text) {
  if (level >= EXECOM.TRCLEV && level != -1) return;
  // Level -1 is the version title, shown whole; step titles are cut at 40.
  ui::dialogs().setTitle(trimmed(text, level == -1 ? 60 : 40));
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
  if (!seq::open(EXECOM.LUNLST, kListFile, seq::Mode::InPlace))
    SHWMSG("CANNOT WRITE " + hostio::detail(kListFile, seq::openStatus()));
}

void LSTLIN(const std::string& text) {
  // One line of the list is one line of the file, whatever its text holds
  // (a file name with a line end in it, say).
  std::string line = text.substr(0, std::min<size_t>(80, text.size()));
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  line = trimmed(line, listWidth);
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
