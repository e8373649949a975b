// The layers of DSPMAP and what they share while one call runs.
#pragma once

#include <cstdint>
#include <string>

namespace dspmap {

struct Call {
  int32_t option = 0;
  bool underlay = false;  // a polygon underlay is being drawn
  bool outline = true;    // polygon outlines are drawn
  float mapscl = 1.0f;    // world units per normalised unit in x
  char base[40];          // the geographic file being drawn
  char full[50];
};
extern Call call;

// Sets the current file names from a layout entry or a name slot.
void setFile(const char* base, const char* full);
// Opens the current file and checks its projection against MAPPRJ; false
// (after the message, TSKOK cleared) when it cannot be drawn.
bool openLayer();
// Shows MESSAGE and fails the command.
bool fail(const std::string& message);
// Entry K of the colour-index table (FILTYP 1 or 5) or of the style-index table.
int32_t mapped(int32_t k);
// COLOUR INDEX entry K, or STYLE INDEX entry K, by the table rule of the layers.
int32_t colourEntry(int32_t k);
int32_t styleEntry(int32_t k);
// Polyline colour from COLOUR INDEX entry K.
void lineColour(int32_t k);

// The layers; false after a failure message.
bool zonesLayer();
bool underlayLayer();
bool linesLayer();
bool sitesLayer();
void segmentOverlay();
void markerOverlay();
void namesOverlay();
void textString(const float box[4]);
// Options 31 to 33.
bool namedNetwork();
bool relevantNetworks();
bool relevantPolygons();

}  // namespace dspmap
