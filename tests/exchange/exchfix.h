// What the exchange-format reader tests share: a run of ENTGEO on a small
// fixture, with scripted replies, and the whole resulting file read back.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "common/execom.h"
#include "exchange/entgeo.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/wafile.h"
#include "support.h"

namespace exch {

// Imports a small text fixture into a geographic file and reads the whole result back into plain
// vectors. Import::run writes IN.DAT, calls importGeographic with the reader for the option, notes
// the outcome and passes OUT.GEO to readGeo, while Replies answers the prompts from a queue. The
// file layer's readers leave each record in shared globals such as GEOCUR, GEOTXT and XBUF, so
// readGeo copies a record out before it reads the next.
struct Replies : Shown {
  std::deque<std::string> answers;  // in order; the title when none is left
  std::vector<std::string> prompts;
  void askString(const std::string& prompt, std::string& text, int32_t& len) override {
    prompts.push_back(prompt);
    std::string a = "EXCHANGE TITLE";
    if (!answers.empty()) {
      a = answers.front();
      answers.pop_front();
    }
    text = a;
    // The text is padded to 80 characters, while len reports the length of the answer before
    // padding.
    text.resize(80, ' ');
    len = static_cast<int32_t>(a.size());
  }
};

// Takes a length because the fixed-width fields are padded with blanks and need not end in a NUL.
inline std::string trim(const char* s, size_t n) {
  std::string r(s, n);
  while (!r.empty() && r.back() == ' ') r.pop_back();
  return r;
}

struct Pt {
  std::string name;
  float x, y;
};
struct Seg {
  std::string line, left, right;
  int32_t id;
  std::vector<float> x, y;
};
struct Fast {
  std::string name;
  std::vector<float> x, y;
};
struct Win {
  float w[4];
  int32_t fstwa;
};

// The file as read back.
struct GeoFile {
  GEOHDR h{};
  std::string title;
  std::vector<Pt> points;
  std::vector<Seg> segments;
  std::vector<Fast> fasts;
  // Entry i is the word address at which fasts[i] starts, kept for comparison with the address
  // stored in its window.
  std::vector<int32_t> fastWa;
  std::vector<Win> windows;
  std::vector<std::string> zoneNames, siteNames;
};

// wa is this function's own copy. It moves on with each 16-byte read, so the caller's address
// stays as it was.
inline std::vector<std::string> namesAt(int32_t unit, int32_t wa, int32_t n) {
  std::vector<std::string> v;
  char e[16];
  for (int32_t i = 0; i < n; ++i) {
    WAGETC(unit, e, 16, wa);
    v.push_back(trim(e, 16));
  }
  return v;
}

inline GeoFile readGeo(const std::string& name) {
  GeoFile g;
  const int32_t unit = EXECOM.LUNGEO;
  int32_t status = -1;
  GEORHD(unit, -1, name, status);
  EXPECT_EQ(status, 0);
  // After a failed open the caller gets an empty GeoFile with a zero header, and no record is
  // read.
  if (status != 0) return g;
  g.h = GEOCUR.HDR;
  g.title = trim(GEOTXT.FTITLE, 80);
  int32_t wa = g.h.WAPNT;
  for (int32_t i = 0; i < g.h.NPNT; ++i) {
    GEORPT(unit, wa);
    g.points.push_back({trim(GEOTXT.PNTNAM, 40), GEOCUR.PX, GEOCUR.PY});
  }
  wa = g.h.WASEG;
  for (int32_t i = 0; i < g.h.NSEG; ++i) {
    GEORSG(unit, wa);
    g.segments.push_back({trim(GEOTXT.LINNAM, 10), trim(GEOTXT.LZONE, 10), trim(GEOTXT.RZONE, 10), GEOCUR.SEGID,
                          std::vector<float>(XBUF, XBUF + GEOCUR.NPTS), std::vector<float>(YBUF, YBUF + GEOCUR.NPTS)});
  }
  wa = g.h.WAFAST;
  for (int32_t i = 0; i < g.h.NFAST; ++i) {
    // Noted before GEORFP, which moves wa on to the next polygon.
    g.fastWa.push_back(wa);
    GEORFP(unit, wa);
    g.fasts.push_back({trim(GEOTXT.FSTNAM, 10), std::vector<float>(FSTXY.FX, FSTXY.FX + GEOCUR.NPTF),
                       std::vector<float>(FSTXY.FY, FSTXY.FY + GEOCUR.NPTF)});
  }
  wa = g.h.WAPWND;
  // There is one window for each fast polygon, so NFAST counts both.
  for (int32_t i = 0; i < g.h.NFAST; ++i) {
    GEORPW(unit, wa);
    Win w;
    std::memcpy(w.w, GEOCUR.PWWIND, sizeof w.w);
    w.fstwa = GEOCUR.FSTWA;
    g.windows.push_back(w);
  }
  g.zoneNames = namesAt(unit, g.h.WAZNAM, g.h.NZNAM);
  g.siteNames = namesAt(unit, g.h.WASNAM, g.h.NSNAM);
  WACLOS(unit);
  return g;
}

// One import of TEXT by OPTION; MID, when given, is the type-17 input.
struct Import : testing::Test, InScratch {
  Replies ui;
  GeoFile g;
  int32_t ok = -1;

  void run(int32_t option, const std::string& text, const std::string* mid = nullptr) {
    put("IN.DAT", text);
    if (mid) {
      put("IN.PRM", *mid);
      std::string full = "IN.PRM";
      full.resize(filnam::kFull, ' ');
      std::memcpy(filnam::inputFull(17), full.data(), filnam::kFull);
    }
    EXECOM.TRCLEV = 2;
    ui.titles.clear();
    exchange::importGeographic(option, "IN.DAT", "OUT.GEO", exchange::geoReaderFor(option));
    // Taken before the file is read back, so it is the outcome of the import itself.
    ok = EXECOM.TSKOK;
    g = readGeo("OUT.GEO");
  }
  bool shown(const std::string& m) const {
    for (const auto& s : ui.messages)
      if (s == m) return true;
    return false;
  }
  std::string messages() const {
    std::string r;
    for (const auto& s : ui.messages) r += "[" + s + "]";
    return r;
  }
  // Every polygon window is its fast polygon's extent and address.
  void windowsMatch() const {
    // Equal counts are required first, since the loop uses one index for polygons, windows and
    // addresses.
    ASSERT_EQ(g.windows.size(), g.fasts.size());
    for (size_t i = 0; i < g.fasts.size(); ++i) {
      const Fast& f = g.fasts[i];
      float w[4];
      PTSWND(w, static_cast<int32_t>(f.x.size()), f.x.data(), f.y.data());
      // Compared exactly: the stored window must be the very floats PTSWND gives for the points
      // read back.
      for (int k = 0; k < 4; ++k) EXPECT_EQ(g.windows[i].w[k], w[k]) << i;
      EXPECT_EQ(g.windows[i].fstwa, g.fastWa[i]);
    }
  }
};

}  // namespace exch
