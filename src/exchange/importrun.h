// The end of a run of the imports that make a file: the body's failure, a
// fault of the file layer among them, shown, and the file the failed run
// made removed or left valid without attributes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace exchange {

// BODY's result; a fault of the file layer fails it with its text as MESSAGE.
bool attemptImport(const std::function<bool()>& body, std::string& message);

// The task done when OK; otherwise MESSAGE shown, then, where the run made
// its file, UNDO done, and the task failed.
void endImport(bool ok, const std::string& message, bool made, const std::function<void()>& undo);

// The file OUTPUT a failed run made on UNIT closed, a fault of the close only
// logged, and removed.
void removeMadeFile(int32_t unit, const std::string& output);

// The attribute file a failed run made on UNIT left valid without
// attributes, and without items where its names were not written yet:
// "FAULTY ATTRIBUTE FILE NOT USABLE" shown, the header written again and the
// file closed; a fault there logged and the unit closed after it.
void leaveWithoutAttributes(int32_t unit, bool namesWritten);

}  // namespace exchange
