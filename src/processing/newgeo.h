// NEWGEO's work state, shared by its first pass (newgeo.cpp), the rebuild
// of the new file (newgeo_rebuild.cpp) and segment joining (newgeo_join.cpp).
// The address maps, the label list, the polygon-window queue, the area
// table and the names lists are kept in memory: the fixed scratch files
// and the display's lists belong to other commands.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "files/geofile.h"
#include "processing/geoout.h"

namespace processing::newgeo {

using Name = std::array<char, 10>;

struct Label {
  Name zone;
  float x, y;
};

struct PwEntry {
  float w[4];
  int32_t fstwa;
};

// A failure: its message is shown, then the failure exit is taken.
struct Failure {
  std::string message;
};

struct Work {
  int32_t option = 0;
  int32_t in = 0, out = 0, cmb = 0;
  GEOHDR src{};        // the input file's header
  std::string title;   // the input file's title
  int32_t wa = 0;      // next free word of the new file
  Window window;
  float tol = 0.0f;
  bool polygonFile = false, noZoneNames = false;
  std::unordered_map<int32_t, int32_t> segMap, polMap;
  std::vector<Label> labels;
  std::vector<PwEntry> queue;
  std::vector<Name> areaOf;  // option 21: area of TMPLST entry i at [i - 1]
  int32_t cmbFirst = 0;      // word address of the first area record
  // Option 31: each input polygon's references to the joined segments.
  std::unordered_map<int32_t, std::vector<int32_t>> joinedRefs;
  bool fastFormed = false;
  bool zoneNamesFormed = false, lineNamesFormed = false, siteNamesFormed = false;
};

Name name10(const char* s);
bool isName(const char* s, const char* what);
void setName(char* field, const char* what);

// Option 31's segments: throws Failure.
void joinSegments(Work& w);
// The second pass (addresses, centroids, fast polygons, names lists,
// header); throws Failure.
void rebuild(Work& w);

}  // namespace processing::newgeo
