/*
 * Puts the shell's backend on Qt widgets: it shows the drawing plane through the palette, builds
 * menus and modal dialogs, runs locator interactions and wraps the printer. Requests that could
 * re-enter the core, such as repaints, popups and size changes, are noted in flags and handled
 * from zero timers once the event loop is back in control. While the core runs, a wanted paint or
 * popup stays flagged until coreReturned() queues it again. Dialogs and locators instead block in
 * a nested event loop and hand their answer straight to the caller.
 */
#include "shell/qt/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "shell/gks_device.h"
#include "shell/locator.h"
#include "shell/shell.h"

namespace shell {

namespace {

// The length is passed along, so the conversion does not stop at a null byte inside the string.
QString q(const std::string& s) { return QString::fromLocal8Bit(s.data(), static_cast<int>(s.size())); }

// Dialogs whose only way out is a button: Escape and the close box do nothing.
class ButtonDialog : public QDialog {
 public:
  using QDialog::QDialog;
  // QDialog sends both Escape and its close event through reject(), so emptying this one function
  // blocks both, while accept() still ends exec().
  void reject() override {}
};

// Items are added in the order of the lines, so a row number is an index into them;
// selectFromList() relies on that.
QListWidget* listOf(QWidget* parent, const std::vector<std::string>& lines) {
  auto* list = new QListWidget(parent);
  QFont f("DejaVu Sans Mono");
  f.setStyleHint(QFont::Monospace);
  f.setPointSize(8);
  list->setFont(f);
  for (const auto& l : lines) list->addItem(q(l));
  list->setMinimumWidth(560);
  return list;
}

// The question above an edit holding the default, all of it selected, at
// most 79 characters.
// While the popup is up a press on the menu bar closes it and remembers the
// pull-down pressed, so that it opens as it would with no popup up.
class BarPress : public QObject {
 public:
  explicit BarPress(QMenuBar* bar) : bar_(bar) {}
  QAction* pressed = nullptr;

 protected:
  // Installed on the popup, which receives the presses while it is open. The position is therefore
  // mapped from the screen to the menu bar, and a press elsewhere is left to the popup.
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::MouseButtonPress) return false;
    QPoint at = bar_->mapFromGlobal(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
    if (!bar_->rect().contains(at)) return false;
    // Null when the press hits a part of the bar with no title; the popup still closes, but
    // nothing opens afterwards.
    pressed = bar_->actionAt(at);
    // Closing makes the popup's exec() return no action, which leads popNow() to look at pressed.
    static_cast<QWidget*>(watched)->close();
    return true;
  }

 private:
  QMenuBar* bar_;
};

// The dialog owns the label and the edit, so callers may use the returned pointer only while the
// dialog lives.
QLineEdit* questionAndEdit(QDialog& d, QVBoxLayout* lay, const std::string& prompt, const std::string& text) {
  lay->addWidget(new QLabel(q(prompt), &d));
  auto* edit = new QLineEdit(q(text), &d);
  edit->setMaxLength(79);
  // Selected after the length limit is set, since truncating a longer default would drop the
  // selection. The first key typed then replaces the default.
  edit->selectAll();
  lay->addWidget(edit);
  return edit;
}

}  // namespace

Canvas::Canvas(MainWindow* owner) : QWidget(owner), owner_(owner) {
  // Qt does not clear the background before a paint; the plane's image, kept at the canvas size,
  // covers it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Moves are wanted with no button held as well, because eventFilter() feeds them to the running
  // locator.
  setMouseTracking(true);
  setMinimumSize(64, 48);
}

