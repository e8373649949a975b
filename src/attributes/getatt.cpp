// GETATT: "GET NEXT ATTRIBUTE". Reads an attribute record into a variate:
// the next, the first, the current again, one by number, by part of its
// description or picked from a list. Refuses an unknown option, an escape
// and a description that no attribute holds.
#include <string>

#include "attributes/attributes.h"
#include "attributes/colsrc.h"
#include "common/attarr.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "files/attfile.h"
#include "files/dumps.h"
#include "files/filnam.h"
#include "files/wafile.h"

namespace {

using fortran::formatI;
// How readVariate finds the record number. Next also serves for the first attribute and for
// rereading the current one, because GETATT adjusts ATTNUM beforehand.
enum class Choice { Next, Number, Description, List };

// Reads the whole record just for its text; the values go to a static scratch array. Each call
// replaces ATTCOM.ATDESC, so the chosen record must be read again afterwards.
std::string description(int32_t unit, int32_t k) {
  static float values[att::kMaxItems + 1];
  ATTRRC(unit, k, values);
  return std::string(ATTCOM.ATDESC, 30);
}

// Expects the header of the open file in ATTCOM. The extra list row holds the count and the
// current number.
void showAttributes(int32_t unit, int32_t v) {
  const int32_t nattr = ATTCOM.HDR.NATTR;
  LSTOPN(nattr + 1, 40);
  LSTLIN(formatI(nattr, 6) + " on file. Current no:" + formatI(MAPCOM.ATTNUM[v - 1], 5));
  for (int32_t k = 1; k <= nattr; ++k) LSTLIN(formatI(k, 6) + " = " + description(unit, k));
  LSTSHW();
}

// 0 after an escape.
int32_t byNumber(int32_t unit, int32_t v) {
  const int32_t nattr = ATTCOM.HDR.NATTR;
  const int32_t current = MAPCOM.ATTNUM[v - 1];
  // Under the menu nothing is asked: ATTNUM already holds the wanted number. One that is too large
  // is left for the range check in readVariate.
  if (state(st::MENU) != 0) return current < 1 ? 1 : current;
  if (nattr == 1) return 1;
  // The default offered is the following attribute, wrapping at the end: with 5 on file, current 3
  // offers 4 and current 5 offers 1.
  int32_t n = current + 1;
  if (n > nattr || n < 1) n = 1;
  const std::string prompt =
      "ATTRIBUTE NUMBER [1-" + formatI(nattr, 3) + ", Zero to LIST] " + "(CURRENT=" + formatI(current, 3) + "):";
  for (;;) {
    ASKINT(prompt, true, n);
    if (EXECOM.ESCFLG != 0) return 0;
    if (n >= 1 && n <= nattr) return n;
    // Zero, a negative number or one past the last: the list, then again.
    showAttributes(unit, v);
    // Replaces the rejected number, so that it is not offered as the default.
    n = 1;
  }
}

// 0 after an escape or when no description holds the text (after its message).
int32_t byDescription(int32_t unit, int32_t v) {
  const int32_t nattr = ATTCOM.HDR.NATTR;
  if (state(st::MENU) == 0) {
    if (nattr == 1) return 1;
    std::string reply;
    for (;;) {
      reply.assign(30, ' ');
      ASKTXT("Type part of description [L to list]: ", reply);
      if (EXECOM.ESCFLG != 0) return 0;
      if (EXECOM.LSTFLG != 0) {
        showAttributes(unit, v);
        continue;
      }
      if (reply.find_first_not_of(' ') != std::string::npos) break;
    }
    // The reply is stored where the menu route expects its text, so both routes share the search
    // below.
    attributes::setField(MAPCOM.STRTXT, 80, reply);
  }
  const std::string text = prompts::trimmed(attributes::field(MAPCOM.STRTXT, 30));
  const size_t len = text.size();
  // An empty text would be found in every description and pick record 1, so it is treated as no
  // match. The search is case-sensitive, starts at record 1 whatever the current attribute is, and
  // takes the first hit.
  if (len > 0)
    for (int32_t k = 1; k <= nattr; ++k)
      if (description(unit, k).find(text) != std::string::npos) return k;
  SHWMSG("ATTRIBUTE DESCRIPTION NOT MATCHED");
  return 0;
}

// -1 when the list is closed without a pick.
int32_t fromList(int32_t unit, int32_t v) {
  const int32_t current = MAPCOM.ATTNUM[v - 1];
  if (state(st::MENU) != 0) return current < 1 ? 1 : current;
  const int32_t nattr = ATTCOM.HDR.NATTR;
  LSTOPN(nattr, 40);
  for (int32_t k = 1; k <= nattr; ++k) LSTLIN(description(unit, k));
  int32_t sel = -1;
  LSTSEL(sel);
  // A selection outside the list becomes -1, which the caller treats as "keep the attribute",
  // unlike the 0 of the other choosers, which is a failure.
  return sel >= 1 && sel <= nattr ? sel : -1;
}

// Returns false so that callers can close, flag the failure and leave in one statement.
bool fail(int32_t unit) {
  WACLOS(unit);
  EXECOM.TSKOK = 0;
  return false;
}

// Variate 1 reads input file 3 and variate 2 file 4, both on the same unit, so each path out must
// close it before the next variate is read. The map state is changed only after the record has
// been read.
bool readVariate(int32_t v, Choice choice) {
  const int32_t unit = EXECOM.LUNDAT[0];
  int32_t status = 0;
  ATTRHD(unit, std::string(filnam::inputFull(2 + v), filnam::kFull), status, -1);
  if (status != 0) return fail(unit);
  const int32_t nattr = ATTCOM.HDR.NATTR;
  if (nattr < 1) {
    SHWMSG("NO ATTRIBUTES ON FILE");
    return fail(unit);
  }
  int32_t n = 0;
  switch (choice) {
    case Choice::Next:
      n = MAPCOM.ATTNUM[v - 1] + 1;
      if (n > nattr) {
        SHWMSG(v == 1 ? "End of Primary attributes, reset to start" : "End of Secondary attributes, reset to start");
        n = 1;
      }
      // Covers a reread when no attribute was current: ATTNUM 0 was lowered to -1, which gives 0
      // here and so becomes 1.
      if (n < 1) n = 1;
      break;
    case Choice::Number:
      n = byNumber(unit, v);
      break;
    case Choice::Description:
      n = byDescription(unit, v);
      break;
    case Choice::List:
      n = fromList(unit, v);
      if (n < 0) {  // nothing picked: the attribute stays
        WACLOS(unit);
        return true;
      }
      break;
  }
  // The 0 from an escape or an unmatched description ends here as a failure.
  if (n < 1 || n > nattr) return fail(unit);
  // Values start at element 1 of the column, in step with item numbers counted from 1.
  ATTRRC(unit, n, &ATTARR.ATTCOL[v - 1][1]);
  attributes::noteColumnRead(v, ATTCOM.HDR.NITEMS);
  DMPVAL(&ATTARR.ATTCOL[v - 1][1]);
  attributes::setField(MAPCOM.ATDESC[v - 1], 32, std::string(ATTCOM.ATDESC, 30));
  attributes::setField(MAPCOM.ATUNIT[v - 1], 12, std::string(ATTCOM.ATUNIT, 10));
  if (EXECOM.DBGLEV > 1) logLine(" ATTR DESCR=" + std::string(ATTCOM.ATDESC, 30));
  MAPCOM.NATREC[v - 1] = ATTCOM.HDR.NITEMS;
  // The next "next" request counts on from this number.
  MAPCOM.ATTNUM[v - 1] = n;
  WACLOS(unit);
  return true;
}

}  // namespace

