// The Qt window: dialogs, the popup and a locator loop, driven by events
// posted while they run.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "harness.h"
#include "shell/gks_device.h"
#include "shell/locator.h"
#include "shell/qt/window.h"
#include "shell/shell.h"

using namespace testing_shell;

namespace {

// Runs ACT on the first modal dialog (or popup) once it is up.
void whenUp(std::function<void(QWidget*)> act, bool popup = false) {
  // Dialogs block their caller in a nested event loop, so the action has to be armed before the
  // call that opens the dialog. The timer fires inside that loop every 5 ms and keeps looking
  // until a widget is up.
  auto* timer = new QTimer;
  // ACT is captured by value because whenUp has returned long before the timer fires.
  QObject::connect(timer, &QTimer::timeout, [timer, act, popup] {
    QWidget* w = popup ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
    if (!w) return;
    // Stopped before ACT runs: ACT may start an event loop of its own, in which a live timer would
    // run it a second time. deleteLater is used because the timer is still inside its own signal
    // here.
    timer->stop();
    timer->deleteLater();
    act(w);
  });
  timer->start(5);
}

// The label must match the button's text exactly. A missing button is recorded as a test failure.
void press(QWidget* dialog, const QString& label) {
  for (auto* b : dialog->findChildren<QAbstractButton*>())
    if (b->text() == label) {
      b->click();
      return;
    }
  ADD_FAILURE() << "no button " << label.toStdString();
}

class Window : public ::testing::Test {
 protected:
  // A QApplication must exist before any widget is made. The drawing and shell state is shared by
  // the whole process, so it is reset before the window is built, and the window becomes the
  // backend last.
  void SetUp() override {
    ensureApp();
    shell::gks::reset();
    shell::RESETSHELL();
    window = std::make_unique<shell::MainWindow>(12);
    window->resize(640, 480);
    shell::setBackend(window.get());
  }
  // The shell holds a plain pointer to the window. The idle backend replaces it here, before the
  // fixture's unique_ptr destroys the window.
  void TearDown() override { shell::setBackend(&idleBackend()); }
  std::unique_ptr<shell::MainWindow> window;
};

}  // namespace

TEST_F(Window, TextDialogReturnsTheDefaultOrWhatIsTyped) {
  whenUp([](QWidget* d) { press(d, "OK"); });
  EXPECT_EQ(window->askText(shell::TextDialog::StrInp, "Title?", "MY MAP"), "MY MAP");
  whenUp([](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), "Enter Text String");
    auto* edit = d->findChild<QLineEdit*>();
    // The default comes up selected, which is why a plain insert gives "NEW" and not the two texts
    // joined.
    EXPECT_EQ(edit->selectedText(), "MY MAP");
    edit->insert("NEW");  // typing replaces the selected default
    press(d, "OK");
  });
  EXPECT_EQ(window->askText(shell::TextDialog::StrInp, "Title?", "MY MAP"), "NEW");
}

TEST_F(Window, FileDialogButtons) {
  struct Case {
    const char* button;
    shell::FileButton result;
  } cases[] = {{"OK", shell::FileButton::Ok},
               {"Cancel", shell::FileButton::Cancel},
               {"User Files", shell::FileButton::User},
               {"System Files", shell::FileButton::System},
               {"Help", shell::FileButton::Help}};
  for (const auto& c : cases) {
    // Capturing c by reference is sound because askFile does not return until the button has been
    // pressed, within the same turn of the loop.
    whenUp([&](QWidget* d) { press(d, c.button); });
    auto r = window->askFile(true, "Geographic file?", "WORLD", "*.GEO");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->button, c.result) << c.button;
    if (c.result == shell::FileButton::Ok) {
      EXPECT_EQ(r->text, "WORLD");
    }
  }
  // With false as the first argument the dialog has only three push buttons, against the five
  // different ones pressed above.
  whenUp([](QWidget* d) {
    EXPECT_TRUE(d->findChildren<QPushButton*>().size() == 3u);
    press(d, "Cancel");
  });
  EXPECT_EQ(window->askFile(false, "Out?", "", "*.ATT")->button, shell::FileButton::Cancel);
}

TEST_F(Window, SelectionListEndsOnAPick) {
  whenUp([](QWidget* d) {
    auto* list = d->findChild<QListWidget*>();
    // The signal is emitted directly, without a mouse event. Rows count from 0 and the result from
    // 1, so row 1 ("two") comes back as 2.
    emit list->itemClicked(list->item(1));
  });
  EXPECT_EQ(window->selectFromList({"one", "two", "three"}), 2);
}

