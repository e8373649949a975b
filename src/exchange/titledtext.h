// The start shared by the commands that make a file from a titled text:
// banner, step title, the external data text opened and its title line
// (A80) read and shown.
#pragma once

#include <fstream>
#include <string>

namespace exchange {

// False, with "ERROR READING START OF DATA FILE" shown and the task failed,
// when the text has no title line to read ("INPUT FILE name IS EMPTY" for
// a file of no byte). A byte-order mark at its start is passed over.
bool startTitledText(const std::string& code, const std::string& stepTitle, std::ifstream& in, std::string& title);

}  // namespace exchange
