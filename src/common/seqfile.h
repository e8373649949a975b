// Sequential text files by unit number: the output file, the list file and
// the commands' text files. Unit 0 is the terminal (standard error).
// Names here are host paths; callers resolve system names first.
#pragma once

#include <cstdint>
#include <string>

namespace seq {

// Write builds a whole file under a temporary name, put in place when its
// command succeeds (common/outfile.h); InPlace writes the named file as it
// goes (the output file and the list file, read while they are written).
// Both create their file afresh: a link or another file standing at the
// name is removed first, and what it led to is left alone.
enum class Mode { Read, Write, Append, InPlace };

// False when the file cannot be opened (or the unit is already open); the
// system's status is then in openStatus().
bool open(int32_t unit, const std::string& path, Mode mode);
int32_t openStatus();
// A unit that is not open is ignored. DELETE removes the file after closing.
// A file whose writes failed is not put in place: the file it was to
// replace stays as it was. Returns 0 or the first failure's status.
int32_t close(int32_t unit, bool remove = false);
bool isOpen(int32_t unit);
// One line; the line end is added. A unit that is not open takes nothing.
// False when the write fails (the unit keeps the failure).
bool write(int32_t unit, const std::string& line);
// One line without its line end; false at the end of the file or on error.
bool read(int32_t unit, std::string& line);
// The host path the unit was opened on (empty when not open).
std::string pathOf(int32_t unit);

// Failed writes on UNIT since it was opened (0 when not open).
uint32_t faults(int32_t unit);

// After a command: the first failed write, flush or close of a text file
// since the last call, as "NAME: reason" in WHY. Files still open whose
// writes failed are closed and dropped. FAILS is false when it was only
// the output file (whose failure is reported once and fails nothing).
bool takeFailure(std::string& why, bool& fails);

}  // namespace seq

// One record to the output file on LUNLOG.
void logLine(const std::string& line);