void Canvas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Colours are looked up at each paint, so a palette change needs a repaint but no redrawing of
  // the plane.
  p.drawImage(0, 0, owner_->plane().resolved(gks::palette()));
  if (LocatorLoop* loop = owner_->locator()) {
    // The band is drawn over the plane, inverting what it covers, and
    // never into the plane itself.
    auto band = loop->band();
    if (band.size() >= 2) {
      // XOR with white flips each colour bit: a channel of 0x20 becomes 0xDF, so the band shows on
      // dark and light ground alike. Pen width 0 keeps the line one pixel wide.
      p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
      p.setPen(QPen(Qt::white, 0));
      p.drawPolyline(band.data(), static_cast<int>(band.size()));
      p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (loop->kind() != LocatorLoop::Point && loop->kind() != LocatorLoop::Circle && !locat().prompt.empty()) {
      p.setPen(Qt::white);
      // drawText() takes the baseline, so the ascent is added to put the top of the text one pixel
      // below the edge.
      p.drawText(QPoint(1, 1 + fontMetrics().ascent()), q(locat().prompt));
    }
  }
}

void Canvas::resizeEvent(QResizeEvent*) { owner_->canvasResized(); }

// Reached only with no locator running; during one, eventFilter() consumes the canvas's mouse
// input first.
void Canvas::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) clientClick();
}

// The Help menu is created once and stays; addPulldown() uses it as the mark to insert before.
MainWindow::MainWindow(int device) : canvas_(new Canvas(this)) {
  setWindowTitle(kMainTitle);
  setCentralWidget(canvas_);
  if (device == 13) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
  }
  help_ = menuBar()->addMenu("&Help");
  QObject::connect(help_->addAction("&Tarvo Help"), &QAction::triggered, this, [] { menuCommand(203); });
  QObject::connect(help_->addAction("&About Tarvo"), &QAction::triggered, this, [] { menuCommand(207); });
  // The starting state is the base settle() compares with to tell a state change from a plain
  // resize.
  lastState_ = windowState();
}

// Repaints from the plane as it stands; invalidate() also has the core draw it again through
// paintMain().
void MainWindow::planeChanged() { canvas_->update(); }

// Calls made before the timer fires share one paintMain(): three in one handler give one redraw.
void MainWindow::invalidate() {
  canvas_->update();
  if (paintWanted_) return;
  paintWanted_ = true;
  QTimer::singleShot(0, this, [this] {
    // Inside a dialog of a running command the paint waits for the core.
    if (coreRunning()) return;
    // Cleared before painting, so that an invalidate() from within paintMain() queues a further
    // paint. The return above leaves it set, which is what coreReturned() looks for.
    paintWanted_ = false;
    paintMain();
  });
}

void MainWindow::setTitle(const std::string& text) { setWindowTitle(q(text)); }

// Entries are stored at once, so a second call before the popup opens replaces the first call's
// list and only one menu appears.
void MainWindow::showPopup(const std::string& title, const std::vector<MenuEntry>& entries) {
  setWindowTitle(q(title));
  popup_ = entries;
  if (popupWanted_ || popupOpen_) return;
  popupWanted_ = true;
  // Shown once painting and the core are done, never inside a paint.
  QTimer::singleShot(0, this, [this] { popNow(); });
}

// Opens the pending popup and waits for the choice in a nested event loop. An empty list uses up
// the request without showing anything.
void MainWindow::popNow() {
  if (coreRunning() || loop_) return;  // coreReturned() brings it back
  // The request of showPopup and the one of coreReturned may both be queued:
  // the first pops the menu, a second would stack another under it.
  if (!popupWanted_ || popupOpen_) return;
  popupWanted_ = false;
  if (popup_.empty()) return;
  QMenu menu(this);
  for (const auto& [cmd, text] : popup_) {
    QAction* a = menu.addAction(q(text));
    // The command number travels with the action, so the choice is read back without searching by
    // text.
    a->setData(cmd);
  }
  BarPress bar(menuBar());
  menu.installEventFilter(&bar);
  popupOpen_ = true;
  QAction* chosen = menu.exec(canvas_->mapToGlobal(QPoint(100, 100)));
  popupOpen_ = false;
  if (chosen) {
    int cmd = chosen->data().toInt();
    // The command runs from the event loop after this function has returned and the local menu is
    // gone, so it may ask for a new popup freely.
    QTimer::singleShot(0, this, [cmd] { menuCommand(cmd); });
  } else if (bar.pressed) {
    // A guarded pointer, because clearPulldowns() may delete the menu and its action before the
    // timer fires; it then reads null and nothing opens.
    QPointer<QAction> pulldown = bar.pressed;
    QTimer::singleShot(0, this, [this, pulldown] {
      if (pulldown) menuBar()->setActiveAction(pulldown);
    });
  }
}

