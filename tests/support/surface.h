// A headless drawing surface with no script behind it, for tests that draw
// or run commands without a window. The caller makes the Qt application.
#pragma once

#include <memory>
#include <sstream>
#include <vector>

#include "shell/backend.h"
#include "shell/gks.h"
#include "shell/gks_device.h"
#include "shell/headless/player.h"

namespace testsupport {

inline shell::ScriptPlayer& idleSurface(int width, int height) {
  static std::ostringstream sink;
  static std::unique_ptr<shell::ScriptPlayer> player;
  shell::gks::reset();
  player = std::make_unique<shell::ScriptPlayer>(std::vector<shell::Action>{}, sink, width, height);
  shell::setBackend(player.get());
  INITGRAPHICS();
  return *player;
}

}  // namespace testsupport
