// The shared logic of the main window: the menu record, the one door into
// the core, the window's commands and the repaint rules. Both front ends
// drive it; neither decides anything of this itself.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "shell/backend.h"

namespace shell {

inline constexpr const char* kMainTitle = "Tarvo Spatial Data Display & Analysis System";
inline constexpr const char* kPrevious = "Previous Menu......";
inline constexpr int kPopupSlots = 40;
inline constexpr int kPulldownItems = 100;
inline constexpr int kPulldowns = 20;

// A menu text as it is shown and as a title: the keyboard mnemonic marks
// dropped, "&&" a plain "&".
inline std::string unmarked(const std::string& text) {
  std::string out;
  for (size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '&') {
      if (k + 1 < text.size() && text[k + 1] == '&')
        ++k;
      else
        continue;
    }
    out += text[k];
  }
  return out;
}

struct Menust {
  std::string title;
  std::array<std::string, kPopupSlots> items;
  int held = 0;          // popup items held
  int top = 1;           // 1: shown without "Previous Menu......"
  int prevOffset = 0;    // 1 while the popup on screen starts with it
  std::array<int32_t, kPulldownItems> values{};
  int pulldowns = 0;
  int runningItems = 0;  // pull-down items over all pull-downs
  int heldPulldownItems = 0;
  int menuBuilt = 0;
  int repaintPending = 0;
};

Menust& menust();

// The core entry and the regeneration are hooks so that tests can put a
// double in place of the core.
using CoreEntryFn = void (*)(int32_t first, int32_t value);
using RegenerateFn = void (*)(int32_t mode);
void setCoreEntry(CoreEntryFn fn);  // nullptr: the real EXENTR
void setRegenerate(RegenerateFn fn);
void regenerate(int32_t mode);

// True while an entry into the core runs.
bool coreRunning();
// True while a regeneration asked for during an entry waits for its end.
bool regenerationWaiting();

// The log "windows.out" of this layer and the drawing primitives.
std::ostream& log();
// 0, or the system's status when the log cannot be made.
int openLog(const std::string& path);

// Start-up after the backend exists: reset, log, graphics, blackout, and
// the first entry into the core with (device, -1).
void startUp(int device);
void RESETSHELL();

// Window events, from either front end.
void menuCommand(int command);
void paintMain();
enum class SizeKind { Maximised, Minimised, Restored };
void sizeEvent(SizeKind kind);
void closeRequest();
void clientClick();

// The last locator position and the most recent dialog prompt, for the
// locator requests.
struct Locat {
  int lastx = 0, lasty = 0;
  std::string prompt;
};
Locat& locat();
// Cosines and sines of 0, 5, ..., 360 degrees.
const std::array<float, 73>& cosTable();
const std::array<float, 73>& sinTable();

// Releases the drawing context for a dialog and takes it back after.
class DialogBracket {
 public:
  explicit DialogBracket(bool realise = false);
  ~DialogBracket();
  DialogBracket(const DialogBracket&) = delete;
  DialogBracket& operator=(const DialogBracket&) = delete;

 private:
  bool held_;
  bool realise_;
};

// With TARVO_SYSDIR unset, takes the system directory installed beside the
// running program (its folder's "sysdir", as the build makes it) and sets
// TARVO_SYSDIR to it. False, with MESSAGE saying where it looked and how to
// name one, when there is none.
bool locateSystemDirectory(std::string& message);

// One instance to a working directory: takes an advisory lock on a file of
// the program's own in the current directory, held to the end of the
// process (a crash leaves no stale lock; a second call keeps it), then
// removes the hidden temporary files that ended processes left behind.
// False, with MESSAGE naming the directory, when another instance holds
// it; nothing has then been created, truncated or removed. A directory
// where the lock cannot be made is left to the start-up to report.
bool claimWorkingDirectory(std::string& message);
inline constexpr const char* kLockFile = "TARVO.LCK";

// The system directory (TARVO_SYSDIR) joined with NAME.
std::string systemFile(const std::string& name);
std::string systemDir();

}  // namespace shell

int32_t DEVICECODE(const std::string& cmdline);
void COREENTRY(int32_t first, int32_t value);
void SHOWPOPUP();
void ADDMENUBAR(const int32_t* values);
void REMOVEMENUS();
void BUSYCURSOR();
void IDLECURSOR();
void RELEASEPAL();
void REALIZEPAL();
void UPDATEMAIN();
void SINCOSTAB();
