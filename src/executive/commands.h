// The command table behind the dispatcher.
#pragma once

#include <span>

#include "executive/dispatch.h"

struct Command {
  const char* code;
  CommandRoutine run;
};

std::span<const Command> commandTable();
