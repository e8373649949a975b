// What the user's picks have drawn beside the map since it was started and
// nothing has cleared since: the regeneration replays a grid, the
// descriptions, a legend, the diagrams, the catchments or the territories
// only when they are on this record. The record is a state word of its own,
// so the checkpoint and saved maps carry it; a map saved before it was kept
// (the word 0) replays by the state flags alone.
#pragma once

#include <cstdint>
#include <string>

namespace drawn {

enum Drawing : int32_t {
  kGrid = 1 << 1,
  kDescriptions = 1 << 2,
  kZoneLegend = 1 << 3,
  kSitesLegend = 1 << 4,
  kSymbolKinds = 1 << 5,
  kLinesLegend = 1 << 6,
  kLineKinds = 1 << 7,
  kDiagrams = 1 << 8,
  kCatchments = 1 << 9,
  kTerritories = 1 << 10,
  kGisLegend = 1 << 11,
};

// The state word that holds the record.
constexpr int kWord = 49;

// The command CODE with OPCODE has just succeeded: what it drew goes on the
// record, what it cleared comes off. Nothing changes while the display is
// regenerated, which only draws what is on the record already.
void note(const std::string& code, int32_t opcode);

// Whether the regeneration replays D.
bool replayed(Drawing d);

// Marks the span of a regeneration.
class Replaying {
 public:
  Replaying();
  ~Replaying();
  Replaying(const Replaying&) = delete;
  Replaying& operator=(const Replaying&) = delete;
};

}  // namespace drawn
