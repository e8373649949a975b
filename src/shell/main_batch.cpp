// tarvo-batch: the whole program on the headless layer, replaying a script
// (see docs/batch.md).
#include <QGuiApplication>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "shell/headless/player.h"
#include "shell/shell.h"

namespace {

int usage() {
  std::cerr << "usage: tarvo-batch [--device N] [--size WxH] [--transcript FILE] SCRIPT\n";
  return shell::kScriptError;
}

}  // namespace

// Fontconfig keeps its caches to the end of the process; sanitizer builds
// must not count them as leaks.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

int main(int argc, char** argv) {
  // The device stays a string and goes to DEVICECODE unchecked by this loop.
  std::string device = "12", scriptPath, transcriptPath;
  int width = 640, height = 480;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // An option given as the last argument has no value to take, so it fails this test and,
    // starting with a dash, ends in usage() below.
    if ((a == "--device" || a == "--size" || a == "--transcript") && i + 1 < argc) {
      std::string v = argv[++i];
      if (a == "--device") {
        device = v;
      } else if (a == "--transcript") {
        transcriptPath = v;
      } else {
        char x = 0;
        std::istringstream in(v);
        // For 800x600 the stream reads 800, then the letter x, then 600. A missing part stops the
        // extraction, and both sides must lie in 1 to 8192.
        if (!(in >> width >> x >> height) || x != 'x' || width < 1 || height < 1 || width > 8192 || height > 8192)
          return usage();
      }
    } else if (scriptPath.empty() && !a.empty() && a[0] != '-') {
      // Only the first argument without a leading dash becomes the script; a second one falls
      // through to usage().
      scriptPath = a;
    } else {
      return usage();
    }
  }
  if (scriptPath.empty()) return usage();
  std::string noSystem;
  if (!shell::locateSystemDirectory(noSystem)) {
    std::cerr << "tarvo-batch: " << noSystem << "\n";
    return shell::kScriptError;
  }
  std::string busy;
  if (!shell::claimWorkingDirectory(busy)) {
    std::cerr << "tarvo-batch: " << busy << "\n";
    return shell::kScriptError;
  }
  std::ifstream in(scriptPath);
  if (!in) {
    std::cerr << "tarvo-batch: cannot read " << scriptPath << "\n";
    return shell::kScriptError;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  // The script is parsed before the transcript is opened, because opening truncates the file: a
  // script with errors leaves an earlier transcript as it was.
  auto script = shell::parseScript(text.str(), error);
  if (!script) {
    std::cerr << "tarvo-batch: " << scriptPath << ": " << error << "\n";
    return shell::kScriptError;
  }
  std::ofstream file;
  if (!transcriptPath.empty()) {
    file.open(transcriptPath);
    if (!file) {
      std::cerr << "tarvo-batch: cannot write " << transcriptPath << "\n";
      return shell::kScriptError;
    }
  }
  // The file stream is declared outside the block above since this reference, and the player
  // holding the output, use it until main returns.
  std::ostream& out = transcriptPath.empty() ? std::cout : file;
  // Fonts and images need a GUI application, but no window is ever shown.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt picks its platform plugin in this constructor, so the default has to be in the environment
  // by now. A value set by the user is kept.
  QGuiApplication app(argc, argv);
  shell::ScriptPlayer player(std::move(*script), out, width, height);
  return player.run(DEVICECODE(device));
}
