// Test support of the attribute tests: a dialog double that answers from a
// queue and keeps messages, titles and the lines of every list shown, run in
// a scratch directory that holds the list file.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/scratch.h"
#include "common/dialogs.h"
#include "common/execom.h"
#include "common/prompts.h"

namespace attrtest {

// Registers itself as the current dialogs when constructed and clears the registration when
// destroyed, so only one should be alive at a time.
struct Dialogs : ui::Dialogs {
  std::deque<std::string> replies;
  std::deque<int32_t> yesno, picks;
  std::vector<std::string> asked, offered, messages, titles;
  std::vector<std::vector<std::string>> lists;
  Dialogs() { ui::setDialogs(this); }
  ~Dialogs() override { ui::setDialogs(nullptr); }
  void askString(const std::string& prompt, std::string& text, int32_t& len) override {
    asked.push_back(prompt);
    // Keeps the default text the caller offered, before the reply replaces it.
    offered.push_back(text);
    // Throws when the script has run out, so that a test fails at the unexpected question.
    if (replies.empty()) throw std::runtime_error("unscripted question: " + prompt);
    text = replies.front();
    replies.pop_front();
    len = static_cast<int32_t>(text.size());
  }
  void askYesNo(const std::string& text, int32_t& answer) override {
    asked.push_back(text);
    // Without a scripted answer the reply is -1, not an error; pickFromList() does the same.
    answer = yesno.empty() ? -1 : yesno.front();
    if (!yesno.empty()) yesno.pop_front();
  }
  void showMessage(const std::string& text, int32_t) override { messages.push_back(text); }
  void setTitle(const std::string& text) override { titles.push_back(text); }
  // The list is copied at the moment it is shown, because a later list may overwrite the same
  // file.
  void showList() override { lists.push_back(readList()); }
  void pickFromList(int32_t& sel) override {
    lists.push_back(readList());
    sel = picks.empty() ? -1 : picks.front();
    if (!picks.empty()) picks.pop_front();
  }
  void showHelp5(const std::string& l1, const std::string& l2, const std::string& l3, const std::string& l4,
                 const std::string& l5) override {
    for (const auto* l : {&l1, &l2, &l3, &l4, &l5}) messages.push_back("HELP " + *l);
  }
  void waitResponse() override {}
  static std::vector<std::string> readList() {
    std::ifstream in(prompts::kListFile, std::ios::binary);
    std::vector<std::string> lines;
    std::string l;
    while (std::getline(in, l)) {
      // Drops one trailing NUL from a line, so that expected texts can be plain strings. A file
      // that can't be opened gives an empty list.
      if (!l.empty() && l.back() == '\0') l.pop_back();
      lines.push_back(l);
    }
    return lines;
  }
  bool said(const std::string& text) const {
    for (const auto& m : messages)
      if (m.find(text) != std::string::npos) return true;
    return false;
  }
};

// Runs the test in a scratch directory of its own.
struct InScratch {
  // The old directory is noted by the member initializer before the constructor body changes it.
  // The destructor body returns there before dir itself is destroyed.
  testsupport::ScratchDir dir{"tarvo-attr"};
  std::filesystem::path back = std::filesystem::current_path();
  InScratch() { std::filesystem::current_path(dir.path); }
  ~InScratch() { std::filesystem::current_path(back); }
};

}  // namespace attrtest
