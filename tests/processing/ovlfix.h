// What the overlay tests share: geographic files of fast polygons, points
// and segments written through the record routines, a scripted stand-in for
// the dialogs, a run of a command on named files, and readers of the output.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstring>
#include <algorithm>
#include <deque>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/dialogs.h"
#include "common/execom.h"
#include "executive/dispatch.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/wafile.h"

namespace ovlfix {

// Carries test shapes to a geographic file and back. writeGeo copies rings, sites and lines into
// the shared record blocks (GEOCUR, GEOTXT, GEOLST and the point buffers) and writes them one
// record at a time, and read takes an output file apart through the same blocks. Between the two,
// run puts file names in the slots and starts the command, whose questions a Script answers. A
// Scratch has to be set up first, because names are relative to its directory and it resets the
// executive block and the slots.
struct Ring {
  std::string name;
  std::vector<int32_t> codes;
  std::vector<float> x, y;  // closed: the last point repeats the first
};
struct Site {
  std::string name;
  float x, y;
  std::vector<int32_t> codes;
};
struct Line {
  std::vector<float> x, y;
  std::vector<int32_t> codes = {};
};

// The corners go (x0,y0), (x1,y0), (x1,y1), (x0,y1) and back to the start, so a box has five
// points.
inline Ring box(const std::string& name, float x0, float y0, float x1, float y1, std::vector<int32_t> codes = {}) {
  return {name, std::move(codes), {x0, x1, x1, x0, x0}, {y0, y0, y1, y1, y0}};
}

// Fills a fixed-width field with no terminator: "OUTSIDE" in 10 places gets three blanks after it,
// and a longer string is cut at n.
inline void text(char* field, size_t n, const std::string& s) {
  std::memset(field, ' ', n);
  std::memcpy(field, s.data(), std::min(n, s.size()));
}

// Writes a geographic file of the rings (as fast polygons with their
// windows), sites and segments; SITENAMES adds the site names list.
inline void writeGeo(const std::string& path, const std::vector<Ring>& rings, const std::vector<Site>& sites = {},
                     const std::vector<Line>& lines = {}, bool siteNames = false) {
  // Counts and codes left by an earlier file or command must not reach this one.
  std::memset(&GEOCUR, 0, sizeof GEOCUR);
  text(GEOTXT.FTITLE, 80, "OVERLAY FIXTURE " + path);
  const int32_t unit = 128;
  WAOPEN(unit, path, 2);
  int32_t wa = 1;
  // An empty header holds the place, and leaves wa where the first record goes. The real one can
  // be written only when all addresses and counts are known.
  GEOWHD(unit, wa);
  GEOHDR h{};
  // The window starts inside out so that the first point sets all four sides. Points (7,7) and
  // (2,2) give 2, 7, 2, 7.
  float win[4] = {1e30f, -1e30f, 1e30f, -1e30f};
  auto widen = [&](float x, float y) {
    win[0] = std::min(win[0], x);
    win[1] = std::max(win[1], x);
    win[2] = std::min(win[2], y);
    win[3] = std::max(win[3], y);
  };
  // Each group's address is noted before its loop, so a group without records still gets one,
  // equal to where the next group starts.
  h.WASEG = wa;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    text(GEOTXT.LZONE, 10, "OUTSIDE");
    text(GEOTXT.RZONE, 10, "OUTSIDE");
    // Segments are named L1, L2 and so on, in step with SEGID, which also counts from 1.
    text(GEOTXT.LINNAM, 10, std::to_string(i + 1).insert(0, 1, 'L'));
    GEOCUR.SEGMRK = GEOCUR.LPOLWA = GEOCUR.RPOLWA = 0;
    GEOCUR.SEGID = static_cast<int32_t>(i + 1);
    GEOCUR.NFCS = static_cast<int32_t>(l.codes.size());
    std::copy(l.codes.begin(), l.codes.end(), GEOLST.FCSEG);
    GEOCUR.ADRFLG = 0;
    GEOCUR.NPTS = static_cast<int32_t>(l.x.size());
    for (size_t k = 0; k < l.x.size(); ++k) {
      XBUF[k] = l.x[k];
      YBUF[k] = l.y[k];
      widen(l.x[k], l.y[k]);
    }
    GEOWSG(unit, wa);
  }
  h.NSEG = static_cast<int32_t>(lines.size());
  h.WAPNT = wa;
  for (const Site& s : sites) {
    text(GEOTXT.PNTNAM, 40, s.name);
    GEOCUR.PX = s.x;
    GEOCUR.PY = s.y;
    GEOCUR.NFCP = static_cast<int32_t>(s.codes.size());
    std::copy(s.codes.begin(), s.codes.end(), GEOLST.FCPNT);
    widen(s.x, s.y);
    GEOWPT(unit, wa);
  }
  h.NPNT = static_cast<int32_t>(sites.size());
  h.WAFAST = wa;
  // The window table follows all the polygons, so each polygon's address and window are kept here
  // until it is written.
  std::vector<int32_t> fwa;
  std::vector<std::array<float, 4>> fwin;
  for (const Ring& r : rings) {
    fwa.push_back(wa);
    text(GEOTXT.FSTNAM, 10, r.name);
    GEOCUR.NPTF = static_cast<int32_t>(r.x.size());
    GEOCUR.FVAL = 1.0f;
    GEOCUR.NFCF = static_cast<int32_t>(r.codes.size());
    std::copy(r.codes.begin(), r.codes.end(), GEOLST.FCFST);
    std::array<float, 4> w = {1e30f, -1e30f, 1e30f, -1e30f};
    for (size_t k = 0; k < r.x.size(); ++k) {
      FSTXY.FX[k] = r.x[k];
      FSTXY.FY[k] = r.y[k];
      widen(r.x[k], r.y[k]);
      w[0] = std::min(w[0], r.x[k]);
      w[1] = std::max(w[1], r.x[k]);
      w[2] = std::min(w[2], r.y[k]);
      w[3] = std::max(w[3], r.y[k]);
    }
    fwin.push_back(w);
    GEOWFP(unit, wa);
  }
  h.NFAST = static_cast<int32_t>(rings.size());
  h.WAPWND = wa;
  // Same order as the polygons: entry i pairs the window of ring i with the address of its record.
  for (size_t i = 0; i < rings.size(); ++i) {
    std::copy(fwin[i].begin(), fwin[i].end(), GEOCUR.PWWIND);
    GEOCUR.FSTWA = fwa[i];
    GEOWPW(unit, wa);
  }
  // Names are padded or cut to 16 characters before sorting and dropping duplicates, so two that
  // differ only later count once. Without a list, WASNAM and NSNAM stay 0.
  if (siteNames && !sites.empty()) {
    h.WASNAM = wa;
    std::vector<std::string> names;
    for (const Site& s : sites) names.push_back((s.name + std::string(16, ' ')).substr(0, 16));
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::string flat;
    for (auto& n : names) flat += n;
    WAPUTC(unit, flat.data(), static_cast<int32_t>(flat.size()), wa);
    h.NSNAM = static_cast<int32_t>(names.size());
  }
  h.WXMIN = win[0];
  h.WXMAX = win[1];
  h.WYMIN = win[2];
  h.WYMAX = win[3];
  // The code limits are 0 whatever codes the shapes carry. The PNTPOL test counts on this when it
  // expects a minimum of 0 in the output.
  for (int i = 0; i < 4; ++i) {
    h.FCMIN[i] = 0;
    h.FCMAX[i] = 0;
  }
  h.PROJ = 0;
  GEOCUR.HDR = h;
  GEOWHD(unit, wa);
  WACLOS(unit);
}