// Called when the core is idle again, to revive what was put off while it ran.
void MainWindow::coreReturned() {
  if (paintWanted_) {
    // invalidate() returns early while this flag is set, so it has to be cleared first for a new
    // timer to be queued.
    paintWanted_ = false;
    invalidate();
  }
  if (popupWanted_) QTimer::singleShot(0, this, [this] { popNow(); });
}

void MainWindow::addPulldown(const std::string& title, const std::vector<MenuEntry>& entries) {
  auto* m = new QMenu(q(title), this);
  for (const auto& [cmd, text] : entries) {
    // A plain copy, since a structured binding cannot be captured by a lambda before C++20.
    int c = cmd;
    QObject::connect(m->addAction(q(text)), &QAction::triggered, this, [c] { menuCommand(c); });
  }
  // Inserting before Help keeps Help last and the pull-downs in the order they were added.
  menuBar()->insertMenu(help_->menuAction(), m);
  pulldowns_.push_back(m);
}

void MainWindow::clearPulldowns() {
  // The titles leave the bar at once, but the menus are deleted later: a command runs directly
  // from an action's signal, and the menu holding that action must outlive the call.
  for (auto it = pulldowns_.rbegin(); it != pulldowns_.rend(); ++it) {
    menuBar()->removeAction((*it)->menuAction());
    (*it)->deleteLater();
  }
  pulldowns_.clear();
}

