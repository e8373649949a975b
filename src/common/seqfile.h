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
enum class Mode { Read, Write, Append, InPlace };

// False when the file cannot be opened (or the unit is already open).
bool open(int32_t unit, const std::string& path, Mode mode);
// A unit that is not open is ignored. DELETE removes the file after closing.
void close(int32_t unit, bool remove = false);
bool isOpen(int32_t unit);
// One line; the line end is added. A unit that is not open takes nothing.
void write(int32_t unit, const std::string& line);
// One line without its line end; false at the end of the file or on error.
bool read(int32_t unit, std::string& line);
// The host path the unit was opened on (empty when not open).
std::string pathOf(int32_t unit);

}  // namespace seq

// One record to the output file on LUNLOG.
void logLine(const std::string& line);
