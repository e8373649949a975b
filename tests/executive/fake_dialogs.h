// A scripted stand-in for the platform's menus and dialogs: replies come from
// queues, and everything shown is kept for the test to look at.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/dialogs.h"

// Answers each question at once from the front of a queue and appends what it was given to
// vectors, so code under test runs with no user present. Constructing one hands it to
// ui::setDialogs and destroying it hands over nullptr, so it has to outlive the code that asks.
// The queues run dry differently: a text question without a reply throws, while a yes/no question
// or a list pick falls back to -1.
struct FakeDialogs : ui::Dialogs {
  struct Pulldown {
    std::string title;
    std::vector<std::string> items;
    std::vector<int32_t> values;
  };

  std::deque<std::string> replies;  // text replies, in order
  std::deque<int32_t> yesno;        // 1 or -1
  std::deque<int32_t> picks;        // list selections
  std::vector<std::string> asked;   // prompts as handed over
  std::vector<std::string> offered; // default texts as handed over
  std::vector<std::string> messages;
  std::vector<std::string> titles;
  std::vector<std::string> help5;
  int waits = 0, lists = 0;
  // The popup on screen: title, items, top flag; count of popups shown.
  std::string menuTitle;
  std::vector<std::string> menuItems;
  int32_t menuTop = -1;
  int menusShown = 0;
  std::vector<Pulldown> pulldowns;
  // Counts calls of dropPulldowns, which starts a fresh set, not the pulldowns added afterwards.
  int pulldownBuilds = 0;

  FakeDialogs() { ui::setDialogs(this); }
  ~FakeDialogs() override { ui::setDialogs(nullptr); }

  // Items lie end to end in 60-byte fields, so item 2 starts at byte 120 and the buffer must hold
  // 60 * count bytes. Each is cut at its first NUL; one without a NUL keeps all 60 characters,
  // trailing blanks included.
  static std::vector<std::string> fields(const char* items, int32_t count) {
    std::vector<std::string> v;
    for (int32_t i = 0; i < count; ++i) {
      std::string f(items + 60 * i, 60);
      v.push_back(f.substr(0, f.find('\0')));
    }
    return v;
  }

  void showMenuNode(const char* items, int32_t count, const std::string& title, int32_t topflag) override {
    menuTitle = title.substr(0, title.find('\0'));
    menuItems = fields(items, count);
    menuTop = topflag;
    ++menusShown;
  }
  void addPulldown(const char* items, int32_t count, const std::string& title, const int32_t* values) override {
    if (count <= 0) return;
    Pulldown p{title.substr(0, title.find('\0')), fields(items, count), {}};
    p.values.assign(values, values + count);
    pulldowns.push_back(p);
  }
  void dropPulldowns() override {
    pulldowns.clear();
    ++pulldownBuilds;
  }
  void askString(const std::string& prompt, std::string& text, int32_t& len) override {
    asked.push_back(prompt);
    // Must come before the reply is taken, which overwrites the default in the same string.
    offered.push_back(text);
    if (!replies.empty()) {
      text = replies.front();
      replies.pop_front();
    } else {
      throw std::runtime_error("unscripted question: " + prompt);
    }
    // A reply of 100 characters comes back as 79, and len is taken after the cut so that it
    // agrees.
    if (text.size() > 79) text.resize(79);
    len = static_cast<int32_t>(text.size());
  }
  void askYesNo(const std::string& text, int32_t& answer) override {
    asked.push_back(text);
    answer = yesno.empty() ? -1 : yesno.front();
    if (!yesno.empty()) yesno.pop_front();
  }
  void showMessage(const std::string& text, int32_t) override { messages.push_back(text); }
  void waitResponse() override { ++waits; }
  void setTitle(const std::string& text) override { titles.push_back(text); }
  void showList() override { ++lists; }
  void pickFromList(int32_t& sel) override {
    ++lists;
    sel = picks.empty() ? -1 : picks.front();
    if (!picks.empty()) picks.pop_front();
  }
  void showHelp5(const std::string& l1, const std::string& l2, const std::string& l3, const std::string& l4,
                 const std::string& l5) override {
    for (const auto* l : {&l1, &l2, &l3, &l4, &l5}) help5.push_back(*l);
  }
};
