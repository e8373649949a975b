// What the import tests share: a scratch directory to work in, and a
// stand-in for the dialogs that keeps every message and title shown.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/dialogs.h"
#include "common/execom.h"
#include "common/seqfile.h"

struct Shown : ui::Dialogs {
  std::vector<std::string> messages, titles;
  Shown() { ui::setDialogs(this); }
  ~Shown() override { ui::setDialogs(nullptr); }
  void showMessage(const std::string& text, int32_t) override { messages.push_back(text); }
  void setTitle(const std::string& text) override { titles.push_back(text); }
  void waitResponse() override {}
};

// Runs each test in a directory of its own, with the executive block fresh.
struct InScratch {
  std::filesystem::path dir, previous;
  InScratch() {
    previous = std::filesystem::current_path();
    std::string tmpl = (std::filesystem::temp_directory_path() / "tarvo-import-XXXXXX").string();
    dir = mkdtemp(tmpl.data());
    std::filesystem::current_path(dir);
    common::resetExecom();
  }
  ~InScratch() {
    std::filesystem::current_path(previous);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  static void put(const std::string& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
  }
};
