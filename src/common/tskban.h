// The task banner every command writes first (only at debug level 1 and up).
#pragma once

#include <string>

void TSKBAN(const std::string& code);