TEST_F(Window, PopupChoiceComesBackAsACommand) {
  // Static so that the lambda can reach it without a capture, and cleared because a static keeps
  // its contents if the test is repeated.
  static std::vector<std::pair<int32_t, int32_t>> got;
  got.clear();
  shell::setCoreEntry([](int32_t f, int32_t v) { got.emplace_back(f, v); });
  shell::menust().held = 0;
  whenUp(
      [](QWidget* w) {
        auto* menu = qobject_cast<QMenu*>(w);
        ASSERT_TRUE(menu);
        ASSERT_EQ(menu->actions().size(), 3);
        EXPECT_EQ(menu->actions()[0]->text().toStdString(), shell::kPrevious);
        // Making the action active and sending Return chooses it as the keyboard would, through
        // the menu's own event handling.
        menu->setActiveAction(menu->actions()[2]);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(menu, &enter);
      },
      true);
  // This call returns before the menu is up; the menu appears and is answered in the event loop
  // below. That leaves time to set prevOffset first.
  window->showPopup("NODE", {{300, shell::kPrevious}, {301, "Alpha"}, {302, "Beta"}});
  shell::menust().prevOffset = 1;
  QEventLoop loop;
  // The loop has no natural end, so a timer stops it. 300 ms leaves room for the popup, the 5 ms
  // polling and the entry that follows the choice.
  QTimer::singleShot(300, &loop, &QEventLoop::quit);
  loop.exec();
  // Command 302 lies 2 past the first command, 300, which is the previous-menu entry here. Beta,
  // the second real item, therefore enters as (2, 0).
  EXPECT_EQ(got, (std::vector<std::pair<int32_t, int32_t>>{{2, 0}}));
  shell::setCoreEntry(nullptr);
}

// A press on the menu bar while the popup is up closes the popup and opens
// the pull-down pressed; the popup does not come back over it.
TEST_F(Window, MenuBarPressOverThePopupOpensThePulldown) {
  shell::setCoreEntry([](int32_t, int32_t) {});
  window->addPulldown("&Map", {{500, "&Draw map"}});
  // The window must be shown for the menu bar to have a layout from which actionGeometry and the
  // global position can be taken.
  window->show();
  QMenuBar* bar = window->menuBar();
  QAction* map = bar->actions().front();
  ASSERT_EQ(map->text().toStdString(), "&Map");
  whenUp(
      [bar, map](QWidget* popup) {
        // An open popup receives the mouse even for presses outside it, so the event goes to the
        // popup. The point is converted from the bar to the screen and then to the popup's
        // coordinates, where it lies outside the menu.
        QPoint at = bar->mapToGlobal(bar->actionGeometry(map).center());
        QMouseEvent press(QEvent::MouseButtonPress, popup->mapFromGlobal(at), at, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(popup, &press);
      },
      true);
  window->showPopup("NODE", {{300, "Alpha"}, {301, "Beta"}});
  QEventLoop loop;
  QTimer::singleShot(300, &loop, &QEventLoop::quit);
  loop.exec();
  auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_TRUE(open);
  // Some popup being open is not enough, as it might be the node come back; its menu action shows
  // that it is the pull-down of the bar.
  EXPECT_EQ(open->menuAction(), map);
  while (QWidget* p = QApplication::activePopupWidget()) p->close();
  shell::setCoreEntry(nullptr);
}

TEST_F(Window, NodeShownByTheCoreIsPoppedUpOnce) {
  static shell::MainWindow* w;
  w = window.get();
  // The core shows its node while it runs; the popup follows its return.
  shell::setCoreEntry([](int32_t, int32_t) { w->showPopup("NODE", {{300, "Alpha"}, {301, "Beta"}}); });
  // The largest number of menus seen at one time. Expecting exactly 1 catches both a popup that
  // does not come up and a second one on top of it.
  int most = 0;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&most] {
    int up = 0;
    // Popups are top-level widgets of their own, so they are counted there and not among the
    // window's children.
    for (QWidget* t : QApplication::topLevelWidgets())
      if (qobject_cast<QMenu*>(t) && t->isVisible()) ++up;
    most = std::max(most, up);
    // Dismiss it only after a second one has had time to come up.
    static int ticks = 0;
    // The tick count goes up only while a menu is visible, so the first dismissal comes at the
    // tenth such tick, about 50 ms after the menu appeared.
    if (up && ++ticks % 10 == 0)
      if (QWidget* p = QApplication::activePopupWidget()) p->close();
  });
  watch.start(5);
  COREENTRY(1, 0);
  QEventLoop loop;
  QTimer::singleShot(300, &loop, &QEventLoop::quit);
  loop.exec();
  while (QWidget* p = QApplication::activePopupWidget()) p->close();
  EXPECT_EQ(most, 1);
  shell::setCoreEntry(nullptr);
}

