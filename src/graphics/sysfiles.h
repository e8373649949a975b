// What the graphics commands take from the file-naming layer and the
// stamps: the name slots of each file type and the identification stamp.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace graphics {

// Full and base names of the input and output slots of file type TYPE (1..30).
std::string inputFullName(int type);
std::string outputFullName(int type);
void setInputFullName(int type, const std::string& name);
void setOutputFullName(int type, const std::string& name);
void setInputBaseName(int type, const std::string& name);
void setOutputBaseName(int type, const std::string& name);

// Writes WORDS as the whole word-addressed file NAME (a program file
// name): first to a temporary file beside it, which then takes its place,
// so the file is replaced only by a complete one. False, with the reason
// in the output file, when that fails.
bool writeWholeFile(int32_t unit, const std::string& name, const std::vector<int32_t>& words);

// The 20-character stamp of a header written now.
std::string stampNow();

}  // namespace graphics
