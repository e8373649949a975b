// The polygon overlay's zone list file: per output zone a line with its
// name (10 characters) and code count (I10), then a line of its codes
// (I11 each). It is kept after the run; TARVO2.TMP is the catchment
// editor's, so the overlay has a name of its own.
#pragma once

#include <cstdint>
#include <string>

namespace polpol {

constexpr const char* kZoneList = "POLZONES.TMP";
// One entry read back from its two lines: NAME (10 characters), N codes
// (0 to 10) into CODES.
void zoneEntry(const std::string& head, const std::string& list, char* name, int32_t& n, int32_t* codes);
// The host path of the zone list in the current directory.
std::string zoneListPath();

}  // namespace polpol
