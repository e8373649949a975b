/*
 * Replays shell scripts against a double of the core, which records each entry and hands it to a
 * body supplied by the test. play() clears the record and the drawing kernel, hooks the double
 * into the shell and runs the parsed script. The record is shared by all replays, so read it
 * before the next one. Drawing tests need no script: they call idleBackend() and then
 * pixelWorld().
 */
#include "harness.h"

#include <QApplication>
#include <memory>
#include <sstream>

#include "shell/gks.h"
#include "shell/gks_device.h"
#include "shell/shell.h"

#include "../support/surface.h"

namespace testing_shell {

namespace {

// Thrown by the player's stop handler to unwind from inside the body back to play(), which turns
// it into the replay's status.
struct Stopped {
  int status;
};

void entry(int32_t first, int32_t value) {
  core().entries.emplace_back(first, value);
  if (core().body) core().body(first, value);
}

void regen(int32_t mode) { core().regenerations.push_back(mode); }

}  // namespace

CoreDouble& core() {
  static CoreDouble c;
  return c;
}

void ensureApp() {
  // QApplication keeps references to argc and argv, so they must outlive it.
  static int argc = 1;
  static char name[] = "test_shell";
  static char* argv[] = {name, nullptr};
  if (QApplication::instance()) return;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
}

Replay play(const std::string& script, std::function<void(int32_t, int32_t)> body, int width, int height) {
  ensureApp();
  // The reset comes first, as it would wipe a body already set.
  core() = CoreDouble{};
  core().body = std::move(body);
  shell::gks::reset();
  shell::setCoreEntry(&entry);
  shell::setRegenerate(&regen);
  std::string error;
  auto actions = shell::parseScript(script, error);
  Replay r;
  if (!actions) {
    r.status = shell::kScriptError;
    r.transcript = error;
    return r;
  }
  std::ostringstream out;
  static std::unique_ptr<shell::ScriptPlayer> player;
  player = std::make_unique<shell::ScriptPlayer>(std::move(*actions), out, width, height);
  player->setStop([](int status) { throw Stopped{status}; });
  try {
    r.status = player->run(12);
  } catch (const Stopped& s) {
    r.status = s.status;
  }
  r.transcript = out.str();
  return r;
}

std::string fields(const std::vector<std::string>& items) {
  std::string s;
  for (const auto& i : items) {
    std::string f = i;
    // Pads short items and cuts long ones, so item n starts at 60 * n.
    f.resize(60, ' ');
    s += f;
  }
  return s;
}

void pixelWorld(int width, int height) {
  float w = static_cast<float>(width), h = static_cast<float>(height);
  GSWKWN(1, 0, 1, 0, h / w);
  GSWKVP(1, 0, w, 0, h);
  GSWN(1, 0, w, 0, h);
  GSVP(1, 0, 1, 0, h / w);
  GSELNT(1);
}

shell::ScriptPlayer& idleBackend(int width, int height) {
  ensureApp();
  return testsupport::idleSurface(width, height);
}

}  // namespace testing_shell

// Fontconfig keeps its caches to the end of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
