// A double in place of the core and a replay of a script against it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shell/headless/player.h"

namespace testing_shell {

// What the double core was entered with, and how often the display was
// regenerated.
struct CoreDouble {
  std::vector<std::pair<int32_t, int32_t>> entries;
  std::vector<int32_t> regenerations;
  std::function<void(int32_t, int32_t)> body;
};
CoreDouble& core();

struct Replay {
  int status = 0;
  std::string transcript;
};

// Replays SCRIPT with BODY as the core, on a fresh shell and drawing kernel.
Replay play(const std::string& script, std::function<void(int32_t, int32_t)> body, int width = 640,
            int height = 480);

// 60-character item fields as the executive hands them over.
std::string fields(const std::vector<std::string>& items);

// Makes world units equal device pixels on a WxH surface, y upward.
void pixelWorld(int width = 640, int height = 480);

// A Qt application for fonts and images, made once.
void ensureApp();

// A backend with no script, for drawing tests.
shell::ScriptPlayer& idleBackend(int width = 640, int height = 480);

}  // namespace testing_shell
