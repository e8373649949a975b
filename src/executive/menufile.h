// The menu file: the whole menu tree as word-addressed nodes, the root node
// at word address 1. A node holds 14 header words, its 60-character title
// and its sub-executive task code; its lists of tasks, items, help lines,
// options and go entries lie at the word addresses the header gives.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace menu {

constexpr int32_t kHeaderWords = 14;
constexpr int32_t kNodeWords = 31;  // header, title (15 words), task code (2 words)
constexpr int32_t kMaxTasks = 50;
constexpr int32_t kMaxOptions = 20;
constexpr int32_t kMaxVisible = 20;
constexpr int32_t kTitleLen = 60;
constexpr int32_t kHelpLen = 80;

// Header word positions within a node.
enum Word {
  WAPREV, NODENO, NODELV, WATASK, WAMENU, WAHELP, WAOPT, WAGO,
  NUMTSK, NUMITM, NUMHLP, NOOPT, NUMGO, SUBOPT
};

// A condition (flag n, value v): n 0 always holds, n > 0 needs STATES(n) = v,
// n < 0 needs STATES(-n) to differ from v.
struct Cond {
  int32_t flag = 0, value = 0;
};
bool holds(const Cond& c);
bool holdsAll(const std::array<Cond, 4>& c);

struct Node {
  std::array<int32_t, kHeaderWords> h{};
  std::string title = std::string(kTitleLen, ' ');
  std::string extask = std::string(6, ' ');
};

struct Task {
  std::string code = std::string(6, ' ');
  int32_t opcode = 0;
  std::array<Cond, 4> cond{};
};

struct Item {
  std::string text;  // as read, blank-padded to 60
  int32_t watran = 0, waretn = 0;
  std::array<Cond, 4> cond{};
};

struct Option {
  char key = ' ';
  std::string text;
  std::string code = std::string(6, ' ');
  int32_t opcode = 0, wajump = 0, iretn = 0;
};

struct GoEntry {
  int32_t wagoto = 0, iretn = 0;
  Cond cond;
};

// Readers and writers; each advances WA past what it moved. The file layer
// throws WaError on any failure.
void readNode(int32_t unit, int32_t wa, Node& n);
// The header words and the title only (what the executive writes back).
void writeHeader(int32_t unit, int32_t wa, const Node& n);
void writeNode(int32_t unit, int32_t wa, const Node& n);
void readTask(int32_t unit, int32_t& wa, Task& t);
void writeTask(int32_t unit, int32_t& wa, const Task& t);
void readItem(int32_t unit, int32_t& wa, Item& it);
void writeItem(int32_t unit, int32_t& wa, const Item& it);
void readOption(int32_t unit, int32_t& wa, Option& o);
void writeOption(int32_t unit, int32_t& wa, const Option& o);
void readGo(int32_t unit, int32_t& wa, GoEntry& g);
void writeGo(int32_t unit, int32_t& wa, const GoEntry& g);
void readHelp(int32_t unit, int32_t& wa, std::string& line);
void writeHelp(int32_t unit, int32_t& wa, const std::string& line);

// Words each entry takes in the file.
int32_t countedWords(const std::string& text);
constexpr int32_t kTaskWords = 11;
inline int32_t itemWords(const std::string& text) { return countedWords(text) + 10; }
inline int32_t optionWords(const std::string& text) { return 1 + countedWords(text) + 5; }
constexpr int32_t kGoWords = 4;
inline int32_t helpWords(const std::string& text) { return countedWords(text); }

}  // namespace menu
