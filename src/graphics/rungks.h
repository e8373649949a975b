// Device set-up helpers of RUNGKS, open to the other graphics commands.
#pragma once

#include <string>

#include "graphics/devfile.h"

namespace graphics {

// Reads the device file NAME (a program file name) into IMAGE. On failure
// MESSAGE says why; the file is closed on every path.
bool readDeviceFile(const std::string& name, dev::Image& image, std::string& message);

// Fills CURDEV, WSLUT, KCOLOR and the state words from a device image and
// reads the marker files it names. Returns the message of the first
// failure, or "" on success.
std::string applyDevice(const dev::Image& image);

}  // namespace graphics
