/*
 * Turns menu source text into a menu file and a menu file back into source text. Compiling passes
 * one vector of nodes through three stages: lines become tokens and then nodes that refer to each
 * other by label, layout gives every node and list its word address and swaps the labels for
 * addresses, and the last stage writes the entries out. Dumping starts at the root, follows the
 * node addresses it reads, and prints each node under a label made from its address. Both
 * directions open and close the same unit, so they cannot overlap.
 */
#include "executive/menusrc.h"

#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "common/textfield.h"
#include "executive/menufile.h"
#include "files/wafile.h"

namespace menu {

namespace {

// The unit the compiler and the dumper work on; the executive's units lie above 100.
constexpr int32_t kUnit = 99;

struct SourceError : std::runtime_error {
  SourceError(int line, const std::string& what) : std::runtime_error("line " + std::to_string(line) + ": " + what) {}
};

// The flag keeps a quoted "end" apart from the keyword end. It also lets an empty text exist as a
// token, while a bare word has at least one character.
struct Token {
  std::string text;
  bool quoted = false;
};

// A # starts a comment only where a token would begin, so A#1 stays one word and a # within quotes
// is text. A quote ends a bare word without a blank between them: item"Roads" gives two tokens. A
// blank or comment line gives an empty vector.
std::vector<Token> tokenize(const std::string& line, int lineno) {
  std::vector<Token> out;
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      Token t{"", true};
      ++i;
      for (;;) {
        if (i >= line.size()) throw SourceError(lineno, "unclosed text");
        if (line[i] == '"') {
          // A doubled quote stands for one quote character, so "say ""go""" yields say "go". The
          // bound is tested first because the closing quote may be the last character of the line.
          if (i + 1 < line.size() && line[i + 1] == '"') {
            t.text.push_back('"');
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        t.text.push_back(line[i++]);
      }
      out.push_back(t);
    } else {
      Token t;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '"')
        t.text.push_back(line[i++]);
      out.push_back(t);
    }
  }
  return out;
}

struct SrcItem {
  Item item;
  std::string target, back;  // labels
};
struct SrcOption {
  Option option;
  std::string jump;
};
struct SrcGo {
  GoEntry go;
  std::string target;
};
// A node on its way through the compiler. The parser fills the number, level and SUBOPT in the
// header; the list addresses, the counts and wa stay 0 until layout. The field line is where the
// node began and serves errors found after parsing.
struct SrcNode {
  std::string label;
  int line = 0;
  Node node;
  std::vector<Task> tasks;
  std::vector<SrcItem> items;
  std::vector<std::string> help;
  std::vector<SrcOption> options;
  std::vector<SrcGo> gos;
  int32_t wa = 0;
};

// Reads the tokens of one line from left to right. It holds a reference to the token vector, which
// must therefore outlive it. Wrong input ends in fail, which throws, so callers test no results.
class Parser {
 public:
  Parser(const std::vector<Token>& t, int line) : t_(t), line_(line) {}
  bool done() const { return i_ >= t_.size(); }
  // Needs done() to be false; the index is not checked here.
  const Token& peek() const { return t_[i_]; }
  std::string word(const char* what) {
    if (done() || t_[i_].quoted) fail(std::string("expected ") + what);
    return t_[i_++].text;
  }
  std::string text(const char* what, size_t max) {
    if (done() || !t_[i_].quoted) fail(std::string("expected ") + what + " in double quotes");
    std::string s = t_[i_++].text;
    if (s.size() > max) fail(std::string(what) + " longer than " + std::to_string(max) + " characters");
    return s;
  }
  int32_t number(const char* what) {
    std::string w = word(what);
    return toNumber(w, what);
  }
  // stoll stops at the first character it cannot use, so a short pos means trailing characters:
  // 12x leaves pos at 2 of 3 and fails. If stoll throws, for want of digits or on overflow, pos
  // goes back to 0. The wider type lets the range be tested before the cast.
  int32_t toNumber(const std::string& w, const char* what) {
    size_t pos = 0;
    long long v = 0;
    try {
      v = std::stoll(w, &pos);
    } catch (...) {
      pos = 0;
    }
    if (pos != w.size() || v < INT32_MIN || v > INT32_MAX) fail(std::string("expected ") + what + ", not \"" + w + "\"");
    return static_cast<int32_t>(v);
  }
  std::string code() {
    std::string c = word("a command code");
    if (c.size() > 6) fail("command code \"" + c + "\" longer than 6 characters");
    for (char ch : c)
      if (!std::isupper(static_cast<unsigned char>(ch)) && !std::isdigit(static_cast<unsigned char>(ch)))
        fail("command code \"" + c + "\" is not in capitals");
    // The file holds codes as six characters, so short ones are blank-padded: VIEW gets two
    // blanks.
    c.resize(6, ' ');
    return c;
  }
  // Yields the signed form that Cond uses: 12=3 becomes {12, 3} and 12!=3 becomes {-12, 3}. The
  // "!=" counts only when its "=" is the first one in the word.
  Cond cond() {
    std::string w = word("a condition");
    size_t ne = w.find("!=");
    size_t eq = w.find('=');
    if (eq == std::string::npos) fail("condition \"" + w + "\" is not FLAG=VALUE or FLAG!=VALUE");
    bool differ = ne != std::string::npos && ne + 1 == eq;
    std::string f = w.substr(0, differ ? ne : eq), v = w.substr(eq + 1);
    int32_t flag = toNumber(f, "a state word number");
    // Zero has to be refused because a flag of 0 means a condition that always holds, and a
    // negative number would be mistaken for the "differs" form.
    if (flag < 1 || flag > 100) fail("state word " + f + " outside 1 to 100");
    return Cond{differ ? -flag : flag, toNumber(v, "a state value")};
  }
  // "if C1 C2 ..." up to MAX conditions, or nothing.
  std::vector<Cond> conds(size_t max) {
    // Consumes the rest of the line, so it must come last in a statement, and its callers need no
    // end() after it.
    std::vector<Cond> c;
    if (done()) return c;
    if (word("if") != "if") fail("expected \"if\"");
    while (!done()) c.push_back(cond());
    if (c.empty()) fail("\"if\" without a condition");
    if (c.size() > max) fail("more than " + std::to_string(max) + " conditions");
    return c;
  }
  // Moves on only when the keyword matches, so optional parts can be tried one after another. They
  // are accepted only in the order in which the caller tries them.
  bool take(const char* keyword) {
    if (!done() && !t_[i_].quoted && t_[i_].text == keyword) {
      ++i_;
      return true;
    }
    return false;
  }
  void end() {
    if (!done()) fail("unexpected \"" + t_[i_].text + "\"");
  }
  [[noreturn]] void fail(const std::string& what) const { throw SourceError(line_, what); }

