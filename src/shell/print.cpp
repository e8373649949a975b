#include "shell/print.h"

#include <QPainter>

#include "common/execom.h"
#include "shell/backend.h"
#include "shell/gks.h"
#include "shell/gks_device.h"
#include "shell/index_plane.h"
#include "shell/shell.h"
#include "shell/wrappers.h"

namespace {

// Paper that nothing was drawn on: a colour no ink has (ink is blue only).
constexpr QRgb kPaper = 0xFFFFFFFF;

QImage resolvedPage(const shell::IndexPlane& page) {
  const shell::Palette& pal = shell::gks::palette();
  QImage out(page.width(), page.height(), QImage::Format_RGB32);
  for (int y = 0; y < page.height(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(page.image().constScanLine(y));
    QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < page.width(); ++x) o[x] = in[x] == kPaper ? qRgb(255, 255, 255) : pal[qBlue(in[x])];
  }
  return out;
}

void stop(const char* text) { shell::backend().message("", text, 2); }

}  // namespace

void PRINTSETUP() { shell::backend().printSetup(); }

int32_t PRINTDISPLAY() {
  shell::Backend& b = shell::backend();
  std::unique_ptr<shell::PrintJob> job = b.choosePrinter();
  if (!job) {
    stop("Cannot Print");
    return kPrintCancelled;
  }
  if (!job->start("Tarvo")) {
    stop("Unable to start print job");
    return kPrintFailed;
  }
  b.printing(true);
  // The page has the screen's size and shape, so the layout drawn on it is
  // the one on the screen; the printer scales it onto the paper.
  shell::IndexPlane page(b.plane().width(), b.plane().height());
  page.image().fill(kPaper);
  EXECOM.GATEOK = 1;
  SETPRINTDC(&page);
  COREENTRY(105, 0);
  SETPRINTDC(nullptr);
  const bool drawn = EXECOM.GATEOK != 0;
  int32_t result = kPrintFailed;
  if (b.abortRequested()) {
    // Cancel in "Print Map": the job is thrown away, as the user asked.
    job->abort();
    result = kPrintCancelled;
  } else if (drawn) {
    if (job->finish(resolvedPage(page))) result = kPrinted;
    else stop("Unable to print the page");
  } else {
    job->abort();
  }
  b.printing(false);
  REALIZEPAL();
  return result;
}

int32_t PRINTOPT(int32_t option) {
  if (option != 1 && option != 2) return kPrinted;
  // The dialogs and the nested entry take the drawing context themselves.
  const bool held = shell::gks::dcHeld();
  if (held) RELDRAWDC();
  PRINTSETUP();
  int32_t r = option == 2 ? PRINTDISPLAY() : kPrinted;
  if (held) GETDRAWDC();
  return r;
}