// Qt stacks override cursors, so each call with true needs its own call with false before the
// normal cursor returns.
void MainWindow::setBusy(bool busy) {
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

// OK is the only way out, so the result always holds a string, possibly empty. The kind changes
// nothing but the caption.
std::optional<std::string> MainWindow::askText(TextDialog kind, const std::string& prompt, const std::string& text) {
  ButtonDialog d(this);
  d.setWindowTitle(kind == TextDialog::StrInp ? "Enter Text String" : "Enter Numeric Value");
  auto* lay = new QVBoxLayout(&d);
  QLineEdit* edit = questionAndEdit(d, lay, prompt, text);
  auto* ok = new QPushButton("OK", &d);
  ok->setDefault(true);
  lay->addWidget(ok);
  QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
  edit->setFocus();
  d.exec();
  return edit->text().left(79).toStdString();
}

// The text is filled in for OK only; with the other buttons the caller gets the button and the
// reply's initial text.
std::optional<FileReply> MainWindow::askFile(bool input, const std::string& prompt, const std::string& text,
                                             const std::string&) {
  ButtonDialog d(this);
  d.setWindowTitle(q(prompt));
  d.setAccessibleName(input ? "Input File Name" : "Output File Name");
  auto* lay = new QVBoxLayout(&d);
  // The caption holds the question; the label repeats it where no window
  // manager draws captions.
  QLineEdit* edit = questionAndEdit(d, lay, prompt, text);
  auto* row = new QHBoxLayout;
  lay->addLayout(row);
  FileReply reply;
  // Adds one button that records its code and ends the dialog. The code is captured by value
  // because the click comes after this call has returned; reply and d live until exec() ends.
  auto button = [&](const char* label, FileButton b) {
    auto* p = new QPushButton(label, &d);
    row->addWidget(p);
    QObject::connect(p, &QPushButton::clicked, &d, [&d, &reply, b] {
      reply.button = b;
      d.accept();
    });
    return p;
  };
  // Enter in the edit presses the default button, so it counts as OK.
  button("OK", FileButton::Ok)->setDefault(true);
  button("Cancel", FileButton::Cancel);
  if (input) {
    button("User Files", FileButton::User);
    button("System Files", FileButton::System);
  }
  button("Help", FileButton::Help);
  edit->setFocus();
  d.exec();
  if (reply.button == FileButton::Ok) reply.text = edit->text().left(79).toStdString();
  return reply;
}

std::optional<std::string> MainWindow::openFile(const std::string& dir, const std::string& filter,
                                                const std::string& pattern, const std::string& title) {
  // A description that already ends with its pattern in brackets is a whole
  // Qt filter; another would show the pattern twice.
  QString f = q(filter);
  // "Maps" with the pattern *.map becomes "Maps (*.map)", while "Maps (*.map)" is kept as it is.
  if (!f.endsWith(")")) f += " (" + q(pattern) + ")";
  QString path = QFileDialog::getOpenFileName(this, q(title), q(dir), f, nullptr, QFileDialog::DontUseNativeDialog);
  // Qt returns an empty path when the dialog is cancelled; the caller sees that as no value.
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

// Levels 1 to 3 choose the icon and any other value gives the question mark; the printing code
// passes 2 for its errors.
void MainWindow::message(const std::string& title, const std::string& text, int level) {
  QMessageBox::Icon icon = level == 1   ? QMessageBox::Warning
                           : level == 2 ? QMessageBox::Critical
                           : level == 3 ? QMessageBox::Information
                                        : QMessageBox::Question;
  QMessageBox box(icon, q(title), q(text), QMessageBox::Ok, this);
  box.exec();
}

bool MainWindow::yesNo(const std::string& text) {
  QMessageBox box(QMessageBox::Question, "Yes or No", q(text), QMessageBox::Yes | QMessageBox::No, this);
  // Anything but Yes counts as no, including closing the box.
  return box.exec() == QMessageBox::Yes;
}

// A plain QDialog, so Escape and the close box end it too; nothing is returned that could tell the
// ways apart.
void MainWindow::listText(const std::vector<std::string>& lines) {
  QDialog d(this);
  auto* lay = new QVBoxLayout(&d);
  auto* list = listOf(&d, lines);
  lay->addWidget(list);
  auto* exit = new QPushButton("Exit", &d);
  lay->addWidget(exit);
  QObject::connect(exit, &QPushButton::clicked, &d, &QDialog::accept);
  // A pick in the list also ends it (not the current row a focus-in sets).
  QObject::connect(list, &QListWidget::itemClicked, &d, &QDialog::accept);
  QObject::connect(list, &QListWidget::itemActivated, &d, &QDialog::accept);
  d.exec();
}

// Built on ButtonDialog with no button, so a pick is what ends it.
int MainWindow::selectFromList(const std::vector<std::string>& lines) {
  ButtonDialog d(this);
  d.setWindowTitle("Select from List");
  auto* lay = new QVBoxLayout(&d);
  auto* list = listOf(&d, lines);
  lay->addWidget(list);
  int sel = -1;
  auto pick = [&](QListWidgetItem* it) {
    // The result counts from 1: picking the first line, row 0, returns 1.
    sel = list->row(it) + 1;
    d.accept();
  };
  QObject::connect(list, &QListWidget::itemClicked, &d, pick);
  QObject::connect(list, &QListWidget::itemActivated, &d, pick);
  d.exec();
  return sel;
}

void MainWindow::help5(const std::array<std::string, 5>& lines) {
  QDialog d(this);
  auto* lay = new QVBoxLayout(&d);
  for (const auto& l : lines) lay->addWidget(new QLabel(q(l), &d));
  auto* ok = new QPushButton("OK", &d);
  lay->addWidget(ok);
  QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
  d.exec();
}

void MainWindow::about() {
  QMessageBox::about(this, "About Tarvo", "Tarvo\nSpatial Data Display & Analysis System");
}

void MainWindow::helpText(const std::string& title, const std::string& text) {
  QDialog d(this);
  d.setWindowTitle(q(title));
  auto* lay = new QVBoxLayout(&d);
  auto* view = new QPlainTextEdit(q(text), &d);
  view->setReadOnly(true);
  QFont f("DejaVu Sans Mono");
  f.setStyleHint(QFont::Monospace);
  view->setFont(f);
  view->setMinimumSize(640, 400);
  lay->addWidget(view);
  auto* ok = new QPushButton("OK", &d);
  lay->addWidget(ok);
  QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
  d.exec();
}

// Blocks in its own event loop until the locator accepts a release. The caller keeps the loop
// object and reads the result from it afterwards.
void MainWindow::runLocator(LocatorLoop& loop, int startx, int starty) {
  QApplication::setOverrideCursor(Qt::CrossCursor);
  QCursor::setPos(canvas_->mapToGlobal(QPoint(startx, starty)));
  QEventLoop events;
  // Both pointers refer to objects that live only for this call. They are set before the filter is
  // installed and cleared after it is removed, so eventFilter() never sees one without the other.
  loop_ = &loop;
  events_ = &events;
  // Installed on the application rather than the canvas, so input to the menu bar and other
  // widgets can be held back as well.
  qApp->installEventFilter(this);
  events.exec();
  qApp->removeEventFilter(this);
  canvas_->releaseMouse();
  loop_ = nullptr;
  events_ = nullptr;
  QApplication::restoreOverrideCursor();
  // One more paint with loop_ now null wipes the last band off the screen.
  canvas_->update();
}

// Returning true ends an event here; false lets it go on to its receiver.
bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
  if (!loop_) return false;
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
      auto* me = static_cast<QMouseEvent*>(e);
      // Every widget's mouse input is taken here; only the drawing surface's
      // left button and moves feed the interaction.
      if (!watched->isWidgetType()) return false;  // reaches the widget next
      // Mouse input for other widgets is swallowed, so no menu or button can start a command
      // during the interaction.
      if (watched != canvas_) return true;
      QPoint p = me->position().toPoint();
      MouseEvent ev{MouseEvent::Move, p.x(), p.y()};
      if (e->type() == QEvent::MouseButtonPress) {
        if (me->button() != Qt::LeftButton) return true;
        ev.kind = MouseEvent::Down;
        // With the mouse grabbed, a drag that leaves the canvas still delivers its moves and its
        // release here, with coordinates that may be negative or beyond the size.
        canvas_->grabMouse();
      } else if (e->type() == QEvent::MouseButtonRelease) {
        if (me->button() != Qt::LeftButton) return true;
        ev.kind = MouseEvent::Up;
        canvas_->releaseMouse();
      }
      // A release the loop does not accept returns false, and the interaction simply goes on.
      if (loop_->feed(ev)) events_->quit();
      canvas_->update();
      return true;
    }
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Close:
      // Keys, shortcuts, the wheel and close requests are dropped until the locator has its
      // answer.
      return true;
    default:
      return false;
  }
}

