// What the graphics commands share for the files they name and write: the
// name slots of the file-naming layer as opened, and whole-file writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/wafile.h"

namespace graphics {

// The input and output full names of file type K (1..30), as the naming
// layer keeps them (50 characters, blank-padded).
std::string inputName(int32_t k);
std::string outputName(int32_t k);

// Writes WORDS as the whole word-addressed file NAME (a program file
// name); the layer replaces the old file only by a complete one. False,
// with the reason in the output file, when that fails.
bool writeWholeFile(int32_t unit, const std::string& name, const std::vector<int32_t>& words);

// After a fault of the word-addressed layer on UNIT: closes it, a second
// fault aside, and writes the reason to the output file.
void closeAfterFault(int32_t unit, const WaError& e);

}  // namespace graphics
