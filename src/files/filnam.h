// File types and their name slots: every file a command opens is named
// beforehand for its numbered type, as a base name (what the user typed)
// and a full name (what is opened), one pair for input and one for output.
#pragma once

#include <cstdint>
#include <string>

namespace filnam {

constexpr int32_t kTypes = 30;
constexpr int32_t kBase = 40;
constexpr int32_t kFull = 50;

// The four-character extension of type K (1..30), e.g. ".GEO".
std::string extension(int32_t k);
// The kind word of the question (types 3 to 6 add a class word first);
// empty for the types that have none.
std::string kindWord(int32_t k);

// The slots of MAPCOM, 40 or 50 characters, blank-padded.
char* inputBase(int32_t k);
char* inputFull(int32_t k);
char* outputBase(int32_t k);
char* outputFull(int32_t k);
// Full names "NOT-SET", base names blank, for the types from FIRST on.
void resetSlots(int32_t first = 1);

// Position (0-based) of the last "." in the last path component of the
// first N characters of TEXT, -1 when there is none. Only the last
// component carries an extension: "..\MAPS\LONDON" has none.
int32_t lastDot(const char* text, int32_t n);

}  // namespace filnam

// The 120 characters of the 30 extensions.
extern const char FILTAB[121];

// FULL (50) := the full name of type K from NAME (80): a "*" name lies in
// "\TARVO\" with at most 13 of its characters; the extension is appended
// when APPEND is true.
void FULNAM(const char* name, char* full, int32_t k, bool append);
// Writes EXT (4 characters) over FULL (50) from its last "."; a name
// without an extension is left as it is.
void SETEXT(char* full, const char* ext);
// Blanks BASE (40) from its last "." among positions 2 to 38.
void STPEXT(char* base);
// The class word of the question for types 3 to 6 (20 characters) and its
// length; SELECT 1 the first, any other the second.
void FNMCLS(char* text, int32_t& length, int32_t select);
