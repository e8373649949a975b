// The program's main window: the menu bar, the popup, the dialogs and the
// drawing surface shown through the palette.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "shell/backend.h"
#include "shell/index_plane.h"

// Declarations are enough for the pointers below and keep the dialog and printing headers out of
// the files that include this one.
class QDialog;
class QEventLoop;
class QMenu;
class QPrinter;

namespace shell {

class MainWindow;

// The drawing surface. It holds no picture of its own: plane, locator and resize handling all
// belong to the owner, and it paints what it finds there.
class Canvas : public QWidget {
 public:
  explicit Canvas(MainWindow* owner);

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent*) override;

 private:
  // Also the Qt parent, which deletes the canvas, so the pointer stays valid for the canvas's
  // whole life.
  MainWindow* owner_;
};

// One object in two roles: the window Qt sends events to and the backend the shell calls. The
// overrides of Backend may therefore be called while one of the window's own event handlers is
// still running.
class MainWindow : public QMainWindow, public Backend {
 public:
  explicit MainWindow(int device);
  ~MainWindow() override;

  // After the first entry into the core: window events may reach it now.
  void started() { started_ = true; }
  // To be asked after start-up, before the main event loop is entered.
  bool quitRequested() const { return quit_; }
  int quitCode() const { return quitCode_; }
  Canvas* canvas() { return canvas_; }
  // Null except while runLocator() is waiting; the canvas draws a band only when it is set.
  LocatorLoop* locator() { return loop_; }

  IndexPlane& plane() override { return plane_; }
  void planeChanged() override;
  void invalidate() override;
  void setTitle(const std::string& text) override;
  void showPopup(const std::string& title, const std::vector<MenuEntry>& entries) override;
  void addPulldown(const std::string& title, const std::vector<MenuEntry>& entries) override;
  void clearPulldowns() override;
  void setBusy(bool busy) override;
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
  void coreReturned() override;
  void printSetup() override;
  std::unique_ptr<PrintJob> choosePrinter() override;
  void printing(bool on) override;
  bool abortRequested() override;

  // Public because the canvas calls it on each resize and main() once before start-up.
  void canvasResized();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void popNow();
  void settle();
  void queueSettle();

  // Initialised before the members below, so the constructor of Canvas may store its owner but not
  // call into it. Qt's parent link deletes it.
  Canvas* canvas_;
  QMenu* help_;
  // Only the menus from addPulldown(), without Help, so clearing them leaves Help on the bar.
  std::vector<QMenu*> pulldowns_;
  IndexPlane plane_;
  std::vector<MenuEntry> popup_;
  // Set from the request until popNow() takes it up; popupOpen_ then covers the time the menu is
  // on the screen. Together they keep a second menu from opening.
  bool popupWanted_ = false;
  bool popupOpen_ = false;
  // A repaint by the core is queued, or was put off because the core was running.
  bool paintWanted_ = false;
  bool started_ = false;
  bool quit_ = false;
  int quitCode_ = 0;
  LocatorLoop* loop_ = nullptr;
  QEventLoop* events_ = nullptr;
  // State and size as settle() last saw them, whether or not they were reported.
  Qt::WindowStates lastState_;
  QSize lastSize_;
  std::unique_ptr<QPrinter> printer_;  // the printer chosen last
  // Set only between printing(true) and printing(false).
  QDialog* abortDlg_ = nullptr;
  bool abort_ = false;
  // A settle() is already queued; further resizes and state changes join it.
  bool settleQueued_ = false;
};

}  // namespace shell
