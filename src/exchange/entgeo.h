// Geographic import: ENTGEO makes a new geographic file and hands the
// reading to one format reader chosen by its option; every reader keeps the
// same contract.
#pragma once

#include <cstdint>
#include <string>

namespace exchange {

// READER(STATUS, OPTION, WA): STATUS 0 when the reader completed its part
// of the file, else 99. WA is the next free word address of the output
// file on EXECOM.LUNGEO, 102 on entry, and comes back past the last word
// written. The reader sets the window, the partitions it writes and their
// counts in GEOCUR.HDR.
using GeoReader = void (*)(int32_t& status, int32_t option, int32_t& wa);

// The reader of an option, or null when the option names none.
GeoReader geoReaderFor(int32_t option);

// The command's run with its files named: OUTPUT is the new geographic
// file, INPUT the data file for the readers that take the user's file.
// READER null stands for an option outside the map. Result in EXECOM.TSKOK.
void importGeographic(int32_t option, const std::string& input, const std::string& output, GeoReader reader);

// The input data file of the current run of ENTGEO (the readers open it).
const std::string& geoInputName();

}  // namespace exchange

// Reader of the standard geographic data text (options 1 and 2).
void STDGEO(int32_t& status, int32_t option, int32_t& wa);
