// Every option of the commands that take several is in the shipped menus:
// run by a node reached from the root, or listed with its reason among the
// options not offered in docs/menu.md.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "executive/menusrc.h"

namespace fs = std::filesystem;

namespace {

// The OP CODEs each command defines; "a-b" is a range.
struct Options {
  // Rows are keyed by this code, and the test assigns a row's set to its key, so a second row for
  // the same code would replace the first rather than add to it.
  const char* code;
  // Numbers and ranges separated by blanks, in the form expand reads.
  const char* ops;
};

// This table is what the menus and docs/menu.md are both measured against. When a command gains or
// loses an OP CODE, its row has to change with it, or the test reports the option as undefined,
// unknown or missing.
const Options kOptions[] = {
    {"AUDFIL", "1-30"},
    {"ARITH", "1 2"},
    {"BLDZON", "1 2 11 12"},
    {"BLDLST", "1 2"},
    {"CHGCOL", "1 2 3 15 16 17 20 31 33 50 61 62 63 71 72 73 74 75 81 82 91 101"},
    {"CLRDSP", "1 2 11 21 22 23 30 41 51 101"},
    {"CATDEF",
     "1 4 21-25 31-38 41 42 43 50 51 52 53 54 57 58 59 71 72 91 92 93 95 100 101 102 200 201 202 203 1000"},
    {"DEFATT", "11 12 13 14"},
    {"DEFQNT", "1-8 12 15-18 30 31 48 51-58 62 65-68 80 81 98 101 102 110 150 201-204 251-254"},
    {"DEFPAL", "1 2 3 4 6 10"},
    {"DIGOBJ", "10 11 20 30"},
    {"DSPGRD", "1 2 10"},
    {"DSPSLG", "1 2 11 12"},
    {"DSPMAP", "1 2 11 12 13 14 21 31 32 33"},
    {"DSPDIA", "1 2 6 101 102 105 151 155 201-204 301 401"},
    {"DEFLEG", "1 2 11 12 13 14 15 16 17 21 31 32 41 51 52"},
    {"DEFSLG", "1 11 12 13 14 15 16 17 21 31 32 41 51 52 101 102 105 151 152"},
    {"DELFIL", "1-30"},
    {"ENT123", "1 2 11 21 31"},
    {"ENTGEO",
     "1 2 5 6 21 30 40 50 60 71 72 81 82 83 91 92 93 1001-1005 1011-1015 2010-2013 2051 2071 2091 2092 2095"},
    {"ENTNAM", "1 2"},
    {"ENTCMB", "1 2"},
    {"ENTCOM", "1 2"},
    {"ENTUSA", "10 11"},
    {"ENTSAT", "1 2"},
    {"EDTNAM", "1 2 3 4 51 52 53 54"},
    {"GETATT", "1 2 3 4 5 6 10 11 12 21 22 31 32"},
    {"GENNAM", "1 2"},
    {"GIVOVL", "1 2 3 4 11 12 100"},
    {"INTFIL", "1-30"},
    {"LOCATE", "1-63 1000 1001 1010 1100 1200 1300"},
    {"NAMFIL", "1-30 51-80"},
    {"NEWGEO", "2 11 12 13 21 31"},
    {"NEWMAP", "1 2 3 4 5 22 23 24 33 44 55 102 500-549 1000 1001"},
    {"PRPQNT", "1 2"},
    {"PRPDIA", "1 2"},
    {"PRJGEO", "1 2 3 10 20 30 99-150 200-204 300-323"},
    {"PNTPOL", "1 10 11 101 111"},
    {"POLPOL", "1 11 101 111 1001 1011 1101 1111"},
    {"RUNGKS", "1 2 11 12 21 31"},
    {"RPTMAP", "1 5 6 8 15 21 22 30 40"},
    {"REGDSP", "1 2 3 4"},
    {"SETLAY",
     "1 2 5 10 11 20 21 30 31 40 41 42 46 47 48 50 51 52 60 61 62 70 71 81 92 93 100 140 146 150 201-204 500 501"},
    {"SPCLST",
     "1 2 3 6 7 8 11 12 13 16 17 18 21 22 31 35 41 42 51 61 62 71 73 80 81 83 86 91 "
     "101 102 103 111 112 113 131 132 133 141 142 143 201 202"},
    {"SRTATT", "1 2"},
    {"SHWSTA", "1 2"},
    {"SETUSR", "1 2 3 4"},
    {"SAVMAP", "1 2 101 102 201 202"},
    {"SEGPOL", "1 10 11 101 111"},
    {"TERDEF", "1 2 10 15 20 30 31 40 50 70 80"},
    {"VIEW", "1 11 30 40 41 60 70 71 72 80 81 90"},
    {"WINDOW", "1 2 3 10 21 31 41 101 102"},
    {"WINDTA", "1-9"},
    {"WK1OUT", "1 2 11 21 31"},
};

// Turns a list such as "1 4 21-23" into the set 1, 4, 21, 22, 23. It reads both the rows of
// kOptions and the lists in docs/menu.md. Both ends of a range are included, a number given twice
// in one list is merged silently, and a word that does not start with a number makes std::stoi
// throw.
std::set<int> expand(const std::string& list) {
  std::set<int> out;
  std::istringstream in(list);
  std::string w;
  while (in >> w) {
    size_t dash = w.find('-');
    // "21-25" gives lo 21 and hi 25; "30" has no dash, so hi equals lo and the loop below adds one
    // value.
    int lo = std::stoi(w.substr(0, dash)), hi = dash == std::string::npos ? lo : std::stoi(w.substr(dash + 1));
    for (int v = lo; v <= hi; ++v) out.insert(v);
  }
  return out;
}

using Runs = std::map<std::string, std::set<int>>;

// The tasks, option runs and subtasks of every node reached from the root
// of the compiled shipped tree by items, go entries and option jumps.
Runs reachedRuns() {
  // Lines are held as text and parsed only when the walk reaches their node, so nodes nothing
  // leads to add no runs.
  std::map<std::string, std::vector<std::string>> nodes;  // label -> its lines
  std::istringstream in(menu::dump((fs::path(TARVO_SYSDIR_BUILD) / "TARVO.MEN").string()));
  std::string line, label, root;
  while (std::getline(in, line))
    if (line.rfind("node ", 0) == 0) {
      // The label runs from just after "node " to the next blank: "node root 1 1" has that blank
      // at 9, so 4 characters are taken.
      label = line.substr(5, line.find(' ', 5) - 5);
      // The compiler insists that the first node is the root, so the first label met is where the
      // walk starts.
      if (root.empty()) root = label;
    } else if (!label.empty())
      nodes[label].push_back(line);
  Runs runs;
  // The root counts as seen from the start, so an entry leading back to it does not queue it
  // again.
  std::set<std::string> seen{root};
  std::vector<std::string> todo{root};
  // Gives the word that follows key, or an empty string when the key is absent. For the last word
  // on a line find returns npos, and the oversized count makes substr stop at the line's end.
  auto word = [](const std::string& l, const std::string& key) {
    size_t at = l.find(key);
    if (at == std::string::npos) return std::string();
    at += key.size();
    return l.substr(at, l.find(' ', at) - at);
  };
  while (!todo.empty()) {
    std::string n = todo.back();
    todo.pop_back();
    for (const std::string& l : nodes[n]) {
      std::istringstream w(l);
      std::string kind, code;
      int op = 0;
      w >> kind;
      if (kind == "task" || kind == "subtask") {
        // Any "if" conditions after the number are ignored: a task that runs only in some states
        // still counts as offered.
        if (w >> code >> op) runs[code].insert(op);
      } else if (kind == "option") {
        std::string run = word(l, " run ");
        // For an option ending in "run STEP 2", run is "STEP", and searching again for " run STEP
        // " picks out the 2 that follows it.
        if (!run.empty()) runs[run].insert(std::stoi(word(l, " run " + run + " ")));
      }
      // Only the forward target is followed: an item's "returnto" label and the "return" values
      // are not.
      std::string to = kind == "item" ? word(l, "-> ") : kind == "option" ? word(l, " jump ") : kind == "go" ? word(l, "go ") : "";
      // The insert succeeds only on a label's first visit, which ends the walk although menus lead
      // back to one another.
      if (!to.empty() && nodes.count(to) && seen.insert(to).second) todo.push_back(to);
    }
  }
  return runs;
}

// docs/menu.md's options not offered: "- `CODE` OPS: reason" lines under
// the heading "## Options not offered".
struct NotOffered {
  Runs ops;
  // Faults are gathered as text, one to a line, so that one run of the test shows them all.
  std::string faults;
};

// If docs/menu.md cannot be opened the result is empty, and the test then reports each option that
// no node runs as missing.
NotOffered notOffered() {
  NotOffered out;
  std::ifstream in(fs::path(TARVO_SOURCE_DIR) / "docs" / "menu.md");
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    // The next heading of the same level ends the section; a "###" heading does not, as its third
    // character is no blank.
    if (line.rfind("## ", 0) == 0) inside = line == "## Options not offered";
    if (!inside || line.rfind("- `", 0) != 0) continue;
    // In "- `ARITH` 1 2: reason" close is 8 and colon is 13, so the code is the 5 characters from
    // 3 and the list is " 1 2".
    size_t close = line.find('`', 3), colon = line.find(':', close);
    // At least one character must follow the colon and its blank, so an entry without a reason is
    // a fault.
    if (close == std::string::npos || colon == std::string::npos || colon + 2 >= line.size()) {
      out.faults += "\n  no code, list or reason: " + line;
      continue;
    }
    std::string code = line.substr(3, close - 3);
    // Entries for one code add up over several lines, and a number repeated on a later line is
    // reported.
    for (int v : expand(line.substr(close + 1, colon - close - 1)))
      if (!out.ops[code].insert(v).second) out.faults += "\n  listed twice: " + code + " " + std::to_string(v);
  }
  return out;
}

