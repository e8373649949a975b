// The run of the points, segments and polygons overlays: each input opened
// and refused when it holds nothing to overlay, the output opened with its
// header and finished with its title and window, and a fault of the file
// layer taken to the failure exit.
#pragma once

#include <cstdint>
#include <string>

#include "files/geofile.h"
#include "processing/ovlcmd.h"

namespace overlay {

// The banner of CODE and its TITLE; true for the options of the points and
// segments overlays (1, 10, 11, 101 and 111), false after "PARAM CODE"
// for any other.
bool startOverlay(const std::string& code, const std::string& title, int32_t option);

// Opens input FULL on UNIT into HDR (as openInput); false where it cannot
// be read, or, after the message NONE, where HDR's COUNT is below 1.
bool openHolding(int32_t unit, const char* full, GEOHDR& hdr, int32_t GEOHDR::*count, const char* none);

// The output FULL made on the output unit with OUT as its header; WA is
// left past the header.
void openOutput(const char* full, const GEOHDR& out, int32_t& wa);

// The output's title asked as a KIND file, OUT given WINDOW and written as
// the header, and every unit closed.
void finishOutput(const char* kind, const Window& window, GEOHDR& out);

// RUN with OPTION; a fault of the file layer is logged and shown, CLEANUP
// (where given) done, and the failure exit taken with OUT.
void runCommand(void (*run)(int32_t), int32_t option, const GEOHDR& out, void (*cleanup)() = nullptr);

}  // namespace overlay