TEST_F(Window, BrowserShowsThePatternOnce) {
  QStringList filters;
  whenUp([&filters](QWidget* d) {
    auto* dialog = qobject_cast<QFileDialog*>(d);
    ASSERT_TRUE(dialog);
    // The filters are copied out before the dialog is rejected, since it is gone by the time
    // openFile returns. The rejection itself must come back as no file.
    filters = dialog->nameFilters();
    dialog->reject();
  });
  EXPECT_FALSE(window->openFile(".", "Files(*.GEO)", "*.GEO", "Geographic file?"));
  // The description already contains "(*.GEO)" and the pattern is passed separately as well; it
  // must not be added to the text a second time.
  EXPECT_EQ(filters, QStringList{"Files(*.GEO)"});
}

TEST_F(Window, LocatorTakesCanvasMouseAndSwallowsTheRest) {
  window->show();
  // Showing the window leaves events pending. They are handled first so that the canvas has its
  // laid-out size when the locator's rectangle is taken from it.
  QApplication::processEvents();
  shell::Canvas* canvas = window->canvas();
  shell::LocatorLoop loop(shell::LocatorLoop::Line, QRect(0, 0, canvas->width(), canvas->height()));
  // The events are posted, not sent, so that they pass through the locator's loop like real input.
  // Qt's queue owns a posted event and deletes it, hence the bare new.
  auto post = [canvas](QEvent::Type t, int x, int y, Qt::MouseButtons buttons) {
    QPointF p(x, y);
    QApplication::postEvent(canvas, new QMouseEvent(t, p, canvas->mapToGlobal(p), Qt::LeftButton, buttons,
                                                    Qt::NoModifier));
  };
  // Started before runLocator blocks, so it fires inside it. The close event goes first, while the
  // locator is still waiting for its line.
  QTimer::singleShot(10, [&] {
    QApplication::postEvent(window.get(), new QCloseEvent);
    post(QEvent::MouseButtonPress, 10, 20, Qt::LeftButton);
    post(QEvent::MouseMove, 100, 80, Qt::LeftButton);
    post(QEvent::MouseButtonRelease, 100, 80, Qt::NoButton);
  });
  static int entries;
  entries = 0;
  shell::setCoreEntry([](int32_t, int32_t) { ++entries; });
  window->runLocator(loop, 0, 0);
  // Anything the locator had merely put off would be delivered here, so a late close would still
  // be counted.
  QApplication::processEvents();
  shell::setCoreEntry(nullptr);
  EXPECT_EQ(entries, 0);  // the close box was swallowed
  EXPECT_TRUE(loop.done());
  // The press gives the first end (10, 20) and the release the second (100, 80).
  EXPECT_EQ(loop.result(), (std::vector<int>{10, 20, 100, 80}));
}

TEST_F(Window, CloseBoxEntersTheQuitItemAndStaysOpen) {
  static std::vector<std::pair<int32_t, int32_t>> got;
  got.clear();
  shell::setCoreEntry([](int32_t f, int32_t v) { got.emplace_back(f, v); });
  window->show();
  // The close is turned into the entry (103, 0) and refused by the window itself; whether the
  // program ends is left to the core.
  window->close();
  QApplication::processEvents();
  shell::setCoreEntry(nullptr);
  EXPECT_EQ(got, (std::vector<std::pair<int32_t, int32_t>>{{103, 0}}));
  EXPECT_TRUE(window->isVisible());
}

#include <QComboBox>
#include <QPrintDialog>
#include <filesystem>
#include <fstream>

#include "../support/scratch.h"
#include "shell/gks.h"
#include "shell/print.h"