// Holds each option of the table to exactly one place: neither run nor listed is missing, both at
// once is stale. The two loops after that look the other way, for options in the document or the
// menus that the table lacks.
TEST(ShippedTree, EveryOptionIsOfferedOrListedWithItsReason) {
  const Runs runs = reachedRuns();
  const NotOffered listed = notOffered();
  std::map<std::string, std::set<int>> table;
  for (const Options& o : kOptions) table[o.code] = expand(o.ops);
  std::string missing, stale, unknown;
  for (const auto& [code, ops] : table) {
    const auto r = runs.find(code);
    const auto l = listed.ops.find(code);
    for (int op : ops) {
      bool run = r != runs.end() && r->second.count(op);
      bool out = l != listed.ops.end() && l->second.count(op);
      if (!run && !out) missing += " " + code + " " + std::to_string(op);
      if (run && out) stale += " " + code + " " + std::to_string(op);
    }
  }
  // A code with no row in the table is unknown whatever its numbers. Testing count first also
  // keeps table[code] from adding an empty row.
  for (const auto& [code, ops] : listed.ops)
    for (int op : ops)
      if (!table.count(code) || !table[code].count(op)) unknown += " " + code + " " + std::to_string(op);
  // A node that runs an OP CODE its command does not define fails with PARAM.
  std::string undefined;
  // Codes without a row are passed over here, since nodes may also run commands the table does not
  // cover.
  for (const auto& [code, ops] : runs)
    if (table.count(code))
      for (int op : ops)
        if (!table[code].count(op)) undefined += " " + code + " " + std::to_string(op);
  EXPECT_EQ(listed.faults, "");
  EXPECT_EQ(missing, "") << "options that no reached node runs and docs/menu.md does not list";
  EXPECT_EQ(stale, "") << "options listed as not offered that a node runs";
  EXPECT_EQ(unknown, "") << "options listed that their command does not define";
  EXPECT_EQ(undefined, "") << "options run by nodes that their command does not define";
}

}  // namespace