 private:
  const std::vector<Token>& t_;
  size_t i_ = 0;
  int line_;
};

// Slots beyond the given conditions keep flag 0 and so always hold. At most four may be passed in,
// which conds(4) ensures.
std::array<Cond, 4> four(const std::vector<Cond>& c) {
  std::array<Cond, 4> a{};
  for (size_t i = 0; i < c.size(); ++i) a[i] = c[i];
  return a;
}

std::vector<SrcNode> parse(const std::string& source) {
  std::vector<SrcNode> nodes;
  std::istringstream in(source);
  std::string line;
  int lineno = 0;
  // Null between nodes. It points into the vector, whose elements may move when it grows; that is
  // harmless because a node is added only while cur is null, and cur is then set afresh.
  SrcNode* cur = nullptr;
  while (std::getline(in, line)) {
    ++lineno;
    std::vector<Token> toks = tokenize(line, lineno);
    if (toks.empty()) continue;
    Parser p(toks, lineno);
    std::string kw = p.word("a keyword");
    if (kw == "node") {
      if (cur) p.fail("node \"" + cur->label + "\" has no \"end\"");
      nodes.emplace_back();
      cur = &nodes.back();
      cur->line = lineno;
      cur->label = p.word("a node label");
      cur->node.h[NODENO] = p.number("a node number");
      cur->node.h[NODELV] = p.number("a node level");
      std::string title = p.text("a title", kTitleLen);
      title.resize(kTitleLen, ' ');
      cur->node.title = title;
      p.end();
      continue;
    }
    if (!cur) p.fail("\"" + kw + "\" outside a node");
    if (kw == "end") {
      p.end();
      cur = nullptr;
    } else if (kw == "task") {
      Task t;
      t.code = p.code();
      t.opcode = p.number("an OP CODE");
      t.cond = four(p.conds(4));
      if (cur->tasks.size() >= static_cast<size_t>(kMaxTasks)) p.fail("more than 50 tasks in a node");
      cur->tasks.push_back(t);
    } else if (kw == "item" || kw == "title") {
      SrcItem it;
      if (kw == "title") {
        // The leading "[" is what marks a title in the file. It uses up one of the 60 characters,
        // which leaves 59 for the text, and it is why an ordinary item may not begin with one.
        it.item.text = "[" + p.text("a title", kTitleLen - 1);
      } else {
        it.item.text = p.text("an item text", kTitleLen);
        if (it.item.text.rfind("[", 0) == 0) p.fail("an item text may not begin with \"[\" (use title)");
        if (!p.take("->")) p.fail("expected \"->\" and the label of the node the item leads to");
        it.target = p.word("a node label");
        if (p.take("returnto")) it.back = p.word("a node label");
        it.item.cond = four(p.conds(4));
        // Only entries with a target count towards the limit of 20. Titles have none, though they
        // do count in NUMITM.
        size_t visible = 0;
        for (const SrcItem& x : cur->items) visible += x.target.empty() ? 0 : 1;
        if (visible >= static_cast<size_t>(kMaxVisible)) p.fail("more than 20 items in a node");
      }
      p.end();
      cur->items.push_back(it);
    } else if (kw == "option") {
      SrcOption o;
      std::string key = p.word("a key letter");
      if (key == "_") key = " ";
      if (key.size() != 1 || (key[0] != ' ' && !std::isupper(static_cast<unsigned char>(key[0]))))
        p.fail("key letter \"" + key + "\" is not one capital letter or _");
      o.option.key = key[0];
      o.option.text = p.text("an option text", kTitleLen);
      if (p.take("run")) {
        o.option.code = p.code();
        o.option.opcode = p.number("an OP CODE");
      }
      if (p.take("jump")) o.jump = p.word("a node label");
      if (p.take("return")) o.option.iretn = p.number("a return code");
      p.end();
      if (cur->options.size() >= static_cast<size_t>(kMaxOptions)) p.fail("more than 20 options in a node");
      cur->options.push_back(o);
    } else if (kw == "go") {
      SrcGo g;
      g.target = p.word("a node label");
      if (p.take("return")) g.go.iretn = p.number("a return code");
      std::vector<Cond> c = p.conds(1);
      if (!c.empty()) g.go.cond = c[0];
      cur->gos.push_back(g);
    } else if (kw == "help") {
      cur->help.push_back(p.text("a help line", kHelpLen));
      p.end();
    } else if (kw == "subtask") {
      cur->node.extask = p.code();
      cur->node.h[SUBOPT] = p.number("an OP CODE");
      p.end();
    } else {
      p.fail("unknown keyword \"" + kw + "\"");
    }
  }
  // The input ran out inside a node, so the error names the line where that node began.
  if (cur) throw SourceError(cur->line, "node \"" + cur->label + "\" has no \"end\"");
  if (nodes.empty()) throw SourceError(lineno, "no nodes");
  if (nodes[0].node.h[NODENO] != 1) throw SourceError(nodes[0].line, "the first node is the root and must be number 1");
  return nodes;
}

// Works in two passes because a node may name one that comes later. The first adds up sizes: a
// root with 2 tasks and 1 go entry has its tasks at 1 + 31 = 32, the go entry at 32 + 22 = 54, and
// the next node starts at 58. The second turns labels into those addresses.
void layout(std::vector<SrcNode>& nodes) {
  std::map<std::string, int32_t> wa;
  int32_t next = 1;
  for (SrcNode& n : nodes) {
    if (wa.count(n.label)) throw SourceError(n.line, "node label \"" + n.label + "\" used twice");
    n.wa = next;
    wa[n.label] = next;
    int32_t at = next + kNodeWords;
    // An empty list gets address 0 and takes no words. The calls must follow the order in which
    // write puts the lists out.
    auto list = [&](int word, int count, int32_t words) {
      n.node.h[word] = count > 0 ? at : 0;
      at += words;
    };
    int32_t w = 0;
    w = static_cast<int32_t>(n.tasks.size()) * kTaskWords;
    list(WATASK, static_cast<int>(n.tasks.size()), w);
    w = 0;
    for (const SrcItem& it : n.items) w += itemWords(it.item.text);
    list(WAMENU, static_cast<int>(n.items.size()), w);
    w = 0;
    for (const std::string& h : n.help) w += helpWords(h);
    list(WAHELP, static_cast<int>(n.help.size()), w);
    w = 0;
    for (const SrcOption& o : n.options) w += optionWords(o.option.text);
    list(WAOPT, static_cast<int>(n.options.size()), w);
    list(WAGO, static_cast<int>(n.gos.size()), static_cast<int32_t>(n.gos.size()) * kGoWords);
    n.node.h[NUMTSK] = static_cast<int32_t>(n.tasks.size());
    n.node.h[NUMITM] = static_cast<int32_t>(n.items.size());
    n.node.h[NUMHLP] = static_cast<int32_t>(n.help.size());
    n.node.h[NOOPT] = static_cast<int32_t>(n.options.size());
    n.node.h[NUMGO] = static_cast<int32_t>(n.gos.size());
    next = at;
  }
  // Labels are known now; resolve every reference.
  auto resolve = [&](const SrcNode& n, const std::string& label) {
    // Entries keep no line number of their own, so the error gives the line where the node began.
    auto it = wa.find(label);
    if (it == wa.end()) throw SourceError(n.line, "node \"" + n.label + "\" names \"" + label + "\", which is no node");
    return it->second;
  };
  for (SrcNode& n : nodes) {
    for (SrcItem& it : n.items) {
      if (!it.target.empty()) it.item.watran = resolve(n, it.target);
      if (!it.back.empty()) it.item.waretn = resolve(n, it.back);
    }
    for (SrcOption& o : n.options)
      if (!o.jump.empty()) o.option.wajump = resolve(n, o.jump);
    for (SrcGo& g : n.gos) g.go.wagoto = resolve(n, g.target);
  }
}

// Each writer advances wa, and nothing here compares it with the addresses in the header. A
// changed order would leave those addresses pointing into the wrong list.
void write(const std::vector<SrcNode>& nodes, const std::string& name) {
  WAOPEN(kUnit, name, 2);
  try {
    for (const SrcNode& n : nodes) {
      writeNode(kUnit, n.wa, n.node);
      int32_t wa = n.wa + kNodeWords;
      for (const Task& t : n.tasks) writeTask(kUnit, wa, t);
      for (const SrcItem& it : n.items) writeItem(kUnit, wa, it.item);
      for (const std::string& h : n.help) writeHelp(kUnit, wa, h);
      for (const SrcOption& o : n.options) writeOption(kUnit, wa, o.option);
      for (const SrcGo& g : n.gos) writeGo(kUnit, wa, g.go);
    }
  } catch (...) {
    // The unit has a fixed number, so it is released on failure too, before the error goes on to
    // compile.
    WACLOS(kUnit);
    throw;
  }
  WACLOS(kUnit);
}

// ---- dump ----

std::string quoted(const std::string& s) {
  // Drops the blank padding at the end, keeps leading blanks, and doubles inner quotes so that
  // tokenize reads the same text back.
  std::string t = s;
  size_t l = t.find_last_not_of(' ');
  t = l == std::string::npos ? "" : t.substr(0, l + 1);
  std::string out = "\"";
  for (char c : t) {
    if (c == '"') out += "\"\"";
    else out.push_back(c);
  }
  return out + "\"";
}

// The reverse of Parser::cond: {-12, 3} prints as 12!=3. Flag 0 has no source form, so condsText
// leaves such slots out.
std::string condText(const Cond& c) {
  return c.flag > 0 ? std::to_string(c.flag) + "=" + std::to_string(c.value)
                    : std::to_string(-c.flag) + "!=" + std::to_string(c.value);
}

// The result starts with a blank and can be appended directly: {5, 1} and {-7, 2} give " if 5=1
// 7!=2". With no condition in use it is empty.
std::string condsText(const Cond* c, int n) {
  std::string s;
  for (int i = 0; i < n; ++i)
    if (c[i].flag != 0) s += ' ' + condText(c[i]);
  return s.empty() ? s : " if" + s;
}

std::string label(int32_t wa) { return 'w' + std::to_string(wa); }

}  // namespace

