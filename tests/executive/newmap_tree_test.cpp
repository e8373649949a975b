// The shipped tree as compiled: only New map starts a map (every map mode
// or type clears the map state), and each way of drawing a map's lines or
// sites is a step of starting it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "executive/menusrc.h"
#include "shell/shell.h"

namespace fs = std::filesystem;

namespace {

struct Node {
  std::string title;
  std::vector<std::pair<std::string, std::string>> items;  // text, target
  std::vector<std::pair<std::string, int>> tasks;          // code, OP CODE
};

std::map<std::string, Node> shippedNodes() {
  std::map<std::string, Node> nodes;
  std::istringstream in(menu::dump((fs::path(TARVO_SYSDIR_BUILD) / "TARVO.MEN").string()));
  Node* cur = nullptr;
  for (std::string l; std::getline(in, l);) {
    std::istringstream words(l);
    std::string kind;
    words >> kind;
    if (kind == "node") {
      std::string label;
      words >> label;
      cur = &nodes[label];
      cur->title = l.substr(l.find('"'));
    } else if (cur && kind == "item") {
      const size_t close = l.find('"', l.find('"') + 1), at = l.find("-> ") + 3;
      cur->items.emplace_back(shell::unmarked(l.substr(l.find('"') + 1, close - l.find('"') - 1)),
                              l.substr(at, l.find(' ', at) - at));
    } else if (cur && kind == "task") {
      std::string code;
      int op = 0;
      words >> code >> op;
      cur->tasks.emplace_back(code, op);
    }
  }
  return nodes;
}

std::string target(const Node& n, const std::string& text) {
  for (const auto& [t, to] : n.items)
    if (t == text) return to;
  return "";
}

TEST(NewMapTree, OnlyNewMapStartsAMap) {
  auto nodes = shippedNodes();
  const std::string newmap = target(nodes.at(target(nodes.at("w1"), "Map")), "New map");
  ASSERT_FALSE(newmap.empty());
  // Everything reached from the bar without going through New map.
  std::set<std::string> seen{"w1"};
  std::vector<std::string> todo{"w1"};
  std::string starts;
  while (!todo.empty()) {
    const Node& n = nodes.at(todo.back());
    todo.pop_back();
    for (const auto& [code, op] : n.tasks)
      if (code == "NEWMAP" && op != 1000) starts += " " + n.title;
    for (const auto& [text, to] : n.items)
      if (to != newmap && seen.insert(to).second) todo.push_back(to);
  }
  EXPECT_EQ(starts, "") << "nodes outside New map that start a map";

  // Under New map: each leaf sets at most a map mode, then the map type,
  // then clears the display; the modes come with maps of lines or sites.
  std::set<int> modes;
  std::vector<std::pair<std::string, std::string>> leaves;  // popup text, leaf
  for (const auto& [text, to] : nodes.at(newmap).items) {
    if (nodes.at(to).items.empty()) leaves.emplace_back(text, to);
    for (const auto& [mode, leaf] : nodes.at(to).items) leaves.emplace_back(text, leaf);
  }
  for (const auto& [kind, leaf] : leaves) {
    SCOPED_TRACE(kind + ": " + nodes.at(leaf).title);
    const auto& t = nodes.at(leaf).tasks;
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t.back(), std::make_pair(std::string("CLRDSP"), 1));
    const size_t type = t.size() - 2;
    EXPECT_EQ(t[type].first, "NEWMAP");
    EXPECT_LT(t[type].second, 500);
    if (type == 1) {
      EXPECT_EQ(t[0].first, "NEWMAP");
      EXPECT_GE(t[0].second, 500);
      EXPECT_LE(t[0].second, 505);
      modes.insert(t[0].second);
      // The map types whose lines or sites carry an attribute of their own.
      EXPECT_TRUE(std::set<int>({3, 4, 23, 24}).count(t[type].second)) << t[type].second;
    }
  }
  EXPECT_EQ(modes, (std::set<int>{500, 501, 502, 503, 504, 505}));
}

}  // namespace
