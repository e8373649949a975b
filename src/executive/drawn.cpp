/*
 * Keeps a bit mask of drawings in one state word. A successful command passes through note, which
 * sets or clears its bits, and the regeneration asks replayed about each drawing. While a
 * Replaying object lives, note changes nothing, so replayed commands cannot alter the record they
 * are driven by.
 */
#include "executive/drawn.h"

#include "common/exstat.h"
#include "common/textfield.h"

namespace drawn {

namespace {

// Set in the record from the map's start: the record is kept.
constexpr int32_t kKept = 1;
constexpr int32_t kAll = kGrid | kDescriptions | kZoneLegend | kSitesLegend | kSymbolKinds | kLinesLegend |
                         kLineKinds | kDiagrams | kCatchments | kTerritories | kGisLegend;
// The map viewport holds the grid frames and what site analysis draws.
constexpr int32_t kOnTheMap = kGrid | kCatchments | kTerritories;

// A count, not a flag, so that the end of an inner span does not reopen the record while an outer
// one lasts.
int depth = 0;

int32_t& word() { return state(kWord); }

void put(int32_t d) { word() |= d; }
void take(int32_t d) { word() &= ~d; }

// What CLRDSP OPCODE clears.
int32_t cleared(int32_t op) {
  const int32_t mtprog = state(st::MTPROG);
  switch (op) {
    case 101:
      // For these values of MTPROG opcode 101 takes nothing off the record.
      if (mtprog == 2 || mtprog == 5 || mtprog == 6 || mtprog == 10 || mtprog == 13) return 0;
      return kAll;
    case 1: return kAll;
    case 2: return kOnTheMap;
    case 11: return kZoneLegend;
    case 21: return kSitesLegend | kLinesLegend;
    case 22: return kSymbolKinds | kLineKinds;
    case 23: return kGisLegend;
    case 41: return kDescriptions;
    case 51: return kDiagrams;
    default: return 0;
  }
}

// What OPCODE of DSPSLG draws.
int32_t siteLegend(int32_t op) {
  switch (op) {
    case 1: return kSitesLegend;
    case 2: return kSymbolKinds;
    case 11: return kLinesLegend;
    case 12: return kLineKinds;
    default: return 0;
  }
}

}  // namespace

void note(const std::string& code, int32_t op) {
  if (depth > 0) return;
  const std::string c = textutil::trimmed(code);
  // Assigned, not added: the marks of the previous map go and only kKept remains.
  if (c == "NEWMAP") word() = kKept;
  else if (c == "CLRDSP") take(cleared(op));
  else if (c == "DSPGRD" && op == 10) put(kGrid);
  else if (c == "DSPDSC") put(kDescriptions);
  else if (c == "DSPLEG") put(kZoneLegend);
  else if (c == "DSPSLG") put(siteLegend(op));
  else if (c == "DSPDIA" && op == 301) put(kDiagrams);
  else if (c == "DSPDIA" && op == 2) take(kDiagrams);
  else if (c == "CATDEF" && op != 1000) put(kCatchments);
  else if (c == "TERDEF" && op == 15) put(kTerritories);
  else if (c == "DSPGLG") put(kGisLegend);
}

// Without kKept the answer is true for any drawing. With the word at 5, kKept and kDescriptions,
// the descriptions are replayed and the grid is not.
bool replayed(Drawing d) {
  const int32_t w = word();
  return (w & kKept) == 0 || (w & d) != 0;
}

Replaying::Replaying() { ++depth; }
Replaying::~Replaying() { --depth; }

}  // namespace drawn