// Parsing and layout are complete before write opens the file, so a source error leaves NAME
// untouched, whereas a WaError may come after some nodes were written. Exceptions of other types
// pass through to the caller.
bool compile(const std::string& source, const std::string& name, std::string& error) {
  try {
    std::vector<SrcNode> nodes = parse(source);
    layout(nodes);
    write(nodes, name);
    return true;
  } catch (const SourceError& e) {
    error = e.what();
  } catch (const WaError& e) {
    error = e.what();
  }
  return false;
}

std::string dump(const std::string& name) {
  WAOPEN(kUnit, name, -1);
  try {
    int32_t hw = wafile::highWaterMark(kUnit);
    // The last word address that may be read. At 0 the very first check, on the root, already
    // fails.
    int64_t limit = hw >= 2 ? static_cast<int64_t>(hw - 1) * wafile::kWordsPerRecord : 0;
    // Works in 64 bits so that an address near the int32_t maximum plus a length cannot wrap round
    // and pass. One word at the limit itself is still inside.
    auto outside = [&](int64_t wa, int64_t words, const std::string& what) {
      if (wa < 1 || words < 0 || wa + words - 1 > limit)
        throw std::runtime_error(what + " at word " + std::to_string(wa) + " lies outside the menu file");
    };
    // Counts come from the file and drive the loops below, so they are bounded before use.
    auto count = [&](int32_t n, int32_t max, const char* what, int32_t at) {
      if (n < 0 || n > max)
        throw std::runtime_error(std::string("node at word ") + std::to_string(at) + ": " + what + " count " +
                                 std::to_string(n) + " out of range");
    };
    // A counted text's length word is checked before the text is read.
    auto counted = [&](int32_t wa, const char* what) {
      outside(wa, 1, what);
      int32_t len = 0, w = wa;
      WAGETI(kUnit, &len, 1, w);
      if (len < 0) throw std::runtime_error(std::string(what) + " at word " + std::to_string(wa) + " has a negative length");
      // Characters are packed four to a word after the length word: a length of 5 needs 1 + (5 +
      // 3) / 4 = 3 words.
      outside(wa, 1 + (static_cast<int64_t>(len) + 3) / 4, what);
    };

    std::map<int32_t, std::string> text;  // node word address -> its source
    std::vector<int32_t> queue{1};
    std::set<int32_t> seen{1};
    // An address is queued only the first time it is met, so a menu that leads back to an earlier
    // node does not loop. Zero means no reference.
    auto follow = [&](int32_t wa) {
      if (wa > 0 && seen.insert(wa).second) queue.push_back(wa);
    };
    for (size_t q = 0; q < queue.size(); ++q) {
      // Copied, not referenced, because follow may grow the queue and move its elements.
      int32_t at = queue[q];
      outside(at, kNodeWords, "node");
      Node n;
      readNode(kUnit, at, n);
      std::ostringstream out;
      out << "node " << label(at) << " " << n.h[NODENO] << " " << n.h[NODELV] << " " << quoted(n.title) << "\n";
      // Written as a comment, so compiling the dump ignores it and WAPREV becomes 0 again.
      if (n.h[WAPREV] != 0) out << "  # written back: WAPREV " << n.h[WAPREV] << "\n";
      count(n.h[NUMTSK], kMaxTasks, "task", at);
      count(n.h[NUMITM], 1000, "item", at);
      count(n.h[NUMHLP], 1000, "help", at);
      count(n.h[NOOPT], kMaxOptions, "option", at);
      count(n.h[NUMGO], 1000, "go", at);
      int32_t wa = n.h[WATASK];
      if (n.h[NUMTSK] > 0) outside(wa, static_cast<int64_t>(n.h[NUMTSK]) * kTaskWords, "task list");
      for (int i = 0; i < n.h[NUMTSK]; ++i) {
        Task t;
        readTask(kUnit, wa, t);
        out << "  task " << textutil::trimmed(t.code) << " " << t.opcode << condsText(t.cond.data(), 4) << "\n";
      }
      wa = n.h[WAMENU];
      for (int i = 0; i < n.h[NUMITM]; ++i) {
        counted(wa, "item");
        outside(wa, itemWords(""), "item");
        Item it;
        readItem(kUnit, wa, it);
        if (it.text[0] == '[') {
          out << "  title " << quoted(it.text.substr(1)) << "\n";
          continue;
        }
        out << "  item " << quoted(it.text) << " -> " << label(it.watran);
        if (it.waretn > 0) out << " returnto " << label(it.waretn);
        out << condsText(it.cond.data(), 4) << "\n";
        follow(it.watran);
        follow(it.waretn);
      }
      wa = n.h[WAHELP];
      for (int i = 0; i < n.h[NUMHLP]; ++i) {
        counted(wa, "help line");
        std::string line;
        readHelp(kUnit, wa, line);
        out << "  help " << quoted(line) << "\n";
      }
      wa = n.h[WAOPT];
      for (int i = 0; i < n.h[NOOPT]; ++i) {
        // The key letter takes the option's first word; the length word comes after it.
        counted(wa + 1, "option");
        outside(wa, optionWords(""), "option");
        Option o;
        readOption(kUnit, wa, o);
        out << "  option " << (o.key == ' ' ? std::string("_") : std::string(1, o.key)) << " " << quoted(o.text);
        if (!textutil::trimmed(o.code).empty()) out << " run " << textutil::trimmed(o.code) << " " << o.opcode;
        if (o.wajump > 0) out << " jump " << label(o.wajump);
        if (o.iretn != 0) out << " return " << o.iretn;
        out << "\n";
        follow(o.wajump);
      }
      wa = n.h[WAGO];
      if (n.h[NUMGO] > 0) outside(wa, static_cast<int64_t>(n.h[NUMGO]) * kGoWords, "go list");
      for (int i = 0; i < n.h[NUMGO]; ++i) {
        GoEntry g;
        readGo(kUnit, wa, g);
        out << "  go " << label(g.wagoto);
        if (g.iretn != 0) out << " return " << g.iretn;
        out << condsText(&g.cond, 1) << "\n";
        follow(g.wagoto);
      }
      if (!textutil::trimmed(n.extask).empty()) out << "  subtask " << textutil::trimmed(n.extask) << " " << n.h[SUBOPT] << "\n";
      out << "end\n";
      text[at] = out.str();
    }
    WACLOS(kUnit);
    std::string all;
    // The map is ordered by address, so the root at word 1 comes first, as parse demands of the
    // first node. A blank line separates the nodes.
    for (const auto& [wa, t] : text) all += (all.empty() ? "" : "\n") + t;
    return all;
  } catch (...) {
    WACLOS(kUnit);
    throw;
  }
}

}  // namespace menu