namespace {

// A job on the printer of the print dialog.
class PrinterJob : public PrintJob {
 public:
  // Keeps a reference to the window's printer, so the job must be gone before the window is.
  explicit PrinterJob(QPrinter& printer) : printer_(printer) {}
  bool start(const std::string& document) override {
    printer_.setDocName(q(document));
    // False when the printer cannot be opened; PRINTDISPLAY() then reports it and draws nothing.
    return painter_.begin(&printer_);
  }
  QPainter& painter() override { return painter_; }
  // The viewport is known only once the painter has begun, so start() has to succeed before this
  // is asked.
  QRect page() override { return painter_.viewport(); }
  bool finish() override { return painter_.end(); }
  void abort() override {
    // The printer is told to abort while the painter is still active; ending the painter first
    // would complete the job.
    printer_.abort();
    if (painter_.isActive()) painter_.end();
  }

 private:
  QPrinter& printer_;
  QPainter painter_;
};

}  // namespace

// Defined here because the header only declares QPrinter, and destroying the unique_ptr needs the
// full type.
MainWindow::~MainWindow() = default;

void MainWindow::printSetup() {
  // Created on first use and then kept, so what is chosen here also holds in choosePrinter() and
  // for later jobs.
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPageSetupDialog dlg(printer_.get(), this);
  dlg.exec();
}

