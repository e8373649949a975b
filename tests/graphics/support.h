// Test support of the graphics tests: a scratch directory that is both the
// current and the system directory, and a dialog double that answers
// prompts from a script and keeps every message.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/dialogs.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/graphics_blocks.h"
#include "files/filnam.h"
#include "files/pathres.h"
#include "files/wafile.h"
#include "graphics/wholefile.h"
#include "shell/gks.h"
#include "shell/gks_device.h"
#include "shell/headless/player.h"
#include "shell/backend.h"

#include "../support/surface.h"
#include "shell/shell.h"

#include <QGuiApplication>
#include <memory>
#include <sstream>

namespace gtest_graphics {

// Names the input or output full-name slot of file type K, as NAMFIL would.
inline void putSlot(char* slot, int32_t n, const std::string& text) {
  // Cuts a text longer than N and fills a shorter one with blanks, with no terminating zero:
  // "IN.GEO" in a slot of 10 gets 4 blanks. Readers must therefore go by the slot's length, as
  // trimmedSlot does.
  std::string t = text.substr(0, static_cast<size_t>(n));
  t.resize(static_cast<size_t>(n), ' ');
  std::memcpy(slot, t.data(), static_cast<size_t>(n));
}
inline void setInput(int32_t k, const std::string& full) { putSlot(filnam::inputFull(k), filnam::kFull, full); }
inline void setOutput(int32_t k, const std::string& full) { putSlot(filnam::outputFull(k), filnam::kFull, full); }
inline std::string trimmedSlot(const char* slot, int32_t n) {
  std::string s(slot, static_cast<size_t>(n));
  // For a slot of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the result
  // is the empty string.
  return s.substr(0, s.find_last_not_of(' ') + 1);
}

struct ScriptedDialogs : ui::Dialogs {
  std::deque<std::string> replies;
  std::vector<std::string> messages, prompts, titles;
  void askString(const std::string& prompt, std::string& text, int32_t& len) override {
    prompts.push_back(prompt);
    // Once the script has run out, each further prompt gets "E". The same test guards front() and
    // pop_front(), which must not be called on an empty deque.
    text = replies.empty() ? "E" : replies.front();
    if (!replies.empty()) replies.pop_front();
    len = static_cast<int32_t>(text.size());
  }
  void showMessage(const std::string& text, int32_t) override { messages.push_back(text); }
  void setTitle(const std::string& text) override { titles.push_back(text); }
  void showList() override {}
  void showHelp5(const std::string&, const std::string&, const std::string&, const std::string&,
                 const std::string&) override {}
  void waitResponse() override {}
};

// A drawing surface of WxH with no script behind it.
inline void idleSurface(int width = 640, int height = 480) {
  // Static because QGuiApplication keeps references to argc and argv for as long as it lives. One
  // application serves all tests of the process and is not deleted here.
  static int argc = 1;
  static char name[] = "test_graphics";
  static char* argv[] = {name, nullptr};
  if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
  testsupport::idleSurface(width, height);
}

class Scratch : public ::testing::Test {
 protected:
  // The old directory is noted before it is changed, and the new one must exist before it becomes
  // current. The values set in EXECOM come after resetExecom, so that the reset cannot undo them.
  void SetUp() override {
    old_ = std::filesystem::current_path();
    // Process id and test name together keep test processes running at the same time apart.
    dir_ = std::filesystem::temp_directory_path() /
           ("tarvo-graphics-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
    files::setSystemDirectory(dir_.string());
    ui::setDialogs(&dialogs);
    common::resetExecom();
    for (auto& w : EXSTAT.STATES) w = 0;
    graphics::resetDeviceBlocks();
    EXECOM.MPIXELS = 640, EXECOM.MLINES = 480, EXECOM.MNOLUT = 256;
    idleSurface();
  }
  // Runs SetUp backwards: files are closed and the dialogs unhooked while both still exist, and
  // the scratch directory is left before it is removed.
  void TearDown() override {
    wafile::closeAll();
    ui::setDialogs(nullptr);
    files::setSystemDirectory("");
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }
  static std::string source(const std::string& rel) { return std::string(TARVO_SOURCE_DIR) + "/" + rel; }
  // A file that cannot be opened gives an empty vector, just as an empty file does.
  static std::vector<std::string> lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> v;
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
  }
  static void write(const std::string& path, const std::vector<std::string>& ls) {
    std::ofstream out(path);
    for (const auto& l : ls) out << l << "\n";
  }
  // Runs command CMD with input type-8 file IN and output slot TYPE := OUT.
  template <class F>
  void run(F cmd, const std::string& in, int type, const std::string& out) {
    // The slots and TSKOK are set afresh before each command, so nothing left by an earlier
    // command in the same test can pass for this one's result.
    setInput(8, in);
    setOutput(type, out);
    int32_t op = 0;
    EXECOM.TSKOK = 1;
    cmd(op);
  }
  bool said(const std::string& m) const {
    // Matches any part of a message, so a test may name just the words it cares about.
    for (const auto& s : dialogs.messages)
      if (s.find(m) != std::string::npos) return true;
    return false;
  }
  ScriptedDialogs dialogs;
  std::filesystem::path dir_, old_;
};

}  // namespace gtest_graphics
