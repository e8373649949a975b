// What the processing tests share: a scratch directory with the executive
// fresh, scripted replies, the messages and lists shown, the file-name
// slots, and geographic files read back record by record.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/dialogs.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/mapcom.h"
#include "files/filnam.h"
#include "files/geofile.h"
#include "files/pathres.h"
#include "files/wafile.h"

namespace ngtest {

// Lets a test run a processing command without a user and inspect the files it leaves. Dialogs
// installs itself as the user interface and answers questions from a queue, Scratch supplies a
// temporary working directory and reset shared state, and input() and output() fill the file-name
// slots a command reads. readGeo() then loads a geographic file into plain vectors through the
// GEOR routines, which overwrites the global record buffers such as GEOCUR and GEOTXT. Record
// addresses are kept as wa, so that tests can follow references between records.
struct Dialogs : ui::Dialogs {
  std::deque<std::string> replies;
  std::vector<std::string> asked, messages, titles;
  int lists = 0;
  Dialogs() { ui::setDialogs(this); }
  // Unregisters the object, so no later dialog call reaches it once it is gone.
  ~Dialogs() override { ui::setDialogs(nullptr); }
  void askString(const std::string& prompt, std::string& text, int32_t& len) override {
    // Drops trailing blanks. For a prompt of blanks alone the search gives npos, and npos + 1 is
    // 0, so an empty string is stored.
    asked.push_back(prompt.substr(0, prompt.find_last_not_of(' ') + 1));
    // A question the test did not foresee ends the run with its text instead of getting an
    // invented answer.
    if (replies.empty()) throw std::runtime_error("unscripted question: " + prompt);
    text = replies.front();
    replies.pop_front();
    len = static_cast<int32_t>(text.size());
  }
  void askYesNo(const std::string&, int32_t& answer) override { answer = 1; }
  void showMessage(const std::string& text, int32_t) override { messages.push_back(text); }
  void setTitle(const std::string& text) override { titles.push_back(text); }
  void waitResponse() override {}
  void showList() override { ++lists; }
  void pickFromList(int32_t& sel) override { sel = -1; }
  void showHelp5(const std::string&, const std::string&, const std::string&, const std::string&,
                 const std::string&) override {}
  // Adds to the end of the queue, so replies left over from an earlier run are used first.
  void say(std::initializer_list<const char*> r) { replies.insert(replies.end(), r.begin(), r.end()); }
};

struct Scratch {
  std::filesystem::path dir, previous;
  Scratch() {
    previous = std::filesystem::current_path();
    std::string tmpl = (std::filesystem::temp_directory_path() / "tarvo-proc-XXXXXX").string();
    // mkdtemp creates the directory and writes the final name over the X characters in tmpl, which
    // is why tmpl must be a writable string.
    dir = mkdtemp(tmpl.data());
    std::filesystem::current_path(dir);
    common::resetExecom();
    files::setSystemDirectory(TARVO_SYSDIR_BUILD);
    for (int32_t& s : EXSTAT.STATES) s = 0;
  }
  ~Scratch() {
    // Files are closed and the old working directory restored before the scratch directory is
    // removed, so the process is not left standing in a deleted one.
    wafile::closeAll();
    std::filesystem::current_path(previous);
    // Takes the error instead of letting remove_all throw out of a destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

// Slots are fixed in length and padded with blanks, with no terminating null; a name longer than n
// is cut.
inline void slot(char* s, size_t n, const std::string& name) {
  std::memset(s, ' ', n);
  std::memcpy(s, name.data(), std::min(n, name.size()));
}
inline void input(int32_t type, const std::string& name) { slot(filnam::inputFull(type), filnam::kFull, name); }
inline void output(int32_t type, const std::string& name) { slot(filnam::outputFull(type), filnam::kFull, name); }

inline std::string slurp(const std::string& path) {
  // A file that cannot be opened reads as an empty string, so two missing files compare equal.
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// The list file's lines, without their end marks.
inline std::vector<std::string> listLines() {
  std::vector<std::string> lines;
  std::ifstream f("LISTDLG.TMP");
  for (std::string l; std::getline(f, l);) {
    l.erase(std::remove(l.begin(), l.end(), '\0'), l.end());
    lines.push_back(l);
  }
  return lines;
}

inline std::string world() { return std::string(TARVO_SYSDIR_BUILD) + "/WORLD.GEO"; }

// Every word of a word-addressed file, from word 1 to its high-water mark.
inline std::vector<int32_t> words(const std::string& path) {
  const int32_t unit = 140;
  WAOPEN(unit, path, -1);
  const int32_t n = wafile::highWaterMark(unit);
  // The clamp keeps a negative mark from turning into a huge unsigned size.
  std::vector<int32_t> w(static_cast<size_t>(std::max(n, 0)));
  int32_t wa = 1;
  if (n > 0) WAGETI(unit, w.data(), n, wa);
  WACLOS(unit);
  return w;
}

// A file's records, read back.
struct Segment {
  int32_t wa;
  std::string left, right, line;
  int32_t mark, lpol, rpol, id, npts;
  float window[4];
  std::vector<float> x, y;
};
struct Polygon {
  int32_t wa;
  std::string zone, inside;
  float window[4], area, cx, cy;
  // Segment addresses with a sign; take the absolute value to find the segment with that wa.
  std::vector<int32_t> refs;
};
struct Fast {
  int32_t wa;
  std::string name;
  std::vector<float> x, y;
};
// Several vectors run in parallel: zones with zonePolys, nets with netSegs, pointNames with px and
// py, and pwWindows with pwFast, whose entries are addresses of fast polygons.
struct Geo {
  GEOHDR h;
  std::string title;
  std::vector<std::string> zones;
  std::vector<std::vector<int32_t>> zonePolys;
  std::vector<Segment> segs;
  std::vector<Polygon> polys;
  std::vector<std::string> pointNames;
  std::vector<float> px, py;
  std::vector<Fast> fasts;
  std::vector<std::array<float, 4>> pwWindows;
  std::vector<int32_t> pwFast;
  std::vector<std::string> znames, lnames, snames;
  std::vector<std::string> nets;
  std::vector<std::vector<int32_t>> netSegs;
};

inline std::vector<std::string> names(int32_t unit, int32_t wa, int32_t n) {
  std::vector<std::string> v;
  // Entries take 16 bytes and the first 10 are the name, so the second name starts at byte 16. The
  // extra byte keeps the buffer from being empty when n is 0.
  std::vector<char> buf(static_cast<size_t>(std::max(n, 0)) * 16 + 1);
  if (n > 0) WAGETC(unit, buf.data(), n * 16, wa);
  for (int32_t i = 0; i < n; ++i) v.emplace_back(buf.data() + 16 * i, 10);
  return v;
}

inline Geo readGeo(const std::string& path) {
  Geo g;
  const int32_t unit = 141;
  int32_t status = -1;
  GEORHD(unit, -1, path, status);
  if (status != 0) throw std::runtime_error("unreadable " + path);
  // Copied out at once, as are the fields of each record below, because the next read reuses the
  // same globals.
  g.h = GEOCUR.HDR;
  g.title.assign(GEOTXT.FTITLE, 80);
  int32_t wa = g.h.WAZONE;
  for (int32_t i = 0; i < g.h.NZONE; ++i) {
    // The read moves wa on to the next record, so each section is walked from its first address.
    GEORZN(unit, wa);
    g.zones.emplace_back(GEOTXT.ZONNAM, 10);
    g.zonePolys.emplace_back(GEOLST.POLLST, GEOLST.POLLST + GEOCUR.NPOLZ);
  }
  wa = g.h.WASEG;
  for (int32_t i = 0; i < g.h.NSEG; ++i) {
    Segment s;
    // Saved before GEORSG advances wa; afterwards the segment's own address would be lost.
    s.wa = wa;
    GEORSG(unit, wa);
    s.left.assign(GEOTXT.LZONE, 10);
    s.right.assign(GEOTXT.RZONE, 10);
    s.line.assign(GEOTXT.LINNAM, 10);
    s.mark = GEOCUR.SEGMRK;
    s.lpol = GEOCUR.LPOLWA;
    s.rpol = GEOCUR.RPOLWA;
    s.id = GEOCUR.SEGID;
    s.npts = GEOCUR.NPTS;
    // 16 bytes are the four 32-bit window values.
    std::memcpy(s.window, GEOCUR.SWIND, 16);
    s.x.assign(XBUF, XBUF + s.npts);
    s.y.assign(YBUF, YBUF + s.npts);
    g.segs.push_back(s);
  }
  wa = g.h.WANET;
  for (int32_t i = 0; i < g.h.NNET; ++i) {
    GEORNT(unit, wa);
    g.nets.emplace_back(GEOTXT.NETNAM, 10);
    g.netSegs.emplace_back(GEOCUR.NETSEG, GEOCUR.NETSEG + GEOCUR.NSEGN);
  }
  wa = g.h.WAPOLY;
  for (int32_t i = 0; i < g.h.NPOLY; ++i) {
    Polygon p;
    p.wa = wa;
    GEORPL(unit, wa);
    p.zone.assign(GEOTXT.PZONE, 10);
    p.inside.assign(GEOTXT.PINZON, 10);
    std::memcpy(p.window, GEOCUR.PWIND, 16);
    p.area = GEOCUR.PAREA;
    p.cx = GEOCUR.PCX;
    p.cy = GEOCUR.PCY;
    // NSEGP is the count for this polygon only, and the list buffer may hold more from a longer
    // one before it.
    p.refs.assign(GEOLST.SEGLST, GEOLST.SEGLST + GEOCUR.NSEGP);
    g.polys.push_back(p);
  }
  wa = g.h.WAPNT;
  for (int32_t i = 0; i < g.h.NPNT; ++i) {
    GEORPT(unit, wa);
    g.pointNames.emplace_back(GEOTXT.PNTNAM, 10);
    g.px.push_back(GEOCUR.PX);
    g.py.push_back(GEOCUR.PY);
  }
  wa = g.h.WAFAST;
  for (int32_t i = 0; i < g.h.NFAST; ++i) {
    Fast f;
    f.wa = wa;
    GEORFP(unit, wa);
    f.name.assign(GEOTXT.FSTNAM, 10);
    f.x.assign(FSTXY.FX, FSTXY.FX + GEOCUR.NPTF);
    f.y.assign(FSTXY.FY, FSTXY.FY + GEOCUR.NPTF);
    g.fasts.push_back(f);
  }
  wa = g.h.WAPWND;
  // There is one window record for each fast polygon, so NFAST counts this section too.
  for (int32_t i = 0; i < g.h.NFAST; ++i) {
    GEORPW(unit, wa);
    g.pwWindows.push_back({GEOCUR.PWWIND[0], GEOCUR.PWWIND[1], GEOCUR.PWWIND[2], GEOCUR.PWWIND[3]});
    g.pwFast.push_back(GEOCUR.FSTWA);
  }
  g.znames = names(unit, g.h.WAZNAM, g.h.NZNAM);
  g.lnames = names(unit, g.h.WALNAM, g.h.NLNAM);
  g.snames = names(unit, g.h.WASNAM, g.h.NSNAM);
  WACLOS(unit);
  return g;
}

}  // namespace ngtest
