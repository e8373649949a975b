// Word-addressed files: a linear array of 32-bit words numbered from 1,
// kept in 1024-byte records, record 1 holding the high-water mark.
// Every transfer advances the caller's word address WA.
//
// Every failure throws WaError; its what() is the line the output file
// gets (" WAOPEN - IO ERROR OPENING FILE " ...). Statuses: -200 unit already
// open, no free slot or unit not open; -10 a read above the high-water mark
// or a word address outside the file; anything else the host's errno.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

// An input/output failure of the layer. The dispatcher turns it into a
// failed command (status 99); on the menu file or the checkpoint the
// executive ends the run with it.
// DETAIL names the file and the system's reason ("NC.GEO: No space left on
// device") when the host refused; empty otherwise.
struct WaError : std::runtime_error {
  WaError(const std::string& message, int32_t status, std::string detail = {})
      : std::runtime_error(message), status(status), detail(std::move(detail)) {}
  int32_t status;
  std::string detail;
};

// MODE: -1 existing read only, 0 scratch (deleted at close), 1 existing for
// update, 2 new, 3 existing read only with the words written kept in memory
// until close (a shipped file the run updates for itself). NAME is a file
// name as the naming layer makes it; it goes through the path resolver.
//
// A new file is built under a temporary name beside it and takes its name
// when its command succeeds; until then reopening the name reaches the file
// being built (common/outfile.h). A new file refuses a name that exists as
// anything but a file.
//
// A read that finds fewer words than an existing file promises (cut short,
// or a pointer past its end) fails with a message naming the file:
// "NAME CUT SHORT OR DAMAGED: WARW - IO ERROR NO 5 ON LUN 121".
void WAOPEN(int32_t unit, const std::string& name, int32_t mode);
void WACLOS(int32_t unit);
// DIRECTION 1 read, -1 write.
void WARW(int32_t unit, int32_t* words, int32_t n, int32_t& wa, int32_t direction);
void WAGETI(int32_t unit, int32_t* a, int32_t n, int32_t& wa);
void WAPUTI(int32_t unit, const int32_t* a, int32_t n, int32_t& wa);
void WAGETR(int32_t unit, float* a, int32_t n, int32_t& wa);
void WAPUTR(int32_t unit, const float* a, int32_t n, int32_t& wa);
// N characters, four to a word, first character in the high byte.
void WAGETC(int32_t unit, char* text, int32_t n, int32_t& wa);
void WAPUTC(int32_t unit, const char* text, int32_t n, int32_t& wa);
// Counted texts: a length word, then the characters. N is the text's length.
void WAGETS(int32_t unit, char* text, int32_t n, int32_t& wa);
void WAPUTS(int32_t unit, const char* text, int32_t n, int32_t& wa);

// Doubles: two words each, the low-order word first.
void WAGETD(int32_t unit, double* a, int32_t n, int32_t& wa);
void WAPUTD(int32_t unit, const double* a, int32_t n, int32_t& wa);

namespace wafile {

// The message a failure shows: the layer's line, its blanks closed up, with
// the file and the reason after it, within the 70 characters of a message.
std::string message(const WaError& e);
// LINE with DETAIL after it, fitted the same way.
std::string message(const std::string& line, const std::string& detail);
inline std::string message(const std::string& line, const WaError& e) { return message(line, e.detail); }
// LINE with the detail of the last failure the host gave since the last
// call (a command's own failure message after the layer's fault).
std::string withLastFault(const std::string& line);

constexpr int32_t kSlots = 7;
constexpr int32_t kWordsPerRecord = 256;

// True when UNIT is open.
bool isOpen(int32_t unit);
// The in-memory high-water mark of an open unit (-1 when not open).
int32_t highWaterMark(int32_t unit);
// Writes the open units into UNITS (room for kSlots) and returns their count.
int32_t openUnits(int32_t* units);

// Words in place in the cache: N of them from WORDS on (N is 0 for none).
struct Cached {
  const int32_t* words;
  int32_t n;
};

// What view() found last, so that answers from the same stretch come
// inline: word addresses FIRST to END - 1 of UNIT stand at WORDS. The layer
// clears it whenever that unit's cache changes.
struct ViewWindow {
  int32_t unit = 0;
  int64_t first = 0;
  int64_t end = 0;
  const int32_t* words = nullptr;
};
extern ViewWindow viewWindow;
Cached findView(int32_t unit, int32_t wa);

// The words from WA on that lie in cached records the file holds, in place;
// none when WA's record is not cached so. Nothing is read and WA is not
// moved. Record readers take a record this way and fall back on WAGETI.
// The words stay valid until the next call on the layer.
inline Cached view(int32_t unit, int32_t wa) {
  const ViewWindow& w = viewWindow;
  if (unit == w.unit && unit != 0 && wa >= w.first && wa < w.end)
    return {w.words + (wa - w.first), static_cast<int32_t>(w.end - wa)};
  return findView(unit, wa);
}

// Closes UNIT without putting a new file in place: the file it replaces
// stays as it was. Errors are ignored.
void abandon(int32_t unit);

// Closes every open unit; every unit is closed even when one fails, and the
// first failure is thrown afterwards.
void closeAll();

}  // namespace wafile
