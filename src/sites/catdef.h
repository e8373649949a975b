// Steps the site catchment editor shares between its files: the working
// set, the current contour and the drawing of the current site.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace catdef {

// Units: the working file, a CAT file loaded or saved, the geographic
// file, the areas file and the search text.
int32_t workUnit();
int32_t catUnit();
int32_t geoUnit();
int32_t cmbUnit();
int32_t textUnit();

int32_t& ncsite();

// The ring under construction.
struct Buffer {
  std::vector<float> x, y;
};

struct Editor {
  int32_t site = 0;
  int32_t contour = 1;
  float x = 0.0f, y = 0.0f;  // the location given
  float weight = 0.0f;
  float symbol = 0.0f;  // symbol size, world units
  float h = 0.0f;       // label offset, world units
  Buffer ring;
};

// Each false after its message (TSKOK is the caller's).
bool fail(const std::string& message);

// Record N of the working file to and from CATCOM.
void readWork(int32_t n);
void writeWork(int32_t n);

// Contours (the current record, contour E.contour).
bool pickContour(Editor& e);
bool askRadius(float& r);
bool makeCircle(Editor& e, float r);
bool digitise(Editor& e);
void moveContour(Editor& e);
bool askWeight(float& w);
void orderContours();
bool addCircleContour(Editor& e);
bool addDigitisedContour(Editor& e);
bool deleteContour(Editor& e);
bool circleAll(Editor& e);

// Drawing of the current record.
int32_t editorColour();
void drawContours();
void drawSymbol(const Editor& e);
void drawLabel(const Editor& e);
void drawWeights(const Editor& e);
void drawSite(const Editor& e);
bool redrawAll(Editor& e);
bool drawEvery(Editor& e, int32_t what);  // 51 to 54
bool overlayFile(int32_t what);             // 57 to 59

// Display window choices 200 to 203.
bool windowOnAll();
bool windowOnSitesInWindow();
bool windowOnSite();
void fitWindow();

// Exports and the site search.
bool writeAreas(Editor& e);
bool writeGeographic(Editor& e, bool labels);
bool findPoints(Editor& e);

}  // namespace catdef
