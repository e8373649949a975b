// LOCATE's steps shared between its files.
#pragma once

#include <cstdint>
#include <string>

#include "sites/loccom.h"

namespace loc {

// The menu texts of the 63 items (index 1..64).
extern const char* const kItemText[65];
// Closes the GEO units and clears the task status after MESSAGE (if any).
void failTask(const std::string& message);
// The current solution has an allocation in DISTAB and ALLOC.
bool hasAllocation(const LocCom& L);
void setup1000(LocCom& L);
void repeats1010(LocCom& L);
void demand1001(LocCom& L);
void toGeo1100(LocCom& L);
void toCmb1300(LocCom& L);
void LOCRPT(LocCom& L);
void LOCHDG(const LocCom& L, int32_t solution, int32_t page);
// The default site name SITE001 ...
std::string siteName(int32_t j);
std::string padded(const std::string& s, size_t n);

}  // namespace loc

void LOCATE(int32_t& option);