// Replies from queues; everything shown is kept.
struct Script : ui::Dialogs {
  std::deque<std::string> replies;
  std::deque<int32_t> yesno;
  std::vector<std::string> asked, messages, titles;
  // Installs itself as the dialogs for its lifetime, so it must outlive the runs it answers.
  Script() { ui::setDialogs(this); }
  ~Script() override { ui::setDialogs(nullptr); }
  void askString(const std::string& prompt, std::string& t, int32_t& len) override {
    // Padding is cut from the prompt so that tests can compare the bare words.
    asked.push_back(prompt.substr(0, prompt.find_last_not_of(' ') + 1));
    // Throws once the queue is empty, where a fixed answer could keep a command asking the same
    // question without end.
    if (replies.empty()) throw std::runtime_error("unscripted question: " + prompt);
    t = replies.front();
    replies.pop_front();
    len = static_cast<int32_t>(t.size());
  }
  void askYesNo(const std::string& t, int32_t& a) override {
    asked.push_back(t);
    // An empty queue answers -1, which the tests also use for no; 1 is yes.
    a = yesno.empty() ? -1 : yesno.front();
    if (!yesno.empty()) yesno.pop_front();
  }
  void showMessage(const std::string& t, int32_t) override { messages.push_back(t); }
  void setTitle(const std::string& t) override { titles.push_back(t); }
  void waitResponse() override {}
  void showList() override {}
};

