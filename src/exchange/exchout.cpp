/*
 * Lays out each map feature in the shared GEOCUR, GEOTXT and coordinate buffers and has it written
 * at the caller's running word address. Alongside the writes, Writer gathers names, polygon
 * windows and polygon addresses in memory, because the names lists and the window partition can be
 * made only from features already written. Features therefore go first, then the names lists and
 * windows(), with setWindow() after the last coordinate. thin() and rings() fit polygons to the
 * capacity of one fast record before they reach fast().
 */
#include "exchange/exchout.h"

#include <algorithm>
#include <cstring>

#include "common/execom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "exchange/textlines.h"
#include "files/geofile.h"
#include "files/namlst.h"
#include "files/pathres.h"
#include "files/textutil.h"
#include "files/wafile.h"

namespace exchange::out {

std::string fixed(std::string_view text, size_t n) {
  std::string r(text.substr(0, std::min(n, text.size())));
  r.resize(n, ' ');
  return r;
}

namespace {

// FROM must not view TO, because the blanks go down before the copy. No terminating zero is added.
void put(char* to, std::string_view from, size_t n) {
  std::memset(to, ' ', n);
  std::memcpy(to, from.data(), std::min(n, from.size()));
}

// Sorted, compacted and written at WA; the count left.
int32_t writeList(int32_t unit, std::vector<std::string>& entries, int32_t& wa, const char* heading) {
  // Every entry must hold at least 16 characters, since 16 bytes are copied from each whatever its
  // length.
  std::vector<char> flat(entries.size() * 16);
  for (size_t i = 0; i < entries.size(); ++i) std::memcpy(flat.data() + i * 16, entries[i].data(), 16);
  auto* list = reinterpret_cast<char(*)[16]>(flat.data());
  int32_t n = static_cast<int32_t>(entries.size());
  SRTNAM(list, n);
  // N may shrink here, so the write, the listing and the returned count all use the value left
  // after this call.
  UNQNAM(list, n);
  if (n > 0) WAPUTC(unit, list[0], 16 * n, wa);
  if (EXECOM.DBGLEV > 3) {
    logLine(heading);
    for (int32_t i = 0; i < n; i += 10) {
      std::string line = " ";
      for (int32_t k = i; k < n && k < i + 10; ++k) line.append(list[k], 10);
      logLine(line);
    }
  }
  return n;
}

}  // namespace

Writer::Writer(int32_t unit, int32_t& wa) : unit_(unit), wa_(wa) {
  // The window starts inside out, minimums at RMISS and maximums at its negative. This relies on
  // RMISS being larger than any coordinate, so that the first widen() replaces all four.
  const float m = EXECOM.RMISS;
  win_[0] = m;
  win_[1] = -m;
  win_[2] = m;
  win_[3] = -m;
}

void Writer::widen(float x, float y) {
  win_[0] = std::min(win_[0], x);
  win_[1] = std::max(win_[1], x);
  win_[2] = std::min(win_[2], y);
  win_[3] = std::max(win_[3], y);
}

int32_t Writer::points() const { return GEOCUR.HDR.NPNT; }

void Writer::point(std::string_view name40, float x, float y) {
  GEOHDR& h = GEOCUR.HDR;
  // Tested before the count goes up, so the partition's address is taken once, at the first point.
  if (h.NPNT == 0) h.WAPNT = wa_;
  ++h.NPNT;
  put(GEOTXT.PNTNAM, name40, 40);
  GEOCUR.PX = x;
  GEOCUR.PY = y;
  GEOCUR.NFCP = 0;
  GEOWPT(unit_, wa_);
  pointNames_.emplace_back(GEOTXT.PNTNAM, 16);
  widen(x, y);
}

void Writer::segment(std::string_view line, const float* x, const float* y, int32_t n) {
  GEOHDR& h = GEOCUR.HDR;
  if (h.NSEG == 0) h.WASEG = wa_;
  ++h.NSEG;
  GEOCUR.SEGID = h.NSEG;
  put(GEOTXT.LZONE, "OUTSIDE", 10);
  put(GEOTXT.RZONE, "OUTSIDE", 10);
  put(GEOTXT.LINNAM, line, 10);
  if (std::memcmp(GEOTXT.LINNAM, "OUTSIDE   ", 10) == 0) INTCHR(h.NSEG, GEOTXT.LINNAM);
  GEOCUR.SEGMRK = 0;
  GEOCUR.LPOLWA = GEOCUR.RPOLWA = 0;
  GEOCUR.NFCS = 0;
  GEOCUR.ADRFLG = 0;
  GEOCUR.NPTS = n;
  std::copy_n(x, n, XBUF);
  std::copy_n(y, n, YBUF);
  GEOWSG(unit_, wa_);
  h.XS = std::max(h.XS, n);
  for (int32_t i = 0; i < n; ++i) widen(x[i], y[i]);
}

void Writer::line(std::string_view name, const float* x, const float* y, int32_t n) {
  // With N = 12,000 the segments cover indexes 0-4999, 4999-9998 and 9998-11999; stepping by COUNT
  // - 1 repeats the joint, so the pieces stay connected.
  int32_t first = 0;
  for (;;) {
    const int32_t count = std::min(kSegmentPoints, n - first);
    segment(name, x + first, y + first, count);
    if (first + count >= n) break;
    first += count - 1;
  }
}

void Writer::fast(std::string_view name, const float* x, const float* y, int32_t n, float fval) {
  GEOHDR& h = GEOCUR.HDR;
  if (h.NFAST == 0) h.WAFAST = wa_;
  ++h.NFAST;
  h.XF = std::max(h.XF, n);
  float w[4];
  // W comes back as X minimum, X maximum, Y minimum, Y maximum, hence the pairs 0, 2 and 1, 3
  // below.
  PTSWND(w, n, x, y);
  widen(w[0], w[2]);
  widen(w[1], w[3]);
  pwn_.insert(pwn_.end(), w, w + 4);
  // Taken before GEOWFP is handed wa_, so that the window record points at the start of this
  // polygon.
  fstwa_.push_back(wa_);
  put(GEOTXT.FSTNAM, name, 10);
  GEOCUR.NPTF = n;
  GEOCUR.FVAL = fval;
  GEOCUR.NFCF = 0;
  std::copy_n(x, n, FSTXY.FX);
  std::copy_n(y, n, FSTXY.FY);
  GEOWFP(unit_, wa_);
  fastNames_.emplace_back(GEOTXT.FSTNAM, 10);
  // writeList() copies 16 characters an entry, so the 10-character name is filled out with blanks.
  fastNames_.back().resize(16, ' ');
}

bool Writer::zoneNames() {
  SHWTTL(1, "SET UP ZONE NAMES LIST");
  GEOHDR& h = GEOCUR.HDR;
  h.WAZNAM = wa_;
  if (h.NFAST > EXECOM.MAXITM) {
    SHWMSG("TOO MANY ZONE NAMES");
    return false;
  }
  h.NZNAM = writeList(unit_, fastNames_, wa_, " ZONE NAMES");
  return true;
}

bool Writer::siteNames(int width) {
  SHWTTL(1, "SET UP SITE NAMES LIST");
  GEOHDR& h = GEOCUR.HDR;
  h.WASNAM = wa_;
  if (h.NPNT > EXECOM.MAXITM) {
    SHWMSG("TOO MANY SITES NAMES");
    return false;
  }
  // Blanking comes before the list is made, so names that differ only beyond WIDTH become equal
  // and count as duplicates.
  if (width < 16)
    for (std::string& e : pointNames_) std::fill(e.begin() + width, e.end(), ' ');
  h.NSNAM = writeList(unit_, pointNames_, wa_, " SITES NAMES");
  return true;
}

void Writer::windows() {
  GEOHDR& h = GEOCUR.HDR;
  h.WAPWND = wa_;
  for (size_t i = 0; i < fstwa_.size(); ++i) {
    std::copy_n(pwn_.data() + 4 * i, 4, GEOCUR.PWWIND);
    GEOCUR.FSTWA = fstwa_[i];
    GEOWPW(unit_, wa_);
  }
}

void Writer::setWindow() {
  GEOHDR& h = GEOCUR.HDR;
  h.WXMIN = win_[0];
  h.WXMAX = win_[1];
  h.WYMIN = win_[2];
  h.WYMAX = win_[3];
}

int32_t thin(float* x, float* y, int32_t n, bool& dropped) {
  dropped = false;
  if (n <= kFastPoints) return n;
  // For N = 40,000 the step is 2 and indexes 0 to 39,998 fill all 20,000 places, so the last kept
  // point gives way to the closing one. For N = 20,001 the step is also 2, but index 20,000 is
  // reached and 10,001 points stay.
  const int32_t step = (n - 1) / kFastPoints + 1;
  int32_t kept = 0, last = 0;
  for (int32_t i = 0; i < n; i += step) {
    x[kept] = x[i];
    y[kept] = y[i];
    ++kept;
    last = i;
  }
  dropped = true;
  if (last != n - 1) {
    // The ring ends on its closing point, in the last place when full.
    if (kept == kFastPoints) --kept;
    x[kept] = x[n - 1];
    y[kept] = y[n - 1];
    ++kept;
  }
  return kept;
}

void rings(Writer& w, const float* x, const float* y, int32_t n, std::string_view name,
           const std::function<std::string(int32_t)>& ringName) {
  std::vector<float> rx, ry;
  rx.reserve(static_cast<size_t>(std::min(n, kFastPoints)) + 1);
  ry.reserve(rx.capacity());
  int32_t ring = 0;
  auto write = [&]() {
    if (rx.back() != rx.front() || ry.back() != ry.front()) {
      // A ring that fills the record closes on its last place.
      if (static_cast<int32_t>(rx.size()) == kFastPoints) {
        rx.pop_back();
        ry.pop_back();
      }
      rx.push_back(rx.front());
      ry.push_back(ry.front());
    }
    ++ring;
    w.fast(ringName(ring), rx.data(), ry.data(), static_cast<int32_t>(rx.size()), 1.0f);
    rx.clear();
    ry.clear();
  };
  for (int32_t i = 0; i < n; ++i) {
    if (static_cast<int32_t>(rx.size()) == kFastPoints) {
      SHWMSG("TOO MANY POINTS IN POLY " + fixed(name, 10) + " DROPPED!");
      return;
    }
    rx.push_back(x[i]);
    ry.push_back(y[i]);
    // More than two points are required, so a vertex repeated right at the start does not close
    // the ring.
    if (rx.size() > 2 && x[i] == rx.front() && y[i] == ry.front()) {
      write();
      // For A B C A D E F D A the rings are A B C A and D E F D; the final A is skipped here, or
      // it would begin a third ring.
      if (i + 1 < n && x[i + 1] == x[0] && y[i + 1] == y[0]) ++i;
    }
  }
  if (rx.size() > 2) write();
}

bool readInput(const std::string& name, std::string& text) {
  files::ResolvedPath path = files::resolvePath(name);
  return path.ok() && readWholeFile(path.path, text);
}

}  // namespace exchange::out
