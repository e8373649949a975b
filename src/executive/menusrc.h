// The menu source language: a readable text form of the menu tree that
// compiles into the menu file, and the dump of a menu file back to it.
// docs/menu.md describes the language.
#pragma once

#include <string>

namespace menu {

// Compiles SOURCE into a new menu file NAME. False with ERROR naming the
// source line ("line 12: ...") when the source is wrong; nothing is written then.
bool compile(const std::string& source, const std::string& name, std::string& error);

// The menu file NAME as source text, every node reachable from the root,
// labelled by its word address. Throws std::runtime_error (or WaError) on a
// file that is not a sound menu file.
std::string dump(const std::string& name);

}  // namespace menu
