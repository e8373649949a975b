// The attribute expression evaluator: "(#1+#2)/2 >100 <5000" over the
// primary attribute file, one value per item, column by column.
#pragma once

#include <cstdint>
#include <string>

namespace attexp {
// The expression buffer: what was typed, blank-padded; the last two
// characters are the appended "+0".
constexpr int32_t kLength = 300;
// Operand and operator stacks, pending tokens.
constexpr int32_t kStack = 80;
constexpr int32_t kPending = 5;
}  // namespace attexp

// Evaluates EXPRESSION (what was typed, at most 298 characters) over the
// primary attribute file into RESULT (room for its item count). ERROR is
// true when the expression was refused; CODE is 0 or the code of the
// message shown (39, division by zero, is shown and cleared).
void ATTEXP(const std::string& expression, float* result, bool& error, int32_t& code);
// The same over the input attribute file of TYPE (3 primary, 4 secondary).
void ATTEXP(const std::string& expression, float* result, bool& error, int32_t& code, int32_t type);
// Shows the message of CODE (1-41) in the warning box; other codes nothing.
void EXPERR(int32_t code);

namespace attexp {
// The message of CODE, empty outside 1-41.
std::string message(int32_t code);
}  // namespace attexp
