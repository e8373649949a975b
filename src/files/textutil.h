// Fixed-length, blank-padded texts and plain arrays: every routine takes
// the number of characters or elements to work on; N of 0 or less does
// nothing (and LENTRM gives 0).
#pragma once

#include <cstdint>
#include <string>

#include "common/textfield.h"

int32_t LENTRM(const char* text, int32_t n);
void LJUST(char* text, int32_t n);
void RJUST(char* text, int32_t n);
void UPCASE(char* text, int32_t n);
// VALUE right-justified in 10 positions, then left-justified.
void INTCHR(int32_t value, char* text);
// Names of 10 characters; RESULT -1, 0 or 1.
void CMPNAM(const char* a, const char* b, int32_t& result);
void CMPSTR(const char* a, const char* b, int32_t& result, int32_t n);
// NAMES holds N consecutive 10-character names; INDEX from 1, or -99.
void FNDNAM(const char* names, const char* name, int32_t n, int32_t& index);
void BLANK(char* text, int32_t n);
void IZERO(int32_t* a, int32_t n);
void RZERO(float* a, int32_t n);
void IFILL(int32_t value, int32_t* a, int32_t n);
void WCOPY(const int32_t* from, int32_t* to, int32_t n);
void RCOPY(const float* from, float* to, int32_t n);
void CCOPY(const char* from, char* to, int32_t n);
void ISET30(int32_t& k);
// The bell character to the terminal unit when BELLON of the executive
// block is on.
void RNGBEL();

namespace textutil {

// std::string forms for the callers that hold their texts that way.
inline int32_t lentrm(const std::string& s) { return LENTRM(s.data(), static_cast<int32_t>(s.size())); }

}  // namespace textutil