std::unique_ptr<PrintJob> MainWindow::choosePrinter() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrintDialog dlg(printer_.get(), this);
  // The job is a single page of the whole display, so selection and page range have nothing to act
  // on.
  dlg.setOption(QAbstractPrintDialog::PrintSelection, false);
  dlg.setOption(QAbstractPrintDialog::PrintPageRange, false);
  // No job tells PRINTDISPLAY() that the user cancelled.
  if (dlg.exec() != QDialog::Accepted) return nullptr;
  return std::make_unique<PrinterJob>(*printer_);
}

// Called with true and then false around one job. The progress dialog is not modal, so the drawing
// code runs on while it is up.
void MainWindow::printing(bool on) {
  if (on) {
    // Reset for each job, or a Cancel from the last one would stop this one.
    abort_ = false;
    abortDlg_ = new QDialog(this);
    abortDlg_->setWindowTitle("Print Map");
    auto* lay = new QVBoxLayout(abortDlg_);
    for (const char* t : {"Sending", "Map", "to print spooler."}) {
      auto* l = new QLabel(t, abortDlg_);
      l->setAlignment(Qt::AlignCenter);
      lay->addWidget(l);
    }
    auto* cancel = new QPushButton("Cancel", abortDlg_);
    lay->addWidget(cancel);
    // Cancel only sets the flag; the job is ended by PRINTDISPLAY() when it sees it through
    // abortRequested().
    QObject::connect(cancel, &QPushButton::clicked, abortDlg_, [this] { abort_ = true; });
    abortDlg_->setModal(false);
    abortDlg_->show();
    cancel->setFocus();
    // With the canvas and menu bar disabled, events handled during the job cannot start another
    // command from them.
    centralWidget()->setEnabled(false);
    menuBar()->setEnabled(false);
    // Gets the dialog onto the screen before the drawing starts.
    QApplication::processEvents();
  } else {
    // The dialog's Cancel may still be pending in the queue.
    QApplication::processEvents();
    centralWidget()->setEnabled(true);
    menuBar()->setEnabled(true);
    delete abortDlg_;
    abortDlg_ = nullptr;
  }
}

bool MainWindow::abortRequested() {
  // A click on Cancel is delivered only when events are processed, so this is done before the flag
  // is read.
  QApplication::processEvents();
  return abort_;
}

void MainWindow::quit(int code) {
  // The flags outlast the call, for main() to find when no event loop was running for exit() to
  // stop.
  quit_ = true;
  quitCode_ = code;
  QApplication::exit(code);
}

void MainWindow::closeEvent(QCloseEvent* e) {
  // The window does not close by itself; closeRequest() gets to decide, after this event has been
  // dealt with.
  e->ignore();
  QTimer::singleShot(0, this, [] { closeRequest(); });
}

void MainWindow::canvasResized() {
  // The plane follows at once, so a paint finds it at the canvas size; telling the shell waits for
  // settle().
  plane_.resize(canvas_->width(), canvas_->height());
  queueSettle();
}

void MainWindow::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange) queueSettle();
}

// A burst of resizes and state changes gives one settle, after the burst.
void MainWindow::queueSettle() {
  if (settleQueued_) return;
  settleQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    settleQueued_ = false;
    settle();
  });
}

// Resizes and state changes arrive in any order; once they have settled,
// tell the shell the one thing that happened.
void MainWindow::settle() {
  Qt::WindowStates state = windowState();
  QSize size = canvas_->size();
  // A burst that ends where it began, with the same state and size, is not reported.
  if (state == lastState_ && size == lastSize_) return;
  bool stateChanged = state != lastState_;
  lastState_ = state;
  lastSize_ = size;
  // Tested after the new values are stored, so the layout reached during start-up is the base for
  // the first report afterwards.
  if (!started_) return;
  if (state & Qt::WindowMinimized) {
    if (stateChanged) sizeEvent(SizeKind::Minimised);
  } else if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
    // Maximising brings a new state and reports Maximised; a later size change while still
    // maximised reports Restored, as does any size change of a normal window.
    sizeEvent(stateChanged ? SizeKind::Maximised : SizeKind::Restored);
  } else {
    sizeEvent(SizeKind::Restored);
  }
  canvas_->update();
}

}  // namespace shell
