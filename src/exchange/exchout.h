// What the readers of other systems' geographic formats share: the records
// they write, the running map window, the polygon windows gathered in memory
// and copied as one partition, and the names lists made from the names
// written.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace exchange::out {

// Capacities of one record.
inline constexpr int32_t kSegmentPoints = 5000;
inline constexpr int32_t kFastPoints = 20000;
inline constexpr int32_t kImportPoints = 50000;

// TEXT cut or blank-padded to N characters.
std::string fixed(std::string_view text, size_t n);

class Writer {
 public:
  // UNIT is the open geographic file; WA the caller's running word address.
  Writer(int32_t unit, int32_t& wa);

  // A point named by its 40 characters.
  void point(std::string_view name40, float x, float y);
  // A segment with zones "OUTSIDE" on both sides; LINE of 10 characters
  // ("OUTSIDE" is replaced by its running number). N at most 5,000.
  void segment(std::string_view line, const float* x, const float* y, int32_t n);
  // A line of N points cut into segments of at most 5,000 points, each
  // starting at the last point of the one before.
  void line(std::string_view name, const float* x, const float* y, int32_t n);
  // A fast polygon of N points (closed by the caller, at most 20,000) with
  // its polygon window kept for windows().
  void fast(std::string_view name, const float* x, const float* y, int32_t n, float fval);

  // The names lists: false after "TOO MANY ZONE NAMES" or "TOO MANY SITES
  // NAMES". Site names take the first WIDTH characters of each point name
  // (10, then blanks to 16, or 16).
  bool zoneNames();
  bool siteNames(int width);
  // The polygon-window partition.
  void windows();
  // The running window into the header.
  void setWindow();

  int32_t points() const;

 private:
  void widen(float x, float y);
  int32_t unit_;
  int32_t& wa_;
  float win_[4];
  std::vector<float> pwn_;         // 4 per fast polygon
  std::vector<int32_t> fstwa_;
  std::vector<std::string> fastNames_, pointNames_;
};

// Keeps points 1, 1 + step, ... up to N of a closed ring, step (N - 1) div
// 20,000 + 1; the kept ring ends on its first point. Returns the count kept,
// and DROPPED tells whether any point went.
int32_t thin(float* x, float* y, int32_t n, bool& dropped);

// The rings of one polygon record of N points (ATLAS, IDRISI): a ring ends
// where it comes back to its own first point; a return to the record's first
// point just after a ring is passed over; a rest of more than two points is
// a ring of its own. Ring k is named RINGNAME(k) (from 1); a ring beyond
// 20,000 points drops the rest of the record with its message, naming the
// record by NAME.
void rings(Writer& w, const float* x, const float* y, int32_t n, std::string_view name,
           const std::function<std::string(int32_t)>& ringName);

// Reads a host file named by a slot's full name (resolving system names);
// false when it cannot be opened.
bool readInput(const std::string& name, std::string& text);

}  // namespace exchange::out
