// Titles, identification stamps and format versions: every data file of
// the layer but the menu file starts with an 80-character title (words
// 1-20), a 20-character stamp FIDENT (words 21-25) and its kind's version
// VERSNO (word 26).
#pragma once

#include <cstdint>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>

#include "files/wafile.h"

// The kinds that carry a version, in the order of FILVER.
enum class FileKind : int32_t {
  Device,
  Geographic,
  Attribute,
  Marker,
  Palette,
  Names,
  Areas,
  ColourNames,
  Catchment,
  TextAttribute,
};
constexpr int32_t kFileKinds = 10;

// Current format versions, indexed by FileKind.
extern const int32_t FILVER[kFileKinds];
inline int32_t fileVersion(FileKind k) { return FILVER[static_cast<int32_t>(k)]; }

// Date and time texts of the last DATTIM, 10 characters each, not ended.
extern char DATTXT[10];
extern char TIMTXT[10];

// Day, blank, month, blank, year, blank: " 5 JAN  5 ".
void DATSTR(char* text);
// Hours, ":", minutes, ":", seconds, two blanks: "14: 5: 9  ".
void TIMSTR(char* text);
void DATTIM();
// STAMP (20 characters) := DATTXT then TIMTXT, after a DATTIM.
void FIDSTP(char* stamp);
// Asks "TITLE FOR " KIND " FILE:" for a new file's TITLE (80 characters),
// offering DEFAULT; the help reply shows the title help and asks again.
void GETTTL(const std::string& kind, char* title, const std::string& dflt);

namespace stamps {

// The texts of a given moment (tm fields as std::tm holds them).
void dateText(const std::tm& t, char* text);
void timeText(const std::tm& t, char* text);
// Replaces the clock (tests); an empty function restores the system clock.
void setClock(std::function<std::tm()> clock);

// The message a reader of KIND shows on another version (the areas file's
// first line; its reader adds the version lines itself).
const char* supersededMessage(FileKind kind);

// The version rule of every reader: 0 when VERSNO is KIND's current
// version, else the kind's message (the areas file's three terminal lines)
// and 99.
int32_t checkVersion(FileKind kind, int32_t versno);

// Words 1 to 25 of a data file: the title (80 characters) and, stamped now,
// FIDENT; STAMP gets the 20 characters when it is not null. WA advances.
void writeHead(int32_t unit, const char* title, char* stamp, int32_t& wa);
void readHead(int32_t unit, char* title, char* stamp, int32_t& wa);

// The title, stamp and header block HDR (its first word the version) of an
// open file of KIND; returns the version rule's status. WA advances.
template <class Header>
int32_t readHeader(int32_t unit, FileKind kind, char* title, char* stamp, Header& hdr, int32_t& wa) {
  static_assert(sizeof(Header) % 4 == 0);
  readHead(unit, title, stamp, wa);
  int32_t words[sizeof(Header) / 4];
  WAGETI(unit, words, sizeof(Header) / 4, wa);
  std::memcpy(&hdr, words, sizeof hdr);
  return checkVersion(kind, hdr.VERSNO);
}

}  // namespace stamps
