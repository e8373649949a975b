// The LOC file of the location-allocation register.
#pragma once

#include <string>

#include "sites/loccom.h"

namespace loc {

// The file's bytes for register L.
std::string locBytes(const LocCom& L, const std::string& title, const std::string& attName);
// Writes the file at HOSTPATH through the whole-file builds; false on a
// host failure.
int32_t locSave(const LocCom& L, const std::string& hostPath, const std::string& title, const std::string& attName);
// Reads DATA into L; the message of the first fault, or empty. L changes
// only when the whole file is sound.
std::string locParse(LocCom& L, const std::string& data, const std::string& attName, int32_t maxSites);
std::string locRestore(LocCom& L, const std::string& hostPath, const std::string& attName, int32_t maxSites);

}  // namespace loc
