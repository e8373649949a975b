/*
 * Carries an import from its body to its end: attemptImport turns file and text faults into a
 * message and a false result, and endImport sets TSKOK from that result and runs the undo step.
 * The attribute file functions share the header in ATTCOM.HDR, so newAttributeFile has to come
 * first to reset it. Changes to that header reach the file only through ATTWHD.
 */
#include "exchange/importrun.h"

#include <cstring>
#include <filesystem>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "files/attfile.h"
#include "files/pathres.h"
#include "files/textutil.h"
#include "files/wafile.h"

namespace exchange {

bool attemptImport(const std::function<bool()>& body, std::string& message, const std::string& textFault) {
  try {
    // When the body itself returns false, the message is whatever the body left there; exceptions
    // of other types pass through to the caller.
    return body();
  } catch (const WaError& e) {
    message = e.what();
  } catch (const fortran::TextFault& e) {
    message = textFault.empty() ? std::string(e.what()) : textFault;
  }
  return false;
}

void endImport(bool ok, const std::string& message, bool made, const std::function<void()>& undo) {
  if (ok) {
    EXECOM.TSKOK = 1;
    return;
  }
  SHWMSG(message);
  if (made) undo();
  EXECOM.TSKOK = 0;
}

bool emptyInput(const std::string& name, std::string& message) {
  files::ResolvedPath path = files::resolvePath(name);
  std::error_code ec;
  // A missing or irregular file is not called empty; the caller's own open then deals with it.
  if (!path.ok() || !std::filesystem::is_regular_file(path.path, ec)) return false;
  if (std::filesystem::file_size(path.path, ec) != 0 || ec) return false;
  message = "INPUT FILE " + textutil::trimmed(name) + " IS EMPTY";
  return true;
}

void dropMadeFile(int32_t unit) { wafile::abandon(unit); }

void newAttributeFile(const std::string& output, int32_t& unit, bool& made) {
  unit = EXECOM.LUNDAT[0];
  WAOPEN(unit, output, 2);
  // Set only after WAOPEN returns, so a fault thrown while opening does not make endImport undo a
  // file this run never opened.
  made = true;
  std::memset(ATTCOM.ATTTTL, ' ', 80);
  ATTHDR& h = ATTCOM.HDR;
  h = ATTHDR{};
  h.ATWNAM = 33;
  h.ATWREC = 33;
  h.ATSIZE = 11;
  int32_t wa = 1;
  ATTWHD(unit, wa);
}

void writeItemNames(int32_t unit, const char* names, int32_t n) {
  int32_t wa = 33;
  WAPUTC(unit, names, 16 * n, wa);
  // Only the header in memory changes here; with 3 items ATSIZE becomes 14.
  ATTHDR& h = ATTCOM.HDR;
  h.NITEMS = n;
  h.ATWREC = wa;
  h.ATSIZE = 11 + n;
}

void countNoAttributes(int32_t unit) {
  try {
    ATTCOM.HDR.NATTR = 0;
    int32_t wa = 1;
    ATTWHD(unit, wa);
  } catch (const WaError& e) {
    logLine(std::string(" ") + e.what());
  }
}

void leaveWithoutAttributes(int32_t unit, bool namesWritten) {
  SHWMSG("FAULTY ATTRIBUTE FILE NOT USABLE");
  ATTHDR& h = ATTCOM.HDR;
  h.NATTR = 0;
  // Without names, the header goes back to the values newAttributeFile gave it.
  if (!namesWritten) {
    h.NITEMS = 0;
    h.ATWREC = 33;
    h.ATSIZE = 11;
  }
  try {
    int32_t wa = 1;
    ATTWHD(unit, wa);
    WACLOS(unit);
  } catch (const WaError& e) {
    logLine(std::string(" ") + e.what());
    // The fault may have come before the close above, so the unit is closed here.
    WACLOS(unit);
  }
}

}  // namespace exchange
