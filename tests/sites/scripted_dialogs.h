// A dialog double for the location-allocation tests: replies from a queue,
// list picks from another, messages and titles recorded.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "common/dialogs.h"

struct Scripted : ui::Dialogs {
  std::deque<std::string> replies;
  std::deque<int32_t> picks;
  std::vector<std::string> messages, asked;
  void askString(const std::string& prompt, std::string& text, int32_t& len) override {
    asked.push_back(prompt);
    text = replies.empty() ? "E" : replies.front();
    if (!replies.empty()) replies.pop_front();
    len = int32_t(text.size());
  }
  void askYesNo(const std::string&, int32_t& answer) override { answer = 1; }
  void showMessage(const std::string& text, int32_t) override { messages.push_back(text); }
  void waitResponse() override {}
  void setTitle(const std::string&) override {}
  void showList() override {}
  void pickFromList(int32_t& sel) override {
    sel = picks.empty() ? -1 : picks.front();
    if (!picks.empty()) picks.pop_front();
  }
  void showHelp5(const std::string&, const std::string&, const std::string&, const std::string&,
                 const std::string&) override {}
  bool said(const std::string& m) const {
    for (const auto& s : messages)
      if (s.find(m) != std::string::npos) return true;
    return false;
  }
};

// Installed for every test of the folder; a test may put its own in place.
Scripted& quietDialogs();
