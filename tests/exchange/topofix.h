// What the tests of the topology readers share: replies to the prompts, a
// run of ENTGEO on named inputs and the new file read back whole.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "common/execom.h"
#include "common/mapcom.h"
#include "exchange/entgeo.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/wafile.h"
#include "support.h"

namespace topofix {

// The prompts get the queued replies in turn, then the offered default.
struct Replies : Shown {
  std::deque<std::string> replies;
  std::vector<std::string> prompts;
  void askString(const std::string& prompt, std::string& text, int32_t& len) override {
    prompts.push_back(prompt);
    if (!replies.empty()) {
      text = replies.front();
      replies.pop_front();
    }
    len = static_cast<int32_t>(text.size());
  }
};

inline std::string trim(const char* s, size_t n) {
  std::string t(s, n);
  t.erase(t.find_last_not_of(' ') + 1);
  return t;
}

struct Seg {
  std::string left, right, line;
  int32_t id = 0;
  std::vector<int32_t> codes;
  std::vector<float> x, y;
};
struct Pnt {
  std::string name;
  float x = 0, y = 0;
  std::vector<int32_t> codes;
};
struct Zon {
  std::string name;
  std::vector<int32_t> codes;
};

// A record with TEXTS placed at their 1-based columns, blank elsewhere.
inline std::string rec(std::initializer_list<std::pair<size_t, std::string>> texts, size_t width = 0) {
  std::string r(width, ' ');
  for (auto& [col, t] : texts) {
    if (r.size() < col - 1 + t.size()) r.resize(col - 1 + t.size(), ' ');
    r.replace(col - 1, t.size(), t);
  }
  return r;
}

// V with D implied decimals, signed, right-justified in W columns.
inline std::string implied(double v, int w, int d) {
  char b[40];
  std::snprintf(b, sizeof b, "%+.0f", std::round(v * std::pow(10.0, d)));
  std::string s(b);
  if (s == "-0") s = "+0";
  return std::string(w > static_cast<int>(s.size()) ? w - s.size() : 0, ' ') + s;
}

struct Topo : testing::Test, InScratch {
  Replies ui;
  GEOHDR h{};
  std::string title;
  std::vector<Seg> segs;
  std::vector<Pnt> pts;
  std::vector<Zon> zones;

  // Runs ENTGEO OPTION on the data file INPUT; true when it succeeded (the
  // new file then read back).
  bool import(int32_t option, const std::string& input = "IN.DAT") {
    segs.clear();
    pts.clear();
    zones.clear();
    exchange::importGeographic(option, input, "OUT.GEO", exchange::geoReaderFor(option));
    if (EXECOM.TSKOK != 1) return false;
    const int32_t unit = EXECOM.LUNGEO;
    int32_t status = -1;
    GEORHD(unit, -1, "OUT.GEO", status);
    EXPECT_EQ(status, 0);
    h = GEOCUR.HDR;
    title = trim(GEOTXT.FTITLE, 80);
    int32_t wa = h.WASEG;
    for (int32_t i = 0; i < h.NSEG; ++i) {
      GEORSG(unit, wa);
      Seg s{trim(GEOTXT.LZONE, 10), trim(GEOTXT.RZONE, 10), trim(GEOTXT.LINNAM, 10), GEOCUR.SEGID, {}, {}, {}};
      s.codes.assign(GEOLST.FCSEG, GEOLST.FCSEG + GEOCUR.NFCS);
      s.x.assign(XBUF, XBUF + GEOCUR.NPTS);
      s.y.assign(YBUF, YBUF + GEOCUR.NPTS);
      segs.push_back(s);
    }
    wa = h.WAPNT;
    for (int32_t i = 0; i < h.NPNT; ++i) {
      GEORPT(unit, wa);
      pts.push_back({trim(GEOTXT.PNTNAM, 40), GEOCUR.PX, GEOCUR.PY,
                     std::vector<int32_t>(GEOLST.FCPNT, GEOLST.FCPNT + GEOCUR.NFCP)});
    }
    wa = h.WAZONE;
    for (int32_t i = 0; i < h.NZONE; ++i) {
      GEORZN(unit, wa);
      zones.push_back({trim(GEOTXT.ZONNAM, 10), std::vector<int32_t>(GEOLST.FCZON, GEOLST.FCZON + GEOCUR.NFCZ)});
    }
    WACLOS(unit);
    return true;
  }
  std::string message() const { return ui.messages.empty() ? "" : ui.messages[0]; }
  static void setInput(int32_t k, const std::string& name) {
    std::string s = name;
    s.resize(filnam::kFull, ' ');
    std::memcpy(filnam::inputFull(k), s.data(), filnam::kFull);
  }
};

}  // namespace topofix
