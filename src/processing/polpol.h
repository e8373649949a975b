// The polygon overlay's zone list file: per output zone a line with its
// name (10 characters) and code count (I10), then a line of its codes
// (I11 each). It is kept after the run; TARVO2.TMP is the catchment
// editor's, so the overlay has a name of its own.
#pragma once

#include <string>

namespace polpol {

constexpr const char* kZoneList = "POLZONES.TMP";
// The host path of the zone list in the current directory.
std::string zoneListPath();

}  // namespace polpol
