// tarvo: the program in its window.
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <string>

#include "shell/qt/window.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
  // The application object comes before the checks because their message boxes need it.
  QApplication app(argc, argv);
  std::string noSystem;
  if (!shell::locateSystemDirectory(noSystem)) {
    std::fprintf(stderr, "tarvo: %s\n", noSystem.c_str());
    QMessageBox::critical(nullptr, "Tarvo", QString::fromStdString(noSystem));
    return 1;
  }
  std::string busy;
  if (!shell::claimWorkingDirectory(busy)) {
    std::fprintf(stderr, "tarvo: %s\n", busy.c_str());
    QMessageBox::critical(nullptr, "Tarvo", QString::fromStdString(busy));
    return 1;
  }
  // The whole command line is the device type code.
  std::string cmdline;
  // The arguments are joined with single blanks: two arguments 12 and x give "12 x", and none give
  // an empty string.
  for (int i = 1; i < argc; ++i) {
    if (i > 1) cmdline += ' ';
    cmdline += argv[i];
  }
  int device = DEVICECODE(cmdline);
  shell::MainWindow window(device);
  shell::setBackend(&window);
  window.setGeometry(app.primaryScreen()->availableGeometry());
  window.show();
  // Lets the geometry and show events arrive, so that the canvas has its laid-out size when
  // canvasResized() sizes the plane for startUp().
  QApplication::processEvents();
  window.canvasResized();
  shell::startUp(device);
  window.started();
  // QApplication::exit() has no effect before exec() runs, so a quit during start-up is picked up
  // from the window's flag here.
  if (window.quitRequested()) return window.quitCode();
  // A debug aid: TARVO_GRAB=FILE saves the window to FILE after start-up.
  if (qEnvironmentVariableIsSet("TARVO_GRAB")) {
    QTimer::singleShot(1500, &window, [&window] {
      window.grab().save(qEnvironmentVariable("TARVO_GRAB"));
    });
  }
  return app.exec();
}
