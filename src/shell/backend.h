// What the shared shell logic needs from a front end: the Qt window for the
// program, the script player for tests and tarvo-batch. Everything that
// decides what to show (numbering, values, the dialogs' reply texts) lives in
// the shared code; a backend only shows and asks.
#pragma once

#include <QPainter>
#include <QRect>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace shell {

class IndexPlane;
class LocatorLoop;

// A print job on the printer the print dialog chose.
class PrintJob {
 public:
  virtual ~PrintJob() = default;
  // Starts the spooler job named DOCUMENT; false when it cannot start.
  virtual bool start(const std::string& document) = 0;
  // The painter on the page, begun by start(), and the page's printable
  // area in its device coordinates.
  virtual QPainter& painter() = 0;
  virtual QRect page() = 0;
  // Ends the page and the job; false when the page could not be written.
  virtual bool finish() = 0;
  // Throws the job away (the user cancelled it).
  virtual void abort() = 0;
};

// One entry of a popup or pull-down: its command number and text.
using MenuEntry = std::pair<int, std::string>;

enum class TextDialog { StrInp, ValInp };
enum class FileButton { Ok, Cancel, User, System, Help };
struct FileReply {
  FileButton button = FileButton::Cancel;
  std::string text;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // The screen's index plane; its size is the drawing window's client area.
  virtual IndexPlane& plane() = 0;
  // The plane or the palette changed: show them again when convenient.
  virtual void planeChanged() {}
  // A paint of the main window is wanted once the current work is done.
  virtual void invalidate() = 0;

  virtual void setTitle(const std::string& text) = 0;
  // Shows the popup (after painting, never inside it); a choice comes back
  // through shell::menuCommand.
  virtual void showPopup(const std::string& title, const std::vector<MenuEntry>& entries) = 0;
  virtual void addPulldown(const std::string& title, const std::vector<MenuEntry>& entries) = 0;
  virtual void clearPulldowns() = 0;
  virtual void setBusy(bool busy) = 0;

  // Modal dialogs. An empty optional means the dialog could not run.
  virtual std::optional<std::string> askText(TextDialog kind, const std::string& prompt,
                                             const std::string& text) = 0;
  virtual std::optional<FileReply> askFile(bool input, const std::string& prompt, const std::string& text,
                                           const std::string& pattern) = 0;
  // The Open dialog over DIR; the full path chosen, or nothing when cancelled.
  virtual std::optional<std::string> openFile(const std::string& dir, const std::string& filter,
                                              const std::string& pattern, const std::string& title) = 0;
  virtual void message(const std::string& title, const std::string& text, int level) = 0;
  virtual bool yesNo(const std::string& text) = 0;
  virtual void listText(const std::vector<std::string>& lines) = 0;
  // 1-based line picked.
  virtual int selectFromList(const std::vector<std::string>& lines) = 0;
  virtual void help5(const std::array<std::string, 5>& lines) = 0;
  virtual void about() = 0;
  virtual void helpText(const std::string& title, const std::string& text) = 0;

  // Pumps mouse input into LOOP until it accepts a release; swallows menu
  // and dialog input meanwhile. START is where the pointer is put.
  virtual void runLocator(LocatorLoop& loop, int startx, int starty) = 0;

  // The printer set-up dialog; the choice is kept for the next print.
  virtual void printSetup() {}
  // The print dialog: the job on the printer chosen, or null when cancelled.
  virtual std::unique_ptr<PrintJob> choosePrinter() { return nullptr; }
  // While printing the abort dialog "Print Map" is up and the main window
  // takes no input; true from abortRequested() once Cancel was pressed.
  virtual void printing(bool) {}
  virtual bool abortRequested() { return false; }

  // The program ends with CODE.
  virtual void quit(int code) = 0;
  // The outermost entry into the core has returned.
  virtual void coreReturned() {}
};

Backend& backend();
void setBackend(Backend* b);

}  // namespace shell
