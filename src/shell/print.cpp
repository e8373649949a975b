#include "shell/print.h"

#include <QPainter>
#include <algorithm>

#include "common/execom.h"
#include "shell/backend.h"
#include "shell/gks.h"
#include "shell/gks_device.h"
#include "shell/index_plane.h"
#include "shell/shell.h"
#include "shell/wrappers.h"

namespace {

void stop(const char* text) { shell::backend().message("", text, 2); }

// The page plane's pixels onto the printable area: its shape kept, as large
// as fits, centred.
void placeOnPage(QPainter& p, const QRect& area, const QSize& plane) {
  double scale = std::min(area.width() / static_cast<double>(plane.width()),
                          area.height() / static_cast<double>(plane.height()));
  p.translate(area.x() + (area.width() - plane.width() * scale) / 2.0,
              area.y() + (area.height() - plane.height() * scale) / 2.0);
  p.scale(scale, scale);
  p.setRenderHint(QPainter::Antialiasing, false);
}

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
  // The page plane has the screen's size and shape, so the layout drawn is
  // the one on the screen; each primitive also draws on the printer, scaled
  // onto the paper as paths and text at the printer's own resolution.
  shell::IndexPlane page(b.plane().width(), b.plane().height());
  QPainter& printer = job->painter();
  placeOnPage(printer, job->page(), QSize(page.width(), page.height()));
  EXECOM.GATEOK = 1;
  SETPRINTDC(&page, &printer);
  COREENTRY(105, 0);
  SETPRINTDC(nullptr);
  const bool drawn = EXECOM.GATEOK != 0;
  int32_t result = kPrintFailed;
  if (b.abortRequested()) {
    // Cancel in "Print Map": the job is thrown away, as the user asked.
    job->abort();
    result = kPrintCancelled;
  } else if (drawn) {
    if (job->finish()) result = kPrinted;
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