// Within each pair of options the odd one means variate 1 and the even one variate 2; option 10
// rereads one or both, depending on NATTS.
void GETATT(int32_t& option) {
  TSKBAN("GETATT");
  SHWTTL(0, "GET NEXT ATTRIBUTE");
  DMPMAP();
  DMPSEL();
  Choice choice = Choice::Next;
  int32_t first = 1, last = 1;
  bool blank = true;
  switch (option) {
    case 1:
    case 2:
      first = last = option;
      break;
    case 3:
    case 4:
      first = last = option - 2;
      choice = Choice::Number;
      break;
    case 5:
    case 6:
      first = last = option - 4;
      // Next adds one, so 0 leads to the first record.
      MAPCOM.ATTNUM[first - 1] = 0;
      break;
    case 10:
      last = state(st::NATTS) == 1 ? 1 : 2;
      // Lowered by one because Next adds it back: 4 becomes 3, and record 4 is read again.
      for (int32_t v = 1; v <= last; ++v) --MAPCOM.ATTNUM[v - 1];
      blank = false;
      break;
    case 11:
    case 12:
      first = last = option - 10;
      --MAPCOM.ATTNUM[first - 1];
      blank = false;
      break;
    case 21:
    case 22:
      first = last = option - 20;
      choice = Choice::Description;
      break;
    case 31:
    case 32:
      first = last = option - 30;
      choice = Choice::List;
      break;
    default:
      SHWMSG("PARAM GETATT");
      EXECOM.TSKOK = 0;
      return;
  }
  // Legend formats are cleared when another attribute may be chosen; a reread of the same one
  // keeps them.
  if (blank) {
    for (int32_t v = first; v <= last; ++v) attributes::setField(MAPCOM.LEGFMT[v - 1], 10, "");
    attributes::setField(MAPCOM.SLGFMT, 10, "");
  }
  // Stops at the first variate that fails, with TSKOK already cleared, so success is set only
  // after all requested variates went through.
  for (int32_t v = first; v <= last; ++v)
    if (!readVariate(v, choice)) return;
  DMPMAP();
  DMPSEL();
  EXECOM.TSKOK = 1;
}