// The print dialog's PDF printer: the page drawn by the nested entry goes
// to the file, with the abort dialog up and the window disabled meanwhile.
TEST_F(Window, PrintingToThePdfPrinterOfTheDialog) {
  testsupport::ScratchDir dir{"tarvo-window-print"};
  const std::string pdf = dir / "window.pdf";
  static bool disabledWhileDrawing = false;
  static bool abortDialogUp = false;
  static int drawn = -1;
  window->show();
  QApplication::processEvents();
  shell::setCoreEntry([](int32_t first, int32_t) {
    // Checks on the page belong to the drawing entry alone; entries with other values are ignored.
    if (first != 105) return;
    pixelWorld(shell::gks::device().width(), shell::gks::device().height());
    GSFACI(7);
    GSFAIS(1);
    WFILLRECT(10.0f, 50.0f, 10.0f, 50.0f);
    // The rectangle runs from 10 to 50 on both axes, so (30, 30) is its middle. World y grows
    // upwards and device rows count from the top, hence height - 30. The -1 marks a page drawn
    // while no print job was open.
    drawn = shell::gks::printing() ? shell::gks::device().at(30, shell::gks::device().height() - 30) : -1;
    // The cast relies on SetUp having installed a MainWindow as the backend.
    disabledWhileDrawing = !static_cast<shell::MainWindow&>(shell::backend()).centralWidget()->isEnabled();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->windowTitle() == "Print Map") abortDialogUp = true;
  });
  // PRINTOPT(2) blocks through two dialogs one after the other, so both actions are armed
  // beforehand. The one started first takes the set-up dialog, which makes their order matter.
  whenUp([](QWidget* d) { d->close(); });  // the set-up dialog
  whenUp([pdf](QWidget* d) {
    // The printer list and the file name field are children of Qt's own print dialog, found by
    // object name. A dialog without them gives null, which is why both are tested.
    auto* combo = d->findChild<QComboBox*>("printers");
    if (combo) {
      for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).contains("PDF")) combo->setCurrentIndex(i);
    }
    if (auto* name = d->findChild<QLineEdit*>("filename")) name->setText(QString::fromStdString(pdf));
    static_cast<QDialog*>(d)->accept();
  });
  EXPECT_EQ(PRINTOPT(2), kPrinted);
  shell::setCoreEntry(nullptr);
  EXPECT_EQ(drawn, 7);  // on the page, not the screen
  EXPECT_TRUE(disabledWhileDrawing);
  EXPECT_TRUE(abortDialogUp);
  // The window is disabled only for the length of the job and must take input again afterwards.
  EXPECT_TRUE(window->centralWidget()->isEnabled());
  std::ifstream in(pdf, std::ios::binary);
  std::string head(5, '\0');
  in.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");
}

// A burst of resizes, as dragging the border gives, regenerates once after
// the burst; an expose shows the kept picture without a regeneration.
TEST_F(Window, ResizeBurstRegeneratesOnceAndExposeRepaintsFromThePicture) {
  static int regenerations = 0;
  regenerations = 0;
  shell::setRegenerate([](int32_t) { ++regenerations; });
  window->show();
  window->started();
  QApplication::processEvents();
  // Showing and starting the window may regenerate too; the count starts again here so that only
  // the burst is measured.
  regenerations = 0;
  // Six different sizes, 600x450 up to 650x500, so each step is a real change of size.
  for (int k = 0; k < 6; ++k) window->resize(600 + 10 * k, 450 + 10 * k);
  QApplication::processEvents();
  // A second pass picks up work that was queued while the resizes were being handled.
  QApplication::processEvents();
  EXPECT_EQ(regenerations, 1);
  // repaint paints at once instead of queueing an update, so the canvas has really been redrawn
  // when the count is checked again.
  window->canvas()->repaint();
  QApplication::processEvents();
  EXPECT_EQ(regenerations, 1);
  shell::setRegenerate(nullptr);
}

// Cancel in "Print Map" while the page is drawn: the job is thrown away and
// the window takes input again.
TEST_F(Window, CancelInThePrintMapDialogAbandonsTheJob) {
  testsupport::ScratchDir dir{"tarvo-window-abort"};
  const std::string pdf = dir / "abandoned.pdf";
  window->show();
  QApplication::processEvents();
  shell::setCoreEntry([](int32_t first, int32_t) {
    if (first != 105) return;
    // The button is pressed from inside the drawing entry, while PRINTOPT is still waiting for it
    // to return; this is the moment at which a user could cancel.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->windowTitle() == "Print Map") press(w, "Cancel");
  });
  whenUp([](QWidget* d) { d->close(); });
  whenUp([pdf](QWidget* d) {
    if (auto* combo = d->findChild<QComboBox*>("printers"))
      for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).contains("PDF")) combo->setCurrentIndex(i);
    if (auto* name = d->findChild<QLineEdit*>("filename")) name->setText(QString::fromStdString(pdf));
    static_cast<QDialog*>(d)->accept();
  });
  // The user's cancel is told apart from a drawing that failed, which gives kPrintFailed.
  EXPECT_EQ(PRINTOPT(2), kPrintCancelled);
  shell::setCoreEntry(nullptr);
  EXPECT_TRUE(window->centralWidget()->isEnabled());
  EXPECT_TRUE(window->menuBar()->isEnabled());
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible() && w->windowTitle() == "Print Map");
}
