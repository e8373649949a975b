// What the catchment, territory and amalgamation tests share: a scratch
// directory, dialogs that answer from a queue and keep every message, and
// small writers of attribute and areas files.
#pragma once

#include <stdlib.h>

#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/dialogs.h"
#include "common/execom.h"
#include "files/attfile.h"
#include "files/cmbfile.h"
#include "files/filnam.h"
#include "files/namlst.h"
#include "files/wafile.h"

namespace catfix {

inline std::string rtrim(std::string s) {
  // For an empty or all-blank string find_last_not_of gives npos, and npos + 1 wraps to 0, so the
  // whole string is erased.
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// Cuts as well as fills: a name longer than n loses its end, so callers can copy exactly n bytes
// into a fixed field.
inline std::string pad(std::string s, size_t n) {
  s.resize(n, ' ');
  return s;
}

inline void slot(char* to, const std::string& name) {
  // Blanks the whole field first, so that a shorter name leaves no tail of the previous one; no
  // terminator is written.
  std::memset(to, ' ', filnam::kFull);
  std::memcpy(to, name.data(), std::min<size_t>(name.size(), filnam::kFull));
}

// Answers of the text questions in order (a title when the queue is empty),
// every message and title kept.
struct Replies : ui::Dialogs {
  std::deque<std::string> answers;
  std::vector<std::string> messages, titles, prompts, lists;
  int32_t pick = -1;
  // The dialogs are one global pointer, so only one Replies should live at a time; the destructor
  // withdraws it before the object is gone.
  Replies() { ui::setDialogs(this); }
  ~Replies() override { ui::setDialogs(nullptr); }
  // Only trailing blanks go; expected texts must keep their leading ones, as in " SOME ZONES NOT
  // IN ATTRIBUTE FILE - ZERO USED".
  void showMessage(const std::string& text, int32_t) override { messages.push_back(rtrim(text)); }
  void setTitle(const std::string& text) override { titles.push_back(text); }
  void waitResponse() override {}
  void showList() override {
    std::ifstream in("LISTDLG.TMP");
    std::string l, all;
    while (std::getline(in, l)) {
      while (!l.empty() && (l.back() == '\r' || l.back() == '\0')) l.pop_back();
      all += l + "\n";
    }
    lists.push_back(all);
  }
  void pickFromList(int32_t& sel) override { sel = pick; }
  void askString(const std::string& prompt, std::string& text, int32_t& len) override {
    prompts.push_back(rtrim(prompt));
    std::string a = "TITLE";
    if (!answers.empty()) {
      a = answers.front();
      answers.pop_front();
    }
    // The text never gets shorter than the caller's buffer, and len tells how much of it is the
    // answer: "0.4" into 80 characters gives 80 characters and len 3.
    const size_t n = text.size();
    text = a;
    text.resize(std::max<size_t>(n, a.size()), ' ');
    len = static_cast<int32_t>(a.size());
  }
};

// A scratch directory as the current directory, the executive block fresh.
struct InScratch {
  std::filesystem::path dir, previous;
  InScratch() {
    previous = std::filesystem::current_path();
    std::string tmpl = (std::filesystem::temp_directory_path() / "tarvo-sites-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the writable buffer of tmpl, not a
    // constant.
    dir = mkdtemp(tmpl.data());
    std::filesystem::current_path(dir);
    common::resetExecom();
  }
  ~InScratch() {
    // Leaves the directory before deleting it, so the process is not left in one that no longer
    // exists.
    std::filesystem::current_path(previous);
    std::error_code ec;
    // The error_code form reports failure without throwing a filesystem error, which would end the
    // program if it left this destructor.
    std::filesystem::remove_all(dir, ec);
  }
};

// An attribute file of sorted NAMES and one record per column of VALUES.
inline void writeAtt(const std::string& file, const std::vector<std::string>& names,
                     const std::vector<std::pair<std::string, std::vector<float>>>& records) {
  const int32_t unit = EXECOM.LUNDAT[7];
  WAOPEN(unit, file, 2);
  std::memset(ATTCOM.ATTTTL, ' ', 80);
  std::memcpy(ATTCOM.ATTTTL, "FIXTURE", 7);
  const int32_t n = static_cast<int32_t>(names.size());
  ATTCOM.HDR = ATTHDR{};
  ATTCOM.HDR.ATWNAM = 33;
  ATTCOM.HDR.NITEMS = n;
  ATTCOM.HDR.NATTR = static_cast<int32_t>(records.size());
  // Addresses count words of four characters from 1: each 16-character name takes 4 words from
  // word 33. With 3 names the records start at 33 + 12 = 45, and ATSIZE is 14.
  ATTCOM.HDR.ATSIZE = 11 + n;
  ATTCOM.HDR.ATWREC = 33 + 4 * n;
  int32_t wa = 1;
  ATTWHD(unit, wa);
  wa = 33;
  for (const std::string& s : names) WAPUTC(unit, pad(s, 16).data(), 16, wa);
  for (size_t a = 0; a < records.size(); ++a) {
    std::memcpy(ATTCOM.ATDESC, pad(records[a].first, 30).data(), 30);
    std::memcpy(ATTCOM.ATUNIT, "UNITS     ", 10);
    // Records are numbered from 1. Only a pointer is passed, so each column must hold as many
    // values as there are names.
    ATTWRC(unit, static_cast<int32_t>(a + 1), records[a].second.data());
  }
  WACLOS(unit);
}

struct Area {
  std::string name;
  std::vector<std::pair<std::string, float>> zones;
};

inline void writeCmb(const std::string& file, const std::vector<Area>& areas) {
  const int32_t unit = EXECOM.LUNDAT[7];
  WAOPEN(unit, file, 2);
  std::memset(CMBCOM.CMBTTL, ' ', 80);
  CMBCOM.HDR.NAREAS = static_cast<int32_t>(areas.size());
  int32_t wa = 1;
  CMBWHD(unit, wa);
  // CMBCOM holds one area at a time, so each is filled and written before the next; wa runs on
  // from the header through all of them.
  for (const Area& a : areas) {
    std::memcpy(CMBCOM.ARNAME, pad(a.name, 10).data(), 10);
    CMBCOM.NZONES = static_cast<int32_t>(a.zones.size());
    CMBCOM.ARZTYP = 0;
    for (size_t z = 0; z < a.zones.size(); ++z) {
      std::memcpy(CMBCOM.ZONES[z], pad(a.zones[z].first, 16).data(), 16);
      CMBCOM.WEIGHT[z] = a.zones[z].second;
    }
    CMBWAR(unit, wa);
  }
  WACLOS(unit);
}

inline std::vector<Area> readCmb(const std::string& file) {
  const int32_t unit = EXECOM.LUNDAT[7];
  int32_t wa = 1, status = -1;
  CMBRHD(unit, file, wa, status);
  std::vector<Area> out;
  // An unreadable file therefore gives the same empty result as a file without areas.
  if (status != 0) return out;
  for (int32_t a = 0; a < CMBCOM.HDR.NAREAS; ++a) {
    CMBRAR(unit, wa);
    Area r{rtrim(std::string(CMBCOM.ARNAME, 10)), {}};
    for (int32_t z = 0; z < CMBCOM.NZONES; ++z)
      r.zones.push_back({rtrim(std::string(CMBCOM.ZONES[z], 16)), CMBCOM.WEIGHT[z]});
    out.push_back(r);
  }
  WACLOS(unit);
  return out;
}

}  // namespace catfix
