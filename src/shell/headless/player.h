// The headless front end: no window, the same index plane in memory, every
// question answered from a script, everything shown written to a transcript.
// tarvo-batch is this player over the real core; tests use it over a double.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "shell/backend.h"
#include "shell/index_plane.h"

namespace shell {

// Exit statuses of a replay.
enum ReplayStatus { kReplayDone = 0, kScriptError = 2, kUnanswered = 3, kNoSuchItem = 4 };

struct Action {
  std::string verb;
  std::vector<std::string> texts;  // quoted arguments
  std::vector<int> numbers;        // numeric arguments
  int line = 0;
};

// Parses a script; on a fault returns nothing and sets ERROR.
std::optional<std::vector<Action>> parseScript(const std::string& text, std::string& error);

class ScriptPlayer : public Backend {
 public:
  ScriptPlayer(std::vector<Action> script, std::ostream& transcript, int width = 640, int height = 480);

  // Starts the program with DEVICE and replays the script; returns the exit
  // status. The replay ends early through the stop hook.
  int run(int device);
  // Called with the status when the replay must end at once; the default
  // flushes the transcript and ends the process.
  void setStop(std::function<void(int)> stop) { stop_ = std::move(stop); }

  IndexPlane& plane() override { return plane_; }
  void invalidate() override { paintPending_ = true; }
  void setTitle(const std::string& text) override;
  void showPopup(const std::string& title, const std::vector<MenuEntry>& entries) override;
  void addPulldown(const std::string& title, const std::vector<MenuEntry>& entries) override;
  void clearPulldowns() override { pulldowns_.clear(); }
  void setBusy(bool) override {}
  std::optional<std::string> askText(TextDialog kind, const std::string& prompt, const std::string& text) override;
  std::optional<FileReply> askFile(bool input, const std::string& prompt, const std::string& text,
                                   const std::string& pattern) override;
  std::optional<std::string> openFile(const std::string& dir, const std::string& filter, const std::string& pattern,
                                      const std::string& title) override;
  void message(const std::string& title, const std::string& text, int level) override;
  bool yesNo(const std::string& text) override;
  void listText(const std::vector<std::string>& lines) override;
  int selectFromList(const std::vector<std::string>& lines) override;
  void help5(const std::array<std::string, 5>& lines) override;
  void about() override;
  void helpText(const std::string& title, const std::string& text) override;
  void runLocator(LocatorLoop& loop, int startx, int starty) override;
  void quit(int code) override;
  void printSetup() override;
  std::unique_ptr<PrintJob> choosePrinter() override;

 private:
  struct Pulldown {
    std::string title;
    std::vector<MenuEntry> entries;
  };
  // The next action answering a request of kind WHAT, one of VERBS; window
  // actions met on the way are done in passing.
  const Action& expect(const std::string& what, std::initializer_list<const char*> verbs);
  bool windowAction(const Action& a);
  void topLevel(const Action& a);
  void stop(int status, const std::string& why);
  void paint();

  std::vector<Action> script_;
  size_t next_ = 0;
  std::ostream& out_;
  IndexPlane plane_;
  std::vector<MenuEntry> popup_;
  std::vector<Pulldown> pulldowns_;
  bool paintPending_ = false;
  bool ended_ = false;
  int endCode_ = 0;
  std::function<void(int)> stop_;
};

}  // namespace shell
