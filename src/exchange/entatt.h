// Attribute import from the standard attribute text.
#pragma once

#include <string>

namespace exchange {

// ENTATT's run with its files named: INPUT the standard attribute text,
// OUTPUT the new attribute file. Result in EXECOM.TSKOK.
void importAttributes(const std::string& input, const std::string& output);

}  // namespace exchange
