// What the imports that make a file share: the new attribute file and its
// item names, and the end of a run: the body's failure, a fault of the file
// layer among them, shown, and the file the failed run made removed or left
// valid without attributes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace exchange {

// BODY's result; a fault of the file layer fails it with its text as
// MESSAGE, and so does a control character in the text read (with
// TEXTFAULT as MESSAGE when it is given), so the failed run's clean-up runs.
bool attemptImport(const std::function<bool()>& body, std::string& message, const std::string& textFault = "");

// True, with "INPUT FILE name IS EMPTY" as MESSAGE, when the file NAME (a
// program file name) is there and holds no byte.
bool emptyInput(const std::string& name, std::string& message);

// The task done when OK; otherwise MESSAGE shown, then, where the run made
// its file, UNDO done, and the task failed.
void endImport(bool ok, const std::string& message, bool made, const std::function<void()>& undo);

// The file a failed run was making on UNIT dropped: the unit closed and
// nothing put in place, so that a file it would replace stays as it was.
void dropMadeFile(int32_t unit);

// A new attribute file OUTPUT made on the first data unit (UNIT), MADE set
// once it is open, and a header with a blank title, no items and no
// attributes written.
void newAttributeFile(const std::string& output, int32_t& unit, bool& made);

// The item NAMES, 16 characters each, written after the header of the
// attribute file on UNIT; the header in memory holds N items, their
// records after the names.
void writeItemNames(int32_t unit, const char* names, int32_t n);

// The header of the attribute file on UNIT written again counting no
// attributes; a fault there logged.
void countNoAttributes(int32_t unit);

// The attribute file a failed run made on UNIT left valid without
// attributes, and without items where its names were not written yet:
// "FAULTY ATTRIBUTE FILE NOT USABLE" shown, the header written again and the
// file closed; a fault there logged and the unit closed after it.
void leaveWithoutAttributes(int32_t unit, bool namesWritten);

}  // namespace exchange
