// The command dispatcher: every command is reached by its six-letter code.
#pragma once

#include <cstdint>
#include <string>

// A command routine: its one argument is the OP CODE.
using CommandRoutine = void (*)(int32_t& opcode);

// Runs the command CODE with OPCODE; TSKOK tells the outcome. An unknown
// code, and any failure thrown inside the command, leave TSKOK 0. What a
// command that succeeds draws or clears goes on the record of drawings
// (executive/drawn.h). Every command leaves transformation 0 selected.
void DOTASK(const std::string& code, int32_t opcode);
// The sub-executive gate: only "REGDSP" passes; GATEOK tells the outcome.
void REGGAT(const std::string& code, int32_t opcode);

struct Command;

namespace dispatch {
// The routine of CODE, or null when no such command is built.
CommandRoutine find(const std::string& code);
// Puts another table in place of the command table (null restores it).
void useTable(const Command* table, size_t count);
}  // namespace dispatch
