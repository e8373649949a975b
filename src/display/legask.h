// Replies the legend definitions ask for: yes or no, a class number, and a
// class annotation of two lines of six characters.
#pragma once

#include <cstdint>
#include <string>

namespace display {

// 1 for yes, 0 for any other answer.
int32_t askYesNo(const std::string& prompt);
// Asks for a number in 1..N (from 1), showing OUT_OF_RANGE until one is;
// false after an escape.
bool askClassNumber(const std::string& prompt, int32_t n, const std::string& outOfRange, int32_t& k);
// Both lines of an annotation under the one prompt; false after an escape,
// the lines typed before it kept.
bool askAnnotation(const std::string& prompt, char (&lines)[2][6]);

}  // namespace display
