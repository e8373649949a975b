// FRMCOM: "FORM COMPOSITE ATTRIBUTES". Forms derived attributes one after
// another from the primary attribute file and writes them, with its items,
// into a new attribute file. The count of attributes is written at the end,
// so a file cut short never claims records it lacks; an output that is the
// input itself is refused before anything is opened.
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "attributes/attexp.h"
#include "attributes/derived.h"
#include "common/execom.h"
#include "common/fortran.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/attfile.h"
#include "files/dumps.h"
#include "files/filnam.h"
#include "files/pathres.h"
#include "files/stamps.h"
#include "files/textutil.h"
#include "files/wafile.h"

namespace {

// Takes exactly kFull characters from the fixed-width name, so the text needs no terminator but
// must be at least that long.
std::string slot(const char* text) { return prompts::trimmed(std::string(text, filnam::kFull), filnam::kFull); }

// Two tests are needed because equivalent() reports an error, and so false, when a file does not
// exist, as a new output may not. The normalised paths are then compared instead. A name that
// cannot be resolved counts as different.
bool sameFile(const std::string& a, const std::string& b) {
  files::ResolvedPath pa = files::resolvePath(a), pb = files::resolvePath(b);
  if (!pa.ok() || !pb.ok()) return false;
  std::error_code ec;
  if (std::filesystem::equivalent(pa.path, pb.path, ec)) return true;
  return std::filesystem::weakly_canonical(pa.path, ec) == std::filesystem::weakly_canonical(pb.path, ec);
}

int32_t length(const std::string& text) { return LENTRM(text.data(), static_cast<int32_t>(text.size())); }

void fail() { EXECOM.TSKOK = 0; }

}  // namespace

// The option is ignored. Failures clear TSKOK; the normal path leaves it untouched here.
void FRMCOM(int32_t& option) {
  (void)option;
  TSKBAN("FRMCOM");
  SHWTTL(0, "FORM COMPOSITE ATTRIBUTES");
  const std::string input = slot(filnam::inputFull(3));
  const std::string output = slot(filnam::outputFull(3));
  if (sameFile(input, output)) {
    SHWMSG("OUTPUT FILE IS THE INPUT FILE - NOTHING FORMED");
    return fail();
  }
  const int32_t in = EXECOM.LUNDAT[1];
  const int32_t out = EXECOM.LUNDAT[2];
  try {
    int32_t status = 0;
    ATTRHD(in, input, status);
    if (status != 0) {
      WACLOS(in);
      return fail();
    }
    DMPAHD();
    // A local copy is needed because ATTCOM.HDR is shared and is overwritten below with the header
    // of the new file.
    const ATTHDR source = ATTCOM.HDR;
    const int32_t nitems = source.NITEMS;
    std::vector<char> names(static_cast<size_t>(nitems) * 16);
    int32_t wa = source.ATWNAM;
    if (nitems > 0) WAGETC(in, names.data(), nitems * 16, wa);
    WACLOS(in);
    derived::keepNames(names.data(), nitems);

    ATTHDR made = source;
    made.NATTR = 0;
    // Addresses count 4-character words. Names start at word 33 and take 4 words each; a record is
    // 8 words of description, 3 of units and one per item. With 100 items, records start at word
    // 433 and are 111 words long.
    made.ATWNAM = 33;
    made.ATWREC = 33 + 4 * nitems;
    made.ATSIZE = 11 + nitems;
    ATTCOM.HDR = made;
    WAOPEN(out, output, 2);
    ATTWHD(out, wa);
    // The address is set afresh for the names, then carried from write to write, so the records
    // follow the names without a gap and nothing else may move it in between.
    wa = made.ATWNAM;
    if (nitems > 0) WAPUTC(out, names.data(), nitems * 16, wa);
    if (EXECOM.DBGLEV > 3) {
      logLine(fortran::formatI(nitems, 6) + " ZONES");
      for (int32_t i = 0; i < nitems; ++i) logLine(" " + std::string(names.data() + 16 * i, 16));
    }

    int32_t formed = 0;
    // At least one element, so that ATTEXP gets a real buffer even when the file has no items.
    std::vector<float> values(std::max(nitems, 1));
    for (;;) {
      std::string reply(70, ' ');
      prompts::askWhole("ARITH [or E,L,H]: ", reply);
      if (EXECOM.DBGLEV > 0) logLine(" " + reply);
      // Escape ends the loop, not the command: the attributes formed so far are kept and the
      // header is completed below.
      if (EXECOM.ESCFLG == 1) break;
      if (EXECOM.HLPFLG == 1) {
        derived::showHelp(false);
        continue;
      }
      if (EXECOM.LSTFLG == 1) {
        // Leaving here skips the final header, so the file still says zero attributes even if
        // records were written.
        if (!derived::listAttributes(3, nullptr)) {
          WACLOS(out);
          return fail();
        }
        continue;
      }
      bool error = false;
      int32_t code = 0;
      ATTEXP(reply, values.data(), error, code);
      if (error) {
        SHWMSG("INVALID ARITHMETIC EXPRESSION");
        continue;
      }
      // No error but a nonzero code also writes no record and goes back to the prompt.
      if (code != 0) continue;
      std::string desc(30, ' '), units(10, ' ');
      // The field is blanked on each pass, so a rejected reply leaves nothing behind in the next
      // one.
      do {
        desc.assign(30, ' ');
        ASKTXT("DESCRIPTOR FOR NEW ATTRIBUTE [5-30chars]: ", desc);
      } while (length(desc) < 5);
      do {
        units.assign(10, ' ');
        ASKTXT("UNITS FOR NEW ATTRIBUTE [1-10chars]: ", units);
      } while (length(units) < 1);
      if (EXECOM.DBGLEV > 3) logLine(" OUTPUT WA" + fortran::formatI(wa, 10));
      // Description, units, values: this order and these widths must agree with ATSIZE above.
      WAPUTC(out, desc.data(), 30, wa);
      WAPUTC(out, units.data(), 10, wa);
      if (nitems > 0) WAPUTR(out, values.data(), nitems, wa);
      if (EXECOM.DBGLEV >= 3) {
        logLine(" " + desc + " " + units);
        for (int32_t i = 0; i < nitems; i += 10) {
          std::string line = " ";
          for (int32_t k = i; k < std::min(nitems, i + 10); ++k) line += fortran::formatG(values[k], 12, 4);
          logLine(line);
        }
      }
      ++formed;
    }

    // The header is rebuilt from the local copy, so whatever ATTCOM.HDR holds after the loop does
    // not matter.
    made.NATTR = formed;
    ATTCOM.HDR = made;
    std::memset(ATTCOM.ATTTTL, ' ', sizeof ATTCOM.ATTTTL);
    GETTTL("ATTRIBUTE", ATTCOM.ATTTTL, "");
    ATTWHD(out, wa);
    DMPAHD();
    WACLOS(out);
  } catch (const WaError& e) {
    logLine(e.what());
    SHWMSG(e.what());
    // The error may come from either file, at any stage, so both units are closed.
    WACLOS(in);
    WACLOS(out);
    fail();
  }
}