// A scratch directory of the test's own, the executive block fresh.
struct Scratch {
  std::filesystem::path dir, previous;
  Scratch() {
    previous = std::filesystem::current_path();
    // mkdtemp writes the final name over the X's, so it needs a string it can change.
    std::string tmpl = (std::filesystem::temp_directory_path() / "tarvo-ovl-XXXXXX").string();
    dir = mkdtemp(tmpl.data());
    std::filesystem::current_path(dir);
    common::resetExecom();
    filnam::resetSlots();
  }
  ~Scratch() {
    // Files are closed and the old directory is restored before the removal, so that the directory
    // is not deleted from under the process. The error code keeps remove_all from throwing in a
    // destructor.
    wafile::closeAll();
    std::filesystem::current_path(previous);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

inline void slot(char* full, const std::string& name) { text(full, filnam::kFull, name); }

// Runs CODE with OPTION on the named files: IN5 the type-5 input, IN6 the
// type-6 input, OUT the type-5 output. The task status is returned.
inline int32_t run(const std::string& code, int32_t option, const std::string& in5, const std::string& in6,
                   const std::string& out) {
  slot(filnam::inputFull(5), in5);
  slot(filnam::inputFull(6), in6);
  slot(filnam::outputFull(5), out);
  DOTASK(code, option);
  // The tests expect 1 after success and 0 after a failure.
  return EXECOM.TSKOK;
}

// zone is the name on the left side; the right one is not kept.
struct OutSeg {
  std::string zone;
  std::vector<int32_t> codes;
  std::vector<float> x, y;
  int32_t id;
};
struct OutZone {
  std::string name;
  std::vector<int32_t> codes;
};

// A field of blanks gives an empty string, since npos + 1 wraps round to 0.
inline std::string trim(const char* f, size_t n) {
  std::string s(f, n);
  return s.substr(0, s.find_last_not_of(' ') + 1);
}

// Fast polygons are not read back; only their count is there, in h.NFAST.
struct Output {
  GEOHDR h{};
  std::string title;
  std::vector<Site> sites;
  std::vector<OutSeg> segs;
  std::vector<OutZone> zones;
  std::vector<std::string> siteNames;
};

inline Output read(const std::string& path) {
  Output o;
  const int32_t unit = 128;
  int32_t st;
  GEORHD(unit, -1, path, st);
  if (st != 0) throw std::runtime_error("unreadable output");
  o.h = GEOCUR.HDR;
  o.title = trim(GEOTXT.FTITLE, 80);
  // Each group starts at its address in the header, and each read moves wa to the next record.
  int32_t wa = o.h.WAPNT;
  for (int32_t i = 0; i < o.h.NPNT; ++i) {
    GEORPT(unit, wa);
    // Copied out at once, because the next read fills the same blocks again.
    o.sites.push_back({trim(GEOTXT.PNTNAM, 40), GEOCUR.PX, GEOCUR.PY,
                       std::vector<int32_t>(GEOLST.FCPNT, GEOLST.FCPNT + GEOCUR.NFCP)});
  }
  wa = o.h.WASEG;
  for (int32_t i = 0; i < o.h.NSEG; ++i) {
    GEORSG(unit, wa);
    o.segs.push_back({trim(GEOTXT.LZONE, 10), std::vector<int32_t>(GEOLST.FCSEG, GEOLST.FCSEG + GEOCUR.NFCS),
                      std::vector<float>(XBUF, XBUF + GEOCUR.NPTS), std::vector<float>(YBUF, YBUF + GEOCUR.NPTS),
                      GEOCUR.SEGID});
  }
  wa = o.h.WAZONE;
  for (int32_t i = 0; i < o.h.NZONE; ++i) {
    GEORZN(unit, wa);
    o.zones.push_back({trim(GEOTXT.ZONNAM, 10), std::vector<int32_t>(GEOLST.FCZON, GEOLST.FCZON + GEOCUR.NFCZ)});
  }
  if (o.h.NSNAM > 0) {
    // Entries are 16 characters with no separator, so name i starts at 16 * i.
    std::vector<char> flat(static_cast<size_t>(o.h.NSNAM) * 16);
    wa = o.h.WASNAM;
    WAGETC(unit, flat.data(), static_cast<int32_t>(flat.size()), wa);
    for (int32_t i = 0; i < o.h.NSNAM; ++i) o.siteNames.push_back(trim(flat.data() + 16 * i, 16));
  }
  WACLOS(unit);
  return o;
}

// Total length of the pieces.
inline double length(const std::vector<OutSeg>& segs) {
  // Starting at the second point, a piece of one point adds nothing. Points (0,0), (3,4), (3,10)
  // give 5 + 6 = 11.
  double s = 0;
  for (const OutSeg& g : segs)
    for (size_t k = 1; k < g.x.size(); ++k) s += std::hypot(g.x[k] - g.x[k - 1], g.y[k] - g.y[k - 1]);
  return s;
}

}  // namespace ovlfix
